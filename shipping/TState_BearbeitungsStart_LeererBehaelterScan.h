#pragma once

#include "TAbstractMultipurposePanelState.h"

// The order has no container yet: an empty one scanned is assigned to the order and its process
// combination.
class TState_BearbeitungsStart_LeererBehaelterScan : public TAbstractMultipurposePanelState
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsStart_LeererBehaelterScan";
    using TAbstractMultipurposePanelState::TAbstractMultipurposePanelState;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;
    void btnZurueckClick() override;

private:
    void Scan(const QString& AText);
};
