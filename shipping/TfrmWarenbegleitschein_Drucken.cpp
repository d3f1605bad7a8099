// Goods slips at the terminal: the ticked rows, everything at once in collective mode, a reprint.
#include "TfrmWarenbegleitschein.h"

#include "IZAM_Info.h"
#include "IZAM_LagerEditServer.h"
#include "IZAM_ListDruckEditServer.h"
#include "TDM_Torvik.h"
#include "TVTVRList.h"
#include "TZAM_Hausregel.h"
#include "Tfrmnachdruckwbs.h"
#include "ZAMGlobal.h"

#include <QScopeGuard>

namespace {

// Catalogue entry for the message both print handlers show on failure; the collected error text is
// its one parameter.
const TInfoKoord CZAM_Info_Lager_WBSNichtGedruckt{QStringLiteral("LAGER"), 1196};
const QString CNichtsMarkiert =
    QStringLiteral("Bitte markieren Sie zuerst die Behälter, für die Warenbegleitscheine gedruckt werden sollen.");
const QString CNichtsZuDrucken = QStringLiteral("Es gibt keine Warenbegleitscheine zu drucken.");

} // namespace

// Clears the message line first, so a refusal from an earlier tap does not stay next to a new
// result. Without any ticked row it refuses in red and prints nothing. The print gets the whole
// list, the selected branch cast to qint16 and an empty string. NachDemDruck runs after a success
// and after a failure alike.
void TfrmWarenbegleitschein::btnDruckenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmWarenbegleitschein.btnDruckenClick", [&] {
        MeldungSetzen({});
        if (FvtBehaelterliste->GetCheckedNodes().isEmpty()) {
            MeldungSetzen(CNichtsMarkiert, true);
            return;
        }
        QString fehler;
        const bool ok = DM_Torvik->WBSDrucken_do(fehler, *FvtBehaelterliste, qint16(FSelektierteFiliale), QString(),
                                                 DM_Torvik->FOptionen.DruckerWBS);
        if (!ok)
            ZAMInfo().ShowMeldung(0, CZAM_Info_Lager_WBSNichtGedruckt, {fehler});
        // Rows printed before a failure are on transport: the list shows what is left.
        NachDemDruck();
    });
}

// Locks each container entry, prepares every entry and prints the collected list once. The wait
// mask is shown before the guard is built, so the guard's hide always matches it. The block ends
// before any message is shown, so the guard has already unlocked and reset by then.
void TfrmWarenbegleitschein::btnAllesDruckenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmWarenbegleitschein.btnAllesDruckenClick", [&] {
        MeldungSetzen({});
        IZAM_ListDruckEditServer* druck = DM_Torvik->ListDruckEditServer_GoC();
        IZAM_LagerEditServer* lager = DM_Torvik->LagerEditServer_GoC();
        // Without either server the handler ends without any message.
        if (!druck || !lager)
            return;
        bool ok = true;
        bool etwas = false;
        QString fehler;
        QStringList gesperrt;
        {
            DM_Torvik->Wartemaske_Zeigen(this, QString(), QStringLiteral("Alle WBS werden gedruckt."));
            QList<TIntTrio> behaelter;
            // The containers and the collective list's product locks are given back however the print ends.
            const auto aufraeumen = qScopeGuard([&] {
                TZAM_Hausregel::OhneBusy(
                    "TfrmWarenbegleitschein.btnAllesDruckenClick",
                    [&] {
                        for (const TIntTrio& b : std::as_const(behaelter))
                            lager->Behaelter_Entsperren(b);
                        druck->Sammelliste_Zuruecksetzen();
                    },
                    false);
                DM_Torvik->Wartemaske_Verstecken(this);
            });
            // Reset before filling, so entries left from an earlier run are not printed again.
            druck->Sammelliste_Zuruecksetzen();
            for (const TZAM_Gitterbox_Filialzuordnung& e : std::as_const(FGitterboxen_Filialzuordnungen)) {
                // As for the ticked rows: a container another device holds may still get goods.
                if (e.IstBehaelter) {
                    // A container that cannot be locked is skipped and never prepared. Its name
                    // goes into the error text and ok turns false, while the remaining entries
                    // still go on.
                    if (!lager->Behaelter_Sperren(e.LagerortId)) {
                        ok = false;
                        gesperrt << lager->LagerortName(e.LagerortId);
                        continue;
                    }
                    behaelter << e.LagerortId;
                }
                bool dazu = false;
                // The call stands before "&& ok", so every entry is prepared even after a failure.
                // With three entries where the first fails, the second and third are still
                // prepared. dazu tells whether this entry added anything.
                ok = DM_Torvik->WarenbegleitscheinVorbereiten(dazu, e.LagerortId, e.Filiale) && ok;
                etwas = etwas || dazu;
            }
            if (etwas)
                ok = DM_Torvik->WarenbegleitscheinDrucken(fehler, DM_Torvik->FOptionen.DruckerWBS, TIntTrio()) && ok;
        }
        // Nothing added and no failure gives the red "nothing to print". Nothing added because
        // every container was locked elsewhere makes ok false, so that case goes to the error path
        // instead.
        if (!etwas && ok) {
            MeldungSetzen(CNichtsZuDrucken, true);
            return;
        }
        // With fehler "X" and locked places A and B this gives "X; Gesperrt: A,B". With an empty
        // fehler it gives "Gesperrt: A,B".
        if (!gesperrt.isEmpty())
            fehler += (fehler.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("Gesperrt: ") +
                      gesperrt.join(u',');
        if (!ok) {
            ZAMInfo().ShowMeldung(0, CZAM_Info_Lager_WBSNichtGedruckt, {fehler});
            NachDemDruck();
            return;
        }
        // On success the entries are read again and the selection is reset to -1 afterwards, so no
        // branch list stays chosen and the hint asks for a branch.
        Aktualisieren();
        FSelektierteFiliale = -1;
        HinweisSetzen(
            QStringLiteral("Bitte wählen Sie die Filiale aus für die sie Warenbegleitscheine erstellen wollen"));
    });
}

// Modal reprint dialog for the current warehouse and the slip printer.
void TfrmWarenbegleitschein::btnNachdruckWBSClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmWarenbegleitschein.btnNachdruckWBSClick", [&] {
        Tfrmnachdruckwbs form;
        form.SetLager(DM_Torvik->FAktLager);
        form.SetDrucker(DM_Torvik->FOptionen.DruckerWBS);
        form.exec();
    });
}
