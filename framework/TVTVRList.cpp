/*
 * Shows a TVRList, and up to two levels of child lists below its rows, as a read-only tree through
 * TVTVRListModel. A node names a row, a child row and a grandchild row, a negative number ending
 * the path; NodeList resolves a node to its list and row, and every typed cell getter reads
 * through it. Options arrive as one record of bit flags and sizes, each size stored in FOptionen
 * by its own setter. Refresh rebuilds the model, then reapplies column layout, hidden rows and the
 * remembered expansion, checks, focus, selection and scroll positions; between BeginUpdate and the
 * last EndUpdate it is held back and runs once at the end.
 */
#include "TVTVRList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Row height of the owning list; the width stays the content's so columns can fit to content.
class TZeilenhoeheDelegate : public QStyledItemDelegate
{
public:
    explicit TZeilenhoeheDelegate(TVTVRList* AListe) : QStyledItemDelegate(AListe), FListe(AListe) {}

    // Only the height is replaced, and only for a positive row height; 0 keeps the style's height
    // for the content.
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(AOption, AIndex);
        if (FListe->Optionen_Get().Zeilenhoehe > 0)
            s.setHeight(FListe->Optionen_Get().Zeilenhoehe);
        return s;
    }

private:
    const TVTVRList* FListe;
};

// Resolves the node to its list and row through NodeList, then calls the chosen TVRList getter on
// that row, so all typed cell getters share one path and one set of node checks.
template <class T>
T KnotenWert(const TVTVRList& AListe, const TVTVRKnoten& AKnoten, int ACol, T (TVRList::*AGetter)(int, int) const)
{
    int zeile = -1;
    const TVRList& l = AListe.NodeList(AKnoten, zeile);
    return (l.*AGetter)(zeile, ACol);
}

} // namespace

TVTVRList::TVTVRList(QWidget* AParent) : QTreeView(AParent), FModel(new TVTVRListModel(this))
{
    // The model is a child of the view, created in the initializer, so it is in place before the
    // connections to it below.
    setModel(FModel);
    setItemDelegate(new TZeilenhoeheDelegate(this));
    // Uniform heights match the delegate, which gives every row the same configured height.
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    // Option 128 toggles on any column; the tree view itself would only on rows with children in the
    // clicked column, which are the first column's.
    setExpandsOnDoubleClick(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Clicks on indexes the model maps to no node are not forwarded.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& AIndex) {
        const TVTVRKnoten k = FModel->Knoten_4_Index(AIndex);
        if (k.IsValid())
            Q_EMIT ColumnNodeClick(k, AIndex.column());
    });
    connect(header(), &QHeaderView::sectionClicked, this, &TVTVRList::HeaderClick);
    connect(FModel, &TVTVRListModel::CheckUmgeschaltet, this, [this](const QModelIndex& AIndex, bool AChecked) {
        const TVTVRKnoten k = FModel->Knoten_4_Index(AIndex);
        Q_EMIT NodeChecked(k, AChecked);
    });
    // Applies the default options so selection mode, header, check support and sizes match
    // FOptionen from the start.
    Optionen_Set(FOptionen);
}

void TVTVRList::VRList_Set(TVRList* AListe)
{
    // A column order belongs to the list it was set for.
    if (AListe != FListe)
        FReihenfolge.clear();
    FListe = AListe;
    // Remembered widths and hidden rows go with the old list: LayoutAnwenden then sets every
    // column's width from the new list, as none counts as unchanged.
    FListenBreiten.clear();
    FUnsichtbar.clear();
    FModel->VRList_Set(AListe);
    LayoutAnwenden();
}

void TVTVRList::Refresh()
{
    // Held back while any BeginUpdate is open; the last EndUpdate calls it.
    if (IsUpdating())
        return;
    // State is taken before the rebuild and restored by node and row number afterwards.
    const TZustand z = ZustandMerken();
    FModel->Neuaufbau();
    LayoutAnwenden();
    // Remembered hidden rows are reapplied after the rebuild; rows past the new count stay
    // remembered and are hidden by a later refresh that brings them.
    for (int r : std::as_const(FUnsichtbar))
        if (r < FModel->rowCount())
            setRowHidden(r, QModelIndex(), true);
    ZustandHerstellen(z);
}

void TVTVRList::ZeileSichtbar_Set(int ARow, bool ASichtbar)
{
    // The row is remembered even beyond the current row count, so Refresh hides it once it exists.
    if (ASichtbar)
        FUnsichtbar.remove(ARow);
    else
        FUnsichtbar.insert(ARow);
    if (ARow < FModel->rowCount())
        setRowHidden(ARow, QModelIndex(), !ASichtbar);
}

void TVTVRList::BeginUpdate()
{
    // Calls nest: after Begin, Begin, End painting is still off, and only the second End turns it
    // on and refreshes.
    if (FUpdateZaehler++ == 0)
        setUpdatesEnabled(false);
}

void TVTVRList::EndUpdate()
{
    // An End without a matching Begin is ignored, so the counter never goes below 0.
    if (FUpdateZaehler == 0)
        return;
    if (--FUpdateZaehler > 0)
        return;
    setUpdatesEnabled(true);
    Refresh();
}

void TVTVRList::Optionen_Set(const TVTVRListOptionen& AOptionen)
{
    FOptionen = AOptionen;
    const int o = AOptionen.Optionen;
    // Each feature is one bit of Optionen; a cleared bit turns it off again.
    setSelectionMode((o & CVTVRList_MehrfachAuswahl) ? ExtendedSelection : SingleSelection);
    setRootIsDecorated(o & CVTVRList_BaumKnoepfe);
    setHeaderHidden(!(o & CVTVRList_KopfSichtbar));
    FModel->CheckSupport_Set(o & CVTVRList_CheckSupport);
    setAlternatingRowColors(o & CVTVRList_Wechselfarben);
    // The sizes go through their setters, which store them in FOptionen and update the widgets.
    Zeilenhoehe_Set(AOptionen.Zeilenhoehe);
    Kopfhoehe_Set(AOptionen.Kopfhoehe);
    KopfSchriftgroesse_Set(AOptionen.KopfSchriftgroesse);
    ListSchriftgroesse_Set(AOptionen.ListSchriftgroesse);
}

void TVTVRList::OptionSetzen(int AOption, bool AAn)
{
    TVTVRListOptionen o = FOptionen;
    // Changes one bit and reapplies all options; setting a bit already set still reapplies the
    // rest unchanged.
    o.Optionen = AAn ? (o.Optionen | AOption) : (o.Optionen & ~AOption);
    Optionen_Set(o);
}

void TVTVRList::Zeilenhoehe_Set(int AHoehe)
{
    FOptionen.Zeilenhoehe = AHoehe;
    // The delayed layout asks the delegate for row heights again, so the new height shows.
    scheduleDelayedItemsLayout();
}

void TVTVRList::Kopfhoehe_Set(int AHoehe)
{
    FOptionen.Kopfhoehe = AHoehe;
    // The tree view sizes its header within the header's minimum and maximum height.
    if (AHoehe > 0)
        header()->setFixedHeight(AHoehe);
    else {
        // Without a positive height, the limits left by an earlier fixed height are reopened.
        header()->setMinimumHeight(0);
        header()->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    updateGeometries();
}

void TVTVRList::KopfSchriftgroesse_Set(int AGroesse)
{
    FOptionen.KopfSchriftgroesse = AGroesse;
    // Set explicitly so the list font does not spread into the header.
    QFont f = header()->font();
    // A size of 0 or below keeps the header's current size but still sets the font on the header.
    if (AGroesse > 0)
        f.setPointSize(AGroesse);
    header()->setFont(f);
}

void TVTVRList::ListSchriftgroesse_Set(int AGroesse)
{
    FOptionen.ListSchriftgroesse = AGroesse;
    // A size of 0 or below leaves the list font as it is; it does not restore an earlier size.
    if (AGroesse <= 0)
        return;
    QFont f = font();
    f.setPointSize(AGroesse);
    setFont(f);
}

// The header's offset is the horizontal scroll position of the columns.
int TVTVRList::HeaderOffset_Get() const { return header()->offset(); }

void TVTVRList::HeaderOffset_Set(int AOffset)
{
    // The scroll range may not be known yet before the first paint.
    updateGeometries();
    horizontalScrollBar()->setValue(AOffset);
}

void TVTVRList::Hauptspalte_Set(int ACol)
{
    FModel->Hauptspalte_Set(ACol);
    // The expand buttons and indentation move to the main column as well.
    setTreePosition(ACol);
}

void TVTVRList::SpaltenReihenfolge_Set(const QList<int>& ASpalten)
{
    FReihenfolge = ASpalten;
    ReihenfolgeAnwenden();
}

void TVTVRList::SpaltenbreitenAnpassen()
{
    // Hidden columns keep their widths.
    for (int c = 0; c < FModel->columnCount(); ++c)
        if (!isColumnHidden(c))
            resizeColumnToContents(c);
}

void TVTVRList::SetFocusedNode(const TVTVRKnoten& AKnoten)
{
    const QModelIndex i = FModel->Index_4_Knoten(AKnoten);
    if (i.isValid())
        setCurrentIndex(i);
}

QList<TVTVRKnoten> TVTVRList::GetSelectedNodes() const
{
    QList<TVTVRKnoten> knoten;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) {
        const TVTVRKnoten k = FModel->Knoten_4_Index(i);
        // selectedIndexes holds one index per selected cell, so a row comes once per column;
        // duplicates are dropped and the nodes sorted by TVTVRKnoten's ordering, which makes the
        // first one the lowest selected node, not the first clicked.
        if (k.IsValid() && !knoten.contains(k))
            knoten << k;
    }
    std::sort(knoten.begin(), knoten.end());
    return knoten;
}

TVTVRKnoten TVTVRList::GetFirstSelectedNode() const
{
    const QList<TVTVRKnoten> k = GetSelectedNodes();
    // An empty selection gives a default node.
    return k.isEmpty() ? TVTVRKnoten{} : k.first();
}

void TVTVRList::SelectNode(const TVTVRKnoten& AKnoten, bool ASelect)
{
    const QModelIndex i = FModel->Index_4_Knoten(AKnoten);
    // Rows widens the change to the node's whole row.
    if (i.isValid())
        selectionModel()->select(i, (ASelect ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                        QItemSelectionModel::Rows);
}

bool TVTVRList::Checked_Get(const TVTVRKnoten& AKnoten) const
{
    return FModel->Checked_Get(FModel->Index_4_Knoten(AKnoten));
}

void TVTVRList::Checked_Set(const TVTVRKnoten& AKnoten, bool AChecked)
{
    FModel->Checked_Set(FModel->Index_4_Knoten(AKnoten), AChecked);
}

const TVRList& TVTVRList::NodeList(const TVTVRKnoten& AKnoten, int& AZeile) const
{
    const QString methode = QStringLiteral("TVTVRList.NodeList");
    if (!FListe)
        VRIllegalerParameter(QStringLiteral("Keine Liste gebunden"), methode);
    if (!AKnoten.IsValid())
        VRIllegalerParameter(QStringLiteral("Kein Knoten"), methode);
    // GetRowChild checks the row index.
    const TVRList* kind = FListe->GetRowChild(AKnoten.Row);
    // A negative ChildRow ends the path at the top-level row; GetRowChild was called before this
    // test, so even that row's index is checked.
    if (AKnoten.ChildRow < 0) {
        AZeile = AKnoten.Row;
        return *FListe;
    }
    if (!kind)
        VRIllegalerParameter(QStringLiteral("Zeile %1 hat keine Kindliste").arg(AKnoten.Row), methode);
    const TVRList* enkel = kind->GetRowChild(AKnoten.ChildRow);
    // Likewise a negative EnkelRow ends the path at the child list's row.
    if (AKnoten.EnkelRow < 0) {
        AZeile = AKnoten.ChildRow;
        return *kind;
    }
    if (!enkel)
        VRIllegalerParameter(QStringLiteral("Zeile %1.%2 hat keine Kindliste").arg(AKnoten.Row).arg(AKnoten.ChildRow),
                             methode);
    // Called only for its check of the grandchild row; its result is not needed.
    enkel->GetRowChild(AKnoten.EnkelRow);
    AZeile = AKnoten.EnkelRow;
    return *enkel;
}

int TVTVRList::GetCellValueAsInteger(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsInteger);
}

QString TVTVRList::GetCellValueAsString(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsString);
}

TIntTrio TVTVRList::GetCellValueAsIntTrio(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsIntTrio);
}

TInt32Trio TVTVRList::GetCellValueAsInt32Trio(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsInt32Trio);
}

TIntPair TVTVRList::GetCellValueAsIntPair(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsIntPair);
}

TIntQuad TVTVRList::GetCellValueAsIntQuad(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsIntQuad);
}

QChar TVTVRList::GetCellValueAsChar(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsChar);
}

QDate TVTVRList::GetCellValueAsDate(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsDate);
}

double TVTVRList::GetCellValueAsDouble(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsDouble);
}

bool TVTVRList::GetCellValueAsBoolean(const TVTVRKnoten& AKnoten, int ACol) const
{
    return KnotenWert(*this, AKnoten, ACol, &TVRList::GetCellValueAsBoolean);
}

void TVTVRList::keyPressEvent(QKeyEvent* AEvent)
{
    // Keys other than Return and Enter keep the tree view's handling.
    if (AEvent->key() != Qt::Key_Return && AEvent->key() != Qt::Key_Enter) {
        QTreeView::keyPressEvent(AEvent);
        return;
    }
    // Without a focused node the first node is sent.
    TVTVRKnoten k = GetFocusedNode();
    if (!k.IsValid())
        k = GetFirstNode();
    // Accepted so the key does not travel on to the parent widget.
    AEvent->accept();
    Q_EMIT KeyEnter(k);
}

void TVTVRList::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    // The base handling runs first; the toggle then works from any column by going to the row's
    // first-column index, under which the children hang.
    QTreeView::mouseDoubleClickEvent(AEvent);
    if (!OptionGesetzt(CVTVRList_ToggleOnDblClick))
        return;
    const QModelIndex zeile = indexAt(AEvent->position().toPoint()).siblingAtColumn(0);
    if (zeile.isValid() && FModel->hasChildren(zeile))
        setExpanded(zeile, !isExpanded(zeile));
}

// Reads row numbers through the parent table only: the rows may have changed since the last refresh.
TVTVRList::TZustand TVTVRList::ZustandMerken() const
{
    TZustand z;
    z.Fokus = GetFocusedNode();
    z.Auswahl = GetSelectedNodes();
    z.Checked = GetCheckedNodes();
    // Only top-level rows are remembered as expanded, by their row number.
    for (int r = 0; r < FModel->rowCount(); ++r)
        if (isExpanded(FModel->index(r, 0)))
            z.Aufgeklappt << r;
    z.ScrollX = horizontalScrollBar()->value();
    z.ScrollY = verticalScrollBar()->value();
    return z;
}

void TVTVRList::ZustandHerstellen(const TZustand& AZustand)
{
    // Expanded rows past the new row count are skipped; deeper levels come back collapsed.
    for (int r : AZustand.Aufgeklappt)
        if (r < FModel->rowCount())
            expand(FModel->index(r, 0));
    // Only checked nodes are restored; other nodes keep what the rebuilt model gives.
    for (const TVTVRKnoten& k : AZustand.Checked)
        Checked_Set(k, true);
    // NoUpdate moves the current index without touching the selection, which SelectNode rebuilds
    // next.
    const QModelIndex fokus = FModel->Index_4_Knoten(AZustand.Fokus);
    if (fokus.isValid())
        selectionModel()->setCurrentIndex(fokus, QItemSelectionModel::NoUpdate);
    for (const TVTVRKnoten& k : AZustand.Auswahl)
        SelectNode(k);
    // The pending layout runs before scrolling so the scroll ranges fit the new rows; set earlier,
    // the values would be clamped to the old ranges.
    executeDelayedItemsLayout();
    updateGeometries();
    horizontalScrollBar()->setValue(AZustand.ScrollX);
    verticalScrollBar()->setValue(AZustand.ScrollY);
}

// The header keeps widths, hidden sections and order across a model reset. Visibility follows the
// list; a width only when the list's width setting changed, so widths fitted to the content stay.
void TVTVRList::LayoutAnwenden()
{
    if (!FListe)
        return;
    QList<int> listenBreiten;
    for (int c = 0; c < FListe->GetColumnCount(); ++c) {
        const TVRColumn& spalte = FListe->GetColumn(c);
        setColumnHidden(c, !spalte.Visible);
        // With a list width of 80 before and after, the current width, perhaps fitted to the
        // content, stays; a change to 100 is applied.
        if (c >= FListenBreiten.size() || FListenBreiten[c] != spalte.Width)
            setColumnWidth(c, spalte.Width);
        listenBreiten << spalte.Width;
    }
    FListenBreiten = listenBreiten;
    ReihenfolgeAnwenden();
}

void TVTVRList::ReihenfolgeAnwenden()
{
    // Every section first returns to its logical place, so an earlier order leaves nothing behind.
    for (int c = 0; c < header()->count(); ++c)
        header()->moveSection(header()->visualIndex(c), c);
    // The listed columns then go to the front in list order, numbers outside the header skipped,
    // and the others follow in logical order: five columns with order 3, 1 show as 3, 1, 0, 2, 4.
    int ziel = 0;
    for (int c : FReihenfolge)
        if (c >= 0 && c < header()->count())
            header()->moveSection(header()->visualIndex(c), ziel++);
}
