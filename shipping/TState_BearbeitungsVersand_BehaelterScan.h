#pragma once

#include "TAbstractState_EinlagerungVersandhilfe.h"

// Processing finished: a container scanned on the processing-completion place goes to shipping.
// A complete order of a branch of the warehouse prints its documents, one for a branch outside
// the warehouse leaves with a goods slip, an incomplete one goes to the order's customer staging
// place. Every scan is a container scan here.
class TState_BearbeitungsVersand_BehaelterScan : public TAbstractState_EinlagerungVersandhilfe
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsVersand_BehaelterScan";
    using TAbstractState_EinlagerungVersandhilfe::TAbstractState_EinlagerungVersandhilfe;

    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void ButtonsSchalten_Speziell() override {}
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;
    void Gescannt_KeinArtikelGefunden(const QString& AText) override;

protected:
    const TStateKlasse* ZielState() override;
    const TStateKlasse* EigeneKlasse() const override;
    bool ReservierungsVariante() const override { return false; }
    bool BearbeitungsVersand() const override { return true; }

private:
    // Complete for a branch outside the warehouse: the goods slip.
    void WBSFuerLagerortDrucken(const TIntTrio& ABehaelter, qint16 AZielFiliale);
};
