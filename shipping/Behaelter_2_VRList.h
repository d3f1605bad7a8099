#pragma once

#include "TZAM_Gitterbox_Filialzuordnung.h"

class IZAM_LagerEditServer;
class TVRList;

// The container list of one branch (TZAM_WBSBehaelterListe's columns) from the container-branch
// entries of its warehouse, in their order, each named by the storage structure. The list gets the
// columns when it has none; its rows are replaced.
void Behaelter_2_VRList(IZAM_LagerEditServer& ALager, const TZAM_Gitterbox_Filialzuordnung_Array& AEintraege,
                        qint16 AFiliale, TVRList& AListe);
