/*
 * Handles the last state of the container move and of the processing-step change: it shows
 * container and target and books when the Buchen button is pressed. DoBtnBuchenClick first checks
 * the assignment. For the DefBaAbAndF place it then books a goods-slip path. For any other target
 * it books one bracket that moves the container and may also update the processing records, mark
 * the container full, book the chain for the shipping place and set the container finished. The
 * helpers open nested brackets of their own and end a failed step by an exception through Fehler
 * or FehlerRaise, so no later Schliessen is reached. After a booking, the movement cache is
 * cleared and ChangeStateAfterBuchen picks the next state.
 */
#include "TAbstractState_Behaelter_Umbuchen_VorBuchen.h"

#include "EZAM_Exception.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_Buchung.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "TAbstractState_Behaelter_Umbuchen_BehaelterScan.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Einlagerung.h"
#include "TQIV_Wartemaske.h"
#include "TQIV_ZurueckModus.h"
#include "TState_Behaelter_Umbuchen_LagerortScan.h"
#include "TState_ManuelleLagerbewegung.h"
#include "TState_Menue.h"
#include "TState_Wechsel_BearbSchritt_BehaelterScan.h"
#include "TState_Wechsel_BearbSchritt_LagerortScan.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TQIV_WerkstattMani.h"
#include "TZAM_BelegDruck.h"
#include "TdmBeli.h"
#include "ZAMFehler.h"
#include "ZAMInfoKoords.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

using TBehaelterScan = TAbstractState_Behaelter_Umbuchen_BehaelterScan;

namespace {
constexpr int COperationsArt = 69;
// CMethode heads every error text; the a and b keys tell the two booking paths apart.
const QString CMethode = QStringLiteral("TAbstractState_Behaelter_Umbuchen_VorBuchen.DoBtnBuchenClick");
const QString CBuchungA = CMethode + QStringLiteral(".a");
const QString CBuchungB = CMethode + QStringLiteral(".b");

// The chains' brackets: the container finished for shipping (38) and its goods slip (19).
constexpr int COperationsArtANAF = 38;
constexpr int COperationsArtWBS = 19;
const QString CANAFBuchung = QStringLiteral("TAbstractState_Behaelter_Umbuchen_VorBuchen.ANAFFuerBeahelterBuchen");
const QString CWBSBuchung = QStringLiteral("TAbstractState_Behaelter_Umbuchen_VorBuchen.WBSFuerBehaelterDrucken");

// A failing step of the booking: the bracket is abandoned with it.
[[noreturn]] void Fehler(const QString& AStelle, const QString& AText)
{
    // E.g. AStelle ".4" with the text "Kennzeichnen ..." gives CMethode + ".4: Kennzeichnen ...".
    throw EZAM_Exception::Text(CMethode + AStelle + QStringLiteral(": ") + AText, CMethode);
}
} // namespace

void TAbstractState_Behaelter_Umbuchen_VorBuchen::StateAnfangMaskeMalen()
{
    TAbstractMultipurposePanelState::StateAnfangMaskeMalen();
    const auto& m = FMaske->Datentraeger_Get().Manuell;
    TQIV_Einlagerung::Zeile_Setzen(FMaske, zBehaelternameUnten, m.FBehaelter.AnzeigeName());
    TQIV_Einlagerung::Zeile_Setzen(FMaske, zZielanzeigeOben, m.FZiel.AnzeigeName());
}

void TAbstractState_Behaelter_Umbuchen_VorBuchen::ButtonsSchalten_Speziell()
{
    // Shows the Buchen button, whose click leads to DoBtnBuchenClick.
    FMaske->BtnBuchenVisible_Set(true);
}

QString TAbstractState_Behaelter_Umbuchen_VorBuchen::Caption_Get()
{
    return TBehaelterScan::CaptionFuer(IstWechsel());
}

QString TAbstractState_Behaelter_Umbuchen_VorBuchen::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Bitte bestätigen!");
}

void TAbstractState_Behaelter_Umbuchen_VorBuchen::btnBuchenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_Behaelter_Umbuchen_VorBuchen.btnBuchenClick",
                               [&] { DoBtnBuchenClick(); });
}

// AStelle is appended to CMethode in the error text, e.g. ".a" or ".3".
void TAbstractState_Behaelter_Umbuchen_VorBuchen::BearbSchritt_Aktualisieren(const QString& AStelle)
{
    // The processing records follow the container to its step.
    const auto& m = FMaske->Datentraeger_Get().Manuell;
    if (!DM_Torvik->WerkstattMani_GoC()->BAUBSaetzeUpdateBearbschritt(m.FBehaelter.LagerortId, m.FZiel.LagerortId))
        FehlerRaise(CMethode + AStelle, CZAM_Info_Fehler_Standard_LeseFehler,
                    QStringLiteral("Keine Bearbeitungssätze für ") + m.FBehaelter.AnzeigeName());
}

void TAbstractState_Behaelter_Umbuchen_VorBuchen::Behaelter_VollSetzten_u_LVZDrucken(const QString& AStelle)
{
    const TIntTrio behaelter = FMaske->Datentraeger_Get().Manuell.FBehaelter.LagerortId;
    TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
    // Read before Behaelter_Voll_Setzten, which would otherwise always make it true; the print
    // receives this earlier status.
    const bool schonVoll = lvlz->Lagerort_Status_Ermitteln(behaelter) == bhsVoll;
    if (!lvlz->Behaelter_Voll_Setzten(behaelter))
        Fehler(AStelle, QStringLiteral("Kennzeichnen als \"voll\" nicht möglich"));
    TZAM_PersArt_ExtVerweis verweis;
    TIntTrio kombi;
    int typ = 0, status = 0;
    if (!lvlz->ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, kombi, typ, status, behaelter))
        Fehler(AStelle, QStringLiteral("Behälter hat keine EBS-Verfahrens-Kombi."));
    QString nummer, kombiText, datum;
    lvlz->BelegDaten_4_Lagerort(nummer, kombiText, typ, datum, behaelter);
    // The waiting screen lasts as long as this object does, that is, until the print call returns.
    const TQIV_Wartemaske warten(FMaske, QStringLiteral("LZV für\r\n%1\r\n%2\r\n%3\r\nwird gedruckt.")
                                             .arg(FMaske->Datentraeger_Get().Manuell.FBehaelter.AnzeigeName(), nummer,
                                                  kombiText));
    // A print the print module refuses raises, and the bracket with the move goes.
    TZAM_BelegDruck::Werkstattabwicklung_drucken_Behaelter(behaelter, verweis.Id, 1,
                                                           FMaske->FOptionen.Bearbeitung.DruckerLZV, schonVoll);
}

// Within its own bracket, the container is assigned to its document's delivery branch in the
// current store, then the chain is booked and the container set finished.
void TAbstractState_Behaelter_Umbuchen_VorBuchen::ANAFFuerBeahelterBuchen(const QString& AStelle)
{
    const TIntTrio behaelter = FMaske->Datentraeger_Get().Manuell.FBehaelter.LagerortId;
    TIntTrio beleg;
    qint16 filiale = -1;
    BelegDesBehaelters(AStelle, behaelter, beleg, filiale);
    IZAM_Buchung& buchung = ZAMBuchung();
    buchung.Oeffnen(COperationsArtANAF, CANAFBuchung);
    TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Behaelter_Zuordnen(behaelter, filiale, DM_Torvik->FAktLager);
    QString fehler;
    if (!DM_Torvik->Bewegung_4_LOInhalt_Buchen(fehler, TQIV_ArtBewKette::abkANAF, behaelter))
        Fehler(AStelle, QStringLiteral("ANAFFuerBeahelterBuchen.1: ANAF Buchen nicht gelungen: ") + fehler);
    if (!DM_Torvik->LVLZMani_GoC()->Behaelter_Fertig_Setzten(behaelter))
        Fehler(AStelle, QStringLiteral("ANAFFuerBeahelterBuchen.2: fertig setzten nicht gelungen!"));
    buchung.Schliessen(CANAFBuchung);
}

// schritt tells which part failed: 1 means the movements, any other value the print. AJob receives
// the print job, which the caller prints after its bracket.
void TAbstractState_Behaelter_Umbuchen_VorBuchen::WBSFuerBehaelterDrucken(const QString& AStelle, QString& AJob)
{
    const TZAM_Lagerort_Info& info = FMaske->Datentraeger_Get().Manuell.FBehaelter;
    TIntTrio beleg;
    qint16 filiale = -1;
    const QString nummer = BelegDesBehaelters(AStelle, info.LagerortId, beleg, filiale);
    IZAM_Buchung& buchung = ZAMBuchung();
    buchung.Oeffnen(COperationsArtWBS, CWBSBuchung);
    const TQIV_Wartemaske warten(FMaske, QStringLiteral("WBS für\r\n%1\r\n%2\r\nan Filiale %3\r\nwird gedruckt.")
                                             .arg(nummer, info.AnzeigeName())
                                             .arg(filiale));
    int schritt = 0;
    QString fehler;
    if (!DM_Torvik->Behaelter_Mit_WBS_Buchen(schritt, fehler, AJob, info.LagerortId, filiale,
                                              FMaske->FOptionen.Allgemein.DruckerWBS))
        Fehler(AStelle, schritt == 1 ? QStringLiteral("WBSFuerBehaelterDrucken.1: Fehler beim Buchen der Bewegungen: ") + fehler
                                     : QStringLiteral("WBSFuerBehaelterDrucken.2: Fehler beim WBS-Druck: ") + fehler);
    buchung.Schliessen(CWBSBuchung);
}

// Loads the container's document through its process reference and returns the formatted number,
// with the delivery branch in AFiliale. No reference, no document server or a failed load ends the
// step through Fehler.
QString TAbstractState_Behaelter_Umbuchen_VorBuchen::BelegDesBehaelters(const QString& AStelle,
                                                                        const TIntTrio& ABehaelter, TIntTrio& ABeleg,
                                                                        qint16& AFiliale)
{
    TZAM_PersArt_ExtVerweis verweis;
    TIntTrio kombi;
    int auftragsTyp = 0, status = 0;
    if (!DM_Torvik->LVLZMani_GoC()->ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, kombi, auftragsTyp, status,
                                                                        ABehaelter) ||
        !verweis.Id.Defined())
        Fehler(AStelle, QStringLiteral("Behälter hat keine EBS-Verfahrens-Kombi."));
    IZAM_BelegEditServer* belege = DM_Torvik->BelegEditServer_GoC();
    if (!belege || !belege->Beleg_Laden(verweis.Id, false))
        Fehler(AStelle, QStringLiteral("EBS kann nicht geladen werden."));
    ABeleg = verweis.Id;
    AFiliale = belege->Auslieferung().Filiale;
    return belege->BelegNrFormatiert();
}

void TAbstractState_Behaelter_Umbuchen_VorBuchen::DoBtnBuchenClick()
{
    Warnung_Ruecksetzen();
    const auto& m = FMaske->Datentraeger_Get().Manuell;
    const TIntTrio behaelter = m.FBehaelter.LagerortId;
    const TIntTrio ziel = m.FZiel.LagerortId;
    IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
    // Shows the check's messages joined by "; ", or a general text when there are none.
    const auto abgelehnt = [&](const TZAM_InfoMeldungListe& AMeldungen) {
        FussTipSet(AMeldungen.Meldungen_Anz_Get() > 0 ? AMeldungen.Meldungen_AlsText(QStringLiteral("; "))
                                                      : QStringLiteral("Die Zuordnung kann nicht gebucht werden!"),
                   true, true);
    };
    TZAM_InfoMeldungListe meldungen;
    // Nothing is opened before the check, so a refusal leaves no bracket to undo.
    if (!bewegung.Behaelter_Zuordnung_Pruefen(behaelter, ziel, meldungen)) {
        abgelehnt(meldungen);
        return;
    }
    IZAM_Buchung& buchung = ZAMBuchung();
    if (TBehaelterScan::IstPlatz(ziel, CZAM_Lagerverwaltung_DefBaAbAndF)) {
        // Finished for another branch: the goods leave with a goods slip.
        buchung.Oeffnen(COperationsArt, CBuchungA);
        // The processing records move to the target before the slip is booked.
        BearbSchritt_Aktualisieren(QStringLiteral(".a"));
        QString job;
        WBSFuerBehaelterDrucken(QStringLiteral(".1"), job);
        buchung.Schliessen(CBuchungA);
        // Printed once the slip is stored.
        if (!job.isEmpty())
            TdmBeli::WBSDrucken(job, QString(), 0, FMaske->FOptionen.Allgemein.DruckerWBS);
    } else {
        // The move and the branch the target takes are one booking with the processing steps, so
        // that a refused part leaves the container where it was.
        buchung.Oeffnen(COperationsArt, CBuchungB);
        TZAM_InfoMeldungListe umsetzen;
        if (!bewegung.Behaelter_Umsetzen(behaelter, ziel, umsetzen, true, {})) {
            // A refused move cancels the bracket before closing it, so nothing of it is kept.
            buchung.Abbrechen();
            buchung.Schliessen(CBuchungB);
            abgelehnt(umsetzen);
            return;
        }
        // -1 means ZielTest found no branch to book.
        if (m.FFilZuordBuchen != -1)
            bewegung.Lagerort_FilialeZuordnen(m.FFilZuordBuchen, ziel);
        if (IstWechsel())
            BearbSchritt_Aktualisieren(QStringLiteral(".3"));
        // A container leaving a processing start is marked full and its LZV printed.
        if (m.FQuelle.Bereich == CZAM_Bereich_BearbStart)
            Behaelter_VollSetzten_u_LVZDrucken(QStringLiteral(".4"));
        if (TBehaelterScan::IstPlatz(ziel, CZAM_Lagerverwaltung_DefBaAbVers))
            ANAFFuerBeahelterBuchen(QStringLiteral(".5"));
        // The DefBaAbBenF place finishes the container without booking the chain.
        if (TBehaelterScan::IstPlatz(ziel, CZAM_Lagerverwaltung_DefBaAbBenF) &&
            !DM_Torvik->LVLZMani_GoC()->Behaelter_Fertig_Setzten(behaelter))
            throw EZAM_Exception::Text(CMethode + QStringLiteral(".6: fertig setzten nicht gelungen!"), CMethode);
        buchung.Schliessen(CBuchungB);
    }
    // Cleared after the bracket, so later reads see the new places.
    bewegung.Cache_Leeren();
    ChangeStateAfterBuchen();
}

// A change returns to the container scan for the next container. A plain move goes to the main
// menu in an AktLagerIstRezeVudazPlusLager store without a preparation place, and to the manual
// movements otherwise.
void TAbstractState_Behaelter_Umbuchen_VorBuchen::ChangeStateAfterBuchen()
{
    if (IstWechsel())
        ChangeState(StateKlasse<TState_Wechsel_BearbSchritt_BehaelterScan>());
    else if (DM_Torvik->AktLagerIstRezeVudazPlusLager() && !DM_Torvik->BearbVorbereitungVorhanden(DM_Torvik->FAktLager))
        ChangeState(StateKlasse<TState_Menue>());
    else
        ChangeState(StateKlasse<TState_ManuelleLagerbewegung>());
}

void TAbstractState_Behaelter_Umbuchen_VorBuchen::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_Behaelter_Umbuchen_VorBuchen.btnZurueckClick", [&] {
        const TQIV_ZurueckModus zurueck(FMaske);
        // Back stays in the chain and returns to its target scan.
        if (IstWechsel())
            ChangeState(StateKlasse<TState_Wechsel_BearbSchritt_LagerortScan>());
        else
            ChangeState(StateKlasse<TState_Behaelter_Umbuchen_LagerortScan>());
    });
}
