/*
 * Assigns an empty scanned container to the current order and its process combination.
 * BehaelterScan from TState_BearbeitungsStart_Abschluss first turns the scan into a storage place.
 * The place is rejected if it holds stock or sub-containers. The process combination comes from
 * the processing record's key, and the order type from the current warehouse's branches. Only
 * after the assignment succeeds is the container stored in the shared BearbeitungsStart data and
 * the booking state entered. Back hands over to Abschluss::Nacharbeiten.
 */
#include "TState_BearbeitungsStart_LeererBehaelterScan.h"

#include "IZAM_LagerBewegungEditServer.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Einlagerung.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_WerkstattMani.h"
#include "TState_BearbeitungsStart_Abschluss.h"
#include "TState_BearbeitungsStart_ArtikelInBehaelterBuchen.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"

void TState_BearbeitungsStart_LeererBehaelterScan::StateAnfangMaskeMalen()
{
    // The base panel is painted first; the two lines set below then overwrite its content.
    TAbstractMultipurposePanelState::StateAnfangMaskeMalen();
    TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_LeererBehaelterScan.StateAnfangMaskeMalen", [&] {
        TQIV_Einlagerung::Zeile_Setzen(FMaske, zBehaelternameUnten, TState_BearbeitungsStart_Abschluss::ArtikelText(FMaske));
        TQIV_Einlagerung::Zeile_Setzen(FMaske, zZielanzeigeOben, QStringLiteral("Behälter"));
    });
}

QString TState_BearbeitungsStart_LeererBehaelterScan::Caption_Get()
{
    return TState_BearbeitungsStart_Abschluss::Kopf(FMaske);
}

QString TState_BearbeitungsStart_LeererBehaelterScan::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Bitte scannen Sie einen leeren Behälter!");
}

void TState_BearbeitungsStart_LeererBehaelterScan::Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten&)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_LeererBehaelterScan.Gescannt", [&] { Scan(AText); });
}

void TState_BearbeitungsStart_LeererBehaelterScan::Scan(const QString& AText)
{
    // Clears an earlier warning so a failed check below shows only its own message.
    Warnung_Ruecksetzen();
    TZAM_Lagerort_Info behaelter;
    // When the text is not a usable container, this scan ends here and the state stays unchanged.
    if (!TState_BearbeitungsStart_Abschluss::BehaelterScan(*this, AText, behaelter))
        return;
    IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
    // Either stock on the place or a container inside it makes it count as not empty.
    if (bewegung.Lagerort_HatBestand(behaelter.LagerortId) || bewegung.Lagerort_HatUnterbehaelter(behaelter.LagerortId)) {
        FussTipSet(QStringLiteral("Der Lagerort ist nicht leer!"), true, true);
        return;
    }
    auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
    // The combination is looked up from the processing record's primary key; an undefined result
    // stops the assignment with a message.
    const TIntTrio kombi = DM_Torvik->WerkstattMani_GoC()->VerfahrenKombinationIDAusBAUB(b.BaUbPrimSchluessel);
    if (!kombi.Defined()) {
        FussTipSet(QStringLiteral("Verfahrens-Kombination nicht gefunden!"), true, true);
        return;
    }
    int typ = 0;
    QString fehler;
    // The order type for AktBelegId is derived from the current warehouse branches; on failure the
    // returned error text becomes the foot tip.
    if (!DM_Torvik->Ermittle_Bestelltyp_Aus_AktLagerFilialen(typ, fehler, b.AktBelegId)) {
        FussTipSet(fehler, true, true);
        return;
    }
    // The external reference is built from the article-position key: its first three parts as a
    // trio, with Id4 passed separately.
    const TZAM_PersArt_ExtVerweis verweis = TZAM_PersArt_ExtVerweis::Construct(
        CZAM_PersArtExt_KuBe, TrioAusQuad(b.BaUbArtposSchluessel), b.BaUbArtposSchluessel.Id4);
    if (!DM_Torvik->LVLZMani_GoC()->Behaelter_ZuordnenZu_KubeBelegId_u_VerfKombiId(
            verweis, false, behaelter.LagerortId, b.AktBelegId, kombi, typ, true)) {
        // The message names the container, or shows its id as text when the name is empty.
        FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(
            QStringLiteral("%1\r\nkann der Bestellung\r\nnicht zugeordnet werden.")
                .arg(behaelter.Name.isEmpty() ? behaelter.LagerortId.ToText() : behaelter.Name)));
        return;
    }
    // The container is stored and LetzterArtikel is reset to undefined only after a successful
    // assignment, so a failed scan leaves the shared data as it was.
    b.Behaelter = behaelter;
    b.LetzterArtikel = tsUndefined;
    ChangeState(StateKlasse<TState_BearbeitungsStart_ArtikelInBehaelterBuchen>());
}

void TState_BearbeitungsStart_LeererBehaelterScan::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_LeererBehaelterScan.btnZurueckClick",
                               [&] { TState_BearbeitungsStart_Abschluss::Nacharbeiten(FMaske); });
}
