#pragma once

#include "TIntTrio.h"
#include "TZAM_Lager_BEW.h"

#include <QList>

// A storage movement of a booking record: pieces of one size from one place onto another, with
// the personalised-stock entries that move with them (-1 on the source, +1 on the target).
struct TZAM_ArtLager_Bewegung
{
    TIntTrio VonLagerortId;
    TIntTrio AnLagerortId;
    quint8 GrInd = 0;
    qint32 Menge = 0;
    TZAM_LVPB_Daten_Array LVPB;
    bool operator==(const TZAM_ArtLager_Bewegung&) const = default;
};
using TZAM_ArtLager_Bewegung_Array = QList<TZAM_ArtLager_Bewegung>;
