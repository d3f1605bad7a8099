#pragma once

class TDM_Torvik;
class TZAM_Datenbank;
class TZAM_TestUmgebung;
class TfrmMDE;

// The handheld's manual movements on a large site, through the scan field as a worker scans:
// the article relocation (the source and the target place each to the painted header, with the
// place test, the assignments and the source lock; an article with its shortfall test; the row
// booked), a whole bin of 200 rows with five containers, and a ten-row parcel with its slip.
class TZAM_LagerbewegungMessung
{
public:
    static void Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe);

private:
    static void GanzesFach(TZAM_Datenbank& ADb, TfrmMDE& AMaske, int ALaeufe);
    static void Paket(TZAM_Datenbank& ADb, TfrmMDE& AMaske, int ALaeufe);
};
