#pragma once

class TZAM_TestUmgebung;

// The goods-slip choices on the large site: the container-branch entries of its warehouse (its
// 5,000 containers each assigned to a branch and holding goods) and a container's task type, with
// three task bookings in each container's journal, a seventh of those tasks created by the system.
class TZAM_WBSMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, int ALaeufe);
};
