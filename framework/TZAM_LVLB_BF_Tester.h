#pragma once

#include "TInt32Trio.h"

#include <QList>

class IZAM_LagerBewegungEditServer;

// The stock consistency tester: a product's stock on the places and containers of each warehouse
// against the stock its branches hold in BF (of the types goods keep on places), size by size.
class TZAM_LVLB_BF_Tester
{
public:
    // True when both agree in every warehouse and size; each disagreement is written to the
    // protocol. Without AServer the movement service is created for the call.
    static bool KonsistenzTest(const TInt32Trio& AProduktId, IZAM_LagerBewegungEditServer* AServer = nullptr);
    // The same for many products read at once; AErster is the first of the list that fails. With
    // AGroessen (one per entry of AProdukte) only those sizes: what a booking moved.
    static bool KonsistenzTest(const QList<TInt32Trio>& AProdukte, TInt32Trio& AErster,
                               IZAM_LagerBewegungEditServer* AServer = nullptr, const QList<int>& AGroessen = {});
};
