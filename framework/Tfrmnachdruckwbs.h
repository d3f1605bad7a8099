#pragma once

#include "IZAM_EingangsbelegServer.h"
#include "TZAMForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

// Prints a goods slip of the warehouse once more, marked "Nachdruck"; nothing is booked.
class Tfrmnachdruckwbs : public TZAMForm
{
    Q_OBJECT
public:
    explicit Tfrmnachdruckwbs(QWidget* AParent = nullptr);
    ~Tfrmnachdruckwbs() override;

    // Set before the form is shown.
    void SetLager(int ALager) { FLager = ALager; }
    void SetDrucker(const QString& ADrucker) { FDrucker = ADrucker; }

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Laden();
    void btnDruckenClick();

    bool FBusy = false;
    int FLager = -1;
    QString FDrucker;
    std::unique_ptr<IZAM_EingangsbelegServer> FServer;
    QList<TZAM_WBS_Gedruckt> FScheine;

    QLabel* FlblHinweis;
    QTreeWidget* FlvScheine;
    QPushButton* FbtnDrucken;
    QPushButton* FbtnSchliessen;
};
