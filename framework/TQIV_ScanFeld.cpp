#include "TQIV_ScanFeld.h"

#include "ZAMShortCut.h"

#include <QKeyEvent>

TQIV_ScanFeld::TQIV_ScanFeld(QWidget* AParent) : QLineEdit(AParent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void TQIV_ScanFeld::Starten()
{
    FAktiv = true;
}

void TQIV_ScanFeld::keyPressEvent(QKeyEvent* AEvent)
{
    if (!ZAMIstScanEnde(AEvent->key())) {
        QLineEdit::keyPressEvent(AEvent);
        return;
    }
    AEvent->accept();
    Beenden();
}

void TQIV_ScanFeld::focusOutEvent(QFocusEvent* AEvent)
{
    QLineEdit::focusOutEvent(AEvent);
    // Another window taking the focus (a message) does not end the scan.
    if (AEvent->reason() != Qt::ActiveWindowFocusReason && AEvent->reason() != Qt::PopupFocusReason)
        Beenden();
}

void TQIV_ScanFeld::Beenden()
{
    if (!FAktiv)
        return;
    FAktiv = false;
    // On the handheld the focus leaves the field, as it does on the device.
    if (QWidget* w = window())
        if (QWidget* ziel = w->findChild<QWidget*>(QStringLiteral("pnlAnzeige")))
            ziel->setFocus(Qt::OtherFocusReason);
    Q_EMIT Verlassen();
}
