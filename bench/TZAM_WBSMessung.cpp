/*
 * Fills the large demo site's containers with a branch assignment, stock and a journal of task
 * bookings, then times two reads of the movement-edit server on that data. Vorbereiten writes
 * everything in one transaction, and Messen calls it before it takes any time. Every container
 * index i stands for the container key (19, i / 1000, 1 + i % 1000). Movement i and fulfilment i
 * share the protocol key (1, 900, i), which ties each booking to its fulfilment.
 */
#include "TZAM_WBSMessung.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestUmgebung.h"

#include <QDateTime>

#include <cstdio>

namespace {

// A recursive CTE giving the integers 0 to n - 1 for the first bound parameter n, so every
// statement built on it lists that count first; z yields its 0 row even when n is 1 or less.
const QString CZahlen =
    QStringLiteral("WITH RECURSIVE z(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM z WHERE i + 1 < ?) ");
constexpr int CJeBehaelter = 3; // task bookings into each container

// The large site's containers (19, i / 1000, 1 + i % 1000) assigned to its branches with goods,
// and their journal: task bookings whose fulfilments share the protocol key.
void Vorbereiten(TZAM_Datenbank& ADb)
{
    const TZAM_DemoGross::TUmfang u;
    ADb.TransaktionBeginnen(QStringLiteral("WBS-Messung"));
    // id2 * 1000 + id3 is i + 1, so the branches go round in turn: with 4 branches, container (19,
    // 2, 5) has 2005 % 4 = 1 and gets branch 902.
    ADb.Schreiben(QStringLiteral("UPDATE zam_behaelter SET filiale = 901 + (id2 * 1000 + id3) % ?, lager = ? "
                                 "WHERE id1 = 19"),
                  {u.Filialen, TZAM_DemoGross::CLager});
    // Each container gets 3 pieces of one article, 500000 + i % Artikel, in size 1 + i % 10.
    ADb.Schreiben(CZahlen + QStringLiteral("INSERT INTO zam_bestand (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, "
                                           "prod_id3, groesse, bestandsart, menge) SELECT 19, i / 1000, 1 + i % 1000, "
                                           "2, 500000 + i % ?, 0, 1 + i % 10, 1, 3 FROM z"),
                  {u.Behaelter, u.Artikel});
    ADb.Schreiben(QStringLiteral("UPDATE zam_auko SET automatisch = 1 WHERE id1 = 9 AND id2 = 1 AND id3 % 7 = 0"));
    const int n = u.Behaelter * CJeBehaelter;
    // Booking i moves one piece of the article of task 1 + i % Aufgaben from (CLager, 1, 1) into
    // container i / 3; for example, i = 7 goes into container index 2, that is (19, 0, 3).
    ADb.Schreiben(CZahlen + QStringLiteral("INSERT INTO zam_bewegung (prot_id1, prot_id2, prot_id3, zeit, prod_id1, "
                                           "prod_id2, prod_id3, groesse, von_id1, von_id2, von_id3, an_id1, an_id2, "
                                           "an_id3, menge) SELECT 1, 900, i, 0, a.prod_id1, a.prod_id2, a.prod_id3, "
                                           "a.groesse, ?, 1, 1, 19, (i / ?) / 1000, 1 + (i / ?) % 1000, 1 FROM z "
                                           "JOIN zam_auko a ON a.id1 = 9 AND a.id2 = 1 AND a.id3 = 1 + i % ?"),
                  {n, TZAM_DemoGross::CLager, CJeBehaelter, CJeBehaelter, u.Aufgaben});
    // Fulfilment i books one piece against the same task as movement i, 1 + i % Aufgaben.
    ADb.Schreiben(CZahlen +
                      QStringLiteral("INSERT INTO zam_aufgabe_erfuellung (auf_id1, auf_id2, auf_id3, menge, zeit, "
                                     "prot_id1, prot_id2, prot_id3) SELECT 9, 1, 1 + i % ?, 1, ?, 1, 900, i "
                                     "FROM z"),
                  {n, u.Aufgaben, QDateTime::currentDateTime()});
    ADb.TransaktionFestschreiben();
}

} // namespace

void TZAM_WBSMessung::Messen(TZAM_TestUmgebung& AUmgebung, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    Vorbereiten(db);
    const std::unique_ptr<IZAM_LagerBewegungEditServer> bew =
        Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>();
    int eintraege = 0;
    // eintraege keeps the size from the last run, and this line performs at most 50 runs.
    TZAM_Messung::Zeile(QStringLiteral("WBS: Behälter-Filialzuordnungen (5000)"), qMin(ALaeufe, 50), 100,
                        [&] { eintraege = int(bew->Gitterbox_Filialzuordnungen(TZAM_DemoGross::CLager).size()); });
    std::printf("(%d Einträge)\n", eintraege);
    int i = 0, typ2 = 0;
    TZAM_Messung::Zeile(QStringLiteral("WBS: Aufgabentyp eines Behälters"), ALaeufe, 50, [&] {
        // Multiplying by 7919 scatters the containers asked for; with 5000 containers, run 1 gives
        // 7919 % 5000 = 2919, which is container (19, 2, 920).
        const int n = (i++ * 7919) % TZAM_DemoGross::TUmfang().Behaelter;
        typ2 += bew->Behaelter_AufgabenTyp(TIntTrio(19, n / 1000, 1 + n % 1000)) == 2;
    });
    std::printf("(%d von %d Behältern mit Aufgabentyp 2)\n", typ2, ALaeufe);
}
