/*
 * Builds a frameless, non-modal tool window with a bold caption and a centred, wrapping text,
 * drawn in button colours. Showing it centres it over its parent and remembers the window that was
 * active then. If the platform activates the wait window anyway, it hands activation back to that
 * window, or else to the parent's top-level window. Each change of caption or text, and each show,
 * repaints at once and processes pending non-input events, so the window stays current while the
 * caller blocks the event loop.
 */
#include "TZAMWarteForm.h"

#include "ZAMFarben.h"
#include "ZAMFormMitte.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int CSchriftCaption = -16;
constexpr int CSchriftText = -20;
} // namespace

TZAMWarteForm::TZAMWarteForm(QWidget* AParent) : TZAMForm(AParent, QStringLiteral("ZAMWarteForm"))
{
    // It takes no focus: a scan or key meant for the form below must not land here.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // Together with the no-focus flag and policy, showing does not take activation away from the
    // form below.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Not modal, so the form below keeps receiving input while this window is shown.
    setModal(false);

    auto* rahmen = new QFrame;
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setLineWidth(2);
    // The frame fills its own background so the palette's button colours cover the whole box.
    rahmen->setAutoFillBackground(true);
    QPalette p = rahmen->palette();
    p.setColor(QPalette::Window, ZAMFarbe(CZAMFarbe_ButtonFlaeche));
    p.setColor(QPalette::WindowText, ZAMFarbe(CZAMFarbe_ButtonText));
    rahmen->setPalette(p);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);

    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(12, 8, 12, 12);
    FlblCaption = new QLabel;
    FlblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont fc = FlblCaption->font();
    ZAMSchriftHoeheSetzen(fc, CSchriftCaption);
    fc.setBold(true);
    FlblCaption->setFont(fc);
    layout->addWidget(FlblCaption);
    FlblText = new QLabel;
    FlblText->setObjectName(QStringLiteral("lblText"));
    FlblText->setWordWrap(true);
    FlblText->setAlignment(Qt::AlignCenter);
    FlblText->setTextFormat(Qt::PlainText);
    QFont ft = FlblText->font();
    ZAMSchriftHoeheSetzen(ft, CSchriftText);
    FlblText->setFont(ft);
    layout->addWidget(FlblText, 1);

    // The defaults are set before the window is visible, so Zeichnen returns at once here.
    SetCaption(QStringLiteral("Bitte warten ..."));
    SetText(QStringLiteral("Ihre Anfrage ist in Bearbeitung"));
    resize(300, 140);
}

QString TZAMWarteForm::Caption() const
{
    return FlblCaption->text();
}

void TZAMWarteForm::SetCaption(const QString& ACaption)
{
    // The window title and the caption label always carry the same text.
    setWindowTitle(ACaption);
    FlblCaption->setText(ACaption);
    Zeichnen();
}

QString TZAMWarteForm::Text() const
{
    return FlblText->text();
}

void TZAMWarteForm::SetText(const QString& AText)
{
    FlblText->setText(AText);
    Zeichnen();
}

void TZAMWarteForm::setVisible(bool AVisible)
{
    // Only the change from hidden to shown centres the window and remembers the active window.
    // Repeated show calls neither move it nor replace the remembered window.
    if (AVisible && !isVisible()) {
        ZAMFormMitte(this, parentWidget());
        FUnter = QApplication::activeWindow();
    }
    TZAMForm::setVisible(AVisible);
    // After a hide, Zeichnen returns early because the window is no longer visible.
    Zeichnen();
}

bool TZAMWarteForm::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::WindowActivate) {
        // The QPointer becomes null if the remembered window was deleted or none was active; the
        // parent's top-level window is then used.
        QWidget* unter = FUnter ? FUnter.data() : (parentWidget() ? parentWidget()->window() : nullptr);
        // The window must not reactivate itself, for example when it was itself the active window
        // at show time.
        if (unter && unter != this && unter->isVisible())
            unter->activateWindow();
    }
    return TZAMForm::event(AEvent);
}

// The caller usually keeps the event loop busy right after showing or changing the window.
void TZAMWarteForm::Zeichnen()
{
    if (!isVisible())
        return;
    // repaint paints synchronously instead of queuing an update.
    repaint();
    // Pending paint and layout events are handled, while keys and clicks stay queued for the
    // window below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
