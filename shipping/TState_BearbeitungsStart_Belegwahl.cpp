/*
 * Lets the worker pick which order a scanned article goes to. On entry it builds one button per
 * record in the shared BearbeitungsStart.BelegVerfahrenListe. Each button's hint carries the
 * record's order id and process-combination id as text. A click parses these back into
 * GewaehlteBelegId and GewaehlteVerfKombiId, flags the choice and returns to the article scan.
 * Going back also returns to the article scan, but stores no choice.
 */
#include "TState_BearbeitungsStart_Belegwahl.h"

#include "EZAM_Exception.h"
#include "TState_BearbeitungsStart_ArtikelScan.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"

namespace {
constexpr int CKnopfHoehe = 51;
}

void TState_BearbeitungsStart_Belegwahl::StateAnfangMaskeMalen()
{
    TZAM_BtnMenu* menu = btnmButtons();
    // Old buttons are removed before the list is filled again.
    menu->Clear();
    menu->ButtonHoehe_Set(CKnopfHoehe);
    menu->BeginUpdate();
    for (const TQIV_Beleg_Verfahren_Rec& r : FMaske->Datentraeger_Get().BearbeitungsStart.BelegVerfahrenListe) {
        TZAM_BtnMenuItem item;
        item.LeftCaption = r.BelegNr + QStringLiteral("\r\n") + r.VerfKombiBez;
        item.RightCaption = r.GepName + QStringLiteral("\r\n");
        // The click handler reads the ids back from this text, splitting at the first comma: order
        // id before it, combination id after it.
        item.Hint = r.BelegId.ToText() + u',' + r.VerfKombiId.ToText();
        menu->Add(item);
    }
    menu->EndUpdate();
    // Called after EndUpdate so the paging buttons reflect the full button count.
    FMaske->BtnMenu_BlaetterbtnsSchalten();
    menu->setFocus();
}

QString TState_BearbeitungsStart_Belegwahl::Caption_Get()
{
    return QStringLiteral("Bestellung wählen");
}

QString TState_BearbeitungsStart_Belegwahl::FussTip(bool& ALang)
{
    ALang = false;
    return QStringLiteral("Bitte wählen Sie eine Bestellung!");
}

void TState_BearbeitungsStart_Belegwahl::btnmButtonsClick(int AButtonIndex)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_Belegwahl.btnmButtonsClick", [&] {
        const QString hint = btnmButtons()->Item(AButtonIndex).Hint;
        const qsizetype trenner = hint.indexOf(u',');
        // A hint without a comma cannot be split into two ids, so it raises an exception instead
        // of storing half a choice.
        if (trenner < 0)
            throw EZAM_Exception::Text(
                QStringLiteral("TState_BearbeitungsStart_Belegwahl.btnmButtonsClick: Trenner fehlt: ") + hint);
        auto& b = FMaske->Datentraeger_Get().BearbeitungsStart;
        b.GewaehlteBelegId = TIntTrio::FromText(hint.left(trenner));
        b.GewaehlteVerfKombiId = TIntTrio::FromText(hint.mid(trenner + 1));
        // Set only after both ids are stored, so the next state never sees the flag with a partial
        // choice.
        b.GeradeGewaehlt = true;
        ChangeState(StateKlasse<TState_BearbeitungsStart_ArtikelScan>());
    });
}

void TState_BearbeitungsStart_Belegwahl::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_BearbeitungsStart_Belegwahl.btnZurueckClick",
                               [&] { ChangeState(StateKlasse<TState_BearbeitungsStart_ArtikelScan>()); });
}
