#pragma once

#include "TAbstractBTNListState.h"

// The goods-slip print's branch choice: a button per branch with containers or staging places
// waiting for a slip, read afresh on every drawing.
class TQIV_StateFilialauswahl : public TAbstractBTNListState
{
public:
    static constexpr const char* CKlassenName = "TQIV_StateFilialauswahl";
    using TAbstractBTNListState::TAbstractBTNListState;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override { return QStringLiteral("Druck Warenbegleitschein"); }
    QString FussTip(bool& ALang) override;
    void btnmButtonsClick(int AButtonIndex) override;
    void btnZurueckClick() override;

private:
    void ButtonsAnlegenFuerWBS();
};
