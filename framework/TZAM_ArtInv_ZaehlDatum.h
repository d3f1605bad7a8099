#pragma once

#include <QDate>

// The counting date of an inventory or a commissioning: the year and the day as whole days of
// zam_Now (days since 1899-12-30, the day count of the framework's time stamps). Stored as the
// date Datum() gives; the year is that date's.
struct TZAM_ArtInv_ZaehlDatum
{
    qint16 Jahr = 0;
    qint32 Tag = 0;
    bool IsNull() const { return Tag == 0; }
    QDate Datum() const;
    static TZAM_ArtInv_ZaehlDatum Aus(const QDate& ADatum);
    static TZAM_ArtInv_ZaehlDatum Heute(); // the day of zam_Now
};

// Empties the record.
void ArtInv_ZaehlDatum_Init(TZAM_ArtInv_ZaehlDatum& ADatum);
