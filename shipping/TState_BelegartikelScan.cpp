/*
 * Builds the check list for the order in the shipping-help data carrier and counts scanned pieces
 * against it. SucheListe_AusBeleg_Fuellen fills FVRListe with one row per product and size.
 * StateAnfangMaskeMalen binds that list to the view, arranges the columns and starts the print at
 * once if nothing is left to scan. Scans, picker results, EAN/UPC assignments and manual entries
 * all reach MengeHochzaehlen. It raises a row's Ist column and starts the print when every row's
 * Ist equals its Soll. The print runs through TBelegHinweis, and its callbacks share FDruckLaeuft
 * and FWartemaskeSichtbar. Leaving returns to the article scan and releases the order.
 */
#include "TState_BelegartikelScan.h"

#include "IZAM_LagerBewegungEditServer.h"
#include "TArtikelTools.h"
#include "TBelegHinweis.h"
#include "TDM_Torvik.h"
#include "TQIV_SicherheitsAbfrage_Options.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TState_KuBeEinlagerung_LagerortScan.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TVTVRListUpdate.h"
#include "TZAM_Beleg.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "Vrtools.h"

#include <QHash>
#include <QTimer>

namespace {

// Column indexes into rows appended by SucheListe_ZeileAnhaengen: counted pieces, wanted pieces,
// product id and size index.
constexpr int CIst = 1, CSoll = 10, CProdukt = 7, CGrInd = 20;

using TSchluessel = std::pair<TInt32Trio, int>; // product and size index

} // namespace

QString TState_BelegartikelScan::Caption_Get()
{
    return QStringLiteral("Scann der Belegpositionen");
}

QString TState_BelegartikelScan::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Bitte Scannen Sie alle Artikel so oft, wie angegeben!");
}

void TState_BelegartikelScan::ButtonsSchalten_Speziell()
{
    FMaske->BtnArtNrHandEinVisible_Set(true);
}

void TState_BelegartikelScan::ArtNrHandEin_An()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.ArtNrHandEin_An", [&] {
        FMaske->ArtNrHandEingabeAn(
            [this](bool AErfolg, const TInt32Trio& AProdukt, TZAM_Intv100_IndErw AGr) {
                TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.MengeHochzaehlen", [&] {
                    if (AErfolg)
                        MengeHochzaehlen(AProdukt, AGr);
                });
            },
            true);
    });
}

void TState_BelegartikelScan::StateAnfangMaskeMalen()
{
    bool komplett = false;
    TZAM_Hausregel::OhneBusy("TState_BelegartikelScan.StateAnfangMaskeMalen", [&] {
        if (FMaske->vtVRList->VRList_Get() == FVRListe.get())
            FMaske->vtVRList->VRList_Set(nullptr);
        SucheListe_AusBeleg_Fuellen();
        const TVTVRListUpdate update(FMaske->vtVRList);
        TVTVRList_GroesseAnpassen(FMaske->FOptionen.Lagerinfo.ListeFontSizeLO);
        FMaske->vtVRList->VRList_Set(FVRListe.get());
        VRListe_SpaltenAnpassen();
        // Set only once the list is built. With zero rows the loop does not run and komplett stays
        // true, so an order with nothing to scan prints. Example: rows with Ist/Soll 1/1 and 0/2
        // give false.
        komplett = true;
        for (int i = 0; i < FVRListe->GetRowCount(); ++i)
            komplett = komplett && FVRListe->GetCellValueAsInteger(i, CIst) == FVRListe->GetCellValueAsInteger(i, CSoll);
    });
    // Nothing left to scan (every other article needs no scan): the documents print at once.
    if (komplett)
        QTimer::singleShot(0, FMaske, [this] {
            // The print is deferred to the next event-loop turn so the state entry finishes first.
            // If another state became active meanwhile, nothing prints.
            if (FMaske->AktState() == this)
                TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.BelegeDrucken_U_MeldungAusgeben",
                                           [&] { BelegeDrucken_U_MeldungAusgeben(); });
        });
}

void TState_BelegartikelScan::SucheListe_AusBeleg_Fuellen()
{
    TZAM_Hausregel::OhneBusy("TState_BelegartikelScan.SucheListe_AusBeleg_Fuellen", [&] {
        // Each call frees the previous list, so callers must detach the view from it beforehand.
        FVRListe = std::make_unique<TVRList>();
        const auto& v = FMaske->Datentraeger_Get().Versandhilfe;
        // Without an order the list stays empty and has no rows.
        if (!v.Beleg)
            return;
        // The wanted pieces per product and size, in the order of the positions.
        QList<TSchluessel> reihenfolge;
        QHash<TInt32Trio, QHash<int, int>> soll;
        QHash<TInt32Trio, bool> ohneScan; // check strictness 1, read once per product
        for (const TZAM_BelegPositionsGruppe& g : v.Beleg->Gruppen)
            for (const TZAM_BelegPosition& p : g.Positionen) {
                // Cancelled positions and positions with zero quantity add no wanted pieces.
                if (p.Storniert || p.Menge == 0)
                    continue;
                // The check strictness is asked once per product and cached, even for products
                // that are then skipped.
                if (!ohneScan.contains(p.ProduktId))
                    ohneScan.insert(p.ProduktId, TArtikelTools::Pruefschaerfe_4_Prodid(p.ProduktId) == 1);
                if (ohneScan.value(p.ProduktId))
                    continue;
                // Only the first position of a product and size adds a key, so the rows follow the
                // position order. Example: positions of product A, size 3, with 2 and 1 pieces
                // give one row with Soll 3. value() does not insert, while operator[] below does.
                if (!soll.value(p.ProduktId).contains(p.GrInd))
                    reihenfolge.append({p.ProduktId, p.GrInd});
                soll[p.ProduktId][p.GrInd] += p.Menge;
            }
        IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
        for (const TSchluessel& k : std::as_const(reihenfolge)) {
            const int zeile = bewegung.SucheListe_ZeileAnhaengen(*FVRListe, k.first, k.second,
                                                                 soll[k.first][k.second],
                                                                 v.Beleg->Auslieferung.Filiale);
            // The piece scanned first is counted.
            if (k.first == v.Produkt_ID && k.second == v.GroeInd0)
                FVRListe->SetCellValue(zeile, CIst, [] {
                    TVRItem i;
                    Integer2VRItem(1, i);
                    return i;
                }());
        }
        // Captions are only set when the list has the Soll column. Otherwise the default captions
        // remain.
        if (FVRListe->GetColumnCount() > CSoll) {
            FVRListe->SetColumnCaption(CIst, QStringLiteral("Ist"));
            FVRListe->SetColumnCaption(CSoll, QStringLiteral("Soll"));
        }
    });
}

void TState_BelegartikelScan::VRListe_SpaltenAnpassen()
{
    TZAM_Hausregel::OhneBusy("TState_BelegartikelScan.VRListe_SpaltenAnpassen", [&] {
        QList<int> spalten;
        // The configured columns are taken without column 5 and without Ist; Ist is then placed
        // again. Example: configured {2, 10, 5} becomes {2, 1, 10}, and {2, 3} becomes {2, 3, 1,
        // 10}.
        for (int s : FMaske->FOptionen.Lagerinfo.ListeSpaltenLO)
            if (s != 5 && s != CIst)
                spalten << s;
        // "Ist" directly before "Soll", which is always shown.
        const qsizetype soll = spalten.indexOf(CSoll);
        if (soll < 0)
            spalten << CIst << CSoll;
        else
            spalten.insert(soll, CIst);
        // Any column not in the resulting order is hidden.
        for (int c = 0; c < FVRListe->GetColumnCount(); ++c)
            FVRListe->SetColumnVisible(c, spalten.contains(c));
        FMaske->vtVRList->SpaltenReihenfolge_Set(spalten);
    });
}

TQIV_ZeilenArt TState_BelegartikelScan::ZeilenArt(const TVRList& AListe, int AZeile, int ASichtbarDarueber,
                                                  int& AZaehler)
{
    // Lists other than this state's own are marked by the base class rules.
    if (&AListe != FVRListe.get())
        return TAbstractVRListState::ZeilenArt(AListe, AZeile, ASichtbarDarueber, AZaehler);
    return AListe.GetCellValueAsInteger(AZeile, CIst) == AListe.GetCellValueAsInteger(AZeile, CSoll) ? zaKomplett
                                                                                                     : zaMarkiert;
}

void TState_BelegartikelScan::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.Gescannt",
                               [&] { ArtikelGescannt(AText, AScanndaten); });
}

void TState_BelegartikelScan::ArtikelGescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten)
{
    bool lang = false;
    // Each scan restores the normal footer tip, so a warning from the scan before does not linger.
    FussTipSet(FussTip(lang), lang, false);
    switch (AScanndaten.Umgesetzt) {
    case tsUndefined:
        // An ambiguous scan opens the article picker, and its result comes back through this same
        // method.
        FMaske->ArtikelAuswahlAn(AText, [this](const QString& AText2, TZAM_UmgesetztUArtikelScanDaten& ADaten) {
            TZAM_Hausregel::OhneBusy("TState_BelegartikelScan.ArtikelAuswahlCallback",
                                     [&] { ArtikelGescannt(AText2, ADaten); });
        });
        return;
    case tsFalse:
        // An unknown EAN or UPC can be assigned to a product first; the piece is counted after a
        // successful assignment.
        if (AScanndaten.ArtikelScanDaten.IstEAN || AScanndaten.ArtikelScanDaten.IstUPC) {
            FMaske->EAN_UPC_Zuordnen_an(AScanndaten.ArtikelScanDaten, AText,
                                        [this](bool AErfolg, const TInt32Trio& AProdukt, TZAM_Intv100_IndErw AGr) {
                                            TZAM_Hausregel::OhneBusy("TState_BelegartikelScan.MengeHochzaehlen", [&] {
                                                if (AErfolg)
                                                    MengeHochzaehlen(AProdukt, AGr);
                                            });
                                        });
            return;
        }
        FussTipSet(QStringLiteral("Bitte Scannen Sie einen Artikel!"), true, true);
        return;
    case tsTrue:
        MengeHochzaehlen(AScanndaten.ArtikelScanDaten.ProduktId, AScanndaten.ArtikelScanDaten.GroessenIndex);
        return;
    }
}

void TState_BelegartikelScan::MengeHochzaehlen(const TInt32Trio& AProduktId, int AGrInd)
{
    // An empty list never counts as complete. Rows that do not match but are still open clear
    // komplett without stopping the loop, so the matching row is still found further down.
    bool gefunden = false, komplett = FVRListe->GetRowCount() > 0;
    {
        const TVTVRListUpdate update(FMaske->vtVRList);
        for (int i = 0; i < FVRListe->GetRowCount(); ++i) {
            const int ist = FVRListe->GetCellValueAsInteger(i, CIst), soll = FVRListe->GetCellValueAsInteger(i, CSoll);
            if (FVRListe->GetCellValueAsInt32Trio(i, CProdukt) != AProduktId ||
                FVRListe->GetCellValueAsInteger(i, CGrInd) != AGrInd) {
                if (ist != soll)
                    komplett = false;
                continue;
            }
            gefunden = true;
            // A row already at its wanted quantity is not raised; the footer shows a warning
            // instead.
            if (ist < soll) {
                TVRItem neu;
                Integer2VRItem(ist + 1, neu);
                FVRListe->SetCellValue(i, CIst, neu);
                if (ist + 1 != soll)
                    komplett = false;
            } else {
                FussTipSet(QStringLiteral("Die Menge des Artikels ist schon erreicht!"), true, true);
            }
            // Once the order is known to be incomplete, later rows cannot change the result. While
            // it may still be complete, the remaining rows must be checked. Example: after raising
            // row A to 2/2, a later row B at 0/1 makes komplett false.
            if (!komplett)
                break;
        }
    }
    if (!gefunden) {
        FussTipSet(QStringLiteral("Der Artikel steht nicht in der Liste!"), true, true);
        return;
    }
    if (komplett)
        BelegeDrucken_U_MeldungAusgeben();
}

// Sums Ist over all rows and subtracts one when the first-scanned product and size has a row.
// Example: preset 1 plus 2 scans gives 2. When no such row exists, the full sum is returned.
int TState_BelegartikelScan::MengeAuslesen() const
{
    int summe = 0;
    for (int i = 0; i < FVRListe->GetRowCount(); ++i)
        summe += FVRListe->GetCellValueAsInteger(i, CIst);
    const auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    for (int i = 0; i < FVRListe->GetRowCount(); ++i)
        if (FVRListe->GetCellValueAsInt32Trio(i, CProdukt) == v.Produkt_ID &&
            FVRListe->GetCellValueAsInteger(i, CGrInd) == v.GroeInd0)
            return summe - 1;
    return summe;
}

void TState_BelegartikelScan::vtVRListColumnNodeClick(int, const TVTVRKnoten& ANode)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.vtVRListColumnNodeClick", [&] {
        // Guards against a node outside the current rows before showing that row's product
        // picture.
        if (ANode.IsValid() && ANode.Row < FVRListe->GetRowCount())
            FMaske->BildAn(FVRListe->GetCellValueAsInt32Trio(ANode.Row, CProdukt), [] {});
    });
}

void TState_BelegartikelScan::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.btnZurueckClick", [&] {
        // Nothing scanned beyond the first piece: there is no work to lose, so the state leaves
        // without asking.
        if (MengeAuslesen() <= 0) {
            ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
            return;
        }
        TQIV_SicherheitsAbfrage_Options o = TQIV_SicherheitsAbfrage_Options::Kurz(
            QStringLiteral("Wollen Sie\r\nwirklich zurück?\r\n\r\nWenn Sie jetzt zurück gehen\r\nmüssen alle Artikel\r\n"
                           "nochmal gescannt werden!"),
            [this](TZAM_TriState_Enum AAntwort, bool) {
                TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegartikelScan.btnZurueckClick", [&] {
                    if (AAntwort == tsTrue)
                        ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
                });
            });
        o.FontSize = 16;
        FMaske->SicherheitsAbfrageAn(o);
    });
}

void TState_BelegartikelScan::ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren()
{
    // The article scan state is fetched before the change so the order can be released on it. The
    // cast holds because that state derives from the abstract shipping-help state.
    auto* basis = static_cast<TAbstractState_EinlagerungVersandhilfe*>(
        FMaske->GiveState(StateKlasse<TState_EinlagerungVersandhilfe>()));
    if (const auto& beleg = FMaske->Datentraeger_Get().Versandhilfe.Beleg)
        basis->BelegFreigeben(beleg->BelegId);
    ChangeState(StateKlasse<TState_EinlagerungVersandhilfe>());
}

void TState_BelegartikelScan::BelegeDrucken_U_MeldungAusgeben()
{
    // Without an order there is nothing to print and the state stays.
    const auto beleg = FMaske->Datentraeger_Get().Versandhilfe.Beleg;
    if (!beleg)
        return;
    auto* ziel = static_cast<TAbstractState_KuBeEinlagerung_LagerortScan*>(
        FMaske->GiveState(StateKlasse<TState_KuBeEinlagerung_LagerortScan>()));
    // Drucken gets three callbacks. The first reacts to the print order, the second confirms the
    // print on the destination-scan state and reports whether it failed, and the third leaves with
    // the order released.
    TBelegHinweis::Drucken(
        *FMaske, *beleg, FDruckLaeuft, FWartemaskeSichtbar, [this] { DruckBestellungCallback(); },
        [ziel] {
            ziel->SicherheitsAbfrageBelegeDrucken(tsTrue, false);
            return ziel->FehlerBeimBelegdruck();
        },
        [this] { ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren(); });
}

void TState_BelegartikelScan::DruckBestellungCallback()
{
    TZAM_Hausregel::OhneBusy("TState_BelegartikelScan.DruckBestellungCallback", [&] {
        const auto& beleg = FMaske->Datentraeger_Get().Versandhilfe.Beleg;
        // While the print hint is still running, CallbackWaehrendDruck handles it and nothing else
        // happens. After it has run, the state leaves only if the print had no error.
        if (beleg && TBelegHinweis::CallbackWaehrendDruck(*FMaske, *beleg, FDruckLaeuft, FWartemaskeSichtbar))
            return;
        auto* ziel = static_cast<TAbstractState_KuBeEinlagerung_LagerortScan*>(
            FMaske->GiveState(StateKlasse<TState_KuBeEinlagerung_LagerortScan>()));
        if (!ziel->FehlerBeimBelegdruck())
            ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
    });
}

void TState_BelegartikelScan::BelegHinweisTimer(QObject*)
{
    TBelegHinweis::Timer(*FMaske, FDruckLaeuft);
}
