// The shipping help on the demo site: a picked piece of an order with two pieces still to pick
// goes to a free customer staging place and keeps its reservation; an order held by another
// program, a piece on no staging place, the printing still to come and the reservation variant's
// default places; the lock this handheld takes goes with every way back.
#include "TArtikelTools.h"
#include "TBelegHinweis.h"
#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_DemoLager.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestPdf.h"
#include "TZAM_TestUmgebung.h"
#include "TQIV_Optionen_OBMDE.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMBelegPhasen.h"
#include "ZAMLagerKonstanten.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QTimer>
#include <QLabel>
#include <QTest>

namespace {

const TIntTrio CKvbs03{2, 4, 3}, CVbsLager{2, 2, 4};
const TInt32Trio CAuswaertsL{1, 100008, 0}, CTasche{1, 100004, 0}, CShort{1, 100001, 0}, CAuswaerts{1, 100008, 0},
    CTorwart{1, 100009, 0}, CRuder{1, 100010, 0};

} // namespace

class TestVersandhilfe : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmMDE> FMaske;

    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    void Starten(TZAM_TestUmgebung::TMotor AMotor, bool AReservierung = false)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        ZAM_HandgeraetOeffnen(FDM, FMaske);
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->FMitarbeiter = TIntPair(1, 1001);
        FMaske->FReservAufKubeLP = AReservierung;
        FMaske->FOptionen.NachsortAllg.KommBehErlaubtVersand = false;
        ZAMInfo().GezeigteMeldungenHolen();
        FMaske->ChangeState<TState_EinlagerungVersandhilfe>();
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
    }
    QString Name() { return FMaske->AktStateName(); }
    QString Tip()
    {
        bool lang = false, warnung = false;
        return FMaske->FussTipLesen(lang, warnung);
    }
    QString Text(const char* ALabel = "lblSicherheitsAbfrage")
    {
        return FMaske->findChild<QLabel*>(QString::fromLatin1(ALabel))->text().replace(u'\n', QLatin1String("\r\n"));
    }
    QString Zeile(int AZeile) { return FMaske->FMultipurposeZeilen[size_t(AZeile)]->text(); }
    void Klicken(const char* AName) { FMaske->findChild<QAbstractButton*>(QString::fromLatin1(AName))->click(); }
    void Artikel(const TInt32Trio& AProdukt, int AGrInd) { ZAM_ArtikelScan(*FMaske, AProdukt, AGrInd); }
    void Scan(const TIntTrio& APlatz)
    {
        FMaske->edtScannFeld->setText(ZAM_Barcode(APlatz));
        FMaske->edtScannFeldExit();
    }
    int Zahl(const QString& ASql, const QVariantList& AWerte = {}) { return FUmg->Zahl(ASql, AWerte); }
    // The order locks held, by any program.
    int Belegsperren()
    {
        TZAM_Datenbank db(FUmg->Konfig().FuerSperren(), QStringLiteral("sperren"));
        db.Oeffnen();
        return db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_sperre WHERE art LIKE 'GP:%'")).toInt();
    }
    int Stueck(const TIntTrio& AOrt, const TInt32Trio& AProdukt)
    {
        return Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bestand WHERE lo_id1 = ? AND lo_id2 = ? "
                                   "AND lo_id3 = ? AND prod_id2 = ?"),
                    {AOrt.Id1, AOrt.Id2, AOrt.Id3, AProdukt.Id2});
    }
    // The pieces of the order's positions reserved on the place.
    int Reserviert(const TIntTrio& AOrt, int ABeleg)
    {
        return Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_lvpb WHERE lo_id1 = ? AND lo_id2 = ? "
                                   "AND lo_id3 = ? AND verweis_art = 1 AND verweis_id2 = ?"),
                    {AOrt.Id1, AOrt.Id2, AOrt.Id3, ABeleg});
    }
    int Phase(int ABeleg)
    {
        return Zahl(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = 1 AND id2 = ?"), {ABeleg});
    }
    int Zugeordnet(const TIntTrio& AOrt, int ABeleg)
    {
        return Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz WHERE lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? "
                                   "AND verweis_id2 = ?"),
                    {AOrt.Id1, AOrt.Id2, AOrt.Id3, ABeleg});
    }

private Q_SLOTS:
    void cleanup()
    {
        FMaske.reset();
        FDM.reset();
        FUmg.reset();
        TZAM_DruckZiel::SystemDruckerErsetzen({});
    }

    // Order 6103's sports bag lies on VBS-LAGER, two of its pieces are still to pick: it goes to
    // the first free customer staging place of the route, which takes the order, and keeps its
    // reservation there; the order is held locked only until the piece is booked.
    void stueckAufKundenVBS_data() { ZAM_MotorenDaten(); }
    void stueckAufKundenVBS()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // The ball of order 6102 needs no scan before its order prints; the bag does.
        QCOMPARE(TArtikelTools::Pruefschaerfe_4_Prodid({1, 100005, 0}), 1);
        QCOMPARE(TArtikelTools::Pruefschaerfe_4_Prodid(CTasche), 0);
        Artikel(CTasche, 3);
        QCOMPARE(Text(), QStringLiteral("Erster Artikel\r\neiner Bestellung\r\nmit 3 Artikeln.\r\n\r\n"
                                                    "Wechsel der Kunden-VBS\r\nist möglich."));
        QCOMPARE(Belegsperren(), 1);
        Klicken("btnOK");
        QCOMPARE(Name(), QStringLiteral("TState_KuBeEinlagerung_LagerortScan"));
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Kundenbestellung - Ware sammeln"));
        QCOMPARE(Zeile(0), QStringLiteral("Bitte legen Sie"));
        QVERIFY(Zeile(1).endsWith(QStringLiteral(", Gr. M")));
        QCOMPARE(Zeile(3), QStringLiteral("auf KVBS03"));
        QCOMPARE(Zeile(6), QStringLiteral("KVBS03"));
        // Another place is refused while the given one is new only by question; no is nothing.
        Scan(CVbsLager);
        QVERIFY(Text().startsWith(QStringLiteral("Sie haben nicht\r\nKVBS03\r\ngescannt.")));
        Klicken("btnNein");
        Scan(CKvbs03);
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        QCOMPARE(Stueck(CKvbs03, CTasche), 1);
        QCOMPARE(Stueck(CVbsLager, CTasche), 0);
        QCOMPARE(Reserviert(CKvbs03, 6103), 1);
        QCOMPARE(Zugeordnet(CKvbs03, 6103), 1);
        QCOMPARE(Belegsperren(), 0);
    }

    // Of two orders of three articles without customer staging place the older is chosen; when
    // another program holds it, the next one.
    void aelterOderFrei_data() { ZAM_MotorenDaten(); }
    void aelterOderFrei()
    {
        ZAM_MOTOR(m);
        Starten(m);
        Db().TransaktionBeginnen();
        TZAM_DemoLager::Kundenbestellung(Db(), 6105, 6105, -5,
                                         {{100004, 3, CVbsLager}, {100001, 2, {}}, {100006, 0, {}}});
        Db().TransaktionFestschreiben();
        Artikel(CTasche, 3);
        QCOMPARE(Zugeordnet(CKvbs03, 6105), 1);
        Klicken("btnOK");
        // Back on the still empty customer staging place gives it and the order up again.
        FMaske->AktState()->btnZurueckClick();
        QCOMPARE(Zugeordnet(CKvbs03, 6105), 0);
        QCOMPARE(Belegsperren(), 0);
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        QCOMPARE(helfer.Befehl(QStringLiteral("lock GP:%1 %2").arg(CPhase(0), TIntPair(1, 6105).ToTextUnformatted(9))),
                 QStringLiteral("1"));
        Artikel(CTasche, 3);
        QCOMPARE(Zugeordnet(CKvbs03, 6103), 1);
        QCOMPARE(Belegsperren(), 2);
    }

    // What the plain variant refuses or leaves to the printing: each leaves no order locked.
    void ablehnungen_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("artikel");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("fremd");
        QTest::addColumn<QString>("erwartet");
        for (int motor : {TZAM_TestUmgebung::tmSQLite, TZAM_TestUmgebung::tmPostgres}) {
            const char* m = motor == TZAM_TestUmgebung::tmSQLite ? "sqlite" : "postgres";
            QTest::addRow("%s: auf keiner VBS", m)
                << motor << CAuswaerts.Id2 << 2 << false << QStringLiteral("Artikel nicht auf der Versandbereitstellung!");
            QTest::addRow("%s: Beleg gesperrt", m)
                << motor << CTasche.Id2 << 3 << true << QStringLiteral("Artikel nur auf gesperrten Belegen!");
        }
    }
    void ablehnungen()
    {
        ZAM_MOTOR(m);
        QFETCH(int, artikel);
        QFETCH(int, groesse);
        QFETCH(bool, fremd);
        QFETCH(QString, erwartet);
        Starten(m);
        std::unique_ptr<TZAM_Helferprozess> helfer;
        if (fremd) {
            helfer = std::make_unique<TZAM_Helferprozess>(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
            QVERIFY(helfer->Gestartet());
            QCOMPARE(helfer->Befehl(QStringLiteral("lock GP:%1 %2")
                                        .arg(CPhase(0), TIntPair(1, 6103).ToTextUnformatted(9))),
                     QStringLiteral("1"));
        }
        Artikel({1, artikel, 0}, groesse);
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        const QString gezeigt = Tip() + ZAMInfo().GezeigteMeldungenHolen().join(u'|');
        QVERIFY2(gezeigt.contains(erwartet), qPrintable(gezeigt));
        QCOMPARE(Belegsperren(), fremd ? 1 : 0);
    }

    // With reservation on the customer-order place: returned goods go to putaway from their return
    // place; a piece on none of the default places needs nothing.
    void reservierung_data() { ZAM_MotorenDaten(); }
    void reservierung()
    {
        ZAM_MOTOR(m);
        Starten(m, true);
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Einlagerungs-/Versandhilfe"));
        Artikel(CAuswaerts, 2);
        QCOMPARE(Tip(), QStringLiteral("Der Artikel muss nicht eingelagert / versendet werden."));
        Artikel(CTorwart, 4);
        QCOMPARE(Name(), QStringLiteral("TState_Biserige_Lagerorte"));
        const auto& d = FMaske->Datentraeger_Get();
        QVERIFY(d.Versandhilfe.AusVersandhilfe);
        QCOMPARE(d.Einlagerung.EinlagerungsInfo.VonLagerort, TIntTrio(99999, 4, 1));
        // Back leads to the shipping help.
        FMaske->AktState()->btnZurueckClick();
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        // Order 6104's rowing machine on the default customer-order place goes to the order's
        // customer staging place; back there gives the empty place up, the scan books it.
        Artikel(CRuder, 0);
        QCOMPARE(Name(), QStringLiteral("TState_KuBeEinlagerung_LagerortScan"));
        QCOMPARE(Zeile(5), QStringLiteral("KVBS03"));
        FMaske->AktState()->btnZurueckClick();
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        QCOMPARE(Zugeordnet(CKvbs03, 6104), 0);
        Artikel(CRuder, 0);
        Scan(CKvbs03);
        QCOMPARE(Stueck(CKvbs03, CRuder), 1);
        QCOMPARE(Reserviert(CKvbs03, 6104), 1);
        // Complete on its customer staging place: asked for, its documents deliver it.
        QCOMPARE(Text(), QStringLiteral("Alle Artikel des Belegs\r\nliegen auf der\r\nKunden-Versandbereitstellung!"
                                        "\r\n\r\nWollen Sie die Belege drucken?"));
        Klicken("btnJa");
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        QCOMPARE(Phase(6104), 2);
        QCOMPARE(Stueck(CKvbs03, CRuder), 0);
    }

    // Order 6102 lies complete on VBS-LAGER: its pieces are scanned before it prints, the ball
    // (check strictness 1) excepted. Back after the first piece only leaves at once; a piece
    // counted already or not in the order changes nothing; the last one prints and delivers.
    void verifizierung_data() { ZAM_MotorenDaten(); }
    void verifizierung()
    {
        ZAM_MOTOR(m);
        TZAM_DruckZiel::SystemDruckerErsetzen([] { return TZAM_DruckZiel::TSystemDrucker{}; });
        Starten(m);
        auto& o = FMaske->FOptionen.Belegdruck;
        o.HinweisZeigen = hizNein;
        o.DruckerARE = o.DruckerRetScheine = QStringLiteral("PDF");
        const auto anfangen = [&] {
            Artikel(CShort, 4);
            QCOMPARE(Text(), QStringLiteral("Erster Artikel\r\neiner Bestellung\r\nmit 3 Artikeln.\r\n\r\n"
                                            "Die übrigen 2 Artikel\r\nmüssen jetzt gescannt werden."));
            Klicken("btnOK");
            QCOMPARE(Name(), QStringLiteral("TState_BelegartikelScan"));
        };
        anfangen();
        const TVRList* liste = FMaske->vtVRList->VRList_Get();
        QCOMPARE(liste->GetRowCount(), 2);
        QCOMPARE(liste->GetCellValueAsInteger(0, 1), 1); // the shoe scanned first
        QCOMPARE(liste->GetCellValueAsInt32Trio(1, 7), TInt32Trio(1, 100002, 0));
        FMaske->AktState()->btnZurueckClick();
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        QCOMPARE(Belegsperren(), 0);
        anfangen();
        Artikel(CShort, 4);
        QCOMPARE(Tip(), QStringLiteral("Die Menge des Artikels ist schon erreicht!"));
        Artikel(CTasche, 3);
        QCOMPARE(Tip(), QStringLiteral("Der Artikel steht nicht in der Liste!"));
        Artikel({1, 100002, 0}, 3);
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        QCOMPARE(Belegsperren(), 0);
        QCOMPARE(Phase(6102), 2);
        QCOMPARE(Stueck(CVbsLager, CShort), 0);
    }

    // The one-article order 6101 prints at once under the print hint, as the option keeps it: not
    // shown (the order released first), until confirmed (released by OK); a refused delivery shows
    // the problem, and its OK returns with the order released and nothing delivered.
    void druckEinArtikel_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("hinweis");
        QTest::addColumn<bool>("liefern");
        for (int motor : {TZAM_TestUmgebung::tmSQLite, TZAM_TestUmgebung::tmPostgres}) {
            const char* m = motor == TZAM_TestUmgebung::tmSQLite ? "sqlite" : "postgres";
            QTest::addRow("%s: ohne Hinweis", m) << motor << int(hizNein) << true;
            QTest::addRow("%s: Hinweis bis OK", m) << motor << int(hizJa) << true;
            QTest::addRow("%s: 5 s, während des Drucks um", m) << motor << int(hiz5Sekunden) << true;
            QTest::addRow("%s: 5 s, nach dem Druck um", m) << motor << int(hiz5Sekunden) << true;
            QTest::addRow("%s: Lieferung abgelehnt", m) << motor << int(hizJa) << false;
        }
    }
    void druckEinArtikel()
    {
        ZAM_MOTOR(m);
        QFETCH(int, hinweis);
        QFETCH(bool, liefern);
        TZAM_DruckZiel::SystemDruckerErsetzen([] { return TZAM_DruckZiel::TSystemDrucker{}; });
        Starten(m);
        auto& o = FMaske->FOptionen.Belegdruck;
        o.HinweisZeigen = TQIV_HinweisZeigen_Erw(hinweis);
        o.DruckerARE = o.DruckerRetScheine = QStringLiteral("PDF");
        if (!liefern) // another device booked branch 1's piece away
            Db().Schreiben(QStringLiteral("UPDATE zam_bf SET menge = 0 WHERE prod_id2 = 100008 AND groesse = 4 AND "
                                          "filiale = 1"));
        // A timed hint: its 5 seconds end while the print runs (the timer fires between its
        // documents) or after it.
        const bool waehrend = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("während"));
        const auto timer = [&] { FMaske->AktState()->BelegHinweisTimer(FMaske->tiBelegHinweis); };
        TBelegHinweis::ZwischenDokumentenErsetzen([&] {
            if (waehrend)
                timer();
        });
        const auto zuruecksetzen = qScopeGuard([] { TBelegHinweis::ZwischenDokumentenErsetzen({}); });
        Artikel(CAuswaertsL, 4);
        if (hinweis == hiz5Sekunden) {
            // Ended during the print: closed when the print ends; else open until the timer fires.
            QCOMPARE(FMaske->tiBelegHinweis->isActive(), !waehrend);
            QCOMPARE(Belegsperren(), waehrend ? 0 : 1);
            if (!waehrend)
                timer();
            QVERIFY(!FMaske->DialogOffen());
        }
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        if (hinweis == hizJa && liefern) {
            const QString text = Text();
            QVERIFY2(text.startsWith(QStringLiteral("Es werden gerade Belege\r\nfür Dieter Dahl\r\n(")) &&
                         text.contains(QStringLiteral("; \r\nFiliale Altstadt)")) &&
                         text.endsWith(QStringLiteral(")\r\ngedruckt!")),
                     qPrintable(text));
        }
        if (!liefern)
            QVERIFY(Text().startsWith(QStringLiteral("Es gab ein Problem beim\r\nBuchen/Drucken der Bewegungen!")));
        QCOMPARE(Belegsperren(), hinweis == hizJa ? 1 : 0);
        if (hinweis == hizJa)
            Klicken("btnOK");
        QCOMPARE(Belegsperren(), 0);
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        QCOMPARE(Phase(6101), liefern ? 2 : 1);
        QCOMPARE(Stueck(CVbsLager, CAuswaertsL), liefern ? 0 : 1);
        const QString datei = Db().LesenWert(QStringLiteral("SELECT MIN(datei) FROM zam_druckauftrag")).toString();
        QCOMPARE(datei.isEmpty(), !liefern);
        if (liefern)
            QVERIFY(PdfText(datei).contains(QStringLiteral("Dieter Dahl")));
    }

    // Goods on the goods-receipt place wanted by a task go to its staging place: the football boot
    // of branch 25's branch exchange from warehouse 2 to the branch's one staging place there
    // (warehouse 1's free containers would take it), the home shirt XS of a
    // team-sport task to a customer staging place for its order. The booking fulfils the task; the
    // last task of the branch asks for the goods slip, which "Ja" prints.
    void aufgabe_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("artikel");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("lager");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<TIntTrio>("ziel");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<int>("filiale");
        QTest::addColumn<int>("aufgabe");
        QTest::addColumn<bool>("drucken");
        for (int motor : {TZAM_TestUmgebung::tmSQLite, TZAM_TestUmgebung::tmPostgres}) {
            const char* m = motor == TZAM_TestUmgebung::tmSQLite ? "sqlite" : "postgres";
            QTest::addRow("%s: Filialaustausch", m) << motor << 100007 << 3 << 2 << QStringLiteral("Filialaustausch")
                                                    << TIntTrio(3, 2, 1) << QStringLiteral("VBS25") << 25 << 60 << true;
            QTest::addRow("%s: Teamsport", m) << motor << 100002 << 1 << 1 << QStringLiteral("Rezevudaz - Ware sammeln")
                                              << CKvbs03 << QStringLiteral("KVBS03") << 17 << 61 << false;
        }
    }
    void aufgabe()
    {
        ZAM_MOTOR(m);
        QFETCH(int, artikel);
        QFETCH(int, groesse);
        QFETCH(int, lager);
        QFETCH(QString, kopf);
        QFETCH(TIntTrio, ziel);
        QFETCH(QString, ort);
        QFETCH(int, filiale);
        QFETCH(int, aufgabe);
        QFETCH(bool, drucken);
        // A machine without printers: the slip goes into a PDF file.
        TZAM_DruckZiel::SystemDruckerErsetzen([] { return TZAM_DruckZiel::TSystemDrucker{}; });
        Starten(m, true);
        FMaske->FOptionen.Allgemein.DruckerWBS = QStringLiteral("WBS-Drucker");
        FDM->AktLagerMitBuchungsfiliale_Setzen(lager);
        FDM->AktLagerFilialen_Aus_AktLager();
        const TInt32Trio produkt(1, artikel, 0);
        const TIntTrio wePlatz = TrioAusPair(CZAM_Lagerverwaltung_DefaultWEFR, lager);
        const int vorher = Stueck(wePlatz, produkt);
        Artikel(produkt, groesse);
        QCOMPARE(Name(), QStringLiteral("TState_KuBeEinlagerung_LagerortScan"));
        QCOMPARE(FMaske->HeaderCaption_Get(), kopf);
        Scan(ziel);
        QCOMPARE(Stueck(ziel, produkt), 1);
        QCOMPARE(Stueck(wePlatz, produkt), vorher - 1);
        QCOMPARE(Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_aufgabe_erfuellung WHERE auf_id1 = 1 "
                                     "AND auf_id2 = 2 AND auf_id3 = ?"),
                      {aufgabe}),
                 1);
        QCOMPARE(Text(), QStringLiteral("Die letzte Aufgabe für Filiale %1 wurde bearbeitet. Wollen Sie jetzt den "
                                        "WBS für %2 drucken?")
                             .arg(filiale)
                             .arg(ort));
        Klicken(drucken ? "btnJa" : "btnNein");
        QCOMPARE(Name(), QStringLiteral("TState_EinlagerungVersandhilfe"));
        // The booked piece is reserved for the slip's branch, not held elsewhere.
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen(), QStringList());
        const QString datei = Db().LesenWert(QStringLiteral("SELECT datei FROM zam_druckauftrag")).toString();
        QCOMPARE(datei.isEmpty(), !drucken);
        if (drucken) {
            const QString pdf = PdfText(datei);
            QVERIFY2(pdf.contains(QStringLiteral("Fußballschuh Profi")), qPrintable(pdf));
        }
    }
};

QTEST_MAIN(TestVersandhilfe)
#include "tst_versandhilfe.moc"
