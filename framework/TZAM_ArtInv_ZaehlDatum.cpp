/*
 * Converts between QDate and a day count from 1899-12-30. Tag 0 means null, so that epoch day
 * itself reads back as null; 1900-01-01 gives Tag 2.
 */
#include "TZAM_ArtInv_ZaehlDatum.h"

#include "ZAMUtils.h"

namespace {
const QDate CNullTag(1899, 12, 30);
}

QDate TZAM_ArtInv_ZaehlDatum::Datum() const
{
    return IsNull() ? QDate() : CNullTag.addDays(Tag);
}

TZAM_ArtInv_ZaehlDatum TZAM_ArtInv_ZaehlDatum::Aus(const QDate& ADatum)
{
    TZAM_ArtInv_ZaehlDatum d;
    if (ADatum.isValid()) {
        d.Jahr = qint16(ADatum.year());
        // An invalid date leaves the record empty with Jahr 0 and Tag 0.
        d.Tag = qint32(CNullTag.daysTo(ADatum));
    }
    return d;
}

TZAM_ArtInv_ZaehlDatum TZAM_ArtInv_ZaehlDatum::Heute()
{
    return Aus(zam_Now().date());
}

void ArtInv_ZaehlDatum_Init(TZAM_ArtInv_ZaehlDatum& ADatum)
{
    ADatum = TZAM_ArtInv_ZaehlDatum();
}
