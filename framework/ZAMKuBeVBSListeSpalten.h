#pragma once

#include "TVRItem.h"

#include <QString>
#include <array>

// The list of the customer staging places with their orders (TLVLZMani::Zugeordnete_KVB_Ermitteln).
inline constexpr int CQIV_KuBeVBSListe_Lagerort = 0; // the place's name
inline constexpr int CQIV_KuBeVBSListe_BelegNr = 1;  // the order's formatted number
inline constexpr int CQIV_KuBeVBSListe_BelegId = 2;  // the order's key
inline constexpr int CQIV_KuBeVBSListe_Kunde = 3;    // the customer's name
inline constexpr int CQIV_KuBeVBSListe_Stueck = 4;   // the pieces on the place and on what stands on it

struct TQIV_KuBeVBSListe_SpaltenInfo
{
    QString Caption;
    TVRValueType Typ = vrtString;
    int Breite = 80;
    bool Sichtbar = true;
};

// The framework's columns 0 to 2; the key is kept for the print, not shown.
inline const std::array<TQIV_KuBeVBSListe_SpaltenInfo, 3> CQIV_KuBeVBSListe_SpaltenInfo = {{
    {QStringLiteral("Kunden-VBS"), vrtString, 110, true},
    {QStringLiteral("Beleg-Nr."), vrtString, 90, true},
    {QStringLiteral("Beleg-ID"), vrtIntTrio, 80, false},
}};
