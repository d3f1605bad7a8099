// The movement chains of a container's content: the order movements of its personalised-stock
// records fulfilled (and passed on to a branch), its pieces onto a staging place when one is named.
// Nothing is printed here: the order documents and the goods slip print what the chain booked.
#include "TZAM_ListDruckEditServerSql.h"

#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_Programm.h"
#include "TZAM_GanzOderGarNicht.h"
#include "TZAM_InfoMeldungListe.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

namespace {
// The same operation kind that the list print passes to its bracket.
constexpr int COperationsArt = 69;
constexpr int CBewTyp_Auftrag = 24;
} // namespace

bool TZAM_ListDruckEditServerSql::ANAF_Drucken(const TZAM_LVPB_Satz_Info_List& ASaetze, int AFiliale,
                                               const TIntTrio& AKubeVBS, QString& ABoutName,
                                               TZAM_InfoMeldungListe& AMeldungen)
{
    ABoutName.clear();
    // No target branch and a single type, so Kette's loop over onward types does not run.
    // ABoutName stays empty.
    return Kette(QStringLiteral("ANAF_Drucken"), {CBewTyp_Auftrag}, ASaetze, AKubeVBS, -1, AFiliale, AMeldungen);
}

bool TZAM_ListDruckEditServerSql::Kette_Drucken(const QList<int>& ABewTypen, const TZAM_LVPB_Satz_Info_List& ASaetze,
                                                QString& ABoutName, TZAM_InfoMeldungListe& AMeldungen,
                                                const TIntTrio& AKubeVBS, int AZielFiliale, int AFiliale)
{
    ABoutName.clear();
    // Needs at least one type and a target branch; otherwise it throws.
    if (ABewTypen.isEmpty() || AZielFiliale < 0)
        throw EZAM_Exception(
            CZAM_Info_Fehler_Standard_IllegalerParameter,
            QStringLiteral("Kette_Drucken(%1 Typen, Filiale %2)").arg(ABewTypen.size()).arg(AZielFiliale),
            QStringLiteral("TZAM_ListDruckEditServerSql.Kette_Drucken"));
    return Kette(QStringLiteral("Kette_Drucken"), ABewTypen, ASaetze, AKubeVBS, AZielFiliale, AFiliale, AMeldungen);
}

bool TZAM_ListDruckEditServerSql::Kette(const QString& AName, const QList<int>& ABewTypen,
                                        const TZAM_LVPB_Satz_Info_List& ASaetze, const TIntTrio& AKubeVBS,
                                        int AZielFiliale, int AFiliale, TZAM_InfoMeldungListe& AMeldungen)
{
    std::unique_ptr<IZAM_LagerBewegungEditServer> bewegung =
        Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>();
    // The logged-in user is recorded on each movement.
    const TIntPair mitarbeiter = ZAMProgramm().GetAngemBenutzer_GepNr();
    // All records are booked in one bracket, and the lambda returns false at the first failure.
    return zam_GanzOderGarNicht(
        FDb, COperationsArt, QStringLiteral("TZAM_ListDruckEditServerSql.") + AName, QStringLiteral("zam_listdruck_"),
        [&] {
            for (const TZAM_LVPB_Satz_Info& s : ASaetze) {
                // A reservation for a branch (no order key) has no order movement.
                if (s.VerweisId.Defined()) {
                    const TZAM_PersArt_ExtVerweis verweis =
                        TZAM_PersArt_ExtVerweis::Construct(s.VerweisArt, s.VerweisId, s.VerweisNummer);
                    if (!bewegung->Auftragsbewegung_Erfuellen(verweis, ABewTypen.first(), s.Menge, AMeldungen))
                        return false;
                    // The first type is fulfilled, and each further type gets an onward movement
                    // from it. The flag is true only for the first of these. Example: types [A, B,
                    // C] fulfil A, then create B with true and C with false.
                    for (int i = 1; i < ABewTypen.size(); ++i)
                        if (!bewegung->Auftragsbewegung_Anlegen(verweis, ABewTypen.first(), ABewTypen.at(i), AFiliale,
                                                                AZielFiliale, s.Menge, i == 1, AMeldungen))
                            return false;
                }
                // Without a staging place, only the order movements are booked.
                if (!AKubeVBS.Defined())
                    continue;
                // The pieces leave their place with their reservation.
                TZAM_Lager_BEW bew;
                bew.ProduktId = s.ProduktId;
                bew.GrInd = s.GrInd;
                bew.VonLagerortId = s.LagerortId;
                bew.AnLagerortId = AKubeVBS;
                bew.Menge = s.Menge;
                bew.Buchungszeit = QDateTime::currentDateTime();
                bew.Mitarbeiter = mitarbeiter;
                bew.VerweisBewTyp = quint8(ABewTypen.first());
                // Two reservation records with the same reference, branch and amount: minus on the
                // old place and plus on the staging place, so the reservation moves with the
                // pieces.
                for (const auto& [ort, vorzeichen] : {std::pair{s.LagerortId, -1}, std::pair{AKubeVBS, 1}}) {
                    TZAM_LVPB_Daten d;
                    d.LagerortId = ort;
                    d.VerweisArt = s.VerweisArt;
                    d.VerweisId = s.VerweisId;
                    d.VerweisNummer = s.VerweisNummer;
                    d.Filiale = s.Filiale;
                    d.Menge = s.Menge;
                    d.Vorzeichen = vorzeichen;
                    bew.LVPB.append(d);
                }
                if (!bewegung->Lagerbewegung_Buchen(bew, true, &AMeldungen))
                    return false;
            }
            return true;
        });
}
