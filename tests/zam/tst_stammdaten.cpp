// Warehouse groups, branch table, adjacency, partners, clients, places and the demo master data.
#include "IZAM_DruckerKonfig.h"
#include "IZAM_FGSystems.h"
#include "IZAM_FilialTabelle.h"
#include "IZAM_GPListenServer.h"
#include "IZAM_LagerEditServer.h"
#include "IZAM_LagerInventurServer.h"
#include "IZAM_MandListeServer.h"
#include "IZAM_RechteServer.h"
#include "TZAM_Datenbank.h"
#include "TZAM_FilialTabelleSql.h"
#include "TZAM_GPListenServerSql.h"
#include "TZAM_TestUmgebung.h"
#include "TZAM_Zeilen.h"
#include "ZAMGlobal.h"
#include "ZAMLagerKonstanten.h"

#include <QTest>

namespace {

// Collects the Nummer of each entry in list order, so a search result can be compared with a plain
// number list; an empty result gives an empty list.
QList<int> Nummern(const QList<TZAM_GPEintrag>& AListe)
{
    QList<int> n;
    for (const TZAM_GPEintrag& e : AListe)
        n << e.Nummer;
    return n;
}

// Builds a branch record with only the fields these tests check. The first pair becomes the OrgeId
// part and the second the OrgeEbene part, as the reads at 122 and 123 show. All other fields keep
// their defaults.
TZAM_Filiale Filiale(int ANummer, const QString& AName, bool ATeamsport, TIntPair AOrge, TIntPair AEbene)
{
    TZAM_Filiale f;
    f.Nummer = ANummer;
    f.Name = AName;
    f.TeamsportPlus = ATeamsport;
    f.OrgeId = {AOrge, AEbene};
    return f;
}
} // namespace

// Each test slot runs once per engine row from ZAM_MotorenDaten. Each run builds its own
// environment in FUmg, and cleanup drops it again, so no rows carry over from one run to the next.
class TestStammdaten : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    // Dereferences FUmg, so it may only be called after the running test has created its
    // environment.
    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }

    // Writes a storage place row straight into the table, bypassing the servers under test. The
    // three-part id goes into id1..id3, and the in-operation flag is stored as 1 or 0.
    void Lagerort(const TIntTrio& AId, int ALager, const QString& AName, bool AInBetrieb)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, name, in_betrieb) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {AId.Id1, AId.Id2, AId.Id3, ALager, AName, AInBetrieb ? 1 : 0});
    }

private Q_SLOTS:
    // QtTest calls cleanup after every test function and every data row. Resetting here destroys
    // that row's environment before the next engine starts.
    void cleanup() { FUmg.reset(); }

    // The data function supplies the engine rows, so the test below runs once for each of them.
    void lagergruppenInIhrerReihenfolge_data() { ZAM_MotorenDaten(); }
    void lagergruppenInIhrerReihenfolge()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        const QString gruppe =
            QStringLiteral("INSERT INTO zam_lagergruppe (nummer, name, reihenfolge) VALUES (?, ?, ?)");
        // Groups are written in neither number nor order sequence (5, 0, 1), so the expected 0, 1,
        // 5 can only come from the reading side sorting. Group 0 gets no branches.
        Db().Schreiben(gruppe, {5, QStringLiteral("Lager Süd"), 2});
        Db().Schreiben(gruppe, {0, QStringLiteral("OhneLager"), 0});
        Db().Schreiben(gruppe, {1, QStringLiteral("Zentrallager"), 1});
        // The group's order, not the branch numbers.
        const QString filiale =
            QStringLiteral("INSERT INTO zam_lagergruppe_filiale (lager, filiale, reihenfolge) VALUES (?, ?, ?)");
        // Branches 17, 14 and 1 get orders 3, 1 and 2. The expected {14, 1, 17} is neither insert
        // order nor number order.
        Db().Schreiben(filiale, {1, 17, 3});
        Db().Schreiben(filiale, {1, 14, 1});
        Db().Schreiben(filiale, {1, 1, 2});
        Db().Schreiben(filiale, {5, 30, 1});

        auto server = TestDienst<IZAM_LagerEditServer>();
        const QList<TZAM_Lagergruppe> gruppen = server->Lagergruppen();
        // The group with number 0 counts as a group like any other: three groups, the first with
        // an empty branch list.
        QCOMPARE(gruppen.size(), 3);
        QCOMPARE(gruppen.at(0).Nummer, 0);
        QCOMPARE(gruppen.at(0).Name, QStringLiteral("OhneLager"));
        QVERIFY(gruppen.at(0).Filialen.isEmpty());
        QCOMPARE(gruppen.at(1).Nummer, 1);
        QCOMPARE(gruppen.at(1).Filialen, (QList<int>{14, 1, 17}));
        QCOMPARE(gruppen.at(2).Name, QStringLiteral("Lager Süd"));
        QCOMPARE(gruppen.at(2).Filialen, QList<int>{30});

        TZAM_Lagergruppe g;
        // Lagergruppe fills the caller's record and reports whether the number exists.
        QVERIFY(server->Lagergruppe(1, g));
        QCOMPARE(g.Name, QStringLiteral("Zentrallager"));
        QCOMPARE(g.Filialen, (QList<int>{14, 1, 17}));
        QVERIFY(server->Lagergruppe(0, g));
        QVERIFY(g.Filialen.isEmpty()); // nothing left over from the group read before
        // A number with no group returns false, and the record then holds Nummer 0.
        QVERIFY(!server->Lagergruppe(9, g));
        QCOMPARE(g.Nummer, 0);
    }

    void filialtabelleUndNachbarn_data() { ZAM_MotorenDaten(); }
    void filialtabelleUndNachbarn()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        auto tabelle = TestDienst<IZAM_FilialTabelle>();
        // On an empty table the highest branch is -1 and not 0, because 0 is a valid branch
        // number.
        QCOMPARE(tabelle->MaxFiliale(), -1);
        QVERIFY(tabelle->Filialen().isEmpty());

        // Branch 14 is saved twice. The second save replaces the first, so three branches remain
        // and 14 is named Hauptbahnhof. Branch 0 is saved after 14, yet the list is read back as
        // 0, 14, 17, in number order.
        TZAM_FilialTabelleSql::Speichern(Db(), Filiale(14, QStringLiteral("Bahnhof"), false, {100, 14}, {10, 1}));
        TZAM_FilialTabelleSql::Speichern(Db(), Filiale(0, QStringLiteral("Zentrale"), false, {100, 0}, {10, 1}));
        TZAM_FilialTabelleSql::Speichern(Db(), Filiale(17, QStringLiteral("Hafen"), true, {100, 17}, {10, 2}));
        TZAM_FilialTabelleSql::Speichern(Db(), Filiale(14, QStringLiteral("Hauptbahnhof"), false, {100, 14}, {10, 1}));

        const QList<TZAM_Filiale> alle = tabelle->Filialen();
        QCOMPARE(alle.size(), 3);
        QCOMPARE(alle.at(0).Nummer, 0); // 0 is a real branch
        QCOMPARE(alle.at(1).Name, QStringLiteral("Hauptbahnhof"));
        QCOMPARE(alle.at(2).Nummer, 17);
        // The highest number among 0, 14 and 17.
        QCOMPARE(tabelle->MaxFiliale(), 17);

        TZAM_Filiale f;
        QVERIFY(tabelle->Filiale(17, f));
        QVERIFY(f.TeamsportPlus);
        QCOMPARE(f.OrgeId.OrgeId, TIntPair(100, 17));
        QCOMPARE(f.OrgeId.OrgeEbene, TIntPair(10, 2));
        QVERIFY(tabelle->Filiale(14, f));
        QVERIFY(!f.TeamsportPlus);
        // Both a negative and an unknown number are not found.
        QVERIFY(!tabelle->Filiale(-1, f));
        QVERIFY(!tabelle->Filiale(99, f));

        // Each neighbour pair is stored once, in one direction only.
        Db().Schreiben(
            QStringLiteral("INSERT INTO zam_filiale_nachbar (filiale1, filiale2) VALUES (12, 14), (17, 21)"));
        auto fg = TestDienst<IZAM_FGSystems>();
        // The lookup is symmetric (14,12 and 21,17 hold). It is not transitive across pairs (12,17
        // does not hold), and a branch is not its own neighbour.
        QVERIFY(fg->AreStoresAdjacent(12, 14));
        QVERIFY(fg->AreStoresAdjacent(14, 12));
        QVERIFY(fg->AreStoresAdjacent(21, 17));
        QVERIFY(!fg->AreStoresAdjacent(12, 17));
        QVERIFY(!fg->AreStoresAdjacent(14, 21));
        QVERIFY(!fg->AreStoresAdjacent(12, 12));
    }

    void partnerNameUndSuche_data() { ZAM_MotorenDaten(); }
    void partnerNameUndSuche()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        // Key and Nummer differ on purpose. {1,13} carries number 113, and {4,12} shares number 12
        // with {1,12} under another kind, so number searches must stay within the kind. The
        // percent sign in one name serves the pattern checks below.
        const QList<TZAM_GPEintrag> partner = {
            {{0, 0}, 0, QStringLiteral("Niemand"), gpaMitarbeiter}, // must never answer for the empty key
            {{1, 11}, 11, QStringLiteral("Anna Albers"), gpaMitarbeiter},
            {{1, 12}, 12, QStringLiteral("Jörg Öztürk"), gpaMitarbeiter},
            {{1, 13}, 113, QStringLiteral("Hanna 100% Einsatz"), gpaMitarbeiter},
            {{4, 11}, 500, QStringLiteral("Anna Kundin"), gpaKunde},
            {{4, 12}, 12, QStringLiteral("Kunde Zwölf"), gpaKunde},
        };
        for (const TZAM_GPEintrag& e : partner)
            TZAM_GPListenServerSql::Speichern(Db(), e);
        auto gp = TestDienst<IZAM_GPListenServer>();

        // The empty key finds nothing, even though a row with key {0,0} is stored; an unknown key
        // also gives an empty name.
        QCOMPARE(gp->Name(TIntPair()), QString());
        QCOMPARE(gp->Name({1, 99}), QString());
        QCOMPARE(gp->Name({1, 12}), QStringLiteral("Jörg Öztürk"));
        QCOMPARE(gp->Name({4, 11}, 0), QStringLiteral("Anna Kundin"));

        // Name part in any letter case, umlauts included; the kind filters.
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral("ANNA"), gpaMitarbeiter)), (QList<int>{11, 113}));
        // Matching is by name part, so in the line above "ANNA" also found "Hanna". Here the
        // customer kind leaves only 500.
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral("anna"), gpaKunde)), QList<int>{500});
        // Upper-case Ö matches the lower-case ö, so case folding reaches beyond Latin letters.
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral("ÖZT"), gpaMitarbeiter)), QList<int>{12});
        QVERIFY(gp->Suchen(QStringLiteral("Anna"), gpaLieferant).isEmpty());
        // By number, within the kind.
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral("12"), gpaMitarbeiter)), QList<int>{12});
        // Spaces around the number are ignored. Number 12 under the customer kind is partner
        // {4,12}, not the employee.
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral(" 12 "), gpaKunde)), QList<int>{12});
        // The hit carries its key {1,13} and its kind, not only the number 113 searched for.
        const QList<TZAM_GPEintrag> treffer = gp->Suchen(QStringLiteral("113"), gpaMitarbeiter);
        QCOMPARE(treffer.size(), 1);
        QCOMPARE(treffer.at(0).GepNr, TIntPair(1, 13));
        QCOMPARE(treffer.at(0).Art, int(gpaMitarbeiter));
        // Pattern characters are plain text.
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral("100%"), gpaMitarbeiter)), QList<int>{113});
        // Neither customer name contains % or _, so an empty result shows that these characters
        // are not treated as wildcards.
        QVERIFY(gp->Suchen(QStringLiteral("%"), gpaKunde).isEmpty());
        QVERIFY(gp->Suchen(QStringLiteral("_"), gpaKunde).isEmpty());

        // Updating a partner updates its search text as well.
        TZAM_GPListenServerSql::Speichern(Db(), {{4, 11}, 500, QStringLiteral("Berta Kundin"), gpaKunde});
        // The resaved name replaces the old search text, so the old name part no longer matches.
        QVERIFY(gp->Suchen(QStringLiteral("anna"), gpaKunde).isEmpty());
        QCOMPARE(Nummern(gp->Suchen(QStringLiteral("berta"), gpaKunde)), QList<int>{500});

        // Client 2 is saved before client 1, yet Mandanten returns them ordered by number.
        TZAM_GPListenServerSql::Speichern(Db(), {{3, 2}, 2, QStringLiteral("Onlineshop"), gpaMandant});
        TZAM_GPListenServerSql::Speichern(Db(), {{3, 1}, 1, QStringLiteral("Zentrale"), gpaMandant});
        QCOMPARE(Nummern(TestDienst<IZAM_MandListeServer>()->Mandanten()), (QList<int>{1, 2}));
    }

    void lagerorteInBetriebUndZaehldatum_data() { ZAM_MotorenDaten(); }
    void lagerorteInBetriebUndZaehldatum()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        // Places are inserted out of id order. C-01 is not in operation, and warehouse 2 reuses
        // the name A-01.
        Lagerort({1, 1, 2}, 1, QStringLiteral("B-01"), true);
        Lagerort({1, 1, 1}, 1, QStringLiteral("A-01"), true);
        Lagerort({1, 1, 3}, 1, QStringLiteral("C-01"), false);
        Lagerort({2, 1, 1}, 2, QStringLiteral("A-01"), true);
        auto inv = TestDienst<IZAM_LagerInventurServer>();
        QVERIFY(inv->LagerortInBetrieb({1, 1, 1}));
        QVERIFY(!inv->LagerortInBetrieb({1, 1, 3}));
        // An id with no place counts as not in operation.
        QVERIFY(!inv->LagerortInBetrieb({9, 9, 9}));

        const QDate datum(2024, 3, 15);
        // The date is set on a place that is not in operation too. The call with an empty list
        // changes nothing, as the reads below show.
        inv->ZaehldatumSetzen({{1, 1, 1}, {1, 1, 3}}, datum);
        inv->ZaehldatumSetzen({}, datum);
        // Warehouse 1 lists all three places, including the one not in operation, ordered by name
        // A-01, B-01, C-01.
        QList<TZAM_Zaehlplatz> plaetze = inv->Zaehlplaetze(1);
        QCOMPARE(plaetze.size(), 3);
        QCOMPARE(plaetze.at(0).LagerortId, TIntTrio(1, 1, 1));
        QCOMPARE(plaetze.at(0).Zaehldatum, datum);
        QCOMPARE(plaetze.at(1).Name, QStringLiteral("B-01"));
        QVERIFY(plaetze.at(1).Zaehldatum.isNull());
        QCOMPARE(plaetze.at(2).Zaehldatum, datum);
        // The date was set by id, so warehouse 2's A-01 stays uncounted.
        QVERIFY(inv->Zaehlplaetze(2).at(0).Zaehldatum.isNull()); // same name, other warehouse
        QVERIFY(inv->Zaehlplaetze(3).isEmpty());

        // Names in code-point order on both engines, whatever the server's collation.
        QStringList namen{QStringLiteral("a-2"), QStringLiteral("B-1"), QStringLiteral("Ä-1"), QStringLiteral("a 1"),
                          QStringLiteral("Z-9")};
        // Ids {4,1,1} to {4,1,5} take the names in list order.
        for (int i = 0; i < namen.size(); ++i)
            Lagerort({4, 1, i + 1}, 4, namen.at(i), true);
        QStringList gelesen;
        for (const TZAM_Zaehlplatz& p : inv->Zaehlplaetze(4))
            gelesen << p.Name;
        // QStringList::sort compares case-sensitively by UTF-16 code unit: B (66), Z (90), a (97),
        // Ä (196). For "a 1" against "a-2" the space (32) sorts before the dash (45). The expected
        // order is therefore B-1, Z-9, a 1, a-2, Ä-1.
        namen.sort();
        QCOMPARE(gelesen, namen);

        // More places than one statement takes, and a null date clears.
        QList<TIntTrio> viele;
        // Zero-padded names P-001 to P-250 make name order equal id order. Index 120 is then
        // P-121, a place well past the first batch, and last() is P-250.
        for (int i = 1; i <= 250; ++i) {
            Lagerort({3, 1, i}, 3, QStringLiteral("P-%1").arg(i, 3, 10, QLatin1Char('0')), true);
            viele << TIntTrio(3, 1, i);
        }
        inv->ZaehldatumSetzen(viele, datum);
        plaetze = inv->Zaehlplaetze(3);
        QCOMPARE(plaetze.size(), 250);
        QCOMPARE(plaetze.last().Zaehldatum, datum);
        QCOMPARE(plaetze.at(120).Zaehldatum, datum);
        // The null date clears only {1,1,1}. Index 2, C-01, keeps the date set earlier.
        inv->ZaehldatumSetzen({{1, 1, 1}}, QDate());
        QVERIFY(inv->Zaehlplaetze(1).at(0).Zaehldatum.isNull());
        QCOMPARE(inv->Zaehlplaetze(1).at(2).Zaehldatum, datum);
    }

    void demoStammdaten_data() { ZAM_MotorenDaten(); }
    void demoStammdaten()
    {
        ZAM_MOTOR(m);
        FUmg = std::make_unique<TZAM_TestUmgebung>(m);
        // Parts of the demo data are checked as lower bounds and parts as exact values; exact
        // values are used where the checks below depend on them.
        FUmg->DemoAnlegen();
        const QList<TZAM_Lagergruppe> gruppen = TestDienst<IZAM_LagerEditServer>()->Lagergruppen();
        QVERIFY(gruppen.size() >= 2);
        QCOMPARE(gruppen.at(0).Name, QStringLiteral("OhneLager"));
        QVERIFY(gruppen.at(0).Filialen.isEmpty());
        QCOMPARE(gruppen.at(1).Nummer, 1);
        QVERIFY(gruppen.at(1).Filialen.size() >= 3);

        // Every branch of the warehouse is in the branch table, one of them team sport plus.
        auto tabelle = TestDienst<IZAM_FilialTabelle>();
        // Counts the team-sport-plus branches of warehouse 1; exactly one is expected.
        int teamsport = 0;
        for (int nr : gruppen.at(1).Filialen) {
            TZAM_Filiale f;
            // On failure, the message names the branch number that was not found.
            QVERIFY2(tabelle->Filiale(nr, f), qPrintable(QString::number(nr)));
            QVERIFY(!f.Name.isEmpty());
            QVERIFY(!f.OrgeId.IsNull());
            teamsport += f.TeamsportPlus ? 1 : 0;
        }
        QCOMPARE(teamsport, 1);
        // The table also holds branches outside warehouse 1, such as 30 and 40.
        QVERIFY(tabelle->Filialen().size() > gruppen.at(1).Filialen.size());
        // The second warehouse has a branch of its own, its booking branch once chosen; the
        // third is a team-sport-plus warehouse of one branch with a processing preparation.
        QCOMPARE(ZAMParameter().GetIntegerValueByName(QStringLiteral("LAGERANZ")), 3);
        QCOMPARE(gruppen.size(), 4);
        QCOMPARE(gruppen.at(2).Nummer, 2);
        QCOMPARE(gruppen.at(2).Filialen, QList<int>{30});
        QCOMPARE(gruppen.at(3).Filialen, QList<int>{40});
        TZAM_Filiale ts;
        QVERIFY(tabelle->Filiale(40, ts) && ts.TeamsportPlus && ts.LVBenutzen);
        // Branch 21 keeps no warehouse management.
        QVERIFY(tabelle->Filiale(21, ts) && !ts.LVBenutzen);
        QVERIFY(!gruppen.at(1).Filialen.contains(30));
        TZAM_Filiale sued;
        QVERIFY(tabelle->Filiale(30, sued));
        QCOMPARE(sued.Name, QStringLiteral("Außenlager Süd"));

        auto inv = TestDienst<IZAM_LagerInventurServer>();
        // This place of warehouse 1 exists in the demo but is not in operation.
        QVERIFY(!inv->LagerortInBetrieb(TrioAusPair(CZAM_Lagerverwaltung_Halle, 1)));
        int inBetrieb = 0, gezaehlt = 0;
        const QList<TZAM_Zaehlplatz> plaetze = inv->Zaehlplaetze(1);
        // The demo has places both in and out of operation, and some already carry a count date.
        QVERIFY(plaetze.size() >= 12);
        for (const TZAM_Zaehlplatz& p : plaetze) {
            inBetrieb += inv->LagerortInBetrieb(p.LagerortId) ? 1 : 0;
            gezaehlt += p.Zaehldatum.isValid() ? 1 : 0;
        }
        QVERIFY(inBetrieb > 0 && inBetrieb < plaetze.size());
        QVERIFY(gezaehlt > 0);

        // Printer type 0 resolves to "PDF"; at least two printers and two clients exist.
        QCOMPARE(TestDienst<IZAM_DruckerKonfig>()->DruckerFuerTyp(0), QStringLiteral("PDF"));
        QVERIFY(TestDienst<IZAM_DruckerKonfig>()->Drucker().size() >= 2);
        QVERIFY(TestDienst<IZAM_MandListeServer>()->Mandanten().size() >= 2);

        // Carla Cordes is an employee without user.
        const QList<TZAM_GPEintrag> carla =
            TestDienst<IZAM_GPListenServer>()->Suchen(QStringLiteral("cordes"), gpaMitarbeiter);
        QCOMPARE(carla.size(), 1);
        // A null pair means no user is linked to this employee.
        QVERIFY(TestDienst<IZAM_RechteServer>()->BenutzerZuMitarbeiter(carla.at(0).GepNr).IsNull());

        // A warehouse's place stock is its branches' stock (BF), per article size and stock type;
        // every area has a place, and free and blocked goods lie in the demo. Transport stock
        // (type 40) lies on no place: it is the open pieces of the goods slips. The headband 100012
        // disagrees on purpose (its count stops at the consistency test): one piece more on its place.
        const QString platz = QStringLiteral(
            "SELECT o.lager, b.prod_id2, b.groesse, b.bestandsart, SUM(b.menge) FROM zam_bestand b JOIN zam_lagerort o "
            "ON o.id1 = b.lo_id1 AND o.id2 = b.lo_id2 AND o.id3 = b.lo_id3 WHERE b.menge > 0 "
            "GROUP BY o.lager, b.prod_id2, b.groesse, b.bestandsart ORDER BY 1, 2, 3, 4");
        // The CASE is added after SUM, so every size and stock type group of article 100012 gets
        // one piece more. Type 40 is left out here because it lies on no place.
        const QString bf = QStringLiteral(
            "SELECT f.lager, b.prod_id2, b.groesse, b.bestandsart, SUM(b.menge) + CASE b.prod_id2 WHEN 100012 THEN 1 "
            "ELSE 0 END FROM zam_bf b JOIN zam_filiale f ON f.nummer = b.filiale WHERE b.menge > 0 AND "
            "b.bestandsart <> 40 GROUP BY f.lager, b.prod_id2, b.groesse, b.bestandsart ORDER BY 1, 2, 3, 4");
        // Turns each row into space-joined text, so the two results compare as string lists and a
        // failure shows the differing rows.
        auto zeilen = [&](const QString& ASql) {
            QStringList z;
            const TZAM_Zeilen ergebnis = Db().Lesen(ASql);
            for (const QVariantList& r : ergebnis.Zeilen()) {
                QStringList teile;
                for (const QVariant& v : r)
                    teile << v.toString();
                z << teile.join(u' ');
            }
            return z;
        };
        QCOMPARE(zeilen(platz), zeilen(bf));
        // Nine distinct areas in warehouse 1 and three stock types in branch stock.
        QCOMPARE(Db().LesenWert(QStringLiteral("SELECT COUNT(DISTINCT bereich) FROM zam_lagerort WHERE lager = 1")).toInt(), 9);
        QCOMPARE(Db().LesenWert(QStringLiteral("SELECT COUNT(DISTINCT bestandsart) FROM zam_bf")).toInt(), 3);
        // Total transport stock must equal the open pieces of the matching slips: ordered minus
        // received minus missing.
        QCOMPARE(Db().LesenWert(QStringLiteral("SELECT SUM(menge) FROM zam_bf WHERE bestandsart = 40")).toInt(),
                 Db().LesenWert(QStringLiteral("SELECT SUM(p.menge - p.erhalten - p.fehlmenge) FROM zam_bnep p JOIN "
                                               "zam_bne n ON n.id1 = p.bne_id1 AND n.id2 = p.bne_id2 AND "
                                               "n.id3 = p.bne_id3 WHERE n.typ = 70 AND n.eingang_art = 1"))
                     .toInt());
    }
};

QTEST_MAIN(TestStammdaten)
#include "tst_stammdaten.moc"
