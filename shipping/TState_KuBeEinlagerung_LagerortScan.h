/*
 * Only gives the destination scan its own state name; all behaviour and the constructors come from
 * the abstract base.
 */
#pragma once

#include "TAbstractState_KuBeEinlagerung_LagerortScan.h"

// The destination scan of the putaway-and-shipping help.
class TState_KuBeEinlagerung_LagerortScan : public TAbstractState_KuBeEinlagerung_LagerortScan
{
public:
    static constexpr const char* CKlassenName = "TState_KuBeEinlagerung_LagerortScan";
    using TAbstractState_KuBeEinlagerung_LagerortScan::TAbstractState_KuBeEinlagerung_LagerortScan;
};
