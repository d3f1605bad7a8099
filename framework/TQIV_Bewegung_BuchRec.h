#pragma once

#include "TInt32Trio.h"
#include "TIntPair.h"
#include "TIntTrio.h"
#include "TZAM_ArtLager_Bewegung.h"
#include "TZAM_Intv100_Sortiment_Me.h"

// The booking of customer-order goods (TQIV_ArtBuchBewegung): an article's pieces per size for an
// order movement (the disposition, an order line), moved by its storage movements.
struct TQIV_Bewegung_BuchRec
{
    TInt32Trio ProduktId;
    qint16 BuchFiliale = -1;
    qint16 ZielFiliale = -1;
    quint8 ArtBewTyp = 0;  // the movement type the journal records (26: onto a customer staging place)
    TIntTrio Bewegung;     // the order movement
    quint8 ArtBewTyp2 = 0; // the second type the journal records (54)
    TZAM_Intv100_Sortiment_Me Menge;
    TIntPair Benutzer;
    bool Flag = false;
    quint8 Code = 0; // a further code (6)
    TZAM_ArtLager_Bewegung_Array Lagerbewegungen;

    void Clear()
    {
        *this = TQIV_Bewegung_BuchRec();
        Menge.Init();
    }
};
