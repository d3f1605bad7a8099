#pragma once

#include "TAbstractVRListState.h"

// The verification of a customer order lying complete on the staging places before it prints:
// every piece of its positions is scanned (articles of check strictness 1 excepted) until each
// row's counted quantity reaches the wanted one; then the documents print under the print hint.
class TState_BelegartikelScan : public TAbstractVRListState
{
public:
    static constexpr const char* CKlassenName = "TState_BelegartikelScan";
    using TAbstractVRListState::TAbstractVRListState;

    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void ButtonsSchalten_Speziell() override;
    void ArtNrHandEin_An() override;
    void StateAnfangMaskeMalen() override;
    void StateAnfangVariablenClear() override {}
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;
    void vtVRListColumnNodeClick(int ACol, const TVTVRKnoten& ANode) override;
    void btnZurueckClick() override;
    void BelegHinweisTimer(QObject* ASender) override;
    TQIV_ZeilenArt ZeilenArt(const TVRList& AListe, int AZeile, int ASichtbarDarueber, int& AZaehler) override;

    // The order printed under the hint once every row is complete.
    void BelegeDrucken_U_MeldungAusgeben();
    // Back to the article scan, the order released.
    void ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();

private:
    void SucheListe_AusBeleg_Fuellen();
    void VRListe_SpaltenAnpassen();
    void ArtikelGescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten);
    void MengeHochzaehlen(const TInt32Trio& AProduktId, int AGrInd);
    // The pieces counted besides the first-scanned one.
    int MengeAuslesen() const;
    void DruckBestellungCallback();

    bool FDruckLaeuft = false;
    bool FWartemaskeSichtbar = false;
};
