/*
 * Shows where the shipping help's piece or container goes and books it there once that place is
 * scanned. Malen paints the target from the Versandhilfe data on the mask's data carrier, which
 * the methods here read and change. A scan of the given place books by mode: a customer order goes
 * through KundenbestellungBuchen, after which KundenbestellungKomplett chooses how a complete
 * order is printed, while branch exchange and Rezevudaz go through AufgabeBuchen. Another place is
 * offered as a replacement only when the target may be reassigned. The back button and unfinished
 * orders leave through ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren, which releases
 * the order before switching.
 */
#include "TAbstractState_KuBeEinlagerung_LagerortScan.h"

#include "IZAM_BelegEditServer.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TArtikelTools.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Intv100_Sortiment_QIV_GG.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_SicherheitsAbfrage_Options.h"
#include "TQIV_Wartemaske.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TVRList.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMFarben.h"
#include "ZAMFehler.h"
#include "ZAMLagerKonstanten.h"

#include <QLabel>
#include <QToolButton>
#include "TZPMDEModus_erw.h"
#include "TQIV_AufgabenZeile.h"
#include "TZAM_InfoMeldungListe.h"

namespace {

// Prefix of the error codes raised in Malen, which appends .1 and .2 to it.
const QString CKlasse = QStringLiteral("TAbstractState_KuBeEinlagerung_LagerortScan.StateAnfangMaskeMalen");

// A place's designation, else its key.
QString Bezeichnung(const TIntTrio& ALagerort)
{
    TZAM_Lagerort_Info info;
    // The short name is preferred, and the full name is used when the short name is empty. The
    // key's text is returned when the info can't be read.
    if (TZAM_BewegungsDienste::Lager(*DM_Torvik).LagerortInfo_Lesen(ALagerort, info,
                                                                     TQIV_Lagerort_Info_Optionen::Defaults()))
        return info.Kurz.isEmpty() ? info.Name : info.Kurz;
    return ALagerort.ToText();
}

} // namespace

// Virtual so that derived states can return elsewhere; this one returns to the plain shipping help
// scan.
const TStateKlasse* TAbstractState_KuBeEinlagerung_LagerortScan::BasisKlasse() const
{
    return StateKlasse<TState_EinlagerungVersandhilfe>();
}

TAbstractState_EinlagerungVersandhilfe& TAbstractState_KuBeEinlagerung_LagerortScan::Basis()
{
    // The cast assumes that the state named by BasisKlasse derives from
    // TAbstractState_EinlagerungVersandhilfe.
    return *static_cast<TAbstractState_EinlagerungVersandhilfe*>(FMaske->GiveState(BasisKlasse()));
}

bool TAbstractState_KuBeEinlagerung_LagerortScan::ReservierungsVariante() const
{
    return FMaske->FReservAufKubeLP;
}

QString TAbstractState_KuBeEinlagerung_LagerortScan::Caption_Get()
{
    QString caption;
    TZAM_Hausregel::OhneBusy("TState_GesamtEinlagerung_LagerortScan.Caption_Get", [&] {
        switch (FMaske->Datentraeger_Get().Versandhilfe.Modus) {
        case evmKundenbestellung: caption = QStringLiteral("Kundenbestellung - Ware sammeln"); break;
        case evmFilialaustausch: caption = QStringLiteral("Filialaustausch"); break;
        case evmRezeVudaz: caption = QStringLiteral("Rezevudaz - Ware sammeln"); break;
        default: break;
        }
    });
    return caption;
}

QString TAbstractState_KuBeEinlagerung_LagerortScan::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Lagerort scannen und Ware plazieren!");
}

void TAbstractState_KuBeEinlagerung_LagerortScan::StateAnfangMaskeMalen()
{
    // The base panel set-up runs first, and Malen then sets the lines and colours on top of it.
    TAbstractMultipurposePanelState::StateAnfangMaskeMalen();
    TZAM_Hausregel::OhneBusy("TAbstractState_KuBeEinlagerung_LagerortScan.StateAnfangMaskeMalen", [&] { Malen(); });
}

// Paints the target line from KubeVBS. The item line shows the container's designation when one is
// set, else the article number and size. A size missing from the grid or an unset KubeVBS raises a
// read error. The reservation variant shows only two lines plus the picture button, uncoloured.
// Otherwise the panel is coloured and five lines read as one instruction: place the item on the
// target, then scan the target.
void TAbstractState_KuBeEinlagerung_LagerortScan::Malen()
{
    const auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    auto& zeilen = FMaske->FMultipurposeZeilen;
    zeilen[zBehaeltername]->setVisible(true);
    zeilen[zZielanzeige]->setVisible(true);
    QString was, einleitung;
    if (v.BehaelterId.Defined()) {
        was = Bezeichnung(v.BehaelterId);
        einleitung = QStringLiteral("Bitte legen Sie die Artikel von");
    } else {
        TQIV_Intv100_Sortiment_QIV_GG raster;
        // Enthaelt is asked only when the size grid was found.
        if (!TArtikelTools::GetGG_4_ProdId(v.Produkt_ID, raster) || !raster.Enthaelt(v.GroeInd0))
            FehlerRaise(CKlasse + QStringLiteral(".1"), CZAM_Info_Fehler_Standard_LeseFehler,
                        QStringLiteral("Artikel nicht gefunden!"));
        was = QStringLiteral("ArtNr. ") + TArtikelTools::ProduktID_2_ArtNr_Formatted(v.Produkt_ID) +
              QStringLiteral(", Gr. ") + raster.Groesse(v.GroeInd0);
        einleitung = QStringLiteral("Bitte legen Sie");
    }
    if (!v.KubeVBS.Defined())
        FehlerRaise(CKlasse + QStringLiteral(".2"), CZAM_Info_Fehler_Standard_LeseFehler,
                    QStringLiteral("KubeVBS nicht gesetzt!"));
    const QString ziel = Bezeichnung(v.KubeVBS);
    const auto setzen = [&](TMultipurposeZeile AZeile, const QString& AText) {
        zeilen[AZeile]->setText(AText);
        zeilen[AZeile]->setVisible(true);
    };
    if (ReservierungsVariante()) {
        FMaske->btnBild->setVisible(true);
        setzen(zBehaelternameUnten, was);
        setzen(zZielanzeigeOben, ziel);
        return;
    }
    FMaske->btnBild->setVisible(false);
    // Green for the piece that completes the order, else yellow; black writing on both.
    const int farbe = v.ArtikelIstLetzter ? CZAMFarbe_Gruen : CZAMFarbe_Gelb;
    FMaske->pnlMultipurpose->setStyleSheet(
        QStringLiteral("#pnlMultipurpose { background-color: %1; }").arg(ZAMFarbe(farbe).name()));
    // Only these three lines are recoloured here; zBehaelternameUnten and zZielanzeige are not.
    for (TMultipurposeZeile z : {zBehaeltername, zMitte, zZielanzeigeOben})
        MultipurposeZeile_Faerben(zeilen[z], farbe, 0);
    setzen(zBehaeltername, einleitung);
    setzen(zBehaelternameUnten, was);
    setzen(zMitte, QStringLiteral("auf %1").arg(ziel));
    setzen(zZielanzeigeOben, QStringLiteral("und scannen Sie"));
    setzen(zZielanzeige, ziel);
}

void TAbstractState_KuBeEinlagerung_LagerortScan::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten&)
{
    // The scan data is ignored; only the scanned text is resolved as a place.
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_GesamtEinlagerung_LagerortScan.Gescannt", [&] { ZielGescannt(AText); });
}

void TAbstractState_KuBeEinlagerung_LagerortScan::ZielGescannt(const QString& AText)
{
    Warnung_Ruecksetzen();
    // Lives until the method returns, so it covers the booking and the setting-up of the question
    // below.
    const TQIV_Wartemaske warten(FMaske, QStringLiteral("Bewegung wird gebucht."));
    // Cleared first so that a refused scan leaves no place from an earlier scan for the callback.
    FGescannteVBS.Clear();
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    TQIV_Umsetzen_Optionen optionen;
    optionen.Stumm = true;
    TZAM_Lagerort_Info info;
    if (!DM_Torvik->Lagerplatz_Behaelter_umsetzen(AText, info, optionen) || !info.LagerortId.Defined()) {
        FussTipSet(QStringLiteral("Bitte scannen Sie den Ziellagerort!"), true, true);
        return;
    }
    // A customer order checks completeness only after its booking has succeeded. Any other mode
    // books nothing.
    if (info.LagerortId == v.KubeVBS) {
        if (v.Modus == evmKundenbestellung) {
            if (KundenbestellungBuchen())
                KundenbestellungKomplett();
        } else if (v.Modus == evmFilialaustausch || v.Modus == evmRezeVudaz) {
            AufgabeBuchen();
        }
        return;
    }
    // Another place is accepted only when the target may be reassigned; otherwise the given place
    // is asked for again.
    if (!v.KubeVBSNeuZugeordnet) {
        FussTipSet(QStringLiteral("Bitte scannen Sie die angegebene Versandbereitstellung!"), true, true);
        return;
    }
    // Kept for WechselKUndenVBSCallback, which runs only after the question is answered.
    FGescannteVBS = info.LagerortId;
    // The question names the expected target, taken from the target line Malen filled, and the
    // scanned place. Only a yes reassigns.
    TQIV_SicherheitsAbfrage_Options o = TQIV_SicherheitsAbfrage_Options::Kurz(
        QStringLiteral("Sie haben nicht\r\n%1\r\ngescannt.\r\n\r\nWollen Sie\r\n%2\r\nverwenden?")
            .arg(FMaske->FMultipurposeZeilen[zZielanzeige]->text(), info.Kurz.isEmpty() ? info.Name : info.Kurz),
        [this](TZAM_TriState_Enum AAntwort, bool) {
            TZAM_Hausregel::Ausfuehren(FBusy, "WechselKUndenVBSCallback", [&] {
                if (AAntwort == tsTrue)
                    WechselKUndenVBSCallback();
            });
        });
    o.FontSize = 14;
    FMaske->SicherheitsAbfrageAn(o);
}

void TAbstractState_KuBeEinlagerung_LagerortScan::WechselKUndenVBSCallback()
{
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
    // Assigns the scanned place to the order, passing 2 for Rezevudaz and 1 otherwise. On success
    // the old place's reference is deleted, KubeVBS takes the new place, and the state restarts so
    // Malen paints the new target. On refusal a message names the place and the state stays.
    if (lvlz->KundenVBS_ZuordnenZu_KubeBelegId(TZAM_PersArt_ExtVerweis(), v.Modus == evmRezeVudaz ? 2 : 1, v.BelegID,
                                               FGescannteVBS)) {
        lvlz->Lagerort_Verweis_Loeschen(v.KubeVBS);
        v.KubeVBS = FGescannteVBS;
        StateAnfang();
        return;
    }
    FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(
        QStringLiteral("%1\r\nkann der Bestellung\r\nnicht zugeordnet werden.").arg(Bezeichnung(FGescannteVBS))));
}

// Books one piece in one of three ways. The reservation variant books with the procedure id and
// both branches. With a container, all its movements are booked by its chain, after the order is
// read for its delivery branch. Otherwise a transfer from the staging place keeps the order
// reference. A refusal shows the error text, or the last error when there is none.
bool TAbstractState_KuBeEinlagerung_LagerortScan::KundenbestellungBuchen()
{
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    QString fehler;
    bool gebucht = false;
    if (ReservierungsVariante()) {
        gebucht = DM_Torvik->BewegungAufKuBeVBSBuchen(v.Produkt_ID, 1, v.GroeInd0, v.VorgId, v.VonFilNr, v.AnFilNr,
                                                      v.KubeVBS, fehler);
    } else if (v.BehaelterId.Defined()) {
        TZAM_Beleg beleg;
        // An order that can't be read stops the method before any booking.
        if (!DM_Torvik->BelegEditServer_GoC()->Beleg_Lesen(v.BelegID, TZAM_BelegLadenOptionen(), beleg)) {
            FussTipSet(QStringLiteral("Beleg kann nicht geladen werden!"), true, true);
            return false;
        }
        gebucht = DM_Torvik->BewegungenAufKuBeVBSBuchen(fehler, v.BehaelterId, v.ArtBewKette, v.KubeVBS,
                                                        beleg.Auslieferung.Filiale);
    } else {
        // The piece keeps its reservation: the order position's reference goes along.
        TZAM_InfoMeldungListe meldungen;
        gebucht = DM_Torvik->UmlagerungBuchen(v.Produkt_ID, 1, v.GroeInd0, v.Versandbereitstellung, v.KubeVBS, 0,
                                              TIntTrio(), 0, mlpJaBeideLO, v.Verweis.Kennung, v.Verweis.Id,
                                              &meldungen, v.Verweis.Nummer, v.AnFilNr);
        if (!gebucht) {
            // Messages are joined by "; ". A blank result gets the fixed text, so the hint below
            // has content.
            fehler = meldungen.Meldungen_AlsText(QStringLiteral("; "));
            if (fehler.trimmed().isEmpty())
                fehler = QStringLiteral("Bewegung konnte nicht gebucht werden!");
        }
    }
    if (!gebucht)
        FussTipSet(fehler.isEmpty() ? TZAM_Hausregel::LetzterFehler() : fehler, true, true);
    return gebucht;
}

// If the order is not complete yet, the state goes back to the article scan for the next piece
// with the order released. A complete order is loaded by the id the check returns. It is then
// printed the reservation variant's way, as a goods slip, or under the print hint. Example: a
// container whose delivery branch 12 lies outside a warehouse of branches 3 and 4 gets the goods
// slip, while delivery branch 0 gets the ordinary papers.
void TAbstractState_KuBeEinlagerung_LagerortScan::KundenbestellungKomplett()
{
    const auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    TIntTrio komplett;
    if (!DM_Torvik->LVLZMani_GoC()->Bestand_Komplett_Auf_KundenVBS(komplett, v.BelegID, v.KubeVBS)) {
        ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
        return;
    }
    // Loaded as its papers and the hint need it.
    TZAM_Beleg beleg;
    // A load failure shows the hint and leaves the state unchanged.
    if (!DM_Torvik->BelegZumDruckLaden(beleg, komplett)) {
        FussTipSet(QStringLiteral("Beleg kann nicht geladen werden!"), true, true);
        return;
    }
    const qint16 ziel = beleg.Auslieferung.Filiale;
    if (ReservierungsVariante())
        EinagUVersHilfe_MeldungenAnzeigenUndDruckBelege(beleg);
    else if (v.BehaelterId.Defined() && ziel > 0 && !DM_Torvik->GetAktLagerFilialen().contains(ziel))
        EinagUVersHilfe_MeldungenAnzeigenUndDruckWBS(beleg, v.KubeVBS, ziel);
    else
        Versandhilfe_MeldungenAnzeigenUndDruckBelege(beleg);
}

void TAbstractState_KuBeEinlagerung_LagerortScan::ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren()
{
    // The order in BelegID is released through the base state before the switch.
    Basis().BelegFreigeben(FMaske->Datentraeger_Get().Versandhilfe.BelegID);
    ChangeState(BasisKlasse());
}

// Books one piece of a branch task. The movement runs from the warehouse's default place to
// KubeVBS and carries a reservation entry for the receiving branch, together with the task's
// fulfilment and its task line. After the last task for the branch, a question offers the goods
// slip print. Otherwise the method switches straight to the article scan state.
void TAbstractState_KuBeEinlagerung_LagerortScan::AufgabeBuchen()
{
    const auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    TZAM_Lager_BEW bew;
    TZAM_Aufgabe_Erfuellen_Daten erfuellung;
    TQIV_AufgabenZeile zeile;
    TZAM_Hausregel::OhneBusy("Lagerbewegung_Erfuellung_Grunddaten", [&] {
        bew = TZAM_BewegungsDienste::Satz(v.Produkt_ID, v.GroeInd0,
                                          TrioAusPair(CZAM_Lagerverwaltung_DefaultWEFR, DM_Torvik->FAktLager),
                                          v.KubeVBS, 1, DM_Torvik->FMitarbeiter);
        TZAM_LVPB_Daten lvpb;
        lvpb.LagerortId = v.KubeVBS;
        lvpb.VerweisArt = CZAM_PersArtExt_KuBe;
        lvpb.Menge = bew.Menge;
        lvpb.Vorzeichen = 1;
        // Reserved for the branch it goes to: its goods slip must not count it as held elsewhere.
        lvpb.Filiale = v.AnFilNr;
        bew.LVPB << lvpb;
        erfuellung.AufgabenId = v.AufgabeID;
        erfuellung.Mitarbeiter = DM_Torvik->FMitarbeiter;
        erfuellung.Menge = 1;
        zeile.AufgabenId = v.AufgabeID;
        zeile.ProduktId = v.Produkt_ID;
        zeile.Menge = 1;
        zeile.GrInd = v.GroeInd0;
        zeile.QuellFiliale = DM_Torvik->FAktBewFiliale;
        zeile.ZielFiliale = v.AnFilNr;
        zeile.BNEVerweis = v.VorgId;
        zeile.BewTyp = v.BNEVorgTyp;
    });
    TZAM_Lager_BEW keineFehlmenge;
    TZAM_Lager_BNE_Korrektur keineKorrektur1, keineKorrektur2;
    TZAM_InfoMeldungListe meldungen;
    bool geloescht = false;
    const bool gebucht = TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Aufgabe_Buchen(
        bew, zeile, keineFehlmenge, erfuellung, false, keineKorrektur1, keineKorrektur2, false, true, false,
        FMaske->FModus == CZPMDEM_KuBe, false, &meldungen, geloescht);
    // A refused booking shows its messages, or the last error, and the state stays.
    if (!gebucht) {
        const QString text = meldungen.Meldungen_AlsText(QStringLiteral("; "));
        FussTipSet(text.isEmpty() ? TZAM_Hausregel::LetzterFehler() : text, true, true);
        return;
    }
    if (!DM_Torvik->Aufgaben_Fertig(v.AnFilNr, v.BelegID, v.Modus == evmRezeVudaz)) {
        ChangeState(StateKlasse<TState_EinlagerungVersandhilfe>());
        return;
    }
    TQIV_SicherheitsAbfrage_Options o = TQIV_SicherheitsAbfrage_Options::Kurz(
        QStringLiteral("Die letzte Aufgabe für Filiale %1 wurde bearbeitet. Wollen Sie jetzt den WBS für %2 drucken?")
            .arg(v.AnFilNr)
            .arg(Bezeichnung(v.KubeVBS)),
        [this](TZAM_TriState_Enum AAntwort, bool) {
            TZAM_Hausregel::Ausfuehren(FBusy, "DruckfrageErgebnis", [&] {
                // An empty text returns to the article scan with the order released. Any other
                // text is shown and the state stays.
                const QString fehler = Basis().DruckfrageErgebnis(AAntwort);
                if (fehler.isEmpty())
                    ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
                else
                    FussTipSet(fehler, true, true);
            });
        });
    FMaske->SicherheitsAbfrageAn(o);
}

void TAbstractState_KuBeEinlagerung_LagerortScan::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TAbstractState_KuBeEinlagerung_LagerortScan.btnZurueckClick", [&] {
        auto& v = FMaske->Datentraeger_Get().Versandhilfe;
        // An empty customer staging place gives its order up again.
        TVRList inhalt;
        // The reference is deleted only when the place is set, its content can be read, and that
        // content is empty. A read failure keeps the reference.
        if (v.KubeVBS.Defined() &&
            TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerortinhalt_Lesen(v.KubeVBS, inhalt) &&
            inhalt.GetRowCount() == 0) {
            DM_Torvik->LVLZMani_GoC()->Lagerort_Verweis_Loeschen(v.KubeVBS);
            v.KubeVBS.Clear();
            v.KubeVBSNeuZugeordnet = false;
        }
        ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
    });
}
