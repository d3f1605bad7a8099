#pragma once

#include "TIntTrio.h"

#include <QList>

// A container or shipping staging place of a warehouse with its branch assignment, no slip yet
// and goods: what the goods-slip choices offer for a branch.
struct TZAM_Gitterbox_Filialzuordnung
{
    TIntTrio LagerortId;
    qint16 Filiale = -1;
    int Anzahl = 0;           // pieces in or on it
    bool IstBehaelter = false; // a container rather than a staging place
    bool operator==(const TZAM_Gitterbox_Filialzuordnung&) const = default;
};
using TZAM_Gitterbox_Filialzuordnung_Array = QList<TZAM_Gitterbox_Filialzuordnung>;
