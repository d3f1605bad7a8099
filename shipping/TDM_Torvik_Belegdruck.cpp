// Order documents: the document loaded as its papers need it.
#include "TDM_Torvik.h"

#include "EZAM_Exception.h"
#include "IZAM_BelegEditServer.h"
#include "TZAM_Hausregel.h"
#include "ZAMInfoKoords.h"

TZAM_BelegLadenOptionen TDM_Torvik::BelegLadenOptions_4_Druck() const
{
    TZAM_BelegLadenOptionen o = TZAM_BelegLadenOptionen::Keine();
    o.Kopf = o.Positionen = o.PartnerMitAdresse = o.Preise = o.Filialen = true;
    return o;
}

bool TDM_Torvik::BelegZumDruckLaden(TZAM_Beleg& ABeleg, const TIntTrio& ABelegId)
{
    ABeleg = TZAM_Beleg();
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.BelegZumDruckLaden", false, [&] {
        IZAM_BelegEditServer* belege = BelegEditServer_GoC();
        if (!belege)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("BelegEditServer"),
                                 QStringLiteral("TDM_Torvik.BelegZumDruckLaden"));
        return belege->Beleg_Lesen(ABelegId, BelegLadenOptions_4_Druck(), ABeleg);
    });
}
