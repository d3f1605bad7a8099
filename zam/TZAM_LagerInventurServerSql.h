#pragma once

#include "IZAM_LagerInventurServer.h"

#include <QDateTime>

class TZAM_Datenbank;

// A stored count line: what the count found of a product size in a container (null: the place's
// loose goods), what the stock held inside the booking; the difference is booked.
struct TZAM_Inventur_Zaehlzeile
{
    TIntTrio Behaelter;
    TInt32Trio ProduktId;
    int GrInd = 0;
    int Gezaehlt = 0;
    int Erwartet = 0;
};

// Places in operation, counting dates and inventories, on zam_lagerort and zam_inventur. An
// inventory's counting date is stored as the date TZAM_ArtInv_ZaehlDatum::Datum gives.
class TZAM_LagerInventurServerSql : public IZAM_LagerInventurServer
{
public:
    explicit TZAM_LagerInventurServerSql(TZAM_Datenbank& ADb) : FDb(ADb) {}

    // False for an unknown place as well.
    bool LagerortInBetrieb(const TIntTrio& ALagerort) override;
    QList<TZAM_Zaehlplatz> Zaehlplaetze(int ALager) override;
    // A null date clears the counting date.
    void ZaehldatumSetzen(const QList<TIntTrio>& ALagerorte, const QDate& ADatum) override;
    // A null counting date is today's. Raises for an unknown place.
    void InBetriebSetzen(const TIntTrio& ALagerort, const TZAM_ArtInv_ZaehlDatum& ADatum) override;
    // Several open inventories (two devices requested one at once): the first requested.
    void Inventur_Suchen(const TIntTrio& ALagerort, TIntTrio& AInventur, int& AAnzahlOffen) override;
    void Inventur_Anlegen(const TIntTrio& AInventur, const TIntTrio& ALagerort, int, int, const TIntPair& AMitarbeiter,
                          const TZAM_ArtInv_ZaehlDatum& ADatum) override;
    bool Inventur_SollBestand_Laden(const TIntTrio& AInventur, TIntTrio& ALagerort,
                                    QList<TZAM_Inventur_SollZeile>& ASoll) override;

    // For the movement service's count booking, inside its bracket: every open inventory of the
    // places is closed with the time and worker; the count lines of the place ALagerort are
    // stored under the inventory (null for a commissioning) and the bracket's protocol key.
    static void Abschliessen(TZAM_Datenbank& ADb, const QList<TIntTrio>& ALagerorte, const TIntPair& AMitarbeiter,
                             const QDateTime& AZeit);
    static void Zeilen_Speichern(TZAM_Datenbank& ADb, const TIntTrio& AInventur, const TIntTrio& ALagerort,
                                 const QList<TZAM_Inventur_Zaehlzeile>& AZeilen);

private:
    TZAM_Datenbank& FDb;
};
