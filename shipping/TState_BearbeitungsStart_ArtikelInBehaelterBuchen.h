#pragma once

#include "TState_BearbeitungsStart_Abschluss.h"

// The container just assigned to the order: the worker confirms putting the article in, or goes
// back and the container is free again.
class TState_BearbeitungsStart_ArtikelInBehaelterBuchen : public TState_BearbeitungsStart_Abschluss
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsStart_ArtikelInBehaelterBuchen";
    using TState_BearbeitungsStart_Abschluss::TState_BearbeitungsStart_Abschluss;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    void ButtonsSchalten_Speziell() override;
    QString FussTip(bool& ALang) override;
    void btnBuchenClick() override;
    void btnZurueckClick() override;
};
