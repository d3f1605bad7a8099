#pragma once

#include "TInt32Trio.h"
#include "TIntTrio.h"

#include <QDateTime>
#include <QString>

// A reservation of branch stock (the branch-stock position file, zam_bfp): the reference it is
// kept for (letter, key, position), the product, branch, stock-type code and pieces, and when it
// was written (invalid for a record from before the time was kept).
struct TBFPSatz
{
    QString ExtKennung;
    TIntTrio ExtId;
    qint32 ExtNummer = 0;
    TInt32Trio ProduktId;
    qint16 Filiale = -1;
    QString Bestandsart;
    int Menge = 0;
    QDateTime Zeit;

    bool operator==(const TBFPSatz&) const = default;
};
