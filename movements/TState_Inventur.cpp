// The handheld count: activation, the scan dispatch, the counted place and its containers, locks.
#include "TState_Inventur.h"

#include "Behaelter_Test_Inventur.h"
#include "Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren.h"
#include "TDM_Torvik.h"
#include "TVRList.h"
#include "TVTVRListUpdate.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMLagerKonstanten.h"
#include "ZAMUtils.h"

namespace {

bool GleicherPlatz(const TIntTrio& AId, const TIntPair& AKonstante)
{
    // Only Id1 and Id2 are compared, so any trio whose first two parts match the fixed place's
    // pair counts as that place.
    return AId.Id1 == AKonstante.Id1 && AId.Id2 == AKonstante.Id2;
}

// Why a place cannot be counted on the handheld; empty when it can.
QString Ablehnung(const TZAM_Lagerort_Info& AInfo)
{
    // The first match wins: the hall by kind or id, then the fixed default places, then the area.
    // The default WERE place is not refused here; Gescannt_Lagerplatz asks about it instead.
    const TIntTrio& id = AInfo.LagerortId;
    if (AInfo.Kennung == CZAM_Lagerort_Halle || GleicherPlatz(id, CZAM_Lagerverwaltung_Halle))
        return QStringLiteral("Die Halle kann nicht gezählt werden!");
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefaultKube))
        return QStringLiteral("Der Default-KUBE-Lagerplatz kann nicht gezählt werden!");
    if (GleicherPlatz(id, CZAM_Lagerverwaltung_DefaultWEFR))
        return QStringLiteral("Der Default-WEFR-Lagerplatz kann nicht gezählt werden!");
    switch (AInfo.Bereich) {
    case CZAM_Bereich_Wareneingang:
        return QStringLiteral("Lagerplätze aus der Warenannahme müssen nicht gezählt werden!");
    case CZAM_Bereich_Wurmloch:
        return QStringLiteral("Lagerplätze für Filialaustäusche können nicht gezählt werden!");
    case CZAM_Bereich_GeblockteWare:
        return QStringLiteral("Lagerplätze für geblockte Ware können nicht gezählt werden!");
    case CZAM_Bereich_Bearbeitung:
        return QStringLiteral("Lagerplätze für die Bearbeitung von Ware können nicht gezählt werden!");
    case CZAM_Bereich_BearbVorbereitung:
        return QStringLiteral("Lagerplätze der Bearbeitungs-Vorbereitung können nicht gezählt werden!");
    case CZAM_Bereich_BearbStart:
        return QStringLiteral("Lagerplätze des Bearbeitungs-Startes können nicht gezählt werden!");
    case CZAM_Bereich_Versandbereitstellung:
        return QStringLiteral("Versandbereitstellungen können nicht gezählt werden!");
    case CZAM_Bereich_KundenVBS:
        return QStringLiteral("Kunden-Versandbereitstellungen können nicht gezählt werden!");
    default:
        return {};
    }
}

IZAM_LagerInventurServer& Inventur()
{
    // Throws when the module is absent, so callers get a reference and never check for null.
    IZAM_LagerInventurServer* s = DM_Torvik->LagerInventurServer_GoC();
    if (!s)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("LagerInventurServer"));
    return *s;
}

} // namespace

TState_Inventur::TState_Inventur(TfrmMDE* AMaske) : TAbstractVRListState(AMaske) {}

TState_Inventur::~TState_Inventur()
{
    // Locks still held when the state goes away are given back.
    TZAM_Hausregel::Zerstoeren("TState_Inventur.Destroy", [&] { AlleEntsperren(); });
}

void TState_Inventur::StateAnfangVariablenClear()
{
    TZAM_Hausregel::OhneBusy("TState_Inventur.StateAnfangVariablenClear", [&] {
        // Each start gives back the previous count's locks before forgetting its place, container
        // and mode.
        AlleEntsperren();
        FLagerplatzID.Clear();
        FLagerplatzName.clear();
        Lagerort_Info_Init(FBehaelterInfo);
        FInventur = false;
    });
}

void TState_Inventur::StateAnfangMaskeMalen()
{
    TZAM_Hausregel::OhneBusy("TState_Inventur.StateAnfangMaskeMalen", [&] {
        TVTVRList* anzeige = FMaske->vtVRList;
        const TVTVRListUpdate update(anzeige);
        TVTVRList_GroesseAnpassen(FMaske->FOptionen.Nachsort.ListeFontSize);
        // The columns are built only on the first paint. Later starts keep them and clear the
        // rows, so the column order stays fixed for the cell reads by index.
        if (!FVRListe) {
            FVRListe = std::make_unique<TVRList>();
            FVRListe->ColumnAdd(QStringLiteral("LP / Art."), vrtString, 115);
            FVRListe->ColumnAdd(QString(), vrtInt32Trio, 0, false);
            FVRListe->ColumnAdd(QStringLiteral("ID"), vrtIntTrio, 0, false);
            FVRListe->ColumnAdd(QStringLiteral("Gr."), vrtString, 85);
            FVRListe->ColumnAdd(QStringLiteral("Größe"), vrtInteger, 0, false);
            FVRListe->ColumnAdd(QStringLiteral("#"), vrtInteger, 50, true, Qt::AlignRight | Qt::AlignVCenter);
            FVRListe->ColumnAdd(QStringLiteral("Zälen"), vrtBoolean, 0, false);
            FVRListe->ColumnAdd(QStringLiteral("MengeManuell"), vrtBoolean, 0, false);
        } else {
            FVRListe->RowsClear();
        }
        anzeige->VRList_Set(FVRListe.get());
        anzeige->setFocus();
    });
}

void TState_Inventur::ButtonsSchalten_Speziell()
{
    FMaske->BtnBuchenVisible_Set(true);
    if (auto* loeschen = FMaske->findChild<QWidget*>(QStringLiteral("btnZeileLoeschen")))
        loeschen->setVisible(true);
}

QString TState_Inventur::Caption_Get()
{
    if (!FLagerplatzID.Defined())
        return QStringLiteral("Inventur/Inbetriebnahme");
    // For example, a place named A-01 gives "Inventur A-01" when it is recounted and
    // "Inbetriebnahme A-01" when it is commissioned.
    return (FInventur ? QStringLiteral("Inventur ") : QStringLiteral("Inbetriebnahme ")) + FLagerplatzName;
}

QString TState_Inventur::Hinweis(const QString& AName) const
{
    return QStringLiteral("Bitte scannen Sie die Artikel und Behälter auf %1!").arg(AName);
}

QString TState_Inventur::FussTip(bool& ALang)
{
    ALang = true;
    return FLagerplatzID.Defined() ? Hinweis(FLagerplatzName) : QStringLiteral("Bitte scannen Sie den Lagerplatz!");
}

void TState_Inventur::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten)
{
    // Runs under FBusy. The callbacks of the selection dialogs come back into GescanntIntern
    // through OhneBusy instead.
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.Gescannt", [&] { GescanntIntern(AText, AScanndaten); });
}

void TState_Inventur::GescanntIntern(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten)
{
    Warnung_Ruecksetzen();
    // A code that was not converted opens the article selection. The chosen article comes back
    // into this same dispatch.
    if (AScanndaten.Umgesetzt == tsUndefined) {
        FMaske->ArtikelAuswahlAn(AText, [this](const QString& AText2, TZAM_UmgesetztUArtikelScanDaten& ADaten) {
            TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt", [&] { GescanntIntern(AText2, ADaten); });
        });
        return;
    }
    const TZAM_ArtikelScanDaten& scan = AScanndaten.ArtikelScanDaten;
    if (AScanndaten.Umgesetzt == tsTrue) {
        Gescannt_Artikel(scan.ProduktId, scan.GroessenIndex);
        return;
    }
    // A code no article carries is assigned on the way and then counted.
    if (scan.IstEAN || scan.IstUPC) {
        // An article can only be counted into a chosen place, so a code without a place only
        // warns.
        if (!FLagerplatzID.Defined()) {
            Warnung_Anzeigen();
            return;
        }
        FMaske->EAN_UPC_Zuordnen_an(scan, AText,
                                    [this](bool AErfolg, const TInt32Trio& AProdukt, TZAM_Intv100_IndErw AGrInd) {
                                        TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Artikel", [&] {
                                            if (AErfolg)
                                                Gescannt_Artikel(AProdukt, AGrInd);
                                        });
                                    });
        return;
    }
    TQIV_Umsetzen_Optionen o;
    o.EtikKuerzel = true;
    TZAM_Lagerort_Info info;
    // Anything else is read as a place or container label, with label abbreviations allowed.
    if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(AText, info, o)) {
        Warnung_Anzeigen();
        return;
    }
    // Only other programs' locks count: a container this count holds is taken up again.
    if (info.Gesperrt) {
        FussTipSet(info.Name + QStringLiteral(" ist Gesperrt!"), true, true);
        return;
    }
    // A container scanned while a place is chosen is counted inside it. Without a place, a
    // container or a place kind without containers becomes the counted place itself.
    if (info.Kennung == CZAM_Lagerort_Behaelter && FLagerplatzID.Defined())
        Gescannt_Behaelter(info);
    else if (info.Kennung == CZAM_Lagerort_Behaelter || CZAM_Lagerorte_ohne_Behaelter.Enthaelt(info.Kennung))
        Gescannt_Lagerplatz(info);
    else
        Warnung_Anzeigen();
}

void TState_Inventur::Gescannt_Lagerplatz(const TZAM_Lagerort_Info& AInfo)
{
    TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Lagerplatz", [&] {
        // One place per count: booked or abandoned before the next.
        if (FLagerplatzID.Defined()) {
            Warnung_Anzeigen();
            return;
        }
        const QString abgelehnt = Ablehnung(AInfo);
        if (!abgelehnt.isEmpty()) {
            FussTipSet(abgelehnt, true, true);
            return;
        }
        // Every place except the default WERE place is taken at once. That one first needs a yes
        // to the confirmation.
        if (!GleicherPlatz(AInfo.LagerortId, CZAM_Lagerverwaltung_DefaultWERE)) {
            Lagerplatz_Uebernehmen(AInfo);
            return;
        }
        FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
            QStringLiteral("Wollen Sie wirklich eine\r\nInventur\r\nfür den\r\nDefault-WERE-Lagerplatz\r\nmachen?"),
            [this, AInfo](TZAM_TriState_Enum AAntwort, bool) {
                if (AAntwort == tsTrue)
                    TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Lagerplatz",
                                             [&] { Lagerplatz_Uebernehmen(AInfo); });
            }));
    });
}

void TState_Inventur::Lagerplatz_Uebernehmen(const TZAM_Lagerort_Info& AInfo)
{
    // A place in operation is counted again, one that is not is commissioned.
    const bool inventur = Inventur().LagerortInBetrieb(AInfo.LagerortId);
    // The lock is taken before the target stock is copied. If the copy fails, every lock is given
    // back, and a message is shown only when there is one.
    if (!Sperren(AInfo)) {
        FussTipSet(QStringLiteral("Der Lagerplatz ist gesperrt!"), true, true);
        return;
    }
    QList<TZAM_Inventur_SollZeile> soll;
    if (inventur) {
        TIntTrio inventurId;
        QString meldung;
        if (!Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren(AInfo.LagerortId, inventurId, soll, meldung)) {
            AlleEntsperren();
            if (!meldung.isEmpty())
                FussTipSet(meldung, true, true);
            return;
        }
    }
    // The state is set only after the lock and the copy have succeeded, so a failed attempt leaves
    // no chosen place.
    FInventur = inventur;
    FLagerplatzID = AInfo.LagerortId;
    FLagerplatzName = AInfo.Name;
    {
        const TVTVRListUpdate update(FMaske->vtVRList);
        FVRListe->RowsClear();
        // Row 0 is the place itself. Containers become its children, and the target lines go in
        // beside them.
        FVRListe->RowAdd(NeueZeile(AInfo.Name, {}, AInfo.LagerortId, CZAM_Intv100_OhneGroesse, 0, true));
        SollBestandEintragen(soll);
    }
    ListeZeigen();
    // Selecting the place row with no child means the following articles count on the place.
    AktuelleZeile_Set({0, -1});
    FMaske->HeaderCaption_Set(Caption_Get());
    FussTipSet(Hinweis(FLagerplatzName), true, false);
}

void TState_Inventur::Gescannt_Behaelter(const TZAM_Lagerort_Info& AInfo)
{
    TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Behaelter", [&] {
        // A container already listed becomes the current one again.
        const TVRList* kinder = FVRListe->GetRowChild(0);
        // Searches only the children of row 0, comparing the id column with the scanned container.
        for (int z = 0; kinder && z < kinder->GetRowCount(); ++z)
            if (kinder->GetCellValueAsIntTrio(z, CId) == AInfo.LagerortId) {
                FBehaelterInfo = AInfo;
                AktuelleZeile_Set({0, z});
                FussTipSet(Hinweis(AInfo.Name), true, false);
                return;
            }
        QString meldung;
        // The test is told whether this is a commissioning (not FInventur).
        if (!Behaelter_Test_Inventur(AInfo, FLagerplatzID, !FInventur, meldung)) {
            FussTipSet(meldung, true, true);
            return;
        }
        TIntTrio platz;
        // A container with no known place, or already on this place, is taken without asking. One
        // on another place needs a yes first.
        if (!TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerort_4_Behaelter(AInfo.LagerortId, platz) ||
            platz == FLagerplatzID) {
            Behaelter_Uebernehmen(AInfo);
            return;
        }
        FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
            QStringLiteral(
                "Dieser Behälter steht auf einem anderen Lagerplatz!\r\nSind Sie sicher, dass Sie fortfahren wollen?"),
            [this, AInfo](TZAM_TriState_Enum AAntwort, bool) {
                if (AAntwort == tsTrue)
                    TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Behaelter",
                                             [&] { Behaelter_Uebernehmen(AInfo); });
            }));
    });
}

void TState_Inventur::Behaelter_Uebernehmen(const TZAM_Lagerort_Info& AInfo)
{
    if (!Sperren(AInfo)) {
        FussTipSet(QStringLiteral("Der Behälter ist gesperrt!"), true, true);
        return;
    }
    // New containers are inserted as the first child, so the most recent one is at the top and
    // becomes the current row when counted.
    const auto dazu = [this, AInfo](bool AZaelen) {
        {
            const TVTVRListUpdate update(FMaske->vtVRList);
            FVRListe->RowChild_GoC(0).RowInsert(
                0, NeueZeile(AInfo.Name, {}, AInfo.LagerortId, CZAM_Intv100_OhneGroesse, 0, AZaelen));
        }
        FBehaelterInfo = AInfo;
        ListeZeigen();
        // Without counting, the following articles count on the place.
        AktuelleZeile_Set(AZaelen ? TVTVRKnoten{0, 0} : TVTVRKnoten{0, -1});
        FussTipSet(Hinweis(AZaelen ? AInfo.Name : FLagerplatzName), true, false);
    };
    // During commissioning the content is always counted, with no question.
    if (!FInventur) {
        dazu(true);
        return;
    }
    FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
        QStringLiteral("Wollen Sie den Inhalt des Behälters zählen? (Ja = Es muss gezählt werden. Nein = Es wurde "
                       "bereits / wird später gezählt.)"),
        [this, AInfo, dazu](TZAM_TriState_Enum AAntwort, bool) {
            TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Behaelter", [&] {
                // A cancelled question gives the lock back and removes its record, so
                // AlleEntsperren does not release it a second time.
                if (AAntwort == tsUndefined) {
                    // Not taken up: the container is free again.
                    TZAM_BewegungsDienste::Lager(*DM_Torvik).Behaelter_Entsperren(AInfo.LagerortId);
                    FGesperrte_LOs.removeIf([&](const TGesperrt& G) { return G.Id == AInfo.LagerortId; });
                    return;
                }
                dazu(AAntwort == tsTrue);
            });
        }));
}

bool TState_Inventur::Sperren(const TZAM_Lagerort_Info& AInfo)
{
    IZAM_LagerEditServer& lager = TZAM_BewegungsDienste::Lager(*DM_Torvik);
    const bool behaelter = AInfo.Kennung == CZAM_Lagerort_Behaelter;
    if (!(behaelter ? lager.Behaelter_Sperren(AInfo.LagerortId) : lager.Lagerort_Sperren(AInfo.LagerortId)))
        return false;
    // Only a lock that was granted is recorded. The flag later picks the matching release call.
    FGesperrte_LOs.append({AInfo.LagerortId, behaelter});
    return true;
}

void TState_Inventur::AlleEntsperren()
{
    // Each lock on its own: one that cannot be given back does not keep the others.
    while (!FGesperrte_LOs.isEmpty()) {
        // Taken off the list before the release and given back in reverse order. A release that
        // fails is not retried, and the loop always ends.
        const TGesperrt g = FGesperrte_LOs.takeLast();
        TZAM_Hausregel::OhneBusy("TState_Inventur.AlleEntsperren", [&] {
            IZAM_LagerEditServer& lager = TZAM_BewegungsDienste::Lager(*DM_Torvik);
            if (g.Behaelter)
                lager.Behaelter_Entsperren(g.Id);
            else
                lager.Lagerort_Entsperren(g.Id);
        });
    }
}
