#pragma once

#include "TIntTrio.h"

#include <QDateTime>
#include <QList>
#include <QString>

// An order with one of its process combinations, as the processing start offers it for a scanned
// article: order key, formatted number, the customer's name, the order date, combination key and
// name.
struct TQIV_Beleg_Verfahren_Rec
{
    TIntTrio BelegId;
    QString BelegNr;
    QString GepName;
    QDateTime Datum;
    TIntTrio VerfKombiId;
    QString VerfKombiBez;

    bool operator==(const TQIV_Beleg_Verfahren_Rec& A) const
    {
        return BelegId == A.BelegId && VerfKombiId == A.VerfKombiId;
    }
};
using TQIV_Beleg_Verfahren_List = QList<TQIV_Beleg_Verfahren_Rec>;
