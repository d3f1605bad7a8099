/*
 * The article scan of the processing start. On entry it settles the preparation place, preset when
 * there is exactly one. When an order was just chosen in Belegwahl, it replays the stored scan.
 * BelegPosIdAusScanndaten walks the article's workshop records on that place and filters them by
 * chosen or target order; it then either collects a list of orders or picks one record and locks
 * its order. ArtikelScan routes the result: several orders go to Belegwahl, a single order is
 * retried as target, and a pick goes to the empty- or used-container scan. Other scans select a
 * preparation place or offer to mark a container full.
 */
#include "TState_BearbeitungsStart_ArtikelScan.h"

#include "IZAM_BelegEditServer.h"
#include "IZAM_CommonLock.h"
#include "IZAM_LagerEditServer.h"
#include "TBelegHelper.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_SicherheitsAbfrage_Options.h"
#include "TQIV_WerkstattMani.h"
#include "TState_BearbeitungsStart_Belegwahl.h"
#include "TState_BearbeitungsStart_LeererBehaelterScan.h"
#include "TState_BearbeitungsStart_VerwendeterBehaelterScan.h"
#include "TState_Menue.h"
#include "TZAM_Beleg.h"
#include "TZAM_BelegDruck.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMBelegPhasen.h"
#include "ZAMGlobal.h"

namespace {
const QString CKeinEBS = QStringLiteral("Keine passende EBS gefunden!");
const QString CNurGesperrt = QStringLiteral("Artikel nur auf gesperrten Belegen!");
} // namespace

// Lets callbacks and Nacharbeiten re-enter this state through ChangeState.
const TStateKlasse* TState_BearbeitungsStart_ArtikelScan::EigeneKlasse() const
{
    return StateKlasse<TState_BearbeitungsStart_ArtikelScan>();
}

void TState_BearbeitungsStart_ArtikelScan::Vor_Anfang(bool& AWeiter)
{
    TAbstractState_EinlagerungVersandhilfe::Vor_Anfang(AWeiter);
    TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_ArtikelScan.Vor_Anfang", [&] {
        auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
        // Coming from the main menu discards an earlier order choice.
        if (dynamic_cast<TState_Menue*>(FMaske->LastState())) {
            b.GewaehlteBelegId.Clear();
            b.GewaehlteVerfKombiId.Clear();
        }
        // A target order set by an earlier one-order retry does not carry over into a new entry.
        FSollBelegId.Clear();
        FSollVerfKombiId.Clear();
        Vorbereitung_Voreinstellen();
        // GeradeGewaehlt works once: it is reset before the checks, so a failed check does not
        // trigger a replay on a later entry.
        if (!b.GeradeGewaehlt)
            return;
        b.GeradeGewaehlt = false;
        if (!b.GewaehlteBelegId.Defined() || !b.GewaehlteVerfKombiId.Defined() ||
            !b.ArtikelScannDaten.ProduktId.Defined())
            return;
        // The order just chosen takes the stored scan.
        AWeiter = false;
        // The warning is reset so that the tip read afterwards tells whether this replay failed.
        Warnung_Ruecksetzen();
        ArtikelScan(b.ArtikelScannDaten.ProduktId, b.ArtikelScannDaten.GroessenIndex, false, false);
        bool lang = false, warnung = false;
        // The replay reports failure only through the foot tip's warning flag.
        const QString tip = FMaske->FussTipLesen(lang, warnung);
        if (!warnung)
            return;
        // The choice is dropped so Belegwahl starts without it.
        b.GewaehlteBelegId.Clear();
        b.GewaehlteVerfKombiId.Clear();
        FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(
            tip == CNurGesperrt ? tip : QStringLiteral("Beleg gesperrt!"), false, [this](TZAM_TriState_Enum, bool) {
                TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_ArtikelScan.ChangeStateBelegwahl_Callback",
                                         [&] { ChangeState(StateKlasse<TState_BearbeitungsStart_Belegwahl>()); });
            }));
    });
}

void TState_BearbeitungsStart_ArtikelScan::Vorbereitung_Voreinstellen()
{
    const QList<TZAM_Lagerort_Info> plaetze =
        TZAM_BewegungsDienste::Lager(*DM_Torvik).Lagerorte_4_Bereich(DM_Torvik->FAktLager, CZAM_Bereich_BearbVorbereitung);
    // With zero places, or two or more, nothing is preset and the worker must scan a place.
    if (plaetze.size() == 1)
        Vorbereitung_Gescannt(plaetze.first());
}

bool TState_BearbeitungsStart_ArtikelScan::Vorbereitung_Gescannt(const TZAM_Lagerort_Info& AOrt)
{
    // Returns false for any other place, so Gescannt_KeinArtikelGefunden goes on to treat the scan
    // as a container.
    if (AOrt.Bereich != CZAM_Bereich_BearbVorbereitung || AOrt.Lager != DM_Torvik->FAktLager)
        return false;
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    // The fourth number 1 keeps the place when the state is entered again.
    b.BearbVorbereitungId = QuadAusTrio(AOrt.LagerortId, 1);
    TZAM_Lagerort_Info info;
    // The place's name when its info can be read, else the key as text.
    b.BearbVorbereitungBez = TZAM_BewegungsDienste::Lager(*DM_Torvik).LagerortInfo_Lesen(
                                 AOrt.LagerortId, info, TQIV_Lagerort_Info_Optionen::Defaults())
                                 ? info.Name
                                 : AOrt.LagerortId.ToText();
    return true;
}

void TState_BearbeitungsStart_ArtikelScan::StateAnfangVariablenClear()
{
    TAbstractState_EinlagerungVersandhilfe::StateAnfangVariablenClear();
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    b.ArtikelScannDaten = TZAM_ArtikelScanDaten();
    b.AktBelegId.Clear();
    b.AktVerfKombiId.Clear();
    // The place survives only when Id4 is non-zero, as Vorbereitung_Gescannt sets it; with Id4 0
    // both the id and its designation are cleared.
    if (b.BearbVorbereitungId.Id4 == 0) {
        b.BearbVorbereitungId = TIntQuad();
        b.BearbVorbereitungBez.clear();
    }
}

QString TState_BearbeitungsStart_ArtikelScan::Caption_Get()
{
    const auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    return b.BearbVorbereitungBez.isEmpty() ? QStringLiteral("Bearbeitungs-Vorbereitung") : b.BearbVorbereitungBez;
}

QString TState_BearbeitungsStart_ArtikelScan::FussTip(bool& ALang)
{
    ALang = true;
    // Without a preparation place, the worker is asked for one first.
    if (!FMaske->Datentraeger_Get().BearbeitungsStart.BearbVorbereitungId.Defined())
        return QStringLiteral("Bitte scannen Sie eine Bearbeitungs-Vorbereitung!");
    return QStringLiteral("Bitte scannen Sie einen Artikel oder Behälter!");
}

void TState_BearbeitungsStart_ArtikelScan::Gescannt_VersandhilfeHilfe(const TInt32Trio& AProduktId, int AGrInd)
{
    TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_ArtikelScan.Gescannt_VersandhilfeHilfe",
                             [&] { ArtikelScan(AProduktId, AGrInd, false, false); });
}

void TState_BearbeitungsStart_ArtikelScan::ArtikelScan(const TInt32Trio& AProduktId, int AGrInd,
                                                       bool ZumSammelnGewechselt, bool ZurWahlGewechselt)
{
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    // Collect mode applies when FListeLaden is 0 and neither a chosen nor a target order is set,
    // or when FListeLaden is 2. For example, a first scan with nothing chosen collects every order
    // of the article.
    const bool sammeln =
        (FListeLaden == 0 && !b.GewaehlteBelegId.Defined() && !FSollBelegId.Defined()) || FListeLaden == 2;
    TWahl wahl;
    TQIV_Beleg_Verfahren_List liste;
    QString meldung;
    // The search resets FListeLaden and the target order, so both affect only this one call.
    const bool gefunden = BelegPosIdAusScanndaten(AProduktId, AGrInd, sammeln, wahl, liste, meldung);
    TZAM_ArtikelScanDaten scan;
    scan.ProduktId = AProduktId;
    scan.GroessenIndex = TZAM_Intv100_IndErw(AGrInd);
    // With two or more orders, the scan is stored so Vor_Anfang can replay it once the worker has
    // chosen an order.
    if (gefunden && liste.size() >= 2) {
        b.ArtikelScannDaten = scan;
        b.BelegVerfahrenListe = liste;
        ChangeState(StateKlasse<TState_BearbeitungsStart_Belegwahl>());
        return;
    }
    // A single order is retried once as the target. If that retry picks nothing, the forced
    // collect reaches here again with ZurWahlGewechselt set and stops with CKeinEBS.
    if (gefunden && liste.size() == 1) {
        if (ZurWahlGewechselt) {
            FussTipSet(CKeinEBS, true, true);
            return;
        }
        FSollBelegId = liste.first().BelegId;
        FSollVerfKombiId = liste.first().VerfKombiId;
        ArtikelScan(AProduktId, AGrInd, ZumSammelnGewechselt, true);
        return;
    }
    // A pick happens only outside collect mode; the record's keys, order and combination are
    // stored for the following states.
    if (gefunden && !sammeln && wahl.Gewaehlt) {
        b.BaUbPrimSchluessel = wahl.PrimSchluessel;
        b.BaUbArtposSchluessel = wahl.ArtposSchluessel;
        b.ArtikelScannDaten = scan;
        b.AktBelegId = wahl.BelegId;
        b.AktVerfKombiId = DM_Torvik->WerkstattMani_GoC()->VerfahrenKombinationIDAusBAUB(wahl.PrimSchluessel);
        // A record without a combination stops with a warning, although the keys and the scan have
        // already been stored.
        if (!b.AktVerfKombiId.Defined()) {
            FussTipSet(CKeinEBS, true, true);
            return;
        }
        // An order line without an open container needs a free one; otherwise that container's
        // info is read for the used-container scan.
        if (!wahl.Behaelter.Defined()) {
            ChangeState(StateKlasse<TState_BearbeitungsStart_LeererBehaelterScan>());
            return;
        }
        TZAM_BewegungsDienste::Lager(*DM_Torvik).LagerortInfo_Lesen(wahl.Behaelter, b.Behaelter,
                                                                     TQIV_Lagerort_Info_Optionen::Defaults());
        ChangeState(StateKlasse<TState_BearbeitungsStart_VerwendeterBehaelterScan>());
        return;
    }
    // Stops with a warning when the search produced a message, when it was already collecting, or
    // after a forced collect. This also ends the recursion below.
    if (!meldung.isEmpty() || sammeln || ZumSammelnGewechselt) {
        FussTipSet(meldung.isEmpty() ? CKeinEBS : meldung, true, true);
        return;
    }
    // Not an article of the chosen order: every order of the article is offered.
    FListeLaden = 2;
    // Called with ZumSammelnGewechselt set to true, so a failed collect stops at the check above.
    ArtikelScan(AProduktId, AGrInd, true, ZurWahlGewechselt);
}

bool TState_BearbeitungsStart_ArtikelScan::BelegPosIdAusScanndaten(const TInt32Trio& AProduktId, int AGrInd,
                                                                   bool ASammeln, TWahl& AWahl,
                                                                   TQIV_Beleg_Verfahren_List& AListe,
                                                                   QString& AMeldung)
{
    bool ergebnis = false;
    // The outputs are reset first, so an early return leaves them empty.
    AWahl = TWahl();
    AListe.clear();
    AMeldung.clear();
    TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_ArtikelScan.BearbVorbereitung_BelegPosIdAusScanndaten", [&] {
        auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
        TQIV_WerkstattMani* werkstatt = DM_Torvik->WerkstattMani_GoC();
        QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge> saetze;
        // No records for the article on this place: the message is set and the result is false.
        if (!werkstatt->BearbVorbereitungsSchluesselArtposUMengenErmtitteln(AProduktId, AGrInd, saetze,
                                                                            b.BearbVorbereitungId)) {
            AMeldung = QStringLiteral("Artikel nicht auf der Bearbeitungs-Vorbereitung!");
            return;
        }
        IZAM_BelegEditServer* belege = DM_Torvik->BelegEditServer_GoC();
        TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
        QStringList meldungen;
        bool gesperrtGesehen = false;
        TZAM_Hausregel::OhneBusy("ArrayAuswerten", [&] {
            TZAM_BelegLadenOptionen optionen = TZAM_BelegLadenOptionen::Keine();
            optionen.PartnerMitAdresse = true;
            // The outer loop repeats only after a lock attempt fails. The inner pass runs from the
            // last record to the first, so removeAt(i) never shifts records not yet visited.
            while (!AWahl.Gewaehlt && AListe.isEmpty() && !saetze.isEmpty()) {
                for (qsizetype i = saetze.size() - 1; i >= 0; --i) {
                    const TQIV_BearbUebersicht_PrimschluesselArtposUMenge s = saetze.at(i);
                    TIntTrio beleg;
                    TZAM_Beleg kopf;
                    // Records without an order are dropped without a message.
                    if (!belege->BelegId_4_Position(s.ArtposSchluessel, 0, beleg, 0) || !beleg.Defined()) {
                        saetze.removeAt(i);
                        continue;
                    }
                    if (!belege->Beleg_Lesen(beleg, optionen, kopf)) {
                        meldungen << QStringLiteral("Beleg konnte nicht geladen werden!");
                        saetze.removeAt(i);
                        continue;
                    }
                    const TIntTrio kombi = werkstatt->VerfahrenKombinationIDAusBAUB(s.PrimSchluessel);
                    // Outside collect mode, a record counts only when its order and combination
                    // equal the chosen pair or the target pair.
                    const bool genommen = ASammeln ||
                                          (beleg == b.GewaehlteBelegId && kombi == b.GewaehlteVerfKombiId) ||
                                          (beleg == FSollBelegId && kombi == FSollVerfKombiId);
                    // The phase is read only for records that count; a phase of 0 or less drops
                    // the record.
                    const int phase = genommen ? belege->Beleg_Phase(beleg) : 0;
                    if (phase <= 0) {
                        saetze.removeAt(i);
                        continue;
                    }
                    // Phases start at 1 while CPhase starts at 0, so phase 1 maps to CPhase(0).
                    const QString phaseText = CPhase(phase - 1);
                    // Orders locked elsewhere are skipped only when picking; in collect mode they
                    // are still listed.
                    if (!ASammeln && CommonLock().IsLockedOtherGPBeleg(phaseText, PairAusTrio(beleg))) {
                        gesperrtGesehen = true;
                        saetze.removeAt(i);
                        continue;
                    }
                    TZAM_Behaelter behaelter;
                    TIntTrio behaelterId;
                    lvlz->Behaelter_Exists_4_ExtVerweis_u_VerfKombiId(
                        behaelter, behaelterId, bhsOffen, kombi,
                        TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, TrioAusQuad(s.ArtposSchluessel),
                                                           s.ArtposSchluessel.Id4));
                    // The list holds each order and combination once; duplicates are detected
                    // through the record's equality.
                    if (ASammeln) {
                        const TQIV_Beleg_Verfahren_Rec rec{beleg,
                                                           kopf.BelegNr,
                                                           TBelegHelper::Get_GepName_Spezial(kopf),
                                                           kopf.Datum,
                                                           kombi,
                                                           werkstatt->VerfKombi_Bezeichnung_4_Id(kombi)};
                        if (!AListe.contains(rec))
                            AListe << rec;
                    }
                    // Each record kept overwrites the pick, so the pass ends with the kept record
                    // of lowest index. In collect mode the pick is ignored by ArtikelScan.
                    AWahl = {true, s.PrimSchluessel, s.ArtposSchluessel, behaelterId, beleg, phaseText};
                }
                // Collect mode, or a pass that kept nothing, ends the loop without trying a lock.
                if (ASammeln || !AWahl.Gewaehlt)
                    break;
                // A successful lock is recorded in FGesperrterBeleg and FGesperrtePhase.
                if (CommonLock().GPLockBeleg(AWahl.Phase, PairAusTrio(AWahl.BelegId))) {
                    FGesperrterBeleg = AWahl.BelegId;
                    FGesperrtePhase = AWahl.Phase;
                    break;
                }
                // Taken by another device meanwhile: the next record.
                FGesperrterBeleg.Clear();
                // Every record with the same primary key is removed, so the next pass picks
                // another record; the loop ends when no records remain.
                saetze.removeIf([&](const TQIV_BearbUebersicht_PrimschluesselArtposUMenge& s) {
                    return s.PrimSchluessel == AWahl.PrimSchluessel;
                });
                AWahl = TWahl();
            }
        });
        AMeldung = meldungen.join(QStringLiteral("\r\n"));
        // CNurGesperrt is set only when nothing was found, a locked order was seen and no order
        // failed to load.
        if (!AWahl.Gewaehlt && AListe.isEmpty() && gesperrtGesehen && AMeldung.isEmpty())
            AMeldung = CNurGesperrt;
        ergebnis = AWahl.Gewaehlt || !AListe.isEmpty();
    });
    // Reset after every search, whether it succeeded or failed.
    FSollBelegId.Clear();
    FSollVerfKombiId.Clear();
    FListeLaden = 0;
    return ergebnis;
}

void TState_BearbeitungsStart_ArtikelScan::Gescannt_KeinArtikelGefunden(const QString& AText)
{
    // Cleared first so that a stale container is never asked about.
    FBehaelterId.Clear();
    TZAM_Lagerort_Info ort;
    TQIV_Umsetzen_Optionen optionen;
    optionen.Stumm = optionen.KeineGecachtenInfos = true;
    if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(AText, ort, optionen)) {
        Warnung_Anzeigen();
        return;
    }
    // A preparation place switches the current place; the header and the tip are refreshed, the
    // tip without a warning.
    if (Vorbereitung_Gescannt(ort)) {
        FMaske->HeaderCaption_Set(Caption_Get());
        bool lang = false;
        FussTipSet(FussTip(lang), lang, false);
        return;
    }
    if (ort.Kennung != CZAM_Lagerort_Behaelter) {
        Warnung_Anzeigen();
        return;
    }
    if (ort.Gesperrt) {
        FussTipSet(QStringLiteral("Der Lagerort ist gesperrt!"), true, true);
        return;
    }
    // The container id is held in the member until the dialog answers, because the answer arrives
    // later in the callback.
    FBehaelterId = ort.LagerortId;
    FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
        QStringLiteral("Soll der Behälter\r\n%1\r\nals \"voll\" gekennzeichnet werden?\r\n\r\nEs kann dann keine "
                       "weitere Ware\r\nhineingelegt werden.")
            .arg(ort.Name),
        [this](TZAM_TriState_Enum AAntwort, bool) {
            TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_ArtikelScan.FrageBehaelterVoll_Callback",
                                       [&] { FrageBehaelterVoll_Callback(AAntwort); });
        }));
}

void TState_BearbeitungsStart_ArtikelScan::FrageBehaelterVoll_Callback(TZAM_TriState_Enum AAntwort)
{
    // The id is taken and cleared first, so a second answer cannot reuse it.
    const TIntTrio behaelter = FBehaelterId;
    FBehaelterId.Clear();
    if (AAntwort == tsTrue) {
        TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
        // The status is read before marking, so the print knows whether the container was already
        // full.
        const bool schonVoll = lvlz->Lagerort_Status_Ermitteln(behaelter) == bhsVoll;
        if (!lvlz->Behaelter_Voll_Setzten(behaelter)) {
            FussTipSet(QStringLiteral("Kennzeichnen als \"voll\" nicht möglich"), true, true);
            return;
        }
        TZAM_PersArt_ExtVerweis verweis;
        TIntTrio kombi;
        int typ = 0, status = 0;
        // Without an external reference and a combination nothing is printed, but the container
        // stays marked full.
        if (!lvlz->ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, kombi, typ, status, behaelter)) {
            FussTipSet(QStringLiteral("Behälter hat keine EBS-Verfahrens-Kombi."), true, true);
            return;
        }
        // The reference's Id is passed as the document id of the print.
        TZAM_BelegDruck::Werkstattabwicklung_drucken_Behaelter(behaelter, verweis.Id, 1,
                                                               FMaske->FOptionen.Bearbeitung.DruckerLZV, schonVoll);
    }
    // A "no", a completed print, or a missing combination all end by re-entering this state; only
    // a failed marking stays here.
    ChangeState(EigeneKlasse());
}

void TState_BearbeitungsStart_ArtikelScan::Nacharbeiten()
{
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    // The order is released and cleared before the state is entered again.
    BelegFreigeben(b.AktBelegId);
    b.AktBelegId.Clear();
    ChangeState(EigeneKlasse());
}
