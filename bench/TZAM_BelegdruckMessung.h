#pragma once

class TZAM_TestUmgebung;

// The delivery of a customer order on a large site, as the document print starts it: an order of
// three pieces on its own customer staging place leaves the warehouse (personalised stock, branch
// stock, journal, its movements fulfilled, the place released, the phase), printing excluded.
class TZAM_BelegdruckMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, int ALaeufe);
};
