#pragma once

#include "IZAM_Druck.h"
#include "TIntPair.h"
#include "TZAM_Beleg.h"
#include "TZAM_BelegSelektionsKriterien.h"

#include <QList>
#include <QStringList>

// The requirements module: the shipping papers of a parcel and the documents of a customer order,
// and the test whether a customer order may be shipped from here.
class TBedarfeDataModule
{
public:
    // The shipping papers of the slip: sender (the from-branch's warehouse and the from-branch),
    // recipient (to-branch number and name), the slip number with its Code 128 bars, the pieces
    // and the date; on the site's document printer (type 1; none configured: the machine's
    // default, or a PDF). Raises when the slip is unknown and the print module's refusals.
    static TZAM_DruckErgebnis VersPapFuerWBSErstellen(int AVonFiliale, int AAnFiliale, const TIntPair& AListenNr);

    // The documents of one position group of the customer order (AGruppe an index of
    // ABeleg.Gruppen, which a load with positions filled; -1 for a document without positions),
    // for the company AFirma and the company organisation AFirmaOrge (the papers' sender).
    // First the group's pieces are delivered: those on the staging places of ALager and in the
    // container ABehaelter leave the warehouse (IZAM_LagerBewegungEditServer::Beleg_Ausliefern,
    // worker AMitarbeiter) in a bracket of its own, which must be the outermost: inside an open
    // bracket nothing is done and "Buchung schon offen." is registered. Only after it committed
    // the papers follow, each when its switch is set: the invoice on ADruckerARE, the shipping
    // papers and the return shipping papers on the document printer (type 1), the return slips
    // on ADruckerRetScheine. Their lines are the pieces this delivery took of each position, or,
    // when it took none of the group, the positions as ordered. False when anything failed;
    // ANichtOK names what: "Bewegungen" (then nothing is printed), "Rechnung", "Versandpapiere",
    // "Rücksende-Versandpapiere", "Retourenscheine". Failures are registered and shown. The
    // program's print-state flag is set for the call.
    static bool BelegeErzeugenUDrucken(const TIntPair& AFirma, const TOrgeIdKompl& AFirmaOrge, const TZAM_Beleg& ABeleg,
                                       int AGruppe, const TIntTrio& ABehaelter, int ALager,
                                       const TIntPair& AMitarbeiter, bool ARechnung, bool AVersandpapiere,
                                       bool ARuecksendeVP, bool ARetourenscheine, const QString& ADruckerARE,
                                       const QString& ADruckerRetScheine, QStringList& ANichtOK);

    // Loads the customer-order document ABelegId: AAnzahl its positions and AArtikelAnzahl its
    // pieces (positions not cancelled, with an article), AZeitstempel its creation time as a day
    // number with fraction (days since 30.12.1899). With ATesten it must also be open (phase
    // "Auftrag") and booked by a branch of the criteria (a criterion of branch -1 takes any). True
    // when it loaded and passed; otherwise AMeldung names the order and why. AKomplett and ALeer
    // change nothing it answers. Raises the document service's failures (module-not-available
    // without it).
    static bool Beleg_testen_Und_laden(const TIntTrio& ABelegId, bool ATesten, bool AKomplett,
                                       const QList<TZAM_BelegSelektionsKriterien>& AKrits, const TIntPair& ALeer,
                                       int& AAnzahl, int& AArtikelAnzahl, double& AZeitstempel, QString& AMeldung);
    // A point in time as a day number with fraction (days since 30.12.1899); 0 for none.
    static double Tageszahl(const QDateTime& AZeit);
};
