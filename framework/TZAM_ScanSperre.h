#pragma once

#include <QObject>

class QWidget;

// Keeps a scanner's input away from a window: the prefix key and everything up to the scanner's
// terminator are dropped, so a scan's Enter never presses the window's default button (the
// worker scans again after answering). Lives as a child of the window.
class TZAM_ScanSperre : public QObject
{
    Q_OBJECT
public:
    explicit TZAM_ScanSperre(QWidget* AFenster);

protected:
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override;

private:
    QWidget* FFenster;
    bool FScan = false;
    // The terminator's release belongs to the dropped scan too.
    int FLoslassen = 0;
};
