#pragma once

#include "TIntTrio.h"

#include <QString>

// A record of the order-line positions (the framework's movement file, zam_bnep): the order
// movement it belongs to (the order line's key), its branches, the order line's transaction type
// (the character code that CZAM_ArtBewTyp4BNEWert turns into the movement type), its reference
// (the letter of CZAM_PersArtExtKennung_2_Kuerzel, key and position) and its quantities for its size.
struct TBNEPSatz
{
    TIntTrio VorgId;
    qint16 AnFiliale = -1;
    qint16 VonFiliale = -1;
    int BewTyp = 0;
    QString ExtKennung;
    TIntTrio ExtId;
    qint32 ExtNummer = 0;
    int GrInd = 0;
    int Menge = 0;     // planned
    int Erhalten = 0;  // fulfilled
    int Fehlmenge = 0; // written off as missing

    bool operator==(const TBNEPSatz&) const = default;
};
