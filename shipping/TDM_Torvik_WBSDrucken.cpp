// Slips of the containers and staging places ticked in a container list: by task type onto the
// printer and the alternative printer, each container locked while its slip prints.
#include "TDM_Torvik.h"

#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "IZAM_ListDruckEditServer.h"
#include "TQIV_WWSDrucker.h"
#include "TVTVRList.h"
#include "TZAM_Hausregel.h"
#include "TZAM_WBSBehaelterListe.h"

#include <QScopeGuard>

namespace {

void FehlerDazu(QString& AFehler, const QString& ATeil, const QString& ATrenner)
{
    if (ATeil.isEmpty())
        return;
    AFehler = AFehler.isEmpty() ? ATeil : AFehler + ATrenner + ATeil;
}

// One pass: the ticked rows of task type ATyp (0: all). AUebersprungen: a row of another type.
bool NachAufgabentyp(TDM_Torvik& ADM, QString& AFehler, TVTVRList& AListe, qint16 AZielFiliale, int ATyp,
                     const QString& ADrucker, bool& AUebersprungen)
{
    AUebersprungen = false;
    bool ergebnis = false;
    TZAM_Hausregel::OhneBusy(
        "WBSDrucken_do-WBSDruckenNachAufgabentyp",
        [&] {
            IZAM_ListDruckEditServer* druck = ADM.ListDruckEditServer_GoC();
            IZAM_LagerEditServer* lager = ADM.LagerEditServer_GoC();
            IZAM_LagerBewegungEditServer* bewegung = ADM.LagerBewegungEditServer_GoC();
            if (!druck || !lager || !bewegung)
                return;
            const bool sammeln = druck->Sammelmodus();
            QList<TIntTrio> gesperrt;
            // Every container the pass locked is given back, and the collective list with its
            // product locks, however the pass ends.
            const auto aufraeumen = qScopeGuard([&] {
                TZAM_Hausregel::OhneBusy(
                    "WBSDrucken_do-WBSDruckenNachAufgabentyp",
                    [&] {
                        for (const TIntTrio& b : gesperrt)
                            lager->Behaelter_Entsperren(b);
                        if (sammeln)
                            druck->Sammelliste_Zuruecksetzen();
                    },
                    false);
            });
            if (sammeln)
                druck->Sammelliste_Zuruecksetzen();
            bool ok = true;
            bool vorbereitet = false;
            QStringList namen;
            for (const TVTVRKnoten& k : AListe.GetCheckedNodes()) {
                const TIntTrio ort = AListe.GetCellValueAsIntTrio(k, cwbLOId);
                const bool behaelter = AListe.GetCellValueAsBoolean(k, cwbIstBehaelter);
                // A staging place is filled by hand: task type 1.
                if (ATyp > 0 && (behaelter ? bewegung->Behaelter_AufgabenTyp(ort) : 1) != ATyp) {
                    AUebersprungen = true;
                    continue;
                }
                // A container another device holds may still get goods: it is not printed.
                if (behaelter) {
                    if (!lager->Behaelter_Sperren(ort)) {
                        ok = false;
                        namen << AListe.GetCellValueAsString(k, cwbLagerort);
                        continue;
                    }
                    gesperrt << ort;
                }
                QString fehler;
                if (sammeln) {
                    bool etwas = false;
                    ok = ADM.WarenbegleitscheinVorbereiten(etwas, ort, AZielFiliale) && ok;
                    vorbereitet = vorbereitet || etwas;
                } else {
                    ok = ADM.WarenbegleitscheinFuerLagerorteDrucken(fehler, ort, AZielFiliale, ADrucker) && ok;
                }
                FehlerDazu(AFehler, fehler, QStringLiteral("; "));
            }
            if (sammeln && vorbereitet) {
                QString fehler;
                ok = ADM.WarenbegleitscheinDrucken(fehler, ADrucker, TIntTrio()) && ok;
                FehlerDazu(AFehler, fehler, QStringLiteral("; "));
            }
            if (!namen.isEmpty())
                FehlerDazu(AFehler, QStringLiteral("Gesperrt: ") + namen.join(u','), QStringLiteral("; "));
            ergebnis = ok;
        },
        false);
    return ergebnis;
}

} // namespace

bool TDM_Torvik::WBSDrucken_do(QString& AFehler, TVTVRList& ABehaelterliste, qint16 AZielFiliale,
                               const QString& AAltDrucker, const QString& ADrucker)
{
    AFehler.clear();
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.WBSDrucken_do", false, [&] {
        bool uebersprungen = false;
        if (!TQIV_WWSDrucker::AltDruckerDefiniert(AAltDrucker, ADrucker))
            return NachAufgabentyp(*this, AFehler, ABehaelterliste, AZielFiliale, 0, ADrucker, uebersprungen);
        bool ok = NachAufgabentyp(*this, AFehler, ABehaelterliste, AZielFiliale, 1, ADrucker, uebersprungen);
        if (ok && AFehler.isEmpty() && uebersprungen)
            ok = NachAufgabentyp(*this, AFehler, ABehaelterliste, AZielFiliale, 2, AAltDrucker, uebersprungen);
        return ok;
    });
}
