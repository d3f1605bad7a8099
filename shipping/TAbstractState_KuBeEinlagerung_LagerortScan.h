#pragma once

#include "TAbstractMultipurposePanelState.h"
#include "TIntTrio.h"
#include "TZAM_TriState.h"

class TAbstractState_EinlagerungVersandhilfe;
struct TZAM_Beleg;

// Where the piece of the shipping help goes: its customer staging place (or a branch's staging
// place for a task) is shown and must be scanned; the scan books the piece there.
class TAbstractState_KuBeEinlagerung_LagerortScan : public TAbstractMultipurposePanelState
{
public:
    static constexpr const char* CKlassenName = "TAbstractState_KuBeEinlagerung_LagerortScan";
    using TAbstractMultipurposePanelState::TAbstractMultipurposePanelState;

    void StateAnfangVariablenClear() override { FGescannteVBS.Clear(); }
    void StateAnfangMaskeMalen() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;
    void btnZurueckClick() override;

    // Back to the article scan, the order released.
    void ChangeStateTo_EinlagerungVersandhilfe_UndBelegEntsperren();

    // The print of the order in Versandhilfe.Beleg, reloaded for printing, with its container and
    // chain, when AAntwort is yes (answered by the user: under the wait panel, then the return); a
    // failure shows the problem, whose confirmation returns. Any other answer returns.
    void SicherheitsAbfrageBelegeDrucken(TZAM_TriState_Enum AAntwort, bool AAntwortDurchUser);
    bool FehlerBeimBelegdruck() const { return FFehlerBeimBelegdruck; }
    static QString ProblemBelegdruckFehler(const QString& ANichtOK);
    void BelegHinweisTimer(QObject* ASender) override;

protected:
    // The article scan this destination belongs to and returns to (the processing states have
    // their own), and whether it books the reservation variant's way.
    virtual const TStateKlasse* BasisKlasse() const;
    TAbstractState_EinlagerungVersandhilfe& Basis();
    virtual bool ReservierungsVariante() const;

    TIntTrio FGescannteVBS; // another staging place scanned instead of the one given
    bool FDruckLaeuft = false;
    bool FWartemaskeSichtbar = false;
    bool FSiAbBelDrSelbstGestartet = false;
    bool FFehlerBeimBelegdruck = false;

private:
    void Malen();
    void ZielGescannt(const QString& AText);
    // The piece booked onto the customer staging place; false (with the warning shown) when refused.
    bool KundenbestellungBuchen();
    void KundenbestellungKomplett();
    void AufgabeBuchen();
    void WechselKUndenVBSCallback();
    // A completed order: printed under the hint at once, asked for first (reservation variant), or
    // its goods slip printed (a container leaving for a branch outside the warehouse).
    void Versandhilfe_MeldungenAnzeigenUndDruckBelege(const TZAM_Beleg& ABeleg);
    void EinagUVersHilfe_MeldungenAnzeigenUndDruckBelege(const TZAM_Beleg& ABeleg);
    void EinagUVersHilfe_MeldungenAnzeigenUndDruckWBS(const TZAM_Beleg& ABeleg, const TIntTrio& ALagerort,
                                                      qint16 AZielFiliale);
    void Versandhilfe_DruckMehrPosBestCallback();
    void MeldungErgebnisProblemBelegdruck();
};
