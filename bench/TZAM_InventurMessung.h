#pragma once

class TDM_Torvik;
class TZAM_TestUmgebung;

// The handheld count on a large site, through the scan field as a worker scans: a place scan in
// inventory mode with 200 target lines of 50 products (lock, request, target load, consistency
// tests), the article scans of a count to the painted list, and the booking of a 20-line count
// and of a 200-line count.
class TZAM_InventurMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe);
};
