// The handheld menu on the demo site: the button sets of ordinary and team-sport-plus warehouses,
// the open-task counts and their refresh, the digit keys, rights, the size question, a booking a
// workflow left open, and counts that fail.
#include "TDM_Torvik.h"
#include "TQIV_Aufgaben_Suchkriterien_Options.h"
#include "TState_Menue.h"
#include "TState_NachsortAuswahl.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Dialoghelfer.h"
#include "TZAM_TestAufgaben.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestMenue : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmMDE> FMaske;

    // Reaches the database through FUmg, so it may only be called after Starten has built the
    // environment.
    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    // Builds a fresh environment for the given engine, fills it with the demo site, sets PWSCHUTZ
    // to "J" only when APasswort is true, then opens the handheld, which fills FDM and FMaske.
    void Starten(TZAM_TestUmgebung::TMotor AMotor, bool APasswort = false)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        FUmg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), APasswort ? QStringLiteral("J") : QStringLiteral("N"));
        ZAM_HandgeraetOeffnen(FDM, FMaske);
        // Draining the shown messages here means that every later check of GezeigteMeldungenHolen
        // sees only what the test itself caused, not what start-up reported.
        ZAMInfo().GezeigteMeldungenHolen();
    }
    // The menu of warehouse ALager painted afresh.
    void Malen(int ALager = 1)
    {
        // The warehouse has to be set and applied before the state change, because the menu builds
        // its buttons for the warehouse that is current when it paints.
        FMaske->FOptionen.Allgemein.AktLager = ALager;
        FMaske->LagerAnwenden();
        FMaske->ChangeState<TState_Menue>();
    }
    // Left captions in button order, including their '&' mnemonics, so they can be compared one to
    // one with the expected lists of knopfsaetze_data.
    QStringList Links()
    {
        QStringList l;
        for (int i = 0; i < FMaske->btnmButtons->Count(); ++i)
            l << FMaske->btnmButtons->Item(i).LeftCaption;
        return l;
    }
    // Looks the button up by its mode code in Data rather than by position, because the position
    // of a mode differs between warehouses; "(fehlt)" tells a missing button apart from one whose
    // right caption is empty.
    QString Rechts(int AModus)
    {
        for (int i = 0; i < FMaske->btnmButtons->Count(); ++i)
            if (FMaske->btnmButtons->Item(i).Data == AModus)
                return FMaske->btnmButtons->Item(i).RightCaption;
        return QStringLiteral("(fehlt)");
    }
    // The static_cast assumes that the current state is the menu; calling this while another state
    // is shown is undefined.
    TState_Menue& Menue() { return *static_cast<TState_Menue*>(FMaske->AktState()); }
    // Removes every row of the three task tables, so the counts that follow depend only on tasks
    // the test itself creates.
    void AufgabenLeeren()
    {
        for (const char* t : {"zam_auae", "zam_aufgabe_erfuellung", "zam_auko"})
            Db().Schreiben(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
    // Creates a branch task with business case 1 and no external reference; ids {7, 7, ANr} keep
    // tasks with different ANr apart, so three calls give three tasks.
    void Filialaufgabe(int ANr)
    {
        TZAM_TestAufgabe a;
        a.Id = {7, 7, ANr};
        a.Geschaeftsvorfall = 1;
        a.ExtKennung = 0;
        a.ExtId = {};
        TZAM_TestAufgaben::Anlegen(Db(), a);
    }

private Q_SLOTS:
    // Qt Test runs this after each test function, so every test starts from nothing and Starten
    // builds anew.
    void cleanup()
    {
        FMaske.reset();
        FDM.reset();
        FUmg.reset();
    }

    // Which workflows a warehouse shows, in order, numbered from 1 with the options as 0.
    void knopfsaetze_data()
    {
        // One row per warehouse setup; "&&" in a caption is Qt's escape for a literal '&', and the
        // tenth button "10 Paketversand" carries no mnemonic.
        QTest::addColumn<int>("lager");
        QTest::addColumn<QString>("wePlus");
        QTest::addColumn<QChar>("paketversand");
        QTest::addColumn<bool>("kundenVBS");
        QTest::addColumn<bool>("vorbereitung");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::newRow("ohne Kunden-VBS und WE PLUS") << 1 << "N" << QChar(u'N') << false << true
                                                     << QStringList{"&1 Nachsortierung",
                                                                    "&2 Einlagerung, WE && WBS",
                                                                    "&3 Inventur/Inbetriebnahme",
                                                                    "&4 Druck Warenbegleitschein",
                                                                    "&5 Lagerinfo",
                                                                    "&6 Wareneingang",
                                                                    "&7 Versandhilfe",
                                                                    "&8 GTIN (EAN) Anreicherung",
                                                                    "&9 Manuelle Lagerbewegung",
                                                                    "&0 Optionen"};
        QTest::newRow("Demo mit Paketversand") << 1 << "J" << QChar(u'J') << true << true
                                               << QStringList{"&1 Nachsortierung",
                                                              "&2 Einlagerung, WE && WBS",
                                                              "&3 Inventur/Inbetriebnahme",
                                                              "&4 Druck WBS/Belege",
                                                              "&5 Lagerinfo",
                                                              "&6 Wareneingang PLUS",
                                                              "&7 Versandhilfe",
                                                              "&8 GTIN (EAN) Anreicherung",
                                                              "&9 Manuelle Lagerbewegung",
                                                              "10 Paketversand",
                                                              "&0 Optionen"};
        QTest::newRow("Teamsport mit Vorbereitung") << 3 << "J" << QChar(u'N') << false << true
                                                    << QStringList{"&1 Einlagerung, WE && WBS",
                                                                   "&2 Bearbeitungs-Vorbereitung",
                                                                   "&3 Wechsel Bearbeitungs-Schritt",
                                                                   "&4 Bearbeitungs-Abschluss",
                                                                   "&5 Druck WBS/Belege",
                                                                   "&6 Lagerinfo",
                                                                   "&7 GTIN (EAN) Anreicherung",
                                                                   "&0 Optionen"};
        QTest::newRow("Teamsport ohne Vorbereitung") << 3 << "J" << QChar(u'N') << false << false
                                                     << QStringList{"&1 Einlagerung, WE && WBS",
                                                                    "&2 Umlagerung Behälter",
                                                                    "&3 Wechsel Bearbeitungs-Schritt",
                                                                    "&4 Druck WBS/Belege",
                                                                    "&5 Lagerinfo",
                                                                    "&6 GTIN (EAN) Anreicherung",
                                                                    "&0 Optionen"};
    }
    // The data row chooses the WEPLUS parameter, whether places of the customer-VBS and
    // processing-preparation areas exist, and the parcel option; then the menu must show exactly
    // the expected captions with every button enabled.
    void knopfsaetze()
    {
        QFETCH(int, lager);
        QFETCH(QString, wePlus);
        QFETCH(QChar, paketversand);
        QFETCH(bool, kundenVBS);
        QFETCH(bool, vorbereitung);
        QFETCH(QStringList, knoepfe);
        Starten(TZAM_TestUmgebung::tmSQLite);
        FUmg->ParameterSetzen(QStringLiteral("WEPLUS"), wePlus);
        // Moving every place of an area to area 0 leaves the warehouse without that area, which is
        // how a row switches customer VBS or preparation off.
        if (!kundenVBS)
            Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET bereich = 0 WHERE bereich = ?"),
                           {int(CZAM_Bereich_KundenVBS)});
        if (!vorbereitung)
            Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET bereich = 0 WHERE bereich = ?"),
                           {int(CZAM_Bereich_BearbVorbereitung)});
        // Set before Malen, because the menu only reads this option while it paints.
        FMaske->FOptionen.NachsortAllg.Paketversand = paketversand;
        Malen(lager);
        QCOMPARE(Links(), knoepfe);
        for (int i = 0; i < FMaske->btnmButtons->Count(); ++i)
            QVERIFY(FMaske->btnmButtons->Item(i).Enabled);
    }

    // No open task leaves the re-sorting caption empty; three branch tasks show "3 / - / -". The
    // sub-menu's refresh keeps a count that dropped to 0 and takes a new one.
    void anzahlen_data() { ZAM_MotorenDaten(); }
    // ZAM_MotorenDaten gives one row per database engine and ZAM_MOTOR fetches the row's engine,
    // so the whole sequence runs on each engine.
    void anzahlen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        AufgabenLeeren();
        Malen();
        // With no open task the caption stays empty rather than reading "0 / - / -".
        QCOMPARE(Rechts(CZPMDEM_Nachsort), QString());
        for (int nr : {1, 2, 3})
            Filialaufgabe(nr);
        // The counts are read while painting, so the menu must be painted again to show the three
        // new tasks.
        Malen();
        QCOMPARE(Rechts(CZPMDEM_Nachsort), QStringLiteral("3 / - / -"));

        // Key 1 opens the re-sorting sub-menu, whose branch entry counts the same three tasks and
        // whose customer-order entry has none.
        ZAM_Taste(FMaske.get(), Qt::Key_1);
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_NachsortAuswahl"));
        QCOMPARE(Rechts(CZPMDEM_FilNachsort), QStringLiteral("3"));
        QCOMPARE(Rechts(CZPMDEM_KuBe), QString());
        AufgabenLeeren();
        // Calling the timer's timeout slot directly runs one refresh at once without waiting for
        // the interval; after the tasks are removed the refresh keeps the old 3.
        QMetaObject::invokeMethod(FMaske->tiMenuAnz, "timeout");
        QCOMPARE(Rechts(CZPMDEM_FilNachsort), QStringLiteral("3"));
        Filialaufgabe(4);
        QVERIFY(FMaske->tiMenuAnz->isActive());
        // Task 4 is now the only open task, so the next refresh takes the new count of 1; the
        // timer is still running between the two refreshes.
        QMetaObject::invokeMethod(FMaske->tiMenuAnz, "timeout");
        QCOMPARE(Rechts(CZPMDEM_FilNachsort), QStringLiteral("1"));

        // Back to the menu; 0 opens the options.
        ZAM_Taste(FMaske.get(), Qt::Key_Escape);
        // Escape returns to the main menu without a pending back step, and leaving for the options
        // stops the count timer.
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Menue"));
        QVERIFY(!FMaske->Zurueck_Get());
        ZAM_Taste(FMaske.get(), Qt::Key_0);
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Optionen"));
        QVERIFY(!FMaske->tiMenuAnz->isActive());
    }

    // With "complete in the warehouse" the customer-order count is the complete orders and the
    // branches' counts without the warehouse's own entry, and the complete orders become the
    // customer-order whitelist; without it every entry counts.
    void kundenbestellungen_data() { ZAM_MotorenDaten(); }
    // Works out the expected customer-order count from the data module itself, for both
    // customer-order business cases and paid orders only, and compares it with what the menu
    // computes.
    void kundenbestellungen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        int jeFiliale = 0, eigene = 0;
        for (int gv : {CZAM_Aufgabe_GV_Kundenbestellung, CZAM_Aufgabe_GV_KundenbestellungVersand}) {
            TQIV_Aufgaben_Suchkriterien_Options o;
            Aufgaben_Suchkriterien_Options_Init(o, CZAM_Kundenbestellung);
            o.GeschaeftsvorSet = ZAMSetBit(gv);
            o.KubeNurBezahlte = tsTrue;
            TZAM_Aufgaben_Suchkriterien k;
            Aufgaben_Suchkriterien_Get(o, k);
            TZAM_Int_Int_Array a;
            // Each entry of a holds one branch's counts; the first value of the first entry is
            // taken as the warehouse's own entry and the first values of all entries are summed
            // per branch.
            FDM->AufgabenFuerFilErmitteln(a, k, 0);
            eigene += a.value(0).value(0);
            for (const QList<int>& e : a)
                jeFiliale += e.value(0);
        }
        TIntTrioList komplett;
        FDM->KomplettImLagerBestListErmitteln(true, komplett);
        // Guards the test data: without complete orders and with no difference between the two
        // sums, the two expected values below could not be told apart.
        QVERIFY(!komplett.isEmpty() && eigene > 0 && jeFiliale > eigene);

        // Cleared first, so the comparison after the call shows that BestellungenVorhanden itself
        // filled the whitelist with the complete orders.
        TIntTrioList& zulaessig = *FMaske->Datentraeger_Get().Kundenbestellung.ZulaessigeAufgabenIds;
        zulaessig.clear();
        // For example, 2 complete orders, a branch sum of 5 and an own entry of 3 would expect 2 +
        // 5 - 3 = 4.
        QCOMPARE(Menue().BestellungenVorhanden(CZPMDEM_KuBe), int(komplett.size()) + jeFiliale - eigene);
        QCOMPARE(zulaessig, komplett);
        FMaske->FOptionen.NachsortKube.NurWennKomplettImLag = false;
        QCOMPARE(Menue().BestellungenVorhanden(CZPMDEM_KuBe), jeFiliale);
    }

    // A user holding a mode's rights starts it at once; without one "Wareneingang PLUS" forces the
    // log-on and starts after it. A workflow not built yet reports so and leaves the menu usable; a
    // foreign button is ignored.
    void rechteUndNichtGebaut()
    {
        // Password protection is switched on, so the log-on panel is in use and the user is
        // entered through its fields.
        Starten(TZAM_TestUmgebung::tmSQLite, true);
        FMaske->findChild<QLineEdit*>(QStringLiteral("edtBenutzer"))->setText(QStringLiteral("anna"));
        FMaske->findChild<QLineEdit*>(QStringLiteral("edtPasswort"))->setText(QStringLiteral("anna1234"));
        FMaske->findChild<QPushButton*>(QStringLiteral("btnAnmelden"))->click();
        // QTRY_VERIFY polls until the log-on has set the user, so the test does not depend on how
        // long it takes.
        QTRY_VERIFY(IntPairDefined(FDM->FBenutzer));
        ZAM_Taste(FMaske.get(), Qt::Key_3); // Inventur: anna holds 380 and 385
        QVERIFY(!FMaske->pnlBenuAnmeldung->isVisible());
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Inventur"));
        FMaske->AktState()->btnZurueckClick();
        ZAM_Taste(FMaske.get(), Qt::Key_5); // Lagerinfo: not built yet
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Menue"));
        QVERIFY(ZAMInfo().GezeigteMeldungenHolen().join(u'\n').contains(QStringLiteral("Lagerinfo")));
        // Logging off leaves no user, so the next protected mode has to ask for a log-on first.
        QVERIFY(FMaske->Benutzer_abmelden());
        ZAM_Taste(FMaske.get(), Qt::Key_6); // Wareneingang PLUS
        // The log-on panel is shown instead of a message; after the log-on the mode starts without
        // a second key press.
        QVERIFY(FMaske->pnlBenuAnmeldung->isVisible());
        QVERIFY(ZAMInfo().GezeigteMeldungenHolen().isEmpty());
        FMaske->findChild<QLineEdit*>(QStringLiteral("edtBenutzer"))->setText(QStringLiteral("anna"));
        FMaske->findChild<QLineEdit*>(QStringLiteral("edtPasswort"))->setText(QStringLiteral("anna1234"));
        FMaske->findChild<QPushButton*>(QStringLiteral("btnAnmelden"))->click();
        // anna has no receipt to resume: the order entry.
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TQIV_State_WEPlus_EingabeAuftragsNr"));
        FMaske->AktState()->btnZurueckClick();
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Menue"));
        QVERIFY(FMaske->pnlBtnMenu->isVisible());

        // A button whose Data matches no mode, added directly to the button menu; clicking it must
        // neither change state nor show a message.
        TZAM_BtnMenuItem fremd;
        fremd.Data = 99;
        const int i = FMaske->btnmButtons->Add(fremd);
        FMaske->btnmButtons->ButtonClick(i);
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Menue"));
        QVERIFY(ZAMInfo().GezeigteMeldungenHolen().isEmpty());
    }

    // A new window size is asked for once; no answer within the time takes the old size back and
    // stores it.
    void fenstergroesseOhneAntwort()
    {
        Starten(TZAM_TestUmgebung::tmSQLite);
        // Works on a copy of the options, which Optionen_Uebernehmen_u_Buchen takes over and
        // stores.
        TQIV_Optionen_OBMDE o = FMaske->FOptionen;
        o.Fenster.FensterGroesse = fgr320x533;
        FMaske->Optionen_Uebernehmen_u_Buchen(o);
        // FensterGroesseEinstellen reports the change and sets FFrageFensterGr, which makes the
        // next menu paint ask whether the size is OK.
        QVERIFY(FMaske->FensterGroesseEinstellen());
        QVERIFY(FMaske->FFrageFensterGr);
        FMaske->ChangeState<TState_Menue>();
        QCOMPARE(FMaske->findChild<QLabel*>(QStringLiteral("lblSicherheitsAbfrage"))->text(),
                 QStringLiteral("Fenstergröße OK?"));
        QCOMPARE(FMaske->size(), QSize(320, 533));
        // Starting the answer timer with 0 lets it expire at once; QTRY_COMPARE waits until the
        // window is back at 320x320 and the question is gone.
        FMaske->tiFensterGroesse->start(0);
        QTRY_COMPARE(FMaske->size(), QSize(320, 320));
        QVERIFY(!FMaske->pnlSicherheitsAbfrage->isVisible());
        // Loading the options again shows that the size taken back was also stored.
        FMaske->Optionen_Laden();
        QCOMPARE(FMaske->FOptionen.Fenster.FensterGroesse, fgr320x320);
        // Painted again, the menu does not ask again.
        FMaske->ChangeState<TState_Menue>();
        QVERIFY(!FMaske->pnlSicherheitsAbfrage->isVisible());
    }

    // A booking a workflow left open is rolled back and reported once; the menu then paints.
    // Counts that fail are registered and shown empty; the menu still works.
    void offeneBuchungUndFehler_data() { ZAM_MotorenDaten(); }
    void offeneBuchungUndFehler()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // A booking opened here and never closed stands for one that a workflow left open when it
        // ended.
        ZAMBuchung().Oeffnen(69, QStringLiteral("vergessen"));
        // This write happens while the booking is open, so it is undone with it; LAGERANZ reads
        // its demo value 3 again afterwards.
        Db().Schreiben(QStringLiteral("UPDATE zam_parameter SET wert = 'X' WHERE name = 'LAGERANZ'"));
        // Emptying the buttons first means a count above 0 afterwards proves the menu painted
        // after the rollback.
        FMaske->btnmButtons->Clear();
        FMaske->ChangeState<TState_Menue>();
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen(),
                 QStringList{QStringLiteral("TDM_Torvik.WarenbegleitscheinDrucken: Buchung schon offen.")});
        QVERIFY(!ZAMBuchung().IstOffen());
        QVERIFY(FMaske->btnmButtons->Count() > 0);
        QCOMPARE(Db().LesenWert(QStringLiteral("SELECT wert FROM zam_parameter WHERE name = 'LAGERANZ'")).toString(),
                 QStringLiteral("3"));

        // Dropping the task table makes the count queries fail; the caption stays empty, the
        // failure lands in the environment's log under TState_Menue.BestellungenVorhanden, and key
        // 1 still opens the sub-menu.
        Db().Schreiben(QStringLiteral("DROP TABLE zam_auae"));
        Malen();
        QCOMPARE(Rechts(CZPMDEM_Nachsort), QString());
        QVERIFY(FUmg->Protokoll().contains(QStringLiteral("TState_Menue.BestellungenVorhanden")));
        ZAM_Taste(FMaske.get(), Qt::Key_1);
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_NachsortAuswahl"));
    }
};

QTEST_MAIN(TestMenue)
#include "tst_menue.moc"
