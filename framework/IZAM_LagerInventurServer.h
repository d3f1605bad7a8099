#pragma once

#include "IZAM_Server.h"
#include "TInt32Trio.h"
#include "TIntPair.h"
#include "TIntTrio.h"
#include "TZAM_ArtInv_ZaehlDatum.h"

#include <QDate>
#include <QList>
#include <QString>

struct TZAM_Zaehlplatz
{
    TIntTrio LagerortId;
    QString Name;
    QDate Zaehldatum; // null when never set
};

// A line of an inventory's target stock: what the system expects of a product size on the place
// (its loose goods) or in the container.
struct TZAM_Inventur_SollZeile
{
    TInt32Trio ProduktId;
    int GrInd = 0;
    int Menge = 0;
    bool operator==(const TZAM_Inventur_SollZeile&) const = default;
};

// Inventory: places in operation, their counting dates, and the open inventories of places and
// containers. Writes run in a booking bracket of their own (nested in the caller's); failures raise.
class IZAM_LagerInventurServer : public IZAM_Server
{
public:
    // True when the storage place (or container) has been taken into operation.
    virtual bool LagerortInBetrieb(const TIntTrio& ALagerort) = 0;
    // The places of a warehouse with their counting dates, in name order.
    virtual QList<TZAM_Zaehlplatz> Zaehlplaetze(int ALager) = 0;
    virtual void ZaehldatumSetzen(const QList<TIntTrio>& ALagerorte, const QDate& ADatum) = 0;

    // Marks the place or container as taken into operation on the counting date.
    virtual void InBetriebSetzen(const TIntTrio& ALagerort, const TZAM_ArtInv_ZaehlDatum& ADatum) = 0;
    // The open inventory of the place or container (null when none) and how many are open.
    virtual void Inventur_Suchen(const TIntTrio& ALagerort, TIntTrio& AInventur, int& AAnzahlOffen) = 0;
    // Records AInventur as an open inventory of the place or container, requested by the worker on
    // the counting date. The two numbers are 0 (kept for callers). Raises for a key in use.
    virtual void Inventur_Anlegen(const TIntTrio& AInventur, const TIntTrio& ALagerort, int, int,
                                  const TIntPair& AMitarbeiter, const TZAM_ArtInv_ZaehlDatum& ADatum) = 0;
    // The target stock of an open inventory: its place or container and, per product and size,
    // the loose goods of the place or the container's content (what lies in it directly). False
    // when no open inventory AInventur exists.
    virtual bool Inventur_SollBestand_Laden(const TIntTrio& AInventur, TIntTrio& ALagerort,
                                            QList<TZAM_Inventur_SollZeile>& ASoll) = 0;
};
