// Goods slips at the terminal: the form, the branch buttons, the container list and its ticks.
#include "TfrmWarenbegleitschein.h"

#include "Behaelter_2_VRList.h"
#include "EZAM_Exception.h"
#include "IZAM_FilialTabelle.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "IZAM_ListDruckEditServer.h"
#include "TDM_Torvik.h"
#include "TState_Filialauswahl.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TZAM_Hausregel.h"
#include "TZAM_WBSBehaelterListe.h"
#include "ZAMFarben.h"
#include "ZAMInfoKoords.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shown whenever no branch is chosen, including after every refresh.
const QString CHinweisFilialauswahl =
    QStringLiteral("Bitte wählen Sie die Filiale aus, für die Sie Warenbegleitscheine drucken möchten.");
constexpr int CFilialSpalteBreite = 320;

// The order must match CNamen in HakenSetzen, which is indexed by these values.
enum THakenModus
{
    hmAlle,
    hmKeine,
    hmUmkehren
};

} // namespace

TfrmWarenbegleitschein::TfrmWarenbegleitschein()
    : TZAMArbeitsForm(nullptr, QStringLiteral("frmWarenbegleitschein"), QStringLiteral("Warenbegleitschein(e) drucken"))
{
    ScanFeldSichtbar(false);
    auto* layout = new QHBoxLayout(Arbeitsbereich());
    layout->setContentsMargins(0, 0, 0, 0);

    // Branches: as many as the branch table has; the column scrolls.
    auto* filialen = new QScrollArea(Arbeitsbereich());
    filialen->setObjectName(QStringLiteral("sbFilialen"));
    filialen->setWidgetResizable(true);
    filialen->setFixedWidth(CFilialSpalteBreite);
    filialen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* innen = new QWidget(filialen);
    innen->setObjectName(QStringLiteral("pnlFilialen"));
    FFilialLayout = new QVBoxLayout(innen);
    FFilialLayout->setContentsMargins(2, 2, 2, 2);
    // The stretch stays below all branch buttons: they are inserted at their own count as index,
    // ahead of it, so they stack from the top.
    FFilialLayout->addStretch(1);
    filialen->setWidget(innen);
    layout->addWidget(filialen);

    FvtBehaelterliste = new TVTVRList(Arbeitsbereich());
    FvtBehaelterliste->setObjectName(QStringLiteral("vtBehaelterliste"));
    TVTVRListOptionen o;
    // CheckSupport gives each row the tick box that the selection buttons and printing rely on.
    o.Optionen = CVTVRList_KopfSichtbar | CVTVRList_CheckSupport;
    o.Zeilenhoehe = 36;
    o.Kopfhoehe = 26;
    o.KopfSchriftgroesse = 10;
    o.ListSchriftgroesse = 12;
    FvtBehaelterliste->Optionen_Set(o);
    // Only the ticks count: a tapped row is not highlighted besides.
    FvtBehaelterliste->setSelectionMode(QAbstractItemView::NoSelection);
    FvtBehaelterliste->Model_Get()->CheckedFarbe_Set(ZAMFarbe(CZAMFarbe_Blau));
    layout->addWidget(FvtBehaelterliste, 1);
    // pressed records the row and its tick before the click arrives. vtBehaelterlisteClick
    // compares against this record.
    connect(FvtBehaelterliste, &QAbstractItemView::pressed, this, &TfrmWarenbegleitschein::vtBehaelterlisteGedrueckt);
    connect(FvtBehaelterliste, &TVTVRList::ColumnNodeClick, this,
            [this](const TVTVRKnoten& AKnoten, int) { vtBehaelterlisteClick(AKnoten); });

    auto* auswahl = new QVBoxLayout;
    for (const auto& [name, caption, modus] : {std::tuple{"btnAlleSelektieren", "Alle selektieren", hmAlle},
                                               std::tuple{"btnAlleDeselektieren", "Alle deselektieren", hmKeine},
                                               std::tuple{"btnSelektionUmkehren", "Selektion umkehren", hmUmkehren}}) {
        auto* knopf = new QPushButton(QString::fromUtf8(caption), Arbeitsbereich());
        knopf->setObjectName(QLatin1String(name));
        KnopfEinrichten(knopf);
        // The mode is copied into the lambda, because the loop's structured binding does not
        // outlive the loop.
        connect(knopf, &QPushButton::clicked, this, [this, m = modus] { HakenSetzen(m); });
        auswahl->addWidget(knopf);
    }
    auswahl->addStretch(1);
    layout->addLayout(auswahl);

    KnopfHinzufuegen(QStringLiteral("btnAktualisieren"), QStringLiteral("Aktualisieren"), QKeySequence(Qt::Key_F9),
                     [this] { btnAktualisierenClick(); });
    KnopfHinzufuegen(QStringLiteral("btnNachdruckWBS"), QStringLiteral("Nachdruck WBS"), QKeySequence(Qt::Key_F8),
                     [this] { btnNachdruckWBSClick(); });
    // Hidden until showEvent finds the print server in collective mode.
    KnopfHinzufuegen(QStringLiteral("btnAllesDrucken"), QStringLiteral("Alles Drucken"), QKeySequence(Qt::Key_F6),
                     [this] { btnAllesDruckenClick(); })
        ->setVisible(false);
    KnopfHinzufuegen(QStringLiteral("btnDrucken"), QStringLiteral("Drucken"), QKeySequence(Qt::Key_F5),
                     [this] { btnDruckenClick(); });
}

TfrmWarenbegleitschein::~TfrmWarenbegleitschein()
{
    // The view lets go of the list before the list goes.
    FvtBehaelterliste->VRList_Set(nullptr);
}

void TfrmWarenbegleitschein::showEvent(QShowEvent* AEvent)
{
    TZAMArbeitsForm::showEvent(AEvent);
    // Only the first show loads the data, so showing the form again keeps the chosen branch and
    // its ticks.
    if (FGezeigt)
        return;
    FGezeigt = true;
    TZAM_Hausregel::OhneBusy("TfrmWarenbegleitschein.FormShow", [&] {
        IZAM_ListDruckEditServer* druck = DM_Torvik->ListDruckEditServer_GoC();
        // Without a print server the collective-print button stays hidden.
        Knopf(QStringLiteral("btnAllesDrucken"))->setVisible(druck && druck->Sammelmodus());
        Aktualisieren();
    });
}

TVRList& TfrmWarenbegleitschein::Behaelterliste_GoC()
{
    // Created once with its columns on first use; every later call returns the same list.
    if (!FBehaelterliste) {
        FBehaelterliste = std::make_unique<TVRList>();
        WBSBehaelterListe_SpaltenAnlegen(*FBehaelterliste);
        // The terminal's list is wide and read from a step away.
        FBehaelterliste->SetColumnWidth(cwbLagerort, 300);
        FBehaelterliste->SetColumnWidth(cwbArtikelanzahl, 140);
    }
    return *FBehaelterliste;
}

void TfrmWarenbegleitschein::Aktualisieren()
{
    Behaelterliste_GoC().RowsClear();
    // Bound again: no tick of an earlier list stays on a row number.
    FvtBehaelterliste->VRList_Set(FBehaelterliste.get());
    HinweisSetzen(CHinweisFilialauswahl);
    // No branch stays offered when the entries cannot be read.
    FGitterboxen_Filialzuordnungen.clear();
    // This first call runs with no entries, so it only removes the old buttons. If the server
    // lookup below throws, no branch button remains.
    FilialKnoepfeAnlegen();
    IZAM_LagerBewegungEditServer* bewegung = DM_Torvik->LagerBewegungEditServer_GoC();
    if (!bewegung)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("LagerBewegungEditServer"));
    FGitterboxen_Filialzuordnungen = bewegung->Gitterbox_Filialzuordnungen(DM_Torvik->FAktLager);
    // Built again with the fresh entries, now with their counts.
    FilialKnoepfeAnlegen();
}

void TfrmWarenbegleitschein::FilialKnoepfeAnlegen()
{
    // A button may be the one whose click runs now: it goes once the click has ended.
    for (QPushButton* k : std::as_const(FFilialKnoepfe)) {
        k->hide();
        FFilialLayout->removeWidget(k);
        k->deleteLater();
    }
    FFilialKnoepfe.clear();
    IZAM_FilialTabelle* tabelle = DM_Torvik->FilialTabelle_GoC();
    if (!tabelle)
        return;
    // A branch gets a button only if at least one entry is assigned to it. Example: a branch with
    // three entries gets " (3)" after its caption.
    for (const TZAM_Filiale& f : tabelle->Filialen()) {
        const auto anzahl =
            std::count_if(FGitterboxen_Filialzuordnungen.cbegin(), FGitterboxen_Filialzuordnungen.cend(),
                          [&](const TZAM_Gitterbox_Filialzuordnung& e) { return e.Filiale == f.Nummer; });
        if (anzahl == 0)
            continue;
        auto* knopf =
            new QPushButton(TState_Filialauswahl::KnopfCaption(f.Nummer, f.Name) + QStringLiteral(" (%1)").arg(anzahl),
                            FFilialLayout->parentWidget());
        knopf->setObjectName(QStringLiteral("btnFiliale%1").arg(f.Nummer));
        knopf->setProperty("Filiale", f.Nummer);
        KnopfEinrichten(knopf);
        connect(knopf, &QPushButton::clicked, this, [this, nr = f.Nummer] { FilialKnopfClick(nr); });
        // Inserting at the current count keeps the branch table's order and keeps the buttons
        // above the stretch.
        FFilialLayout->insertWidget(int(FFilialKnoepfe.size()), knopf);
        FFilialKnoepfe << knopf;
    }
}

void TfrmWarenbegleitschein::FilialeZeigen(int AFiliale)
{
    FSelektierteFiliale = AFiliale;
    HinweisSetzen(QStringLiteral("Welche Warenbegleitscheine sollen für Filiale %1 gedruckt werden?").arg(AFiliale));
    IZAM_LagerEditServer* lager = DM_Torvik->LagerEditServer_GoC();
    if (!lager)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("LagerEditServer"));
    // Refills the shared list for this branch. Binding the list again drops the ticks of the rows
    // shown before.
    Behaelter_2_VRList(*lager, FGitterboxen_Filialzuordnungen, qint16(AFiliale), Behaelterliste_GoC());
    FvtBehaelterliste->VRList_Set(FBehaelterliste.get());
    // The only place of a branch needs no tick of its own.
    if (FBehaelterliste->GetRowCount() == 1)
        FvtBehaelterliste->Checked_Set({0, -1}, true);
}

void TfrmWarenbegleitschein::NachDemDruck()
{
    // The branch is saved before the refresh, and only a non-negative branch is opened again after
    // it.
    const int filiale = FSelektierteFiliale;
    Aktualisieren();
    if (filiale >= 0)
        FilialeZeigen(filiale);
}

void TfrmWarenbegleitschein::FilialKnopfClick(int AFiliale)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmWarenbegleitschein.FilialButtonClick", [&] {
        MeldungSetzen({});
        FilialeZeigen(AFiliale);
    });
}

void TfrmWarenbegleitschein::HakenSetzen(int AModus)
{
    static const char* const CNamen[] = {"TfrmWarenbegleitschein.btnAlleSelektierenClick",
                                         "TfrmWarenbegleitschein.btnAlleDeselektierenClick",
                                         "TfrmWarenbegleitschein.btnSelektionUmkehrenClick"};
    // AModus indexes CNamen, so it must be one of the three modes.
    TZAM_Hausregel::Ausfuehren(FBusy, CNamen[AModus], [&] {
        // Before any list exists there are no rows to tick.
        const int zeilen = FBehaelterliste ? FBehaelterliste->GetRowCount() : 0;
        for (int i = 0; i < zeilen; ++i)
            FvtBehaelterliste->Checked_Set(
                {i, -1}, AModus == hmAlle || (AModus == hmUmkehren && !FvtBehaelterliste->Checked_Get({i, -1})));
    });
}

void TfrmWarenbegleitschein::vtBehaelterlisteGedrueckt(const QModelIndex& AIndex)
{
    FGedrueckt = FvtBehaelterliste->Model_Get()->Knoten_4_Index(AIndex);
    // An invalid press records no tick, so a following click cannot match it.
    FGedruecktHaken = FGedrueckt.IsValid() && FvtBehaelterliste->Checked_Get(FGedrueckt);
}

void TfrmWarenbegleitschein::vtBehaelterlisteClick(const TVTVRKnoten& AKnoten)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmWarenbegleitschein.vtBehaelterlisteClick", [&] {
        // A tap anywhere on a row inverts its tick; the box has done so itself when it was hit.
        if (AKnoten.IsValid() && AKnoten == FGedrueckt && FvtBehaelterliste->Checked_Get(AKnoten) == FGedruecktHaken)
            FvtBehaelterliste->Checked_Set(AKnoten, !FGedruecktHaken);
        // Cleared so that a later click without a fresh press cannot match the old row.
        FGedrueckt = {};
    });
}

void TfrmWarenbegleitschein::btnAktualisierenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmWarenbegleitschein.btnAktualisierenClick", [&] {
        // Clears any earlier message before the data is loaded again.
        MeldungSetzen({});
        Aktualisieren();
    });
}
