/*
 * Handles the article scan of the putaway-and-shipping help. A scan, a hand entry or a pick from
 * the article selection ends in Artikel, which takes the reservation variant or the plain one by
 * FReservAufKubeLP. The order this state finds is kept in FGesperrterBeleg with its lock phase
 * FGesperrtePhase. BelegFreigeben unlocks it under that phase, while BelegEntsperren works from
 * the order's current phase. Printing a completed order keeps the loaded order in the data
 * carrier's Versandhilfe block; the print callback then stops the hint timer, releases the held
 * order and restores the footer tip.
 */
#include "TAbstractState_EinlagerungVersandhilfe.h"

#include "IZAM_BelegEditServer.h"
#include "IZAM_CommonLock.h"
#include "IZAM_LagerEditServer.h"
#include "TDM_Torvik.h"
#include "TQIV_Meldung_Options.h"
#include "TState_BelegartikelScan.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TState_Kommissionierbehaelter.h"
#include "TState_KuBeEinlagerung_LagerortScan.h"
#include "TState_Menue.h"
#include "TBelegHinweis.h"
#include "TVRList.h"
#include "TVTVRListUpdate.h"
#include "ZAMBelegPhasen.h"
#include "TZAM_Beleg.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMFehler.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QTimer>

void TAbstractState_EinlagerungVersandhilfe::StateAnfangVariablenClear()
{
    FMaske->Datentraeger_Get().Versandhilfe.Ruecksetzen();
}

void TAbstractState_EinlagerungVersandhilfe::StateAnfangMaskeMalen()
{
    TZAM_Hausregel::OhneBusy("TAbstractState_EinlagerungVersandhilfe.StateAnfangMaskeMalen", [&] {
        // The view is detached while it still shows the old list, because assigning FVRListe
        // destroys that list and the view would otherwise keep a dangling pointer.
        if (FMaske->vtVRList->VRList_Get() == FVRListe.get())
            FMaske->vtVRList->VRList_Set(nullptr);
        FVRListe = std::make_unique<TVRList>();
        const TVTVRListUpdate update(FMaske->vtVRList);
        TVTVRList_GroesseAnpassen(FMaske->FOptionen.Nachsort.ListeFontSize);
        FMaske->vtVRList->VRList_Set(FVRListe.get());
        // An empty node clears the focus, so no row of the old list stays selected in the new one.
        FMaske->vtVRList->SetFocusedNode({});
    });
}

QString TAbstractState_EinlagerungVersandhilfe::Caption_Get()
{
    // Example: with FReservAufKubeLP set and a defined picking container named "K12", the caption
    // becomes "Einlagerungs-/Versandhilfe - K12".
    QString caption = FMaske->FReservAufKubeLP ? QStringLiteral("Einlagerungs-/Versandhilfe")
                                               : QStringLiteral("Versandhilfe");
    const auto& kb = FMaske->Datentraeger_Get().Nachsort.KommBeh;
    if (kb.Kommissionierbehaelter.Defined())
        caption += QStringLiteral(" - ") + kb.KomBehBez;
    return caption;
}

QString TAbstractState_EinlagerungVersandhilfe::FussTip(bool& ALang)
{
    // The scan prompt always asks for the long tip display.
    ALang = true;
    return QStringLiteral("Bitte scannen Sie einen Artikel!");
}

void TAbstractState_EinlagerungVersandhilfe::ButtonsSchalten_Speziell()
{
    FMaske->BtnArtNrHandEinVisible_Set(true);
}

void TAbstractState_EinlagerungVersandhilfe::ArtNrHandEin_An()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_EinlagerungVersandhilfe.ArtNrHandEin_An", [&] {
        bool lang = false;
        // The footer is reset to the scan prompt before the hand entry opens.
        FussTipSet(FussTip(lang), lang, false);
        FMaske->ArtNrHandEingabeAn(
            [this](bool AErfolg, const TInt32Trio& AProdukt, TZAM_Intv100_IndErw AGr) {
                // The entry's result comes back later and runs under FBusy again; only a
                // successful entry reaches Artikel, so a cancelled one changes nothing.
                TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_EinlagerungVersandhilfe.Gescannt", [&] {
                    if (AErfolg)
                        Artikel(AProdukt, AGr);
                });
            },
            true);
    });
}

void TAbstractState_EinlagerungVersandhilfe::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_EinlagerungVersandhilfe.btnZurueckClick", [&] {
        // The order this handheld holds goes with it (a failed path may have left it).
        BelegFreigeben(FGesperrterBeleg);
        // The picking-container state's own routine resets it before the menu is shown.
        static_cast<TState_Kommissionierbehaelter*>(FMaske->GiveState(StateKlasse<TState_Kommissionierbehaelter>()))
            ->Init_Und_entsperren_Nachsort_KomBeh();
        ChangeState(StateKlasse<TState_Menue>());
    });
}

void TAbstractState_EinlagerungVersandhilfe::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_EinlagerungVersandhilfe.Gescannt",
                               [&] { ArtikelGescannt(AText, AScanndaten); });
}

void TAbstractState_EinlagerungVersandhilfe::ArtikelGescannt(const QString& AText,
                                                            TZAM_UmgesetztUArtikelScanDaten& AScanndaten)
{
    // An earlier warning is cleared first, so it does not stay up after a scan that succeeds.
    Warnung_Ruecksetzen();
    switch (AScanndaten.Umgesetzt) {
    case tsUndefined:
        // An undecided scan opens the article selection; its callback re-enters this method with
        // the chosen data, so a choice ends in the same switch.
        FMaske->ArtikelAuswahlAn(AText, [this](const QString& AText2, TZAM_UmgesetztUArtikelScanDaten& ADaten) {
            TZAM_Hausregel::OhneBusy("TAbstractState_EinlagerungVersandhilfe.ArtikelAuswahlCallback",
                                     [&] { ArtikelGescannt(AText2, ADaten); });
        });
        return;
    case tsFalse:
        Gescannt_KeinArtikelGefunden(AText);
        return;
    case tsTrue:
        Artikel(AScanndaten.ArtikelScanDaten.ProduktId, AScanndaten.ArtikelScanDaten.GroessenIndex);
        return;
    }
}

void TAbstractState_EinlagerungVersandhilfe::Artikel(const TInt32Trio& AProduktId, int AGrInd)
{
    // FReservAufKubeLP picks the variant here, but processing states can override
    // ReservierungsVariante.
    if (ReservierungsVariante())
        Gescannt_EinlagUVersHilfe(AProduktId, AGrInd);
    else
        Gescannt_VersandhilfeHilfe(AProduktId, AGrInd);
}

void TAbstractState_EinlagerungVersandhilfe::Gescannt_KeinArtikelGefunden(const QString&)
{
    Warnung_Anzeigen();
}

void TAbstractState_EinlagerungVersandhilfe::ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren()
{
    // With no held order there is no state change either, and the caller stays where it is.
    if (!FGesperrterBeleg.Defined())
        return;
    BelegFreigeben(FGesperrterBeleg);
    ChangeState(EigeneKlasse());
}

void TAbstractState_EinlagerungVersandhilfe::BelegEntsperren(const TIntTrio& ABelegId)
{
    if (!ABelegId.Defined())
        return;
    IZAM_BelegEditServer* belege = DM_Torvik->BelegEditServer_GoC();
    // A missing edit server counts as phase 0, so nothing is unlocked. Example: an order in phase
    // 3 is unlocked under CPhase(2).
    const int phase = belege ? belege->Beleg_Phase(ABelegId) : 0;
    if (phase > 0)
        CommonLock().GPUnlockBeleg(CPhase(phase - 1), PairAusTrio(ABelegId));
}

void TAbstractState_EinlagerungVersandhilfe::BelegFreigeben(const TIntTrio& ABelegId)
{
    // An undefined order, or one this state does not hold, goes to BelegEntsperren and leaves
    // FGesperrterBeleg as it is; only the held order is unlocked under its stored phase and then
    // forgotten.
    if (!ABelegId.Defined() || FGesperrterBeleg != ABelegId) {
        BelegEntsperren(ABelegId);
        return;
    }
    // Under the phase it was locked in: printing delivers the order.
    CommonLock().GPUnlockBeleg(FGesperrtePhase, PairAusTrio(ABelegId));
    FGesperrterBeleg.Clear();
    FGesperrtePhase.clear();
}

bool TAbstractState_EinlagerungVersandhilfe::VersandbereitstellungenEingerichtet()
{
    IZAM_LagerEditServer* orte = DM_Torvik->LagerEditServer_GoC();
    // This reloads the server's staging-place list for the current warehouse, replacing whatever
    // list it held before.
    orte->VBSListe_Laden(DM_Torvik->FAktLager, -1, DM_Torvik->FAktLager);
    return orte->VBSListe().GetRowCount() > 0;
}

const TStateKlasse* TAbstractState_EinlagerungVersandhilfe::ZielState()
{
    return StateKlasse<TState_KuBeEinlagerung_LagerortScan>();
}

const TStateKlasse* TAbstractState_EinlagerungVersandhilfe::EigeneKlasse() const
{
    return StateKlasse<TState_EinlagerungVersandhilfe>();
}

bool TAbstractState_EinlagerungVersandhilfe::ReservierungsVariante() const
{
    return FMaske->FReservAufKubeLP;
}

void TAbstractState_EinlagerungVersandhilfe::Versandhilfe_BelegeDrucken_U_MeldungAusgeben(const TIntTrio& ABelegId,
                                                                                      const TIntTrio& ABehaelter,
                                                                                      TQIV_ArtBewKette AKette)
{
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    // The order is shared with the Versandhilfe block so it outlives this call for the print
    // callbacks.
    auto beleg = std::make_shared<TZAM_Beleg>();
    if (!DM_Torvik->BelegZumDruckLaden(*beleg, ABelegId)) {
        // Said, and the order is not left locked.
        BelegFreigeben(ABelegId);
        FussTipSet(QStringLiteral("Beleg kann nicht geladen werden!"), true, true);
        return;
    }
    v.Beleg = beleg;
    v.BehaelterId = ABehaelter;
    v.ArtBewKette = AKette;
    // The destination state is fetched before printing; the second callback runs its print query
    // as if answered yes and hands back its print-error result.
    auto* ziel = static_cast<TAbstractState_KuBeEinlagerung_LagerortScan*>(FMaske->GiveState(ZielState()));
    TBelegHinweis::Drucken(
        *FMaske, *beleg, FDruckLaeuft, FWartemaskeSichtbar, [this] { Versandhilfe_DruckEinPosBestCallback(); },
        [ziel] {
            ziel->SicherheitsAbfrageBelegeDrucken(tsTrue, false);
            return ziel->FehlerBeimBelegdruck();
        },
        {});
}

void TAbstractState_EinlagerungVersandhilfe::Versandhilfe_DruckEinPosBestCallback()
{
    TZAM_Hausregel::OhneBusy("TAbstractState_EinlagerungVersandhilfe.Versandhilfe_DruckEinPosBestCallback", [&] {
        // The hint timer is stopped before the order is released and the tip is reset.
        FMaske->tiBelegHinweis->stop();
        BelegFreigeben(FGesperrterBeleg);
        bool lang = false;
        FussTipSet(FussTip(lang), lang, false);
        // When no order is stored in the block, the callback ends after the release.
        if (const auto& beleg = FMaske->Datentraeger_Get().Versandhilfe.Beleg)
            TBelegHinweis::CallbackWaehrendDruck(*FMaske, *beleg, FDruckLaeuft, FWartemaskeSichtbar);
    });
}

void TAbstractState_EinlagerungVersandhilfe::BelegHinweisTimer(QObject*)
{
    TBelegHinweis::Timer(*FMaske, FDruckLaeuft);
}

void TAbstractState_EinlagerungVersandhilfe::Versandhilfe_ScannenBelegartikelVorbereiten(const TInt32Trio& AProduktId,
                                                                                       int AGrInd,
                                                                                       const TZAM_Beleg& ABeleg,
                                                                                       int AArtikelAnzahl)
{
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    v.Modus = evmKundenbestellung;
    v.Produkt_ID = AProduktId;
    v.GroeInd0 = quint8(AGrInd);
    // The order is copied into a new shared object held by the block.
    v.Beleg = std::make_shared<TZAM_Beleg>(ABeleg);
    // Example: with AArtikelAnzahl 3 the text reads "mit 3 Artikeln" and "Die übrigen 2 Artikel".
    // Confirming the message opens the article scan of the order.
    FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(
        QStringLiteral("Erster Artikel\r\neiner Bestellung\r\nmit %1 Artikeln.\r\n\r\nDie übrigen %2 Artikel\r\n"
                       "müssen jetzt gescannt werden.")
            .arg(AArtikelAnzahl)
            .arg(AArtikelAnzahl - 1),
        false, [this](TZAM_TriState_Enum, bool) {
            TZAM_Hausregel::OhneBusy("TAbstractState_EinlagerungVersandhilfe.Versandhilfe_ScannenBelegartikelCallback",
                                     [&] { ChangeState(StateKlasse<TState_BelegartikelScan>()); });
        }));
}

QString TAbstractState_EinlagerungVersandhilfe::DruckfrageErgebnis(TZAM_TriState_Enum AAntwort)
{
    // Any answer other than yes gives an empty text.
    if (AAntwort != tsTrue)
        return {};
    const auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    QString fehler;
    if (DM_Torvik->WarenbegleitscheinFuerLagerorteDrucken(fehler, v.KubeVBS, v.AnFilNr,
                                                          FMaske->FOptionen.Allgemein.DruckerWBS))
        return {};
    // A failed print returns the printer's own text, or the last recorded error when that text is
    // empty.
    return fehler.isEmpty() ? TZAM_Hausregel::LetzterFehler() : fehler;
}
