#pragma once

#include <QtGlobal>

// A criterion of the document selection: the branch a document is booked by (-1 any).
struct TZAM_BelegSelektionsKriterien
{
    qint16 Filiale = -1;

    void Clear() { *this = TZAM_BelegSelektionsKriterien(); }
};
