#pragma once

#include "TAbstractState_KuBeEinlagerung_LagerortScan.h"

// The customer staging place a finished container of an incomplete order goes to.
class TState_BearbeitungsVersand_LagerortScan : public TAbstractState_KuBeEinlagerung_LagerortScan
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsVersand_LagerortScan";
    using TAbstractState_KuBeEinlagerung_LagerortScan::TAbstractState_KuBeEinlagerung_LagerortScan;

protected:
    const TStateKlasse* BasisKlasse() const override;
    bool ReservierungsVariante() const override { return false; }
};
