// Times the framework operations every booking waits for, on SQLite and (with the test server
// of scripts/pg-testserver.sh up) on PostgreSQL:
//   zam_bench [LAEUFE] [wareneingang|einlagerung|lagerbewegung|inventur|belegdruck|wbs|versandhilfe|bearbeitung]
#include "TDM_Torvik.h"
#include "TZAM_AufgabenMessung.h"
#include "TZAM_BelegdruckMessung.h"
#include "TZAM_BearbeitungMessung.h"
#include "TZAM_DemoGross.h"
#include "TZAM_EinlagerungMessung.h"
#include "TZAM_InventurMessung.h"
#include "TZAM_LagerMessung.h"
#include "TZAM_LagerbewegungMessung.h"
#include "TZAM_Messung.h"
#include "TZAM_TestUmgebung.h"
#include "TZAM_VersandhilfeMessung.h"
#include "TZAM_WBSMessung.h"
#include "TZAM_WEBuchungMessung.h"
#include "TZAM_WEPlusAuftragMessung.h"
#include "TZAM_WEPlusStueckMessung.h"
#include "TZAM_WareneingangMessung.h"
#include "TZAM_WettlaufMessung.h"
#include "ZAMGlobal.h"

#include <QApplication>

#include <cstdio>

namespace {

// What the second argument selects: everything, only the goods receipt's rows or only the putaway's.
enum TAuswahl
{
    taAlles,
    taWareneingang,
    taEinlagerung,
    taLagerbewegung,
    taInventur,
    taBelegdruck,
    taWBS,
    taVersandhilfe,
    taBearbeitung
};

void Messen(TZAM_TestUmgebung::TMotor AMotor, int ALaeufe, TAuswahl AAuswahl)
{
    TZAM_TestUmgebung umg(AMotor);
    // The user is set before any lock is taken, so every lock timed below is taken under this
    // user.
    CommonLock().SetBenutzer(TIntPair(1, 1), QStringLiteral("Messung"));
    TZAM_Messung::Kopf(AMotor == TZAM_TestUmgebung::tmSQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"));
    // Each run locks a different object, "Platz" 0, 1, 2, and so on; resetting n afterwards makes
    // the unlock row release the same names in the same order.
    int n = 0;
    TZAM_Messung::Zeile(QStringLiteral("Sperre setzen (LockObjekt)"), ALaeufe, 0,
                        [&] { CommonLock().LockObjekt(QStringLiteral("Platz"), QString::number(n++)); });
    n = 0;
    TZAM_Messung::Zeile(QStringLiteral("Sperre lösen (UnlockObjekt)"), ALaeufe, 0,
                        [&] { CommonLock().UnlockObjekt(QStringLiteral("Platz"), QString::number(n++)); });
    // Opens and closes a booking bracket with nothing booked in it, which times the bracket alone.
    TZAM_Messung::Zeile(QStringLiteral("leere Buchungsklammer"), ALaeufe, 0, [] {
        ZAMBuchung().Oeffnen(69, QStringLiteral("Messung"));
        ZAMBuchung().Schliessen(QStringLiteral("Messung"));
    });
    // The putaway choice returns early, so neither the goods-receipt rows nor the PostgreSQL
    // contention run of this function follow it.
    if (AAuswahl == taEinlagerung) {
        // The large site with a warehouse of four branches.
        umg.DemoAnlegen();
        // Only the branch count differs from the default scope.
        TZAM_DemoGross::TUmfang umfang;
        umfang.Filialen = TZAM_EinlagerungMessung::CFilialen;
        TZAM_DemoGross::Anlegen(umg.Backend().Datenbank(), umfang);
        TZAM_EinlagerungMessung::Messen(umg, ALaeufe);
        return;
    }
    // Each lambda builds its own TDM_Torvik, which is destroyed when the lambda returns, so every
    // workflow that needs one starts with a fresh instance; umg and ALaeufe are captured by
    // reference.
    const auto lagerbewegung = [&] {
        TDM_Torvik dm({QStringLiteral("bench"), QStringLiteral("-mde")});
        TZAM_LagerbewegungMessung::Messen(umg, dm, ALaeufe);
    };
    const auto inventur = [&] {
        TDM_Torvik dm({QStringLiteral("bench"), QStringLiteral("-mde")});
        TZAM_InventurMessung::Messen(umg, dm, ALaeufe);
    };
    const auto versandhilfe = [&] {
        TDM_Torvik dm({QStringLiteral("bench"), QStringLiteral("-mde")});
        TZAM_VersandhilfeMessung::Messen(umg, dm, ALaeufe);
    };
    const auto bearbeitung = [&] {
        TDM_Torvik dm({QStringLiteral("bench"), QStringLiteral("-mde")});
        TZAM_BearbeitungMessung::Messen(umg, dm, ALaeufe);
    };
    // One workflow's rows on the large site.
    if (AAuswahl == taLagerbewegung || AAuswahl == taInventur || AAuswahl == taBelegdruck || AAuswahl == taWBS ||
        AAuswahl == taVersandhilfe || AAuswahl == taBearbeitung) {
        umg.DemoAnlegen();
        // {} is the default scope of the large site.
        TZAM_DemoGross::Anlegen(umg.Backend().Datenbank(), {});
        if (AAuswahl == taLagerbewegung)
            lagerbewegung();
        else if (AAuswahl == taInventur)
            inventur();
        else if (AAuswahl == taBelegdruck) {
            TZAM_BelegdruckMessung::Messen(umg, ALaeufe);
            // The check-list row needs a TDM_Torvik, so one is built only after the print timing;
            // the final else of this chain covers the wbs choice.
            TDM_Torvik dm({QStringLiteral("bench"), QStringLiteral("-mde")});
            TZAM_BelegdruckMessung::Pruefliste(umg, dm, ALaeufe);
        }
        else if (AAuswahl == taVersandhilfe)
            versandhilfe();
        else if (AAuswahl == taBearbeitung)
            bearbeitung();
        else
            TZAM_WBSMessung::Messen(umg, ALaeufe);
        return;
    }
    // The goods-receipt choice builds the large site and then goes on to the goods-receipt rows
    // below, while the full run first measures every workflow in this order and calls DemoAnlegen
    // nowhere here.
    if (AAuswahl == taWareneingang) {
        umg.DemoAnlegen();
        TZAM_DemoGross::Anlegen(umg.Backend().Datenbank(), {});
    } else {
        TZAM_LagerMessung::Messen(umg, ALaeufe);
        lagerbewegung();
        inventur();
        TZAM_BelegdruckMessung::Messen(umg, ALaeufe);
        TZAM_WBSMessung::Messen(umg, ALaeufe);
        versandhilfe();
        bearbeitung();
        // On the large site, for a branch of its warehouse.
        TZAM_AufgabenMessung::Messen(umg, ALaeufe, 905);
    }
    // These rows run both for the goods-receipt choice and for the full run.
    TZAM_WareneingangMessung::Messen(umg, ALaeufe);
    TZAM_WEPlusAuftragMessung::Messen(umg, ALaeufe);
    TZAM_WEBuchungMessung::Messen(umg, ALaeufe);
    TZAM_WEPlusStueckMessung::Messen(umg, ALaeufe);
    // The contention run is made only on PostgreSQL.
    if (AMotor == TZAM_TestUmgebung::tmPostgres)
        TZAM_WEBuchungMessung::Wettlauf(umg, ALaeufe);
}

} // namespace

int main(int argc, char** argv)
{
    // The child check comes before anything is measured, so a process started as a sibling returns
    // its own exit code and measures nothing.
    QApplication app(argc, argv);
    // A sibling of the goods-receipt posting's contention run.
    if (TZAM_WEBuchungMessung::IstKind(app.arguments()))
        return TZAM_WEBuchungMessung::Kind(app.arguments());
    // The run count is the first argument and at least 1: a missing argument gives 1000, and text
    // that is not a number, such as "abc", converts to 0 and becomes 1.
    const int laeufe = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;
    // "wareneingang" as the second argument: only the goods receipt's rows, on the large site;
    // "einlagerung": only the putaway's, on the large site with four branches.
    const QString auswahlText = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Only an exact, case-sensitive match selects a workflow; any other text, or no second
    // argument, selects everything.
    const TAuswahl auswahl = auswahlText == QLatin1String("wareneingang")    ? taWareneingang
                             : auswahlText == QLatin1String("einlagerung")   ? taEinlagerung
                             : auswahlText == QLatin1String("lagerbewegung") ? taLagerbewegung
                             : auswahlText == QLatin1String("inventur")      ? taInventur
                             : auswahlText == QLatin1String("belegdruck")    ? taBelegdruck
                             : auswahlText == QLatin1String("wbs")           ? taWBS
                             : auswahlText == QLatin1String("versandhilfe")  ? taVersandhilfe
                             : auswahlText == QLatin1String("bearbeitung")   ? taBearbeitung
                                                                             : taAlles;
    try {
        // SQLite is measured first and always; PostgreSQL follows only when it can be reached, and
        // grund is then filled with the reason it cannot.
        Messen(TZAM_TestUmgebung::tmSQLite, laeufe, auswahl);
        QString grund;
        if (TZAM_TestUmgebung::PostgresVerfuegbar(&grund)) {
            Messen(TZAM_TestUmgebung::tmPostgres, laeufe, auswahl);
            // A single-workflow choice ends here, without the contention measurements.
            if (auswahl != taAlles)
                return 0;
            {
                // The inner block destroys this environment before the picking run builds its own,
                // so the two never exist at once.
                TZAM_TestUmgebung umg(TZAM_TestUmgebung::tmPostgres);
                TZAM_WettlaufMessung::Messen(umg);
            }
            TZAM_TestUmgebung umg(TZAM_TestUmgebung::tmPostgres);
            TZAM_WettlaufMessung::Picken(umg);
        } else
            std::printf("\nPostgreSQL: nicht gemessen (%s)\n", qPrintable(grund));
    } catch (const std::exception& E) {
        // An exception from either engine stops the whole run and gives exit code 1.
        std::fprintf(stderr, "zam_bench: %s\n", E.what());
        return 1;
    }
    return 0;
}
