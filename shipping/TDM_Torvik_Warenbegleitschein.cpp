// Goods slips: a place's list prepared, its products locked, booked onto transport and printed.
#include "TDM_Torvik.h"

#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_Buchung.h"
#include "IZAM_Druck.h"
#include "IZAM_Info.h"
#include "IZAM_LagerEditServer.h"
#include "IZAM_ListDruckEditServer.h"
#include "IZAM_Parameter.h"
#include "TBedarfeDataModule.h"
#include "TVRList.h"
#include "TZAM_DM_FilialPC_Ext.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Lagerort_Info.h"
#include "TdmBeli.h"
#include "ZAMGlobal.h"

#include <QScopeGuard>
#include <QSet>

namespace {

const TInfoKoord CZAM_Info_Zephran_KeinWBS{QStringLiteral("ZEPHRAN"), 1014};
const TInfoKoord CZAM_Info_Zephran_ProduktVorgemerkt{QStringLiteral("ZEPHRAN"), 1016};
const TInfoKoord CZAM_Info_Artsperr_Gesperrt{QStringLiteral("ARTSPERR"), 1008};
constexpr int COperationsArtWBS = 69;
// Serves as the booking bracket's name and as the prefix of its exception texts.
const QString CKlammer = QStringLiteral("TDM_Torvik.WarenbegleitscheinDrucken");

QString ArtikelText(const TVRList& AListe, const TInt32Trio& AProdukt)
{
    // Uses the first row of the product with a positive article number; when there is none, it
    // falls back to the product key's text.
    for (int i = 0; i < AListe.GetRowCount(); ++i)
        if (AListe.GetCellValueAsInt32Trio(i, cldProdukt) == AProdukt && AListe.GetCellValueAsInteger(i, cldArtNr) > 0)
            return QString::number(AListe.GetCellValueAsInteger(i, cldArtNr));
    return AProdukt.ToText();
}

// Every slip of the list taken in by its to-branch.
void WBSSofortAnnehmen(TZAM_DM_FilialPC_Ext& AExt, const TVRList& AListe)
{
    // Several rows can share one slip; the set makes sure each slip is accepted only once.
    QSet<TIntPair> angenommen;
    for (int i = 0; i < AListe.GetRowCount(); ++i) {
        TZAM_WBSSatz satz;
        satz.WBSId = AListe.GetCellValueAsIntPair(i, cldWBS);
        // Rows without a slip id are skipped.
        if (!satz.WBSId.Defined() || angenommen.contains(satz.WBSId))
            continue;
        satz.VonFiliale = qint16(AListe.GetCellValueAsInteger(i, cldVonFiliale));
        satz.AnFiliale = qint16(AListe.GetCellValueAsInteger(i, cldAnFiliale));
        AExt.AutoWBSAnnehmen(satz);
        angenommen.insert(satz.WBSId);
    }
}

} // namespace

bool TDM_Torvik::TestWBSDruckMoeglich(const QString& ADrucker)
{
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.TestWBSDruckMoeglich", false, [&] {
        return Glob_WWSServerFactoryClass().Create<IZAM_Druck>()->DruckMoeglich(ADrucker);
    });
}

bool TDM_Torvik::WarenbegleitscheinVorbereiten(bool& AEtwasZuTun, const TIntTrio& ALagerort, int AZielFiliale)
{
    // Reset first, so it is true only when the preparation found something to do.
    AEtwasZuTun = false;
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.WarenbegleitscheinVorbereiten", false, [&] {
        IZAM_ListDruckEditServer* s = ListDruckEditServer_GoC();
        if (!s)
            return false;
        // Outside collective mode the place is prepared directly, and the server sets AEtwasZuTun.
        if (!s->Sammelmodus())
            return s->WBS_Vorbereiten(ALagerort, AZielFiliale, FAktBewFiliale, AEtwasZuTun);
        // Collective mode: the place joins the list that the print of the empty place prints.
        TInt32Trio fremd, gesperrt;
        const bool ok = s->Sammelliste_Hinzufuegen(ALagerort, AZielFiliale, FAktBewFiliale, fremd, gesperrt);
        const TVRList& liste = s->ListDruckListe();
        if (fremd.Defined())
            ZAMInfo().ShowMeldung(0, CZAM_Info_Zephran_ProduktVorgemerkt.Nummer,
                                  CZAM_Info_Zephran_ProduktVorgemerkt.Gruppe, {ArtikelText(liste, fremd)});
        if (gesperrt.Defined())
            ZAMInfo().ShowMeldung(0, CZAM_Info_Artsperr_Gesperrt.Nummer, CZAM_Info_Artsperr_Gesperrt.Gruppe,
                                  {ArtikelText(liste, gesperrt)});
        // True once a row from this place still has no slip id; the search stops at the first such
        // row and does not run when the add failed.
        for (int i = 0; ok && i < liste.GetRowCount() && !AEtwasZuTun; ++i)
            AEtwasZuTun = liste.GetCellValueAsIntTrio(i, cldQuelle) == ALagerort &&
                          !liste.GetCellValueAsIntPair(i, cldWBS).Defined();
        return ok;
    });
}

bool TDM_Torvik::WarenbegleitscheinDrucken(QString& AFehler, QString& ABoutName, QString& ABoulName,
                                           qint16& AVonFiliale, qint16& AAnFiliale, TIntPair& AListenNr,
                                           const QString& ADrucker, const TIntTrio& ALagerort, bool AInBuchung)
{
    // All outputs are reset before anything can fail.
    AFehler.clear();
    ABoutName.clear();
    ABoulName.clear();
    AVonFiliale = AAnFiliale = -1;
    AListenNr = TIntPair();
    QList<TInt32Trio> gesperrt;
    IZAM_ListDruckEditServer* s = nullptr;
    const bool ok = TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.WarenbegleitscheinDrucken", false, [&] {
        IZAM_Buchung& buchung = ZAMBuchung();
        // Callers inside a booking of their own print from it; only a print of its own must start
        // and end without an open bracket.
        if (!AInBuchung && buchung.IstOffen())
            throw EZAM_Exception::Text(CKlammer + QStringLiteral(": Buchung schon offen."));
        // The printer is checked before any product is locked.
        if (!TestWBSDruckMoeglich(ADrucker)) {
            AFehler = QStringLiteral("Drucker nicht gefunden!");
            return false;
        }
        s = ListDruckEditServer_GoC();
        if (!s)
            return false;
        TVRList& liste = s->ListDruckListe();
        // Each product is locked once. If a lock fails, the products locked so far stay in
        // gesperrt and are unlocked after the lambda.
        for (int i = 0; i < liste.GetRowCount(); ++i) {
            const TInt32Trio p = liste.GetCellValueAsInt32Trio(i, cldProdukt);
            if (gesperrt.contains(p))
                continue;
            bool test = false;
            if (!s->Produkt_Sperren(p, test)) {
                AFehler = ArtikelText(liste, p) + QStringLiteral(" konnte nicht gesperrt werden!");
                return false;
            }
            gesperrt.append(p);
        }

        TZAM_InfoMeldungListe meldungen;
        // The depth is recorded so that an exception can unwind the booking to it with Aufgeben
        // before being rethrown.
        const int tiefe = buchung.Tiefe();
        buchung.Oeffnen(COperationsArtWBS, CKlammer);
        bool gebucht = false;
        try {
            gebucht = s->WBS_Drucken(CZAM_ListDruck_WBS, CZAM_ListDruck_WBSOptionen, AListenNr, AVonFiliale, AAnFiliale,
                                     ABoutName, ABoulName, meldungen);
            // Accepted in the same booking: a slip is never printed without the acceptance the
            // switch asks for.
            if (gebucht && !ABoutName.isEmpty() &&
                ZAMParameter().GetBooleanValueByName(QStringLiteral("NipPfuShortCut_FA")))
                WBSSofortAnnehmen(*DMExtFilPC_GoC(), liste);
        } catch (...) {
            buchung.Aufgeben(tiefe);
            throw;
        }
        // A failed or nameless print aborts and closes the booking. A failure reports the server's
        // messages; success without a name shows the "no slip" message with the place's name, or
        // "Dieser Lagerort" when the name is unknown.
        if (!gebucht || ABoutName.isEmpty()) {
            buchung.Abbrechen();
            buchung.Schliessen(CKlammer);
            if (!gebucht) {
                meldungen.ShowMeldung();
                AFehler = meldungen.Meldungen_AlsText();
                return false;
            }
            QString name;
            if (ALagerort.Defined()) {
                TZAM_Lagerort_Info info;
                if (IZAM_LagerEditServer* l = LagerEditServer_GoC())
                    if (l->LagerortInfo_Lesen(ALagerort, info, TQIV_Lagerort_Info_Optionen::Defaults()))
                        name = info.Name;
            }
            ZAMInfo().ShowMeldung(0, CZAM_Info_Zephran_KeinWBS.Nummer, CZAM_Info_Zephran_KeinWBS.Gruppe,
                                  {name.isEmpty() ? QStringLiteral("Dieser Lagerort") : name});
            return false;
        }
        // The booking is closed as a whole only when a named slip resulted.
        buchung.Schliessen(CKlammer);

        // Unlocked and cleared here, so the unlock loop after the lambda finds nothing left to do.
        for (const TInt32Trio& p : gesperrt)
            s->Produkt_Entsperren(p);
        gesperrt.clear();
        // Only a print of its own hands the names to TdmBeli::WBSDrucken; inside a caller's
        // booking the caller gets them through the outputs.
        if (!AInBuchung)
            TdmBeli::WBSDrucken(ABoutName, ABoulName, 0, ADrucker);
        return true;
    });
    // No product stays locked, whatever ended the print.
    if (s)
        TZAM_Hausregel::OhneBusy(
            "TDM_Torvik.WarenbegleitscheinDrucken",
            [&] {
                for (const TInt32Trio& p : gesperrt)
                    s->Produkt_Entsperren(p);
            },
            false);
    // An own print that leaves a booking open is reported as an exception inside OhneBusy, and the
    // result becomes false.
    if (ok && !AInBuchung && ZAMBuchung().IstOffen()) {
        TZAM_Hausregel::OhneBusy(
            "TDM_Torvik.WarenbegleitscheinDrucken",
            [&] { throw EZAM_Exception::Text(CKlammer + QStringLiteral(": Buchung noch offen.")); }, false);
        return false;
    }
    return ok;
}

// Keeps the outputs local and prints outside any booking of the caller.
bool TDM_Torvik::WarenbegleitscheinDrucken(QString& AFehler, const QString& ADrucker, const TIntTrio& ALagerort)
{
    QString job, job2;
    qint16 von = -1, an = -1;
    TIntPair nr;
    return WarenbegleitscheinDrucken(AFehler, job, job2, von, an, nr, ADrucker, ALagerort, false);
}

bool TDM_Torvik::WarenbegleitscheinFuerLagerorteDrucken(QString& AFehler, QString& ABoutName, QString& ABoulName,
                                                        qint16& AVonFiliale, qint16& AAnFiliale, TIntPair& AListenNr,
                                                        const TIntTrio& ALagerort, int AZielFil,
                                                        const QString& ADrucker, bool AOhneWarteMaske, bool AInBuchung)
{
    AFehler.clear();
    // The wait panel is shown and hidden around the whole print unless the caller suppresses it.
    if (!AOhneWarteMaske)
        Wartemaske_Zeigen(nullptr, QString(), QStringLiteral("WBS wird gedruckt."));
    const bool ok = TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.WarenbegleitscheinFuerLagerorteDrucken", false, [&] {
        IZAM_ListDruckEditServer* s = ListDruckEditServer_GoC();
        if (!s)
            return false;
        // The preparation's product locks last for this print only.
        QList<TInt32Trio> vorbereitetGesperrt;
        // The guard unlocks the preparation's products however the lambda ends, after the inner
        // print has finished.
        const auto freigeben = qScopeGuard([&] {
            TZAM_Hausregel::OhneBusy(
                "TDM_Torvik.WarenbegleitscheinFuerLagerorteDrucken",
                [&] {
                    for (const TInt32Trio& p : vorbereitetGesperrt)
                        s->Produkt_Entsperren(p);
                },
                false);
        });
        // A preparation by place runs only for a defined place and a target branch of 0 or above;
        // otherwise the list is printed as it stands.
        if (ALagerort.Defined() && AZielFil >= 0) {
            TInt32Trio fremd, gesperrt;
            const bool vorbereitet = s->WBS_VorbereitenNachLagerort(ALagerort, AZielFil, FAktLager, fremd, gesperrt);
            const TVRList& liste = s->ListDruckListe();
            // Products are collected only after a successful preparation, each one once.
            for (int i = 0; vorbereitet && i < liste.GetRowCount(); ++i)
                if (!vorbereitetGesperrt.contains(liste.GetCellValueAsInt32Trio(i, cldProdukt)))
                    vorbereitetGesperrt << liste.GetCellValueAsInt32Trio(i, cldProdukt);
            if (fremd.Defined())
                ZAMInfo().ShowMeldung(0, CZAM_Info_Zephran_ProduktVorgemerkt.Nummer,
                                      CZAM_Info_Zephran_ProduktVorgemerkt.Gruppe,
                                      {ArtikelText(s->ListDruckListe(), fremd)});
            // A product that could not be locked stops the run with its key in the text.
            if (gesperrt.Defined()) {
                AFehler = gesperrt.ToText() + QStringLiteral(" konnte nicht gesperrt werden!");
                return false;
            }
            if (!vorbereitet)
                return false;
        }
        // Prints inside this lambda, so the preparation's products stay locked until this print is
        // over.
        return WarenbegleitscheinDrucken(AFehler, ABoutName, ABoulName, AVonFiliale, AAnFiliale, AListenNr, ADrucker,
                                         ALagerort, AInBuchung);
    });
    if (!AOhneWarteMaske)
        Wartemaske_Verstecken(nullptr);
    return ok;
}

bool TDM_Torvik::WarenbegleitscheinFuerLagerorteDrucken(QString& AFehler, const TIntTrio& ALagerort, int AZielFil,
                                                        const QString& ADrucker)
{
    QString job, job2;
    qint16 von = -1, an = -1;
    TIntPair nr;
    return WarenbegleitscheinFuerLagerorteDrucken(AFehler, job, job2, von, an, nr, ALagerort, AZielFil, ADrucker, false,
                                                  false);
}

bool TDM_Torvik::VersPapFuerWBSErstellen(int AVonFiliale, int AAnFiliale, const TIntPair& AListenNr)
{
    // Returns true unless the shipping papers step throws.
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.VersPapFuerWBSErstellen", false, [&] {
        TBedarfeDataModule::VersPapFuerWBSErstellen(AVonFiliale, AAnFiliale, AListenNr);
        return true;
    });
}

bool TDM_Torvik::Behaelter_Mit_WBS_Buchen(int& ASchritt, QString& AFehler, QString& AJob, const TIntTrio& ABehaelter,
                                          qint16 AFiliale, const QString& ADrucker)
{
    AJob.clear();
    // The chain empties the key it is given: the assignment and the slip name the container by
    // its own.
    TIntTrio kopie = ABehaelter;
    TQIV_ArtBewKette kette = TQIV_ArtBewKette::abkANREuREFR;
    // ASchritt tells the caller the failing step: 1 is the movement booking, 2 is the assignment's
    // slip.
    ASchritt = 1;
    if (!BewegungenAufKuBeVBSBuchen(AFehler, kopie, kette, TIntTrio(), AFiliale))
        return false;
    LagerBewegungEditServer_GoC()->Behaelter_Zuordnen(ABehaelter, AFiliale, FAktLager);
    ASchritt = 2;
    QString job2;
    qint16 von = -1, an = -1;
    TIntPair nr;
    // Runs without its own wait panel and as part of a booking, so the booking check and the
    // TdmBeli print are both skipped.
    return WarenbegleitscheinFuerLagerorteDrucken(AFehler, AJob, job2, von, an, nr, ABehaelter, AFiliale, ADrucker,
                                                  true, true);
}
