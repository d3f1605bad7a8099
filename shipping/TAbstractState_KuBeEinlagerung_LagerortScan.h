#pragma once

#include "TAbstractMultipurposePanelState.h"
#include "TIntTrio.h"

class TAbstractState_EinlagerungVersandhilfe;

// Where the piece of the shipping help goes: its customer staging place (or a branch's staging
// place for a task) is shown and must be scanned; the scan books the piece there.
class TAbstractState_KuBeEinlagerung_LagerortScan : public TAbstractMultipurposePanelState
{
public:
    static constexpr const char* CKlassenName = "TAbstractState_KuBeEinlagerung_LagerortScan";
    using TAbstractMultipurposePanelState::TAbstractMultipurposePanelState;

    void StateAnfangVariablenClear() override { FGescannteVBS.Clear(); }
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;
    void btnZurueckClick() override;

    // Back to the article scan, the order released.
    void ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();

protected:
    // The article scan this destination belongs to (the processing states have their own).
    virtual TAbstractState_EinlagerungVersandhilfe& Basis();

    TIntTrio FGescannteVBS; // another staging place scanned instead of the one given
    bool FDruckLaeuft = false;
    bool FWartemaskeSichtbar = false;
    bool FSiAbBelDrSelbstGestartet = false;
    bool FFehlerBeimBelegdruck = false;

private:
    void Malen();
    void ZielGescannt(const QString& AText);
    // The piece booked onto the customer staging place; false (with the warning shown) when refused.
    bool KundenbestellungBuchen();
    void KundenbestellungKomplett();
    void AufgabeBuchen();
    void WechselKUndenVBSCallback();
};
