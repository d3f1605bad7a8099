/*
 * Shows the worker which container the current article goes into and books it once that container
 * is scanned. Painting first asks how many pieces of the order and combination still wait on the
 * preparation places. It colours the panel green when exactly one is left and yellow otherwise. A
 * scan is accepted only if its storage place equals the container stored in BearbeitungsStart. The
 * booking itself is the inherited Buchen.
 */
#include "TState_BearbeitungsStart_VerwendeterBehaelterScan.h"

#include "IZAM_LagerEditServer.h"
#include "TDM_Torvik.h"
#include "TQIV_WerkstattMani.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMFarben.h"

#include <QLabel>
#include <QToolButton>

void TState_BearbeitungsStart_VerwendeterBehaelterScan::StateAnfangMaskeMalen()
{
    // The inherited painting runs first; Malen then recolours and rewrites the panel lines.
    TState_BearbeitungsStart_Abschluss::StateAnfangMaskeMalen();
    TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_VerwendeterBehaelterScan.StateAnfangMaskeMalen",
                             [&] { Malen(); });
}

void TState_BearbeitungsStart_VerwendeterBehaelterScan::Malen()
{
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    IZAM_LagerEditServer& lager = TZAM_BewegungsDienste::Lager(*DM_Torvik);
    // Exactly one remaining piece means this is the last article. For example, 1 gives tsTrue
    // (green), while 0 or 3 give tsFalse (yellow).
    b.LetzterArtikel = DM_Torvik->WerkstattMani_GoC()->Menge_Auf_BearbVorbereitungen(b.AktBelegId, b.AktVerfKombiId,
                                                                                     Vorbereitungsplaetze()) == 1
            ? tsTrue
            : tsFalse;
    // Name fallback: the stored name trimmed, else the name read from the storage-place info, else
    // the place id as text.
    QString behaelter = b.Behaelter.Name.trimmed();
    if (behaelter.isEmpty()) {
        TZAM_Lagerort_Info info;
        behaelter = lager.LagerortInfo_Lesen(b.Behaelter.LagerortId, info, TQIV_Lagerort_Info_Optionen::Defaults())
                        ? info.Name
                        : b.Behaelter.LagerortId.ToText();
    }
    // Green for the order's last piece, else yellow; black writing on both.
    const int farbe = b.LetzterArtikel == tsTrue ? CZAMFarbe_Gruen : CZAMFarbe_Gelb;
    // The ID selector targets only the widget named pnlMultipurpose, so the panel background
    // changes without styling other widgets.
    FMaske->pnlMultipurpose->setStyleSheet(
        QStringLiteral("#pnlMultipurpose { background-color: %1; }").arg(ZAMFarbe(farbe).name()));
    auto& zeilen = FMaske->FMultipurposeZeilen;
    // Only these four lines are recoloured; zBehaelternameUnten and zZielanzeige keep their
    // colouring.
    for (TMultipurposeZeile z : {zBehaeltername, zMitteOben, zMitteUnten, zZielanzeigeOben})
        MultipurposeZeile_Faerben(zeilen[z], farbe, 0);
    FMaske->btnBild->setVisible(false);
    // Each line set here is also made visible, whatever the base painting left hidden.
    const auto setzen = [&](TMultipurposeZeile AZeile, const QString& AText) {
        zeilen[AZeile]->setText(AText);
        zeilen[AZeile]->setVisible(true);
    };
    setzen(zBehaeltername, QStringLiteral("Bitte legen Sie"));
    setzen(zBehaelternameUnten, ArtikelText(FMaske));
    setzen(zMitteOben, QStringLiteral("auf"));
    setzen(zMitteUnten, behaelter);
    setzen(zZielanzeigeOben, QStringLiteral("und scannen Sie"));
    setzen(zZielanzeige, behaelter);
}

QString TState_BearbeitungsStart_VerwendeterBehaelterScan::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Behälter scannen und Ware plazieren!");
}

void TState_BearbeitungsStart_VerwendeterBehaelterScan::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten&)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_VerwendeterBehaelterScan.Gescannt", [&] {
        Warnung_Ruecksetzen();
        TZAM_Lagerort_Info behaelter;
        if (!BehaelterScan(*this, AText, behaelter))
            return;
        // Only the storage-place id is compared; the name plays no part.
        if (behaelter.LagerortId != FMaske->Datentraeger_Get().BearbeitungsStart.Behaelter.LagerortId) {
            FussTipSet(QStringLiteral("Falscher Lagerort gescannt!"), true, true);
            return;
        }
        Buchen();
    });
}
