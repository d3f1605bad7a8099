/*
 * Turns the rows of a list, table or tree view that are on screen into text lines for scripts.
 * Durchlaufen builds a TListe from the shown columns in screen order and the viewport's seen
 * rectangle. Ebene then walks the model row by row, recursing into expanded tree rows, and hands
 * each visible row's joined cells to a callback that can stop the walk. Zeilen uses that walk to
 * write a header line and up to CMaxZeilen rows plus a count of the rest. ZeileMitText uses it to
 * find the first row whose text contains a given string.
 */
#include "TZAM_SkriptListenText.h"

#include "TZAM_BildschirmText.h"
#include "TZAM_SkriptSichtbar.h"

#include <QBrush>
#include <QHeaderView>
#include <QListView>
#include <QTableView>
#include <QTreeView>

#include <functional>

namespace {
// Called for each row on screen, in screen order, with the row's index in its first shown column
// and its cells joined; false stops the walk.
using TZeile =
    std::function<bool(const QModelIndex& AIndex, const QString& AText, bool AGewaehlt, const QString& AEinzug)>;

// State of one walk, shared by every level of the recursion. Baum is the view as a tree view, else
// null, and Sichtfeld is in viewport coordinates.
struct TListe
{
    const QAbstractItemView* View;
    const QTreeView* Baum;
    QList<int> Spalten;
    QRect Sichtfeld;
    TZeile Zeile;
    // A row below the seen part (every later one is too), or the caller has what it wanted.
    bool Ende = false;
};

// List views have no header; their column order then follows the model.
const QHeaderView* Kopf(const QAbstractItemView* AView)
{
    if (auto* baum = qobject_cast<const QTreeView*>(AView))
        return baum->header();
    if (auto* tabelle = qobject_cast<const QTableView*>(AView))
        return tabelle->horizontalHeader();
    return nullptr;
}

// The columns that are shown and meet the seen part, in screen order.
QList<int> SichtbareSpalten(const QAbstractItemView* AView, const QRect& ASichtfeld)
{
    QList<int> spalten;
    const QAbstractItemModel* m = AView->model();
    if (auto* liste = qobject_cast<const QListView*>(AView))
        return {liste->modelColumn()};
    const QHeaderView* kopf = Kopf(AView);
    const int anzahl = m->columnCount(AView->rootIndex());
    for (int v = 0; v < anzahl; ++v) {
        // Maps screen position v to its model column, so moved sections come out in the order
        // shown.
        const int logisch = kopf ? kopf->logicalIndex(v) : v;
        if (logisch < 0 || (kopf && kopf->isSectionHidden(logisch)))
            continue;
        if (kopf) {
            const int links = kopf->sectionViewportPosition(logisch);
            // A section counts when any of its pixels lies in the seen part. With a seen part of
            // 0..199, a section at 190 with width 30 counts; one at 200 does not, and neither does
            // one at -30 with width 30, which ends at 0.
            if (links > ASichtfeld.right() || links + kopf->sectionSize(logisch) <= ASichtfeld.left())
                continue;
        }
        spalten.append(logisch);
    }
    return spalten;
}

// Only these views can hide rows; any other view hides none.
bool ZeileVersteckt(const QAbstractItemView* AView, int AZeile, const QModelIndex& AEltern)
{
    if (auto* baum = qobject_cast<const QTreeView*>(AView))
        return baum->isRowHidden(AZeile, AEltern);
    if (auto* tabelle = qobject_cast<const QTableView*>(AView))
        return tabelle->isRowHidden(AZeile);
    if (auto* liste = qobject_cast<const QListView*>(AView))
        return liste->isRowHidden(AZeile);
    return false;
}

QString Zelle(const QModelIndex& AIndex)
{
    QString text = TZAM_BildschirmText::EineZeile(AIndex.data(Qt::DisplayRole).toString());
    const QVariant haken = AIndex.data(Qt::CheckStateRole);
    // A checkable cell gets a box in front: a ticked cell "Rot" reads "[x] Rot", a partly ticked
    // one "[-] Rot", an unticked one "[ ] Rot".
    if (haken.isValid()) {
        const auto zustand = Qt::CheckState(haken.toInt());
        const char* mark = zustand == Qt::Checked ? "[x] " : zustand == Qt::PartiallyChecked ? "[-] " : "[ ] ";
        text.prepend(QLatin1String(mark));
    }
    return text;
}

void Ebene(TListe& AListe, const QModelIndex& AEltern, const QString& AEinzug)
{
    const QAbstractItemModel* m = AListe.View->model();
    const QItemSelectionModel* auswahl = AListe.View->selectionModel();
    const int anzahl = m->rowCount(AEltern);
    // Rows run top to bottom in these views (a list view may flow otherwise).
    const bool vonOben = AListe.Baum || qobject_cast<const QTableView*>(AListe.View);
    // Also stops when a deeper level has ended the walk.
    for (int r = 0; r < anzahl && !AListe.Ende; ++r) {
        if (ZeileVersteckt(AListe.View, r, AEltern))
            continue;
        const QModelIndex erste = m->index(r, 0, AEltern);
        // Column 0 is used for expansion and children; the first shown column gives the row's
        // position and the index handed to the callback. Durchlaufen calls this only when Spalten
        // has at least one column.
        const QModelIndex gezeigt = m->index(r, AListe.Spalten.first(), AEltern);
        // In these views the first row below the seen part ends the whole walk, outer levels
        // included.
        if (vonOben && AListe.View->visualRect(gezeigt).top() > AListe.Sichtfeld.bottom()) {
            AListe.Ende = true;
            break;
        }
        const bool aufgeklappt = AListe.Baum && m->hasChildren(erste) && AListe.Baum->isExpanded(erste);
        // The children of a row scrolled away above may still be on screen.
        if (TZAM_SkriptListenText::ZeileSichtbar(AListe.View, gezeigt, AListe.Sichtfeld)) {
            QStringList zellen;
            bool gewaehlt = false;
            for (int s : AListe.Spalten) {
                const QModelIndex i = m->index(r, s, AEltern);
                zellen.append(Zelle(i));
                // A row counts as selected when any of its shown cells is.
                gewaehlt = gewaehlt || (auswahl && auswahl->isSelected(i));
            }
            // A row the program coloured (a ticked row in blue) says so, as a coloured button does.
            const QVariant farbe = gezeigt.data(Qt::ForegroundRole);
            // Any foreground value that converts to a brush adds its colour name, e.g. "
            // [#0000ff]".
            const QString mark = farbe.canConvert<QBrush>()
                                     ? QStringLiteral(" [%1]").arg(farbe.value<QBrush>().color().name())
                                     : QString();
            // A false return from the callback ends the walk on every level.
            if (!AListe.Zeile(gezeigt, zellen.join(QStringLiteral(" | ")) + mark, gewaehlt, AEinzug)) {
                AListe.Ende = true;
                break;
            }
        }
        if (aufgeklappt)
            Ebene(AListe, erste, AEinzug + QStringLiteral("  "));
    }
}

// Hands AZeile the rows of AListe on screen.
void Durchlaufen(const QAbstractItemView* AListe, TZeile AZeile)
{
    // A view without a model has no rows.
    if (!AListe->model())
        return;
    const QRect sichtfeld = TZAM_SkriptListenText::Sichtfeld(AListe);
    TListe liste{AListe, qobject_cast<const QTreeView*>(AListe), SichtbareSpalten(AListe, sichtfeld), sichtfeld,
                 std::move(AZeile)};
    // With no column shown there are no rows to report.
    if (!liste.Spalten.isEmpty())
        Ebene(liste, AListe->rootIndex(), QStringLiteral("  "));
}
} // namespace

QRect TZAM_SkriptListenText::Sichtfeld(const QAbstractItemView* AListe)
{
    return TZAM_SkriptSichtbar::Rechteck(AListe->viewport());
}

bool TZAM_SkriptListenText::ZeileSichtbar(const QAbstractItemView* AListe, const QModelIndex& AIndex,
                                          const QRect& ASichtfeld)
{
    const QRect r = AListe->visualRect(AIndex);
    // True when the row's rectangle is valid and overlaps the seen part vertically; an empty seen
    // part shows no row.
    return r.isValid() && r.bottom() >= ASichtfeld.top() && r.top() <= ASichtfeld.bottom() && !ASichtfeld.isEmpty();
}

void TZAM_SkriptListenText::Zeilen(const QAbstractItemView* AListe, QStringList& AZeilen, bool AMitNamen)
{
    const QString name = AMitNamen ? AListe->objectName() : QString();
    AZeilen.append(name.isEmpty() ? QStringLiteral("Liste:") : QStringLiteral("Liste %1:").arg(name));
    const QHeaderView* kopf = Kopf(AListe);
    // The header line appears only when the header is shown and part of it is visible.
    if (AListe->model() && kopf && !kopf->isHidden() && !TZAM_SkriptSichtbar::Rechteck(kopf).isEmpty()) {
        QStringList titel;
        for (int s : SichtbareSpalten(AListe, Sichtfeld(AListe)))
            titel.append(TZAM_BildschirmText::EineZeile(
                AListe->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString()));
        AZeilen.append(QStringLiteral("  Kopf: ") + titel.join(QStringLiteral(" | ")));
    }
    int ausgegeben = 0;
    int uebrig = 0;
    Durchlaufen(AListe, [&](const QModelIndex&, const QString& AText, bool AGewaehlt, const QString& AEinzug) {
        // Past CMaxZeilen rows the walk only counts. With a limit of 50 and 70 rows on screen, it
        // writes 50 rows and "... 20 weitere Zeilen".
        if (ausgegeben >= CMaxZeilen) {
            ++uebrig;
            return true;
        }
        AZeilen.append(AEinzug + QStringLiteral("Zeile: ") + AText +
                       (AGewaehlt ? QStringLiteral(" [gewählt]") : QString()));
        ++ausgegeben;
        return true;
    });
    if (uebrig > 0)
        AZeilen.append(QStringLiteral("  ... %1 weitere Zeilen").arg(uebrig));
}

QModelIndex TZAM_SkriptListenText::ZeileMitText(const QAbstractItemView* AListe, const QString& AText)
{
    QModelIndex gefunden;
    Durchlaufen(AListe, [&](const QModelIndex& AIndex, const QString& AZeilenText, bool, const QString&) {
        // The text is compared with the whole row line, check boxes and colour mark included. The
        // first match ends the walk.
        if (AZeilenText.contains(AText))
            gefunden = AIndex;
        return !gefunden.isValid();
    });
    // The index is invalid when no row on screen matches.
    return gefunden;
}
