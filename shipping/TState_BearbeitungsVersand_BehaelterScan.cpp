/*
 * Checks a container at the processing-completion step and sends its order on its way. The scanned
 * container must stand on the processing-completion place of the current warehouse. The container
 * must also carry an external reference whose order can be loaded. The order's delivery branch
 * selects the movement chain. If the order is not complete on the container, a relocation is
 * prepared. A complete order for one of the warehouse's own branches gets its documents printed,
 * and any other is booked with a WBS and printed. LagerortScan's base class is also defined here,
 * so the two states refer to each other.
 */
#include "TState_BearbeitungsVersand_BehaelterScan.h"

#include "EZAM_Exception.h"
#include "IZAM_Buchung.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TState_BearbeitungsStart_Abschluss.h"
#include "TState_BearbeitungsVersand_LagerortScan.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TdmBeli.h"
#include "TfrmMDE.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMFehler.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

namespace {
constexpr int COperationsArtWBS = 19;
const QString CWBSBuchung = QStringLiteral("TState_BearbeitungsVersand_BehaelterScan.WBSFuerLagerortDrucken");
} // namespace

// LagerortScan names this container-scan state as its base, and ZielState below names LagerortScan
// as the target.
const TStateKlasse* TState_BearbeitungsVersand_LagerortScan::BasisKlasse() const
{
    return StateKlasse<TState_BearbeitungsVersand_BehaelterScan>();
}

const TStateKlasse* TState_BearbeitungsVersand_BehaelterScan::ZielState()
{
    return StateKlasse<TState_BearbeitungsVersand_LagerortScan>();
}

const TStateKlasse* TState_BearbeitungsVersand_BehaelterScan::EigeneKlasse() const
{
    return StateKlasse<TState_BearbeitungsVersand_BehaelterScan>();
}

QString TState_BearbeitungsVersand_BehaelterScan::Caption_Get()
{
    return QStringLiteral("Bearbeitungs-Abschluss");
}

QString TState_BearbeitungsVersand_BehaelterScan::FussTip(bool& ALang)
{
    ALang = false;
    return QStringLiteral("Bitte scannen Sie einen Behälter!");
}

void TState_BearbeitungsVersand_BehaelterScan::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten&)
{
    // Every scan here is treated as a container scan, never as an article.
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsVersand_BehaelterScan.Gescannt", [&] {
        Warnung_Ruecksetzen();
        Gescannt_KeinArtikelGefunden(AText);
    });
}

void TState_BearbeitungsVersand_BehaelterScan::Gescannt_KeinArtikelGefunden(const QString& AText)
{
    TZAM_Lagerort_Info behaelter;
    if (!TState_BearbeitungsStart_Abschluss::BehaelterScan(*this, AText, behaelter))
        return;
    TIntTrio auf;
    // The place the container stands on must equal the trio built from the processing-completion
    // constant and FAktLager; a failed lookup gets the same message.
    if (!TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerort_4_Behaelter(behaelter.LagerortId, auf) ||
        auf != TrioAusPair(CZAM_Lagerverwaltung_DefBaAbschl, DM_Torvik->FAktLager)) {
        FussTipSet(QStringLiteral("Behälter nicht auf Bearb-Abschl."), true, true);
        return;
    }
    TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
    TZAM_PersArt_ExtVerweis verweis;
    TIntTrio kombi;
    int typ = 0, status = 0;
    IZAM_BelegEditServer* belege = DM_Torvik->BelegEditServer_GoC();
    // Any of the four checks failing gives one message. The null test on belege comes before
    // Beleg_Laden, so the call is skipped when no server is available.
    if (!lvlz->ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, kombi, typ, status, behaelter.LagerortId) ||
        !verweis.Id.Defined() || !belege || !belege->Beleg_Laden(verweis.Id, false)) {
        FussTipSet(QStringLiteral("Behälter hat keine EBS-Verfahrens-Kombi."), true, true);
        return;
    }
    // Read after Beleg_Laden succeeds, from the delivery of the order just loaded.
    const qint16 ziel = belege->Auslieferung().Filiale;
    const bool eigene = DM_Torvik->GetAktLagerFilialen().contains(ziel);
    const bool benachbart = !eigene && DM_Torvik->FilialeBenachbartZuLager(ziel);
    // Chain choice: an own branch gives abkANAF, a neighbouring one gives abkANREuREAVuAVAF, and
    // any other gives abkANREuREFR. Neighbourhood is checked only for non-own branches.
    const TQIV_ArtBewKette kette = eigene       ? TQIV_ArtBewKette::abkANAF
                                   : benachbart ? TQIV_ArtBewKette::abkANREuREAVuAVAF
                                                : TQIV_ArtBewKette::abkANREuREFR;
    TIntTrio beleg;
    int artikel = 0;
    // When the order is not complete on the container, a relocation candidate is built from the
    // reference. It is passed with an undefined product, no size, and the article count the check
    // returned.
    if (!lvlz->Bestellung_Komplett_Auf_Lagerort(beleg, artikel, behaelter.LagerortId, verweis.Id)) {
        TQIV_BNEPSatzULagerort kandidat;
        kandidat.BNEPSatz.ExtKennung = CZAM_PersArtExtKennung_2_Kuerzel(verweis.Kennung);
        kandidat.BNEPSatz.ExtId = verweis.Id;
        kandidat.BNEPSatz.ExtNummer = verweis.Nummer;
        Versandhilfe_UmlagerungAufKundenVBSVorbereiten(TInt32Trio(), CZAM_Intv100_OhneGroesse, kandidat, kette,
                                                       behaelter.LagerortId, artikel);
        return;
    }
    if (eigene) {
        Versandhilfe_BelegeDrucken_U_MeldungAusgeben(beleg, behaelter.LagerortId, kette);
        return;
    }
    if (benachbart)
        FehlerRaise(QStringLiteral("TState_BearbeitungsStart_VerwendeterBehaelterScan.Gescannt_KeinArtikelGefunden.1"),
                    CZAM_Info_Fehler_Standard_FktNichtImplementiert, QStringLiteral("Versand an benachbarte Filiale"));
    // Reached for a complete order whose delivery branch is not one of the warehouse's own.
    WBSFuerLagerortDrucken(behaelter.LagerortId, ziel);
}

void TState_BearbeitungsVersand_BehaelterScan::WBSFuerLagerortDrucken(const TIntTrio& ABehaelter, qint16 AZielFiliale)
{
    IZAM_Buchung& buchung = ZAMBuchung();
    // The booking is opened under CWBSBuchung, and Schliessen below uses the same name.
    buchung.Oeffnen(COperationsArtWBS, CWBSBuchung);
    int schritt = 0;
    QString fehler, job;
    // On failure, schritt selects the text: 1 reports the movement booking, any other value the
    // WBS print. The exception then leaves before Schliessen.
    if (!DM_Torvik->Behaelter_Mit_WBS_Buchen(schritt, fehler, job, ABehaelter, AZielFiliale,
                                              FMaske->FOptionen.Allgemein.DruckerWBS))
        throw EZAM_Exception::Text(CWBSBuchung + (schritt == 1 ? QStringLiteral(".2: Fehler beim Buchen der Bewegungen: ")
                                                               : QStringLiteral(".3: Fehler beim WBS-Druck: ")) +
                                       fehler,
                                   CWBSBuchung);
    buchung.Schliessen(CWBSBuchung);
    // The movement cache is emptied after the booking closes.
    TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Cache_Leeren();
    // Printed once the slip is stored.
    if (!job.isEmpty())
        TdmBeli::WBSDrucken(job, QString(), 0, FMaske->FOptionen.Allgemein.DruckerWBS);
    // The foot tip is reset to this state's own prompt, ready for the next container.
    bool lang = false;
    FussTipSet(FussTip(lang), lang, false);
}
