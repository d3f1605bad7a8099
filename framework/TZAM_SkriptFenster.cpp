/*
 * Records the order in which top-level windows are shown or activated, and picks from it the
 * window and widget that scripted input goes to. Beobachten installs one application-wide event
 * filter that moves each shown or activated window to the end of a list. AktivesFenster walks that
 * list from its end when Qt reports no modal widget and no usable active window. Aktivieren and
 * Tastenziel build on AktivesFenster.
 */
#include "TZAM_SkriptFenster.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {
// A function-local static, created on first use; its QPointer entries turn null when their window
// is deleted.
QList<QPointer<QWidget>>& Reihenfolge()
{
    static QList<QPointer<QWidget>> r;
    return r;
}

// Counts only visible top-level windows of an ordinary kind.
bool IstFenster(const QWidget* AWidget)
{
    if (!AWidget || !AWidget->isWindow() || !AWidget->isVisible())
        return false;
    // A window that takes no focus (the wait window) lies over the one the worker uses.
    if (AWidget->windowFlags() & Qt::WindowDoesNotAcceptFocus)
        return false;
    const Qt::WindowType typ = AWidget->windowType();
    return typ != Qt::Popup && typ != Qt::ToolTip && typ != Qt::Desktop && typ != Qt::SplashScreen;
}
} // namespace

void TZAM_SkriptFenster::Beobachten()
{
    static QPointer<TZAM_SkriptFenster> beobachter;
    // A second call adds no second filter; the QPointer turns null if the watcher is destroyed, so
    // a later call installs a new one.
    if (beobachter || !qApp)
        return;
    beobachter = new TZAM_SkriptFenster(qApp);
    qApp->installEventFilter(beobachter);
}

bool TZAM_SkriptFenster::eventFilter(QObject* AObjekt, QEvent* AEreignis)
{
    if (AEreignis->type() == QEvent::Show || AEreignis->type() == QEvent::WindowActivate) {
        if (auto* w = qobject_cast<QWidget*>(AObjekt); w && w->isWindow()) {
            auto& r = Reihenfolge();
            // Drops deleted windows and any earlier entry of the same window, so each window
            // appears once, with the latest at the end.
            r.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
            r.append(w);
        }
    }
    // Only observes: every event goes on to its receiver.
    return false;
}

QWidget* TZAM_SkriptFenster::AktivesFenster()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* aktiv = QApplication::activeWindow(); IstFenster(aktiv))
        return aktiv;
    const auto& r = Reihenfolge();
    for (auto it = r.crbegin(); it != r.crend(); ++it)
        if (IstFenster(*it))
            return *it;
    // Falls back to the first qualifying top-level widget in Qt's order when no recorded window
    // qualifies.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IstFenster(w))
            return w;
    return nullptr;
}

void TZAM_SkriptFenster::Aktivieren()
{
    QWidget* fenster = AktivesFenster();
    // Nothing changes while a popup is open.
    if (fenster && QApplication::activeWindow() != fenster && !QApplication::activePopupWidget())
        QApplication::setActiveWindow(fenster);
}

QWidget* TZAM_SkriptFenster::Tastenziel()
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* fenster = AktivesFenster();
    if (!fenster)
        return nullptr;
    QWidget* fokus = fenster->focusWidget();
    // A hidden focus widget is passed over in favour of the window itself.
    return fokus && fokus->isVisible() ? fokus : fenster;
}
