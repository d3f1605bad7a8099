// Customer staging places of the place-assignment manager, both engines: what is free and in
// which order, the place of an order kept or handed out (also when another device was faster, or
// by document key), assigning a scanned place, and an order complete on its place or on several
// places.
#include "Glob_WWSServerFactoryClass.h"
#include "TLVLZMani.h"
#include "TZAM_Datenbank.h"
#include "TZAM_LVLZServerSql.h"
#include "TZAM_TestUmgebung.h"

#include <QTest>
#include <functional>

namespace {

// Warehouse 2 gets places of area 4: KV-3 and KV-1 on its first route (stored order 0; KV-3 twice),
// KV-2 only on its demo route, KV-0 on none; KV-9 is blocked and the default customer-order place
// (99999, 2, 2) is never handed out although both lie first on the route. BEH-T stands on KV-3.
const TIntTrio CKV0{44, 1, 0}, CKV1{44, 1, 1}, CKV2{44, 1, 2}, CKV3{44, 1, 3}, CKV9{44, 1, 9}, CStandard{99999, 2, 2},
    CBehT{45, 0, 1};

TZAM_PersArt_ExtVerweis Position(int ABelegNr)
{
    return TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, TIntTrio(1, ABelegNr, 0), 1);
}

QVariantList K(const TIntTrio& A)
{
    return {A.Id1, A.Id2, A.Id3};
}

// Another device assigns the first place to its order right after this one read the free places.
class TSchnellererNachbar : public TZAM_LVLZServerSql
{
public:
    TSchnellererNachbar(TZAM_Datenbank& ADb, int ABelegNr) : TZAM_LVLZServerSql(ADb), FDb(ADb), FBelegNr(ABelegNr) {}
    QList<TZAM_Lagervorrichtung> KundenVBS_Freie(int ALager, int AHoechstens) override
    {
        const QList<TZAM_Lagervorrichtung> l = TZAM_LVLZServerSql::KundenVBS_Freie(ALager, AHoechstens);
        FDb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, "
                                     "verweis_id2, verweis_id3) VALUES (?, ?, ?, 1, 1, ?, 0)"),
                      K(l.first().Id) << FBelegNr);
        return l;
    }

private:
    TZAM_Datenbank& FDb;
    int FBelegNr;
};

} // namespace

class TestKundenVBS : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }

    // Builds a fresh demo environment on the given engine and adds warehouse 2's area-4 places and
    // route (1, 1, 9). Every slot calls it first, so each slot starts from this state rather than
    // from what an earlier slot left behind.
    void Anlegen(int AMotor)
    {
        // Destroys the old environment before the new one is built. Assigning the result of
        // make_unique directly would construct the new environment while the old one still exists.
        FUmg.reset(); // one framework at a time
        FUmg = std::make_unique<TZAM_TestUmgebung>(TZAM_TestUmgebung::TMotor(AMotor));
        FUmg->DemoAnlegen();
        // Art 3 is given only to BEH-T. Gesperrt 1 is given only to KV-9, which makes KV-9 the
        // blocked place among the seven.
        const struct
        {
            TIntTrio Id;
            const char* Name;
            int Art, Gesperrt;
        } plaetze[] = {{CKV0, "KV-0", 0, 0}, {CKV1, "KV-1", 0, 0},     {CKV2, "KV-2", 0, 0},  {CKV3, "KV-3", 0, 0},
                       {CKV9, "KV-9", 0, 1}, {CStandard, "AAA", 0, 0}, {CBehT, "BEH-T", 3, 0}};
        for (const auto& p : plaetze)
            Db().Schreiben(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, bereich, "
                                          "gesperrt) VALUES (?, ?, ?, 2, ?, ?, 4, ?)"),
                           K(p.Id) << p.Art << QString::fromLatin1(p.Name) << p.Gesperrt);
        // The route's reihenfolge is not set here. freie resets it to 0 before each case and
        // raises it to 9 in one case.
        Db().Schreiben(QStringLiteral("INSERT INTO zam_laufweg (id1, id2, id3, lager, name) VALUES (1, 1, 9, 2, 'K')"));
        // On route 9, KV-3 stands at positions 10 and 30, KV-1 at 20, KV-9 at 5 and the default
        // place at 1. KV-2 stands at position 1 of route (1, 1, 3), which is not created here.
        // KV-0 is on no route.
        for (const auto& [weg, pos, ort] :
             {std::tuple{9, 10, CKV3}, {9, 20, CKV1}, {9, 30, CKV3}, {9, 5, CKV9}, {9, 1, CStandard}, {3, 1, CKV2}})
            Db().Schreiben(QStringLiteral("INSERT INTO zam_laufweg_platz (laufweg_id1, laufweg_id2, laufweg_id3, "
                                          "pos, lo_id1, lo_id2, lo_id3) VALUES (1, 1, ?, ?, ?, ?, ?)"),
                           QVariantList{weg, pos} + K(ort));
    }
    // Puts one piece of article (1, 100002, 0), size 4, bestandsart 1, on the place. In freie such
    // a row takes the place out of the free list unless its quantity is 0.
    void Bestand(const TIntTrio& AOrt)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_bestand (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                      "groesse, bestandsart, menge) VALUES (?, ?, ?, 1, 100002, 0, 4, 1, 1)"),
                       K(AOrt));
    }
    // Assigns the place to document (1, ABelegNr, 0) with verweis_art 1 and no order type, in the
    // same shape as the row the neighbour writes.
    void Zuordnen(const TIntTrio& AOrt, int ABelegNr)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, "
                                      "verweis_id2, verweis_id3) VALUES (?, ?, ?, 1, 1, ?, 0)"),
                       K(AOrt) << ABelegNr);
    }
    // The place's assignment as "document number/order type"; empty without one.
    QString Zeile(const TIntTrio& AOrt)
    {
        // Only rows with verweis_id3 0, verweis_nummer 0 and status 0 count. Zeile therefore reads
        // an assignment differing in any of these as empty, and otherwise returns text like
        // "7001/2".
        return Db()
            .LesenWert(QStringLiteral("SELECT verweis_id2 || '/' || auftragstyp FROM zam_lvlz WHERE "
                                      "lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? AND verweis_art = 1 AND "
                                      "verweis_id3 = 0 AND verweis_nummer = 0 AND status = 0"),
                       K(AOrt))
            .toString();
    }

    // Document 7100: position 1 (2 pieces of 100002 size 4) named by order 8100, position 2 (1 of
    // 100003 size 3) by its own key, position 3 cancelled. BEH-T stands on KV-3.
    void Beleg7100()
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_atk (id1, id2) VALUES (1, 7100)"));
        for (const auto& [nr, art, gr, menge] : {std::tuple{1, 100002, 4, 2}, {2, 100003, 3, 1}, {3, 100002, 5, 5}})
            Db().Schreiben(QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                          "prod_id1, prod_id2, prod_id3, groesse, menge) "
                                          "VALUES (1, 7100, 0, ?, 1, 7100, 1, ?, 0, ?, ?)"),
                           {nr, art, gr, menge});
        // Links order (1, 8100, 0) to document 7100 under numbers 1 and 3. Number 3 carries
        // zustand "T", and position 2 gets no link row.
        for (const auto& [nr, zustand] : {std::pair{1, ""}, {3, "T"}})
            Db().Schreiben(QStringLiteral("INSERT INTO zam_atpb (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, "
                                          "pos_id1, pos_id2, pos_id3, zustand) VALUES (1, 8100, 0, ?, 1, 7100, 0, ?)"),
                           {nr, QString::fromLatin1(zustand)});
        // Sets BEH-T's auf_id to KV-3, so the "in the container" cases find pieces under KV-3
        // through BEH-T.
        Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET auf_id1 = 44, auf_id2 = 1, auf_id3 = 3 WHERE id1 = 45"));
    }
    // One zam_lvpb row: place, article id2, size, referenced document id2, reference number and
    // quantity. The branch is always 1.
    struct TStueck
    {
        TIntTrio Ort;
        int Artikel, Groesse, Verweis, Nr, Menge;
    };
    void Stuecke(const QList<TStueck>& AStuecke)
    {
        // Clears the pieces on every place with id1 44 or 45 first, so each case sees only its own
        // list and not those of earlier cases.
        Db().Schreiben(QStringLiteral("DELETE FROM zam_lvpb WHERE lo_id1 IN (44, 45)"));
        for (const TStueck& s : AStuecke)
            Db().Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, "
                                          "prod_id3, groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, "
                                          "verweis_nummer, filiale, menge) VALUES (?, ?, ?, 1, ?, 0, ?, 1, 1, ?, 0, "
                                          "?, 1, ?)"),
                           K(s.Ort) << s.Artikel << s.Groesse << s.Verweis << s.Nr << s.Menge);
    }

private Q_SLOTS:
    void freie_data() { ZAM_MotorenDaten(); }
    // Cases share one database. The four statements in the loop undo every kind of change a case
    // makes (assignments, BEH-T's position, route order, stock) before the next case applies its
    // own.
    void freie()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        auto lvlz = TestDienst<IZAM_LVLZServer>();
        const struct
        {
            const char* Name;
            std::function<void()> Vorher;
            QStringList Erwartet;
        } faelle[] = {
            {"Laufweg, dann Name", [] {}, {"KV-3", "KV-1", "KV-0", "KV-2"}},
            {"zugeordnet", [&] { Zuordnen(CKV1, 7001); }, {"KV-3", "KV-0", "KV-2"}},
            {"mit Bestand", [&] { Bestand(CKV3); }, {"KV-1", "KV-0", "KV-2"}},
            {"Bestand im Behälter darauf",
             [&] {
                 // BEH-T is moved onto KV-0 and given stock. KV-0 then drops out while KV-3 stays
                 // free, which shows that stock in a container occupies the place under it.
                 Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET auf_id1 = 44, auf_id2 = 1, auf_id3 = 0 "
                                               "WHERE id1 = 45"));
                 Bestand(CBehT);
             },
             {"KV-3", "KV-1", "KV-2"}},
            {"leerer Bestandssatz",
             [&] {
                 Bestand(CKV3);
                 // A stock row of quantity 0 does not occupy the place: the expected list equals
                 // the untouched one.
                 Db().Schreiben(QStringLiteral("UPDATE zam_bestand SET menge = 0 WHERE lo_id1 = 44"));
             },
             {"KV-3", "KV-1", "KV-0", "KV-2"}},
            {"anderer Laufweg zuerst",
             [&] { Db().Schreiben(QStringLiteral("UPDATE zam_laufweg SET reihenfolge = 9 WHERE id3 = 9")); },
             {"KV-2", "KV-0", "KV-1", "KV-3"}},
            {"alle belegt",
             [&] {
                 // All four usable places are assigned. Since KV-9 is blocked and the default
                 // place is never handed out, nothing is free.
                 for (const TIntTrio& o : {CKV0, CKV1, CKV2, CKV3})
                     Zuordnen(o, 1);
             },
             {}},
        };
        for (const auto& f : faelle) {
            Db().Schreiben(QStringLiteral("DELETE FROM zam_lvlz WHERE lo_id1 = 44"));
            Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET auf_id1 = NULL WHERE id1 = 45"));
            Db().Schreiben(QStringLiteral("UPDATE zam_laufweg SET reihenfolge = 0 WHERE id3 = 9"));
            Db().Schreiben(QStringLiteral("DELETE FROM zam_bestand WHERE lo_id1 IN (44, 45)"));
            f.Vorher();
            QStringList namen;
            for (const TZAM_Lagervorrichtung& p : lvlz->KundenVBS_Freie(2, 0))
                namen << p.Name;
            QVERIFY2(namen == f.Erwartet, qPrintable(QStringLiteral("%1: %2").arg(f.Name, namen.join(u' '))));
            // A limit of 0 returns every free place, while a limit of 1 returns at most one. For
            // the three-place cases, for example, the expected size is min(1, 3) = 1, and for
            // "alle belegt" it is 0.
            QCOMPARE(lvlz->KundenVBS_Freie(2, 1).size(), qMin(1, int(f.Erwartet.size())));
            QCOMPARE(TLVLZMani().KundenVBS_FreieVorhanden(2), !f.Erwartet.isEmpty());
        }
    }

    // One order after the other in warehouse 2, and the demo's warehouse 1.
    void zuteilen_data() { ZAM_MotorenDaten(); }
    // Cases run in order against one database, so each hand-out narrows the next. 7001 gets KV-3,
    // then 7002 gets KV-1. 7001 asking again with type 2 keeps KV-3 with erster false, and its row
    // keeps type 1. 7003 and 7004 take KV-0 and KV-2, 7005 finds nothing, and 9999 gets neither
    // place nor document key.
    void zuteilen()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        TLVLZMani mani;
        const struct
        {
            int Lager, BelegNr, Typ;
            const char* Platz;
            bool Erster;
            bool BelegBekannt = true;
        } faelle[] = {
            {2, 7001, 1, "KV-3", true},     {2, 7002, 2, "KV-1", true},     {2, 7001, 2, "KV-3", false},
            {2, 7003, 1, "KV-0", true},     {2, 7004, 1, "KV-2", true},     {2, 7005, 1, "", false},
            {2, 9999, 1, "", false, false}, {1, 7001, 1, "KVBS-02", false}, {1, 7002, 1, "KVBS-03", true},
            {1, 7003, 1, "KVBS-04", true},  {1, 7004, 1, "KVBS-01", true},  {1, 7005, 2, "KVBS-05", true},
            {1, 7006, 1, "", false},
        };
        for (const auto& f : faelle) {
            // Place and erster are preset to wrong values, so the checks prove the call overwrites
            // both, including clearing the name when it fails.
            TZAM_Lagervorrichtung platz{{9, 9, 9}, QStringLiteral("alt"), {}};
            TIntTrio beleg;
            bool erster = !f.Erster;
            const QString name = QStringLiteral("%1 in %2").arg(f.BelegNr).arg(f.Lager);
            QVERIFY2(mani.KundenVBS_4_ExtVerweis(Position(f.BelegNr), f.Lager, f.Typ, platz, beleg, erster) ==
                         (*f.Platz != 0),
                     qPrintable(name));
            QVERIFY2(platz.Name == QLatin1String(f.Platz) && erster == f.Erster, qPrintable(name));
            QCOMPARE(beleg, f.BelegBekannt ? TIntTrio(1, f.BelegNr, 0) : TIntTrio());
            // A kept place still shows the type of its first assignment, which is why the expected
            // type falls back to 1 when erster is false.
            if (*f.Platz)
                QCOMPARE(Zeile(platz.Id), QStringLiteral("%1/%2").arg(f.BelegNr).arg(f.Erster ? f.Typ : 1));
        }
        // Four rows exist: one each for 7001 to 7004. The repeated request of 7001 added none.
        QCOMPARE(FUmg->Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz WHERE lo_id1 = 44")), 4);
        TZAM_Lagervorrichtung platz;
        TIntTrio beleg;
        bool erster;
        // A reference of kind EXBI gets no place, although the same document number is otherwise
        // handled in warehouse 1.
        QVERIFY(!mani.KundenVBS_4_ExtVerweis(TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_EXBI, {1, 7006, 0}, 1),
                                             1, 1, platz, beleg, erster));
    }

    // Another device takes the first free place between reading and assigning.
    void andererSchneller_data() { ZAM_MotorenDaten(); }
    // Case 1: the neighbour takes KV-3 for 7002, so 7001 falls back to KV-1 as a first assignment.
    // Case 2: the neighbour writes 7001's own row on KV-3, so the manager reports KV-3 as already
    // held (erster false) and leaves exactly one row for 7001.
    void andererSchneller()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        const struct
        {
            int AndererBeleg;
            const char* Platz;
            bool Erster;
        } faelle[] = {{7002, "KV-1", true}, {7001, "KV-3", false}};
        for (const auto& f : faelle) {
            Db().Schreiben(QStringLiteral("DELETE FROM zam_lvlz WHERE lo_id1 = 44"));
            TZAM_Datenbank* db = &Db();
            const int anderer = f.AndererBeleg;
            // The factory lambda keeps its own copies of the database pointer and document number.
            // Every IZAM_LVLZServer created by the factory after this call is a
            // TSchnellererNachbar.
            Glob_WWSServerFactoryClass().Registrieren<IZAM_LVLZServer>(
                [db, anderer] { return std::make_unique<TSchnellererNachbar>(*db, anderer); });
            // The manager is constructed only after the registration, so its free-place reads go
            // through the neighbour.
            TLVLZMani mani;
            TZAM_Lagervorrichtung platz;
            TIntTrio beleg;
            bool erster;
            QVERIFY(mani.KundenVBS_4_ExtVerweis(Position(7001), 2, 1, platz, beleg, erster));
            QVERIFY2(platz.Name == QLatin1String(f.Platz) && erster == f.Erster, f.Platz);
            // KV-3 keeps the neighbour's row. The row has no order type, so Zeile reads it as
            // "7002/0" or "7001/0".
            QCOMPARE(Zeile(CKV3), QStringLiteral("%1/0").arg(f.AndererBeleg));
            QCOMPARE(
                FUmg->Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz WHERE lo_id1 = 44 AND verweis_id2 = 7001")),
                1);
        }
    }

    void zuordnenZu_data() { ZAM_MotorenDaten(); }
    // Cases share state, and stock added by a case stays. "dieselbe Bestellung mit Bestand" shows
    // that an order already on KV-3 may be reassigned there with a new type despite stock, while
    // 7002 is then refused and the row stays "7001/2".
    void zuordnenZu()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        TLVLZMani mani;
        const struct
        {
            const char* Name;
            int VerweisNr, BelegNr, Typ;
            TIntTrio Ort, Bestand;
            bool Erwartet;
            const char* Zeile;
        } faelle[] = {
            {"frei", 0, 7001, 1, CKV3, {}, true, "7001/1"},
            {"dieselbe Bestellung mit Bestand", 0, 7001, 2, CKV3, CKV3, true, "7001/2"},
            {"andere Bestellung", 0, 7002, 1, CKV3, {}, false, "7001/2"},
            {"Position einer anderen Bestellung", 7002, 7001, 1, CKV0, {}, false, ""},
            {"Position der Bestellung", 7001, 7001, 1, CKV0, {}, true, "7001/1"},
            {"mit Bestand", 0, 7002, 1, CKV1, CKV1, false, ""},
            {"gesperrt", 0, 7002, 1, CKV9, {}, false, ""},
            {"Standardplatz", 0, 7002, 1, CStandard, {}, false, ""},
            {"kein Kunden-VBS", 0, 7002, 1, {3, 1, 1}, {}, false, ""},
            {"unbekannt", 0, 7002, 1, {44, 9, 9}, {}, false, ""},
            {"ohne Beleg", 0, 0, 1, CKV2, {}, false, ""},
        };
        for (const auto& f : faelle) {
            if (!f.Bestand.IsNull())
                Bestand(f.Bestand);
            // Document number 0 becomes a null key and reference number 0 a default reference,
            // which covers the "ohne Beleg" and "no position" cases.
            const TIntTrio beleg = f.BelegNr ? TIntTrio(1, f.BelegNr, 0) : TIntTrio();
            const TZAM_PersArt_ExtVerweis verweis = f.VerweisNr ? Position(f.VerweisNr) : TZAM_PersArt_ExtVerweis();
            QVERIFY2(mani.KundenVBS_ZuordnenZu_KubeBelegId(verweis, f.Typ, beleg, f.Ort) == f.Erwartet, f.Name);
            QVERIFY2(Zeile(f.Ort) == QLatin1String(f.Zeile), f.Name);
        }
        // A null place is refused even with a known document key.
        QVERIFY(!mani.KundenVBS_ZuordnenZu_KubeBelegId({}, 1, {1, 7002, 0}, {}));
    }

    void komplett_data() { ZAM_MotorenDaten(); }
    // Document 7100 needs position 1's 2 pieces under reference 8100/1 and position 2's 1 piece
    // under 7100/2 on KV-3. Pieces in BEH-T count for KV-3; cancelled position 3 is not required.
    void komplett()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        Beleg7100();
        const TStueck pos2{CKV3, 100003, 3, 7100, 2, 1};
        const struct
        {
            const char* Name;
            QList<TStueck> Stuecke;
            bool Erwartet;
        } faelle[] = {
            {"alles da", {{CKV3, 100002, 4, 8100, 1, 2}, pos2}, true},
            {"im Behälter darauf", {{CBehT, 100002, 4, 8100, 1, 2}, pos2}, true},
            {"ein Stück fehlt", {{CKV3, 100002, 4, 8100, 1, 1}, pos2}, false},
            {"Stück einer anderen Referenz",
             {{CKV3, 100002, 4, 8100, 1, 1}, {CKV3, 100002, 4, 7001, 1, 1}, pos2},
             false},
            {"andere Größe", {{CKV3, 100002, 5, 8100, 1, 2}, pos2}, false},
            {"auf anderem Platz", {{CKV1, 100002, 4, 8100, 1, 2}, pos2}, false},
        };
        TLVLZMani mani;
        for (const auto& f : faelle) {
            Stuecke(f.Stuecke);
            // The output is preset to (9, 9, 9), so the check sees it set to the document key on
            // success and cleared to null on failure.
            TIntTrio beleg{9, 9, 9};
            QVERIFY2(mani.Bestand_Komplett_Auf_KundenVBS(beleg, {1, 7100, 0}, CKV3) == f.Erwartet, f.Name);
            QCOMPARE(beleg, f.Erwartet ? TIntTrio(1, 7100, 0) : TIntTrio());
        }
        TIntTrio beleg;
        // An unknown document is never complete.
        QVERIFY(!mani.Bestand_Komplett_Auf_KundenVBS(beleg, {1, 9999, 0}, CKV3));
    }

    // Document 7100 against places (BEH-T on KV-3): its pieces there, what is missing on KV-3, and
    // whether its customer-order movements wait for pieces elsewhere (position 1: 2 open; position
    // 2: fulfilled, then one more opened).
    void aufLagerorten_data() { ZAM_MotorenDaten(); }
    // In "über zwei Plätze", KV-3 holds one of position 1's two pieces and none of position 2's.
    // It lacks 1 + 1 = 2, yet both places together hold everything. In "Behälter mit seinem
    // Platz", BEH-T's piece counts once, although both BEH-T and KV-3 are listed, so position 1
    // has 1 of 2.
    void aufLagerorten()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        Beleg7100();
        // Movement rows: reference 8100/1 has quantity 2 and received 0; reference 7100/2 has
        // quantity 1 and received 1.
        for (const auto& [verweis, nr, menge, erhalten] : {std::tuple{8100, 1, 2, 0}, {7100, 2, 1, 1}})
            Db().Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ext_kennung, "
                                          "ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp, erhalten) "
                                          "VALUES (2, 2, 30, 75, 1, 1, ?, 0, ?, ?, 24, ?)"),
                           {verweis, nr, menge, erhalten});
        const TStueck a3{CKV3, 100002, 4, 8100, 1, 1}, a1{CKV1, 100002, 4, 8100, 1, 1},
            aT{CBehT, 100002, 4, 8100, 1, 1}, b1{CKV1, 100003, 3, 7100, 2, 1};
        const QList<TIntTrio> beide{CKV3, CKV1};
        const struct
        {
            const char* Name;
            QList<TStueck> Stuecke;
            QList<TIntTrio> Orte;
            bool Bestand, Bestellung;
            int FehltAufKV3;
        } faelle[] = {
            {"über zwei Plätze", {a3, a1, b1}, beide, true, true, 2},
            {"Behälter mit seinem Platz gefragt: zählt einmal", {aT, b1}, {CKV3, CBehT, CKV1}, false, false, 2},
            {"zweite Position erfüllt, nicht da", {a3, aT}, beide, false, true, 1},
            {"keine Plätze", {a3, aT}, {}, false, false, 1},
        };
        TLVLZMani mani;
        int artikel = -1;
        for (const auto& f : faelle) {
            Stuecke(f.Stuecke);
            TIntTrio beleg{9, 9, 9};
            QVERIFY2(mani.Bestand_Komplett_Auf_Lagerorten(beleg, {1, 7100, 0}, f.Orte) == f.Bestand, f.Name);
            QCOMPARE(beleg, f.Bestand ? TIntTrio(1, 7100, 0) : TIntTrio());
            QVERIFY2(mani.Bestellung_Komplett_Auf_Lagerorten({1, 7100, 0}, artikel, f.Orte) == f.Bestellung, f.Name);
            // The integer output comes back as 3 for document 7100 in every case; for the unknown
            // document below it is 0.
            QCOMPARE(artikel, 3);
            QVERIFY2(mani.Bestand_Fehlmenge_Auf_KundenVBS({1, 7100, 0}, CKV3) == f.FehltAufKV3, f.Name);
        }
        // Its ordered piece lies there, but another is still to pick.
        Stuecke({a3, a1, b1});
        // Position 2's movement now wants 3 with 1 received. The order's pieces all lie on the
        // places, but the order is no longer complete there.
        Db().Schreiben(QStringLiteral("UPDATE zam_bnep SET menge = 3 WHERE bne_id3 = 30 AND ext_nummer = 2"));
        TIntTrio beleg;
        QVERIFY(mani.Bestand_Komplett_Auf_Lagerorten(beleg, {1, 7100, 0}, beide));
        QVERIFY(!mani.Bestellung_Komplett_Auf_Lagerorten({1, 7100, 0}, artikel, beide));
        // An unknown document gives a missing quantity of -1 rather than 0.
        QCOMPARE(mani.Bestand_Fehlmenge_Auf_KundenVBS({1, 9999, 0}, CKV3), -1);
        QVERIFY(!mani.Bestellung_Komplett_Auf_Lagerorten({1, 9999, 0}, artikel, beide) && artikel == 0);
    }

    // A place by document key (an unknown one gets none); the order's place is found from a position
    // reference in any warehouse, without assigning one.
    void perBelegId_data() { ZAM_MotorenDaten(); }
    // Runs in order: the lookup for 7002 finds no place, though it fills the document key.
    // KundenVBS_4_KubeBelegId then assigns KV-3 as a first assignment and returns the reference
    // with number 0. After that, the lookup finds KV-3, and 7001 is found on warehouse 1's
    // KVBS-02.
    void perBelegId()
    {
        ZAM_MOTOR(m);
        Anlegen(m);
        TLVLZMani mani;
        TZAM_Lagervorrichtung platz;
        TIntTrio beleg;
        TZAM_PersArt_ExtVerweis verweis;
        bool erster = false;
        QVERIFY(!mani.KundenVBS_Exists_4_ExtVerweis(platz, beleg, Position(7002)) && beleg == TIntTrio(1, 7002, 0));
        QVERIFY(!mani.KundenVBS_4_KubeBelegId(platz, verweis, erster, {1, 9999, 0}, 2, 1));
        QVERIFY(mani.KundenVBS_4_KubeBelegId(platz, verweis, erster, {1, 7002, 0}, 2, 2) && erster);
        QVERIFY(platz.Id == CKV3 && verweis == TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, beleg, 0));
        QVERIFY(mani.KundenVBS_Exists_4_ExtVerweis(platz, beleg, Position(7002)) && platz.Id == CKV3);
        QVERIFY(mani.KundenVBS_Exists_4_ExtVerweis(platz, beleg, Position(7001)) &&
                platz.Name == QLatin1String("KVBS-02"));
        // Only the one row written by KundenVBS_4_KubeBelegId exists, so the lookups assigned
        // nothing.
        QCOMPARE(FUmg->Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz WHERE lo_id1 = 44")), 1);
    }
};

QTEST_MAIN(TestKundenVBS)
#include "tst_kundenvbs.moc"
