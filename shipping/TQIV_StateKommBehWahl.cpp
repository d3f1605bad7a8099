/*
 * Shows the chosen branch's containers and staging places as a list with tick boxes; at most one
 * row is ticked, and its index is kept in FAngekreuzt. Each drawing rebuilds the list from
 * WBS.Behaelter_Filialzuordnungen for WBS.ZileFiliale. It pre-ticks the row whose cwbLOId equals
 * KommBehWahl.ExternBehaelter, and that value is used only once. Buchen prints through
 * DM_Torvik->WBSDrucken_do and returns to the branch choice; Zurueck returns without printing.
 */
#include "TQIV_StateKommBehWahl.h"

#include "Behaelter_2_VRList.h"
#include "TDM_Torvik.h"
#include "TQIV_StateFilialauswahl.h"
#include "TQIV_Wartemaske.h"
#include "TState_Kommissionierbehaelter.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TVTVRListUpdate.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_WBSBehaelterListe.h"
#include "TfrmMDE.h"

void TQIV_StateKommBehWahl::StateAnfangVariablenClear()
{
    FAngekreuzt = -1;
}

void TQIV_StateKommBehWahl::StateAnfangMaskeMalen()
{
    TZAM_Hausregel::OhneBusy("TQIV_StateKommBehWahl.StateAnfangMaskeMalen", [&] {
        auto& d = FMaske->Datentraeger_Get();
        // The view is detached before the assignment below frees the old list, so it never points
        // at a destroyed list.
        if (FMaske->vtVRList->VRList_Get() == FVRListe.get())
            FMaske->vtVRList->VRList_Set(nullptr);
        FVRListe = std::make_unique<TVRList>();
        TZAM_Hausregel::OhneBusy("Behaelter_2_VRList", [&] {
            Behaelter_2_VRList(TZAM_BewegungsDienste::Lager(*DM_Torvik), d.WBS.Behaelter_Filialzuordnungen,
                               d.WBS.ZileFiliale, *FVRListe);
        });
        FVRListe->SetColumnCaption(cwbArtikelanzahl, QStringLiteral("#"));
        // If several rows match, the loop leaves the last one ticked. The preset is cleared
        // afterwards so a later drawing does not tick it again; without a match the earlier
        // FAngekreuzt is kept and KreuzeZeigen checks its range.
        if (d.KommBehWahl.ExternBehaelter.Defined()) {
            for (int i = 0; i < FVRListe->GetRowCount(); ++i)
                if (FVRListe->GetCellValueAsIntTrio(i, cwbLOId) == d.KommBehWahl.ExternBehaelter)
                    FAngekreuzt = i;
            d.KommBehWahl.ExternBehaelter.Clear();
        }
        // The update guard stays alive to the end of the lambda, covering the resize, the list
        // swap and the ticks.
        const TVTVRListUpdate update(FMaske->vtVRList);
        TVTVRList_GroesseAnpassen(FMaske->FOptionen.Nachsort.ListeFontSize);
        FMaske->vtVRList->VRList_Set(FVRListe.get());
        KreuzeZeigen();
        FMaske->vtVRList->setFocus();
    });
}

void TQIV_StateKommBehWahl::KreuzeZeigen()
{
    // Drops an index left over from a longer list: FAngekreuzt 5 with 3 rows becomes -1.
    if (FAngekreuzt >= FVRListe->GetRowCount())
        FAngekreuzt = -1;
    for (int i = 0; i < FVRListe->GetRowCount(); ++i)
        FMaske->vtVRList->Checked_Set({i, -1}, i == FAngekreuzt);
}

void TQIV_StateKommBehWahl::ButtonsSchalten_Speziell()
{
    FMaske->BtnBuchenVisible_Set(true);
}

QString TQIV_StateKommBehWahl::Caption_Get()
{
    return QStringLiteral("Druck WBS; Filiale %1").arg(FMaske->Datentraeger_Get().WBS.ZileFiliale);
}

QString TQIV_StateKommBehWahl::FussTip(bool& ALang)
{
    ALang = true;
    return QStringLiteral("Zu welchen Behältern wollen Sie WBS drucken?");
}

void TQIV_StateKommBehWahl::vtVRListColumnNodeClick(int, const TVTVRKnoten& ANode)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateKommBehWahl.vtVRListColumnNodeClick", [&] {
        // Clicking the ticked row clears the tick; clicking any other row moves the tick there.
        FAngekreuzt = ANode.Row == FAngekreuzt ? -1 : ANode.Row;
        KreuzeZeigen();
    });
}

void TQIV_StateKommBehWahl::btnBuchenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateKommBehWahl.btnBuchenClick", [&] {
        TVTVRList* liste = FMaske->vtVRList;
        // Checks the index again before reading, so no row outside the current list is read.
        KreuzeZeigen();
        if (FAngekreuzt < 0) {
            Warnung_Anzeigen();
            return;
        }
        auto& d = FMaske->Datentraeger_Get();
        // The ticked row's location id is kept for the comparison after printing.
        const TIntTrio gewaehlt = liste->GetCellValueAsIntTrio({FAngekreuzt, -1}, cwbLOId);
        QString fehler;
        bool ok = false;
        {
            // The wait mask sits in its own block so it is gone before the error tip or the state
            // change.
            const TQIV_Wartemaske warten(FMaske, QStringLiteral("WBS werden gedruckt."));
            ok = DM_Torvik->WBSDrucken_do(fehler, *liste, d.WBS.ZileFiliale, FMaske->FOptionen.Allgemein.DruckerWBSAuto,
                                          FMaske->FOptionen.Allgemein.DruckerWBS);
        }
        if (!ok) {
            // On failure the state stays as it is, with the error shown as a warning tip.
            FussTipSet(fehler, true, true);
            return;
        }
        // The re-sorting run's picking container left with its slip: the run takes another one.
        if (d.Nachsort.KommBeh.Kommissionierbehaelter.Defined() && d.Nachsort.KommBeh.Kommissionierbehaelter == gewaehlt)
            static_cast<TState_Kommissionierbehaelter*>(FMaske->GiveState(StateKlasse<TState_Kommissionierbehaelter>()))
                ->Init_Und_entsperren_Nachsort_KomBeh();
        // Back at the branch choice, the assignments are read again on drawing, so the counts
        // reflect the print.
        ChangeState(StateKlasse<TQIV_StateFilialauswahl>());
    });
}

void TQIV_StateKommBehWahl::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateKommBehWahl.btnZurueckClick",
                               [&] { ChangeState(StateKlasse<TQIV_StateFilialauswahl>()); });
}
