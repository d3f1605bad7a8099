#pragma once

#include "TAbstractBTNListState.h"

// "Druck WBS/Belege": goods slips by branch, or the documents of a customer order.
class TQIV_StateWBS_Beleg_Druck : public TAbstractBTNListState
{
public:
    static constexpr const char* CKlassenName = "TQIV_StateWBS_Beleg_Druck";
    using TAbstractBTNListState::TAbstractBTNListState;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override { return QStringLiteral("Druck WBS/Belege"); }
    QString FussTip(bool& ALang) override;
    void btnmButtonsClick(int AButtonIndex) override;
    void btnZurueckClick() override;

    // Where the goods-slip branch choice and the document print go back to: this list when the
    // menu opened it, else the menu.
    static void Zurueck(TAbstractState* AState);
};
