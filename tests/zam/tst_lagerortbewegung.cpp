// The movement service's manual movements on both engines: stock receipts and issues change place
// stock, branch stock and journal together or not at all; the content of a place lists its loose
// goods per branch and its containers; a container moves with everything in it, never onto itself
// or into another warehouse; the consistency test finds place stock that BF does not carry.
#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TLVLZMani.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_LVLB_BF_Tester.h"
#include "TZAM_Lagerort_Info.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using TA = TZAM_TestArtikel;
using TL = TZAM_TestLager;

const TIntTrio CC3{1, 9, 3};   // a second container on P2, assigned to branch 10 as a place
const TIntTrio CP20{2, 1, 1};  // a place of warehouse 2
const TIntTrio CKube{1, 9, 4}; // a container on P1, on transport with its slip printed

// The shoe test article's id, used as the product of every booking line Zeile builds and of all
// stock that TOrtTest sets up.
TInt32Trio Schuh()
{
    return TA::A(TA::Schuh).Id();
}

// Builds one booking line for the shoe and the given branch, setting Menge.Me[size] = quantity for
// each pair. For example, Zeile(10, {{1, 3}, {2, 2}}) gives branch 10 with 3 of size 1 and 2 of
// size 2, while an empty list gives a line with no quantity at all, as the "Menge 0" case needs.
TZAM_Intv100_Sortiment_MeMitProduktIdMitFil Zeile(int AFiliale, const QList<QPair<int, int>>& AGroessen)
{
    TZAM_Intv100_Sortiment_MeMitProduktIdMitFil z;
    z.ProduktId = Schuh();
    z.Filiale = qint16(AFiliale);
    for (const auto& [gr, menge] : AGroessen)
        z.Menge.Me[gr] = menge;
    // Runs only after every size has been filled in, so it works on the complete Me map.
    z.Menge.MinMax_Bestimmen();
    return z;
}

// P1: 4 pieces of size 1 of branch 10, 6 of 11. P2: 5 of size 1 (branch 11, 2 of them reserved
// for branch 10), the containers C (2 of size 2) with C2 in it (1 of size 3) and C3.
class TOrtTest
{
public:
    // Db is a reference into Umg's backend, which works only because Umg is declared before Db and
    // members initialise in declaration order. Articles and warehouses must exist before the extra
    // places, the container row, the stock and the reservation that refer to them are written.
    explicit TOrtTest(TZAM_TestUmgebung::TMotor AMotor) : Umg(AMotor), Db(Umg.Backend().Datenbank())
    {
        TA::Anlegen(Db);
        TL::Anlegen(Db);
        // Ten placeholders: the place's id trio, warehouse, art, name, assigned branch, and the id
        // trio of the place it stands on. CP20 gets null for that trio and branch -1.
        const QString ort = QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, filiale, "
                                           "auf_id1, auf_id2, auf_id3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Db.Schreiben(ort, {CC3.Id1, CC3.Id2, CC3.Id3, 1, 3, QStringLiteral("1-9-3"), 10, 1, 1, 2});
        Db.Schreiben(
            ort, {CP20.Id1, CP20.Id2, CP20.Id3, 2, 0, QStringLiteral("2-1-1"), -1, QVariant(), QVariant(), QVariant()});
        Db.Schreiben(ort, {CKube.Id1, CKube.Id2, CKube.Id3, 1, 3, QStringLiteral("1-9-4"), -1, 1, 1, 1});
        // Both flags set to 1 on CKube are what make the "in einen Behaelter auf Transport" case
        // report two messages, in that order.
        Db.Schreiben(QStringLiteral("INSERT INTO zam_behaelter (id1, id2, id3, auf_transport, wbs_gedruckt) "
                                    "VALUES (1, 9, 4, 1, 1)"));
        // Arguments, as file tst_listdruck.cpp also shows: place, product, size, stock type,
        // quantity, branch. So this row is 4 of size 1 for branch 10.
        TL::Bestand(Db, TL::P1, Schuh(), 1, 1, 4, 10);
        TL::Bestand(Db, TL::P1, Schuh(), 1, 1, 6, 11);
        TL::Bestand(Db, TL::P2, Schuh(), 1, 1, 5, 11);
        TL::Bestand(Db, TL::C, Schuh(), 2, 1, 2, 11);
        TL::Bestand(Db, TL::C2, Schuh(), 3, 1, 1, 11);
        // Reserves 2 of size 1 at place 1-1-2 for branch 10. That leaves 3 of P2's 5 pieces
        // unreserved, so the issue of 4 in "Abgang reservierter Stuecke" must fail.
        Db.Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                    "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                    "filiale, menge) VALUES (1, 1, 2, ?, ?, ?, 1, 1, 1, 5001, 0, 1, 10, 2)"),
                     {Schuh().Id1, Schuh().Id2, Schuh().Id3});
        Bew = Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>();
        Struktur = Glob_WWSServerFactoryClass().Create<IZAM_LagerEditServer>();
    }
    // Counts every journal row. The tests use it to show that refused or unbooked calls wrote
    // nothing.
    int Journal() { return Db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")).toInt(); }
    // Returns the trio the place stands on, or a default TIntTrio when auf_id1 is null, as it is
    // for CP20.
    TIntTrio Auf(const TIntTrio& AOrt)
    {
        const TZAM_Zeilen z = Db.Lesen(QStringLiteral("SELECT auf_id1, auf_id2, auf_id3 FROM zam_lagerort WHERE "
                                                      "id1 = ? AND id2 = ? AND id3 = ?"),
                                       {AOrt.Id1, AOrt.Id2, AOrt.Id3});
        return z.Wert(0, 0).isNull() ? TIntTrio()
                                     : TIntTrio(z.Wert(0, 0).toInt(), z.Wert(0, 1).toInt(), z.Wert(0, 2).toInt());
    }
    // The rows of a content or stock list as "branch container product size quantity".
    static QStringList Zeilen(const TVRList& AListe)
    {
        QStringList z;
        for (int i = 0; i < AListe.GetRowCount(); ++i)
            z << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(AListe.GetCell(i, 2).IsNull() ? QStringLiteral("-") : AListe.GetCellValueAsString(i, 2),
                          AListe.GetCell(i, 6).IsNull() ? QStringLiteral("-")
                                                        : AListe.GetCellValueAsIntTrio(i, 6).ToText(),
                          AListe.GetCell(i, 7).IsNull() ? QStringLiteral("-")
                                                        : AListe.GetCellValueAsInt32Trio(i, 7).ToText(),
                          AListe.GetCell(i, 20).IsNull() ? QStringLiteral("-") : AListe.GetCellValueAsString(i, 20),
                          AListe.GetCellValueAsString(i, 10));
        return z;
    }

    TZAM_TestUmgebung Umg;
    // Bound to the database of Umg, so it is valid only as long as this object lives.
    TZAM_Datenbank& Db;
    std::unique_ptr<IZAM_LagerBewegungEditServer> Bew;
    std::unique_ptr<IZAM_LagerEditServer> Struktur;
};

// One receipt or issue case. Ort is the source for an issue and the target for a receipt. Buchen
// false asks for the check only. Ergebnis is the expected return. Aenderungen is the expected
// stock difference, keyed as TL::Differenz keys it. Meldungen are the message coordinates
// expected, in order.
struct TZuAbFall
{
    const char* Name;
    int Modus;
    TIntTrio Ort;
    QList<TZAM_Intv100_Sortiment_MeMitProduktIdMitFil> Zeilen;
    bool Buchen;
    bool Ergebnis;
    QMap<QString, qint64> Aenderungen;
    QList<TInfoKoord> Meldungen;
};

// The list is a function-local static, built once on first use, so the row index that
// zuAbgang_data stores stays valid in zuAbgang. For example, "Abgang zweier Filialen" takes 4 of
// branch 10 and 6 of branch 11 from P1, so the place loses 10 in one key and the two branches lose
// 4 and 6. "Abgang ueber den Filialbestand" asks 5 of branch 10, which holds only 4 on P1.
const QList<TZuAbFall>& ZuAbFaelle()
{
    const TInt32Trio s = Schuh();
    // The stock type used in every TL::B and TL::F key. It matches the value TOrtTest passes to
    // TL::Bestand.
    const int fr = 1;
    // clang-format off
    static const QList<TZuAbFall> f = {
        {"Zugang zwei Groessen", CZAM_LagerZugang, TL::P2, {Zeile(10, {{1, 3}, {2, 2}})}, true, true,
         {{TL::B(TL::P2, s, 1, fr), 3}, {TL::B(TL::P2, s, 2, fr), 2}, {TL::F(s, 10, fr, 1), 3},
          {TL::F(s, 10, fr, 2), 2}}, {}},
        {"Zugang nur geprueft", CZAM_LagerZugang, TL::P2, {Zeile(10, {{1, 3}})}, false, true, {}, {}},
        {"Abgang zweier Filialen", CZAM_LagerAbgang, TL::P1, {Zeile(10, {{1, 4}}), Zeile(11, {{1, 6}})}, true, true,
         {{TL::B(TL::P1, s, 1, fr), -10}, {TL::F(s, 10, fr, 1), -4}, {TL::F(s, 11, fr, 1), -6}}, {}},
        {"Abgang ueber den Filialbestand", CZAM_LagerAbgang, TL::P1, {Zeile(10, {{1, 5}})}, true, false, {},
         {CZAM_Info_Lagbew_FilialbestandReichtNicht}},
        // Two lines of one size are checked together: 3 + 8 is more than the place holds.
        {"Abgang ueber den Platzbestand", CZAM_LagerAbgang, TL::P1, {Zeile(10, {{1, 3}}), Zeile(11, {{1, 8}})}, true,
         false, {}, {CZAM_Info_Lagbew_BestandReichtNicht}},
        {"Abgang reservierter Stuecke", CZAM_LagerAbgang, TL::P2, {Zeile(11, {{1, 4}})}, true, false, {},
         {CZAM_Info_Lagbew_Reserviert}},
        {"Filiale eines anderen Lagers", CZAM_LagerZugang, TL::P2, {Zeile(20, {{1, 1}})}, true, false, {},
         {CZAM_Info_Lagbew_FilialeFremd}},
        {"Platz eines anderen Lagers", CZAM_LagerZugang, CP20, {Zeile(10, {{1, 1}})}, true, false, {},
         {CZAM_Info_Lagbew_FremdesLager}},
        {"Menge 0", CZAM_LagerZugang, TL::P2, {Zeile(10, {})}, true, false, {}, {CZAM_Info_Lagbew_MengeUngueltig}},
        {"negative Menge", CZAM_LagerAbgang, TL::P1, {Zeile(10, {{1, 1}, {2, -1}})}, true, false, {},
         {CZAM_Info_Lagbew_MengeUngueltig}},
    };
    // clang-format on
    return f;
}

} // namespace

class TestLagerortbewegung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zuAbgang_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("fall");
        // Every case runs once per engine. Rows are named "engine: case", and "fall" is the index
        // into ZuAbFaelle.
        for (const auto& [motor, name] :
             {std::pair{TZAM_TestUmgebung::tmSQLite, "sqlite"}, {TZAM_TestUmgebung::tmPostgres, "postgres"}})
            for (int i = 0; i < ZuAbFaelle().size(); ++i)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1: %2").arg(QLatin1String(name), QString::fromUtf8(ZuAbFaelle().at(i).Name))))
                    << int(motor) << i;
    }
    void zuAbgang()
    {
        ZAM_MOTOR(m);
        QFETCH(int, fall);
        const TZuAbFall& f = ZuAbFaelle().at(fall);
        TOrtTest t(m);
        const auto vorher = TL::Stand(t.Db);
        TZAM_InfoMeldungListe meldungen;
        const bool zugang = f.Modus == CZAM_LagerZugang;
        // A receipt passes an empty source and an issue an empty target. The pair (3, 4) given
        // here is expected back as mita_id1 3 in each journal row.
        QCOMPARE(t.Bew->LagerZuAbgang_Buchen(f.Modus, zugang ? TIntTrio() : f.Ort, zugang ? f.Ort : TIntTrio(),
                                             f.Zeilen, 1, TIntPair(3, 4), meldungen, f.Buchen),
                 f.Ergebnis);
        // For refused or check-only cases the expected map is empty, so any partial write to place
        // or branch stock would fail here.
        QCOMPARE(TL::Differenz(vorher, TL::Stand(t.Db)), f.Aenderungen);
        QList<TInfoKoord> gemeldet;
        for (const auto& e : meldungen.Eintraege())
            gemeldet.append(e.Koord);
        QCOMPARE(gemeldet, f.Meldungen);
        // One journal row per branch and size: the gain or loss of the line's branch by the worker.
        const TZAM_Zeilen j = t.Db.Lesen(QStringLiteral("SELECT korrekturart, von_filiale, an_filiale, mita_id1, "
                                                        "menge FROM zam_bewegung ORDER BY von_filiale, groesse"));
        // The expected number of journal rows is the number of keys starting with 'F' when the
        // case books and succeeds. For example, "Zugang zwei Groessen" has two such keys and so
        // expects 2 rows, while "Zugang nur geprueft" expects 0 because Buchen is false.
        const qsizetype bfZeilen = std::count_if(f.Aenderungen.keyBegin(), f.Aenderungen.keyEnd(),
                                                 [](const QString& k) { return k.startsWith(QLatin1Char('F')); });
        QCOMPARE(j.Anzahl(), f.Ergebnis && f.Buchen ? int(bfZeilen) : 0);
        for (int i = 0; i < j.Anzahl(); ++i) {
            // Receipts and issues are told apart only by the korrekturart code. In every row the
            // from and to branch must match.
            QCOMPARE(j.Wert(i, 0).toInt(), zugang ? 66 : 62);
            QCOMPARE(j.Wert(i, 1).toInt(), j.Wert(i, 2).toInt());
            QCOMPARE(j.Wert(i, 3).toInt(), 3);
        }
        // After the call, whether it succeeded or was refused, ZAMBuchung must report nothing
        // open.
        QVERIFY(!ZAMBuchung().IstOffen());
    }

    // Loose goods per branch (reserved pieces their branch's, the rest the place's assignment or
    // none), then the containers standing on the place; what stands in them is theirs.
    void lagerortinhalt_data() { ZAM_MotorenDaten(); }
    void lagerortinhalt()
    {
        ZAM_MOTOR(m);
        TOrtTest t(m);
        TVRList liste;
        const QString s = Schuh().ToText();
        // With P2 unassigned, the 3 unreserved pieces show as branch -1 and the 2 reserved ones as
        // branch 10. The containers follow with quantity 0 and no product or size: 1-9-1 with no
        // branch, 1-9-3 with its own branch 10.
        QVERIFY(t.Bew->Lagerortinhalt_Lesen(TL::P2, liste));
        QCOMPARE(TOrtTest::Zeilen(liste),
                 QStringList({QStringLiteral("-1 - %1 1 3").arg(s), QStringLiteral("10 - %1 1 2").arg(s),
                              QStringLiteral("-1 1-9-1 - - 0"), QStringLiteral("10 1-9-3 - - 0")}));
        // The return of the assignment is not checked. The later list and FilialZuordnung_Lesen
        // show the effect instead.
        t.Bew->Lagerort_FilialeZuordnen(11, TL::P2);
        t.Bew->Lagerort_FilialeZuordnen(11, TL::C);
        QCOMPARE(t.Bew->FilialZuordnung_Lesen(TL::C, 0), 11);
        QVERIFY(t.Bew->Lagerortinhalt_Lesen(TL::P2, liste));
        // With P2 now assigned to 11, the loose 3 move to branch 11 and the reserved 2 stay with
        // 10. C shows its new branch 11, while 1-9-3 keeps 10.
        QCOMPARE(TOrtTest::Zeilen(liste),
                 QStringList({QStringLiteral("10 - %1 1 2").arg(s), QStringLiteral("11 - %1 1 3").arg(s),
                              QStringLiteral("11 1-9-1 - - 0"), QStringLiteral("10 1-9-3 - - 0")}));
        // A container's own goods: its delivery branch.
        QVERIFY(t.Bew->Lagerortinhalt_Lesen(TL::C2, liste));
        QCOMPARE(TOrtTest::Zeilen(liste), QStringList{QStringLiteral("11 1-9-2 %1 3 1").arg(s)});
        // An unknown place returns false and empties the list, which still held rows from the read
        // before.
        QVERIFY(!t.Bew->Lagerortinhalt_Lesen(TIntTrio(1, 7, 7), liste));
        QCOMPARE(liste.GetRowCount(), 0);
        // A branch of another warehouse is refused, nothing stored.
        QVERIFY_THROWS_EXCEPTION(EZAM_Exception, t.Bew->Lagerort_FilialeZuordnen(20, TL::P1));
        // Still -1, so the refused assignment left P1 without a branch.
        QCOMPARE(t.Bew->FilialZuordnung_Lesen(TL::P1, 2), -1);
    }

    void behaelterUmsetzen_data() { ZAM_MotorenDaten(); }
    // Each refused case is tried both through the check and through the booking, and only the
    // booking's messages are compared. Afterwards both containers must still stand where they did
    // and the journal must be empty.
    void behaelterUmsetzen()
    {
        ZAM_MOTOR(m);
        TOrtTest t(m);
        const auto vorher = TL::Stand(t.Db);
        const struct
        {
            const char* Name;
            TIntTrio Behaelter, Ziel;
            QList<TInfoKoord> Meldungen;
        } faelle[] = {
            {"auf sich selbst", TL::C, TL::C, {CZAM_Info_Lagbew_BehaelterZyklus}},
            {"in den eigenen Inhalt", TL::C, TL::C2, {CZAM_Info_Lagbew_BehaelterZyklus}},
            {"in ein anderes Lager", TL::C, CP20, {CZAM_Info_Lagbew_FremdesLager}},
            {"in einen Behaelter auf Transport",
             TL::C2,
             CKube,
             {CZAM_Info_Lagbew_BehaelterAufTransport, CZAM_Info_Lagbew_BehaelterWBSGedruckt}},
            {"ein Platz ist kein Behaelter", TL::P1, TL::P2, {CZAM_Info_Lagbew_KeinBehaelter}},
        };
        for (const auto& f : faelle) {
            TZAM_InfoMeldungListe pruefung, buchung;
            // The check and the booking are both expected to refuse the same move.
            QVERIFY2(!t.Bew->Behaelter_Zuordnung_Pruefen(f.Behaelter, f.Ziel, pruefung), f.Name);
            QVERIFY2(!t.Bew->Behaelter_Umsetzen(f.Behaelter, f.Ziel, buchung, true, {}), f.Name);
            QList<TInfoKoord> gemeldet;
            for (const auto& e : buchung.Eintraege())
                gemeldet.append(e.Koord);
            QVERIFY2(gemeldet == f.Meldungen, f.Name);
        }
        QCOMPARE(t.Auf(TL::C), TL::P2);
        QCOMPARE(t.Auf(TL::C2), TL::C);
        QCOMPARE(t.Journal(), 0);

        // C goes from P2 onto P1 with C2 and both their goods; no stock row changes.
        TZAM_InfoMeldungListe meldungen;
        // With the fourth argument false nothing moves; C is still on P2.
        QVERIFY(t.Bew->Behaelter_Umsetzen(TL::C, TL::P1, meldungen, false, {}));
        QCOMPARE(t.Auf(TL::C), TL::P2);
        QVERIFY(t.Bew->Behaelter_Umsetzen(TL::C, TL::P1, meldungen, true, {}));
        QCOMPARE(t.Auf(TL::C), TL::P1);
        QCOMPARE(t.Auf(TL::C2), TL::C);
        // Moving a container leaves every stock row as it was. Only the place the container stands
        // on changes.
        QCOMPARE(TL::Stand(t.Db), vorher);
        TVRList liste;
        QVERIFY(t.Bew->Bestandsliste_4_Lagerort(TL::P2, liste));
        QCOMPARE(liste.GetRowCount(), 1);
        QVERIFY(t.Bew->Bestandsliste_4_Lagerort(TL::P1, liste));
        QCOMPARE(liste.GetRowCount(), 3);
        // One journal row per size carried: C's 2 of size 2 and C2's 1 of size 3, each from id3 2
        // to id3 1, with umlagerungsart 9.
        const TZAM_Zeilen j = t.Db.Lesen(QStringLiteral("SELECT von_id3, an_id3, groesse, menge, umlagerungsart "
                                                        "FROM zam_bewegung ORDER BY groesse"));
        QCOMPARE(j.Anzahl(), 2);
        QCOMPARE(j.Zeilen().at(0), (QVariantList{2, 1, 2, 2, 9}));
        QCOMPARE(j.Zeilen().at(1), (QVariantList{2, 1, 3, 1, 9}));
        // Now C2 may go onto P2, out of C.
        QVERIFY(t.Bew->Behaelter_Umsetzen(TL::C2, TL::P2, meldungen, true, {}));
        QCOMPARE(t.Auf(TL::C2), TL::P2);
        QVERIFY(!ZAMBuchung().IstOffen());
    }

    void konsistenzTest_data() { ZAM_MotorenDaten(); }
    // Both forms of the check, without and with the server, must pass on the untouched setup.
    void konsistenzTest()
    {
        ZAM_MOTOR(m);
        TOrtTest t(m);
        QVERIFY(TZAM_LVLB_BF_Tester::KonsistenzTest(Schuh()));
        // Blocked goods count too; warehouse 2 keeps its own branch stock.
        TL::Bestand(t.Db, TL::Geblockt, Schuh(), 1, 2, 3, 11);
        TL::Bestand(t.Db, CP20, Schuh(), 1, 1, 2, 20);
        QVERIFY(TZAM_LVLB_BF_Tester::KonsistenzTest(Schuh(), t.Bew.get()));
        // A piece on a place of warehouse 2 that no branch carries, one of branch 11 gone missing.
        t.Db.Schreiben(QStringLiteral("UPDATE zam_bestand SET menge = menge + 1 WHERE lo_id1 = 2"));
        t.Db.Schreiben(QStringLiteral("UPDATE zam_bf SET menge = menge - 1 WHERE filiale = 11 AND groesse = 2"));
        const QList<TZAM_LVLB_BF_Abweichung> a = t.Bew->LVLB_BF_Abweichungen({Schuh()});
        // Going by the log line checked below, each entry reads product, warehouse, size, place
        // stock, branch stock. Warehouse 1 comes first.
        QCOMPARE(a, (QList<TZAM_LVLB_BF_Abweichung>{{Schuh(), 1, 2, 2, 1}, {Schuh(), 2, 1, 3, 2}}));
        // Sizes asked one by one: only theirs; a size without difference answers none.
        QCOMPARE(t.Bew->LVLB_BF_Abweichungen({Schuh(), Schuh()}, {2, 3}),
                 (QList<TZAM_LVLB_BF_Abweichung>{{Schuh(), 1, 2, 2, 1}}));
        TInt32Trio keiner;
        // Limited to size 3, the check passes even though other sizes differ.
        QVERIFY(TZAM_LVLB_BF_Tester::KonsistenzTest({Schuh()}, keiner, t.Bew.get(), {3}));
        QVERIFY(!TZAM_LVLB_BF_Tester::KonsistenzTest(Schuh()));
        // The failed check above writes its finding to protokoll.log in the environment's
        // directory, with the numbers from warehouse 2.
        QFile protokoll(QDir(t.Umg.Verzeichnis()).filePath(QStringLiteral("protokoll.log")));
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(protokoll.readAll())
                    .contains(QStringLiteral("TZAM_LVLB_BF_Tester.KonsistenzTest: Artikel %1, Lager 2, Größe 1: "
                                             "Lagerbestand 3, Filialbestand 2")
                                  .arg(Schuh().ToText())));
        // The shirt has no difference, so it passes on its own.
        QVERIFY(TZAM_LVLB_BF_Tester::KonsistenzTest(TA::A(TA::Hemd).Id()));
        // Many products in one reading: the first of the list that fails is named.
        TInt32Trio erster;
        QVERIFY(!TZAM_LVLB_BF_Tester::KonsistenzTest({TA::A(TA::Hemd).Id(), Schuh()}, erster, t.Bew.get()));
        QCOMPARE(erster, Schuh());
    }

    // The container status of the place assignments: full, then finished with its document kept.
    void behaelterStatus_data() { ZAM_MotorenDaten(); }
    // TLVLZMani is used directly rather than through the factory. Assigning C to the document with
    // status bhsVoll writes the one zam_lvlz row that the count at the end expects.
    void behaelterStatus()
    {
        ZAM_MOTOR(m);
        TOrtTest t(m);
        TLVLZMani mani;
        const TIntTrio beleg(1, 7003, 0), kombi(1, 1, 1);
        QVERIFY(mani.Behaelter_ZuordnenZu_Beleg(TL::C, beleg, kombi, 1, bhsVoll));
        QCOMPARE(mani.Lagerort_Status_Ermitteln(TL::C), bhsVoll);
        QVERIFY(mani.Behaelter_Fertig_Setzten(TL::C));
        QCOMPARE(mani.Lagerort_Status_Ermitteln(TL::C), bhsFertig);
        TZAM_PersArt_ExtVerweis verweis;
        TIntTrio k;
        int typ = 0, status = 0;
        // The document and combination id stored with the assignment read back unchanged after the
        // status was set to finished.
        QVERIFY(mani.ExtVerweis_u_VerfKombiId_4_Lagerort(verweis, k, typ, status, TL::C));
        QCOMPARE(verweis.Id, beleg);
        QCOMPARE(k, kombi);
        // Without an assignment nothing is written.
        QCOMPARE(mani.Lagerort_Status_Ermitteln(TL::C2), bhsUnbekannt);
        // Setting C2 to finished fails and writes no row, so the count stays at 1.
        QVERIFY(!mani.Behaelter_Fertig_Setzten(TL::C2));
        QCOMPARE(t.Db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz")).toInt(), 1);
    }

    // The organisation of a place's structure element, for a container that of the place below.
    void strukturelement_data() { ZAM_MotorenDaten(); }
    void strukturelement()
    {
        ZAM_MOTOR(m);
        TOrtTest t(m);
        // A structure element of art 8 for place 1-1-2, with organisation (3, 12) at levels (1,
        // 2).
        t.Db.Schreiben(QStringLiteral("INSERT INTO zam_strukturelement (lo_id1, lo_id2, lo_id3, art, orge_id1, "
                                      "orge_id2, orge_ebene1, orge_ebene2) VALUES (1, 1, 2, 8, 3, 12, 1, 2)"));
        const TOrgeIdKompl orge{TIntPair(3, 12), TIntPair(1, 2)};
        QCOMPARE(t.Struktur->Strukturelement_Orge(TL::P2, 8), orge);
        // C2 stands in C on P2 and returns P2's organisation. Another art, or a place with no
        // element, returns a default TOrgeIdKompl.
        QCOMPARE(t.Struktur->Strukturelement_Orge(TL::C2, 8), orge);
        QCOMPARE(t.Struktur->Strukturelement_Orge(TL::P2, 7), TOrgeIdKompl());
        QCOMPARE(t.Struktur->Strukturelement_Orge(TL::P1, 8), TOrgeIdKompl());
        TZAM_Lagerort_Info info;
        QVERIFY(t.Struktur->LagerortInfo_Lesen(TL::C2, info, TQIV_Lagerort_Info_Optionen::Defaults()));
        QCOMPARE(int(info.Art), int(CZAM_LagerortArt_Behaelter));
    }
};

QTEST_MAIN(TestLagerortbewegung)
#include "tst_lagerortbewegung.moc"
