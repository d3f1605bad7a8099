// The plain shipping help: which customer order a picked piece on a staging place belongs to.
#include "TAbstractState_EinlagerungVersandhilfe.h"

#include "IZAM_BelegEditServer.h"
#include "IZAM_CommonLock.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TBedarfeDataModule.h"
#include "TDM_Torvik.h"
#include "TIntQuad.h"
#include "TLVLZMani.h"
#include "ZAMBelegPhasen.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"

namespace {

// The order a candidate stands for, as the choice compares it.
struct TWahl
{
    TQIV_BNEPSatzULagerort Kandidat;
    TIntTrio BelegId;
    QString Phase;
    int ArtikelAnzahl = 0;
    bool HatKundenVBS = false;
    double Zeitstempel = 99999.0; // a day far in the future
    // False in a fresh TWahl, so Besser takes any first candidate. ArrayAuswerten sets it only
    // after the candidate has passed the phase and lock checks, and the outer loop ends once it
    // stays set.
    bool Gewaehlt = false;
};

// Builds the external reference of a movement record from its short-code kind, its id and its
// number. ArrayAuswerten passes it to the customer staging place lookup.
TZAM_PersArt_ExtVerweis Verweis(const TBNEPSatz& ASatz)
{
    return {Kuerzel_2_PersArt_ExtVerweis_Kennung(ASatz.ExtKennung), ASatz.ExtId, ASatz.ExtNummer};
}

// The four rules: a first order; one with a customer staging place over one without; more than
// one article over one; of alike ones the older.
bool Besser(const TWahl& AKandidat, const TWahl& AWahl)
{
    // The rules are tried in this order. So the article-count and age rules still decide when only
    // the current choice has a customer staging place: a single-article current choice loses to
    // any multi-article candidate.
    if (!AWahl.Gewaehlt)
        return true;
    if (AKandidat.HatKundenVBS && !AWahl.HatKundenVBS)
        return true;
    if (AWahl.ArtikelAnzahl == 1 && AKandidat.ArtikelAnzahl > 1)
        return true;
    // gleich is true when both are single-article or both are multi-article; then only a strictly
    // older timestamp wins. Example: current choice 1 article at 3.0 and candidate 1 article at
    // 2.0 gives true. Equal timestamps keep the current choice.
    const bool gleich = (AWahl.ArtikelAnzahl == 1) == (AKandidat.ArtikelAnzahl == 1);
    return gleich && AKandidat.Zeitstempel < AWahl.Zeitstempel;
}

} // namespace

// Finds the order for the scanned article and size and routes it. A one-article order is printed
// at once. A larger order, unless the option sends every order to the customer staging place, is
// loaded for scanning its articles when it already lies complete on the searched places. Otherwise
// its piece is prepared for moving onto the customer staging place.
void TAbstractState_EinlagerungVersandhilfe::Gescannt_VersandhilfeHilfe(const TInt32Trio& AProduktId, int AGrInd)
{
    TZAM_Hausregel::OhneBusy("TAbstractState_EinlagerungVersandhilfe.Gescannt_VersandhilfeHilfe", [&] {
        TQIV_BNEPSatzULagerort wahl;
        TIntTrio beleg;
        int artikel = 0;
        QString meldung;
        if (!Versandhilfe_BelegPosIdAusScanndaten(AProduktId, AGrInd, wahl, beleg, artikel, meldung)) {
            FussTipSet(meldung.isEmpty() ? QStringLiteral("Keine passende EBS gefunden!") : meldung, true, true);
            return;
        }
        if (artikel == 1) {
            Versandhilfe_BelegeDrucken_U_MeldungAusgeben(beleg, TIntTrio(), TQIV_ArtBewKette::abkKeine);
            return;
        }
        TIntTrio komplett;
        // The && short-circuits, so with the option set the completeness check is not run. The
        // check reads FKandidatenOrte, which the search has just filled, so it must follow
        // Versandhilfe_BelegPosIdAusScanndaten.
        if (!FMaske->FOptionen.Versandhilfe.ImmerAufKubeVBS &&
            Versandhilfe_MehrPosBest_VollstaendigAuf_VBS(komplett, beleg)) {
            TZAM_Beleg geladen;
            if (!DM_Torvik->BelegZumDruckLaden(geladen, komplett)) {
                BelegFreigeben(FGesperrterBeleg);
                FussTipSet(QStringLiteral("Beleg kann nicht geladen werden!"), true, true);
                return;
            }
            Versandhilfe_ScannenBelegartikelVorbereiten(AProduktId, AGrInd, geladen, artikel);
            return;
        }
        Versandhilfe_UmlagerungAufKundenVBSVorbereiten(AProduktId, AGrInd, wahl, TQIV_ArtBewKette::abkKeine,
                                                       TIntTrio(), artikel);
    });
}

// Lists every open movement of the article and size on the searched places: the data carrier's
// sort container when it has one, else each staging place of the current warehouse. Each result
// pairs the record with the place of its entry.
QList<TQIV_BNEPSatzULagerort>
TAbstractState_EinlagerungVersandhilfe::Versandhilfe_Belegposids4Daten(const TInt32Trio& AProduktId, int AGrInd)
{
    QList<TQIV_BNEPSatzULagerort> kandidaten;
    TZAM_Hausregel::OhneBusy("DoVersandhilfe_Belegposids4Daten", [&] {
        // FKandidatenOrte is rebuilt on every search. Versandhilfe_MehrPosBest_VollstaendigAuf_VBS
        // later reads the places of this same search.
        FKandidatenOrte.clear();
        const TIntTrio kommBeh = FMaske->Datentraeger_Get().Nachsort.KommBeh.Kommissionierbehaelter;
        if (kommBeh.Defined()) {
            FKandidatenOrte << kommBeh;
        } else {
            IZAM_LagerEditServer& orte = TZAM_BewegungsDienste::Lager(*DM_Torvik);
            orte.VBSListe_Laden(DM_Torvik->FAktLager, -1, DM_Torvik->FAktLager);
            const TVRList& vbs = orte.VBSListe();
            for (int r = 0; r < vbs.GetRowCount(); ++r) {
                const TIntTrio id = TIntTrio::FromTextDef(vbs.GetCellValueAsString(r, orte.VBSListe_SpalteId()), {});
                if (id.Defined())
                    FKandidatenOrte << id;
            }
        }
        // The entries of every place in one read, place by place as the list has them.
        const QList<TZAM_LVPB_Daten> eintraege =
            TZAM_BewegungsDienste::Bewegung(*DM_Torvik).LVPBDaten_4_Lagerorte(FKandidatenOrte, AProduktId, AGrInd);
        // An entry's open movements for every to-branch in one read, then branch by branch in the
        // order of the warehouse's branches.
        for (const TZAM_LVPB_Daten& e : eintraege) {
            QList<TBNEPSatz> saetze;
            DM_Torvik->Bewegung_OffenPruefen_Und_ExtverwErmittlen(saetze, e.VerweisId, -1, AGrInd);
            // Records whose to-branch is not one of the warehouse's branches are dropped. Example:
            // branches 3 then 1, and records to 1, 7 and 3, give the record to 3 first, then the
            // one to 1.
            for (int filiale : DM_Torvik->GetAktLagerFilialen())
                for (const TBNEPSatz& s : std::as_const(saetze))
                    if (s.AnFiliale == filiale)
                        kandidaten.append({s, e.LagerortId});
        }
    });
    return kandidaten;
}

// Keeps one selection criterion per branch of the current warehouse in FSelKrits, built once and
// then reused. Only the last entry's branch is checked against the current list to decide on a
// rebuild. Example: branches 2 and 5 give two criteria, one for branch 2 and one for branch 5.
void TAbstractState_EinlagerungVersandhilfe::Versandhilfe_SelKritsFuellen()
{
    const QList<int>& filialen = DM_Torvik->GetAktLagerFilialen();
    if (!FSelKrits.isEmpty() && !filialen.contains(FSelKrits.last().Filiale))
        FSelKrits.clear();
    if (!FSelKrits.isEmpty())
        return;
    for (int filiale : filialen) {
        TZAM_BelegSelektionsKriterien k;
        k.Clear();
        k.Filiale = qint16(filiale);
        FSelKrits << k;
    }
}

// All outputs are reset first, so a failure leaves an empty choice, a cleared message and the kind
// built from 0. The criteria are filled before ArrayAuswerten because its order test uses
// FSelKrits.
bool TAbstractState_EinlagerungVersandhilfe::Versandhilfe_BelegPosIdAusScanndaten(const TInt32Trio& AProduktId,
                                                                                  int AGrInd,
                                                                                  TQIV_BNEPSatzULagerort& AWahl,
                                                                                  TIntTrio& ABelegId,
                                                                                  int& AArtikelAnzahl,
                                                                                  QString& AMeldung)
{
    AWahl = TQIV_BNEPSatzULagerort();
    AWahl.BNEPSatz.ExtKennung = CZAM_PersArtExtKennung_2_Kuerzel(0);
    AMeldung.clear();
    QList<TQIV_BNEPSatzULagerort> kandidaten = Versandhilfe_Belegposids4Daten(AProduktId, AGrInd);
    if (kandidaten.isEmpty()) {
        AMeldung = QStringLiteral("Artikel nicht auf der Versandbereitstellung!");
        return false;
    }
    Versandhilfe_SelKritsFuellen();
    return ArrayAuswerten(kandidaten, AWahl, ABelegId, AArtikelAnzahl, AMeldung);
}

// Picks and locks the order to work on. Each pass drops candidates that are not customer-order
// records, fail the order test, have no phase or are locked by another device, and keeps the best
// of the rest by Besser. The winner is then locked; when the lock is refused, the winner is
// dropped and the passes repeat. Outputs are set only on success.
bool TAbstractState_EinlagerungVersandhilfe::ArrayAuswerten(QList<TQIV_BNEPSatzULagerort>& AKandidaten,
                                                            TQIV_BNEPSatzULagerort& AWahl, TIntTrio& ABelegId,
                                                            int& AArtikelAnzahl, QString& AMeldung)
{
    bool ergebnis = false;
    TZAM_Hausregel::OhneBusy("ArrayAuswerten", [&] {
        IZAM_BelegEditServer* belege = DM_Torvik->BelegEditServer_GoC();
        TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
        QStringList meldungen;
        // This handheld holds one order at most: the one a failed path left goes first.
        BelegFreigeben(FGesperrterBeleg);
        TWahl wahl;
        // The loop ends because every refused lock removes the winner, and a pass that chooses
        // nothing breaks out.
        while (!wahl.Gewaehlt && !AKandidaten.isEmpty()) {
            // Walking backwards keeps removeAt from shifting entries that have not been visited
            // yet.
            for (qsizetype i = AKandidaten.size() - 1; i >= 0; --i) {
                const TQIV_BNEPSatzULagerort k = AKandidaten.at(i);
                if (k.BNEPSatz.ExtKennung != CZAM_PersArtExtKennung_2_Kuerzel(CZAM_PersArtExt_KuBe)) {
                    AKandidaten.removeAt(i);
                    continue;
                }
                TWahl neu;
                neu.Kandidat = k;
                belege->BelegId_4_Position(QuadAusTrio(k.BNEPSatz.ExtId, k.BNEPSatz.ExtNummer), 0, neu.BelegId, 0);
                int positionen = 0;
                QString meldung;
                // Fills the article count and timestamp that Besser compares. An order that fails
                // the test is dropped for good, and its message is kept when it has one.
                if (!TBedarfeDataModule::Beleg_testen_Und_laden(neu.BelegId, true, false, FSelKrits, TIntPair(),
                                                                positionen, neu.ArtikelAnzahl, neu.Zeitstempel,
                                                                meldung)) {
                    if (!meldung.isEmpty())
                        meldungen << meldung;
                    AKandidaten.removeAt(i);
                    continue;
                }
                TZAM_Lagervorrichtung kundenVBS;
                TIntTrio belegDerVBS;
                // Looked up before Besser because Besser's second rule needs it.
                neu.HatKundenVBS = lvlz->KundenVBS_Exists_4_ExtVerweis(kundenVBS, belegDerVBS, Verweis(k.BNEPSatz));
                // A candidate that is not better stays in the list, so a later pass can still
                // choose it when the winner's lock is refused.
                if (!Besser(neu, wahl))
                    continue;
                // The phase and lock are checked only for a candidate that would win. A phase of 0
                // or less drops the candidate.
                const int phase = belege->Beleg_Phase(neu.BelegId);
                if (phase <= 0) {
                    AKandidaten.removeAt(i);
                    continue;
                }
                // The phase name comes from index phase - 1, so phase 1 gives CPhase(0).
                neu.Phase = CPhase(phase - 1);
                if (CommonLock().IsLockedOtherGPBeleg(neu.Phase, PairAusTrio(neu.BelegId))) {
                    AKandidaten.removeAt(i);
                    continue;
                }
                neu.Gewaehlt = true;
                wahl = neu;
            }
            if (!wahl.Gewaehlt)
                break;
            // Recorded so that the next search releases it before choosing again, and so that a
            // load failure in Gescannt_VersandhilfeHilfe can release it.
            if (CommonLock().GPLockBeleg(wahl.Phase, PairAusTrio(wahl.BelegId))) {
                FGesperrterBeleg = wahl.BelegId;
                FGesperrtePhase = wahl.Phase;
                break;
            }
            // Taken by another device meanwhile: the next best.
            FGesperrterBeleg.Clear();
            // removeOne drops the first entry equal to the winner. wahl is reset so the next pass
            // starts with no choice.
            AKandidaten.removeOne(wahl.Kandidat);
            wahl = TWahl();
        }
        AMeldung = meldungen.join(QStringLiteral("\r\n"));
        if (!wahl.Gewaehlt) {
            // The locked-orders text is used only when no order test gave a message.
            if (AMeldung.isEmpty())
                AMeldung = QStringLiteral("Artikel nur auf gesperrten Belegen!");
            return;
        }
        AWahl = wahl.Kandidat;
        ABelegId = wahl.BelegId;
        AArtikelAnzahl = wahl.ArtikelAnzahl;
        ergebnis = true;
    });
    return ergebnis;
}

// True only when both the stock and the order are complete on the places of the last search. The
// order check runs only after the stock check has passed, both calls receive ABelegId, and the
// article count the second call gives is not used.
bool TAbstractState_EinlagerungVersandhilfe::Versandhilfe_MehrPosBest_VollstaendigAuf_VBS(TIntTrio& ABelegId,
                                                                                         const TIntTrio& AKubeBelegId)
{
    return TZAM_Hausregel::ErgebnisOhneBusy(
        "TAbstractState_EinlagerungVersandhilfe.Versandhilfe_MehrPosBest_VollstaendigAuf_VBS", false, [&] {
            TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
            int artikel = 0;
            return lvlz->Bestand_Komplett_Auf_Lagerorten(ABelegId, AKubeBelegId, FKandidatenOrte) &&
                   lvlz->Bestellung_Komplett_Auf_Lagerorten(ABelegId, artikel, FKandidatenOrte);
        });
}
