/*
 * Both calls clear the last reasons and hand the record to the movement service: the test with the
 * caller's check switches, the booking with every check on and storing.
 */
#include "TQIV_ArtBuchBewegung.h"

#include "IZAM_LagerBewegungEditServer.h"

bool TQIV_ArtBuchBewegung::BuchenTest(TQIV_Bewegung_BuchRec& ARec, bool ABestand, bool ALVPB, bool ABewegung)
{
    FMeldungen.Clear();
    return FServer.ArtBewegung_Buchen(ARec, false, {ABestand, ALVPB, ABewegung}, FMeldungen);
}

bool TQIV_ArtBuchBewegung::Buchen(TQIV_Bewegung_BuchRec& ARec)
{
    FMeldungen.Clear();
    return FServer.ArtBewegung_Buchen(ARec, true, {true, true, true}, FMeldungen);
}
