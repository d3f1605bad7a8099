#pragma once

#include "TBNEPSatz.h"
#include "TIntTrio.h"

// A candidate of the shipping help: an open order line the scanned piece can belong to, and the
// staging place it was found on.
struct TQIV_BNEPSatzULagerort
{
    TBNEPSatz BNEPSatz;
    TIntTrio Lagerort;
    bool operator==(const TQIV_BNEPSatzULagerort&) const = default;
};
