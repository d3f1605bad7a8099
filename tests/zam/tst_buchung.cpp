// The booking bracket on both engines: nothing half-stored, nesting, cancel, abandonment.
#include "EZAM_Exception.h"
#include "TZAM_BuchungService.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Hausregel.h"
#include "TZAM_TcpProxy.h"
#include "TZAM_TestFehler.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMFehler.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Runs every booking test once per engine row from ZAM_MotorenDaten; each test builds its own
// environment in FUmg, while the booking bracket itself is reached through the ZAMBuchung()
// accessor.
class TestBuchung : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;

    // Valid only after a test has set FUmg; cleanup clears it again.
    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    void Schreiben(const QString& AName)
    {
        // The name acts as a unique key: a second insert of the same name fails with
        // CZAM_Info_Fehler_DB_Anweisung, which the duplicate-key check in
        // datenbankfehlerInKlammerLaesstSieScheitern relies on.
        Db().Schreiben(QStringLiteral("INSERT INTO zam_parameter (name, wert) VALUES (?, ?)"),
                       {AName, QStringLiteral("1")});
    }
    int Anzahl(const QString& AName)
    {
        // Counts on the test's own connection, so rows written inside a bracket that is still open
        // are counted too.
        return Db().LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_parameter WHERE name = ?"), {AName}).toInt();
    }
    // A second connection sees only what was committed.
    int AnzahlVonAussen(const QString& AName)
    {
        // A separate connection with the same configuration, opened per call and dropped on
        // return, so it counts only rows the server has committed.
        TZAM_Datenbank zweite(FUmg->Backend().Datenbank().Konfig(), QStringLiteral("zweite"));
        zweite.Oeffnen();
        return zweite.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_parameter WHERE name = ?"), {AName}).toInt();
    }

private Q_SLOTS:
    // Drops the environment after every test row, so no bracket or connection carries over into
    // the next row.
    void cleanup() { FUmg.reset(); }

    // The _data functions supply one row per engine; ZAM_MOTOR then picks the row's engine for the
    // environment.
    void verschachteltSchreibtEinmalAmAeusserstenEnde_data() { ZAM_MotorenDaten(); }
    void verschachteltSchreibtEinmalAmAeusserstenEnde()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        ZAMBuchung().Oeffnen(69, QStringLiteral("aussen"));
        Schreiben(QStringLiteral("A"));
        ZAMBuchung().Oeffnen(69, QStringLiteral("innen"));
        Schreiben(QStringLiteral("B"));
        ZAMBuchung().Schliessen(QStringLiteral("innen"));
        // Closing the inner bracket stores nothing yet: B stays invisible from outside and the
        // bracket remains open.
        QCOMPARE(AnzahlVonAussen(QStringLiteral("B")), 0);
        QVERIFY(ZAMBuchung().IstOffen());
        ZAMBuchung().Schliessen(QStringLiteral("aussen"));
        // Only the outermost close commits, and it stores both rows together.
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), 1);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("B")), 1);
        QVERIFY(!ZAMBuchung().IstOffen());
        QCOMPARE(ZAMBuchung().Tiefe(), 0);
    }

    void ausnahmeImHandlerHinterlaesstNichts_data() { ZAM_MotorenDaten(); }
    void ausnahmeImHandlerHinterlaesstNichts()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        bool busy = false;
        // Ausfuehren runs the handler with the busy flag and returns false here because
        // FehlerRaise throws before the handler's own Schliessen is reached.
        const bool fertig = TZAM_Hausregel::Ausfuehren(busy, "TTest.Buchen", [&] {
            ZAMBuchung().Oeffnen(69, QStringLiteral("TTest.Buchen"));
            Schreiben(QStringLiteral("A"));
            FehlerRaise(QStringLiteral("TTest.Buchen"), CZAM_Info_Fehler_Standard_IllegalerParameter,
                        QStringLiteral("x"));
            ZAMBuchung().Schliessen(QStringLiteral("TTest.Buchen"));
        });
        QVERIFY(!fertig);
        QCOMPARE(ZAMBuchung().Tiefe(), 0);
        // The row is gone even on the test's own connection, so the open bracket was rolled back,
        // not just left uncommitted.
        QCOMPARE(Anzahl(QStringLiteral("A")), 0);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), 0);
        // The menu's open-booking report sees it once.
        QVERIFY(ZAMBuchung().IstOffen());
        // The first IstOffen call above consumed the report of the abandoned bracket; a second
        // call finds nothing open.
        QVERIFY(!ZAMBuchung().IstOffen());
        // The next booking works normally.
        ZAMBuchung().Oeffnen(69, QStringLiteral("danach"));
        Schreiben(QStringLiteral("C"));
        ZAMBuchung().Schliessen(QStringLiteral("danach"));
        QCOMPARE(AnzahlVonAussen(QStringLiteral("C")), 1);
    }

    void abgefangeneInnereAusnahmeLaesstAeussereScheitern_data() { ZAM_MotorenDaten(); }
    void abgefangeneInnereAusnahmeLaesstAeussereScheitern()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        bool busyAussen = false;
        bool busyInnen = false;
        TInfoKoord schluss;
        // Both handlers run under Ausfuehren with separate busy flags, so the inner one catches
        // its own exception and control returns to the outer handler.
        TZAM_Hausregel::Ausfuehren(busyAussen, "TTest.Aussen", [&] {
            ZAMBuchung().Oeffnen(69, QStringLiteral("aussen"));
            Schreiben(QStringLiteral("A"));
            TZAM_Hausregel::Ausfuehren(busyInnen, "TTest.Innen", [&] {
                ZAMBuchung().Oeffnen(69, QStringLiteral("innen"));
                Schreiben(QStringLiteral("B"));
                throw EZAM_Exception::Text(QStringLiteral("innen kaputt"));
            });
            // The inner bracket has been popped, leaving only the outer one, which is now marked
            // abandoned.
            QCOMPARE(ZAMBuchung().Tiefe(), 1);
            // Writing on inside the abandoned bracket must not autocommit, nor start a transaction.
            QCOMPARE(Fehler([&] { Schreiben(QStringLiteral("D")); }), CZAM_Info_Fehler_Buchung_Aufgegeben);
            QCOMPARE(Fehler([&] { Db().TransaktionBeginnen(); }), CZAM_Info_Fehler_Buchung_Aufgegeben);
            // Fehler captures the raised error instead of letting it leave the outer handler, so
            // it can be compared after Ausfuehren returns.
            schluss = Fehler([&] { ZAMBuchung().Schliessen(QStringLiteral("aussen")); });
        });
        QCOMPARE(schluss, CZAM_Info_Fehler_Buchung_Aufgegeben);
        QCOMPARE(ZAMBuchung().Tiefe(), 0);
        // None of the three rows reaches the server: A and B were rolled back, and D was refused.
        for (const QString& n : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")})
            QCOMPARE(AnzahlVonAussen(n), 0);
    }

    void abbrechenSetztAllesZurueck_data() { ZAM_MotorenDaten(); }
    void abbrechenSetztAllesZurueck()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        // A bracket may be opened with an empty name; the matching close at the end passes an
        // empty name too.
        ZAMBuchung().Oeffnen(5, QString());
        Schreiben(QStringLiteral("A"));
        ZAMBuchung().Oeffnen(5, QStringLiteral("innen"));
        Schreiben(QStringLiteral("B"));
        // Cancels the whole stack at once while the depth is still 2.
        ZAMBuchung().Abbrechen();
        // The closes that follow end quietly.
        ZAMBuchung().Schliessen(QStringLiteral("innen"));
        ZAMBuchung().Schliessen(QString());
        QCOMPARE(ZAMBuchung().Tiefe(), 0);
        QVERIFY(!ZAMBuchung().IstOffen());
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), 0);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("B")), 0);

        // A whole-or-nothing booking reads bare: its failed read abandons the bracket.
        ZAMBuchung().Oeffnen(69, QStringLiteral("c"));
        Schreiben(QStringLiteral("C"));
        {
            // The guard lasts only to the closing brace; while it lives, reads run without the
            // savepoint protection tested in datenbankfehlerInKlammerLaesstSieScheitern.
            const TZAM_OhneLeseSicherung ohne(ZAMBuchung());
            QCOMPARE(Fehler([&] { Db().Lesen(QStringLiteral("SELECT gibtsnicht FROM zam_parameter")); }),
                     CZAM_Info_Fehler_DB_Anweisung);
        }
        QCOMPARE(Fehler([&] { Schreiben(QStringLiteral("D")); }), CZAM_Info_Fehler_Buchung_Aufgegeben);
        QCOMPARE(Fehler([] { ZAMBuchung().Schliessen(QStringLiteral("c")); }), CZAM_Info_Fehler_Buchung_Aufgegeben);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("C")), 0);
    }

    void falscherNameRaisesUndSetztZurueck_data() { ZAM_MotorenDaten(); }
    void falscherNameRaisesUndSetztZurueck()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        ZAMBuchung().Oeffnen(69, QStringLiteral("aussen"));
        ZAMBuchung().Oeffnen(69, QStringLiteral("innen"));
        Schreiben(QStringLiteral("A"));
        // Closing with the outer name while "innen" is on top raises KlammerFalsch and rolls back
        // at once, so A is gone right away.
        QCOMPARE(Fehler([] { ZAMBuchung().Schliessen(QStringLiteral("aussen")); }),
                 CZAM_Info_Fehler_Buchung_KlammerFalsch);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), 0);
        // Each later close still pops one level but reports the abandonment, until the depth
        // reaches 0.
        QCOMPARE(Fehler([] { ZAMBuchung().Schliessen(QStringLiteral("innen")); }), CZAM_Info_Fehler_Buchung_Aufgegeben);
        QCOMPARE(Fehler([] { ZAMBuchung().Schliessen(QStringLiteral("aussen")); }),
                 CZAM_Info_Fehler_Buchung_Aufgegeben);
        QCOMPARE(ZAMBuchung().Tiefe(), 0);
        // With no bracket left, any close raises NichtOffen instead.
        QCOMPARE(Fehler([] { ZAMBuchung().Schliessen(QStringLiteral("x")); }), CZAM_Info_Fehler_Buchung_NichtOffen);
        QCOMPARE(Anzahl(QStringLiteral("A")), 0);
    }

    void ohneKlammerSofortGespeichert_data() { ZAM_MotorenDaten(); }
    void ohneKlammerSofortGespeichert()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        // Without a bracket the write is committed at once, so a second connection already sees
        // it.
        Schreiben(QStringLiteral("A"));
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), 1);
    }

    void datenbankfehlerInKlammerLaesstSieScheitern_data() { ZAM_MotorenDaten(); }
    void datenbankfehlerInKlammerLaesstSieScheitern()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        ZAMBuchung().Oeffnen(69, QStringLiteral("b"));
        Schreiben(QStringLiteral("A"));
        // A failed read runs under a savepoint and spoils nothing.
        QCOMPARE(Fehler([&] { Db().Lesen(QStringLiteral("SELECT gibtsnicht FROM zam_parameter")); }),
                 CZAM_Info_Fehler_DB_Anweisung);
        Schreiben(QStringLiteral("B"));
        // A failed write (duplicate key) fails the whole bracket.
        QCOMPARE(Fehler([&] { Schreiben(QStringLiteral("A")); }), CZAM_Info_Fehler_DB_Anweisung);
        QCOMPARE(Fehler([] { ZAMBuchung().Schliessen(QStringLiteral("b")); }), CZAM_Info_Fehler_Buchung_Aufgegeben);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), 0);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("B")), 0);
    }

    void protokollschluesselEindeutig_data() { ZAM_MotorenDaten(); }
    void protokollschluesselEindeutig()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        ZAMBuchung().Oeffnen(74, QStringLiteral("eins"));
        const TIntTrio a = ZAMBuchung().GetProtId();
        ZAMBuchung().Oeffnen(74, QStringLiteral("innen"));
        // A nested open reuses the outer bracket's protocol key instead of drawing a new one.
        QCOMPARE(ZAMBuchung().GetProtId(), a); // one key per bracket
        ZAMBuchung().Schliessen(QStringLiteral("innen"));
        ZAMBuchung().Schliessen(QStringLiteral("eins"));
        ZAMBuchung().Oeffnen(74, QStringLiteral("zwei"));
        const TIntTrio b = ZAMBuchung().GetProtId();
        ZAMBuchung().Schliessen(QStringLiteral("zwei"));
        QVERIFY(a.Defined());
        QVERIFY(b.Defined());
        QVERIFY(a != b);
        // GetProtId with no bracket open raises NichtOffen rather than returning an undefined key.
        QCOMPARE(Fehler([] { ZAMBuchung().GetProtId(); }), CZAM_Info_Fehler_Buchung_NichtOffen);

        // The key of a cancelled bracket may already be printed: it is never handed out again.
        ZAMBuchung().Oeffnen(74, QStringLiteral("drei"));
        const TIntTrio c = ZAMBuchung().GetProtId();
        ZAMBuchung().Abbrechen();
        // After Abbrechen the close ends quietly, as in abbrechenSetztAllesZurueck.
        ZAMBuchung().Schliessen(QStringLiteral("drei"));
        ZAMBuchung().Oeffnen(74, QStringLiteral("vier"));
        QVERIFY(ZAMBuchung().GetProtId() != c);
        ZAMBuchung().Schliessen(QStringLiteral("vier"));
    }

    // The answer to the COMMIT is lost: the close reports what the server did, and says so in the
    // protocol.
    void verloreneCommitAntwort_data()
    {
        // erreicht tells whether the COMMIT reaches the server: true drops only the answer, false
        // cuts the connection before the COMMIT is sent.
        QTest::addColumn<bool>("erreicht");
        QTest::addColumn<TInfoKoord>("fehler");
        QTest::addColumn<QString>("protokoll");
        QTest::newRow("gespeichert") << true << TInfoKoord() << QStringLiteral("die Buchung ist gespeichert");
        // A default TInfoKoord is the expected result of Fehler when the close raises nothing.
        QTest::newRow("nicht gespeichert") << false << CZAM_Info_Fehler_Buchung_NichtGespeichert
                                           << QStringLiteral("die Buchung ist nicht gespeichert");
    }
    void verloreneCommitAntwort()
    {
        QFETCH(bool, erreicht);
        QFETCH(TInfoKoord, fehler);
        QFETCH(QString, protokoll);
        // Runs only when a Postgres server is available, since the proxy needs a network
        // connection.
        ZAM_POSTGRES_PFLICHT();
        FUmg = std::make_unique<TZAM_TestUmgebung>(TZAM_TestUmgebung::tmPostgres);
        // The proxy sits between client and server; only the connection opened on its port can
        // lose answers, while AnzahlVonAussen still goes straight to the server.
        TZAM_TcpProxy proxy(FUmg->Konfig().Host, FUmg->Konfig().Port);
        TZAM_DBKonfig k = Db().Konfig();
        k.Port = proxy.Port();
        TZAM_Datenbank db(k, QStringLiteral("ueber_proxy"));
        db.Oeffnen();
        // A separate booking service bound to the proxied connection, so ZAMBuchung() is not
        // touched by the lost answer.
        TZAM_BuchungService buchung(db, QStringLiteral("TEST2"));
        buchung.Oeffnen(69, QStringLiteral("b"));
        db.Schreiben(QStringLiteral("INSERT INTO zam_parameter (name, wert) VALUES ('A', '1')"));
        if (erreicht)
            proxy.NaechsteAntwortVerlieren();
        else
            proxy.Trennen();
        // Whether the close succeeds or fails, it must end at depth 0, as checked below.
        QCOMPARE(Fehler([&] { buchung.Schliessen(QStringLiteral("b")); }), fehler);
        QCOMPARE(AnzahlVonAussen(QStringLiteral("A")), erreicht ? 1 : 0);
        QCOMPARE(buchung.Tiefe(), 0);
        // The protocol file lies in the environment's directory; its text must state the outcome
        // that the server actually produced.
        QFile log(QDir(FUmg->Verzeichnis()).filePath(QStringLiteral("protokoll.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(protokoll));
    }
};

// Generates main() for this test object; the moc include supplies the Q_OBJECT code for the class
// defined in this .cpp file.
QTEST_MAIN(TestBuchung)
#include "tst_buchung.moc"
