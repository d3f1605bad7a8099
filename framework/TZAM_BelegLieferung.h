#pragma once

#include "TZAM_PersArt_ExtVerweis.h"

#include <QMap>

// What a delivery of customer-order positions did (IZAM_LagerBewegungEditServer::Beleg_Ausliefern).
struct TZAM_BelegLieferung
{
    QMap<TZAM_PersArt_ExtVerweis, int> Stueck; // pieces that left the warehouse, per position reference
    bool Geliefert = false;                    // no order movement of the document stays open

    int Gesamt() const
    {
        int n = 0;
        for (int s : Stueck)
            n += s;
        return n;
    }
};
