// The destination's printing of a completed customer order: under the print hint, after the
// question of the reservation variant, or as the goods slip of a container leaving the warehouse.
#include "TAbstractState_EinlagerungVersandhilfe.h"
#include "TAbstractState_KuBeEinlagerung_LagerortScan.h"

#include "BelegdruckFehlerText.h"
#include "TBelegHinweis.h"
#include "TDM_Torvik.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_SicherheitsAbfrage_Options.h"
#include "TQIV_Wartemaske.h"
#include "TZAM_Beleg.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"

#include <QCoreApplication>

#include <optional>

// On a yes answer, prints the stored order with its container and chain, reloaded when possible;
// any other answer returns to the article scan. The wait panel and the final return happen only
// when a user answered; the hint's own start passes false and gets control back. A failure sets
// FFehlerBeimBelegdruck and shows a message whose confirmation releases the order and returns.
void TAbstractState_KuBeEinlagerung_LagerortScan::SicherheitsAbfrageBelegeDrucken(TZAM_TriState_Enum AAntwort,
                                                                                  bool AAntwortDurchUser)
{
    // Reset on each call, so the flag reports only this print.
    FFehlerBeimBelegdruck = false;
    if (AAntwort != tsTrue) {
        ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
        return;
    }
    QString nichtOK;
    const bool gedruckt = TZAM_Hausregel::ErgebnisOhneBusy(
        "TAbstractState_KuBeEinlagerung_LagerortScan.SicherheitsAbfrageBelegeDrucken", false, [&] {
            auto& v = FMaske->Datentraeger_Get().Versandhilfe;
            // A missing stored order counts as a failed print.
            if (!v.Beleg)
                return false;
            // Built only for a user's answer and destroyed when the lambda ends.
            std::optional<TQIV_Wartemaske> warten;
            if (AAntwortDurchUser)
                warten.emplace(FMaske, QStringLiteral("Belege werden gedruckt."));
            TZAM_Beleg neu;
            // The freshly loaded order is printed; when loading fails, the stored copy is printed
            // instead.
            const TZAM_Beleg& beleg = DM_Torvik->BelegZumDruckLaden(neu, v.Beleg->BelegId) ? neu : *v.Beleg;
            return TBelegHinweis::MitOptionenDrucken(*FMaske, v.BehaelterId, v.ArtBewKette, beleg, nichtOK);
        });
    if (!gedruckt) {
        FFehlerBeimBelegdruck = true;
        FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(ProblemBelegdruckFehler(nichtOK), false,
                                                     [this](TZAM_TriState_Enum, bool) {
                                                         MeldungErgebnisProblemBelegdruck();
                                                     }));
        return;
    }
    // Printed after the question: nothing is left to do on this place.
    if (AAntwortDurchUser)
        ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
}

QString TAbstractState_KuBeEinlagerung_LagerortScan::ProblemBelegdruckFehler(const QString& ANichtOK)
{
    return BelegdruckFehlerText(ANichtOK);
}

// Called when the print failure message is confirmed.
void TAbstractState_KuBeEinlagerung_LagerortScan::MeldungErgebnisProblemBelegdruck()
{
    TZAM_Hausregel::OhneBusy("TAbstractState_KuBeEinlagerung_LagerortScan.MeldungErgebnisProblemBelegdruck", [&] {
        // The order printed is released too, when this handheld holds it (a hint not yet
        // confirmed had not released it).
        if (const auto& beleg = FMaske->Datentraeger_Get().Versandhilfe.Beleg)
            Basis().BelegFreigeben(beleg->BelegId);
        ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
    });
}

void TAbstractState_KuBeEinlagerung_LagerortScan::Versandhilfe_MeldungenAnzeigenUndDruckBelege(const TZAM_Beleg& ABeleg)
{
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    // The booking's wait panel gives way while pending messages are shown, and comes back.
    FMaske->Wartemaske_Hide();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    FMaske->Wartemaske_Show({}, QStringLiteral("Bewegung wird gebucht."));
    // Stored as a shared copy so the callbacks below can read it after this method returns.
    v.Beleg = std::make_shared<TZAM_Beleg>(ABeleg);
    // The second callback starts the print without a user. The flag marks that run, no wait panel
    // or return happens, and the failure flag is handed back. The first callback runs after the
    // print hint, and the third returns to the article scan with the order released.
    TBelegHinweis::Drucken(
        *FMaske, ABeleg, FDruckLaeuft, FWartemaskeSichtbar, [this] { Versandhilfe_DruckMehrPosBestCallback(); },
        [this] {
            FSiAbBelDrSelbstGestartet = true;
            SicherheitsAbfrageBelegeDrucken(tsTrue, false);
            FSiAbBelDrSelbstGestartet = false;
            return FFehlerBeimBelegdruck;
        },
        [this] { ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren(); });
}

void TAbstractState_KuBeEinlagerung_LagerortScan::Versandhilfe_DruckMehrPosBestCallback()
{
    TZAM_Hausregel::OhneBusy("TAbstractState_KuBeEinlagerung_LagerortScan.Versandhilfe_DruckMehrPosBestCallback", [&] {
        Initialize_MultipurposePanel_Visibility();
        Initialize_MultipurposePanel_Color();
        Initialize_MultipurposePanel_Font();
        const auto& beleg = FMaske->Datentraeger_Get().Versandhilfe.Beleg;
        // While the hint reports the print still running, the state stays. Afterwards it returns
        // unless the print failed, in which case the failure message handles the return.
        if (beleg && TBelegHinweis::CallbackWaehrendDruck(*FMaske, *beleg, FDruckLaeuft, FWartemaskeSichtbar))
            return;
        if (!FFehlerBeimBelegdruck)
            ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
    });
}

void TAbstractState_KuBeEinlagerung_LagerortScan::BelegHinweisTimer(QObject*)
{
    TBelegHinweis::Timer(*FMaske, FDruckLaeuft);
}

void TAbstractState_KuBeEinlagerung_LagerortScan::EinagUVersHilfe_MeldungenAnzeigenUndDruckBelege(
    const TZAM_Beleg& ABeleg)
{
    // Stored first because the print triggered by the answer reads the order from the data
    // carrier.
    FMaske->Datentraeger_Get().Versandhilfe.Beleg = std::make_shared<TZAM_Beleg>(ABeleg);
    FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
        QStringLiteral("Alle Artikel des Belegs\r\nliegen auf der\r\nKunden-Versandbereitstellung!\r\n\r\n"
                       "Wollen Sie die Belege drucken?"),
        [this](TZAM_TriState_Enum AAntwort, bool ADurchUser) {
            // ADurchUser decides whether the wait panel shows and whether the state returns after
            // printing.
            SicherheitsAbfrageBelegeDrucken(AAntwort, ADurchUser);
        }));
}

void TAbstractState_KuBeEinlagerung_LagerortScan::EinagUVersHilfe_MeldungenAnzeigenUndDruckWBS(
    const TZAM_Beleg& ABeleg, const TIntTrio& ALagerort, qint16 AZielFiliale)
{
    // The goods slip text is shown first, and its confirmation returns to the article scan. The
    // print is then started here, and a failure shows as a footer hint.
    FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(TBelegHinweis::WBS(ABeleg), false, [this](TZAM_TriState_Enum, bool) {
        TZAM_Hausregel::OhneBusy("EinagUVersHilfe_MeldungWBSDruck_Callback",
                                 [&] { ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren(); });
    }));
    QString fehler;
    if (!DM_Torvik->WarenbegleitscheinFuerLagerorteDrucken(fehler, ALagerort, AZielFiliale,
                                                           FMaske->FOptionen.Allgemein.DruckerWBS))
        FussTipSet(fehler.isEmpty() ? TZAM_Hausregel::LetzterFehler() : fehler, true, true);
}
