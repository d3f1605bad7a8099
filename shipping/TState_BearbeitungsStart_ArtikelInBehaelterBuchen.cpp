/*
 * The confirmation step after a free container was assigned to the order. It shows the article
 * text and the container's name; Buchen runs the inherited booking. Zurueck deletes the
 * container's reference, clears the stored container info and goes back to the empty-container
 * scan.
 */
#include "TState_BearbeitungsStart_ArtikelInBehaelterBuchen.h"

#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Einlagerung.h"
#include "TState_BearbeitungsStart_LeererBehaelterScan.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"

void TState_BearbeitungsStart_ArtikelInBehaelterBuchen::StateAnfangMaskeMalen()
{
    // The base drawing runs first, so the two lines written here replace whatever it set on those
    // rows.
    TState_BearbeitungsStart_Abschluss::StateAnfangMaskeMalen();
    TZAM_Hausregel::OhneBusy("TState_BearbeitungsStart_ArtikelInBehaelterBuchen.StateAnfangMaskeMalen", [&] {
        TQIV_Einlagerung::Zeile_Setzen(FMaske, zBehaelternameUnten, ArtikelText(FMaske));
        TQIV_Einlagerung::Zeile_Setzen(FMaske, zZielanzeigeOben,
                                       FMaske->Datentraeger_Get().BearbeitungsStart.Behaelter.Name);
    });
}

void TState_BearbeitungsStart_ArtikelInBehaelterBuchen::ButtonsSchalten_Speziell()
{
    FMaske->BtnBuchenVisible_Set(true);
}

QString TState_BearbeitungsStart_ArtikelInBehaelterBuchen::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Bitte bestätigen!");
}

void TState_BearbeitungsStart_ArtikelInBehaelterBuchen::btnBuchenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_ArtikelInBehaelterBuchen.btnBuchenClick",
                               [&] { Buchen(); });
}

void TState_BearbeitungsStart_ArtikelInBehaelterBuchen::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_ArtikelInBehaelterBuchen.btnZurueckClick", [&] {
        auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
        // The reference is deleted before Lagerort_Info_Init, because the id is read from the info
        // that the next line resets.
        DM_Torvik->LVLZMani_GoC()->Lagerort_Verweis_Loeschen(b.Behaelter.LagerortId);
        Lagerort_Info_Init(b.Behaelter);
        ChangeState(StateKlasse<TState_BearbeitungsStart_LeererBehaelterScan>());
    });
}
