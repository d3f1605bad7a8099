#pragma once

#include "TInt32Trio.h"
#include "TIntPair.h"
#include "TIntQuad.h"
#include "TOrgeIdKompl.h"
#include "TZAM_Auslieferung.h"
#include "TZAM_BelegLadenOptionen.h"
#include "TZAM_PersArt_ExtVerweis.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The phase of a customer-order document: open until its goods have left the warehouse.
inline constexpr int CZAM_BelegPhase_Auftrag = 1;
inline constexpr int CZAM_BelegPhase_Geliefert = 2;

// A business partner of a document with the address its papers show.
struct TZAM_BelegPartner
{
    TIntPair GepNr;
    QString Name;
    QString Strasse;
    QString PLZ;
    QString Ort;
};

// An article position: one product size of a position group.
struct TZAM_BelegPosition
{
    TIntQuad PosId;
    // Whom its pieces are reserved for (kind 1): its state row's order id and number, else its key.
    TZAM_PersArt_ExtVerweis Verweis;
    TInt32Trio ProduktId;
    int ArtNr = 0;
    QString Bezeichnung;
    int GrInd = 0;
    QString Groesse; // the size name; empty for an article without sizes
    int Menge = 0;
    qint64 PreisCent = 0; // per piece; only with the price switch
    bool Storniert = false;
};

// A position head with its article positions: the positions sharing the first three key parts.
struct TZAM_BelegPositionsGruppe
{
    TIntTrio Id;
    QList<TZAM_BelegPosition> Positionen;
};

// A customer-order document as a load with TZAM_BelegLadenOptionen read it; the parts not asked
// for stay empty.
struct TZAM_Beleg
{
    TIntTrio BelegId; // (id1, id2, 0)
    TZAM_BelegLadenOptionen Geladen;

    // Head.
    QString BelegNr; // formatted
    QDateTime Datum;
    QChar Herkunft;
    TIntPair Firma; // the company (business partner of kind company); null when the document names none
    QString FirmaName;
    TOrgeIdKompl FirmaOrge; // the company organisation: the booking branch's
    int Phase = CZAM_BelegPhase_Auftrag;
    TZAM_Auslieferung Auslieferung;

    TZAM_BelegPartner Kunde;
    QList<TZAM_BelegPositionsGruppe> Gruppen; // in key order

    // Branches: the booking branch (-1 unknown) and the delivery branch of the head.
    qint16 BuchFiliale = -1;
    QString BuchFilialName;
    QString LieferFilialName;

    bool IsNull() const { return BelegId.IsNull(); }
};
