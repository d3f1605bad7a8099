/*
 * The open pieces of one size are planned less fulfilled and written off: 10, 4 and 3 give 3.
 */
#include "TQIV_BewLesTools.h"

#include "TBNEPSatz.h"

#include <QtGlobal>

int TQIV_BewLesTools::ErmittleOffeneMenge(const TBNEPSatz& ASatz, int AGrInd)
{
    if (ASatz.GrInd != AGrInd)
        return 0;
    return qMax(0, ASatz.Menge - ASatz.Erhalten - ASatz.Fehlmenge);
}
