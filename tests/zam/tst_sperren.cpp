// Locks between two programs on one database, on both engines.
#include "TZAM_Datenbank.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_Migrationen.h"
#include "TZAM_Schema.h"
#include "TZAM_SperrService.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// The second program of the lock tests.
class THelfer : public TZAM_Helferprozess
{
public:
    // Runs the ZAM_SPERRHELFER program against the given ini file and hands the options and
    // environment on to TZAM_Helferprozess unchanged; the tests use the options for flags such as
    // --herzschlag and the environment to make a helper the child of a session.
    THelfer(const QString& AIni, const QStringList& AOptionen = {}, const QProcessEnvironment& AUmgebung = {})
        : TZAM_Helferprozess(QStringLiteral(ZAM_SPERRHELFER), AIni, AOptionen, AUmgebung)
    {
    }
};

} // namespace

// Each test with a _data companion runs once per database engine. FUmg holds the environment of
// the running test. Starten must run before any CommonLock() call, and cleanup() drops the
// environment after each test so the next one starts fresh.
class TestSperren : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;

    // ATimeout is the lock timeout in seconds. The heartbeat is set to a sixth of it, so several
    // beats fall inside one timeout.
    void Starten(TZAM_TestUmgebung::TMotor AMotor, int ATimeout = 120)
    {
        TZAM_Backend::TOptionen opt;
        opt.SperrTimeoutSekunden = ATimeout;
        // Integer arithmetic: ATimeout 120 gives 20000 ms, and ATimeout 2 gives 2000 / 6 = 333 ms.
        opt.HerzschlagMs = ATimeout * 1000 / 6;
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor, opt);
        // "Tester" is the holder name the helpers report back as "0 Tester" when this program
        // holds a key. TIntPair(7, 8) is the same user pair the absort tests pass explicitly.
        CommonLock().SetBenutzer(TIntPair(7, 8), QStringLiteral("Tester"));
    }

    // The environment of an urgent-request instance started by the program with this session.
    static QProcessEnvironment KindUmgebung(const QString& AElternSitzung)
    {
        // Starts from the full system environment so the child keeps everything else and differs
        // only by the parent-session variable.
        QProcessEnvironment umg = QProcessEnvironment::systemEnvironment();
        umg.insert(QStringLiteral("ZAM_ELTERN_SITZUNG"), AElternSitzung);
        return umg;
    }

private Q_SLOTS:
    // Runs after every test function. The helpers, being locals of the test, are already gone by
    // then, so the environment is torn down last.
    void cleanup() { FUmg.reset(); }

    // ZAM_MotorenDaten fills one data row per engine, and ZAM_MOTOR in the test reads that row
    // into m.
    void zweiProgrammeSchliessenSichAus_data() { ZAM_MotorenDaten(); }
    void zweiProgrammeSchliessenSichAus()
    {
        ZAM_MOTOR(m);
        Starten(m);
        THelfer helfer(FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());

        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Zephran_Auftrag"), QStringLiteral("K1")));
        // The helper answers "lock" with "1" when it gets the key, or "0" followed by the holder's
        // name when another program holds it.
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Zephran_Auftrag K1")), QStringLiteral("0 Tester"));

        // The helper now holds K2, so this program's LockObjekt must be refused.
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Zephran_Dispo K2")), QStringLiteral("1"));
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Zephran_Dispo"), QStringLiteral("K2")));
        QString halter;
        QVERIFY(CommonLock().IsLockedOtherObjekt(QStringLiteral("Zephran_Dispo"), QStringLiteral("K2"), &halter));
        // The holder name comes from the helper's session, not from this program's user.
        QCOMPARE(halter, QStringLiteral("Helfer"));
        // Releasing someone else's lock by accident does nothing.
        CommonLock().UnlockObjekt(QStringLiteral("Zephran_Dispo"), QStringLiteral("K2"));
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Zephran_Dispo"), QStringLiteral("K2")));

        // Only the helper itself can free K2; after its unlock this program gets the key.
        QCOMPARE(helfer.Befehl(QStringLiteral("unlock Zephran_Dispo K2")), QStringLiteral("ok"));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Zephran_Dispo"), QStringLiteral("K2")));

        // Several together: one held elsewhere takes none, and names itself; then all, released together.
        int gescheitert = -1;
        const QString art = QStringLiteral("Zephran_Dispo");
        // K5 is held elsewhere, so the pair K4, K5 fails with the index of K5 in the list.
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Zephran_Dispo K5")), QStringLiteral("1"));
        QVERIFY(!CommonLock().LockObjekte(art, {QStringLiteral("K4"), QStringLiteral("K5")}, gescheitert));
        QCOMPARE(gescheitert, 1);
        // The helper can still take K4, which shows the failed LockObjekte left no partial lock on
        // K4.
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Zephran_Dispo K4")), QStringLiteral("1"));
        QCOMPARE(helfer.Befehl(QStringLiteral("unlock Zephran_Dispo K5")), QStringLiteral("ok"));
        // K5 is free again after the helper's unlock. On success, gescheitert is reset to -1.
        QVERIFY(CommonLock().LockObjekte(art, {QStringLiteral("K6"), QStringLiteral("K5")}, gescheitert));
        QCOMPARE(gescheitert, -1);
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Zephran_Dispo K6")), QStringLiteral("0 Tester"));
        // UnlockObjekte frees both keys in one call, so the helper can then take K6.
        CommonLock().UnlockObjekte(art, {QStringLiteral("K6"), QStringLiteral("K5")});
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Zephran_Dispo K6")), QStringLiteral("1"));

        // A program that ends releases its locks.
        QCOMPARE(helfer.Befehl(QStringLiteral("lock EWA K3")), QStringLiteral("1"));
        // Beenden ends the helper normally, and its session's locks go with it, so K3 is free at
        // once.
        helfer.Beenden();
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("EWA"), QStringLiteral("K3")));
    }

    void sperreWaehrendOffenerBuchungSofortSichtbar_data() { ZAM_MotorenDaten(); }
    void sperreWaehrendOffenerBuchungSofortSichtbar()
    {
        ZAM_MOTOR(m);
        Starten(m);
        THelfer helfer(FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());

        // Opens a booking and writes inside it, so the lock calls below happen while a write is
        // still open.
        ZAMBuchung().Oeffnen(69, QStringLiteral("b"));
        FUmg->Backend().Datenbank().Schreiben(
            QStringLiteral("INSERT INTO zam_parameter (name, wert) VALUES ('X', '1')"));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("P1")));
        // "fremd" answers "1" plus the holder's name when someone else holds the key, and "0" when
        // no one does. The helper sees the lock and the unlock below before the booking is closed.
        QCOMPARE(helfer.Befehl(QStringLiteral("fremd Platz P1")), QStringLiteral("1 Tester"));
        CommonLock().UnlockObjekt(QStringLiteral("Platz"), QStringLiteral("P1"));
        QCOMPARE(helfer.Befehl(QStringLiteral("fremd Platz P1")), QStringLiteral("0"));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("P2")));
        // P2 was taken inside the booking and is still held after it closes.
        ZAMBuchung().Schliessen(QStringLiteral("b"));
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Platz P2")), QStringLiteral("0 Tester"));
    }

    void gestorbenerHalterWirdUebernommen_data() { ZAM_MotorenDaten(); }
    void gestorbenerHalterWirdUebernommen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        THelfer helfer(FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Platz P9")), QStringLiteral("1"));
        // The helper's lock holds while its process lives.
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("P9")));
        helfer.Toeten();
        // Same host, process gone: no need to wait for the timeout.
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("P9")));
    }

    void stummerHalterNachTimeoutUebernommen_data() { ZAM_MotorenDaten(); }
    void stummerHalterNachTimeoutUebernommen()
    {
        ZAM_MOTOR(m);
        // Timeout 2 s, so this program beats every 333 ms.
        Starten(m, 2);
        // The silent helper stays alive but sends no heartbeat, so only the timeout can free its
        // lock; the live one beats every 200 ms.
        THelfer stumm(FUmg->IniPfad(), {QStringLiteral("--ohne-herzschlag")});
        THelfer lebendig(FUmg->IniPfad(), {QStringLiteral("--herzschlag"), QStringLiteral("200")});
        QVERIFY(stumm.Gestartet());
        QVERIFY(lebendig.Gestartet());
        QCOMPARE(stumm.Befehl(QStringLiteral("lock Platz S1")), QStringLiteral("1"));
        QCOMPARE(lebendig.Befehl(QStringLiteral("lock Platz L1")), QStringLiteral("1"));
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("S1")));
        // 3500 ms is well past the 2 s timeout. S1's holder has gone quiet and is taken over,
        // while L1's holder kept beating and keeps its key.
        QThread::msleep(3500);
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("S1")));
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("L1")));
    }

    void eigeneSperrenNieFremd_data() { ZAM_MotorenDaten(); }
    void eigeneSperrenNieFremd()
    {
        ZAM_MOTOR(m);
        Starten(m);
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("E1")));
        // Locking one's own key again succeeds and is never reported as foreign, for plain
        // objects, GP documents and absort alike.
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("E1")));
        QVERIFY(!CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("E1")));
        QVERIFY(CommonLock().GPLockBeleg(QStringLiteral("EWA"), TIntPair(3, 4)));
        QVERIFY(CommonLock().GPLockBeleg(QStringLiteral("EWA"), TIntPair(3, 4)));
        QVERIFY(!CommonLock().IsLockedOtherGPBeleg(QStringLiteral("EWA"), TIntPair(3, 4)));
        QVERIFY(CommonLock().LockAbsort(5, QStringLiteral("U1"), TIntPair(7, 8)));
        QVERIFY(!CommonLock().IsLockedOtherAbsort(5, QStringLiteral("U1"), TIntPair(7, 8)));

        // The urgent-request instance counts as this program's session, both ways.
        THelfer kind(FUmg->IniPfad(), {}, KindUmgebung(QString::number(FUmg->Backend().Sperren().Sitzung())));
        QVERIFY(kind.Gestartet());
        // The child may take E1, which this program holds, because parent and child count as one
        // holder.
        QCOMPARE(kind.Befehl(QStringLiteral("lock Platz E1")), QStringLiteral("1"));
        QCOMPARE(kind.Befehl(QStringLiteral("lock Platz K7")), QStringLiteral("1"));
        // Neither does the child's lock on K7 look foreign here, and this program may lock K7 as
        // well.
        QVERIFY(!CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("K7")));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("K7")));
    }

    void absortGeteiltMitHalterNamen_data() { ZAM_MotorenDaten(); }
    void absortGeteiltMitHalterNamen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        THelfer helfer(FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        // Absort locks are shared: the helper is granted the same number and key that this program
        // already holds.
        QVERIFY(CommonLock().LockAbsort(5, QStringLiteral("_12"), TIntPair(7, 8)));
        QCOMPARE(helfer.Befehl(QStringLiteral("absort 5 _12")), QStringLiteral("1"));
        QCOMPARE(helfer.Befehl(QStringLiteral("absort 5 U12")), QStringLiteral("1"));
        QList<TIntPair> halter;
        QStringList namen;
        // Lists the other holders' user pairs and names. The helper shows up as TIntPair(1, 2),
        // "Helfer", and this program's own pair (7, 8) is not listed.
        QVERIFY(CommonLock().IsLockedOtherAbsort(5, QStringLiteral("_12"), TIntPair(7, 8), &halter, &namen));
        QCOMPARE(halter, QList<TIntPair>{TIntPair(1, 2)});
        QCOMPARE(namen, QStringList{QStringLiteral("Helfer")});
        // A key that merely starts alike is another lock.
        QVERIFY(!CommonLock().IsLockedOtherAbsort(5, QStringLiteral("_1"), TIntPair(7, 8)));
        // A different number with the same key is also another lock.
        QVERIFY(!CommonLock().IsLockedOtherAbsort(50, QStringLiteral("_12"), TIntPair(7, 8)));
        CommonLock().UnlockAbsort(5, QStringLiteral("_12"), TIntPair(7, 8));
        helfer.Beenden();
        // After this program's unlock and the helper's end, no holder is left.
        QVERIFY(!CommonLock().IsLockedOtherAbsort(5, QStringLiteral("_12"), TIntPair(7, 8)));
    }

    void angehaltenerHalterVerliertSeineSperren_data() { ZAM_MotorenDaten(); }
    void angehaltenerHalterVerliertSeineSperren()
    {
        ZAM_MOTOR(m);
        Starten(m, 2);
        // Timeout 2 s; the holder beats every 200 ms until it is stopped.
        THelfer halter(FUmg->IniPfad(), {QStringLiteral("--herzschlag"), QStringLiteral("200")});
        QVERIFY(halter.Gestartet());
        QCOMPARE(halter.Befehl(QStringLiteral("lock Platz H1")), QStringLiteral("1"));
        QCOMPARE(halter.Befehl(QStringLiteral("lock Platz H2")), QStringLiteral("1"));

        // SIGSTOP freezes the process without ending it, so the dead-process check cannot free its
        // locks and only the missing heartbeat can.
        halter.Signal(SIGSTOP);
        QThread::msleep(300); // a beat already on its way lands first
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("H1")));
        // 300 + 3000 ms lies past the 2 s timeout, so H1 can now be taken over.
        QThread::msleep(3000);
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("H1")));
        // The holder resumes with the session it had before it was stopped.
        halter.Signal(SIGCONT);

        // Its session was declared dead: it must not go on as if it held anything, nor take new
        // locks under that session.
        const QString verloren = QStringLiteral("fehler DBCONNEC 1121");
        QCOMPARE(halter.Befehl(QStringLiteral("lock Platz H1")), verloren);
        QCOMPARE(halter.Befehl(QStringLiteral("lock Platz H3")), verloren);
        // Even asking about a lock is refused under the dead session.
        QCOMPARE(halter.Befehl(QStringLiteral("fremd Platz H2")), verloren);
        // H2 was dropped with the dead session, so it is free for this program.
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("H2")));

        // Its next workflow works again, under a session that is alive.
        QCOMPARE(halter.Befehl(QStringLiteral("beginnen")), QStringLiteral("ok"));
        // H1 passed to this program while the helper was stopped, and stays here.
        QCOMPARE(halter.Befehl(QStringLiteral("lock Platz H1")), QStringLiteral("0 Tester"));
        QCOMPARE(halter.Befehl(QStringLiteral("lock Platz H3")), QStringLiteral("1"));
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("H3")));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("H1")));
    }

    void lebenderHalterAndererGeraeteBleibt_data() { ZAM_MotorenDaten(); }
    void lebenderHalterAndererGeraeteBleibt()
    {
        ZAM_MOTOR(m);
        Starten(m, 2);
        const QString herzschlag = QStringLiteral("--herzschlag"), ms = QStringLiteral("200");
        // A cloned device: same host name, its pid means nothing here.
        THelfer klon(FUmg->IniPfad(), {QStringLiteral("--maschine"), QStringLiteral("klon"), QStringLiteral("--pid"),
                                       QStringLiteral("4194305"), herzschlag, ms});
        // The two helpers set their clocks apart from this program's by the given amounts. uhrVor
        // also uses a 2 s timeout of its own, so it too judges holders by that limit.
        THelfer uhrZurueck(FUmg->IniPfad(), {QStringLiteral("--uhr-versatz"), QStringLiteral("-130"), herzschlag, ms});
        THelfer uhrVor(FUmg->IniPfad(), {QStringLiteral("--uhr-versatz"), QStringLiteral("130"),
                                         QStringLiteral("--timeout"), QStringLiteral("2"), herzschlag, ms});
        QVERIFY(klon.Gestartet() && uhrZurueck.Gestartet() && uhrVor.Gestartet());
        QCOMPARE(klon.Befehl(QStringLiteral("lock Platz K1")), QStringLiteral("1"));
        QCOMPARE(uhrZurueck.Befehl(QStringLiteral("lock Platz U1")), QStringLiteral("1"));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("E1")));

        // Asked again after the timeout: every holder kept beating, none may be taken over.
        for (int runde = 0; runde < 2; ++runde) {
            if (runde > 0)
                QThread::msleep(2500);
            QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("K1")));
            QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("U1")));
            // uhrVor sees the clone's and the late clock's locks as held by "Helfer", and E1 as
            // held by this program, which keeps beating too.
            QCOMPARE(uhrVor.Befehl(QStringLiteral("lock Platz K1")), QStringLiteral("0 Helfer"));
            QCOMPARE(uhrVor.Befehl(QStringLiteral("lock Platz U1")), QStringLiteral("0 Helfer"));
            QCOMPARE(uhrVor.Befehl(QStringLiteral("lock Platz E1")), QStringLiteral("0 Tester"));
        }
    }

    void elternUndKindHaltenBeide_data() { ZAM_MotorenDaten(); }
    void elternUndKindHaltenBeide()
    {
        ZAM_MOTOR(m);
        Starten(m);
        THelfer eltern(FUmg->IniPfad());
        QVERIFY(eltern.Gestartet());
        // "sitzung" returns the helper's session id, so children started with this environment
        // belong to it.
        const QProcessEnvironment umg = KindUmgebung(eltern.Befehl(QStringLiteral("sitzung")));
        // True when someone other than this program holds the Platz key.
        auto fremd = [](const char* AKey) { return CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QLatin1String(AKey)); };
        {
            THelfer kind(FUmg->IniPfad(), {}, umg);
            QVERIFY(kind.Gestartet());
            // Child and parent are granted A and B in either order, because both count as one
            // holder.
            QCOMPARE(kind.Befehl(QStringLiteral("lock Platz A")), QStringLiteral("1"));
            QCOMPARE(eltern.Befehl(QStringLiteral("lock Platz A")), QStringLiteral("1"));
            QCOMPARE(eltern.Befehl(QStringLiteral("lock Platz B")), QStringLiteral("1"));
            QCOMPARE(kind.Befehl(QStringLiteral("lock Platz B")), QStringLiteral("1"));
            // The child's unlock of B does not take B from the parent, as the checks after the
            // block show.
            QCOMPARE(kind.Befehl(QStringLiteral("unlock Platz B")), QStringLiteral("ok"));
            kind.Beenden();
        }
        // The child went; the parent still holds both.
        QVERIFY(fremd("A"));
        QVERIFY(fremd("B"));
        // A is still held by the parent, so this program is refused.
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("A")));

        THelfer kind(FUmg->IniPfad(), {}, umg);
        QVERIFY(kind.Gestartet());
        // A is now held by the new child as well, so the parent's unlock does not free it.
        QCOMPARE(kind.Befehl(QStringLiteral("lock Platz A")), QStringLiteral("1"));
        QCOMPARE(eltern.Befehl(QStringLiteral("unlock Platz A")), QStringLiteral("ok"));
        QCOMPARE(kind.Befehl(QStringLiteral("lock Platz C")), QStringLiteral("1"));
        QCOMPARE(eltern.Befehl(QStringLiteral("lock Platz C")), QStringLiteral("1"));
        eltern.Beenden();
        // The parent went; the child still holds A and C, B went with the parent.
        QVERIFY(fremd("A"));
        QVERIFY(fremd("C"));
        // B was held only by the parent and went with it.
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("B")));
        QCOMPARE(kind.Befehl(QStringLiteral("unlock Platz A")), QStringLiteral("ok"));
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("A")));
        // C was locked by both, and the child still holds it.
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("C")));
    }

    // SQLite only, as the test needs a data file that a symbolic link can name.
    void datenDateiUnterZweiNamen()
    {
        // The second program names the data file through a symbolic link.
        Starten(TZAM_TestUmgebung::tmSQLite);
        const QString verweis = FUmg->Verzeichnis() + QStringLiteral("/verweis.sqlite");
        QVERIFY(QFile::link(FUmg->Konfig().Datei, verweis));
        QFile ini(FUmg->IniPfad());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The helper's ini differs from this program's only in naming the data file through the
        // link.
        const QString text = QString::fromUtf8(ini.readAll()).replace(FUmg->Konfig().Datei, verweis);
        QFile ini2(FUmg->Verzeichnis() + QStringLiteral("/verweis.ini"));
        QVERIFY(ini2.open(QIODevice::WriteOnly) && ini2.write(text.toUtf8()) > 0);
        ini2.close();

        THelfer helfer(ini2.fileName());
        QVERIFY(helfer.Gestartet());
        QVERIFY(CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("V1")));
        // "0 Tester" shows that the helper, reaching the file through the link, sees the lock this
        // program took; the reverse holds for V2.
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Platz V1")), QStringLiteral("0 Tester"));
        QCOMPARE(helfer.Befehl(QStringLiteral("lock Platz V2")), QStringLiteral("1"));
        QVERIFY(!CommonLock().LockObjekt(QStringLiteral("Platz"), QStringLiteral("V2")));
    }

    void alteSperrtabelleWirdUmgestellt_data() { ZAM_MotorenDaten(); }
    void alteSperrtabelleWirdUmgestellt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // Closes this program's connection before the lock tables are rebuilt under it.
        FUmg->Beenden();
        qint64 eltern = 0;
        {
            // The lock tables of the first schema step, with the rows a running site left there.
            TZAM_Datenbank db(FUmg->Konfig().FuerSperren(), QStringLiteral("alt"));
            db.Oeffnen();
            // Drops the current lock tables and their schema record, then applies only the first
            // lock-schema step, giving the old layout.
            for (const char* t : {"zam_sperre_halter", "zam_sperre", "zam_sitzung"})
                db.Schreiben(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
            db.Schreiben(QStringLiteral("DELETE FROM zam_schema WHERE bereich = 'sperren'"));
            TZAM_Migrationen::Anwenden(db, QStringLiteral("sperren"), TZAM_Schema::Sperren().mid(0, 1));
            // Each session row returns its id. The first has no parent (a NULL value), and the
            // second names the first as its parent.
            const QString sitzung = QStringLiteral("INSERT INTO zam_sitzung (host, pid, terminal, eltern, gestartet, "
                                                   "herzschlag) VALUES ('alt', 1, 'T', ?, 0, 0) RETURNING id");
            eltern = db.SchreibenMitErgebnis(sitzung, {QVariant()}).Wert(0, 0).toLongLong();
            const qint64 kind = db.SchreibenMitErgebnis(sitzung, {eltern}).Wert(0, 0).toLongLong();
            const QString sperre = QStringLiteral("INSERT INTO zam_sperre (art, schluessel, sitzung, benutzer, "
                                                  "benutzer_name, seit) VALUES ('Platz', ?, ?, '', ?, 0)");
            db.Schreiben(sperre, {QStringLiteral("M1"), eltern, QStringLiteral("Alt")});
            db.Schreiben(sperre, {QStringLiteral("M2"), kind, QStringLiteral("Kind")});
            // M3 points to a session id that neither inserted row has.
            db.Schreiben(sperre, {QStringLiteral("M3"), kind + 1000, QStringLiteral("Weg")});
        }
        // On restart the lock schema is brought forward. M1 and M2 keep their holder names, and
        // M3, having no session, is gone.
        FUmg->Neustart();
        QString halter;
        QVERIFY(CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("M1"), &halter));
        QCOMPARE(halter, QStringLiteral("Alt"));
        QVERIFY(CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("M2"), &halter));
        QCOMPARE(halter, QStringLiteral("Kind"));
        QVERIFY(!CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("M3")));
        // The locks go with their session.
        TZAM_Datenbank db(FUmg->Konfig().FuerSperren(), QStringLiteral("alt"));
        db.Oeffnen();
        db.Schreiben(QStringLiteral("DELETE FROM zam_sitzung WHERE id = ?"), {eltern});
        // Deleting the parent's session row frees M1. M2, held by the child's session, stays
        // locked.
        QVERIFY(!CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("M1")));
        QVERIFY(CommonLock().IsLockedOtherObjekt(QStringLiteral("Platz"), QStringLiteral("M2")));
    }
};

// Builds the application and runs every private slot as a test; the moc include is needed because
// TestSperren declares Q_OBJECT in this .cpp file.
QTEST_MAIN(TestSperren)
#include "tst_sperren.moc"
