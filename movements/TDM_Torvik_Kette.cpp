// Customer-order goods: an article quantity onto a customer staging place through the booking
// manager, and a container's content booked by its movement chain.
#include "TDM_Torvik.h"

#include "EZAM_Exception.h"
#include "IZAM_AuftragsDateien.h"
#include "IZAM_Buchung.h"
#include "IZAM_ListDruckEditServer.h"
#include "IZAM_Programm.h"
#include "TQIV_ArtBuchBewegung.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

namespace {

// Operation kind that the booking opened for a container chain is given.
constexpr int COperationsArt = 69;
// Both Oeffnen and each Schliessen use this name, so the booking is closed under the name it was
// opened with.
const QString CKetteName = QStringLiteral("TDM_Torvik.BewegungenAufKuBeVBSBuchen");
// The codes of a customer-order booking onto a staging place (Part of the record).
constexpr quint8 CArtBewTyp_KuBeVBS = 26;
constexpr quint8 CArtBewTyp_KuBeVBS2 = 54;
constexpr quint8 CBuchRecCode = 6;
// The chain steps Kette_Drucken is given for abkANREuREFR, in this order.
const QList<int> CKette_ANREuREFR = {24, 25, 17};

// The current warehouse's only branch: the chains know no owner among several.
int EinzigeFiliale(TDM_Torvik& ADM)
{
    TZAM_Lagergruppe gruppe;
    TZAM_BewegungsDienste::Lager(ADM).Lagergruppe(ADM.FAktLager, gruppe);
    // Zero branches throw as well as several. For example, a warehouse 4 with branches 1 and 2
    // throws "Lager 4 besteht aus 2 Filialen!".
    if (gruppe.Filialen.size() != 1)
        throw EZAM_Exception(
            CZAM_Info_Fehler_Standard_IllegalerParameter,
            QStringLiteral("Lager %1 besteht aus %2 Filialen!").arg(ADM.FAktLager).arg(gruppe.Filialen.size()));
    return gruppe.Filialen.first();
}

QString KeineWare(const TIntTrio& ABehaelter)
{
    return QStringLiteral("Der Behälter %1 enthält keine Ware einer Kundenbestellung!").arg(ABehaelter.ToText());
}

QString KetteUnbekannt(TQIV_ArtBewKette AKette)
{
    return QStringLiteral("Die Bewegungskette %1 kann hier nicht gebucht werden!").arg(int(AKette));
}

} // namespace

bool TDM_Torvik::BewegungBuchen(TQIV_Bewegung_BuchRec& ARec, QString& AFehler)
{
    AFehler.clear();
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.BewegungBuchen", false, [&] {
        TQIV_ArtBuchBewegung manager(TZAM_BewegungsDienste::Bewegung(*this));
        // All three test switches are on. Only a passed test reaches Buchen, and either refusal
        // returns the manager's messages joined by spaces.
        if (!manager.BuchenTest(ARec, true, true, true)) {
            AFehler = manager.GetInfomeldungsListe().Meldungen_AlsText(QStringLiteral(" "));
            return false;
        }
        // Another device may have taken the pieces since the test: its refusal is said too.
        const bool ok = manager.Buchen(ARec);
        if (!ok)
            AFehler = manager.GetInfomeldungsListe().Meldungen_AlsText(QStringLiteral(" "));
        return ok;
    });
}

bool TDM_Torvik::BewegungAufKuBeVBSBuchen(const TInt32Trio& AProduktId, int AMenge, TZAM_Intv100_IndErw AGrInd,
                                          const TIntTrio& ADispoId, qint16 /*AVonFiliale*/, qint16 AAnFiliale,
                                          const TIntTrio& AKubeVBS, QString& AFehler)
{
    AFehler.clear();
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.BewegungAufKuBeVBSBuchen", false, [&] {
        // Only a real size index is accepted, because the quantity is put into that one size slot.
        if (!zam_Intv100_IstGroesse(AGrInd))
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter,
                                 QStringLiteral("Größenindex %1").arg(int(AGrInd)));
        TQIV_Bewegung_BuchRec rec;
        rec.Clear();
        rec.ProduktId = AProduktId;
        // The booking branch and the target branch are both the receiving branch.
        rec.BuchFiliale = rec.ZielFiliale = AAnFiliale;
        rec.ArtBewTyp = CArtBewTyp_KuBeVBS;
        rec.Bewegung = ADispoId;
        rec.ArtBewTyp2 = CArtBewTyp_KuBeVBS2;
        rec.Menge.Me[AGrInd] = AMenge;
        // Must follow the assignment: the loop below walks from MinIndex to MaxIndex. With a
        // single size set, only that size is booked.
        rec.Menge.MinMax_Bestimmen();
        rec.Benutzer = ZAMProgramm().GetAngemBenutzer_GepNr();
        rec.Flag = true;
        rec.Code = CBuchRecCode;

        // Set only at the end of the inner bracket, so if building the storage movements does not
        // finish, BewegungBuchen is skipped and false is returned.
        bool gefuellt = false;
        TZAM_Hausregel::OhneBusy(
            "LagerbewegungenAusBewegung",
            [&] {
                const int lager = TZAM_BewegungsDienste::Lager(*this).Lager_4_Filiale(rec.BuchFiliale);
                // The goods leave the default customer staging place of the warehouse that serves
                // the booking branch.
                const TIntTrio quelle = TrioAusPair(CZAM_Lagerverwaltung_DefaultKube, lager);
                // The reservation follows the order position the disposition has for the branch.
                TZAM_PersArt_ExtVerweis verweis;
                // Without the order-files module the reference stays in its default state, and the
                // reservation lines carry it that way.
                if (IZAM_AuftragsDateien* dateien = AuftragsDateien_GoC())
                    dateien->BNEP_ExtVerweis(rec.Bewegung, rec.ZielFiliale, 0, verweis);
                // Stops at the first index that is not a size, even before MaxIndex, and skips
                // sizes with quantity 0.
                for (int g = rec.Menge.MinIndex; g <= rec.Menge.MaxIndex && zam_Intv100_IstGroesse(g); ++g) {
                    const int menge = rec.Menge.Menge(g);
                    if (menge == 0)
                        continue;
                    TZAM_ArtLager_Bewegung l;
                    l.VonLagerortId = quelle;
                    l.AnLagerortId = AKubeVBS;
                    l.GrInd = quint8(g);
                    l.Menge = menge;
                    // One reservation line leaves the source (-1) and one arrives at AKubeVBS
                    // (+1). Both point to the same order position and branch.
                    for (const auto& [ort, vorzeichen] : {std::pair{quelle, -1}, std::pair{AKubeVBS, 1}}) {
                        TZAM_LVPB_Daten d;
                        LVPB_Daten_Init(d);
                        d.LagerortId = ort;
                        d.VerweisArt = CZAM_PersArtExt_KuBe;
                        d.VerweisId = verweis.Id;
                        d.VerweisNummer = verweis.Nummer;
                        d.Filiale = rec.ZielFiliale;
                        d.Menge = menge;
                        d.Vorzeichen = vorzeichen;
                        l.LVPB.append(d);
                    }
                    rec.Lagerbewegungen.append(l);
                }
                gefuellt = true;
            },
            false);
        // BewegungBuchen runs only when the record was filled completely; its error text lands in
        // AFehler.
        return gefuellt && BewegungBuchen(rec, AFehler);
    });
}

bool TDM_Torvik::BewegungenAufKuBeVBSBuchen(QString& AFehler, TIntTrio& ABehaelter, TQIV_ArtBewKette& AKette,
                                            const TIntTrio& AKubeVBS, qint16 AZielFiliale)
{
    AFehler.clear();
    // Tells whether the bracket wrote AFehler itself. If it did not finish, the bracket's last
    // error is used afterwards.
    bool beantwortet = false;
    const bool ok = TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.BewegungenAufKuBeVBSBuchen", false, [&] {
        const int filiale = EinzigeFiliale(*this);
        IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*this);
        IZAM_ListDruckEditServer* druck = ListDruckEditServer_GoC();
        if (!druck)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("ListDruck"));
        IZAM_Buchung& buchung = ZAMBuchung();
        // Opened before the container is read. Every return from the bracket below closes it under
        // CKetteName.
        buchung.Oeffnen(COperationsArt, CKetteName);
        TZAM_LVPB_Satz_Info_List saetze;
        bewegung.LVPBSaetze_4_Behaelter(ABehaelter, saetze, filiale, 0);
        TZAM_InfoMeldungListe meldungen;
        QString job;
        bool gebucht = false;
        // An empty container or an unknown chain sets AFehler here. Those cases bypass the cancel
        // branch and continue below, returning false because gebucht stays false.
        if (saetze.isEmpty())
            AFehler = KeineWare(ABehaelter);
        else if (AKette == TQIV_ArtBewKette::abkANAF)
            gebucht = druck->ANAF_Drucken(saetze, filiale, AKubeVBS, job, meldungen);
        else if (AKette == TQIV_ArtBewKette::abkANREuREFR)
            gebucht = druck->Kette_Drucken(CKette_ANREuREFR, saetze, job, meldungen, AKubeVBS, AZielFiliale, filiale);
        else
            AFehler = KetteUnbekannt(AKette);
        // Only a refusal by the chain itself, with no text yet, cancels the booking and takes the
        // chain's messages as the error.
        if (!gebucht && AFehler.isEmpty()) {
            // The chain refused: the container keeps the order it belongs to.
            buchung.Abbrechen();
            buchung.Schliessen(CKetteName);
            AFehler = meldungen.Meldungen_AlsText(QStringLiteral(" "));
            beantwortet = true;
            return false;
        }
        // Past this point the container's assignment is removed and the caller's container and
        // chain are reset, so the screen starts over with nothing selected.
        bewegung.Behaelter_Zuordnung_Loeschen(ABehaelter, true);
        ABehaelter.Clear();
        AKette = TQIV_ArtBewKette::abkKeine;
        buchung.Schliessen(CKetteName);
        beantwortet = true;
        return gebucht;
    });
    if (!beantwortet)
        AFehler = TZAM_Hausregel::LetzterFehler();
    return ok;
}

// Reads the container the same way, but books only abkANAF, with no booking bracket, no staging
// place (an empty TIntTrio) and no removal of the assignment.
bool TDM_Torvik::Bewegung_4_LOInhalt_Buchen(QString& AFehler, TQIV_ArtBewKette AKette, const TIntTrio& ABehaelter)
{
    AFehler.clear();
    bool beantwortet = false;
    const bool ok = TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.Bewegung_4_LOInhalt_Buchen", false, [&] {
        const int filiale = EinzigeFiliale(*this);
        IZAM_ListDruckEditServer* druck = ListDruckEditServer_GoC();
        if (!druck)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("ListDruck"));
        TZAM_LVPB_Satz_Info_List saetze;
        TZAM_BewegungsDienste::Bewegung(*this).LVPBSaetze_4_Behaelter(ABehaelter, saetze, filiale, 0);
        // True for the checks, which set their own text. It is false only around ANAF_Drucken, so
        // if that call does not return, LetzterFehler supplies the text.
        beantwortet = true;
        if (saetze.isEmpty()) {
            AFehler = KeineWare(ABehaelter);
            return false;
        }
        if (AKette != TQIV_ArtBewKette::abkANAF) {
            AFehler = KetteUnbekannt(AKette);
            return false;
        }
        TZAM_InfoMeldungListe meldungen;
        QString job;
        beantwortet = false;
        const bool gebucht = druck->ANAF_Drucken(saetze, filiale, TIntTrio(), job, meldungen);
        beantwortet = true;
        if (!gebucht)
            AFehler = meldungen.Meldungen_AlsText(QStringLiteral(" "));
        return gebucht;
    });
    if (!beantwortet)
        AFehler = TZAM_Hausregel::LetzterFehler();
    return ok;
}
