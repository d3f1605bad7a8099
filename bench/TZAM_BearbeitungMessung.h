#pragma once

class TDM_Torvik;
class TZAM_TestUmgebung;

// The processing start on the large site, in the demo's one-branch team-sport warehouse whose
// preparation place holds 2,000 processing records (1,000 orders of two pieces): an article scan
// up to the painted empty-container state (records, order, lock), and the booking of the piece
// into the container just assigned (the first piece: no list to print).
class TZAM_BearbeitungMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe);
};
