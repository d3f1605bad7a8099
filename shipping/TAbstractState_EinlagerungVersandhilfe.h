#pragma once

#include "TAbstractVRListState.h"
#include "TQIV_ArtBewKette.h"
#include "TQIV_BNEPSatzULagerort.h"
#include "TZAM_BelegSelektionsKriterien.h"
#include "TZAM_TriState.h"

struct TZAM_Beleg;

// The putaway-and-shipping help: where a scanned piece must go. With reservation on the
// customer-order place (FReservAufKubeLP) a piece from the warehouse's default places goes to its
// customer staging place, to a branch's staging place or to putaway; otherwise a picked piece on a
// shipping staging place finds its customer order, which this handheld then holds locked.
class TAbstractState_EinlagerungVersandhilfe : public TAbstractVRListState
{
public:
    static constexpr const char* CKlassenName = "TAbstractState_EinlagerungVersandhilfe";
    using TAbstractVRListState::TAbstractVRListState;

    void StateAnfangVariablenClear() override;
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void ButtonsSchalten_Speziell() override;
    void ArtNrHandEin_An() override;
    void btnZurueckClick() override;
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;

    // A scanned article (plain variant) and any scan that is no article.
    virtual void Gescannt_VersandhilfeHilfe(const TInt32Trio& AProduktId, int AGrInd);
    virtual void Gescannt_KeinArtikelGefunden(const QString& AText);

    // Releases the order this state locked (none: nothing) and enters the state again.
    void ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();
    // Releases this handheld's lock on the order; another device's lock stays.
    static void BelegEntsperren(const TIntTrio& ABelegId);
    // The same, and this state no longer holds it.
    void BelegFreigeben(const TIntTrio& ABelegId);

    // The documents of a completed order (loaded for printing) printed under the print hint; the
    // container and its chain go to the delivery. The order is released once the hint is seen.
    void Versandhilfe_BelegeDrucken_U_MeldungAusgeben(const TIntTrio& ABelegId, const TIntTrio& ABehaelter,
                                                      TQIV_ArtBewKette AKette);
    // The verification scan of an order lying complete on the staging places (still to come).
    void Versandhilfe_ScannenBelegartikelVorbereiten(const TInt32Trio& AProduktId, int AGrInd,
                                                     const TZAM_Beleg& ABeleg, int AArtikelAnzahl);
    void BelegHinweisTimer(QObject* ASender) override;
    // The answer to "print the goods slip now?" after a branch's last task: the refusal's text,
    // empty when the return to the article scan follows.
    QString DruckfrageErgebnis(TZAM_TriState_Enum AAntwort);

protected:
    // Algorithm of the reservation variant: the default places in their order.
    void Gescannt_EinlagUVersHilfe(const TInt32Trio& AProduktId, int AGrInd);
    // The plain variant: the candidates on the staging places, the order chosen and locked.
    bool Versandhilfe_BelegPosIdAusScanndaten(const TInt32Trio& AProduktId, int AGrInd,
                                              TQIV_BNEPSatzULagerort& AWahl, TIntTrio& ABelegId, int& AArtikelAnzahl,
                                              QString& AMeldung);
    QList<TQIV_BNEPSatzULagerort> Versandhilfe_Belegposids4Daten(const TInt32Trio& AProduktId, int AGrInd);
    void Versandhilfe_SelKritsFuellen();
    bool Versandhilfe_MehrPosBest_VollstaendigAuf_VBS(TIntTrio& ABelegId, const TIntTrio& AKubeBelegId);
    void Versandhilfe_UmlagerungAufKundenVBSVorbereiten(const TInt32Trio& AProduktId, int AGrInd,
                                                        const TQIV_BNEPSatzULagerort& AWahl, TQIV_ArtBewKette AKette,
                                                        const TIntTrio& ABehaelter, int AArtikelAnzahl);
    // Whether the warehouse has shipping staging places.
    static bool VersandbereitstellungenEingerichtet();
    // The destination scan that follows the customer staging place (the processing states' own).
    virtual const TStateKlasse* ZielState();
    // The state itself, entered again after an order (the processing states are their own).
    virtual const TStateKlasse* EigeneKlasse() const;
    // An article goes the reservation variant's way (the processing states always go their own).
    virtual bool ReservierungsVariante() const;
    // The finished containers of processing go to shipping from here.
    virtual bool BearbeitungsVersand() const { return false; }

    QList<TZAM_BelegSelektionsKriterien> FSelKrits;
    bool FDruckLaeuft = false;
    bool FWartemaskeSichtbar = false;
    TIntTrio FGesperrterBeleg;
    QString FGesperrtePhase; // the phase text it was locked under (a delivered order has another)
    QList<TIntTrio> FKandidatenOrte; // the places the last candidate search read

private:
    void Versandhilfe_DruckEinPosBestCallback();
    void ArtikelGescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten);
    void Artikel(const TInt32Trio& AProduktId, int AGrInd);
    bool ArrayAuswerten(QList<TQIV_BNEPSatzULagerort>& AKandidaten, TQIV_BNEPSatzULagerort& AWahl,
                        TIntTrio& ABelegId, int& AArtikelAnzahl, QString& AMeldung);
    void ZielOeffnen();
};
