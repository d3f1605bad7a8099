/*
 * Times the processing start on the handheld mask against 1,000 prepared orders. Anlegen writes
 * the orders, their reserved pieces, the empty containers and the scan codes in one transaction.
 * Messen then drives a TfrmMDE through its scan field: each run puts the mask into the
 * article-scan state, scans the size-1 code of order n's article, scans container n + 1 and
 * presses the booking button. The scan and booking times are each kept only when the mask reaches
 * the expected next state, and both series go to TZAM_Messung::ZeileMitVerhaeltnis along with
 * counts of how many runs got that far.
 */
#include "TZAM_BearbeitungMessung.h"

#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_BearbeitungsStart_ArtikelScan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// CLager is both the handheld's warehouse and the lager of the containers and their places;
// CFiliale is the branch on the orders, the reservations and the branch stock.
constexpr int CLager = 3, CFiliale = 40;
constexpr int CBestellungen = 1000; // (93, n) of two positions: the sizes 1 and 2 of article 500000 + n, n from 0

// The orders with their positions, their pieces on TS-BVORB-01 reserved for them and in the
// processing overview, the empty containers (5, 900, n + 1) on the place, and the scan codes
// "8<article>" (size 1) and "9<article>" (size 2).
void Anlegen(TZAM_Datenbank& ADb)
{
    // ANALYZE runs after InTransaktion returns, so the statistics are gathered over the rows just
    // written.
    TZAM_Messung::InTransaktion(ADb, QStringLiteral("Bearbeitung anlegen"), [&] {
        // Prefixes each statement with TZAM_DemoGross::Zahlen() and binds CBestellungen as the
        // first value, ahead of the statement's own values, so the placeholders of Zahlen() come
        // before those of ASql.
        const auto mitZahlen = [&](const QString& ASql, const QVariantList& AWerte = {}) {
            ADb.Schreiben(TZAM_DemoGross::Zahlen() + ASql, QVariantList{CBestellungen} + AWerte);
        };
        mitZahlen(QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, datum, auslieferungtyp, zahlungsart, "
                                 "herkunftskz, glaeubiger1, glaeubiger2, glaeubiger_orge1, glaeubiger_orge2, firma_id1, "
                                 "firma_id2) SELECT 93, i, 'B-' || i, ?, 'V', 'V', 'O', 4, 501, 100, ?, 3, 1 FROM z"),
                  {QDateTime::currentDateTime().addDays(-1), CFiliale});
        // Each pass writes the rows for one size p, and p doubles as the position number (pos_id4)
        // and the size, which is why pos binds {p, p}.
        for (int p = 1; p <= 2; ++p) {
            const QVariantList pos{p, p};
            mitZahlen(QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                     "prod_id1, prod_id2, prod_id3, groesse, menge, preis_cent) SELECT 93, i, 0, ?, 93, "
                                     "i, 2, 500000 + i, 0, ?, 1, 1999 FROM z"),
                      pos);
            mitZahlen(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                     "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                     "filiale, menge) SELECT 4, 7, 1, 2, 500000 + i, 0, ?, 1, 93, i, 0, ?, ?, 1 FROM z"),
                      {p, p, CFiliale});
            mitZahlen(QStringLiteral("INSERT INTO zam_bestand (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                     "groesse, bestandsart, menge) SELECT 4, 7, 1, 2, 500000 + i, 0, ?, 1, 1 FROM z"),
                      {p});
            mitZahlen(QStringLiteral("INSERT INTO zam_bf (prod_id1, prod_id2, prod_id3, filiale, bestandsart, groesse, "
                                     "menge) SELECT 2, 500000 + i, 0, ?, 1, ?, 1 FROM z"),
                      {CFiliale, p});
            mitZahlen(QStringLiteral("INSERT INTO zam_baub (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, prod_id1, "
                                     "prod_id2, prod_id3, groesse, menge, vk_id1, vk_id2, vk_id3, lo_id1, lo_id2, "
                                     "lo_id3) SELECT 93, i, 0, ?, 2, 500000 + i, 0, ?, 1, 1, 1, 1, 4, 7, 1 FROM z"),
                      pos);
            // The code is the text of p + 7 followed by the article number: for order 5, size 1
            // gives "8500005" and size 2 gives "9500005", the form Messen scans.
            mitZahlen(QStringLiteral("INSERT INTO zam_artikel_code (code, art, prod_id1, prod_id2, prod_id3, groesse) "
                                     "SELECT '' || (? + 7) || (500000 + i), 1, 2, 500000 + i, 0, ? FROM z"),
                      {p, p});
        }
        mitZahlen(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, in_betrieb, "
                                 "auf_id1, auf_id2, auf_id3) SELECT 5, 900, i + 1, ?, 3, 'BB-' || i, 'BB' || i, 0, 1, 4, "
                                 "7, 1 FROM z"),
                  {CLager});
        // Each container gets the same ids as its place, (5, 900, i + 1); Messen builds the
        // container code for run n from n + 1 to hit these.
        mitZahlen(QStringLiteral("INSERT INTO zam_behaelter (id1, id2, id3, lager) SELECT 5, 900, i + 1, ? FROM z"),
                  {CLager});
    });
    ADb.Schreiben(QStringLiteral("ANALYZE"));
}

// Converts elapsed nanoseconds to milliseconds: 2,500,000 ns gives 2.5.
double Ms(const QElapsedTimer& AUhr)
{
    return double(AUhr.nsecsElapsed()) / 1e6;
}

} // namespace

void TZAM_BearbeitungMessung::Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    // Capped at CBestellungen because run n uses order n's article and container n + 1, and none
    // of them is used twice.
    const int laeufe = qMin(ALaeufe, CBestellungen);
    Anlegen(db);
    TfrmMDE maske;
    TZAM_Messung::HandgeraetImLager(maske, ADm, CLager);
    maske.FReservAufKubeLP = false;
    QElapsedTimer uhr;
    const auto scannen = [&](const QString& ACode) {
        maske.edtScannFeld->setText(ACode);
        maske.edtScannFeldExit();
        // The repaint falls inside the timed span, so a measured scan includes painting the next
        // state.
        maske.repaint();
    };
    QList<double> scan, buchung;
    for (int n = 0; n < laeufe; ++n) {
        // Entering the article-scan state at the start of each run resets the mask, even when the
        // previous run stopped at the container scan or at a failed booking.
        maske.ChangeState<TState_BearbeitungsStart_ArtikelScan>();
        uhr.start();
        scannen(QStringLiteral("8%1").arg(500000 + n));
        const double zeit = Ms(uhr);
        // A run whose article scan does not reach the empty-container state adds no time and skips
        // the container scan and the booking.
        if (maske.AktStateName() != QLatin1String("TState_BearbeitungsStart_LeererBehaelterScan"))
            continue;
        scan << zeit;
        // Builds the code for container n + 1: n = 0 gives "0000500090000000100000". This scan is
        // not timed.
        scannen(QStringLiteral("00005000900%1").arg(n + 1, 6, 10, QLatin1Char('0')) + QStringLiteral("00000"));
        if (maske.AktStateName() != QLatin1String("TState_BearbeitungsStart_ArtikelInBehaelterBuchen"))
            continue;
        uhr.start();
        maske.AktState()->btnBuchenClick();
        maske.repaint();
        const double gebucht = Ms(uhr);
        // The booking time counts only when the mask is back at the article scan.
        if (maske.AktStateName() == QLatin1String("TState_BearbeitungsStart_ArtikelScan"))
            buchung << gebucht;
    }
    const bool sqlite = db.IstSQLite();
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Bearbeitung: Artikel-Scan bis Behälter (2000 Sätze)"),
                                      scan, 50);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Bearbeitung: Artikel in Behälter buchen"), buchung, 50);
    // These counts show how many of the laeufe runs each series holds.
    std::printf("(%lld von %d Scans zum Behälter, %lld gebucht)\n", qlonglong(scan.size()), laeufe,
                qlonglong(buchung.size()));
}
