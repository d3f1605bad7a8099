// The list display over a VR list: tree model, nodes and typed values, update brackets, options,
// row colours, check boxes, mouse and key signals; and the colour and font helpers.
#include "EZAM_Exception.h"
#include "TVTVRList.h"
#include "Vrtools.h"
#include "ZAMFarben.h"
#include "ZAMInfoKoords.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Column indices of the list that PlatzListe builds. They must follow the order of its ColumnAdd
// calls, and CSpaltenAnz is the column count, 7.
enum : int { CPlatz = 0, CArtikel, CMenge, CId, CPreis, CDatum, COk, CSpaltenAnz };

// Appends one row to AListe with a value in every column, each derived from AArtikel and AMenge so
// tests can predict cells. For example, AArtikel 12 and AMenge 7 give Artikel (1,12,0), Id
// (3,12,1), Preis 7 × 1.5 = 10.5, day 7 and Ok true, because 7 is odd.
void ZeileDazu(TVRList& AListe, const QString& APlatz, int AArtikel, int AMenge)
{
    // The array comes from the list itself, so the list needs all of its columns before any row is
    // added.
    TVRArray a = AListe.VRArray_ForRowAdd_Generate();
    String2VRItem(APlatz, a[CPlatz]);
    Int32Trio2VRItem(TInt32Trio(1, AArtikel, 0), a[CArtikel]);
    Integer2VRItem(AMenge, a[CMenge]);
    IntTrio2VRItem(TIntTrio(3, AArtikel, 1), a[CId]);
    Double2VRItem(AMenge * 1.5, a[CPreis]);
    // AMenge becomes the day of the month, so every call must pass a value that is a valid day of
    // January.
    Date2VRItem(QDate(2024, 1, AMenge), a[CDatum]);
    Boolean2VRItem(AMenge % 2 == 1, a[COk]);
    AListe.RowAdd(a);
}

// Places A (children a1, a2), B (none), C (child c1).
TVRList PlatzListe()
{
    // Column widths given here (120, 90, 50, 80, 60, 80, 40) are what the display shows after
    // binding. Id is added with visibility false.
    TVRList l;
    l.ColumnAdd(QStringLiteral("Platz"), vrtString, 120);
    l.ColumnAdd(QStringLiteral("Artikel"), vrtInt32Trio, 90);
    l.ColumnAdd(QStringLiteral("Menge"), vrtInteger, 50, true, Qt::AlignRight | Qt::AlignVCenter);
    l.ColumnAdd(QStringLiteral("Id"), vrtIntTrio, 80, false);
    l.ColumnAdd(QStringLiteral("Preis"), vrtDouble, 60);
    l.ColumnAdd(QStringLiteral("Datum"), vrtDate, 80);
    l.ColumnAdd(QStringLiteral("Ok"), vrtBoolean, 40);
    ZeileDazu(l, QStringLiteral("A"), 10, 3);
    ZeileDazu(l, QStringLiteral("B"), 20, 4);
    ZeileDazu(l, QStringLiteral("C"), 30, 5);
    // The child rows are added only after the three top rows exist, since RowChild_GoC takes the
    // index of an existing top row: 0 is A and 2 is C.
    ZeileDazu(l.RowChild_GoC(0), QStringLiteral("a1"), 11, 1);
    ZeileDazu(l.RowChild_GoC(0), QStringLiteral("a2"), 12, 7);
    ZeileDazu(l.RowChild_GoC(2), QStringLiteral("c1"), 31, 2);
    return l;
}

// Converts a node (top row plus child row, or -1 for the top row itself) and a column into the
// index of the view's own model, so tests can read data or find a cell rectangle.
QModelIndex Index(const TVTVRList& AView, const TVTVRKnoten& AKnoten, int ACol = 0)
{
    return AView.Model_Get()->Index_4_Knoten(AKnoten, ACol);
}

// Returns true only when the call throws EZAM_Exception carrying the illegal-parameter coordinate.
// Another EZAM_Exception, or no exception at all, gives false. Other exception types pass through.
bool RaisesIllegalerParameter(const std::function<void()>& AAufruf)
{
    try {
        AAufruf();
    } catch (const EZAM_Exception& e) {
        return e.Koord() == CZAM_Info_Fehler_Standard_IllegalerParameter;
    }
    return false;
}

} // namespace

class TestVTVRList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modellZeigtKindzeilenUnterIhrenEltern();
    void sichtbareSpaltenBreitenUndReihenfolge();
    void fokussierteUndMarkierteZeilenTypisiert();
    void beginEndUpdateVerschachteltUndZustandBleibt();
    void optionenMerkenUndZurueckgeben();
    void option128KlapptPerDoppelklickUm();
    void zeilenhintergrundAusHook();
    void checkboxenJeKnoten();
    void enterMeldetFokussiertenKnoten();
    void klicksMeldenSpalteKnotenUndKopf();
    void kopfOffsetLesenUndSetzen();
    void farbnummernUndSchrifthoehen();
};

void TestVTVRList::modellZeigtKindzeilenUnterIhrenEltern()
{
    TVRList l = PlatzListe();
    TVTVRListModel m;
    // The tester is attached before VRList_Set, so the bind, the rebuild and the unbind are all
    // checked for model consistency and reported through QtTest.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.VRList_Set(&l);

    // Only top rows count at the root, so A, B and C give 3. Child rows live one level down.
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(m.columnCount(), int(CSpaltenAnz));
    const QModelIndex a = m.index(0, 0);
    QCOMPARE(m.rowCount(a), 2);
    QCOMPARE(m.rowCount(m.index(1, 0)), 0);
    QCOMPARE(m.rowCount(m.index(2, 0)), 1);
    const QModelIndex a2 = m.index(1, 0, a);
    QCOMPARE(a2.data().toString(), QStringLiteral("a2"));
    // An Int32Trio cell is shown as its three numbers joined by dashes, so a2's (1,12,0) reads
    // "1-12-0".
    QCOMPARE(m.index(1, CArtikel, a).data().toString(), QStringLiteral("1-12-0"));
    QCOMPARE(m.parent(a2), a);
    QVERIFY(!m.parent(a).isValid());
    QCOMPARE(m.rowCount(a2), 0);
    // A has only two children, so row 2 under it yields an invalid index.
    QVERIFY(!m.index(2, 0, a).isValid());
    QCOMPARE(m.headerData(CMenge, Qt::Horizontal).toString(), QStringLiteral("Menge"));
    QCOMPARE(m.index(0, CMenge).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    // A node is {top row, child row}. A top row has child row -1, so a2 is {0,1} and C is {2,-1}.
    QCOMPARE(m.Knoten_4_Index(a2), (TVTVRKnoten{0, 1}));
    QCOMPARE(m.Knoten_4_Index(m.index(2, 0)), (TVTVRKnoten{2, -1}));
    // Index_4_Knoten and index() must agree: child 0 of C in column Menge is the same cell either
    // way.
    QCOMPARE(m.Index_4_Knoten({2, 0}, CMenge), m.index(0, CMenge, m.index(2, 0)));
    QCOMPARE(m.Ebene_4_Index(a2), 1);
    QCOMPARE(m.Ebene_4_Index(a), 0);
    // Liste_4_Index gives the child list that holds a child row, which is the same object as the
    // list's own child of row 0.
    QCOMPARE(m.Liste_4_Index(a2), static_cast<const TVRList*>(l.GetRowChild(0)));

    // A child list made after binding appears with the rebuild.
    ZeileDazu(l.RowChild_GoC(1), QStringLiteral("b1"), 21, 1);
    m.Neuaufbau();
    const QModelIndex b1 = m.index(0, 0, m.index(1, 0));
    QCOMPARE(b1.data().toString(), QStringLiteral("b1"));
    QCOMPARE(m.parent(b1), m.index(1, 0));

    // Unbinding empties the model completely, columns included.
    m.VRList_Set(nullptr);
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.columnCount(), 0);
}

void TestVTVRList::sichtbareSpaltenBreitenUndReihenfolge()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    for (int c = 0; c < CSpaltenAnz; ++c) {
        // Id is the only column added as invisible, so it alone is hidden. Every shown column
        // takes its width from the list's column record.
        QCOMPARE(lv.isColumnHidden(c), c == CId);
        if (c != CId)
            QCOMPARE(lv.columnWidth(c), l.GetColumn(c).Width);
    }

    l.SetColumnVisible(CId, true);
    l.SetColumnVisible(CPreis, false);
    lv.setColumnWidth(CPlatz, 200);
    // Refresh reads visibility and width from the list again.
    lv.Refresh();
    QVERIFY(!lv.isColumnHidden(CId));
    // Id now shows with the width from its ColumnAdd call, 80.
    QCOMPARE(lv.columnWidth(CId), 80);
    QVERIFY(lv.isColumnHidden(CPreis));
    // A width set on the display survives the refresh until the list's own width changes.
    QCOMPARE(lv.columnWidth(CPlatz), 200);
    l.SetColumnWidth(CPlatz, 70);
    lv.Refresh();
    QCOMPARE(lv.columnWidth(CPlatz), 70);

    // The order names the columns to put first, and the rest keep their logical order. The
    // resulting visual order is Menge, Platz, Artikel, Id, Preis, Datum, Ok.
    lv.SpaltenReihenfolge_Set({CMenge, CPlatz});
    lv.Refresh();
    QCOMPARE(lv.header()->visualIndex(CMenge), 0);
    QCOMPARE(lv.header()->visualIndex(CPlatz), 1);
    QCOMPARE(lv.header()->visualIndex(CArtikel), 2);
    QCOMPARE(lv.header()->visualIndex(COk), CSpaltenAnz - 1);
    // A new order replaces the previous one rather than extending it, and it applies without
    // Refresh: Artikel, then Platz and Menge in logical order.
    lv.SpaltenReihenfolge_Set({CArtikel});
    QCOMPARE(lv.header()->visualIndex(CArtikel), 0);
    QCOMPARE(lv.header()->visualIndex(CPlatz), 1);
    QCOMPARE(lv.header()->visualIndex(CMenge), 2);
    // Another list comes in its own order.
    TVRList andere = PlatzListe();
    lv.VRList_Set(&andere);
    QCOMPARE(lv.header()->visualIndex(CArtikel), int(CArtikel));
    lv.VRList_Set(&l);

    // The main column is the one that carries the tree, so treePosition follows it.
    lv.Hauptspalte_Set(CArtikel);
    QCOMPARE(lv.treePosition(), int(CArtikel));
    QCOMPARE(lv.Hauptspalte_Get(), int(CArtikel));
}

void TestVTVRList::fokussierteUndMarkierteZeilenTypisiert()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    // Binding a list leaves no row focused.
    QVERIFY(!lv.GetFocusedNode().IsValid());

    lv.SetFocusedNode({0, 1});
    QCOMPARE(lv.GetFocusedRow(), 0);
    QCOMPARE(lv.GetFocusedChildRow(), 1);
    const TVTVRKnoten k = lv.GetFocusedNode();
    // Every typed getter reads a2's cells: Platz "a2", Menge 7, Preis 10.5 (7 × 1.5), day 7, and
    // Ok true because 7 is odd.
    QCOMPARE(lv.GetCellValueAsString(k, CPlatz), QStringLiteral("a2"));
    QCOMPARE(lv.GetCellValueAsInt32Trio(k, CArtikel), TInt32Trio(1, 12, 0));
    QCOMPARE(lv.GetCellValueAsIntTrio(k, CId), TIntTrio(3, 12, 1));
    QCOMPARE(lv.GetCellValueAsInteger(k, CMenge), 7);
    QCOMPARE(lv.GetCellValueAsDouble(k, CPreis), 10.5);
    QCOMPARE(lv.GetCellValueAsDate(k, CDatum), QDate(2024, 1, 7));
    QVERIFY(lv.GetCellValueAsBoolean(k, COk));
    // Read as a character, a string cell gives its first character.
    QCOMPARE(lv.GetCellValueAsChar(k, CPlatz), QChar(u'a'));

    lv.SetFocusedNode({1, -1});
    QCOMPARE(lv.GetCellValueAsString(lv.GetFocusedNode(), CPlatz), QStringLiteral("B"));
    QCOMPARE(lv.GetFocusedChildRow(), -1);
    // In single selection, focusing a row also selects it and drops the earlier selection.
    QCOMPARE(lv.GetSelectedNodes(), QList<TVTVRKnoten>({{1, -1}}));

    lv.OptionSetzen(CVTVRList_MehrfachAuswahl);
    lv.SelectNode({2, 0});
    lv.SelectNode({0, 0});
    // Selected nodes come back ordered by top row, then child row, not in the order they were
    // selected.
    QCOMPARE(lv.GetSelectedNodes(), QList<TVTVRKnoten>({{0, 0}, {1, -1}, {2, 0}}));
    QCOMPARE(lv.GetFirstSelectedNode(), (TVTVRKnoten{0, 0}));
    // Passing false deselects just that node and keeps the others.
    lv.SelectNode({1, -1}, false);
    QCOMPARE(lv.GetSelectedNodes(), QList<TVTVRKnoten>({{0, 0}, {2, 0}}));
    QCOMPARE(lv.GetCellValueAsString(lv.GetSelectedNodes().last(), CPlatz), QStringLiteral("c1"));

    // Each of these must be refused: the default node, top row 3 past C, child 0 of B (which has
    // none), and child 2 of A (which has only two).
    for (const TVTVRKnoten& falsch : {TVTVRKnoten{}, TVTVRKnoten{3, -1}, TVTVRKnoten{1, 0}, TVTVRKnoten{0, 2}})
        QVERIFY(RaisesIllegalerParameter([&] { lv.GetCellValueAsInteger(falsch, CMenge); }));
}

void TestVTVRList::beginEndUpdateVerschachteltUndZustandBleibt()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    // Expansion, focus and a display width are set before the update to show that they survive the
    // rebuild.
    lv.expand(Index(lv, {0, -1}));
    lv.SetFocusedNode({0, 1});
    lv.setColumnWidth(CArtikel, 150);
    // Counting model resets shows how many rebuilds the nested update causes.
    QSignalSpy resets(lv.Model_Get(), &QAbstractItemModel::modelReset);

    // Update brackets nest, so only the outer EndUpdate rebuilds. Painting is off while any
    // bracket is open.
    lv.BeginUpdate();
    lv.BeginUpdate();
    QVERIFY(lv.IsUpdating());
    QVERIFY(!lv.updatesEnabled());
    ZeileDazu(l, QStringLiteral("D"), 40, 6);
    l.GetRowChild(0)->SetCellValueAsString(1, CPlatz, QStringLiteral("a2neu"));
    // A Refresh inside the bracket causes no reset of its own. The single reset happens at the
    // outermost EndUpdate.
    lv.Refresh();
    lv.EndUpdate();
    QCOMPARE(resets.count(), 0);
    QVERIFY(lv.IsUpdating());
    lv.EndUpdate();
    QCOMPARE(resets.count(), 1);
    QVERIFY(!lv.IsUpdating());
    QVERIFY(lv.updatesEnabled());
    lv.EndUpdate(); // unbalanced: nothing happens
    QCOMPARE(resets.count(), 1);

    // D was added as a fourth top row during the update.
    QCOMPARE(lv.Model_Get()->rowCount(), 4);
    QCOMPARE(Index(lv, {0, 1}).data().toString(), QStringLiteral("a2neu"));
    // The focused node, the selection, A's expansion and the width of 150 all outlast the rebuild.
    QCOMPARE(lv.GetFocusedNode(), (TVTVRKnoten{0, 1}));
    QCOMPARE(lv.GetSelectedNodes(), QList<TVTVRKnoten>({{0, 1}}));
    QVERIFY(lv.isExpanded(Index(lv, {0, -1})));
    QVERIFY(!lv.isExpanded(Index(lv, {2, -1})));
    QCOMPARE(lv.columnWidth(CArtikel), 150);

    // Another list starts afresh.
    TVRList andere = PlatzListe();
    lv.VRList_Set(&andere);
    // Binding a different list resets focus and expansion, and takes the width from the list again
    // (Artikel 90).
    QVERIFY(!lv.GetFocusedNode().IsValid());
    QVERIFY(!lv.isExpanded(Index(lv, {0, -1})));
    QCOMPARE(lv.columnWidth(CArtikel), 90);
}

void TestVTVRList::optionenMerkenUndZurueckgeben()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    lv.resize(500, 300);
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    // A display that was never given options reports a default-constructed option record.
    QCOMPARE(lv.Optionen_Get(), TVTVRListOptionen());

    TVTVRListOptionen o;
    // Options are bits combined with |. BaumKnoepfe is left out, so the root gets no decoration.
    o.Optionen = CVTVRList_MehrfachAuswahl | CVTVRList_CheckSupport | CVTVRList_ToggleOnDblClick |
                 CVTVRList_KopfSichtbar | CVTVRList_Wechselfarben;
    o.Zeilenhoehe = 30;
    o.Kopfhoehe = 25;
    o.KopfSchriftgroesse = 12;
    o.ListSchriftgroesse = 10;
    lv.Optionen_Set(o);
    const TVTVRListOptionen gemerkt = lv.Optionen_Get();
    QCOMPARE(gemerkt, o);

    // Resetting to defaults returns to single selection and an 8-point list font.
    lv.Optionen_Set(TVTVRListOptionen());
    QCOMPARE(lv.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(lv.font().pointSize(), 8);

    // Setting the remembered record restores every part, which shows that Optionen_Get returns all
    // it was given.
    lv.Optionen_Set(gemerkt);
    QCOMPARE(lv.Optionen_Get(), o);
    QVERIFY(lv.OptionGesetzt(CVTVRList_ToggleOnDblClick));
    QVERIFY(!lv.OptionGesetzt(CVTVRList_BaumKnoepfe));
    QCOMPARE(lv.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(lv.Model_Get()->CheckSupport_Get());
    QVERIFY(!lv.rootIsDecorated());
    QVERIFY(lv.alternatingRowColors());
    QCOMPARE(lv.header()->font().pointSize(), 12);
    QCOMPARE(lv.font().pointSize(), 10);
    // Zeilenhoehe is the pixel height of each row and Kopfhoehe that of the header, so B's row is
    // 30 high.
    QCOMPARE(lv.visualRect(Index(lv, {1, -1})).height(), 30);
    QCOMPARE(lv.header()->height(), 25);

    // The parts can be set one by one too.
    lv.Zeilenhoehe_Set(36);
    lv.Kopfhoehe_Set(34);
    lv.KopfSchriftgroesse_Set(16);
    lv.ListSchriftgroesse_Set(15);
    // Each part setter applies at once, without a full Optionen_Set.
    QCOMPARE(lv.visualRect(Index(lv, {1, -1})).height(), 36);
    QCOMPARE(lv.header()->height(), 34);
    QCOMPARE(lv.header()->font().pointSize(), 16);
    QCOMPARE(lv.font().pointSize(), 15);
    // Clearing one bit hides the header and leaves the stored sizes, such as the row height 36,
    // untouched.
    lv.OptionSetzen(CVTVRList_KopfSichtbar, false);
    QVERIFY(lv.isHeaderHidden());
    QCOMPARE(lv.Optionen_Get().Zeilenhoehe, 36);
}

void TestVTVRList::option128KlapptPerDoppelklickUm()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    lv.resize(500, 300);
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    const QModelIndex a0 = Index(lv, {0, -1});
    // Double-clicks at the centre of the cell of AKnoten in column ACol, as a user would.
    auto doppelklick = [&](const TVTVRKnoten& AKnoten, int ACol) {
        QTest::mouseDClick(lv.viewport(), Qt::LeftButton, {}, lv.visualRect(Index(lv, AKnoten, ACol)).center());
    };

    // Without ToggleOnDblClick, a double-click does not expand A.
    doppelklick({0, -1}, CArtikel);
    QVERIFY(!lv.isExpanded(a0));

    // With the option, a double-click on a top row toggles it in any column, not only the tree
    // column.
    lv.OptionSetzen(CVTVRList_ToggleOnDblClick);
    doppelklick({0, -1}, CArtikel);
    QVERIFY(lv.isExpanded(a0));
    // A child row has nothing to toggle; its parent stays open.
    doppelklick({0, 1}, CMenge);
    QVERIFY(lv.isExpanded(a0));
    doppelklick({0, -1}, CPlatz);
    QVERIFY(!lv.isExpanded(a0));
    // A row without children stays as it is.
    doppelklick({1, -1}, CPlatz);
    QVERIFY(!lv.isExpanded(Index(lv, {1, -1})));

    // Once the option is cleared again, double-clicks in either column leave A closed.
    lv.OptionSetzen(CVTVRList_ToggleOnDblClick, false);
    doppelklick({0, -1}, CArtikel);
    QVERIFY(!lv.isExpanded(a0));
    doppelklick({0, -1}, CPlatz);
    QVERIFY(!lv.isExpanded(a0));
}

void TestVTVRList::zeilenhintergrundAusHook()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    // Records each hook call as (list holding the row, row in that list, level) so the arguments
    // can be checked.
    QList<std::tuple<const TVRList*, int, int>> aufrufe;
    const QColor gelb(255, 255, 191), rot(255, 170, 170);
    // The hook returns the background of a row. An invalid QColor means no background role at all.
    // Level 0 colours even top rows yellow, and level 1 colours children with Menge above 5 red.
    lv.Hintergrund_Set([&](const TVRList& AListe, int AZeile, int AEbene) {
        aufrufe.append({&AListe, AZeile, AEbene});
        if (AEbene == 0)
            return AZeile % 2 == 0 ? gelb : QColor();
        return AListe.GetCellValueAsInteger(AZeile, CMenge) > 5 ? rot : QColor();
    });
    auto hintergrund = [&](const TVTVRKnoten& k, int c) { return Index(lv, k, c).data(Qt::BackgroundRole); };

    // A is row 0 (even), so it is yellow in every column. B is row 1 and has none. C is row 2,
    // yellow again.
    QCOMPARE(hintergrund({0, -1}, CMenge).value<QBrush>().color(), gelb);
    QVERIFY(!hintergrund({1, -1}, CPlatz).isValid());
    QCOMPARE(hintergrund({2, -1}, CPlatz).value<QBrush>().color(), gelb);
    aufrufe.clear();
    // a2 is child 1 of A with Menge 7, so it is red. The hook runs once, with A's child list, row
    // 1 and level 1.
    QCOMPARE(hintergrund({0, 1}, CPlatz).value<QBrush>().color(), rot);
    QCOMPARE(aufrufe.size(), 1);
    QCOMPARE(aufrufe[0], std::make_tuple(static_cast<const TVRList*>(l.GetRowChild(0)), 1, 1));
    // a1 has Menge 1, not above 5, so it has no background.
    QVERIFY(!hintergrund({0, 0}, CPlatz).isValid());

    // An empty function removes the hook, and no row has a background afterwards.
    lv.Hintergrund_Set({});
    QVERIFY(!hintergrund({0, -1}, CPlatz).isValid());
}

void TestVTVRList::checkboxenJeKnoten()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    TVTVRListModel* m = lv.Model_Get();
    // Without CheckSupport, cells neither report a check state nor allow checking.
    QVERIFY(!Index(lv, {0, -1}).data(Qt::CheckStateRole).isValid());
    QVERIFY(!(m->flags(Index(lv, {0, -1})) & Qt::ItemIsUserCheckable));

    lv.OptionSetzen(CVTVRList_CheckSupport);
    // With it, only the main column of a row is checkable, child rows included, and each starts
    // unchecked.
    QVERIFY(m->flags(Index(lv, {0, 1})) & Qt::ItemIsUserCheckable);
    QVERIFY(!(m->flags(Index(lv, {0, 1}, CMenge)) & Qt::ItemIsUserCheckable));
    QCOMPARE(Index(lv, {0, 1}).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    QSignalSpy umgeschaltet(&lv, &TVTVRList::NodeChecked);
    lv.SetFocusedNode({0, 1});
    // Space toggles the check box of the focused node and emits NodeChecked with the node and the
    // new state.
    QTest::keyClick(&lv, Qt::Key_Space);
    QCOMPARE(umgeschaltet.count(), 1);
    QCOMPARE(umgeschaltet.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten({0, 1}));
    QCOMPARE(umgeschaltet.last().at(1), QVariant(true));
    QVERIFY(lv.Checked_Get({0, 1}));
    QCOMPARE(Index(lv, {0, 1}).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QTest::keyClick(&lv, Qt::Key_Space);
    QCOMPARE(umgeschaltet.last().at(1), QVariant(false));
    QVERIFY(!lv.Checked_Get({0, 1}));

    // Set from code: no signal; the marks survive a refresh.
    lv.Checked_Set({2, -1}, true);
    lv.Checked_Set({0, 0}, true);
    QCOMPARE(umgeschaltet.count(), 2);
    lv.Refresh();
    // Checked nodes come back ordered by top row, then child row, so {0,0} comes before {2,-1}.
    QCOMPARE(lv.GetCheckedNodes(), QList<TVTVRKnoten>({{0, 0}, {2, -1}}));
    lv.Checked_Set({0, 0}, false);
    QCOMPARE(lv.GetCheckedNodes(), QList<TVTVRKnoten>({{2, -1}}));

    // The check box moves with the main column, and the existing marks stay.
    lv.Hauptspalte_Set(CMenge);
    QVERIFY(m->flags(Index(lv, {1, -1}, CMenge)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(m->flags(Index(lv, {1, -1})) & Qt::ItemIsUserCheckable));
    QVERIFY(lv.Checked_Get({2, -1}));
}

void TestVTVRList::enterMeldetFokussiertenKnoten()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    QSignalSpy enter(&lv, &TVTVRList::KeyEnter);

    // Return emits KeyEnter with the focused node.
    lv.SetFocusedNode({2, 0});
    QTest::keyClick(&lv, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(enter.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten({2, 0}));
    lv.SetFocusedNode({1, -1});
    // The keypad Enter key counts as Enter too.
    QTest::keyClick(&lv, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten({1, -1}));

    // With no current index, Enter reports the first top row.
    lv.setCurrentIndex({});
    QTest::keyClick(&lv, Qt::Key_Return);
    QCOMPARE(enter.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten({0, -1}));

    // A list without rows still emits KeyEnter, with the default (invalid) node. That makes four
    // emits in total.
    TVRList leer;
    leer.ColumnAdd(QStringLiteral("Platz"), vrtString);
    lv.VRList_Set(&leer);
    QTest::keyClick(&lv, Qt::Key_Return);
    QCOMPARE(enter.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten());
    QCOMPARE(enter.count(), 4);

    // Other keys keep their meaning.
    lv.VRList_Set(&l);
    lv.SetFocusedNode({0, -1});
    // Arrow keys keep normal navigation and emit no KeyEnter.
    QTest::keyClick(&lv, Qt::Key_Down);
    QCOMPARE(lv.GetFocusedNode(), (TVTVRKnoten{1, -1}));
    QCOMPARE(enter.count(), 4);
}

void TestVTVRList::klicksMeldenSpalteKnotenUndKopf()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    lv.resize(700, 300);
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    // Expanding every row gives child rows a visible rectangle to click.
    lv.expandAll();
    QSignalSpy zelle(&lv, &TVTVRList::ColumnNodeClick);
    QSignalSpy kopf(&lv, &TVTVRList::HeaderClick);

    // A click on a cell emits ColumnNodeClick with the node and the logical column.
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, lv.visualRect(Index(lv, {0, 1}, CMenge)).center());
    QCOMPARE(zelle.count(), 1);
    QCOMPARE(zelle.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten({0, 1}));
    QCOMPARE(zelle.last().at(1).toInt(), int(CMenge));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, lv.visualRect(Index(lv, {1, -1}, CArtikel)).center());
    QCOMPARE(zelle.last().at(0).value<TVTVRKnoten>(), TVTVRKnoten({1, -1}));
    QCOMPARE(zelle.last().at(1).toInt(), int(CArtikel));
    // The click also moves the focus to the clicked row.
    QCOMPARE(lv.GetFocusedNode(), (TVTVRKnoten{1, -1}));

    QHeaderView* h = lv.header();
    // A point 5 pixels into the Preis section, halfway down the header.
    const QPoint preis(h->sectionViewportPosition(CPreis) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, preis);
    QCOMPARE(kopf.count(), 1);
    // HeaderClick carries only the logical column index.
    QCOMPARE(kopf.last(), QVariantList({int(CPreis)}));
}

void TestVTVRList::kopfOffsetLesenUndSetzen()
{
    TVRList l = PlatzListe();
    TVTVRList lv;
    lv.VRList_Set(&l);
    lv.resize(200, 200);
    lv.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lv));
    // HeaderOffset is the horizontal scroll position. The visible widths add up to
    // 120+90+50+60+80+40 = 440 pixels, well over the 200-pixel window, so 40 is reachable.
    QCOMPARE(lv.HeaderOffset_Get(), 0);
    lv.HeaderOffset_Set(40);
    QCOMPARE(lv.HeaderOffset_Get(), 40);
    QCOMPARE(lv.horizontalScrollBar()->value(), 40);
    // A refresh keeps the horizontal position.
    lv.Refresh();
    QCOMPARE(lv.HeaderOffset_Get(), 40);
    lv.HeaderOffset_Set(0);
    QCOMPARE(lv.HeaderOffset_Get(), 0);
}

void TestVTVRList::farbnummernUndSchrifthoehen()
{
    // A colour number holds red in the low byte, then green, then blue. So 255 is red 255, 32768 =
    // 128·256 is green 128, and 2101432 = 32·65536 + 16·256 + 184 gives (184,16,32).
    QCOMPARE(ZAMFarbe(255), QColor(255, 0, 0));
    QCOMPARE(ZAMFarbe(32768), QColor(0, 128, 0));
    QCOMPARE(ZAMFarbe(2101432), QColor(184, 16, 32));
    QCOMPARE(ZAMFarbe(0), QColor(0, 0, 0));
    // ZAMFarbeNummer packs the three bytes back in the same order.
    QCOMPARE(ZAMFarbeNummer(QColor(184, 16, 32)), 2101432);
    QCOMPARE(ZAMFarbeNummer(ZAMFarbe(CZAMFarbe_Rot)), CZAMFarbe_Rot);
    // Some named constants take their colour from the application palette instead of a fixed
    // value.
    QCOMPARE(ZAMFarbe(CZAMFarbe_ButtonFlaeche), QApplication::palette().color(QPalette::Button));
    QCOMPARE(ZAMFarbe(CZAMFarbe_Fenster), QApplication::palette().color(QPalette::Base));

    QFont f;
    // A negative height sets the pixel size to its magnitude. A positive one sets the point size
    // and clears the pixel size to -1. Zero leaves the font unchanged.
    ZAMSchriftHoeheSetzen(f, -11);
    QCOMPARE(f.pixelSize(), 11);
    ZAMSchriftHoeheSetzen(f, 9);
    QCOMPARE(f.pointSize(), 9);
    QCOMPARE(f.pixelSize(), -1);
    ZAMSchriftHoeheSetzen(f, 0);
    QCOMPARE(f.pointSize(), 9);
}

QTEST_MAIN(TestVTVRList)
#include "tst_vtvrlist.moc"
