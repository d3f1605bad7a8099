/*
 * Handles the second state of the same chain. The scanned target is checked by ZielTest against
 * the container and source kept in the shared Manuell data. When it passes, the target is stored
 * there together with the branch to book. A plain move goes on to its booking state at once. A
 * processing-step change first asks a yes/no question and accepts only the step that
 * NaechsterSchritt_Ermitteln found before this state was entered, so FNaechsterSchritt is filled
 * from the container-scan state and then read by the footer tip and the test.
 */
#include "TAbstractState_Behaelter_Umbuchen_LagerortScan.h"

#include "EZAM_Exception.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TAbstractState_Behaelter_Umbuchen_BehaelterScan.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Einlagerung.h"
#include "TQIV_SicherheitsAbfrage_Options.h"
#include "TQIV_ZurueckModus.h"
#include "TState_Behaelter_Umbuchen_BehaelterScan.h"
#include "TState_Behaelter_Umbuchen_VorBuchen.h"
#include "TState_Wechsel_BearbSchritt_BehaelterScan.h"
#include "TState_Wechsel_BearbSchritt_VorBuchen.h"
#include "TQIV_WerkstattMani.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

using TBehaelterScan = TAbstractState_Behaelter_Umbuchen_BehaelterScan;

// Container and source from the previous state stay; only the target and its branch are reset.
void TAbstractState_Behaelter_Umbuchen_LagerortScan::StateAnfangVariablenClear()
{
    auto& m = FMaske->Datentraeger_Get().Manuell;
    Lagerort_Info_Init(m.FZiel);
    m.FFilZuordBuchen = -1;
}

void TAbstractState_Behaelter_Umbuchen_LagerortScan::StateAnfangMaskeMalen()
{
    TAbstractMultipurposePanelState::StateAnfangMaskeMalen();
    // Keeps the container's name on screen while the target is scanned.
    TQIV_Einlagerung::Zeile_Setzen(FMaske, zBehaelternameUnten,
                                   FMaske->Datentraeger_Get().Manuell.FBehaelter.AnzeigeName());
}

QString TAbstractState_Behaelter_Umbuchen_LagerortScan::Caption_Get()
{
    return TBehaelterScan::CaptionFuer(IstWechsel());
}

QString TAbstractState_Behaelter_Umbuchen_LagerortScan::FussTip(bool& ALang)
{
    ALang = true;
    if (IstWechsel())
        return QStringLiteral("Bitte scannen Sie \"") + FNaechsterSchritt.AnzeigeName() + QStringLiteral("\"!");
    return QStringLiteral("Bitte scannen Sie den Ziellagerort!");
}

// The container's process combination and the source place give the next processing step from
// WerkstattMani, with the current store's DefBaAbVers place as the third argument. That step's
// place info becomes FNaechsterSchritt.
void TAbstractState_Behaelter_Umbuchen_LagerortScan::NaechsterSchritt_Ermitteln(const TZAM_Lagerort_Info& ABehaelter)
{
    Lagerort_Info_Init(FNaechsterSchritt);
    TZAM_PersArt_ExtVerweis verweis;
    TIntTrio kombi;
    int typ = 0, status = 0;
    DM_Torvik->LVLZMani_GoC()->ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, kombi, typ, status,
                                                                   ABehaelter.LagerortId);
    const TIntTrio schritt = DM_Torvik->WerkstattMani_GoC()->NaechsterBearbSchritt(
        kombi, FMaske->Datentraeger_Get().Manuell.FQuelle.LagerortId,
        TrioAusPair(CZAM_Lagerverwaltung_DefBaAbVers, DM_Torvik->FAktLager));
    TZAM_BewegungsDienste::Lager(*DM_Torvik).LagerortInfo_Lesen(schritt, FNaechsterSchritt,
                                                                 TQIV_Lagerort_Info_Optionen::Defaults());
}

void TAbstractState_Behaelter_Umbuchen_LagerortScan::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten&)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_Behaelter_Umbuchen_LagerortScan.Gescannt", [&] { Scan(AText); });
}

QString TAbstractState_Behaelter_Umbuchen_LagerortScan::ZielTest(const TZAM_Lagerort_Info& AZiel,
                                                                 qint16& AFilZuordBuchen)
{
    // Stays -1 on every failed check and whenever no branch needs booking.
    AFilZuordBuchen = -1;
    if (AZiel.Gesperrt)
        return QStringLiteral("Der Lagerort ist gesperrt!");
    const auto& m = FMaske->Datentraeger_Get().Manuell;
    IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
    const int behaelterFiliale = bewegung.FilialZuordnung_Lesen(m.FBehaelter.LagerortId, 0);
    const int zielFiliale = bewegung.FilialZuordnung_Lesen(AZiel.LagerortId, 2);
    // Differing branches pass only when the target has none (a negative value), is a container and
    // holds no foreign articles; the container's branch is then booked onto the target. E.g.
    // container 3 and target -1 give 3, target 5 is refused, and equal branches leave -1.
    if (behaelterFiliale != zielFiliale) {
        if (zielFiliale >= 0 || AZiel.Kennung != CZAM_Lagerort_Behaelter ||
            bewegung.Behaelter_HatFremdeArtikel(AZiel.LagerortId, 0, 0))
            return QStringLiteral("Der Behälter muss der gleichen Filiale zugeordnet sein wie das Ziel!");
        AFilZuordBuchen = qint16(behaelterFiliale);
    }
    // The DefBaAbVers place is the one shipping-staging target allowed, and it also counts as a
    // step for a change.
    const bool versand = TBehaelterScan::IstPlatz(AZiel.LagerortId, CZAM_Lagerverwaltung_DefBaAbVers);
    if (AZiel.Bereich == CZAM_Bereich_Wareneingang)
        return QStringLiteral("Auf die Warenannahme darf kein Behälter gestellt werden!");
    if (AZiel.Bereich == CZAM_Bereich_Versandbereitstellung && !versand)
        return QStringLiteral("In die Versandbereitstellung darf kein Behälter gestellt werden!");
    // A change accepts only the one expected step, whatever else the target may be.
    if (IstWechsel()) {
        if (AZiel.Bereich != CZAM_Bereich_Bearbeitung && !versand)
            return QStringLiteral("Der Lagerort ist kein Bearbeitungs-Schritt!");
        if (AZiel.LagerortId != FNaechsterSchritt.LagerortId)
            return QStringLiteral("Falscher Bearbeitungs-Schritt! Erwartet: \"") + FNaechsterSchritt.AnzeigeName() +
                   QStringLiteral("\"");
        return {};
    }
    if (AZiel.Bereich == CZAM_Bereich_Bearbeitung)
        return QStringLiteral("Ein Lagerort zur Warenbearbeitung darf nicht direkt bebucht werden.");
    if (AZiel.Bereich == CZAM_Bereich_BearbStart) {
        // A processing start takes a container whose goods are still to be processed.
        TZAM_PersArt_ExtVerweis verweis;
        TIntTrio kombi;
        int auftragsTyp = 0, status = 0;
        TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
        if (!lvlz->ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, kombi, auftragsTyp, status, m.FBehaelter.LagerortId) ||
            !verweis.Defined())
            return QStringLiteral("Der Behälter wird nicht bearbeitet!");
        if (status == bhsFertig)
            return QStringLiteral("Der Behälter ist schon fertig bearbeitet!");
    }
    return {};
}

void TAbstractState_Behaelter_Umbuchen_LagerortScan::Scan(const QString& AText)
{
    Warnung_Ruecksetzen();
    TZAM_Lagerort_Info ziel;
    TQIV_Umsetzen_Optionen optionen;
    optionen.Stumm = true;
    optionen.KeineGecachtenInfos = true;
    optionen.MitBereichFuerLagerplaetze = true;
    if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(AText, ziel, optionen)) {
        bool lang = true;
        FussTipSet(FussTip(lang), lang, true);
        return;
    }
    qint16 filZuordBuchen = -1;
    const QString fehler = ZielTest(ziel, filZuordBuchen);
    if (!fehler.isEmpty()) {
        FussTipSet(fehler, true, true);
        return;
    }
    auto& m = FMaske->Datentraeger_Get().Manuell;
    m.FZiel = ziel;
    // Stored before the question, so that Weiter and the booking state find the target and its
    // branch.
    m.FFilZuordBuchen = filZuordBuchen;
    if (!IstWechsel()) {
        Weiter();
        return;
    }
    FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
        QStringLiteral("Soll\r\n%1\r\nzu\r\n%2\r\nwechseln?").arg(m.FBehaelter.AnzeigeName(), ziel.AnzeigeName()),
        [this](TZAM_TriState_Enum AAntwort, bool) {
            // Yes moves on; No, or any other answer, clears the target and stays here for a new
            // scan.
            TZAM_Hausregel::OhneBusy("TAbstractState_Behaelter_Umbuchen_LagerortScan.WechselFrageAntwort", [&] {
                if (AAntwort == tsTrue)
                    Weiter();
                else
                    StateAnfangVariablenClear();
            });
        }));
}

// Chooses the booking state of the chain this state belongs to.
void TAbstractState_Behaelter_Umbuchen_LagerortScan::Weiter()
{
    if (IstWechsel())
        ChangeState(StateKlasse<TState_Wechsel_BearbSchritt_VorBuchen>());
    else
        ChangeState(StateKlasse<TState_Behaelter_Umbuchen_VorBuchen>());
}

void TAbstractState_Behaelter_Umbuchen_LagerortScan::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_Behaelter_Umbuchen_LagerortScan.btnZurueckClick", [&] {
        const TQIV_ZurueckModus zurueck(FMaske);
        // Back returns to the container scan of the same chain.
        if (IstWechsel())
            ChangeState(StateKlasse<TState_Wechsel_BearbSchritt_BehaelterScan>());
        else
            ChangeState(StateKlasse<TState_Behaelter_Umbuchen_BehaelterScan>());
    });
}
