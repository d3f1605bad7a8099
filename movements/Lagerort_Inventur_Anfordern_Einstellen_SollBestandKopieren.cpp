/*
 * Prepares a place's inventory count in four stages that share the three output parameters: taking
 * a container into operation, finding or creating the inventory, loading its target lines and
 * testing the products. The first three stages each run through TZAM_Hausregel::OhneBusy under
 * their own name, and a false from that wrapper ends the function at once with AMeldung still
 * empty. AMeldung is filled only for a missing inventory and for an inconsistent product. A new
 * inventory is created inside a booking bracket, and the bracket's protocol id becomes the
 * inventory id.
 */
#include "Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren.h"

#include "EZAM_Exception.h"
#include "IZAM_Buchung.h"
#include "TDM_Torvik.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_LVLB_BF_Tester.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

namespace {

constexpr int COperationsArtInventur = 74;
const QString CKlammer = QStringLiteral("Inventur_Get_Oder_Anfordern");

// Fetches the server on every call and throws the module-not-available error when there is none,
// which makes the surrounding OhneBusy step fail.
IZAM_LagerInventurServer& Inventur()
{
    IZAM_LagerInventurServer* s = DM_Torvik->LagerInventurServer_GoC();
    if (!s)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("LagerInventurServer"));
    return *s;
}

} // namespace

bool Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren(const TIntTrio& ALagerort, TIntTrio& AInventurId,
                                                                QList<TZAM_Inventur_SollZeile>& ASoll,
                                                                QString& AMeldung)
{
    // All outputs start empty, so a false answer never carries a previous call's id, lines or
    // text.
    AInventurId = TIntTrio();
    ASoll.clear();
    AMeldung.clear();
    // A container counted before it was commissioned is in operation from now on.
    if (!TZAM_Hausregel::OhneBusy("LagerOrt_Kennzeichen_In_Betrieb_Genommen_Setzen", [&] {
            TIntTrio platz;
            if (!Inventur().LagerortInBetrieb(ALagerort) &&
                TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerort_4_Behaelter(ALagerort, platz))
                Inventur().InBetriebSetzen(ALagerort, TZAM_ArtInv_ZaehlDatum::Heute());
        }))
        return false;

    if (!TZAM_Hausregel::OhneBusy("Inventur_Get_Oder_Anfordern", [&] {
            int offen = 0;
            Inventur().Inventur_Suchen(ALagerort, AInventurId, offen);
            // An inventory that already exists is used as it is, and no bracket is opened.
            if (AInventurId.Defined())
                return;
            IZAM_Buchung& buchung = ZAMBuchung();
            buchung.Oeffnen(COperationsArtInventur, CKlammer);
            // The bracket's protocol id is both the key the new inventory is created under and the
            // id handed back to the caller.
            const TIntTrio id = buchung.GetProtId();
            Inventur().Inventur_Anlegen(id, ALagerort, 0, 0, DM_Torvik->FMitarbeiter, TZAM_ArtInv_ZaehlDatum::Heute());
            buchung.Schliessen(CKlammer);
            AInventurId = id;
        }))
        return false;

    bool geladen = false;
    if (!TZAM_Hausregel::OhneBusy("Inventur_Laden_Einstellen", [&] {
            TIntTrio ort;
            geladen = Inventur().Inventur_SollBestand_Laden(AInventurId, ort, ASoll);
        }))
        return false;
    if (!geladen) {
        AMeldung = QStringLiteral("Inventur nicht gefunden.");
        return false;
    }

    // Every product of the target, in its order, read at once.
    QList<TInt32Trio> produkte;
    // Each product is kept once, at its first place: lines for A, B, A give A, B.
    for (const TZAM_Inventur_SollZeile& z : ASoll)
        if (!produkte.contains(z.ProduktId))
            produkte.append(z.ProduktId);
    TInt32Trio inkonsistent;
    if (!TZAM_LVLB_BF_Tester::KonsistenzTest(produkte, inkonsistent, &TZAM_BewegungsDienste::Bewegung(*DM_Torvik))) {
        AMeldung = QStringLiteral("Der Soll-Bestand beinhaltet den inkonsistenten Artikel %1.\r\nEine Inventur ist "
                                  "nicht möglich! Bitte kontaktieren Sie die ZAM!")
                       .arg(inkonsistent.ToText());
        // No target lines go back when the test fails.
        ASoll.clear();
        return false;
    }
    return true;
}
