#pragma once

#include "TVRList.h"

// The container list of the goods-slip choices, the same on the handheld and the terminal: one
// row per container or shipping staging place of a branch.
enum TZAM_WBSBehaelterSpalte : int
{
    cwbLagerort = 0,      // string: its name
    cwbLOId = 1,          // TIntTrio: its key
    cwbArtikelanzahl = 2, // integer: the pieces in or on it
    cwbIstBehaelter = 3,  // boolean: a container rather than a staging place
    cwbAnzahl = 4
};

// The four columns, in their order; the key and the flag hidden.
inline void WBSBehaelterListe_SpaltenAnlegen(TVRList& AListe)
{
    AListe.ColumnsClear();
    AListe.ColumnAdd(QStringLiteral("Lagerort"), vrtString, 160);
    AListe.ColumnAdd(QStringLiteral("LO-ID"), vrtIntTrio, 80, false);
    AListe.ColumnAdd(QStringLiteral("Artikelanzahl"), vrtInteger, 60, true, Qt::AlignRight | Qt::AlignVCenter);
    AListe.ColumnAdd(QStringLiteral("IstBehaelter"), vrtBoolean, 40, false);
}
