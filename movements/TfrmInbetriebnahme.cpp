// The terminal count: the form, its phases, the scans of place and container, the locks, leaving.
#include "TfrmInbetriebnahme.h"

#include "Behaelter_Test_Inventur.h"
#include "EZAM_Exception.h"
#include "IZAM_LagerInventurServer.h"
#include "Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren.h"
#include "TDM_Torvik.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "Tfrmziffernblock.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Once a place is chosen, only a scan of exactly this many characters is tried as a place or
// container barcode. Any other length goes straight to the article lookup.
constexpr int CBarcodeLaenge = 22;

// Compares only the first two parts of the trio, so the third part of a scanned id plays no role
// against the two-part constants.
bool GleicherPlatz(const TIntTrio& AId, const TIntPair& AKonstante)
{
    return AId.Id1 == AKonstante.Id1 && AId.Id2 == AKonstante.Id2;
}

// Builds the refusal text for one of the fixed default places, with the given name in quotes.
QString NichtHier(const QString& AName)
{
    return QStringLiteral("Der Lagerplatz \"") + AName + QStringLiteral("\" darf hier nicht verwendet werden!");
}

// Why a place cannot be counted at the terminal, in the order of the checks; empty when it can.
QString Ablehnung(const TZAM_Lagerort_Info& AInfo)
{
    const TIntTrio& id = AInfo.LagerortId;
    // The checks run in order and the first match gives the message. A hall place is caught either
    // by its kind or by its id, so it never reaches the area checks below.
    if (AInfo.Kennung == CZAM_Lagerort_Halle || GleicherPlatz(id, CZAM_Lagerverwaltung_Halle))
        return QStringLiteral("Der Lagerplatz ") + QStringLiteral("\"Halle\"") +
               QStringLiteral(" darf hier nicht verwendet werden.");
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefaultKube))
        return QStringLiteral("Der Default-KUBE-Lagerplatz darf hier nicht verwendet werden!");
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefaultWEFR))
        return QStringLiteral("Der Default-WEFR-Lagerplatz darf hier nicht verwendet werden!");
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefBaAbschl))
        return NichtHier(QStringLiteral("Bearbeitungs-Abschluss"));
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefBaAbBenF))
        return NichtHier(QStringLiteral("für benachbarte Fil."));
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefBaAbAndF))
        return NichtHier(QStringLiteral("für andere Fil."));
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefBaAbVers))
        return NichtHier(QStringLiteral("für Versand"));
    // The area checks come after the fixed default places. An area not listed here falls through
    // to the kind check.
    switch (AInfo.Bereich) {
    case CZAM_Bereich_Wareneingang:
        return QStringLiteral("Lagerplätze aus der Warenannahme können hier noch nicht verarbeitet werden.");
    case CZAM_Bereich_Wurmloch:
        return QStringLiteral("Lagerplätze für Filialaustäusche können hier noch nicht verarbeitet werden.");
    case CZAM_Bereich_GeblockteWare:
        return QStringLiteral("Lagerplätze für geblockte Ware können hier noch nicht verarbeitet werden.");
    case CZAM_Bereich_Bearbeitung:
        return QStringLiteral("Lagerplätze für die Bearbeitung von Ware können hier noch nicht verarbeitet werden.");
    case CZAM_Bereich_BearbVorbereitung:
        return QStringLiteral("Lagerplätze der Bearbeitungs-Vorbereitung können hier noch nicht verarbeitet werden.");
    case CZAM_Bereich_BearbStart:
        return QStringLiteral("Lagerplätze des Bearbeitungs-Startes können hier noch nicht verarbeitet werden.");
    default:
        break;
    }
    // Whatever passed the checks above is still refused unless its kind is in
    // CZAM_Lagerorte_ohne_Behaelter. An empty result is the only way a place is accepted for
    // counting.
    if (!CZAM_Lagerorte_ohne_Behaelter.Enthaelt(AInfo.Kennung))
        return QStringLiteral("Fehlerhafter Scan");
    return {};
}

// Fetches the inventory server from the data module on every call. When it is missing, this throws
// instead of returning, so callers use the reference directly and the whole scan step ends in the
// exception.
IZAM_LagerInventurServer& Inventur()
{
    IZAM_LagerInventurServer* s = DM_Torvik->LagerInventurServer_GoC();
    if (!s)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("LagerInventurServer"));
    return *s;
}

// Messages shared by the place and container scans of both modes.
const QString CGesperrt = QStringLiteral("Der Lagerplatz ist gesperrt!");
const QString CNichtInBetrieb =
    QStringLiteral("Dieser Lagerplatz wurde noch nicht in Betrieb genommen.\r\nBitte zunächst in Betrieb nehmen.");
const QString CBehaelterGesperrt = QStringLiteral("Der Behälter ist gesperrt!");

} // namespace

// Builds the two header labels over the list, then the list view and the buttons with their keys.
// The code assignment button starts hidden; only FremdcodeSetzen shows it while a foreign code is
// pending.
TfrmInbetriebnahme::TfrmInbetriebnahme()
    : TZAMArbeitsForm(nullptr, QStringLiteral("frmInbetriebnahme"), QStringLiteral("Inbetriebnahme eines Lagerplatzes"))
{
    auto* layout = new QVBoxLayout(Arbeitsbereich());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QHBoxLayout;
    // Both header labels are created alike and share the row equally (stretch 1). Plain text keeps
    // a place or container name from being read as markup.
    for (auto [label, name] :
         {std::pair{&FlblLagerplatz, "lblLagerplatz"}, std::pair{&FlblBehaelter, "lblBehaelter"}}) {
        *label = new QLabel(Arbeitsbereich());
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setTextFormat(Qt::PlainText);
        kopf->addWidget(*label, 1);
    }
    layout->addLayout(kopf);
    FvtArtikelliste = new TVTVRList(Arbeitsbereich());
    FvtArtikelliste->setObjectName(QStringLiteral("vtArtikelliste"));
    layout->addWidget(FvtArtikelliste, 1);
    // ListeAnlegen needs FvtArtikelliste to exist already, since it sets the view's options and
    // binds the list to it.
    ListeAnlegen();

    KnopfHinzufuegen(QStringLiteral("btnLagerplatz"), QStringLiteral("Lagerplatz"), QKeySequence(Qt::Key_F3),
                     [this] { btnLagerplatzClick(); });
    KnopfHinzufuegen(QStringLiteral("btnBehaelter"), QStringLiteral("Behälter"), QKeySequence(Qt::Key_F4),
                     [this] { btnBehaelterClick(); });
    KnopfHinzufuegen(QStringLiteral("btnMenge"), QStringLiteral("Menge"), QKeySequence(Qt::Key_F6),
                     [this] { btnMengeClick(); });
    KnopfHinzufuegen(QStringLiteral("btnLoeschen"), QStringLiteral("Löschen"), QKeySequence(Qt::Key_F2),
                     [this] { btnLoeschenClick(); });
    KnopfHinzufuegen(QStringLiteral("btnEANCode_zuordnen"), QStringLiteral("EAN-Code zuordnen"), {}, [this] {
        btnEANCode_zuordnenClick();
    })->setVisible(false);
    KnopfHinzufuegen(QStringLiteral("btnAbschliessen"), QStringLiteral("Abschließen"), QKeySequence(Qt::Key_F5),
                     [this] { btnAbschliessenClick(); });
    // FMaskenModus still holds its default here, so the labels name commissioning until showEvent
    // runs Phase0_Clean again with the mode the caller chose.
    Phase0_Clean();
}

TfrmInbetriebnahme::~TfrmInbetriebnahme()
{
    // The view is a child widget that the base class destroys after the member FArtikelliste is
    // freed, so the list is unbound from it first. Then every lock still held is given back.
    TZAM_Hausregel::Zerstoeren("TfrmInbetriebnahme.FormDestroy", [&] {
        FvtArtikelliste->VRList_Set(nullptr);
        Lagerorte_freigeben();
    });
}

void TfrmInbetriebnahme::showEvent(QShowEvent* AEvent)
{
    TZAMArbeitsForm::showEvent(AEvent);
    // Only the first show does the setup: it sets the inventory column's visibility by the mode
    // and resets to the first phase, so the labels carry the chosen mode name. Later shows only
    // call the base.
    if (FGezeigt)
        return;
    FGezeigt = true;
    // The mode is chosen by now: commissioning has no inventory column.
    TZAM_Hausregel::OhneBusy("TfrmInbetriebnahme.FormShow", [&] {
        FArtikelliste->SetColumnVisible(FArtikellisteColInvAnf, Inventurmodus());
        Phase0_Clean();
    });
}

QString TfrmInbetriebnahme::ModusName() const
{
    return Inventurmodus() ? QStringLiteral("Inventur") : QStringLiteral("Inbetriebnahme");
}

// Returns the form to its start. Every lock is released, the ids and the current container are
// cleared, a pending foreign code is dropped, and the list is emptied and redrawn. The scanner
// then waits for a place. Runs from the constructor, on the first show and after a successful
// booking.
void TfrmInbetriebnahme::Phase0_Clean()
{
    TZAM_Hausregel::OhneBusy("TfrmInbetriebnahme.Phase0_Clean", [&] {
        Lagerorte_freigeben();
        FLagerplatzID.Clear();
        FLagerplatzBez.clear();
        FLagerplatzIstBehaelter = false;
        FInventur_ID.Clear();
        FBeh_Id.Clear();
        FBeh_Bez = QStringLiteral("Kein Behälter");
        FremdcodeSetzen({}, 0);
        FArtikelliste->RowsClear();
        ListeZeigen();
        MeldungSetzen({});
        ScanModusSetzen(smLagerplatz, QStringLiteral("Bitte scannen Sie den Lagerplatz!"));
    });
}

// An empty hint keeps the previous hint text. The header labels are refreshed in every case, since
// the mode name, place or container may have changed.
void TfrmInbetriebnahme::ScanModusSetzen(TScanModus AModus, const QString& AHinweis)
{
    FScanModus = AModus;
    if (!AHinweis.isEmpty())
        HinweisSetzen(AHinweis);
    Anzeigen();
}

// Until a count is chosen the place label shows "-". The container label shows FBeh_Bez, which is
// "Kein Behälter", the current container, or the container counted on its own.
void TfrmInbetriebnahme::Anzeigen()
{
    FlblLagerplatz->setText(ModusName() + QStringLiteral(" - Lagerplatz: ") +
                            (ZaehlungGewaehlt() ? FLagerplatzBez : QStringLiteral("-")));
    FlblBehaelter->setText(QStringLiteral("Behälter: ") + FBeh_Bez);
}

// Every scan first drops a pending foreign code and the last message, so a failed code assignment
// offer does not outlive the next scan. Conversions run with Stumm set.
void TfrmInbetriebnahme::Gescannt(const QString& ABarcode)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.edtBarcodeExit", [&] {
        FremdcodeSetzen({}, 0);
        MeldungSetzen({});
        TQIV_Umsetzen_Optionen optionen;
        optionen.Stumm = true;
        TZAM_Lagerort_Info info;
        // In place mode, a failed conversion is a bad scan. In inventory mode a container id is
        // counted on its own; everything else goes through the place checks.
        if (FScanModus == smLagerplatz) {
            // A place of another warehouse is refused with its own message by the conversion.
            optionen.FilialeMussPassen = true;
            if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(ABarcode, info, optionen))
                MeldungSetzen(QStringLiteral("Fehlerhafter Scan"), true);
            else if (info.Kennung == CZAM_Lagerort_Behaelter && Inventurmodus())
                Gescannt_BehaelterAlsLagerplatz(info);
            else
                Gescannt_Lagerplatz(info);
            return;
        }
        // After the place a place or container barcode names a container, anything else an article.
        if (ABarcode.size() != CBarcodeLaenge) {
            Gescannt_Artikel(ABarcode);
            return;
        }
        // A code of the right length that converts to a place that is not a container is refused
        // here too; it is not tried as an article.
        if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(ABarcode, info, optionen) ||
            info.Kennung != CZAM_Lagerort_Behaelter) {
            MeldungSetzen(QStringLiteral("Unbekannter Behälter!"), true);
            return;
        }
        Gescannt_Behaelter(info);
    });
}

// Checks the place, locks it and, in inventory mode, requests its inventory with the target stock.
// FLagerplatzID and the name are set only when every step succeeds, so a refused scan leaves the
// form waiting for a place.
void TfrmInbetriebnahme::Gescannt_Lagerplatz(const TZAM_Lagerort_Info& AInfo)
{
    TZAM_Hausregel::OhneBusy("TfrmInbetriebnahme.Gescannt_Lagerplatz", [&] {
        const QString abgelehnt = Ablehnung(AInfo);
        if (!abgelehnt.isEmpty()) {
            MeldungSetzen(abgelehnt, true);
            return;
        }
        const TIntTrio& id = AInfo.LagerortId;
        QList<TZAM_Inventur_SollZeile> soll;
        switch (FMaskenModus) {
        case CZAM_Modus_Inbetriebnahme_Inventur_Inbetriebnahme:
            // Commissioning refuses a place already in operation and inventory refuses one that is
            // not, so each mode works only on its own kind of place.
            if (Inventur().LagerortInBetrieb(id)) {
                MeldungSetzen(QStringLiteral("Dieser Lagerplatz ist bereits in Betrieb. Bitte Menüpunkt Inventur "
                                             "verwenden."),
                              true);
                return;
            }
            // A place marked locked is refused without trying. A lock granted by the server is
            // recorded in FGesperrteLagerorte, so Phase0_Clean or leaving gives it back.
            if (AInfo.Gesperrt || !Sperren(id, false)) {
                MeldungSetzen(CGesperrt, true);
                return;
            }
            break;
        case CZAM_Modus_Inbetriebnahme_Inventur_Inventur: {
            if (!Inventur().LagerortInBetrieb(id)) {
                MeldungSetzen(CNichtInBetrieb, true);
                return;
            }
            if (AInfo.Gesperrt || !Sperren(id, false)) {
                MeldungSetzen(CGesperrt, true);
                return;
            }
            QString meldung;
            // When the request fails, the place lock just taken is released and FInventur_ID is
            // cleared, so no half-chosen place remains.
            if (!Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren(id, FInventur_ID, soll, meldung)) {
                Lagerorte_freigeben();
                FInventur_ID.Clear();
                MeldungSetzen(meldung, true);
                return;
            }
            break;
        }
        // Any FMaskenModus other than the two modes throws.
        default:
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_UnmoeglicherZustand,
                                 QStringLiteral("FMaskenModus = %1").arg(FMaskenModus));
        }
        // In commissioning soll is empty, so no row is added here. The loose goods' heading
        // appears with the first article counted without a container.
        FLagerplatzID = id;
        FLagerplatzBez = AInfo.Name;
        SollBestandEintragen({}, soll);
        ListeZeigen();
        ScanModusSetzen(smBehaelter, QStringLiteral("Bitte scannen Sie den Behälter!"));
    });
}

// Inventory mode only. The container must pass the container test, be in operation or stand on a
// place, be lockable as a container and get its own inventory. It then takes the place's role, and
// the scanner goes to articles for its loose-goods group.
void TfrmInbetriebnahme::Gescannt_BehaelterAlsLagerplatz(const TZAM_Lagerort_Info& AInfo)
{
    TZAM_Hausregel::OhneBusy("TfrmInbetriebnahme.Gescannt_Lagerplatz", [&] {
        if (!Behaelter_Test(AInfo))
            return;
        // Only a container standing on a place is taken into operation by its count.
        TIntTrio platz;
        // The container is refused only when both fail: it is not in operation and it is found on
        // no place. The place it stands on (platz) is not used further.
        if (!Inventur().LagerortInBetrieb(AInfo.LagerortId) &&
            !TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerort_4_Behaelter(AInfo.LagerortId, platz)) {
            MeldungSetzen(CNichtInBetrieb, true);
            return;
        }
        if (AInfo.Gesperrt || !Sperren(AInfo.LagerortId, true)) {
            MeldungSetzen(CBehaelterGesperrt, true);
            return;
        }
        QList<TZAM_Inventur_SollZeile> soll;
        QString meldung;
        if (!Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren(AInfo.LagerortId, FInventur_ID, soll,
                                                                        meldung)) {
            Lagerorte_freigeben();
            FInventur_ID.Clear();
            MeldungSetzen(meldung, true);
            return;
        }
        FLagerplatzID = AInfo.LagerortId;
        FLagerplatzBez = AInfo.Name;
        FLagerplatzIstBehaelter = true;
        // The heading is created before the target is entered, so it exists even with an empty
        // target and carries FInventur_ID and the container's name. Every target row copies those
        // from it.
        LoseKopfzeile_GoC();
        SollBestandEintragen({}, soll);
        LoseWareAktuell();
    });
}

void TfrmInbetriebnahme::Gescannt_Behaelter(const TZAM_Lagerort_Info& AInfo)
{
    TZAM_Hausregel::OhneBusy("TfrmInbetriebnahme.Gescannt_Behaelter", [&] {
        const TIntTrio& id = AInfo.LagerortId;
        // Makes this container the current group: stores its id and name, selects its heading and
        // waits for articles.
        const auto aktuell = [&](int AKopf) {
            FBeh_Id = id;
            FBeh_Bez = AInfo.Name;
            ZeileAuswaehlen(AKopf);
            ScanModusSetzen(smArtikel, QStringLiteral("Bitte scannen Sie den Artikel!"));
        };
        // The container counted on its own: its goods are the count's loose goods.
        if (id == FLagerplatzID) {
            LoseWareAktuell();
            return;
        }
        // A container already listed is neither tested, locked nor asked about again. In inventory
        // mode, if its content is not counted, its heading is only selected and the current group
        // stays, since articles could not be counted under it.
        if (const int kopf = Kopfzeile(id); kopf >= 0) {
            if (Inventurmodus() &&
                FArtikelliste->GetCellValueAsString(kopf, FArtikellisteColInvAnf) != QLatin1String("J"))
                ZeileAuswaehlen(kopf);
            else
                aktuell(kopf);
            return;
        }
        if (!Behaelter_Test(AInfo))
            return;
        TIntTrio platz;
        // A container found on another place is taken only after the worker confirms. One on this
        // place or on none goes on without asking.
        if (TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerort_4_Behaelter(id, platz) && platz != FLagerplatzID &&
            ZAMInfo().ShowMeldung(4, CZAM_Info_Standard_Text981,
                                  {QStringLiteral("Dieser Behälter steht bereits auf einem anderen Lagerplatz!\r\nSind "
                                                  "Sie wirklich sicher, dass Sie fortfahren wollen?")}) != mrYes)
            return;
        // The lock is taken only after the questions, so a container the worker declined is never
        // locked.
        if (AInfo.Gesperrt || !Sperren(id, true)) {
            MeldungSetzen(CBehaelterGesperrt, true);
            return;
        }
        // In commissioning the container is listed without an inventory, so its "Inv.
        // angefordert?" cell stays empty.
        if (!Inventurmodus()) {
            aktuell(KopfzeileDazu(id, AInfo.Name, {}));
            return;
        }
        // In inventory the worker chooses. No lists the container without an inventory, leaving
        // its content as it is. Yes requests an inventory for the container and copies its target
        // stock under its heading.
        if (ZAMInfo().ShowMeldung(
                4, CZAM_Info_Standard_Text981,
                {QStringLiteral("Wollen Sie den Inhalt des Behälters zählen?\r\n( Ja = Der Inhalt des Behälters muss "
                                "gezählt werden und wird danach gespeichert \r\n Nein = Der Inhalt des Behälters wird "
                                "nicht verändert. Er kann z.B. später separat gezählt werden)")}) != mrYes) {
            aktuell(KopfzeileDazu(id, AInfo.Name, {}));
            return;
        }
        TIntTrio inventur;
        QList<TZAM_Inventur_SollZeile> soll;
        QString meldung;
        // On failure only this container's lock is released; the place and the other containers
        // stay locked.
        if (!Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren(id, inventur, soll, meldung)) {
            Entsperren(id);
            MeldungSetzen(meldung, true);
            return;
        }
        // The heading must exist before SollBestandEintragen, which finds it through Kopfzeile by
        // the container id.
        const int kopf = KopfzeileDazu(id, AInfo.Name, inventur);
        SollBestandEintragen(id, soll);
        aktuell(kopf);
    });
}

// Runs the shared container test against the current place, with the third argument true in
// commissioning. A refusal shows the test's message and gives false.
bool TfrmInbetriebnahme::Behaelter_Test(const TZAM_Lagerort_Info& AInfo)
{
    return TZAM_Hausregel::ErgebnisOhneBusy("TfrmInbetriebnahme.Behaelter_Test", false, [&] {
        QString meldung;
        if (Behaelter_Test_Inventur(AInfo, FLagerplatzID, !Inventurmodus(), meldung))
            return true;
        MeldungSetzen(meldung, true);
        return false;
    });
}

// A lock is recorded only when the server granted it, together with its kind, so Entsperren later
// calls the matching unlock.
bool TfrmInbetriebnahme::Sperren(const TIntTrio& AId, bool ABehaelter)
{
    IZAM_LagerEditServer& lager = TZAM_BewegungsDienste::Lager(*DM_Torvik);
    if (!(ABehaelter ? lager.Behaelter_Sperren(AId) : lager.Lagerort_Sperren(AId)))
        return false;
    FGesperrteLagerorte.append({AId, ABehaelter});
    return true;
}

void TfrmInbetriebnahme::Entsperren(const TIntTrio& AId)
{
    // Walks backwards so removeAt does not shift entries still to be checked. Every entry with
    // this id is unlocked, duplicates included, and each is removed from the list before its
    // unlock call.
    for (int i = FGesperrteLagerorte.size() - 1; i >= 0; --i) {
        const TGesperrt g = FGesperrteLagerorte.at(i);
        if (g.Id != AId)
            continue;
        FGesperrteLagerorte.removeAt(i);
        IZAM_LagerEditServer& lager = TZAM_BewegungsDienste::Lager(*DM_Torvik);
        if (g.Behaelter)
            lager.Behaelter_Entsperren(g.Id);
        else
            lager.Lagerort_Entsperren(g.Id);
    }
}

void TfrmInbetriebnahme::Lagerorte_freigeben()
{
    // Each lock on its own: one that cannot be given back does not keep the others.
    while (!FGesperrteLagerorte.isEmpty()) {
        // Takes the newest lock. When OhneBusy reports false, every entry with that id is dropped
        // anyway, so the loop still ends.
        const TIntTrio id = FGesperrteLagerorte.last().Id;
        if (!TZAM_Hausregel::OhneBusy("TfrmInbetriebnahme.Lagerorte_freigeben", [&] { Entsperren(id); }))
            FGesperrteLagerorte.removeIf([&](const TGesperrt& G) { return G.Id == id; });
    }
}

// Asks only when a count is chosen, and No keeps everything. Otherwise every lock is released
// before the form closes with mrCancel.
void TfrmInbetriebnahme::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnZurueckClick", [&] {
        if (ZaehlungGewaehlt() && ZAMInfo().ShowMeldung(4, CZAM_Info_Standard_Text981,
                                                        {QStringLiteral("Wollen Sie die ") + ModusName() +
                                                         QStringLiteral(" wirklich abbrechen?")}) != mrYes)
            return;
        Lagerorte_freigeben();
        SetModalResult(mrCancel);
    });
}
