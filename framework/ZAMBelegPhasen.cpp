/*
 * Turns a zero-based phase index into its text by adding 1 and matching the document phase
 * constants.
 */
#include "ZAMBelegPhasen.h"

#include "TZAM_Beleg.h"

QString CPhase(int AIndex)
{
    switch (AIndex + 1) {
    case CZAM_BelegPhase_Auftrag:
        return QStringLiteral("Auftrag");
    case CZAM_BelegPhase_Geliefert:
        return QStringLiteral("Geliefert");
    default:
        return {};
    }
}
