// Parcel shipping: the slip button. Relocation, slip and consistency in one booking, the product
// locks around it, the prints after it.
#include "TState_PaketVersand.h"

#include "EZAM_Exception.h"
#include "IZAM_Buchung.h"
#include "IZAM_ListDruckEditServer.h"
#include "TArtikelTools.h"
#include "TDM_Torvik.h"
#include "TQIV_WWSDrucker.h"
#include "TQIV_Wartemaske.h"
#include "TVTVRListUpdate.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_LVLB_BF_Tester.h"
#include "TdmBeli.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

namespace {
// Handles the slip button. After the input check, every product on the rows is locked in one call
// and the rows are saved. Relocation, slip preparation or printing, the consistency test and a
// check that the target is empty then run as one booking, and any throw abandons all of it. The
// locks are released whatever the outcome; on failure the saved rows come back and are summed
// again. On success the target place is reset for the next parcel and the slip and shipping papers
// are printed. An emptied source place is also unlocked and cleared, with a message.
const QString CKlammer = QStringLiteral("TState_PaketVersand.btnWBSDruckClick");
// The same wait text serves the outer wait window and the one Paket_Buchen shows again.
const QString CWarten = QStringLiteral("Druck für Paket...");
} // namespace

void TState_PaketVersand::btnWBSDruckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_PaketVersand.btnWBSDruckClick", [&] { WBSDruck(); });
}

void TState_PaketVersand::WBSDruck()
{
    if (!EingabePruefen())
        return;
    IZAM_ListDruckEditServer* server = DM_Torvik->ListDruckEditServer_GoC();
    if (!server)
        return;
    // The snapshot is taken before locking; restoring it undoes row changes after a failure, and
    // Paket_Buchen reads the moved sizes from it.
    FVRListeMerk = ZeilenListe();
    QList<TInt32Trio> gesperrt, konsistenz;
    if (!ArtikelSperren_u_KonsistenzTesten(*server, gesperrt, konsistenz))
        return;
    TWBS wbs;
    bool gebucht = false;
    {
        const TQIV_Wartemaske warten(FMaske, CWarten);
        // OhneBusy's result is the booking's outcome, since Paket_Buchen returns nothing and fails
        // by throwing.
        gebucht =
            TZAM_Hausregel::OhneBusy("TState_PaketVersand.btnWBSDruckClick", [&] { Paket_Buchen(konsistenz, wbs); });
    }
    // Whatever became of the booking, no product stays locked.
    ProdukteEntsperren(*server, gesperrt);
    if (!gebucht) {
        // The booking was dropped as a whole, rows booked before the failure included.
        {
            const TVTVRListUpdate update(FMaske->vtVRList);
            // The snapshot replaces the rows inside an update bracket; the sums follow.
            ZeilenListe() = FVRListeMerk;
        }
        Summieren();
        return;
    }
    Nach_Buchung(wbs);
}

bool TState_PaketVersand::ArtikelSperren_u_KonsistenzTesten(IZAM_ListDruckEditServer& AServer,
                                                            QList<TInt32Trio>& AGesperrt,
                                                            QList<TInt32Trio>& AKonsistenz)
{
    bool ok = false;
    TZAM_Hausregel::OhneBusy("ArtikelSperren_u_KonsistenzTesten", [&] {
        QList<TInt32Trio> produkte;
        const TVRList& zeilen = ZeilenListe();
        // Each product is collected once, in row order, so the failure index and the testen flags
        // the server returns line up with this list.
        for (int z = 0; z < zeilen.GetRowCount(); ++z)
            if (const TInt32Trio produkt = zeilen.GetCellValueAsInt32Trio(z, CProduktId); !produkte.contains(produkt))
                produkte << produkt;
        // All of them in one lock transaction: none is left locked when one cannot be had.
        QList<bool> testen;
        int gescheitert = -1;
        if (!AServer.Produkte_Sperren(produkte, testen, gescheitert)) {
            // qMax keeps a negative failure index at 0, and value() gives an empty trio for an
            // index out of range.
            FussTipSet(QStringLiteral("Artikel ") +
                           TArtikelTools::ProduktID_2_ArtNr_Formatted(produkte.value(qMax(0, gescheitert))) +
                           QStringLiteral(" konnte nicht gesperrt werden!"),
                       true, true);
            return;
        }
        // AGesperrt is filled only after the lock succeeded, so a failed lock leaves nothing to
        // release.
        AGesperrt = produkte;
        // Products whose flag is true go into the consistency list; a missing flag counts as
        // false.
        for (int i = 0; i < produkte.size(); ++i)
            if (testen.value(i))
                AKonsistenz.append(produkte.at(i));
        ok = true;
    });
    return ok;
}

void TState_PaketVersand::ProdukteEntsperren(IZAM_ListDruckEditServer& AServer, QList<TInt32Trio>& AGesperrt)
{
    // Together; when that fails, each on its own, so that one that cannot be given back does not
    // keep the others.
    if (TZAM_Hausregel::OhneBusy("TState_PaketVersand.ProdukteEntsperren", [&] { AServer.Produkte_Entsperren(AGesperrt); })) {
        AGesperrt.clear();
        return;
    }
    // Each product is taken from the back and unlocked on its own; the list ends empty whether or
    // not each unlock succeeds.
    while (!AGesperrt.isEmpty()) {
        const TInt32Trio produkt = AGesperrt.takeLast();
        TZAM_Hausregel::OhneBusy("TState_PaketVersand.ProdukteEntsperren",
                                 [&] { AServer.Produkt_Entsperren(produkt); });
    }
}

void TState_PaketVersand::Paket_Buchen(const QList<TInt32Trio>& AKonsistenz, TWBS& AWBS)
{
    // The branch is determined before the booking opens; when it is unknown, the throw comes
    // before anything is booked.
    const int zielFiliale = VonLagerort_FilialZuordnung_Ermitteln();
    IZAM_Buchung& buchung = ZAMBuchung();
    buchung.Oeffnen(COperationsArt, CKlammer);
    // Any failure below abandons the whole booking, which moves goods and neither place.
    IZAM_LagerBewegungEditServer& bewegung = TZAM_BewegungsDienste::Bewegung(*DM_Torvik);
    const TZAM_OhneLeseSicherung ohneSicherung(buchung);
    const TZAM_BewegungsVorrat vorrat(bewegung);

    QString meldung;
    // The parcel takes the reservations of its branch's goods along.
    if (!Umlagerung_Buchen(true, false, meldung))
        throw EZAM_Exception(CZAM_Info_Fehler_Datei_Schreiben,
                             meldung.isEmpty() ? TZAM_Hausregel::LetzterFehler() : meldung, CKlammer);
    // The relocation's own wait window is gone with it.
    FMaske->Wartemaske_Show({}, CWarten);

    QString fehler;
    // An empty message falls back to the last error, or to the target's name for the slip.
    if (!AnLagerort_WBS_Drucken(zielFiliale, fehler, AWBS))
        throw EZAM_Exception(CZAM_Info_Fehler_Datei_Schreiben, fehler.isEmpty() ? FAnLagerort.AnzeigeName() : fehler,
                             CKlammer);

    // The sizes the parcel moved are tested: another size's difference is not this booking's.
    QList<TInt32Trio> produkte;
    QList<int> groessen;
    // Collects distinct (product, size) pairs from the snapshot, limited to products flagged for
    // testing; the two lists stay parallel by index. For example, rows A/3, A/3, A/5 and B/3 with
    // only A flagged give products [A, A] and sizes [3, 5].
    for (int z = 0; z < FVRListeMerk.GetRowCount(); ++z) {
        const TInt32Trio produkt = FVRListeMerk.GetCellValueAsInt32Trio(z, CProduktId);
        const int groesse = FVRListeMerk.GetCellValueAsInteger(z, CGrIdx);
        bool schon = false;
        for (qsizetype i = 0; i < produkte.size() && !schon; ++i)
            schon = produkte.at(i) == produkt && groessen.at(i) == groesse;
        if (AKonsistenz.contains(produkt) && !schon) {
            produkte << produkt;
            groessen << groesse;
        }
    }
    TInt32Trio inkonsistent;
    if (!TZAM_LVLB_BF_Tester::KonsistenzTest(produkte, inkonsistent, &bewegung, groessen))
        throw EZAM_Exception(CZAM_Info_Warnung_LagerZuBFDefekt, TArtikelTools::ProduktID_2_ArtNr_Formatted(inkonsistent),
                             CKlammer);
    // Everything in the parcel travels on its slip.
    if (bewegung.Lagerort_HatBestand(FAnLagerort.LagerortId))
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_LeseFehler,
                             FAnLagerort.AnzeigeName() + QStringLiteral(" ist nicht leer."), CKlammer);
    // The booking is closed only when every step above passed.
    buchung.Schliessen(CKlammer);
}

int TState_PaketVersand::VonLagerort_FilialZuordnung_Ermitteln()
{
    // The source place's own branch assignment is tried first; otherwise the branch is taken from
    // the organisational element the Lager service returns for the place.
    int filiale = TZAM_BewegungsDienste::Bewegung(*DM_Torvik).FilialZuordnung_Lesen(FVonLagerort.LagerortId, 0);
    if (filiale <= 0) {
        const TOrgeIdKompl orge =
            TZAM_BewegungsDienste::Lager(*DM_Torvik).Strukturelement_Orge(FVonLagerort.LagerortId, 8);
        if (!orge.IsNull())
            filiale = DM_Torvik->OrgeID2Filiale(orge);
    }
    // A value of 0 or below means unknown: the footer says so, and the throw aborts the booking.
    if (filiale <= 0) {
        FussTipSet(QStringLiteral("Filialzuodnung unbekannt"), true, true);
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_LeseFehler,
                             QStringLiteral("Filialzuordnung = ") + QString::number(filiale),
                             QStringLiteral("TState_PaketVersand.VonLagerort_FilialZuordnung_Ermitteln"));
    }
    return filiale;
}

bool TState_PaketVersand::AnLagerort_WBS_Drucken(int AZielFiliale, QString& AFehler, TWBS& AWBS)
{
    const auto& o = FMaske->FOptionen.Allgemein;
    // Parcels in containers may go to a printer of their own.
    AWBS.Drucker = TQIV_WWSDrucker::AltDruckerDefiniert(o.DruckerWBSAuto, o.DruckerWBS) &&
                           FAnLagerort.Art == CZAM_LagerortArt_Behaelter
                       ? o.DruckerWBSAuto
                       : o.DruckerWBS;
    IZAM_ListDruckEditServer* server = DM_Torvik->ListDruckEditServer_GoC();
    if (!server)
        return false;
    // Servers that cannot prepare per place print in one call; otherwise preparation reports
    // whether there is anything to print.
    if (!server->KannProLagerortVorbereiten())
        return DM_Torvik->WarenbegleitscheinFuerLagerorteDrucken(AFehler, AWBS.Job, AWBS.Job2, AWBS.VonFiliale,
                                                                 AWBS.AnFiliale, AWBS.ListenNr, FAnLagerort.LagerortId,
                                                                 AZielFiliale, AWBS.Drucker, true, true);
    bool etwasZuTun = false;
    if (!DM_Torvik->WarenbegleitscheinVorbereiten(etwasZuTun, FAnLagerort.LagerortId, AZielFiliale))
        return false;
    // Nothing to print counts as success and leaves the job empty.
    return !etwasZuTun ||
           DM_Torvik->WarenbegleitscheinDrucken(AFehler, AWBS.Job, AWBS.Job2, AWBS.VonFiliale, AWBS.AnFiliale,
                                                AWBS.ListenNr, AWBS.Drucker, TIntTrio(), true);
}

void TState_PaketVersand::Nach_Buchung(const TWBS& AWBS)
{
    // The parcel is on transport now: the next parcel is scanned anew.
    Lagerort_Info_Init(FAnLagerort);
    FFilZuordAn = -1;
    FLagZuordAn = -1;
    KopfAktualisieren();
    // An empty job means no slip is printed.
    if (!AWBS.Job.isEmpty())
        TZAM_Hausregel::OhneBusy("TState_PaketVersand.WBSDrucken",
                                 [&] { TdmBeli::WBSDrucken(AWBS.Job, AWBS.Job2, 0, AWBS.Drucker); });
    if (AWBS.ListenNr.Defined())
        DM_Torvik->VersPapFuerWBSErstellen(AWBS.VonFiliale, AWBS.AnFiliale, AWBS.ListenNr);
    // While goods remain on the source place, it stays locked and selected for further parcels.
    if (TZAM_BewegungsDienste::Bewegung(*DM_Torvik).Lagerort_HatBestand(FVonLagerort.LagerortId))
        return;
    // The name is kept before the info is reset, for the message.
    const QString name = FVonLagerort.AnzeigeName();
    VonLagerortEntsperren();
    Lagerort_Info_Init(FVonLagerort);
    FFilZuordVon = -1;
    FLagZuordVon = -1;
    KopfAktualisieren();
    FMaske->MeldungAn(TQIV_Meldung_Options::Kurz(
        QStringLiteral("Die gesamte Ware von\r\n%1\r\nwurde in Pakete umgelagert!\r\n\r\nBitte scannen Sie einen "
                       "anderen\r\nKommissionierbehälter\r\noder eine andere VBS.")
            .arg(name)));
}
