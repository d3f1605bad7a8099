// Parcel shipping on the handheld, on the demo site: a picking container packed into a parcel from
// the main menu, booked with its slip and shipping papers; a product another program holds, an
// inconsistent product, a missing printer and a source without branch book nothing and keep the
// list; an emptied source; the last task of a run hands its container over or prints its slip.
#include "TZAM_TestPdf.h"
#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_Aufgabe.h"
#include "TState_Menue.h"
#include "TState_PaketVersand.h"
#include "TVRList.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_Hausregel.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TdmBeli.h"
#include "TfrmMDE.h"
#include "ZAMBestandsarten.h"
#include "ZAMGlobal.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

// Places used as trios: scanning CBeh1 sets the header to "Paket für BEH0001". CPaket1 and CPaket2
// are parcels whose id3 values (13, 14) are the ones the SQL checks match. CVbs14a is the source
// that has no branch, and CVbs14b is the source that gets emptied.
const TIntTrio CBeh1{5, 0, 1}, CPaket1{5, 0, 13}, CPaket2{5, 0, 14}, CVbs14a{2, 2, 2}, CVbs14b{2, 2, 3};
// The middle values 100006 and 100011 are the prod_id2 values that Starten's DELETE and the
// abgelehnt updates filter on.
const TInt32Trio CFlasche{1, 100006, 0}, CJacke{1, 100011, 0};
using L = TZAM_TestLager;

} // namespace

// Each test builds its own environment, data module and handheld mask through Starten, and cleanup
// tears them down again. The helpers drive the mask the way a worker would: they scan, click by
// object name, and pick menu buttons by Tag or Data.
class TestPaketVersand : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    // Filled by ZAM_HandgeraetOeffnen together with FMaske. cleanup destroys it after the mask and
    // before the environment, which is the reverse of the order they were created in.
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmMDE> FMaske;

    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    // The database is prepared completely before the handheld opens, so the mask starts on the
    // demo data with the jacket XL and bottle rows already removed.
    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        FUmg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), QStringLiteral("N"));
        // The jacket XL and the bottle hold only what a test puts there.
        for (const char* t : {"zam_bestand", "zam_bf"})
            Db().Schreiben(
                QStringLiteral("DELETE FROM %1 WHERE (prod_id2 = 100011 AND groesse = 5) OR prod_id2 = 100006")
                    .arg(QLatin1String(t)));
        // The warehouse, its branches and the worker are set on the data module only after it
        // exists. The order matters: AktLagerFilialen_Aus_AktLager reads the warehouse just set.
        ZAM_HandgeraetOeffnen(FDM, FMaske);
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->FMitarbeiter = TIntPair(1, 1001);
        // Slips go to the PDF target, so printed documents land as files in the environment's
        // druck folder, which is where Pdfs() looks.
        FMaske->FOptionen.Allgemein.DruckerWBS = CZAM_Drucker_PDF;
        FMaske->FOptionen.NachsortAllg.Paketversand = u'J';
        // Drains every message shown so far, so a later GezeigteMeldungenHolen returns only what
        // the test itself caused.
        ZAMInfo().GezeigteMeldungenHolen();
    }
    // Two jackets XL and a bottle of branch 1.
    void Ware(const TIntTrio& AOrt)
    {
        // Two pieces of the jacket and one bottle: these are the −2 and −1 that paket() and
        // quelleLeer expect to leave the source.
        L::Bestand(Db(), AOrt, CJacke, 5, 1, 2, 1);
        L::Bestand(Db(), AOrt, CFlasche, 0, 1, 1, 1);
    }
    QString Name() { return FMaske->AktStateName(); }
    QString Kopf() { return FMaske->HeaderCaption_Get(); }
    // FussTipLesen also reports through the two flags, which are ignored here; only the text is
    // compared.
    QString Tip()
    {
        bool lang = false, warnung = false;
        return FMaske->FussTipLesen(lang, warnung);
    }
    QString Text(const char* ALabel = "lblSicherheitsAbfrage")
    {
        // Line feeds become CRLF so the label text can be compared with expected strings written
        // with \r\n. The default label is the one that holds the open question.
        return FMaske->findChild<QLabel*>(QString::fromLatin1(ALabel))->text().replace(u'\n', QLatin1String("\r\n"));
    }
    void Klicken(const char* AName) { FMaske->findChild<QAbstractButton*>(QString::fromLatin1(AName))->click(); }
    // Walks the current button menu and matches ADaten against each item's Tag when ATag is true,
    // otherwise against its Data. It emits ButtonClick for the first match and stops. If nothing
    // matches, the test fails and the message names the current state.
    void Knopf(int ADaten, bool ATag)
    {
        TZAM_BtnMenu* m = FMaske->btnmButtons;
        for (int i = 0; i < m->Count(); ++i)
            if ((ATag ? m->Item(i).Tag : m->Item(i).Data) == ADaten) {
                emit m->ButtonClick(i);
                return;
            }
        QFAIL(qPrintable(QStringLiteral("kein Knopf %1 in %2").arg(ADaten).arg(Name())));
    }
    void Scan(const TIntTrio& APlatz)
    {
        // Writing the place barcode and then calling the exit handler acts like a finished scanner
        // read. Setting the text alone would trigger nothing.
        FMaske->edtScannFeld->setText(ZAM_Barcode(APlatz));
        FMaske->edtScannFeldExit();
    }
    // An article scanned and its branch chosen.
    void Artikel(const TInt32Trio& AProdukt, int AGrInd)
    {
        ZAM_ArtikelScan(*FMaske, AProdukt, AGrInd);
        // Every article scan in parcel shipping must lead to the branch choice; the button with
        // Tag 12 is then taken.
        QCOMPARE(Name(), QStringLiteral("TState_Filialauswahl"));
        Knopf(12, true);
    }
    // Parcel shipping opened, source and parcel scanned, the goods of Ware listed.
    void Packen(const TIntTrio& AQuelle, const TIntTrio& APaket)
    {
        // Enters parcel shipping directly, not through the main menu as paket() does. The source
        // has to be scanned before the parcel.
        FMaske->ChangeState<TState_PaketVersand>();
        Scan(AQuelle);
        Scan(APaket);
        Artikel(CJacke, 5);
        Artikel(CJacke, 5);
        Artikel(CFlasche, 0);
        // Three scans (two jackets and one bottle) give a top-row sum of 3.
        QCOMPARE(Stueck(), 3);
    }
    // The pieces listed (the top row's sum).
    int Stueck()
    {
        const TVRList* l = FMaske->vtVRList->VRList_Get();
        // Returns −1 when there is no list or no row, so an empty list is not mistaken for a row
        // summing to 0. Column 6 holds the sum.
        return l && l->GetRowCount() > 0 ? l->GetCellValueAsInteger(0, 6) : -1;
    }
    // Null when the current state is not parcel shipping, for example after leaving to the menu.
    TState_PaketVersand* Paket() { return dynamic_cast<TState_PaketVersand*>(FMaske->AktState()); }
    int Zahl(const QString& ASql, const QVariantList& AWerte = {}) { return FUmg->Zahl(ASql, AWerte); }
    // "1" when the other program can take the product's slip lock (and gives it back at once).
    QString Frei(TZAM_Helferprozess& AHelfer, const TInt32Trio& AProdukt)
    {
        // Uses the same key form as the product lock that abgelehnt holds for the bottle:
        // "LISTDRUCK_PRODUKT " followed by the unformatted product.
        const QString schluessel = QStringLiteral("LISTDRUCK_PRODUKT ") + AProdukt.ToTextUnformatted();
        const QString antwort = AHelfer.Befehl(QStringLiteral("lock ") + schluessel);
        // The helper answered "1", so it got the lock. It is released straight away so the probe
        // leaves no lock behind for the next check.
        if (antwort == QLatin1String("1"))
            AHelfer.Befehl(QStringLiteral("unlock ") + schluessel);
        // Only the first character is compared, so anything the helper adds after it does not
        // matter.
        return antwort.left(1);
    }
    // Returns file names only; callers put the folder in front.
    QStringList Pdfs() { return QDir(FUmg->Verzeichnis() + QStringLiteral("/druck")).entryList({"*.pdf"}); }

private Q_SLOTS:
    // Runs after every test function, and letzteAufgabe also calls it between its cases. It first
    // drops any printer list that a test replaced, then destroys mask, data module and environment
    // in the reverse of their creation.
    void cleanup()
    {
        TZAM_DruckZiel::SystemDruckerErsetzen({});
        FMaske.reset();
        FDM.reset();
        FUmg.reset();
    }

    // From the main menu: BEH-0001 (branch 12) into PAKET-01. The pieces leave the container, go
    // on transport for branch 12 on a stored slip; the parcel travels with its slip number, the
    // slip and the shipping papers are printed, no product stays locked, the container stays
    // the source and the next parcel is a new scan.
    void paket_data() { ZAM_MotorenDaten(); }
    void paket()
    {
        // Reads the database engine for the current row supplied by ZAM_MotorenDaten.
        ZAM_MOTOR(m);
        Starten(m);
        // A second program on the same ini file, used only to probe whether product and place
        // locks are free.
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        Ware(CBeh1);
        // Snapshot of stock; Differenz later lists only the keys that changed.
        const auto vorher = L::Stand(Db());
        FMaske->ChangeState<TState_Menue>();
        // Picks the menu button by its Data value, not its Tag.
        Knopf(CZPMDEM_Paketversand, false);
        QCOMPARE(Name(), QStringLiteral("TState_PaketVersand"));
        QCOMPARE(Kopf(), QStringLiteral("Paketversand"));
        QCOMPARE(Tip(), QStringLiteral("Bitte Kommissionierbehälter / VBS und den / die Artikel scannen!"));
        // Before anything is scanned, slip printing is offered and booking is not.
        QVERIFY(FMaske->BtnWBSDruckVisible() && !FMaske->BtnBuchenVisible());
        Scan(CBeh1);
        QCOMPARE(Kopf(), QStringLiteral("Paket für BEH0001"));
        Scan(CPaket1);
        Artikel(CJacke, 5);
        Artikel(CJacke, 5);
        Artikel(CFlasche, 0);
        // Books and prints in one step.
        Klicken("btnWBSDruck");

        QCOMPARE(Name(), QStringLiteral("TState_PaketVersand"));
        QVERIFY(!ZAMBuchung().IstOffen());
        // The footer tip is printed if a message was shown anyway.
        QVERIFY2(ZAMInfo().GezeigteMeldungenHolen().isEmpty(), qPrintable(Tip()));
        // 0 and not −1, so the list still has its top row but its pieces have gone.
        QCOMPARE(Stueck(), 0);
        // The parcel is cleared, so the next parcel has to be scanned; the source stays locked.
        QVERIFY(!Paket()->AnLagerort().LagerortId.Defined());
        QCOMPARE(Paket()->VonLagerortGesperrt(), CBeh1); // the demo's shoes are still in it
        QCOMPARE(Kopf(), QStringLiteral("Paket für BEH0001"));
        // The source place loses 2 jackets and 1 bottle, branch 1's stock of type 1 loses the same
        // amounts, and branch 12 gains them as transport stock. No other key may change.
        QCOMPARE(L::Differenz(vorher, L::Stand(Db())),
                 (QMap<QString, qint64>{{L::B(CBeh1, CJacke, 5, 1), -2},
                                        {L::B(CBeh1, CFlasche, 0, 1), -1},
                                        {L::F(CJacke, 1, 1, 5), -2},
                                        {L::F(CFlasche, 1, 1, 0), -1},
                                        {L::F(CJacke, 12, CZAM_ArtBestTyp_Transport, 5), 2},
                                        {L::F(CFlasche, 12, CZAM_ArtBestTyp_Transport, 0), 1}}));
        // Two journal rows from the source (id3 1) to the parcel (id3 13) for three pieces, one
        // per product.
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung WHERE von_id1 = 5 AND von_id3 = 1 AND "
                                     "an_id1 = 5 AND an_id3 = 13")),
                 2);
        // The parcel row must be on transport with its slip printed. Its two wbs_liste columns
        // carry the slip number used by the checks that follow.
        const TZAM_Zeilen b =
            Db().Lesen(QStringLiteral("SELECT wbs_liste1, wbs_liste2 FROM zam_behaelter WHERE id1 = 5 "
                                      "AND id2 = 0 AND id3 = 13 AND auf_transport = 1 AND "
                                      "wbs_gedruckt = 1"));
        QCOMPARE(b.Anzahl(), 1);
        const TIntPair nr(b.Wert(0, 0).toInt(), b.Wert(0, 1).toInt());
        QCOMPARE(Zahl(QStringLiteral("SELECT an_filiale FROM zam_wbs WHERE id1 = ? AND id2 = ? AND von_filiale = 1"),
                      {nr.Id1, nr.Id2}),
                 12);
        // The receipt positions that point at the slip as their incoming document must add up to
        // the three packed pieces.
        QCOMPARE(Zahl(QStringLiteral("SELECT SUM(p.menge) FROM zam_bnep p JOIN zam_bne k ON k.id1 = p.bne_id1 AND "
                                     "k.id2 = p.bne_id2 AND k.id3 = p.bne_id3 AND k.typ = p.bne_typ WHERE "
                                     "k.eingang_id1 = ? AND k.eingang_id2 = ?"),
                      {nr.Id1, nr.Id2}),
                 3);

        const QString ordner = FUmg->Verzeichnis() + QStringLiteral("/druck/");
        QString slip, papiere;
        // Any PDF containing "Versandpapier" counts as the shipping papers and every other one as
        // the slip; with several of a kind, the last one read wins.
        for (const QString& d : Pdfs()) {
            const QString text = PdfText(ordner + d);
            (text.contains(QStringLiteral("Versandpapier")) ? papiere : slip) = text;
        }
        // The slip must carry the barcode built from the stored slip number.
        QVERIFY2(slip.contains(QStringLiteral("Warenbegleitschein")) && slip.contains(TdmBeli::WBSBarcode(nr)),
                 qPrintable(slip));
        // 300106 and 300111 are the article numbers the abgelehnt messages use for the bottle and
        // the jacket.
        QVERIFY2(slip.contains(QStringLiteral("300111")) && slip.contains(QStringLiteral("300106")), qPrintable(slip));
        // On failure the file names are listed, which shows whether the papers were printed at
        // all.
        QVERIFY2(papiere.contains(nr.ToText()), qPrintable(Pdfs().join(u',')));
        // After booking, the other program can take both product locks again.
        QCOMPARE(Frei(helfer, CJacke), QStringLiteral("1"));
        QCOMPARE(Frei(helfer, CFlasche), QStringLiteral("1"));
    }

    // Nothing of a refused parcel stays booked: no stock moved, no slip, the list as it was, the
    // source still held, and no product locked.
    void abgelehnt_data() { ZAM_MotorenDaten(); }
    void abgelehnt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        // The same key form that Frei probes, so the helper holding it blocks the booking's own
        // lock on the bottle.
        const QString bottleLock = QStringLiteral("LISTDRUCK_PRODUKT ") + CFlasche.ToTextUnformatted();
        // Each case has a source, a step run just before the print click, a step that undoes it
        // just after, and a text expected in the tip or in the shown messages.
        const struct
        {
            const char* Name;
            TIntTrio Quelle;
            std::function<void()> Vorher, Nachher;
            QString Text;
        } faelle[] = {
            {"Produkt gesperrt", CBeh1,
             [&] { QCOMPARE(helfer.Befehl(QStringLiteral("lock ") + bottleLock), QStringLiteral("1")); },
             [&] { helfer.Befehl(QStringLiteral("unlock ") + bottleLock); },
             QStringLiteral("Artikel 300106 konnte nicht gesperrt werden!")},
            {"Bestand inkonsistent", CBeh1,
             [&] {
                 // Raising branch 1's jacket stock by one, without changing the place stock, makes
                 // the two disagree. Nachher lowers it again.
                 Db().Schreiben(QStringLiteral("UPDATE zam_bf SET menge = menge + 1 WHERE prod_id2 = 100011 AND "
                                               "filiale = 1 AND groesse = 5"));
             },
             [&] {
                 Db().Schreiben(QStringLiteral("UPDATE zam_bf SET menge = menge - 1 WHERE prod_id2 = 100011 AND "
                                               "filiale = 1 AND groesse = 5"));
             },
             QStringLiteral("Lagerbestand und Filialbestand von Artikel 300111 stimmen nicht überein")},
            {"kein Drucker", CBeh1,
             [&] {
                 // The system now reports only "Büro", so neither the slip printer "Lager" nor the
                 // auto printer can be found.
                 TZAM_DruckZiel::SystemDruckerErsetzen([] {
                     return TZAM_DruckZiel::TSystemDrucker{{QStringLiteral("Büro")}, {}};
                 });
                 FMaske->FOptionen.Allgemein.DruckerWBS = QStringLiteral("Lager");
                 FMaske->FOptionen.Allgemein.DruckerWBSAuto = QStringLiteral("Paketdrucker"); // not configured
             },
             [&] {
                 TZAM_DruckZiel::SystemDruckerErsetzen({});
                 FMaske->FOptionen.Allgemein.DruckerWBS = CZAM_Drucker_PDF;
             },
             QStringLiteral("Drucker nicht gefunden!")},
            {"Quelle ohne Filiale", CVbs14a, [] {}, [] {}, QStringLiteral("Filialzuordnung = -1")},
        };
        // All cases share one environment. The body ends by deleting the jacket and bottle rows so
        // that the next case's Ware starts from nothing.
        for (const auto& f : faelle) {
            const QByteArray fall = f.Name;
            Ware(f.Quelle);
            Packen(f.Quelle, CPaket1);
            const auto vorher = L::Stand(Db());
            const int slips = Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_wbs"));
            const int journal = Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung"));
            f.Vorher();
            Klicken("btnWBSDruck");
            f.Nachher();
            // A refusal may show up in the footer or as a message, so both are searched.
            const QString gezeigt = Tip() + u'\n' + ZAMInfo().GezeigteMeldungenHolen().join(u'\n');
            QVERIFY2(gezeigt.contains(f.Text), qPrintable(fall + ": " + gezeigt));
            ZAMBuchung().IstOffen(); // an abandoned booking is reported once
            // The first call above consumes the one-time report; only this second call must say
            // the booking is closed.
            QVERIFY2(!ZAMBuchung().IstOffen(), fall);
            QVERIFY2(L::Differenz(vorher, L::Stand(Db())).isEmpty(), fall);
            QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_wbs")), slips);
            QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")), journal);
            QCOMPARE(Name(), QStringLiteral("TState_PaketVersand"));
            QVERIFY2(Stueck() == 3, fall);
            // Unlike a successful booking, the parcel stays set.
            QCOMPARE(Paket()->AnLagerort().LagerortId, CPaket1);
            QCOMPARE(Paket()->VonLagerortGesperrt(), f.Quelle);
            QCOMPARE(Frei(helfer, CJacke), QStringLiteral("1"));
            QCOMPARE(Frei(helfer, CFlasche), QStringLiteral("1"));
            // Goods left on the source: leaving asks first.
            Klicken("btnZurueck");
            QVERIFY2(Text().startsWith(QStringLiteral("Es sind sich noch ")), qPrintable(Text()));
            Klicken("btnJa");
            QCOMPARE(Name(), QStringLiteral("TState_Menue"));
            // Once the menu is reached, the source's place lock must be free for the helper; it is
            // handed back right after the probe.
            QCOMPARE(helfer.Befehl(QStringLiteral("lock LAGERORT ") + f.Quelle.ToTextUnformatted(9)).left(1),
                     QStringLiteral("1"));
            helfer.Befehl(QStringLiteral("unlock LAGERORT ") + f.Quelle.ToTextUnformatted(9));
            Db().Schreiben(QStringLiteral("DELETE FROM zam_bestand WHERE (prod_id2 = 100011 AND groesse = 5) OR "
                                          "prod_id2 = 100006"));
            Db().Schreiben(QStringLiteral("DELETE FROM zam_bf WHERE (prod_id2 = 100011 AND groesse = 5) OR "
                                          "prod_id2 = 100006"));
        }
    }

    // The last goods of VBS-14-B go into a parcel for branch 14, which takes its slips in at once:
    // the source is given back and cleared, the worker is told to scan another one; the pieces
    // are branch 14's at the branch, nothing stays on transport and the slip is closed.
    void quelleLeer_data() { ZAM_MotorenDaten(); }
    void quelleLeer()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // This parameter is set only for this test, after Starten.
        FUmg->ParameterSetzen(QStringLiteral("NipPfuShortCut_FA"), QStringLiteral("J"));
        // Removes everything else from place 2/2/3 (CVbs14b), so packing Ware's three pieces
        // empties it.
        Db().Schreiben(QStringLiteral("DELETE FROM zam_bestand WHERE lo_id1 = 2 AND lo_id2 = 2 AND lo_id3 = 3"));
        Ware(CVbs14b);
        Packen(CVbs14b, CPaket2);
        const auto vorher = L::Stand(Db());
        Klicken("btnWBSDruck");
        // Compared with paket(), branch 14 receives the goods as stock in the branch and not on
        // transport.
        QCOMPARE(L::Differenz(vorher, L::Stand(Db())),
                 (QMap<QString, qint64>{{L::B(CVbs14b, CJacke, 5, 1), -2},
                                        {L::B(CVbs14b, CFlasche, 0, 1), -1},
                                        {L::F(CJacke, 1, 1, 5), -2},
                                        {L::F(CFlasche, 1, 1, 0), -1},
                                        {L::F(CJacke, 14, CZAM_ArtBestTyp_InFiliale, 5), 2},
                                        {L::F(CFlasche, 14, CZAM_ArtBestTyp_InFiliale, 0), 1}}));
        // A single open-receipt row gives 1 only when its offen is 0; two rows would give at least
        // 2.
        QCOMPARE(Zahl(QStringLiteral("SELECT SUM(o.offen) + COUNT(*) FROM zam_eingang_offen o JOIN zam_wbs w ON "
                                     "o.art = 1 AND o.id1 = w.id1 AND o.id2 = w.id2 WHERE w.an_filiale = 14")),
                 1);
        QCOMPARE(Text(), QStringLiteral("Die gesamte Ware von\r\nVBS14B\r\nwurde in Pakete umgelagert!\r\n\r\nBitte "
                                        "scannen Sie einen anderen\r\nKommissionierbehälter\r\noder eine andere VBS."));
        Klicken("btnOK");
        // After OK the source is given back, and the header drops the "Paket für" form.
        QVERIFY(!Paket()->VonLagerortGesperrt().Defined());
        QCOMPARE(Kopf(), QStringLiteral("Paketversand"));
        QCOMPARE(Zahl(QStringLiteral("SELECT an_filiale FROM zam_wbs w JOIN zam_behaelter b ON b.wbs_liste1 = w.id1 "
                                     "AND b.wbs_liste2 = w.id2 WHERE b.id3 = 14")),
                 14);
        // Nothing left to ask about.
        Klicken("btnZurueck");
        QCOMPARE(Name(), QStringLiteral("TState_Menue"));
    }

    // The last task of branch 12 leaves goods in BEH-0001: the option sends the worker to parcel
    // shipping with the container as source, or prints the container's slip.
    void letzteAufgabe_data() { ZAM_MotorenDaten(); }
    void letzteAufgabe()
    {
        ZAM_MOTOR(m);
        // Option J announces the switch with a plain message. Option F asks with stacked buttons:
        // the first leads to parcel shipping, the second to TState_Filiale.
        const struct
        {
            QChar Option;
            const char* Knopf; // the answer to the stacked question
            QString State;
        } faelle[] = {
            {u'J', nullptr, QStringLiteral("TState_PaketVersand")},
            {u'F', "btnFrageButtonsUntereinander1", QStringLiteral("TState_PaketVersand")},
            {u'F', "btnFrageButtonsUntereinander2", QStringLiteral("TState_Filiale")},
        };
        for (const auto& f : faelle) {
            // Each case gets a fresh environment, and cleanup at the end of the body removes it.
            Starten(m);
            // Overrides the J set by Starten.
            FMaske->FOptionen.NachsortAllg.Paketversand = f.Option;
            // Nothing left to pick anywhere, only the jacket in the picking container.
            Db().Schreiben(QStringLiteral("DELETE FROM zam_bestand"));
            Db().Schreiben(QStringLiteral("DELETE FROM zam_bf"));
            L::Bestand(Db(), CBeh1, CJacke, 5, 1, 1, 1);
            FMaske->FModus = CZPMDEM_FilNachsort;
            // The mode and the sorting data are set before the task state is entered.
            auto& d = FMaske->Datentraeger_Get();
            d.Nachsort.FilNummer = 12;
            d.Nachsort.LagNummer = 0;
            d.Nachsort.LaufwegID = {1, 1, 1};
            FMaske->ChangeState<TState_Aufgabe>();
            d.Nachsort.KommBeh = {CBeh1, QStringLiteral("BEH0001"), 1, 12, -1, true, false};
            auto* a = static_cast<TState_Aufgabe*>(FMaske->AktState());
            a->FAufgabenIdx = 0;
            // Starting from index 0, asking for the next task goes past the last one and triggers
            // the question or message.
            a->NextAufgabe(true);
            if (!f.Knopf) {
                QCOMPARE(Text(), QStringLiteral("Die letzte Aufgabe\r\nfür Filiale 12\r\nwurde bearbeitet.\r\n\r\nEs "
                                                "wird nun zum \r\nPaketversand gewechselt."));
                Klicken("btnOK");
            } else {
                QVERIFY(Text("lblFrageButtonsUntereinander").contains(QStringLiteral("zum Paketversand wechseln?")));
                Klicken(f.Knopf);
            }
            QCOMPARE(Name(), f.State);
            // In neither outcome does the sorting run leave a parcel source in the shipping data.
            QVERIFY(!d.Paketversand.QuellId.Defined());
            const int aufTransport = Zahl(QStringLiteral("SELECT auf_transport FROM zam_behaelter WHERE id1 = 5 AND "
                                                         "id2 = 0 AND id3 = 1"));
            // Going to parcel shipping makes the container the locked source, removes it from the
            // sorting data and keeps it off transport. Printing the slip instead puts it on
            // transport with its one jacket as branch 12's transport stock.
            if (f.State == QLatin1String("TState_PaketVersand")) {
                QCOMPARE(Paket()->VonLagerortGesperrt(), CBeh1);
                QCOMPARE(Kopf(), QStringLiteral("Paket für BEH0001"));
                QVERIFY(!d.Nachsort.KommBeh.Kommissionierbehaelter.Defined());
                QCOMPARE(aufTransport, 0);
            } else {
                QCOMPARE(aufTransport, 1);
                QCOMPARE(L::Stand(Db()).value(L::F(CJacke, 12, CZAM_ArtBestTyp_Transport, 5)), 1);
            }
            // Tears down before the next case's Starten.
            cleanup();
        }
    }
};

QTEST_MAIN(TestPaketVersand)
#include "tst_paketversand.moc"
