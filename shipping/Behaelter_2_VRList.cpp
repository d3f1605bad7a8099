/*
 * Fills one branch's container list from the container-branch entries: the columns are laid out
 * first when their count is wrong, the rows are rebuilt, and entries of other branches are
 * skipped.
 */
#include "Behaelter_2_VRList.h"

#include "IZAM_LagerEditServer.h"
#include "TZAM_WBSBehaelterListe.h"
#include "Vrtools.h"

void Behaelter_2_VRList(IZAM_LagerEditServer& ALager, const TZAM_Gitterbox_Filialzuordnung_Array& AEintraege,
                        qint16 AFiliale, TVRList& AListe)
{
    // Rows are indexed by the cwb constants, so a list with any other column count gets the WBS
    // container columns before a row is added.
    if (AListe.GetColumnCount() != cwbAnzahl)
        WBSBehaelterListe_SpaltenAnlegen(AListe);
    AListe.RowsClear();
    for (const TZAM_Gitterbox_Filialzuordnung& e : AEintraege) {
        if (e.Filiale != AFiliale)
            continue;
        TVRArray zeile = AListe.VRArray_ForRowAdd_Generate();
        String2VRItem(ALager.LagerortName(e.LagerortId), zeile[cwbLagerort]);
        IntTrio2VRItem(e.LagerortId, zeile[cwbLOId]);
        Integer2VRItem(e.Anzahl, zeile[cwbArtikelanzahl]);
        Boolean2VRItem(e.IstBehaelter, zeile[cwbIstBehaelter]);
        AListe.RowAdd(std::move(zeile));
    }
}
