/*
 * A two-button menu. Each button's Tag is its index into the static Eintraege table, and a click
 * changes to that entry's state. The static Zurueck, used by the branch choice, returns here or to
 * the main menu depending on the form's FModus.
 */
#include "TQIV_StateWBS_Beleg_Druck.h"

#include "TQIV_StateFilialauswahl.h"
#include "TState_BelegDruck.h"
#include "TState_Menue.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"

namespace {
struct TEintrag
{
    const char* Text;
    const TStateKlasse* State;
};

const QList<TEintrag>& Eintraege()
{
    // Built on the first call. Its order sets the order of the buttons and their numbers.
    static const QList<TEintrag> GEintraege = {
        {"Druck Warenbegleitschein", StateKlasse<TQIV_StateFilialauswahl>()},
        {"Druck Belege", StateKlasse<TState_BelegDruck>()},
    };
    return GEintraege;
}
} // namespace

void TQIV_StateWBS_Beleg_Druck::StateAnfangMaskeMalen()
{
    TZAM_BtnMenu* menu = btnmButtons();
    menu->BeginUpdate();
    menu->Clear();
    for (int i = 0; i < Eintraege().size(); ++i) {
        TZAM_BtnMenuItem item;
        item.ButtonType = 1;
        item.Tag = i;
        // Numbering starts at 1: entry 0 gives "&1 Druck Warenbegleitschein".
        item.LeftCaption = QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromUtf8(Eintraege().at(i).Text));
        menu->Add(item);
    }
    menu->EndUpdate();
    KnoepfeEinpassen();
}

QString TQIV_StateWBS_Beleg_Druck::FussTip(bool& ALang)
{
    ALang = false;
    // This menu shows an empty foot tip.
    return {};
}

void TQIV_StateWBS_Beleg_Druck::btnmButtonsClick(int AButtonIndex)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateWBS_Beleg_Druck.btnmButtonsClick", [&] {
        TZAM_BtnMenu* menu = btnmButtons();
        if (AButtonIndex < 0 || AButtonIndex >= menu->Count())
            return;
        // The Tag is a valid Eintraege index because the buttons are built from that table.
        ChangeState(Eintraege().at(menu->Item(AButtonIndex).Tag).State);
    });
}

void TQIV_StateWBS_Beleg_Druck::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateWBS_Beleg_Druck.btnZurueckClick",
                               [&] { ChangeState(StateKlasse<TState_Menue>()); });
}

void TQIV_StateWBS_Beleg_Druck::Zurueck(TAbstractState* AState)
{
    // Only the mode CZPMDEM_WBSoBelegDruck comes back to this list; every other mode goes to the
    // main menu.
    AState->ChangeState(AState->Maske()->FModus == CZPMDEM_WBSoBelegDruck ? StateKlasse<TQIV_StateWBS_Beleg_Druck>()
                                                                         : StateKlasse<TState_Menue>());
}
