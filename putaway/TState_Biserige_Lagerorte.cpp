/*
 * Putaway screen that lists the earlier storage places of the chosen product in the current
 * warehouse and waits for the user to scan the place to store it on. On entry, Routing may skip
 * the screen entirely. Depending on the personalization and the document, it either switches to
 * another state (single-use container, customer staging, picking container) or feeds a derived
 * place scan into LagerortScan. A scan that passes Lagerort_Zulaessig switches to
 * TState_ZielLagerorte and replays the same text there. Going back is decided in Zurueck, with the
 * mask's Zurueck flag set only while the state changes.
 */
#include "TState_Biserige_Lagerorte.h"

#include "Einlagerungsliste.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "Lagerort_Zulaessig.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Einlagerung.h"
#include "TQIV_WerkstattMani.h"
#include "TState_ArtikelWahl.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TState_Einlagerung_FilialWahl.h"
#include "TState_EinwegBehaelter.h"
#include "TState_Kommissionierbehaelter.h"
#include "TState_KundenVBS.h"
#include "TState_ZielLagerorte.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TVTVRListUpdate.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMFehler.h"
#include "ZAMInfoKoords.h"

namespace E = TQIV_Einlagerung;

// Routing returns true when it already changed state or had a derived scan accepted; AWeiter is
// then cleared so this screen is not shown.
void TState_Biserige_Lagerorte::Vor_Anfang(bool& AWeiter)
{
    TAbstractVRListState::Vor_Anfang(AWeiter);
    bool weg = false;
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Biserige_Lagerorte.Vor_Anfang", [&] {
        auto& e = FMaske->Datentraeger_Get().Einlagerung;
        // These flags are reset on every entry; einweg in Routing may set PersoAuswahlForce again.
        e.KundenVBSAlsAnLPOK = false;
        e.BehaelterAlsAnLPOK = false;
        e.PersoAuswahlForce = paUnbekannt;
        FMaske->vtVRList->OptionSetzen(CVTVRList_MehrfachAuswahl, false);
        weg = Routing();
    });
    if (weg)
        AWeiter = false;
}

// Returns false to stay and show the list. If a target state was chosen it changes to it;
// otherwise it passes the derived scan to LagerortScan and returns that result. When arriving
// backwards, it goes back further instead of moving forward.
bool TState_Biserige_Lagerorte::Routing()
{
    auto& d = FMaske->Datentraeger_Get();
    auto& e = d.Einlagerung;
    const int lager = DM_Torvik->FAktLager;
    const bool zurueck = FMaske->Zurueck_Get();
    const TStateKlasse* ziel = nullptr;
    QString scan;
    // Forces the processing personalization so later posting treats the goods as processing, and
    // targets the single-use container state.
    const auto einweg = [&] {
        e.PersoAuswahlForce = paBearbeitung;
        ziel = StateKlasse<TState_EinwegBehaelter>();
    };
    if ((e.Personalisiert == paVersand || e.Personalisiert == paFAFuerKunde) && E::WBSOderWEAvis(d)) {
        // Processing branch of the document behind the external reference.
        const int b =
            DM_Torvik->WerkstattMani_GoC()->BearbeitungsFiliale_4_Beleg(e.EinExtVerweis.Id, e.EinExtVerweis.Nummer);
        const bool n =
            DM_Torvik->ZielfilialeEchtBenachbartZuTSPlusLagerFiliale(e.PersoZielFiliale, e.EinlagerungsInfo.AnFiliale);
        // The document's branch belongs to this warehouse, or the target branch is a true
        // neighbour. Without a preparation place, go to single-use. With one, a foreign document
        // branch keeps the list. Otherwise go to customer staging.
        if (E::FilialeDesLagers(b) || n) {
            if (!DM_Torvik->BearbVorbereitungVorhanden(lager))
                einweg();
            else if (!E::FilialeDesLagers(b))
                return false;
            else
                ziel = StateKlasse<TState_KundenVBS>();
        } else if (e.PersoZielFiliale == e.EinlagerungsInfo.AnFiliale) {
            // Target branch equals the receiving branch: only a unique staging place of the
            // warehouse is scanned automatically; without one, the list stays.
            TIntTrio vbs;
            QString name;
            if (!DM_Torvik->Eindeutige_Versandbereistellung_DesLagers_Ermitteln(vbs, name))
                return false;
            scan = E::ScanText(vbs);
        } else {
            // Any other target branch goes through a picking container; the two states given
            // decide where picking-container choice leads afterwards.
            d.Nachsort.FilNummer = e.PersoZielFiliale;
            d.Nachsort.KommBehWahlStates = {StateKlasse<TState_ArtikelWahl>(), StateKlasse<TState_ZielLagerorte>(),
                                            true};
            ziel = StateKlasse<TState_Kommissionierbehaelter>();
        }
    } else if (e.Personalisiert == paBearbeitung) {
        // More than one preparation place leaves the choice to the user. Exactly one is scanned
        // automatically. None falls back to single-use.
        const QList<TZAM_Lagerort_Info> plaetze =
            DM_Torvik->LagerEditServer_GoC()->Lagerorte_4_Bereich(lager, CZAM_Bereich_BearbVorbereitung);
        if (plaetze.size() > 1)
            return false;
        if (plaetze.size() == 1)
            scan = E::ScanText(plaetze.first().LagerortId);
        else
            einweg();
    } else {
        // Other personalizations always show the list.
        return false;
    }
    if (zurueck) {
        // Targets left without stock lose their reference before leaving backwards.
        Zuordnungen_Leerer_Ziele_Loeschen();
        Zurueck();
        return true;
    }
    if (!ziel)
        return LagerortScan(scan);
    ChangeState(ziel);
    return true;
}

// Collects the customer staging place held by TState_KundenVBS and, for a defined external
// reference, its open container. It deletes the location reference of each defined one that
// carries no stock.
void TState_Biserige_Lagerorte::Zuordnungen_Leerer_Ziele_Loeschen()
{
    const auto& e = FMaske->Datentraeger_Get().Einlagerung;
    IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
    QList<TIntTrio> ziele;
    // The cast relies on GiveState returning the TState_KundenVBS instance for that class.
    const TZAM_Lagervorrichtung& vbs =
        static_cast<TState_KundenVBS*>(FMaske->GiveState(StateKlasse<TState_KundenVBS>()))->FKundenVBS;
    ziele << vbs.Id;
    TZAM_Behaelter behaelter;
    QString vater;
    if (e.EinExtVerweis.Defined() &&
        DM_Torvik->Behaelter_Exists_4_ExtVerweis(e.EinExtVerweis, e.EinVerfKombiId, bhsOffen, behaelter, vater))
        ziele << behaelter.Id;
    for (const TIntTrio& ort : std::as_const(ziele))
        if (ort.Defined() && !bewegung.Lagerort_HatBestand(ort))
            DM_Torvik->LVLZMani_GoC()->Lagerort_Verweis_Loeschen(ort);
}

void TState_Biserige_Lagerorte::StateAnfangMaskeMalen()
{
    TZAM_Hausregel::OhneBusy("TState_Biserige_Lagerorte.StateAnfangMaskeMalen", [&] {
        // The view is detached when it still shows the current list, because the next assignment
        // replaces that list.
        if (FMaske->vtVRList->VRList_Get() == FVRListe.get())
            FMaske->vtVRList->VRList_Set(nullptr);
        FVRListe = BisherigeLagerorteAnzeigen(FMaske->Datentraeger_Get().Einlagerung.EinlagerungsInfo.ProduktId,
                                              DM_Torvik->FAktLager);
        const TVTVRListUpdate update(FMaske->vtVRList);
        TVTVRList_GroesseAnpassen(FMaske->FOptionen.Nachsort.ListeFontSize);
        FMaske->vtVRList->VRList_Set(FVRListe.get());
        // Column order is fixed by these column indices.
        FMaske->vtVRList->SpaltenReihenfolge_Set({3, 10, 5});
    });
}

QString TState_Biserige_Lagerorte::Caption_Get()
{
    const auto& d = FMaske->Datentraeger_Get();
    // Coming from the shipping aid shows a fixed title; otherwise the title carries the article
    // text.
    if (d.Versandhilfe.AusVersandhilfe)
        return QStringLiteral("Einlagerung: Bisherige Lagerorte");
    return QStringLiteral("Bisherige Lagerorte: ") + E::ArtikelText(FMaske, d.Einlagerung.EinlagerungsInfo.ProduktId);
}

QString TState_Biserige_Lagerorte::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Bitte scannen Sie den Lagerplatz auf den Sie den Artikel einlagern wollen!");
}

void TState_Biserige_Lagerorte::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten&)
{
    // Every scan here is treated as a place barcode; the article scan data is ignored.
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Biserige_Lagerorte.Gescannt", [&] { LagerortScan(AText); });
}

// Returns false, with a hint, when the barcode is unknown or the place is not allowed for the
// personalization and target branch.
bool TState_Biserige_Lagerorte::LagerortScan(const QString& AText)
{
    Warnung_Ruecksetzen();
    const auto& e = FMaske->Datentraeger_Get().Einlagerung;
    TZAM_Lagerort_Info info;
    if (!E::Lagerort_Umsetzen(this, AText, info, QStringLiteral("Unbekannter Barcode!"), false))
        return false;
    QString meldung;
    if (!Lagerort_Zulaessig(info, e.Personalisiert, e.PersoZielFiliale, meldung, e.BehaelterAlsAnLPOK,
                            e.KundenVBSAlsAnLPOK)) {
        FussTipSet(meldung, true, true);
        return false;
    }
    // The state is changed first, so the target screen has built its list before it receives the
    // same text through its own Gescannt.
    ChangeState(StateKlasse<TState_ZielLagerorte>());
    TZAM_UmgesetztUArtikelScanDaten leer;
    FMaske->GiveState(StateKlasse<TState_ZielLagerorte>())->Gescannt(AText, leer);
    return true;
}

void TState_Biserige_Lagerorte::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Biserige_Lagerorte.btnZurueckClick", [&] { Zurueck(); });
}

// From the shipping aid it returns there. Otherwise it goes to article choice when not started
// from a goods-in place and that list had at least two rows, else to branch choice.
void TState_Biserige_Lagerorte::Zurueck()
{
    const auto& d = FMaske->Datentraeger_Get();
    if (d.Versandhilfe.AusVersandhilfe) {
        ChangeState(StateKlasse<TState_EinlagerungVersandhilfe>());
        return;
    }
    const auto* artikel = static_cast<TState_ArtikelWahl*>(FMaske->GiveState(StateKlasse<TState_ArtikelWahl>()));
    // The flag is set only for the duration of ChangeState, so the next state sees a backward
    // move.
    FMaske->Zurueck_Set(true);
    ChangeState(!E::AusWEPlatz(d) && artikel->Zeilen() >= 2 ? StateKlasse<TState_ArtikelWahl>()
                                                            : StateKlasse<TState_Einlagerung_FilialWahl>());
    FMaske->Zurueck_Set(false);
}
