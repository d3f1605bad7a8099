#pragma once

#include "TVTVRListModel.h"
#include "TZAMArbeitsForm.h"
#include "TZAM_Gitterbox_Filialzuordnung.h"

#include <QList>
#include <memory>

class QPushButton;
class QVBoxLayout;
class TVRList;
class TVTVRList;

// Goods slips at the terminal: a button per branch that has containers or shipping staging places
// waiting for a slip, the chosen branch's list with check boxes (ticked rows in blue), and the print
// of the ticked rows; in collective mode "Alles Drucken" prints every waiting place at once.
class TfrmWarenbegleitschein : public TZAMArbeitsForm
{
    Q_OBJECT
public:
    TfrmWarenbegleitschein();
    ~TfrmWarenbegleitschein() override;

    int SelektierteFiliale() const { return FSelektierteFiliale; }
    const TZAM_Gitterbox_Filialzuordnung_Array& Gitterboxen_Filialzuordnungen() const
    {
        return FGitterboxen_Filialzuordnungen;
    }
    TVTVRList* Behaelterliste() const { return FvtBehaelterliste; }

protected:
    // Nothing here is scanned: a scan is dropped.
    void Gescannt(const QString&) override {}
    void showEvent(QShowEvent* AEvent) override;

private:
    // TfrmWarenbegleitschein.cpp: the branches, the list and the ticks.
    TVRList& Behaelterliste_GoC();
    void Aktualisieren();
    void FilialKnoepfeAnlegen();
    void FilialeZeigen(int AFiliale);
    // After a print, whatever its answer: the entries read again, the chosen branch's list again.
    void NachDemDruck();
    void FilialKnopfClick(int AFiliale);
    void HakenSetzen(int AModus);
    void vtBehaelterlisteGedrueckt(const QModelIndex& AIndex);
    void vtBehaelterlisteClick(const TVTVRKnoten& AKnoten);
    void btnAktualisierenClick();

    // TfrmWarenbegleitschein_Drucken.cpp.
    void btnDruckenClick();
    void btnAllesDruckenClick();
    void btnNachdruckWBSClick();

    int FSelektierteFiliale = -1;
    TZAM_Gitterbox_Filialzuordnung_Array FGitterboxen_Filialzuordnungen;
    std::unique_ptr<TVRList> FBehaelterliste;

    TVTVRList* FvtBehaelterliste = nullptr;
    QVBoxLayout* FFilialLayout = nullptr;
    QList<QPushButton*> FFilialKnoepfe;
    // The tick of the row a tap began on: a tap outside the box inverts it, one on the box is the box's.
    TVTVRKnoten FGedrueckt;
    bool FGedruecktHaken = false;
    bool FGezeigt = false;
};
