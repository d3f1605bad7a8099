#pragma once

#include "IZAM_WerkstattServer.h"

class TZAM_Datenbank;

// Process combinations (zam_verfkombi: key and name) and their pieces per customer-order
// position and size (zam_verfkombi_pos, the position named by order id and number); the
// processing branch is the position's (zam_atpk.bearb_filiale). The processing overview is
// zam_baub (TZAM_WerkstattServerSql_Baub.cpp), a combination's steps zam_verfkombi_schritt.
class TZAM_WerkstattServerSql : public IZAM_WerkstattServer
{
public:
    explicit TZAM_WerkstattServerSql(TZAM_Datenbank& ADb) : FDb(ADb) {}

    QHash<TIntQuad, TQIV_IntTrioSortimentDictionary> VerfahrenKombinationen(
        const QList<TIntQuad>& APositionen) override;
    int BearbeitungsFiliale(const TIntTrio& AVerweisId, int AVerweisNr) override;
    bool VerfKombi_Bezeichnung(const TIntTrio& AVerfKombiId, QString& AName) override;
    QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge> BearbVorbereitungsSaetze(const TInt32Trio& AProduktId,
                                                                                    int AGrIdx,
                                                                                    const TIntTrio& APlatz) override;
    TIntTrio VerfKombi_4_Satz(qint64 APrimSchluessel) override;
    int Menge_Auf_Plaetzen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                           const QList<TIntTrio>& APlaetze) override;
    bool Satz_In_Behaelter(qint64 APrimSchluessel, const TIntTrio& APlatz, int AMenge,
                           const TIntTrio& ABehaelter) override;
    bool Behaelter_Schritt_Setzen(const TIntTrio& ABehaelter, const TIntTrio& ASchritt) override;
    void Satz_Anlegen(const TIntQuad& APosition, const TInt32Trio& AProduktId, int AGrIdx, int AMenge,
                      const TIntTrio& AVerfKombiId, const TIntTrio& APlatz) override;
    QList<TIntTrio> Schritte(const TIntTrio& AVerfKombiId) override;

private:
    TZAM_Datenbank& FDb;
};
