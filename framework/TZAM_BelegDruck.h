#pragma once

#include "IZAM_Druck.h"
#include "TZAM_Beleg.h"

#include <QStringList>

// The papers of a customer order's delivery, laid out through the print module. The lines are
// the positions of one position group with the pieces the delivery took (cancelled positions are
// never printed). A print failure raises the print module's refusal; nothing is printed then.
class TZAM_BelegDruck
{
public:
    // Sender lines: the company's name and the branch of the company organisation.
    static QStringList Absender(const TIntPair& AFirma, const TOrgeIdKompl& AFirmaOrge);

    // The invoice (A4): sender, customer with address, order number and date, one line per
    // position (article number, description, size, quantity, unit price, amount) and the total.
    // Its print kind (and file name) is "ARE-" + the order number.
    static TZAM_DruckErgebnis Rechnung(const TZAM_Beleg& ABeleg, const QList<TZAM_BelegPosition>& AZeilen,
                                       const QStringList& AAbsender, const QString& ADrucker);
    // The shipping papers (150 x 105 mm): sender, recipient with address, order number with its
    // Code 128 bars, pieces and date; a return's papers ("Rücksende-Versandpapier") go from the
    // customer back to the sender. Kinds "VersPap-" / "RueckVersPap-" + the order number.
    static TZAM_DruckErgebnis Versandpapier(const TZAM_Beleg& ABeleg, int AStueck, const QStringList& AAbsender,
                                            bool ARuecksendung, const QString& ADrucker);
    // The return slip (A4): order number, customer and one line per position (article number,
    // description, size, quantity) with room for the pieces sent back. Kind "RetSchein-" + number.
    // The processing list (LZV, A4) of a container filled for an order: container, order number,
    // customer, process combination and the container's pieces (article number, description,
    // size, quantity); "Nachdruck" when the container was full already. Kind "LZV-" + the order
    // number. Raises when the order cannot be read.
    static TZAM_DruckErgebnis Werkstattabwicklung_drucken_Behaelter(const TIntTrio& ABehaelter,
                                                                    const TIntTrio& ABelegId, int AAnzahl,
                                                                    const QString& ADrucker, bool ANachdruck);
    static TZAM_DruckErgebnis Retourenschein(const TZAM_Beleg& ABeleg, const QList<TZAM_BelegPosition>& AZeilen,
                                             const QString& ADrucker);
};
