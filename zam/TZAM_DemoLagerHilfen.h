#pragma once

#include "TInt32Trio.h"
#include "TIntTrio.h"

class TZAM_Datenbank;

// The pieces the demo's storage structure is built of (TZAM_DemoLager and the steps beside it).
namespace ZAMDemo {

struct TPlatz
{
    TIntTrio Id;
    int Lager;
    int Art; // 0 place, 1 hall, 3 container
    const char* Name;
    int Bereich;
    int Filiale = -1;     // ordinary branch assignment
    int ZuordLager = -1;  // the warehouse's own (staging places)
    int Wurmloch = -1;    // the branch a wormhole stands for
    TIntTrio Auf;         // what a container stands on
    bool InBetrieb = true;
};

void Platz(TZAM_Datenbank& ADb, const TPlatz& P);

struct TBehaelter
{
    TIntTrio Id;
    int Filiale = -1;
    int Lager = -1;
    bool WBSGedruckt = false;
    int WBSListe = 0;
    bool AufTransport = false;
};

void Behaelter(TZAM_Datenbank& ADb, const TBehaelter& B);

TInt32Trio Produkt(qint32 AArtikel);

// Stock on a place and the same pieces in the owning branch's stock.
void Bestand(TZAM_Datenbank& ADb, const TIntTrio& APlatz, qint32 AArtikel, int AGroesse, int AArt, int AMenge,
             int AEigentuemer);

} // namespace ZAMDemo
