#pragma once

#include "TAbstractState_EinlagerungVersandhilfe.h"

// The article scan of the putaway-and-shipping help (menu entry 12).
class TState_EinlagerungVersandhilfe : public TAbstractState_EinlagerungVersandhilfe
{
public:
    static constexpr const char* CKlassenName = "TState_EinlagerungVersandhilfe";
    using TAbstractState_EinlagerungVersandhilfe::TAbstractState_EinlagerungVersandhilfe;

    void Vor_Anfang(bool& AWeiter) override;
};
