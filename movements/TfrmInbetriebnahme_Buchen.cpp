// The terminal count booked: the whole list in one call of the movement service.
#include "TfrmInbetriebnahme.h"

#include "EZAM_Exception.h"
#include "IZAM_LagerInventurServer.h"
#include "TDM_Torvik.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

void TfrmInbetriebnahme::btnAbschliessenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnAbschliessenClick", [&] {
        if (!ZaehlungGewaehlt()) {
            MeldungSetzen(QStringLiteral("Sie haben keinen Lagerplatz gewählt. Abschluss nicht möglich."), true);
            return;
        }
        if (ZAMInfo().ShowMeldung(
                4, CZAM_Info_Standard_Text981,
                {QStringLiteral("Wollen Sie die ") + ModusName() + QStringLiteral(" wirklich abschließen?")}) != mrYes)
            return;
        IZAM_LagerInventurServer* inventur = DM_Torvik->LagerInventurServer_GoC();
        if (!inventur)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("LagerInventurServer"));
        // The "Inv. angefordert?" column tells a container whose content was counted (perhaps to
        // nothing) from one the worker chose not to count.
        TZAM_InfoMeldungListe meldungen;
        const bool gebucht =
            TZAM_BewegungsDienste::Bewegung(*DM_Torvik)
                .Inventur_Buchen_Form(Inventurmodus(), FLagerplatzID, meldungen, *inventur, DM_Torvik->FMitarbeiter,
                                      DM_Torvik->FAktLager, FArtikellisteColBeh_Id, FArtikellisteColMenge,
                                      FArtikellisteColGr_Idx, FArtikellisteColProdId, FArtikellisteColInvAnf,
                                      *FArtikelliste);
        if (!gebucht) {
            // The list stays for correction.
            const int anzahl = meldungen.Meldungen_Anz_Get();
            MeldungSetzen(anzahl > 0 ? meldungen.Meldung_Text(anzahl - 1) : QStringLiteral("Unbekannter Fehler!"),
                          true);
            return;
        }
        const QString erfolg = QStringLiteral("Buchung erfolgreich");
        ZAMInfo().ShowMeldung(0, CZAM_Info_Standard_Text997, {erfolg});
        Phase0_Clean();
        MeldungSetzen(erfolg);
    });
}
