// The handheld count booked or abandoned.
#include "TState_Inventur.h"

#include "TDM_Torvik.h"
#include "TState_Menue.h"
#include "TVRList.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"

// When a place is open, both the book and back buttons ask for confirmation first; without a
// place, book only warns and back leaves at once. A confirmed booking hands the place row's
// children to the inventory server. On success the locks are released and the inventory state
// starts again for the next place. On failure the server's messages go to the log and the footer,
// and the list stays as it is. Abandoning releases every lock, clears the place and returns to the
// menu.
void TState_Inventur::btnBuchenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.btnBuchenClick", [&] {
        if (!FLagerplatzID.Defined()) {
            Warnung_Anzeigen();
            return;
        }
        FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
            FInventur ? QStringLiteral("Wollen Sie die Inventur wirklich abschließen?")
                      : QStringLiteral("Wollen Sie die Inbetriebnahme wirklich abschließen?"),
            [this](TZAM_TriState_Enum AAntwort, bool) {
                // Only a yes books; any other tri-state answer leaves the list untouched.
                if (AAntwort == tsTrue)
                    TZAM_Hausregel::OhneBusy("TState_Inventur.btnBuchenClick", [&] { Buchen_nach_Frage(); });
            }));
    });
}

void TState_Inventur::Buchen_nach_Frage()
{
    IZAM_LagerInventurServer* inventur = DM_Torvik->LagerInventurServer_GoC();
    if (!inventur)
        return;
    // The server's messages are only shown when the booking fails.
    TZAM_InfoMeldungListe meldungen;
    // The place row's children: the loose goods' rows and the containers with theirs.
    const bool gebucht = TZAM_BewegungsDienste::Bewegung(*DM_Torvik)
                             .Inventur_Buchen_MDE(FLagerplatzID, FVRListe->RowChild_GoC(0), meldungen, *inventur,
                                                  DM_Torvik->FMitarbeiter, DM_Torvik->FAktLager, CZaelen, CId, CMenge,
                                                  CGrInd, CProduktId);
    if (!gebucht) {
        // The list stays for correction.
        const QString text = meldungen.Meldungen_AlsText(QStringLiteral("; "));
        ZAMInfo().WriteStamp(text);
        FussTipSet(text, true, true);
        return;
    }
    // Locks are released only after success, so a failed booking keeps the place and its
    // containers locked while the list is corrected.
    AlleEntsperren();
    // Entering the inventory state again starts the next count with an empty list.
    ChangeState(StateKlasse<TState_Inventur>());
}

void TState_Inventur::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.btnZurueckClick", [&] {
        if (!FLagerplatzID.Defined()) {
            Verlassen();
            return;
        }
        FMaske->SicherheitsAbfrageAn(TQIV_SicherheitsAbfrage_Options::Kurz(
            QStringLiteral("Sind Sie sicher, dass Sie diese Inventur abbrechen wollen?"),
            [this](TZAM_TriState_Enum AAntwort, bool) {
                if (AAntwort == tsTrue)
                    TZAM_Hausregel::OhneBusy("TState_Inventur.btnZurueckClick", [&] { Verlassen(); });
            }));
    });
}

void TState_Inventur::Verlassen()
{
    AlleEntsperren();
    // The place is cleared so that a later back press on this state leaves without asking.
    FLagerplatzID.Clear();
    ChangeState(StateKlasse<TState_Menue>());
}
