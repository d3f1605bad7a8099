#pragma once

#include "TAbstractVRListState.h"

// The goods-slip print's container choice: the containers and staging places of the chosen branch,
// one of them ticked at a time; "Buchen" prints its slip.
class TQIV_StateKommBehWahl : public TAbstractVRListState
{
public:
    static constexpr const char* CKlassenName = "TQIV_StateKommBehWahl";
    using TAbstractVRListState::TAbstractVRListState;

    void StateAnfangVariablenClear() override;
    void StateAnfangMaskeMalen() override;
    void ButtonsSchalten_Speziell() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    bool NeedCheckSupport() override { return true; }
    void vtVRListColumnNodeClick(int ACol, const TVTVRKnoten& ANode) override;
    void btnBuchenClick() override;
    void btnZurueckClick() override;

private:
    // The ticked row (-1: none), drawn into the list's boxes.
    int FAngekreuzt = -1;
    void KreuzeZeigen();
};
