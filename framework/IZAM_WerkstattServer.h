#pragma once

#include "IZAM_Server.h"
#include "TInt32Trio.h"
#include "TIntQuad.h"
#include "TQIV_IntTrioSortimentDictionary.h"

#include <QHash>
#include <QList>
#include <QString>

// A record of the processing overview lying on a preparation place: its key, the position
// (order id and number) and its pieces.
struct TQIV_BearbUebersicht_PrimschluesselArtposUMenge
{
    qint64 PrimSchluessel = 0;
    TIntQuad ArtposSchluessel;
    int Menge = 0;
};

// The processing of customer-order positions (the workshop): which process combinations take
// how many pieces of a position per size, and the branch that processes a position. A position
// is named as a reference names it (order id and number).
class IZAM_WerkstattServer : public IZAM_Server
{
public:
    // Every combination stored for each of the positions (order id and number) with its pieces
    // per size (ranges determined); a position that is unknown or has no combination is missing.
    virtual QHash<TIntQuad, TQIV_IntTrioSortimentDictionary> VerfahrenKombinationen(
        const QList<TIntQuad>& APositionen) = 0;
    // The processing branch of the position; below 1 when it is not processed or unknown.
    virtual int BearbeitungsFiliale(const TIntTrio& AVerweisId, int AVerweisNr) = 0;
    // The combination's name; false when the combination is unknown.
    virtual bool VerfKombi_Bezeichnung(const TIntTrio& AVerfKombiId, QString& AName) = 0;

    // The processing overview. The records of the product size lying on the preparation place
    // (not yet in a container), oldest first.
    virtual QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge> BearbVorbereitungsSaetze(
        const TInt32Trio& AProduktId, int AGrIdx, const TIntTrio& APlatz) = 0;
    // The record's process combination; null for an unknown record.
    virtual TIntTrio VerfKombi_4_Satz(qint64 APrimSchluessel) = 0;
    // The pieces of the order's positions with the combination lying on the places, not yet in
    // a container.
    virtual int Menge_Auf_Plaetzen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                   const QList<TIntTrio>& APlaetze) = 0;
    // AMenge pieces of the record on APlatz go into the container (split off the record when it
    // holds more); false when the record is not on that place or holds fewer.
    virtual bool Satz_In_Behaelter(qint64 APrimSchluessel, const TIntTrio& APlatz, int AMenge,
                                   const TIntTrio& ABehaelter) = 0;
    // The container's records are at the processing step; false when it has none.
    virtual bool Behaelter_Schritt_Setzen(const TIntTrio& ABehaelter, const TIntTrio& ASchritt) = 0;
    // Goods of a position with a process combination put onto a preparation place.
    virtual void Satz_Anlegen(const TIntQuad& APosition, const TInt32Trio& AProduktId, int AGrIdx, int AMenge,
                              const TIntTrio& AVerfKombiId, const TIntTrio& APlatz) = 0;
    // The processing places of the combination in their order.
    virtual QList<TIntTrio> Schritte(const TIntTrio& AVerfKombiId) = 0;
};
