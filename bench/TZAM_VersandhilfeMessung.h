#pragma once

class TDM_Torvik;
class TZAM_TestUmgebung;

// The plain shipping help on a large site with 500 shipping staging places and 20,000 open
// customer-order movements, through the scan field as a worker scans: a picked piece of a
// three-article order up to its painted destination (candidates on every staging place, choice,
// order lock, a free customer staging place of the route), and the scan of that place booking
// the piece onto it.
class TZAM_VersandhilfeMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe);
};
