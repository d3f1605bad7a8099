#pragma once

#include "TAbstractBTNListState.h"

// The orders (with their process combination) a scanned article of the processing start may go
// to: the worker chooses one, and the article scan takes the stored scan for it.
class TState_BearbeitungsStart_Belegwahl : public TAbstractBTNListState
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsStart_Belegwahl";
    using TAbstractBTNListState::TAbstractBTNListState;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void btnmButtonsClick(int AButtonIndex) override;
    void btnZurueckClick() override;
};
