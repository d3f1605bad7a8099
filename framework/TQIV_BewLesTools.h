#pragma once

struct TBNEPSatz;

// Readings of order-line records.
class TQIV_BewLesTools
{
public:
    // The pieces of the record still open for the size: planned less fulfilled and written off,
    // not below 0; 0 for another size.
    static int ErmittleOffeneMenge(const TBNEPSatz& ASatz, int AGrInd);
};
