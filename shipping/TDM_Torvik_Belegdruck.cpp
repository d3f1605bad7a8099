// Order documents: the document loaded as its papers need it, the order delivered and printed.
#include "TDM_Torvik.h"

#include "EZAM_Exception.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_Druck.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "TBedarfeDataModule.h"
#include "TBelegHinweis.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_DruckStatusKlammer.h"
#include "TZAM_Hausregel.h"
#include "ZAMInfoKoords.h"

TZAM_BelegLadenOptionen TDM_Torvik::BelegLadenOptions_4_Druck() const
{
    TZAM_BelegLadenOptionen o = TZAM_BelegLadenOptionen::Keine();
    // Loads the header, the positions, the partners with their addresses, the prices and the
    // branches.
    o.Kopf = o.Positionen = o.PartnerMitAdresse = o.Preise = o.Filialen = true;
    return o;
}

bool TDM_Torvik::BelegZumDruckLaden(TZAM_Beleg& ABeleg, const TIntTrio& ABelegId)
{
    // Cleared first, so a failed read leaves an empty document and never an earlier one.
    ABeleg = TZAM_Beleg();
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.BelegZumDruckLaden", false, [&] {
        IZAM_BelegEditServer* belege = BelegEditServer_GoC();
        if (!belege)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("BelegEditServer"),
                                 QStringLiteral("TDM_Torvik.BelegZumDruckLaden"));
        return belege->Beleg_Lesen(ABelegId, BelegLadenOptions_4_Druck(), ABeleg);
    });
}

bool TDM_Torvik::BelegeDrucken(QString& ANichtOK, TIntTrio& ABehaelter, TQIV_ArtBewKette& AKette,
                               const TZAM_Beleg& ABeleg, const QString& ADruckerARE, bool AVPDrucken,
                               bool ARuecksendeVPDrucken, const QString& ADruckerRetScheine)
{
    QStringList nichtOK;
    const bool ok = TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.BelegeDrucken", false, [&] {
        const TZAM_DruckStatusKlammer druckStatus;
        // Movements are booked only when both a container and a chain are given. A failed booking
        // stops the run before any document prints.
        if (ABehaelter.Defined() && AKette != TQIV_ArtBewKette::abkKeine) {
            QString fehler;
            if (!Bewegung_4_LOInhalt_Buchen(fehler, AKette, ABehaelter)) {
                nichtOK << QStringLiteral("Bewegungen");
                return false;
            }
        }
        const bool rechnung = ADruckerARE != CZAM_Drucker_NichtDrucken;
        const bool retourenscheine = ADruckerRetScheine != CZAM_Drucker_NichtDrucken;
        bool alle = true;
        const int gruppen = int(ABeleg.Gruppen.size());
        // With no groups the loop runs once with g = -1; with 3 groups it runs g = 0, 1 and 2.
        for (int g = gruppen > 0 ? 0 : -1; g < gruppen; ++g) {
            QStringList gruppeNichtOK;
            // The call comes before "&& alle", so every group still prints after an earlier group
            // has failed.
            alle = TBedarfeDataModule::BelegeErzeugenUDrucken(
                       ABeleg.Firma, ABeleg.FirmaOrge, ABeleg, g, ABehaelter, FAktLager, FMitarbeiter, rechnung,
                       AVPDrucken, ARuecksendeVPDrucken, retourenscheine, ADruckerARE, ADruckerRetScheine,
                       gruppeNichtOK) &&
                   alle;
            // Problem names from all groups are merged without duplicates.
            for (const QString& n : std::as_const(gruppeNichtOK))
                if (!nichtOK.contains(n))
                    nichtOK << n;
            TBelegHinweis::ZwischenDokumenten();
        }
        // The container's assignment is removed and its key cleared after all groups, even when a
        // group failed; the chain is reset as well.
        if (ABehaelter.Defined()) {
            TZAM_BewegungsDienste::Bewegung(*this).Behaelter_Zuordnung_Loeschen(ABehaelter, true);
            ABehaelter.Clear();
        }
        AKette = TQIV_ArtBewKette::abkKeine;
        return alle;
    });
    // Joined with ", ", for example "Bewegungen" when the movement booking failed.
    ANichtOK = nichtOK.join(QStringLiteral(", "));
    return ok;
}
