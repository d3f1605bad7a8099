/*
 * Before the article scan starts, this may send the worker to choose a picking container first.
 * The base class's Vor_Anfang runs first. The detour is taken only when containers are allowed for
 * shipping, none is chosen yet and shipping staging places are set up. The data carrier is then
 * prepared for the choice with the current warehouse, and assignment is forbidden.
 */
#include "TState_EinlagerungVersandhilfe.h"

#include "TDM_Torvik.h"
#include "TState_Kommissionierbehaelter.h"
#include "TState_Menue.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"

void TState_EinlagerungVersandhilfe::Vor_Anfang(bool& AWeiter)
{
    TAbstractState_EinlagerungVersandhilfe::Vor_Anfang(AWeiter);
    bool waehlen = false;
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_EinlagerungVersandhilfe.Vor_Anfang", [&] {
        auto& d = FMaske->Datentraeger_Get();
        // With staging places and containers allowed for shipping the worker first chooses what
        // the pieces are searched in.
        if (!FMaske->FOptionen.NachsortAllg.KommBehErlaubtVersand || d.Nachsort.KommBeh.Kommissionierbehaelter.Defined() ||
            !VersandbereitstellungenEingerichtet())
            return;
        d.Nachsort.FilNummer = 0;
        d.Nachsort.LagNummer = DM_Torvik->FAktLager;
        d.KommBehWahl.ZuordnenVerboten = true;
        d.Nachsort.KommBehWahlStates = {StateKlasse<TState_Menue>(), StateKlasse<TState_EinlagerungVersandhilfe>()};
        waehlen = true;
    });
    if (!waehlen)
        return;
    // AWeiter false stops the normal start of this state, because the state changes instead.
    AWeiter = false;
    ChangeState(StateKlasse<TState_Kommissionierbehaelter>());
}
