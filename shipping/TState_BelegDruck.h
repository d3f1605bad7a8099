#pragma once

#include "TAbstractVRListState.h"

// The documents of a customer order: the customer staging places with their orders; "Buchen"
// delivers the focused row's order and prints its documents.
class TState_BelegDruck : public TAbstractVRListState
{
public:
    static constexpr const char* CKlassenName = "TState_BelegDruck";
    using TAbstractVRListState::TAbstractVRListState;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    void ButtonsSchalten_Speziell() override;
    QString Caption_Get() override { return QStringLiteral("Druck Beleg"); }
    QString FussTip(bool& ALang) override;
    // A tap only focuses the row.
    void vtVRListColumnNodeClick(int, const TVTVRKnoten&) override {}
    void btnBuchenClick() override;
    void btnZurueckClick() override;
};
