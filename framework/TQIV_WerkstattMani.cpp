/*
 * Answers questions about process combinations, processing branches and the processing overview by
 * forwarding them to one workshop service, created through the server factory on first use and
 * kept for the manager's lifetime. Combination names are cached in FNamen once found. Combination
 * quantities come from FVorrat while a caller's prefetch is held, otherwise from a fresh
 * single-position query. BearbVorbereitungsMengeErmtitteln builds on
 * VerfahrenKombinationen_4_ArtPos and BearbeitungsFiliale_4_Beleg, and NaechsterBearbSchritt
 * derives the next step from the combination's step list.
 */
#include "TQIV_WerkstattMani.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_WerkstattServer.h"

TQIV_WerkstattMani::TQIV_WerkstattMani() = default;
TQIV_WerkstattMani::~TQIV_WerkstattMani() = default;

IZAM_WerkstattServer& TQIV_WerkstattMani::Server()
{
    if (!FServer)
        FServer = Glob_WWSServerFactoryClass().Create<IZAM_WerkstattServer>();
    return *FServer;
}

bool TQIV_WerkstattMani::VerfahrenKombinationen_4_ArtPos(bool ANurMitMenge, TQIV_IntTrioSortimentDictionary& ADict,
                                                         const TIntTrio& AVerweisId, int AVerweisNr, int AGrIdx,
                                                         int& AAnzahl, int& AGesamt)
{
    // Outputs are reset first, so every false return leaves ADict empty and both counts at 0.
    ADict.clear();
    AAnzahl = AGesamt = 0;
    if (AVerweisId.IsNull())
        return false;
    const bool alleGroessen = AGrIdx == -1 || AGrIdx == CZAM_Intv100_Anzahl;
    const TIntQuad position = QuadAusTrio(AVerweisId, AVerweisNr);
    // A prefetched position, even one stored without combinations, is answered without the
    // service; otherwise one position is asked, and value() gives an empty dictionary when the
    // answer lacks it.
    const auto vorrat = FVorrat.constFind(position);
    const TQIV_IntTrioSortimentDictionary gelesen = vorrat != FVorrat.constEnd()
                                                        ? *vorrat
                                                        : Server().VerfahrenKombinationen({position}).value(position);
    for (const auto& [kombi, menge] : gelesen) {
        TZAM_Intv100_Sortiment_Me teil;
        // A size index that zam_Intv100_IstGroesse rejects leaves teil empty: with ANurMitMenge
        // the combination is skipped, without it it still counts, with 0 pieces.
        if (alleGroessen)
            teil = menge;
        else if (zam_Intv100_IstGroesse(AGrIdx)) {
            teil.Me[AGrIdx] = menge.Me[AGrIdx];
            teil.MinMax_Bestimmen();
        }
        if (ANurMitMenge && teil.IsEmpty())
            continue;
        // For two combinations with 3 and 2 pieces in the size, AGesamt ends at 5 and AAnzahl at
        // 2.
        AGesamt += int(teil.Sum());
        ADict.emplace(kombi, teil);
    }
    AAnzahl = int(ADict.size());
    return AAnzahl > 0;
}

void TQIV_WerkstattMani::VerfahrenKombinationen_Vorlesen(const QList<TIntQuad>& APositionen)
{
    // Replaces any earlier prefetch as a whole.
    FVorrat = Server().VerfahrenKombinationen(APositionen);
    // A position without combinations is known as such, too.
    for (const TIntQuad& p : APositionen)
        if (!FVorrat.contains(p))
            FVorrat.insert(p, {});
}

void TQIV_WerkstattMani::Vorrat_Verwerfen()
{
    FVorrat.clear();
}

int TQIV_WerkstattMani::BearbeitungsFiliale_4_Beleg(const TIntTrio& AVerweisId, int AVerweisNr)
{
    // A null reference is never sent to the service and reads as not processed.
    if (AVerweisId.IsNull())
        return 0;
    return Server().BearbeitungsFiliale(AVerweisId, AVerweisNr);
}

void TQIV_WerkstattMani::BearbVorbereitungsMengeErmtitteln(const TIntTrio& AVerweisId, int AVerweisNr, int AGrIdx,
                                                           int AZielFiliale, int& AMengeZielFil, int& AMengeAndere)
{
    AMengeZielFil = AMengeAndere = 0;
    TQIV_IntTrioSortimentDictionary kombis;
    int anzahl = 0, stueck = 0;
    // Both outputs were zeroed, so only the one chosen by the branch comparison can become
    // non-zero; a position without pieces in any combination leaves both at 0.
    if (!VerfahrenKombinationen_4_ArtPos(true, kombis, AVerweisId, AVerweisNr, AGrIdx, anzahl, stueck))
        return;
    (BearbeitungsFiliale_4_Beleg(AVerweisId, AVerweisNr) == AZielFiliale ? AMengeZielFil : AMengeAndere) = stueck;
}

QString TQIV_WerkstattMani::VerfKombi_Bezeichnung_4_Id(const TIntTrio& AVerfKombiId)
{
    // A cached name is returned without asking the service.
    if (const auto it = FNamen.constFind(AVerfKombiId); it != FNamen.constEnd())
        return *it;
    QString name;
    // An unknown combination is asked again: it may be created meanwhile.
    if (AVerfKombiId.IsNull() || !Server().VerfKombi_Bezeichnung(AVerfKombiId, name))
        return {};
    FNamen.insert(AVerfKombiId, name);
    return name;
}

bool TQIV_WerkstattMani::BearbVorbereitungsSchluesselArtposUMengenErmtitteln(
    const TInt32Trio& AProduktId, int AGrIdx, QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge>& ASaetze,
    const TIntQuad& ABearbVorbereitung)
{
    // The preparation place goes to the service as the first three numbers of the quad; ASaetze is
    // replaced by its answer.
    ASaetze = Server().BearbVorbereitungsSaetze(AProduktId, AGrIdx, TrioAusQuad(ABearbVorbereitung));
    return !ASaetze.isEmpty();
}

TIntTrio TQIV_WerkstattMani::VerfahrenKombinationIDAusBAUB(qint64 APrimSchluessel)
{
    return Server().VerfKombi_4_Satz(APrimSchluessel);
}

int TQIV_WerkstattMani::Menge_Auf_BearbVorbereitungen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                                      const QList<TIntTrio>& APlaetze)
{
    return Server().Menge_Auf_Plaetzen(ABelegId, AVerfKombiId, APlaetze);
}

bool TQIV_WerkstattMani::Bestand_Auf_BearbVorbereitungen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                                         const QList<TIntTrio>& APlaetze)
{
    // True as soon as one piece lies on any of the places.
    return Menge_Auf_BearbVorbereitungen(ABelegId, AVerfKombiId, APlaetze) > 0;
}

bool TQIV_WerkstattMani::BAUBSatzUpdateBehaelter(qint64 APrimSchluessel, const TIntQuad& ABearbVorbereitung,
                                                 int AMenge, const TIntTrio& ABehaelter, int)
{
    return Server().Satz_In_Behaelter(APrimSchluessel, TrioAusQuad(ABearbVorbereitung), AMenge, ABehaelter);
}

bool TQIV_WerkstattMani::BAUBSaetzeUpdateBearbschritt(const TIntTrio& ABehaelter, const TIntTrio& ASchritt)
{
    return Server().Behaelter_Schritt_Setzen(ABehaelter, ASchritt);
}

void TQIV_WerkstattMani::BAUBSatzAnlegen(const TIntQuad& APosition, const TInt32Trio& AProduktId, int AGrIdx,
                                         int AMenge, const TIntTrio& AVerfKombiId, const TIntTrio& APlatz)
{
    Server().Satz_Anlegen(APosition, AProduktId, AGrIdx, AMenge, AVerfKombiId, APlatz);
}

TIntTrio TQIV_WerkstattMani::NaechsterBearbSchritt(const TIntTrio& AVerfKombiId, const TIntTrio& AStandort,
                                                   const TIntTrio& ADefBaAbVers)
{
    const QList<TIntTrio> schritte = Server().Schritte(AVerfKombiId);
    // indexOf gives -1 for a place that is no step, so the answer is then the first step. With
    // steps A, B, C: from B comes C, from C (or with no steps at all) ADefBaAbVers, from another
    // place A.
    const qsizetype hier = schritte.indexOf(AStandort);
    return hier + 1 < schritte.size() ? schritte.at(hier + 1) : ADefBaAbVers;
}
