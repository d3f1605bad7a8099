/*
 * Turns a window's visible widgets into text lines for scripts and dumps. Zeilen picks the window
 * (the one given or the active one) and writes its window line. It then offers the rest to each
 * registered extension in registration order. When none answers true, ElementZeilen collects the
 * shown widgets with Sammeln, sorts them by their place in the window, and writes each with
 * Schreiben under a kind prefix. All calls share one function-local registry of extensions, and
 * LabelText, OhneKuerzel and EineZeile bring texts to the single line a person sees.
 */
#include "TZAM_BildschirmText.h"

#include "TZAM_SkriptFenster.h"
#include "TZAM_SkriptListenText.h"
#include "TZAM_SkriptSichtbar.h"
#include "ZAMFarben.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace {
// The registry is created on first use. Its keys are the ids that DumpErweiterungRegistrieren
// hands out, and because a QMap iterates by ascending key, Zeilen offers the window to the
// extensions in the order they were registered.
QMap<int, TZAM_BildschirmText::TErweiterung>& Erweiterungen()
{
    static QMap<int, TZAM_BildschirmText::TErweiterung> e;
    return e;
}

// A widget to be written, paired with its top-left corner in the root's coordinates, which is the
// sort key of ElementZeilen.
struct TElement
{
    const QWidget* Widget;
    QPoint Ort;
};

QString Aus(const QWidget* AWidget)
{
    return AWidget->isEnabled() ? QString() : QStringLiteral(" [aus]");
}

// Builds "kind name: content" with " [aus]" added when the widget is disabled; the name appears
// only with AMitNamen and when it is not empty. For example, a line edit named "plz" showing
// "12345" gives "Feld plz: 12345".
QString Benannt(const char* AArt, const QWidget* AWidget, const QString& AInhalt, bool AMitNamen)
{
    const QString name = AMitNamen ? AWidget->objectName() : QString();
    return QStringLiteral("%1%2: %3%4")
        .arg(QLatin1String(AArt), name.isEmpty() ? QString() : QStringLiteral(" ") + name, AInhalt, Aus(AWidget));
}

// A button without caption is named in the dump only: its name is not on screen.
QString Caption(const QAbstractButton* AKnopf, bool AMitNamen)
{
    const QString c = TZAM_BildschirmText::EineZeile(TZAM_BildschirmText::OhneKuerzel(AKnopf->text()));
    // Without AMitNamen a button with no caption gives an empty text, so expect never sees object
    // names.
    return c.isEmpty() && AMitNamen ? QStringLiteral("(%1)").arg(AKnopf->objectName()) : c;
}

// Writes what the field shows rather than its content: each password character becomes one '*', so
// only the length is visible, and NoEcho writes nothing.
QString FeldText(const QLineEdit* AFeld)
{
    switch (AFeld->echoMode()) {
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit:
        return QString(AFeld->text().size(), u'*');
    case QLineEdit::NoEcho:
        return {};
    default:
        return AFeld->text();
    }
}

// Atomic elements are written and not entered; containers are entered.
bool IstAtomar(const QWidget* AWidget)
{
    return qobject_cast<const QLabel*>(AWidget) || qobject_cast<const QAbstractButton*>(AWidget) ||
           qobject_cast<const QLineEdit*>(AWidget) || qobject_cast<const QAbstractSpinBox*>(AWidget) ||
           qobject_cast<const QComboBox*>(AWidget) || qobject_cast<const QAbstractItemView*>(AWidget) ||
           qobject_cast<const QTextEdit*>(AWidget) || qobject_cast<const QPlainTextEdit*>(AWidget) ||
           qobject_cast<const QTabBar*>(AWidget) || qobject_cast<const QProgressBar*>(AWidget);
}

// Containers get a line of their own only when they carry a visible text (a group title, a status
// message, a window title); untitled panels are still entered, but they are not written.
bool HatZeile(const QWidget* AWidget)
{
    if (IstAtomar(AWidget) || qobject_cast<const QTabWidget*>(AWidget))
        return true;
    if (auto* gruppe = qobject_cast<const QGroupBox*>(AWidget))
        return !gruppe->title().isEmpty();
    if (auto* status = qobject_cast<const QStatusBar*>(AWidget))
        return !status->currentMessage().isEmpty();
    return !AWidget->windowTitle().isEmpty();
}

void Sammeln(const QWidget* AWurzel, const QWidget* AWidget, QList<TElement>& AElemente)
{
    for (QObject* o : AWidget->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Nothing of it on screen: neither are its children, which it clips.
        if (!w || w->isWindow() || !w->isVisibleTo(AWurzel) || TZAM_SkriptSichtbar::Rechteck(w).isEmpty())
            continue;
        // The tab widget writes its current tab itself.
        if (qobject_cast<QTabBar*>(w) && qobject_cast<const QTabWidget*>(AWidget))
            continue;
        // The container is appended before its children, so stable_sort keeps it ahead of any
        // child at the same place.
        if (HatZeile(w))
            AElemente.append({w, w->mapTo(AWurzel, QPoint(0, 0))});
        // Atomic widgets are not entered, so their inner parts (for example a spin box's line edit
        // or a view's viewport) are never written a second time.
        if (!IstAtomar(w))
            Sammeln(AWurzel, w, AElemente);
    }
}

// The order of the casts matters: QCheckBox and QRadioButton derive from QAbstractButton and must
// be tested before it, or they would come out as plain "Knopf" lines.
void Schreiben(const QWidget* AWidget, QStringList& AZeilen, bool AMitNamen)
{
    if (auto* l = qobject_cast<const QLabel*>(AWidget)) {
        const QString t = TZAM_BildschirmText::LabelText(l);
        // Red text is a refusal; the reader of a dump must see it.
        const bool rot = l->palette().color(l->foregroundRole()) == ZAMFarbe(CZAMFarbe_Rot);
        // A label whose visible text is empty writes no line, even though HatZeile counted it.
        if (!t.isEmpty())
            AZeilen.append((rot ? QStringLiteral("Label [rot]: ") : QStringLiteral("Label: ")) + t);
    } else if (auto* c = qobject_cast<const QCheckBox*>(AWidget)) {
        const char* mark = c->checkState() == Qt::Checked            ? "[x] "
                           : c->checkState() == Qt::PartiallyChecked ? "[-] "
                                                                     : "[ ] ";
        AZeilen.append(QStringLiteral("Haken: ") + QLatin1String(mark) + Caption(c, AMitNamen) + Aus(c));
    } else if (auto* r = qobject_cast<const QRadioButton*>(AWidget)) {
        AZeilen.append(QStringLiteral("Option: ") + (r->isChecked() ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) +
                       Caption(r, AMitNamen) + Aus(r));
    } else if (auto* b = qobject_cast<const QAbstractButton*>(AWidget)) {
        AZeilen.append(QStringLiteral("Knopf: ") + Caption(b, AMitNamen) + TZAM_BildschirmText::Farbe(b) + Aus(b));
    } else if (auto* e = qobject_cast<const QLineEdit*>(AWidget)) {
        AZeilen.append(Benannt("Feld", e, FeldText(e), AMitNamen));
    } else if (auto* s = qobject_cast<const QAbstractSpinBox*>(AWidget)) {
        AZeilen.append(Benannt("Feld", s, s->text(), AMitNamen));
    } else if (auto* k = qobject_cast<const QComboBox*>(AWidget)) {
        AZeilen.append(Benannt("Auswahl", k, TZAM_BildschirmText::EineZeile(k->currentText()), AMitNamen));
        // An open choice list lies over the window: its rows on screen below the combo box.
        if (k->view()->isVisible()) {
            QStringList liste;
            TZAM_SkriptListenText::Zeilen(k->view(), liste, false);
            // Keeps all but the first of the lines that TZAM_SkriptListenText::Zeilen writes for
            // the popup view.
            AZeilen += liste.mid(1);
        }
    } else if (auto* t = qobject_cast<const QTextEdit*>(AWidget)) {
        AZeilen.append(
            Benannt("Text", t, TZAM_BildschirmText::EineZeile(TZAM_SkriptSichtbar::FeldText(t)), AMitNamen));
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(AWidget)) {
        AZeilen.append(
            Benannt("Text", p, TZAM_BildschirmText::EineZeile(TZAM_SkriptSichtbar::FeldText(p)), AMitNamen));
    } else if (auto* v = qobject_cast<const QAbstractItemView*>(AWidget)) {
        TZAM_SkriptListenText::Zeilen(v, AZeilen, AMitNamen);
    } else if (auto* f = qobject_cast<const QProgressBar*>(AWidget)) {
        AZeilen.append(QStringLiteral("Fortschritt: ") + f->text());
    } else if (auto* tw = qobject_cast<const QTabWidget*>(AWidget)) {
        // Only the current tab's text is written; Sammeln skipped this widget's own tab bar, so
        // the tab appears once.
        AZeilen.append(QStringLiteral("Reiter: ") + TZAM_BildschirmText::OhneKuerzel(tw->tabText(tw->currentIndex())));
    } else if (auto* tb = qobject_cast<const QTabBar*>(AWidget)) {
        AZeilen.append(QStringLiteral("Reiter: ") + TZAM_BildschirmText::OhneKuerzel(tb->tabText(tb->currentIndex())));
    } else if (auto* g = qobject_cast<const QGroupBox*>(AWidget)) {
        AZeilen.append(QStringLiteral("Gruppe: ") + TZAM_BildschirmText::OhneKuerzel(g->title()));
    } else if (auto* st = qobject_cast<const QStatusBar*>(AWidget)) {
        AZeilen.append(QStringLiteral("Status: ") + TZAM_BildschirmText::EineZeile(st->currentMessage()));
    } else {
        // Reached only for containers that HatZeile accepted through their window title.
        AZeilen.append(QStringLiteral("Panel: ") + TZAM_BildschirmText::EineZeile(AWidget->windowTitle()));
    }
}
} // namespace

// Ids start at 1 and grow with each call for the whole process; they are not reused after removal.
int TZAM_BildschirmText::DumpErweiterungRegistrieren(TErweiterung AErweiterung)
{
    static int naechste = 0;
    Erweiterungen().insert(++naechste, std::move(AErweiterung));
    return naechste;
}

void TZAM_BildschirmText::DumpErweiterungEntfernen(int AId)
{
    // Removing an id that is unknown or already removed changes nothing.
    Erweiterungen().remove(AId);
}

QStringList TZAM_BildschirmText::Zeilen(QWidget* AFenster, bool AMitNamen)
{
    QWidget* fenster = AFenster ? AFenster : TZAM_SkriptFenster::AktivesFenster();
    // With no window given and no active window, the result is this single line.
    if (!fenster)
        return {QStringLiteral("Fenster: keines")};
    QStringList zeilen{FensterZeile(fenster)};
    // A copy: an extension may register another while it runs.
    const auto erweiterungen = Erweiterungen();
    // Empty functions are skipped. The first extension that answers true ends the dump, so
    // ElementZeilen never runs for that window.
    for (const TErweiterung& e : erweiterungen)
        if (e && e(fenster, zeilen, AMitNamen))
            return zeilen;
    ElementZeilen(fenster, zeilen, AMitNamen);
    return zeilen;
}

QString TZAM_BildschirmText::FensterZeile(const QWidget* AFenster)
{
    QString z = QStringLiteral("Fenster: ") + QLatin1String(AFenster->metaObject()->className());
    if (!AFenster->objectName().isEmpty())
        z += u' ' + AFenster->objectName();
    // A QDialog named "dlg" with the title "Suche" gives: Fenster: QDialog dlg "Suche".
    return z + QStringLiteral(" \"%1\"").arg(EineZeile(AFenster->windowTitle()));
}

void TZAM_BildschirmText::ElementZeilen(const QWidget* AWurzel, QStringList& AZeilen, bool AMitNamen)
{
    QList<TElement> elemente;
    // The root itself is not among the elements; its line is the window line that Zeilen writes.
    Sammeln(AWurzel, AWurzel, elemente);
    // Sorting is by y, then by x, and stable_sort keeps tree order for equal places. For example,
    // (x 40, y 10) comes before (x 0, y 20).
    std::stable_sort(elemente.begin(), elemente.end(), [](const TElement& A, const TElement& B) {
        return A.Ort.y() != B.Ort.y() ? A.Ort.y() < B.Ort.y() : A.Ort.x() < B.Ort.x();
    });
    for (const TElement& e : elemente)
        Schreiben(e.Widget, AZeilen, AMitNamen);
}

QString TZAM_BildschirmText::Farbe(const QWidget* AWidget)
{
    const QVariant f = AWidget->property("zamFarbe");
    if (!f.isValid())
        return {};
    // The lowest byte is written first: c = 0x0000FF gives " [#ff0000]".
    const int c = f.toInt();
    return QStringLiteral(" [#%1%2%3]")
        .arg(c & 0xff, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xff, 2, 16, QLatin1Char('0'));
}

QString TZAM_BildschirmText::LabelText(const QLabel* ALabel)
{
    QString t = ALabel->text();
    // Rich text is reduced to its plain text. Plain text loses its '&' marks only when the label
    // has a buddy, because Qt shows a label's mnemonic only in that case.
    if (ALabel->textFormat() == Qt::RichText || (ALabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    else if (ALabel->buddy())
        t = OhneKuerzel(t);
    // All line ends become '\n' before TZAM_SkriptSichtbar::LabelText picks the part on screen.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return EineZeile(TZAM_SkriptSichtbar::LabelText(ALabel, t));
}

QString TZAM_BildschirmText::OhneKuerzel(const QString& ACaption)
{
    QString s;
    s.reserve(ACaption.size());
    // For example, "&Datei && Ende" becomes "Datei & Ende", and a lone '&' at the end is dropped.
    for (qsizetype i = 0; i < ACaption.size(); ++i) {
        if (ACaption.at(i) == u'&') {
            if (i + 1 < ACaption.size() && ACaption.at(i + 1) == u'&')
                s += ACaption.at(++i);
            continue;
        }
        s += ACaption.at(i);
    }
    return s;
}

QString TZAM_BildschirmText::EineZeile(const QString& AText)
{
    // Built once; it matches runs of CR, LF and the Unicode line and paragraph separators.
    static const QRegularExpression umbruch(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    // Text without a break comes back unchanged, outer blanks included.
    if (!AText.contains(umbruch))
        return AText;
    // Each piece is trimmed and pieces left empty are dropped: "Name:\n  \n Meier " gives "Name:
    // Meier".
    QStringList teile = AText.split(umbruch, Qt::SkipEmptyParts);
    for (QString& t : teile)
        t = t.trimmed();
    teile.removeAll(QString());
    return teile.join(u' ');
}
