/*
 * Presents a TVRList and its nested child lists as a Qt item model. Each index stores, as its
 * internal pointer, the list that holds its row. FEltern, rebuilt by Neuaufbau, maps each child
 * list to the list and row it hangs under, so parent(), Knoten_4_Index and Ebene_4_Index walk
 * upward through that table without reading the index's own list. Check marks live in FChecked,
 * keyed by list and row, and every rebuild clears them. A user tick runs setData, then
 * Checked_Set, then CheckUmgeschaltet, while a tick from code calls Checked_Set directly.
 */
#include "TVTVRListModel.h"

#include <QBrush>

#include <algorithm>

TVTVRListModel::TVTVRListModel(QObject* AParent) : QAbstractItemModel(AParent) {}

void TVTVRListModel::VRList_Set(const TVRList* AListe)
{
    FListe = AListe;
    Neuaufbau();
}

void TVTVRListModel::Neuaufbau()
{
    beginResetModel();
    FEltern.clear();
    FChecked.clear();
    if (FListe)
        ElternSammeln(*FListe);
    endResetModel();
}

// Depth-first over every row. A row with a child list registers that list under (AListe, r) and
// recurses into it, so lists at any depth get an entry.
void TVTVRListModel::ElternSammeln(const TVRList& AListe)
{
    for (int r = 0; r < AListe.GetRowCount(); ++r)
        if (const TVRList* kind = AListe.GetRowChild(r)) {
            FEltern.insert(kind, {&AListe, r});
            ElternSammeln(*kind);
        }
}

QModelIndex TVTVRListModel::Index_4_Knoten(const TVTVRKnoten& AKnoten, int ACol) const
{
    if (!AKnoten.IsValid())
        return {};
    // Parent levels use column 0 because rowCount gives children only under column 0; ACol applies
    // only to the deepest level the node names. Example: node (5, 1, -1) with ACol 3 gives
    // index(5, 0), then row 1, column 3 under it.
    const QModelIndex zeile = index(AKnoten.Row, AKnoten.ChildRow < 0 ? ACol : 0);
    if (AKnoten.ChildRow < 0)
        return zeile;
    const QModelIndex kind = index(AKnoten.ChildRow, AKnoten.EnkelRow < 0 ? ACol : 0, zeile);
    if (AKnoten.EnkelRow < 0)
        return kind;
    return index(AKnoten.EnkelRow, ACol, kind);
}

// Uses the parent table only: the list behind an index may already be gone.
TVTVRKnoten TVTVRListModel::Knoten_4_Index(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid() || AIndex.model() != this)
        return {};
    // Starts with the index's own row and prepends each parent's row. Example: row 2 of the child
    // list of row 1, which is itself the child list of top row 5, gives pfad {5, 1, 2} and the
    // node (5, 1, 2). A list with no entry in FEltern yields an invalid node.
    QList<int> pfad{AIndex.row()};
    auto liste = static_cast<const TVRList*>(AIndex.internalPointer());
    while (liste != FListe) {
        const auto e = FEltern.constFind(liste);
        if (e == FEltern.cend())
            return {};
        pfad.prepend(e->Zeile);
        liste = e->Liste;
    }
    // Only the first three entries are used, so a deeper row comes back as its level-2 ancestor.
    return {pfad.at(0), pfad.size() > 1 ? pfad.at(1) : -1, pfad.size() > 2 ? pfad.at(2) : -1};
}

const TVRList* TVTVRListModel::Liste_4_Index(const QModelIndex& AIndex) const
{
    return AIndex.isValid() ? static_cast<const TVRList*>(AIndex.internalPointer()) : nullptr;
}

int TVTVRListModel::Ebene_4_Index(const QModelIndex& AIndex) const
{
    // Counts the hops up to a list with no parent entry: 0 for a row of the bound list, 1 for a
    // row of its child list.
    int ebene = 0;
    for (auto e = FEltern.constFind(Liste_4_Index(AIndex)); e != FEltern.cend(); e = FEltern.constFind(e->Liste))
        ++ebene;
    return ebene;
}

// No reset: the view keeps its focus and expansion.
void TVTVRListModel::CheckSupport_Set(bool AAn)
{
    FCheckSupport = AAn;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TVTVRListModel::Hauptspalte_Set(int ACol)
{
    FHauptspalte = ACol;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TVTVRListModel::Hintergrund_Set(TVTVRHintergrund AHintergrund)
{
    FHintergrund = std::move(AHintergrund);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void TVTVRListModel::CheckedFarbe_Set(const QColor& AFarbe)
{
    FCheckedFarbe = AFarbe;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

bool TVTVRListModel::Checked_Get(const QModelIndex& AIndex) const
{
    return Gueltig(AIndex) && FChecked.contains({Liste_4_Index(AIndex), AIndex.row()});
}

void TVTVRListModel::Checked_Set(const QModelIndex& AIndex, bool AChecked)
{
    if (!Gueltig(AIndex))
        return;
    // The key is list plus row, so a tick stays with that row of that list, whichever node path
    // reaches it.
    const TZeilenSchluessel k{Liste_4_Index(AIndex), AIndex.row()};
    if (AChecked)
        FChecked.insert(k);
    else
        FChecked.remove(k);
    const QModelIndex i = index(AIndex.row(), FHauptspalte, AIndex.parent());
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
    // The tick colours the whole row.
    if (FCheckedFarbe.isValid())
        Q_EMIT dataChanged(index(AIndex.row(), 0, AIndex.parent()),
                           index(AIndex.row(), columnCount() - 1, AIndex.parent()), {Qt::ForegroundRole});
}

QList<TVTVRKnoten> TVTVRListModel::CheckedKnoten_Get() const
{
    QList<TVTVRKnoten> knoten;
    for (const TZeilenSchluessel& k : FChecked) {
        // The key is turned back into a node through a temporary index. A key whose list is no
        // longer reachable from the bound list gives an invalid node and is skipped. Sorting uses
        // the member-wise order of TVTVRKnoten.
        const TVTVRKnoten n = Knoten_4_Index(createIndex(k.second, 0, const_cast<TVRList*>(k.first)));
        if (n.IsValid())
            knoten << n;
    }
    std::sort(knoten.begin(), knoten.end());
    return knoten;
}

QModelIndex TVTVRListModel::index(int ARow, int ACol, const QModelIndex& AParent) const
{
    if (!hasIndex(ARow, ACol, AParent))
        return {};
    // The parent row's child list becomes the internal pointer of every index under it. hasIndex
    // has already checked row and column against rowCount and columnCount.
    const TVRList* liste = AParent.isValid() ? Liste_4_Index(AParent)->GetRowChild(AParent.row()) : FListe;
    return createIndex(ARow, ACol, const_cast<TVRList*>(liste));
}

QModelIndex TVTVRListModel::parent(const QModelIndex& AIndex) const
{
    // A list with no entry in FEltern is the bound list, or nullptr for an invalid index, so such
    // an index gets the root as parent. A parent index always uses column 0.
    const auto e = FEltern.constFind(Liste_4_Index(AIndex));
    if (e == FEltern.cend())
        return {};
    return createIndex(e->Zeile, 0, const_cast<TVRList*>(e->Liste));
}

int TVTVRListModel::rowCount(const QModelIndex& AParent) const
{
    if (!FListe)
        return 0;
    if (!AParent.isValid())
        return FListe->GetRowCount();
    // Only column 0 has children. Gueltig rejects a parent row that its list no longer has.
    if (AParent.column() != 0 || !Gueltig(AParent))
        return 0;
    const TVRList* kind = Liste_4_Index(AParent)->GetRowChild(AParent.row());
    return kind ? kind->GetRowCount() : 0;
}

int TVTVRListModel::columnCount(const QModelIndex&) const { return FListe ? FListe->GetColumnCount() : 0; }

QVariant TVTVRListModel::data(const QModelIndex& AIndex, int ARole) const
{
    if (!Gueltig(AIndex) || AIndex.column() >= columnCount())
        return {};
    const TVRList& liste = *Liste_4_Index(AIndex);
    switch (ARole) {
    case Qt::DisplayRole: return liste.GetCellValueAsString(AIndex.row(), AIndex.column());
    // Alignment always comes from the bound list's columns, also for rows of child lists.
    case Qt::TextAlignmentRole: return int(FListe->GetColumn(AIndex.column()).Alignment);
    case Qt::BackgroundRole:
        if (FHintergrund) {
            const QColor c = FHintergrund(liste, AIndex.row(), Ebene_4_Index(AIndex));
            if (c.isValid())
                return QBrush(c);
        }
        return {};
    case Qt::ForegroundRole:
        if (FCheckSupport && FCheckedFarbe.isValid() && Checked_Get(AIndex))
            return QBrush(FCheckedFarbe);
        return {};
    case Qt::CheckStateRole:
        if (FCheckSupport && AIndex.column() == FHauptspalte)
            return Checked_Get(AIndex) ? Qt::Checked : Qt::Unchecked;
        return {};
    default: return {};
    }
}

bool TVTVRListModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
    if (ARole != Qt::CheckStateRole || !FCheckSupport || !Gueltig(AIndex))
        return false;
    const bool an = AValue.toInt() == Qt::Checked;
    Checked_Set(AIndex, an);
    // Emitted after the state is stored, so a handler that reads Checked_Get sees the new value.
    Q_EMIT CheckUmgeschaltet(AIndex, an);
    return true;
}

Qt::ItemFlags TVTVRListModel::flags(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without ItemIsUserCheckable the view still draws the box from data(), but a click does not
    // toggle it.
    if (FCheckSupport && FHakenBedienbar && AIndex.column() == FHauptspalte)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TVTVRListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole || ASection < 0 || ASection >= columnCount())
        return {};
    return FListe->GetColumn(ASection).Caption;
}

bool TVTVRListModel::Gueltig(const QModelIndex& AIndex) const
{
    const TVRList* liste = Liste_4_Index(AIndex);
    // A row number at or past the list's current count, left over from before the list shrank,
    // makes the index invalid.
    return liste && AIndex.model() == this && AIndex.row() < liste->GetRowCount();
}
