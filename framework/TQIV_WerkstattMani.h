#pragma once

#include "IZAM_WerkstattServer.h"
#include "TIntQuad.h"
#include "TQIV_IntTrioSortimentDictionary.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

// The processing manager: the process combinations (workshop steps) of customer-order positions
// and the branch each position is processed in, read through IZAM_WerkstattServer. Only the
// combinations' names are kept (master data); quantities and branches are read at every call,
// unless a caller that asks for many positions in one go read their combinations beforehand.
class TQIV_WerkstattMani
{
public:
    TQIV_WerkstattMani();
    ~TQIV_WerkstattMani();

    // The process combinations of the position (reference id and number): combination key ->
    // pieces per size, of the size AGrIdx only or of every size (-1 or 100). ANurMitMenge leaves
    // out combinations without pieces (in that size). ADict is replaced. AAnzahl: how many
    // combinations came; AGesamt: their pieces together. True when at least one came.
    bool VerfahrenKombinationen_4_ArtPos(bool ANurMitMenge, TQIV_IntTrioSortimentDictionary& ADict,
                                         const TIntTrio& AVerweisId, int AVerweisNr, int AGrIdx, int& AAnzahl,
                                         int& AGesamt);
    // Reads the combinations of the positions (order id and number) at once; until
    // Vorrat_Verwerfen, VerfahrenKombinationen_4_ArtPos answers for them from what was read.
    void VerfahrenKombinationen_Vorlesen(const QList<TIntQuad>& APositionen);
    void Vorrat_Verwerfen();
    // The processing branch of the position; below 1 when it is not processed.
    int BearbeitungsFiliale_4_Beleg(const TIntTrio& AVerweisId, int AVerweisNr);
    // The pieces of the position in the size AGrIdx that carry a process combination: AMengeZielFil
    // when the position is processed in the target branch AZielFiliale, else AMengeAndere (the
    // other is 0).
    void BearbVorbereitungsMengeErmtitteln(const TIntTrio& AVerweisId, int AVerweisNr, int AGrIdx, int AZielFiliale,
                                           int& AMengeZielFil, int& AMengeAndere);
    // The combination's name; empty when unknown.
    QString VerfKombi_Bezeichnung_4_Id(const TIntTrio& AVerfKombiId);

    // The processing overview ("BAUB"). The records of the product size on the preparation place
    // (its first three numbers) not yet in a container; false when there are none.
    bool BearbVorbereitungsSchluesselArtposUMengenErmtitteln(
        const TInt32Trio& AProduktId, int AGrIdx, QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge>& ASaetze,
        const TIntQuad& ABearbVorbereitung);
    // The record's process combination; null for an unknown record.
    TIntTrio VerfahrenKombinationIDAusBAUB(qint64 APrimSchluessel);
    // The pieces of the order with the combination still lying on the preparation places.
    int Menge_Auf_BearbVorbereitungen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                      const QList<TIntTrio>& APlaetze);
    bool Bestand_Auf_BearbVorbereitungen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                         const QList<TIntTrio>& APlaetze);
    // AMenge pieces of the record on the preparation place go into the container (AAnzahl records);
    // false when the record does not hold them there.
    bool BAUBSatzUpdateBehaelter(qint64 APrimSchluessel, const TIntQuad& ABearbVorbereitung, int AMenge,
                                 const TIntTrio& ABehaelter, int AAnzahl);
    // The container's records are at the processing step; false when it has none.
    bool BAUBSaetzeUpdateBearbschritt(const TIntTrio& ABehaelter, const TIntTrio& ASchritt);
    // Goods of a position with a process combination put onto a preparation place.
    void BAUBSatzAnlegen(const TIntQuad& APosition, const TInt32Trio& AProduktId, int AGrIdx, int AMenge,
                         const TIntTrio& AVerfKombiId, const TIntTrio& APlatz);
    // The step a full container of the combination goes to next, from the place it stands on:
    // the first processing place of the combination after it (the first from anywhere else, a
    // processing start for instance), after the last (or without steps) ADefBaAbVers.
    TIntTrio NaechsterBearbSchritt(const TIntTrio& AVerfKombiId, const TIntTrio& AStandort,
                                   const TIntTrio& ADefBaAbVers);

private:
    IZAM_WerkstattServer& Server();
    std::unique_ptr<IZAM_WerkstattServer> FServer;
    QHash<TIntTrio, QString> FNamen;
    QHash<TIntQuad, TQIV_IntTrioSortimentDictionary> FVorrat;
};
