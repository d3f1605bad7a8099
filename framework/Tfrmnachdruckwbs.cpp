/*
 * Lists the slips printed for one warehouse and prints the chosen one again as a reprint. Laden
 * fills the tree and FScheine in the same order, so a row's index is its entry in FScheine.
 * SetLager and SetDrucker must be called before the form is shown, because the first
 * non-spontaneous show loads the list. The show and every handler pass FBusy to
 * TZAM_Hausregel::Ausfuehren, and Esc is acted on only while FBusy is clear.
 */
#include "Tfrmnachdruckwbs.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_Info.h"
#include "TZAM_Hausregel.h"
#include "TdmBeli.h"
#include "ZAMFarben.h"
#include "ZAMGlobal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Negative, so ZAMSchriftHoeheSetzen reads it as a 16-pixel font for the whole form.
constexpr int CSchrift = -16;
constexpr int CAnzeigen = 500; // the newest slips; older ones are reprinted from the archive
} // namespace

Tfrmnachdruckwbs::Tfrmnachdruckwbs(QWidget* AParent) : TZAMForm(AParent, QStringLiteral("frmnachdruckwbs"))
{
    setWindowTitle(QStringLiteral("Nachdruck Warenbegleitschein"));
    setModal(true);
    QFont f = font();
    ZAMSchriftHoeheSetzen(f, CSchrift);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    FlvScheine = new QTreeWidget;
    FlvScheine->setObjectName(QStringLiteral("lvScheine"));
    FlvScheine->setColumnCount(4);
    FlvScheine->setHeaderLabels(
        {QStringLiteral("WBS-Nr."), QStringLiteral("Datum"), QStringLiteral("An Filiale"), QStringLiteral("Menge")});
    FlvScheine->setRootIsDecorated(false);
    FlvScheine->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(FlvScheine, 1);
    FlblHinweis = new QLabel;
    FlblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    layout->addWidget(FlblHinweis);

    auto* zeile = new QHBoxLayout;
    FbtnDrucken = new QPushButton(QStringLiteral("Drucken"));
    FbtnDrucken->setObjectName(QStringLiteral("btnDrucken"));
    FbtnSchliessen = new QPushButton(QStringLiteral("Schließen"));
    FbtnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    // Neither button becomes the dialog's default or takes focus, so Enter does not press them.
    for (QPushButton* b : {FbtnDrucken, FbtnSchliessen}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(50);
    }
    zeile->addWidget(FbtnDrucken);
    zeile->addStretch();
    zeile->addWidget(FbtnSchliessen);
    layout->addLayout(zeile);

    connect(FbtnDrucken, &QPushButton::clicked, this, [this] { btnDruckenClick(); });
    connect(FbtnSchliessen, &QPushButton::clicked, this,
            [this] { TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmnachdruckwbs.btnSchliessenClick", [&] { done(mrOk); }); });
    // Fits inside the terminal forms' area.
    resize(760, 500);
}

Tfrmnachdruckwbs::~Tfrmnachdruckwbs() = default;

void Tfrmnachdruckwbs::showEvent(QShowEvent* AEvent)
{
    TZAMForm::showEvent(AEvent);
    // A show raised by the window system, such as a restore, does not reload the list.
    if (AEvent->spontaneous())
        return;
    TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmnachdruckwbs.FormShow", [&] { Laden(); });
}

void Tfrmnachdruckwbs::Laden()
{
    // Creates the server on the first load and keeps it for later loads.
    if (!FServer)
        FServer = Glob_WWSServerFactoryClass().Create<IZAM_EingangsbelegServer>();
    FScheine = FServer->WBS_Gedruckt_4_Lager(FLager, CAnzeigen);
    FlvScheine->clear();
    for (const TZAM_WBS_Gedruckt& w : FScheine)
        new QTreeWidgetItem(FlvScheine, {w.WBSId.ToText(), w.Datum.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                                         QString::number(w.AnFiliale), QString::number(w.Menge)});
    // Preselects the first row so that Drucken works without a tap.
    if (FlvScheine->topLevelItemCount() > 0)
        FlvScheine->setCurrentItem(FlvScheine->topLevelItem(0));
    FlblHinweis->setText(FScheine.isEmpty() ? QStringLiteral("Keine Warenbegleitscheine vorhanden.") : QString());
}

void Tfrmnachdruckwbs::btnDruckenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmnachdruckwbs.btnDruckenClick", [&] {
        // With no current item the index is -1, which the check turns into a warning.
        const int i = FlvScheine->indexOfTopLevelItem(FlvScheine->currentItem());
        if (i < 0 || i >= FScheine.size()) {
            ZAMInfo().ZAMWarnungBox(QStringLiteral("Bitte wählen Sie einen Warenbegleitschein aus."));
            return;
        }
        const TZAM_WBS_Gedruckt& w = FScheine.at(i);
        // Prints one job line with no extra copies, marked as a reprint. A refusal thrown here
        // leaves the hint text unchanged.
        TdmBeli::WBSDrucken(TdmBeli::Druckjob_Text(w.WBSId, w.Lagerort), QString(), 0, FDrucker, true);
        FlblHinweis->setText(QStringLiteral("Warenbegleitschein %1 wurde nachgedruckt.").arg(w.WBSId.ToText()));
    });
}

void Tfrmnachdruckwbs::reject()
{
    // Esc is ignored while a handler runs. Otherwise it closes the form the way Schließen does,
    // answering mrOk.
    if (!FBusy)
        FbtnSchliessen->click();
}
