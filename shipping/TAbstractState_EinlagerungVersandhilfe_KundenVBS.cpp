// The shipping help: the customer staging place of the chosen order, and the pieces of the
// warehouse's default places (reservation on the customer-order place).
#include "TAbstractState_EinlagerungVersandhilfe.h"

#include "IZAM_LagerBewegungEditServer.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Einlagerung.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_Wartemaske.h"
#include "TState_Biserige_Lagerorte.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMBestandsarten.h"
#include "ZAMLagerKonstanten.h"

// Finds the customer staging place for the chosen candidate and fills the Versandhilfe block with
// the order, the movement and the places. It then goes to ZielState, first showing a message for
// the first piece on a newly assigned place or for the last missing piece.
void TAbstractState_EinlagerungVersandhilfe::Versandhilfe_UmlagerungAufKundenVBSVorbereiten(
    const TInt32Trio& AProduktId, int AGrInd, const TQIV_BNEPSatzULagerort& AWahl, TQIV_ArtBewKette AKette,
    const TIntTrio& ABehaelter, int AArtikelAnzahl)
{
    TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
    const int lager = DM_Torvik->FAktLager;
    const TBNEPSatz& satz = AWahl.BNEPSatz;
    TZAM_Lagervorrichtung kundenVBS;
    TIntTrio beleg;
    bool neu = false;
    // The external reference is built from the candidate record in both paths; it serves the
    // lookup only in the plain path but is stored in the block either way.
    const TZAM_PersArt_ExtVerweis verweis{Kuerzel_2_PersArt_ExtVerweis_Kennung(satz.ExtKennung), satz.ExtId,
                                          satz.ExtNummer};
    bool gefunden = false;
    if (BearbeitungsVersand()) {
        // A finished container: its order (the reference names the order itself) by its order type.
        beleg = satz.ExtId;
        int typ = 0;
        QString fehler;
        // KundenVBS_4_KubeBelegId needs the order type; on failure the error goes to the footer
        // and the block stays unchanged.
        if (!DM_Torvik->Ermittle_Bestelltyp_Aus_AktLagerFilialen(typ, fehler, beleg)) {
            FussTipSet(fehler, true, true);
            return;
        }
        TZAM_PersArt_ExtVerweis belegVerweis;
        gefunden = lvlz->KundenVBS_4_KubeBelegId(kundenVBS, belegVerweis, neu, beleg, lager, typ);
    } else {
        gefunden = lvlz->KundenVBS_4_ExtVerweis(verweis, lager, 1, kundenVBS, beleg, neu);
    }
    // Without a place, confirming the message releases the held order and enters the state again;
    // with no order held, nothing happens beyond the message.
    if (!gefunden) {
        FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(
            QStringLiteral("Keine freie\r\nKunden-VBS\r\nim Laufweg\r\ngefunden!"), false,
            [this](TZAM_TriState_Enum, bool) {
                TZAM_Hausregel::OhneBusy("Versandhilfe_KeineFreieKundenVBSCallback",
                                         [&] { ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren(); });
            }));
        return;
    }
    auto& v = FMaske->Datentraeger_Get().Versandhilfe;
    v.Modus = evmKundenbestellung;
    v.Produkt_ID = AProduktId;
    v.GroeInd0 = quint8(AGrInd);
    v.BehaelterId = ABehaelter;
    v.ArtBewKette = AKette;
    v.BelegID = beleg;
    v.VorgId = satz.VorgId;
    v.Verweis = verweis;
    v.AnFilNr = satz.AnFiliale;
    v.VonFilNr = satz.VonFiliale;
    v.BNEVorgTyp = CZAM_ArtBewTyp4BNEWert(satz.BewTyp);
    v.Versandbereitstellung = AWahl.Lagerort;
    v.KubeVBS = kundenVBS.Id;
    v.KubeVBSNeuZugeordnet = neu;
    v.ArtikelIstLetzter = false;

    // Both messages continue to the destination scan when confirmed.
    const auto weiter = [this](TZAM_TriState_Enum, bool) {
        TZAM_Hausregel::OhneBusy("Versandhilfe_ErsterOLetzterArtikelCallback", [&] { ChangeState(ZielState()); });
    };
    QString text;
    // A newly assigned place gets the first-piece text, worded for a container when ABehaelter is
    // defined. Example: AArtikelAnzahl 4 gives "mit 4 Artikeln".
    if (neu) {
        text = (ABehaelter.Defined() ? QStringLiteral("Erster Behälter\r\neiner Bestellung\r\nmit %1 Artikeln.")
                                     : QStringLiteral("Erster Artikel\r\neiner Bestellung\r\nmit %1 Artikeln."))
                   .arg(AArtikelAnzahl);
        if (lvlz->KundenVBS_FreieVorhanden(lager))
            text += QStringLiteral("\r\n\r\nWechsel der Kunden-VBS\r\nist möglich.");
    } else if (lvlz->Bestand_Fehlmenge_Auf_KundenVBS(v.BelegID, v.KubeVBS) == 1) {
        v.ArtikelIstLetzter = true;
        text = QStringLiteral("Letzter Artikel einer Bestellung.\r\n\r\nBringen Sie nun\r\n%1\r\nzum Versandplatz.")
                   .arg(kundenVBS.Anzeige());
    }
    // Neither the first nor the last piece: the destination scan follows at once.
    if (text.isEmpty()) {
        ChangeState(ZielState());
        return;
    }
    TQIV_Meldung_Options o = TQIV_Meldung_Options::Kurz(text, false, weiter);
    o.FontSize = 14;
    FMaske->MeldungAn(o);
}

// Checks the warehouse's default places in a fixed order: customer place, goods-receipt place,
// return place. The first one holding the piece with a matching task decides; a task with no
// usable target ends silently.
void TAbstractState_EinlagerungVersandhilfe::Gescannt_EinlagUVersHilfe(const TInt32Trio& AProduktId, int AGrInd)
{
    TZAM_Hausregel::OhneBusy("TAbstractState_EinlagerungVersandhilfe.Gescannt_EinlagUVersHilfe", [&] {
        const TQIV_Wartemaske warten(FMaske, QStringLiteral("Lagerort wird geladen."));
        auto& v = FMaske->Datentraeger_Get().Versandhilfe;
        v.Produkt_ID = AProduktId;
        v.GroeInd0 = quint8(AGrInd);
        const int lager = DM_Torvik->FAktLager;
        TLVLZMani* lvlz = DM_Torvik->LVLZMani_GoC();
        // Writes KubeVBS and BelegID only when a place is found; on failure the block keeps its
        // earlier values.
        const auto kundenVBS = [&](const TIntTrio& AAuftrag, int AAuftragsTyp) {
            TZAM_Lagervorrichtung ort;
            TIntTrio beleg;
            bool neu = false;
            if (!lvlz->KundenVBS_4_ExtVerweis({CZAM_PersArtExt_KuBe, AAuftrag, 0}, lager, AAuftragsTyp, ort, beleg,
                                              neu))
                return false;
            v.KubeVBS = ort.Id;
            v.BelegID = beleg;
            return true;
        };

        if (DM_Torvik->BestandSuchen(AProduktId, AGrInd, TrioAusPair(CZAM_Lagerverwaltung_DefaultKube, lager)) >= 1) {
            // Without an open personalised movement the piece waits for nothing: no hint.
            TIntTrio vorg, auftrag;
            qint16 von = -1, an = -1;
            if (!DM_Torvik->PersBewSuchen(vorg, von, an, auftrag, AProduktId, AGrInd, CZAM_ArtBestTyp_PersoKunde))
                return;
            v.Modus = evmKundenbestellung;
            // The state changes whether or not this lookup finds a customer place.
            kundenVBS(auftrag, 1);
            v.VorgId = vorg;
            v.VonFilNr = von;
            v.AnFilNr = an;
            ChangeState(ZielState());
            return;
        }
        if (DM_Torvik->BestandSuchen(AProduktId, AGrInd, TrioAusPair(CZAM_Lagerverwaltung_DefaultWEFR, lager)) >= 1) {
            TIntTrio aufgabe, vorg, auftrag;
            qint16 ziel = -1;
            QChar typ;
            // A personalised-delivery task comes before a branch-exchange task.
            if (DM_Torvik->RezeVudaz_Aufgaben_Laden(aufgabe, ziel, vorg, typ, auftrag, AProduktId, AGrInd)) {
                // A loaded task without a target branch falls through to the return-place check;
                // with a target, a failed place lookup ends here without a tip.
                if (ziel > 0) {
                    v.Modus = evmRezeVudaz;
                    if (kundenVBS(auftrag, 2)) {
                        v.AufgabeID = aufgabe;
                        v.AnFilNr = ziel;
                        v.VonFilNr = DM_Torvik->FAktBewFiliale;
                        v.VorgId = vorg;
                        v.BNEVorgTyp = CZAM_ArtBewTyp4BNEWert(typ.unicode());
                        ChangeState(ZielState());
                    }
                    return;
                }
            } else if (DM_Torvik->FA_Aufgaben_Laden(aufgabe, ziel, vorg, typ, AProduktId, AGrInd) && ziel > 0) {
                // Only a branch with one staging place and no container has a place of its own.
                v.Modus = evmFilialaustausch;
                TIntTrio ort;
                QString name;
                if (DM_Torvik->Eindeutige_VBS(ziel, -1, ort, name) &&
                    TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Behaelter_4_Ziel(lager, ziel).isEmpty()) {
                    v.KubeVBS = ort;
                    v.AufgabeID = aufgabe;
                    v.AnFilNr = ziel;
                    v.VorgId = vorg;
                    v.BNEVorgTyp = CZAM_ArtBewTyp4BNEWert(typ.unicode());
                    ChangeState(ZielState());
                }
                return;
            }
        }
        // Goods on the return place go to putaway, filled from the goods-receipt data for the
        // product.
        const TIntTrio were = TrioAusPair(CZAM_Lagerverwaltung_DefaultWERE, lager);
        if (DM_Torvik->BestandSuchen(AProduktId, AGrInd, were) >= 1) {
            Einlagerung_Fuellen_WEDL(FMaske, AProduktId);
            // The goods lie on the return place, where the putaway must take them from.
            FMaske->Datentraeger_Get().Einlagerung.EinlagerungsInfo.VonLagerort = were;
            v.AusVersandhilfe = true;
            ChangeState(StateKlasse<TState_Biserige_Lagerorte>());
            return;
        }
        // Reached when no default place holds the piece, or goods-receipt stock has no task that
        // applies.
        FussTipSet(QStringLiteral("Der Artikel muss nicht eingelagert / versendet werden."), true, true);
    });
}
