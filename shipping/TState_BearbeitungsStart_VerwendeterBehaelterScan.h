#pragma once

#include "TState_BearbeitungsStart_Abschluss.h"

// The order has its container already: the worker puts the article in and scans the container,
// which books it; green for the order's last piece, yellow otherwise.
class TState_BearbeitungsStart_VerwendeterBehaelterScan : public TState_BearbeitungsStart_Abschluss
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsStart_VerwendeterBehaelterScan";
    using TState_BearbeitungsStart_Abschluss::TState_BearbeitungsStart_Abschluss;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    QString FussTip(bool& ALang) override;
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;

private:
    void Malen();
};
