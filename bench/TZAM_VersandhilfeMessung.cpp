/*
 * Benchmarks putting picked pieces onto customer staging places with the handheld's shipping aid.
 * Anlegen writes the whole scenario in one transaction through a recursive number series: staging
 * places, customer staging places on a route, three-position orders with their open movements, and
 * each order's first piece already reserved on a staging place. Messen then scans one
 * first-position article per run, confirms the message if one appears, and scans the destination
 * the device proposes, timing both steps. Runs that leave the expected state add no figure.
 */
#include "TZAM_VersandhilfeMessung.h"

#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMUtils.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CLager = TZAM_DemoGross::CLager;
constexpr int CVBS = 500;          // shipping staging places (9, 800, n)
constexpr int CBestellungen = 6667; // orders (92, n) of three positions: 20,001 open movements
constexpr int CArtikel = 2000;
constexpr int CFilialen = 10; // 901 ..
// Yields rows i = 1 up to the value of its one placeholder, which mitZahlen always fills first;
// the CAST keeps the comparison numeric whatever type gets bound.
const QString CZahlen = QStringLiteral(
    "WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i + 1 <= CAST(? AS INTEGER)) ");

// Position p of order n: its article and size; orders 2000 apart share them.
QString Artikel(const QString& n, const QString& p)
{
    // This returns an SQL expression, not a number: for order i = 5 and position 1 it reads 500000
    // + (5 * 3 + 1) % 2000, which is article 500016.
    return QStringLiteral("500000 + (%1 * 3 + %2) % %3").arg(n, p).arg(CArtikel);
}
QString Groesse(const QString& n, const QString& p)
{
    // Order 5, position 1 has size 1 + 6 % 10 = 7.
    return QStringLiteral("1 + (%1 + %2) % 10").arg(n, p);
}

// The staging places, the free customer staging places at the end of the route, the orders with
// their positions and open movements, and the first position's piece of each order picked onto a
// staging place, reserved for it; the scan codes of the first positions' article sizes.
void Anlegen(TZAM_Datenbank& ADb, int AKundenVBS)
{
    TZAM_Messung::InTransaktion(ADb, QStringLiteral("Versandhilfe anlegen"), [&] {
        const auto mitZahlen = [&](int AAnzahl, const QString& ASql, const QVariantList& AWerte = {}) {
            // The count goes in as the first bound value, ahead of the statement's own values.
            ADb.Schreiben(CZahlen + ASql, QVariantList{AAnzahl} + AWerte);
        };
        mitZahlen(CVBS,
                  QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, in_betrieb, "
                                 "filiale, zuord_lager) SELECT ?, 800, i, ?, 0, 'GVBS-' || i, 'GVBS' || i, 2, 1, -1, ? "
                                 "FROM z"),
                  {CLager, CLager, CLager});
        mitZahlen(AKundenVBS,
                  QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, in_betrieb) "
                                 "SELECT ?, 810, i, ?, 0, 'GKVBS-' || i, 'GKVBS' || i, 4, 1 FROM z"),
                  {CLager, CLager});
        // Each customer staging place i gets route position 1000000 + i on route (CLager, 1, 1).
        mitZahlen(AKundenVBS,
                  QStringLiteral("INSERT INTO zam_laufweg_platz (laufweg_id1, laufweg_id2, laufweg_id3, pos, lo_id1, "
                                 "lo_id2, lo_id3) SELECT ?, 1, 1, 1000000 + i, ?, 810, i FROM z"),
                  {CLager, CLager});
        // The order's branch 901 + i % 10 cycles through the ten branches.
        const QString n = QStringLiteral("i"), ziel = QStringLiteral("901 + i % %1").arg(CFilialen);
        // The order heads (92, i) are dated a day back and carry the order's branch in
        // glaeubiger_orge2.
        mitZahlen(CBestellungen,
                  QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, datum, auslieferungtyp, zahlungsart, "
                                 "herkunftskz, glaeubiger1, glaeubiger2, glaeubiger_orge1, glaeubiger_orge2, firma_id1, "
                                 "firma_id2) SELECT 92, i, 'V-' || i, ?, 'V', 'V', 'O', 4, 501, 100, %1, 3, 1 FROM z")
                      .arg(ziel),
                  {QDateTime::currentDateTime().addDays(-1)});
        // One movement head (92, 1, i) of type 75 per order.
        mitZahlen(CBestellungen, QStringLiteral("INSERT INTO zam_bne (id1, id2, id3, typ, datum) SELECT 92, 1, i, 75, ? "
                                                "FROM z"),
                  {QDateTime::currentDateTime().addDays(-1)});
        // Per position, the order line, its position state and the open movement, which names the
        // order's branch as both source and target.
        for (int p = 1; p <= 3; ++p) {
            const QString pos = QString::number(p), art = Artikel(n, pos), gr = Groesse(n, pos);
            mitZahlen(CBestellungen,
                      QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                     "prod_id1, prod_id2, prod_id3, groesse, menge, preis_cent) SELECT 92, i, 0, %1, "
                                     "92, i, 2, %2, 0, %3, 1, 1999 FROM z")
                          .arg(pos, art, gr));
            mitZahlen(CBestellungen,
                      QStringLiteral("INSERT INTO zam_atpb (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, pos_id1, "
                                     "pos_id2, pos_id3, zustand, bezahlt) SELECT 92, i, 0, %1, 92, i, 0, '', 'J' FROM z")
                          .arg(pos));
            mitZahlen(CBestellungen,
                      QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, "
                                     "quell_filiale, kennung, auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, "
                                     "ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp, groesse) "
                                     "SELECT 92, 1, i, 75, %1, %1, 'KUBE', 92, i, 0, %2, 1, 92, i, 0, %2, 1, 24, %3 "
                                     "FROM z")
                          .arg(ziel, pos, gr));
        }
        const QString platz = QStringLiteral("1 + i % %1").arg(CVBS), art = Artikel(n, QStringLiteral("1")),
                      gr = Groesse(n, QStringLiteral("1"));
        // Orders 2000 apart share place, article and size, since 2000 is a multiple of 500, 2000
        // and 10, so the grouping sums their pieces: orders 5, 2005, 4005 and 6005 make one row of
        // four on place 6.
        mitZahlen(CBestellungen,
                  QStringLiteral("INSERT INTO zam_bestand (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                 "groesse, bestandsart, menge) SELECT ?, 800, %1, 2, %2, 0, %3, 1, SUM(1) FROM z "
                                 "GROUP BY %1, %2, %3")
                      .arg(platz, art, gr),
                  {CLager});
        // Not grouped: one reservation of one piece per order, pointing at the order (92, i, 0)
        // and position 1.
        mitZahlen(CBestellungen,
                  QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, groesse, "
                                 "verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, filiale, menge) "
                                 "SELECT ?, 800, %1, 2, %2, 0, %3, 1, 92, i, 0, 1, %4, 1 FROM z")
                      .arg(platz, art, gr, ziel),
                  {CLager});
        // The branch stock of the picked pieces, owned by the order's branch.
        mitZahlen(CBestellungen,
                  QStringLiteral("INSERT INTO zam_bf (prod_id1, prod_id2, prod_id3, filiale, bestandsart, groesse, "
                                 "menge) SELECT 2, %1, 0, %2, 1, %3, SUM(1) FROM z GROUP BY %1, %2, %3 "
                                 "ON CONFLICT (prod_id1, prod_id2, prod_id3, filiale, bestandsart, groesse) "
                                 "DO UPDATE SET menge = zam_bf.menge + excluded.menge")
                      .arg(art, ziel, gr));
        // Orders up to 2000 cover every first-position article once, as 3 and 2000 share no
        // factor; the code is 8 followed by the article, for example 8500016.
        mitZahlen(CBestellungen,
                  QStringLiteral("INSERT INTO zam_artikel_code (code, art, prod_id1, prod_id2, prod_id3, groesse) "
                                 "SELECT DISTINCT '8' || (%1), 1, 2, %1, 0, %2 FROM z WHERE i <= %3 "
                                 "ON CONFLICT DO NOTHING")
                      .arg(art, gr)
                      .arg(CArtikel));
    });
    // Refreshes the planner statistics after the bulk insert, so the timed queries are planned on
    // the new rows.
    ADb.Schreiben(QStringLiteral("ANALYZE"));
}

double Ms(const QElapsedTimer& AUhr)
{
    return double(AUhr.nsecsElapsed()) / 1e6;
}

} // namespace

void TZAM_VersandhilfeMessung::Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    // At most 666 runs, a third of the article count.
    const int laeufe = qMin(ALaeufe, CArtikel / 3);
    // Leaves 50 customer staging places spare beyond one per run.
    Anlegen(db, laeufe + 50);

    TfrmMDE maske;
    TZAM_Messung::HandgeraetImLager(maske, ADm, CLager);
    maske.FReservAufKubeLP = false;
    maske.FOptionen.NachsortAllg.KommBehErlaubtVersand = false;
    QElapsedTimer uhr;
    const auto scannen = [&](const QString& ACode) {
        maske.edtScannFeld->setText(ACode);
        maske.edtScannFeldExit();
        maske.repaint();
    };
    QList<double> ziel, buchung;
    for (int n = 1; n <= laeufe; ++n) {
        maske.ChangeState<TState_EinlagerungVersandhilfe>();
        // The first-position article of order n, matching the codes Anlegen registered.
        const int artikel = 500000 + (n * 3 + 1) % CArtikel;
        // The first piece of a three-article order: its message, confirmed, opens the destination.
        uhr.start();
        scannen(QStringLiteral("8%1").arg(artikel));
        // The OK button is clicked only when it is visible, so runs without a message are timed
        // the same way.
        if (QAbstractButton* ok = maske.findChild<QAbstractButton*>(QStringLiteral("btnOK")); ok && ok->isVisible())
            ok->click();
        maske.repaint();
        const double zeit = Ms(uhr);
        // Only a switch to the place-scan state counts; otherwise the run adds no figures.
        if (maske.AktStateName() != QLatin1String("TState_KuBeEinlagerung_LagerortScan"))
            continue;
        ziel << zeit;
        // The customer staging place the device proposed is scanned back into it.
        const TIntTrio kvbs = maske.Datentraeger_Get().Versandhilfe.KubeVBS;
        uhr.start();
        scannen(zam_TIntTrio2String(kvbs) + QStringLiteral("00000"));
        const double gebucht = Ms(uhr);
        // The booking counts only when the device is back at the shipping aid's article scan.
        if (maske.AktStateName() == QLatin1String("TState_EinlagerungVersandhilfe"))
            buchung << gebucht;
    }
    maske.ChangeState<TState_EinlagerungVersandhilfe>();
    const bool sqlite = db.IstSQLite();
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Versandhilfe: Artikel-Scan bis Ziel (500 VBS)"), ziel, 50);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Versandhilfe: Stück auf Kunden-VBS buchen"), buchung, 50);
    std::printf("(%lld von %d Stück zum Ziel, %lld gebucht)\n", qlonglong(ziel.size()), laeufe,
                qlonglong(buchung.size()));
}
