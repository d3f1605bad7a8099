/*
 * Answers which branch delivers a position of a customer order and which branch booked an order.
 * Auslieferung_Bestimmen asks a document service of its own, while the other methods only read
 * fields of a TZAM_Beleg that is already loaded.
 */
#include "TBelegHelper.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_BelegEditServer.h"
#include "TZAM_Beleg.h"

bool TBelegHelper::Auslieferung_Bestimmen(const TIntQuad& APosition, bool AMitKopf, int AAuslieferungsArt,
                                          qint16& AFiliale)
{
    AFiliale = -1;
    if (!Glob_ServerFactoryClass().Verfuegbar<IZAM_BelegEditServer>())
        return false;
    // A service of its own: the caller's service keeps the document it loaded.
    const std::unique_ptr<IZAM_BelegEditServer> belege = Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>();
    TIntTrio beleg;
    // A null service or an unknown position answers false, with the branch left at -1.
    if (!belege || !belege->BelegId_4_Position(APosition, 0, beleg, 0))
        return false;
    // The position's own branch counts only for this delivery kind. A branch below 0 falls through
    // to the document head.
    if (AAuslieferungsArt == CZAM_Auslieferung_Position) {
        const qint16 eigene = belege->Position_AuslieferFiliale(APosition);
        if (eigene >= 0) {
            AFiliale = eigene;
            return true;
        }
    }
    // A failed head load still answers true, with the branch -1.
    if (AMitKopf && belege->Beleg_Laden(beleg, false))
        AFiliale = belege->Auslieferung().Filiale;
    return true;
}

QString TBelegHelper::Get_GepName_Spezial(const TZAM_Beleg& ABeleg)
{
    return ABeleg.Kunde.Name;
}

qint16 TBelegHelper::BuchFilNr_4_Beleg(const TZAM_Beleg& ABeleg)
{
    return ABeleg.BuchFiliale;
}

QString TBelegHelper::BuchFilName_4_Beleg(const TZAM_Beleg& ABeleg)
{
    // The name is empty whenever the branch number is below 0, whatever BuchFilialName holds.
    return BuchFilNr_4_Beleg(ABeleg) < 0 ? QString() : ABeleg.BuchFilialName;
}
