#pragma once

class TDM_Torvik;
class TZAM_TestUmgebung;

// The delivery of a customer order on a large site, as the document print starts it: an order of
// three and one of twenty pieces on its own customer staging place leaves the warehouse
// (personalised stock, branch stock, journal, its movements fulfilled, the place released, the
// phase), printing excluded.
class TZAM_BelegdruckMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, int ALaeufe);
    // The handheld's verification list of an order of 100 positions, built and painted.
    static void Pruefliste(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe);
};
