#include "TZAM_ScanSperre.h"

#include "ZAMShortCut.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TZAM_ScanSperre::TZAM_ScanSperre(QWidget* AFenster) : QObject(AFenster), FFenster(AFenster)
{
    // The keys go to the window's focus widget, so the whole application is watched.
    qApp->installEventFilter(this);
}

bool TZAM_ScanSperre::eventFilter(QObject* AObjekt, QEvent* AEvent)
{
    const QEvent::Type typ = AEvent->type();
    if (typ == QEvent::Hide && AObjekt == FFenster) {
        // A window shown again starts without a scan.
        FScan = false;
        FLoslassen = 0;
        return false;
    }
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride)
        return false;
    auto* w = qobject_cast<QWidget*>(AObjekt);
    if (!w || w->window() != FFenster)
        return false;
    auto* e = static_cast<QKeyEvent*>(AEvent);
    const bool praefix = ZAMIstScanPraefix(e->key(), e->modifiers());
    switch (typ) {
    case QEvent::ShortcutOverride:
        // Taken as a key, so that no short cut of the window fires; the press is dropped below.
        if (!FScan && !praefix)
            return false;
        e->accept();
        return true;
    case QEvent::KeyPress:
        if (!FScan) {
            FScan = praefix;
            return praefix;
        }
        if (ZAMIstScanEnde(e->key())) {
            FScan = false;
            FLoslassen = e->key();
        }
        return true;
    default:
        if (FScan || praefix)
            return true;
        if (FLoslassen != 0 && e->key() == FLoslassen) {
            FLoslassen = 0;
            return true;
        }
        return false;
    }
}
