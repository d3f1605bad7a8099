/*
 * Builds the branch choice of the goods-slip print. Each drawing reads the current warehouse's
 * container-to-branch assignments into the data carrier's WBS block, counts them per branch, and
 * adds one button for each branch of the branch table that has at least one assignment. A click
 * stores that branch number in WBS.ZileFiliale and moves to TQIV_StateKommBehWahl, which reads the
 * same stored assignments. Going back uses TQIV_StateWBS_Beleg_Druck::Zurueck.
 */
#include "TQIV_StateFilialauswahl.h"

#include "IZAM_FilialTabelle.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "TDM_Torvik.h"
#include "TQIV_StateKommBehWahl.h"
#include "TQIV_StateWBS_Beleg_Druck.h"
#include "TQIV_Wartemaske.h"
#include "TState_Filialauswahl.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Hausregel.h"

#include <QMap>

void TQIV_StateFilialauswahl::StateAnfangMaskeMalen()
{
    TZAM_BtnMenu* menu = btnmButtons();
    menu->BeginUpdate();
    menu->Clear();
    TZAM_Hausregel::OhneBusy("TQIV_StateFilialauswahl.StateAnfangMaskeMalen", [&] {
        const TQIV_Wartemaske warten(FMaske, QStringLiteral("Filialen für WBS-Druck werden ermittelt."));
        auto& wbs = FMaske->Datentraeger_Get().WBS;
        // The assignments live in the data carrier rather than in this state because the container
        // choice filters them by the branch picked here.
        wbs.Behaelter_Filialzuordnungen =
            TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Gitterbox_Filialzuordnungen(DM_Torvik->FAktLager);
        ButtonsAnlegenFuerWBS();
    });
    menu->EndUpdate();
    KnoepfeEinpassen();
}

void TQIV_StateFilialauswahl::ButtonsAnlegenFuerWBS()
{
    TZAM_Hausregel::OhneBusy("ButtonsAnlegenFuerWBS", [&] {
        // Counts entries per branch number: assignments for branches 3, 3 and 7 give {3: 2, 7: 1},
        // so branch 3's button shows "2" on the right.
        QMap<int, int> anzahl;
        for (const TZAM_Gitterbox_Filialzuordnung& e : FMaske->Datentraeger_Get().WBS.Behaelter_Filialzuordnungen)
            ++anzahl[e.Filiale];
        IZAM_FilialTabelle* tabelle = DM_Torvik->FilialTabelle_GoC();
        // Without a branch table no button is added, and the menu stays empty after the Clear in
        // StateAnfangMaskeMalen.
        if (!tabelle)
            return;
        // Buttons follow the table's order. A branch that has assignments but is missing from the
        // table gets no button.
        for (const TZAM_Filiale& f : tabelle->Filialen()) {
            if (!anzahl.contains(f.Nummer))
                continue;
            TZAM_BtnMenuItem item;
            item.ButtonType = 1;
            // Tag carries the branch number that btnmButtonsClick reads back.
            item.Tag = f.Nummer;
            item.LeftCaption = TState_Filialauswahl::KnopfCaption(f.Nummer, f.Name);
            item.RightCaption = QString::number(anzahl.value(f.Nummer));
            btnmButtons()->Add(item);
        }
    });
}

QString TQIV_StateFilialauswahl::FussTip(bool& ALang)
{
    ALang = false;
    return QStringLiteral("Bitte wählen Sie eine Filiale!");
}

void TQIV_StateFilialauswahl::btnmButtonsClick(int AButtonIndex)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateFilialauswahl.btnmButtonsClick", [&] {
        TZAM_BtnMenu* menu = btnmButtons();
        // A click index outside the menu is ignored.
        if (AButtonIndex < 0 || AButtonIndex >= menu->Count())
            return;
        // The Tag is narrowed to qint16 to fit ZileFiliale.
        FMaske->Datentraeger_Get().WBS.ZileFiliale = qint16(menu->Item(AButtonIndex).Tag);
        ChangeState(StateKlasse<TQIV_StateKommBehWahl>());
    });
}

void TQIV_StateFilialauswahl::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TQIV_StateFilialauswahl.btnZurueckClick",
                               [&] { TQIV_StateWBS_Beleg_Druck::Zurueck(this); });
}
