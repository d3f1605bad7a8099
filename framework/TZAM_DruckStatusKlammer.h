#pragma once

#include "IZAM_Programm.h"
#include "ZAMGlobal.h"

// Sets the program's print-state flag for its scope and gives the flag its earlier value back on
// every way out, so a print inside another print leaves the outer one's flag set.
class TZAM_DruckStatusKlammer
{
public:
    TZAM_DruckStatusKlammer() : FVorher(ZAMProgramm().DruckStatus()) { ZAMProgramm().SetDruckStatus(true); }
    ~TZAM_DruckStatusKlammer() { ZAMProgramm().SetDruckStatus(FVorher); }
    TZAM_DruckStatusKlammer(const TZAM_DruckStatusKlammer&) = delete;
    TZAM_DruckStatusKlammer& operator=(const TZAM_DruckStatusKlammer&) = delete;

private:
    const bool FVorher;
};
