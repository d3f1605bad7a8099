/*
 * Base of the processing-start closing states, with static helpers shared with the article scan
 * and the other states: article text, caption, container-scan check, preparation places and the
 * return to the scan. Do_ArtikelInBehaelterBuchen opens a booking bracket, writes the container
 * into the workshop record and books one piece from the preparation place into the container. For
 * the order's last article, and only when no stock of the order remains on any preparation place,
 * it marks the container full and prints its list after the bracket is closed. Nacharbeiten goes
 * through the article-scan state, which releases the order and re-enters that state.
 */
#include "TState_BearbeitungsStart_Abschluss.h"

#include "IZAM_Buchung.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TArtikelTools.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Intv100_Sortiment_QIV_GG.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_WerkstattMani.h"
#include "TState_BearbeitungsStart_ArtikelScan.h"
#include "TZAM_BelegDruck.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMFehler.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

namespace {
// The operation kind passed to Oeffnen for every booking bracket.
constexpr int COperationsArt = 69;
// Serves both as the bracket name and as the prefix of error ids such as "<name>.1" and
// "<name>.2".
const QString CBuchung = QStringLiteral("TState_BearbeitungsStart_Abschluss.Do_ArtikelInBehaelterBuchen");
} // namespace

QString TState_BearbeitungsStart_Abschluss::ArtikelText(TfrmMDE* AMaske)
{
    const TZAM_ArtikelScanDaten& a = AMaske->Datentraeger_Get().BearbeitungsStart.ArtikelScannDaten;
    TQIV_Intv100_Sortiment_QIV_GG raster;
    // The size stays empty when the product has no size grid or the index lies outside it, so the
    // text then ends in "Gr. ".
    const QString groesse = TArtikelTools::GetGG_4_ProdId(a.ProduktId, raster) && raster.Enthaelt(a.GroessenIndex)
                                ? raster.Groesse(a.GroessenIndex).trimmed()
                                : QString();
    return QStringLiteral("ArtNr. ") + TArtikelTools::ProduktID_2_ArtNr_Formatted(a.ProduktId) +
           QStringLiteral(", Gr. ") + groesse;
}

QString TState_BearbeitungsStart_Abschluss::Kopf(TfrmMDE* AMaske)
{
    const auto& b = AMaske->Datentraeger_Get().BearbeitungsStart;
    // An empty designation falls back to the first three numbers of the key, written as text.
    return b.BearbVorbereitungBez.isEmpty() ? TrioAusQuad(b.BearbVorbereitungId).ToText() : b.BearbVorbereitungBez;
}

bool TState_BearbeitungsStart_Abschluss::BehaelterScan(TAbstractState& AState, const QString& AText,
                                                       TZAM_Lagerort_Info& ABehaelter)
{
    TQIV_Umsetzen_Optionen optionen;
    optionen.Stumm = optionen.KeineGecachtenInfos = true;
    // A code that cannot be converted, or a location that is not a container, shows the calling
    // state's own foot tip as a warning.
    if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(AText, ABehaelter, optionen) ||
        ABehaelter.Kennung != CZAM_Lagerort_Behaelter) {
        bool lang = false;
        AState.FussTipSet(AState.FussTip(lang), lang, true);
        return false;
    }
    // A locked container is refused even though it is a valid container.
    if (ABehaelter.Gesperrt) {
        AState.FussTipSet(QStringLiteral("Der Lagerort ist gesperrt!"), true, true);
        return false;
    }
    return true;
}

QList<TIntTrio> TState_BearbeitungsStart_Abschluss::Vorbereitungsplaetze()
{
    QList<TIntTrio> plaetze;
    // Every place of the preparation area in the current warehouse. The last-article check looks
    // for remaining stock on these places.
    for (const TZAM_Lagerort_Info& p :
         TZAM_BewegungsDienste::Lager(*DM_Torvik).Lagerorte_4_Bereich(DM_Torvik->FAktLager, CZAM_Bereich_BearbVorbereitung))
        plaetze << p.LagerortId;
    return plaetze;
}

void TState_BearbeitungsStart_Abschluss::Nacharbeiten(TfrmMDE* AMaske)
{
    // GiveState is expected to return the article-scan state object, which the static_cast relies
    // on.
    static_cast<TState_BearbeitungsStart_ArtikelScan*>(
        AMaske->GiveState(StateKlasse<TState_BearbeitungsStart_ArtikelScan>()))
        ->Nacharbeiten();
}

void TState_BearbeitungsStart_Abschluss::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_Abschluss.btnZurueckClick",
                               [&] { Nacharbeiten(FMaske); });
}

void TState_BearbeitungsStart_Abschluss::Buchen()
{
    if (!Do_ArtikelInBehaelterBuchen())
        FussTipSet(QStringLiteral("Buchen nicht möglichen!"), true, true);
}

bool TState_BearbeitungsStart_Abschluss::Do_ArtikelInBehaelterBuchen()
{
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    const TIntTrio behaelter = b.Behaelter.LagerortId;
    const TIntTrio vorbereitung = TrioAusQuad(b.BearbVorbereitungId);
    const TInt32Trio produkt = b.ArtikelScannDaten.ProduktId;
    const int groesse = b.ArtikelScannDaten.GroessenIndex;
    TQIV_WerkstattMani* werkstatt = DM_Torvik->WerkstattMani_GoC();
    TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
    IZAM_Buchung& buchung = ZAMBuchung();
    // A refusal takes back what the bracket booked so far; an exception abandons it.
    const auto abgelehnt = [&] {
        buchung.Abbrechen();
        buchung.Schliessen(CBuchung);
        return false;
    };
    buchung.Oeffnen(COperationsArt, CBuchung);
    // The first step inside the bracket; if it is refused, abgelehnt rolls back the bracket.
    if (!werkstatt->BAUBSatzUpdateBehaelter(b.BaUbPrimSchluessel, b.BearbVorbereitungId, 1, behaelter, 1))
        return abgelehnt();
    const QList<int>& filialen = DM_Torvik->GetAktLagerFilialen();
    // The warehouse must have exactly one branch. With two, FehlerRaise throws "Lager <n> besteht
    // aus 2 Filialen!" with id "<name>.1".
    if (filialen.size() != 1)
        FehlerRaise(CBuchung + QStringLiteral(".1"), CZAM_Info_Fehler_Standard_IllegalerParameter,
                    QStringLiteral("Lager %1 besteht aus %2 Filialen!").arg(DM_Torvik->FAktLager).arg(filialen.size()));
    const TZAM_PersArt_ExtVerweis verweis = TZAM_PersArt_ExtVerweis::Construct(
        CZAM_PersArtExt_KuBe, TrioAusQuad(b.BaUbArtposSchluessel), b.BaUbArtposSchluessel.Id4);
    IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
    TZAM_LVPB_Daten_Array lvpb;
    // Looks up the LVPB records for this piece, preparation place, container, order-line reference
    // and the single branch; an empty result throws id "<name>.2".
    bewegung.LVPBDaten_Ermitteln(produkt, groesse, lvpb, 0, 1, behaelter, vorbereitung, verweis, filialen.first(), -1);
    if (lvpb.isEmpty())
        FehlerRaise(CBuchung + QStringLiteral(".2"), CZAM_Info_Fehler_Standard_LeseFehler,
                    QStringLiteral("Keine LVPBSätze gefunden"));
    const TZAM_LVPB_Daten& erster = lvpb.first();
    // Books one piece using the reference fields and the branch of the first record only.
    if (!DM_Torvik->UmlagerungBuchen(produkt, 1, groesse, vorbereitung, behaelter, 0, TIntTrio(), 0, mlpJaBeideLO,
                                     erster.VerweisArt, erster.VerweisId, nullptr, erster.VerweisNummer,
                                     erster.Filiale))
        return abgelehnt();
    QString meldung;
    bool schonVoll = false;
    if (b.LetzterArtikel == tsTrue) {
        // Only when no stock of the order is left on any preparation place does the last article
        // mark the container full and produce a message.
        if (!werkstatt->Bestand_Auf_BearbVorbereitungen(b.AktBelegId, b.AktVerfKombiId, Vorbereitungsplaetze())) {
            // The status is read before marking, so the print knows whether the container was
            // already full.
            schonVoll = lvlz->Lagerort_Status_Ermitteln(behaelter) == bhsVoll;
            // A failed marking throws instead of refusing, so no rollback through abgelehnt takes
            // place.
            if (!lvlz->Behaelter_Voll_Setzten(behaelter))
                throw EZAM_Exception::Text(CBuchung + QStringLiteral(": Behaelter_Voll_Setzten nicht gelungen."),
                                           CBuchung);
            QString nummer, kombi, datum;
            int typ = 0;
            lvlz->BelegDaten_4_Lagerort(nummer, kombi, typ, datum, behaelter);
            const QString kombiText = werkstatt->VerfKombi_Bezeichnung_4_Id(b.AktVerfKombiId);
            // Uses the combination's designation from the workshop and falls back to the
            // combination text stored for the container.
            meldung = QStringLiteral("Letzter Artikel für\r\n%1\r\n%2\r\ngescannt.\r\nLZV wird gedruckt.")
                          .arg(nummer, kombiText.isEmpty() ? kombi : kombiText);
        }
    }
    // The bracket closes before the cache is cleared, the message is shown and the list is
    // printed.
    buchung.Schliessen(CBuchung);
    TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Cache_Leeren();
    // An empty message means the piece was not the last one, or stock remained, so the code goes
    // straight back to the scan.
    if (meldung.isEmpty()) {
        Nacharbeiten(FMaske);
        return true;
    }
    TfrmMDE* maske = FMaske;
    // Captures the form, not this state. The return to the scan waits until the message is
    // dismissed.
    maske->MeldungAn(TQIV_Meldung_Options::Kurz(meldung, false, [maske](TZAM_TriState_Enum, bool) {
        TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_Abschluss.MeldungLZVDruck_Callback",
                                 [&] { Nacharbeiten(maske); });
    }));
    // Printed once the booking stands: a failed print leaves the full container to print again.
    TZAM_BelegDruck::Werkstattabwicklung_drucken_Behaelter(behaelter, b.AktBelegId, 1,
                                                           FMaske->FOptionen.Bearbeitung.DruckerLZV, schonVoll);
    return true;
}
