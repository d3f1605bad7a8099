#pragma once

#include "TQIV_Bewegung_BuchRec.h"
#include "TZAM_InfoMeldungListe.h"

class IZAM_LagerBewegungEditServer;

// The booking manager of customer-order goods: a test that changes nothing, then the booking.
// The work is the movement service's (ArtBewegung_Buchen); the manager keeps the reasons of its
// last test.
class TQIV_ArtBuchBewegung
{
public:
    explicit TQIV_ArtBuchBewegung(IZAM_LagerBewegungEditServer& AServer) : FServer(AServer) {}

    // Each switch adds its check of every storage movement: the pieces on the source, their
    // personalised stock of the order movement there, and open pieces of the order movement for
    // the target branch.
    bool BuchenTest(TQIV_Bewegung_BuchRec& ARec, bool ABestand, bool ALVPB, bool ABewegung);
    // Moves the pieces and their personalised stock, stored whole; the refusal's reasons as well.
    bool Buchen(TQIV_Bewegung_BuchRec& ARec);
    const TZAM_InfoMeldungListe& GetInfomeldungsListe() const { return FMeldungen; }

private:
    IZAM_LagerBewegungEditServer& FServer;
    TZAM_InfoMeldungListe FMeldungen;
};
