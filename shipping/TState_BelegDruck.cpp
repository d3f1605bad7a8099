/*
 * Shows the orders on the customer staging places of the current warehouse and prints the
 * documents of the one the worker picks. StateAnfangMaskeMalen builds the list again on every
 * call: when the state opens, after a print succeeds and after a failure message is closed. This
 * keeps the rows in step with the server. btnBuchenClick loads the focused row's order by its
 * order id and hands it to the print with options. A failure in either step ends in the same short
 * message. Back leaves through the document-print state's Zurueck helper.
 */
#include "TState_BelegDruck.h"

#include "BelegdruckFehlerText.h"
#include "TBelegHinweis.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TQIV_Meldung_Options.h"
#include "TQIV_StateWBS_Beleg_Druck.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TVTVRListUpdate.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "ZAMKuBeVBSListeSpalten.h"

void TState_BelegDruck::StateAnfangMaskeMalen()
{
    TZAM_Hausregel::OhneBusy("TState_BelegDruck.StateAnfangMaskeMalen", [&] {
        // Detach the view first: make_unique below frees the list the view still points at.
        if (FMaske->vtVRList->VRList_Get() == FVRListe.get())
            FMaske->vtVRList->VRList_Set(nullptr);
        FVRListe = std::make_unique<TVRList>();
        DM_Torvik->LVLZMani_GoC()->Zugeordnete_KVB_Ermitteln(*FVRListe, DM_Torvik->FAktLager);
        const TVTVRListUpdate update(FMaske->vtVRList);
        TVTVRList_GroesseAnpassen(FMaske->FOptionen.Nachsort.ListeFontSize);
        FMaske->vtVRList->VRList_Set(FVRListe.get());
        FMaske->vtVRList->setFocus();
    });
}

void TState_BelegDruck::ButtonsSchalten_Speziell()
{
    FMaske->BtnBuchenVisible_Set(true);
}

QString TState_BelegDruck::FussTip(bool& ALang)
{
    ALang = false;
    return {};
}

void TState_BelegDruck::btnBuchenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegDruck.btnBuchenClick", [&] {
        const TVTVRKnoten zeile = FMaske->vtVRList->GetFocusedNode();
        if (!zeile.IsValid()) {
            Warnung_Anzeigen();
            return;
        }
        // An order that cannot be loaded gets the problem text too (it speaks of the documents).
        TZAM_Beleg beleg;
        QString nichtOK;
        TIntTrio behaelter;
        TQIV_ArtBewKette kette = TQIV_ArtBewKette::abkKeine;
        // The && short-circuits, so printing is only tried for an order that loaded.
        if (DM_Torvik->BelegZumDruckLaden(beleg,
                                          FMaske->vtVRList->GetCellValueAsIntTrio(zeile, CQIV_KuBeVBSListe_BelegId)) &&
            TBelegHinweis::MitOptionenDrucken(*FMaske, behaelter, kette, beleg, nichtOK)) {
            StateAnfangMaskeMalen();
            return;
        }
        // Closing the message repaints the list, so the rows show the server's state again after
        // the failed attempt.
        FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(BelegdruckFehlerText(nichtOK), false, [this](TZAM_TriState_Enum, bool) {
            TZAM_Hausregel::OhneBusy("TState_BelegDruck.btnBuchenClick", [&] { StateAnfangMaskeMalen(); });
        }));
    });
}

void TState_BelegDruck::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BelegDruck.btnZurueckClick",
                               [&] { TQIV_StateWBS_Beleg_Druck::Zurueck(this); });
}
