// The movement service's collective putaway on both engines: a slip's pieces come off transport,
// a notice's off its place, goods without document off the source place; the order lines' open
// quantities fall (or are closed as missing), reservations follow the references, excess is a
// gain; every refusal stores nothing; two programs never both put the same pieces away. And the
// stock lists of a place and of a product.
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_CommonLock.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "TVRList.h"
#include "TZAM_CodeForm.h"
#include "TZAM_Datenbank.h"
#include "TZAM_EingangsbelegServerSql.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Lagersperren.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMSucheListeSpalten.h"

#include <QProcess>
#include <QTest>
#include <functional>

namespace {

using TA = TZAM_TestArtikel;
using TL = TZAM_TestLager;
using TRec = TQIV_Lager_Sammeleinlagerung;
using TZeilen = QList<QPair<int, int>>; // erhalten, fehlmenge of the lines a, b, c (slip) and d (notice)

// These are the document keys of the slip and the notice; the 70 matches typ and bne_typ in the
// rows the fixture writes.
const TIntTrio CWBS(70, 1, 1), CAvis(70, 2, 1);
// CWE is the goods-receipt place in warehouse 1 that holds the notice's pieces. CFremd is a place
// of warehouse 2, used to reach the foreign-warehouse refusal.
const TIntTrio CWE(1, 4, 1), CFremd(2, 1, 1);
const TZAM_PersArt_ExtVerweis CKunde = TZAM_PersArt_ExtVerweis::Construct(1, TIntTrio(5, 6, 7), 1);
// Lines a, b, c and d with nothing received and nothing missing.
const TZeilen CUnveraendert = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
// These are the stock kinds: CFr is the free stock held by places and branches, and CTr is the
// transport stock of branch 11 in zam_bf.
constexpr int CFr = 1, CTr = 40;

// Key of the test shoe, the product of every document line here.
TInt32Trio Schuh()
{
    return TA::A(TA::Schuh).Id();
}

// Builds one putaway entry: a place, a container or both, with pieces stored per size index.
// MinMax_Bestimmen recomputes the index range from the quantities. The Größe 100 case overwrites
// MaxIndex afterwards to reach the range check, and an empty list gives an entry the service
// refuses as MengeUngueltig.
TQIV_Lager_Bew_Sortiment E(const TIntTrio& APlatz, const TIntTrio& ABehaelter, const QList<QPair<int, int>>& AMengen)
{
    TQIV_Lager_Bew_Sortiment e{APlatz, ABehaelter, {}};
    for (const auto& [gr, menge] : AMengen)
        e.Menge.Me[size_t(gr)] = menge;
    e.Menge.MinMax_Bestimmen();
    return e;
}

// Slip 70-1-1 of Schuh from branch 20 to 11: line a size 1 4 pieces, b size 1 2 pieces for
// CKunde, c size 2 3 pieces, all on transport (BF 11 type 40: 6 and 3). Notice 70-2-1: line d
// size 1 5 pieces on the goods-receipt place WE (branch 10). Free stock: P1 4 (branch 10).
class TEinlagerTest
{
public:
    // Builds the fixture described above in the database of the chosen engine, and only then
    // creates the movement server under test.
    explicit TEinlagerTest(TZAM_TestUmgebung::TMotor AMotor) : Umg(AMotor), Db(Umg.Backend().Datenbank())
    {
        TA::Anlegen(Db);
        TL::Anlegen(Db);
        // WE belongs to warehouse 1 and Fremd to warehouse 2; their ids are the constants CWE and
        // CFremd.
        Db.Schreiben(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, name, bereich) "
                                    "VALUES (1, 4, 1, 1, 'WE', 1), (2, 1, 1, 2, 'Fremd', 0)"));
        TL::Bestand(Db, TL::P1, Schuh(), 1, CFr, 4, 10);
        TL::Bestand(Db, CWE, Schuh(), 1, CFr, 5, 10);
        // Transport stock of branch 11: 6 of size 1 for lines a (4) and b (2), and 3 of size 2 for
        // line c.
        for (const auto& [gr, menge] : {std::pair{1, 6}, {2, 3}})
            Db.Schreiben(QStringLiteral("INSERT INTO zam_bf (prod_id1, prod_id2, prod_id3, filiale, bestandsart, "
                                        "groesse, menge) VALUES (?, ?, ?, 11, 40, ?, ?)"),
                         {Schuh().Id1, Schuh().Id2, Schuh().Id3, gr, menge});
        Db.Schreiben(QStringLiteral("INSERT INTO zam_wbs (id1, id2, von_filiale, an_filiale, lager) "
                                    "VALUES (5, 1, 20, 11, 1)"));
        Db.Schreiben(QStringLiteral("INSERT INTO zam_weav (id1, id2, id3, filiale, lager) VALUES (1, 2, 3, 10, 1)"));
        // Document heads: the slip refers to zam_wbs 5-1 with kind 1, and the notice refers to
        // zam_weav 1-2-3 with kind 2.
        for (const auto& [id, art, eingang] : {std::tuple{CWBS, 1, TIntTrio(5, 1, 0)}, {CAvis, 2, TIntTrio(1, 2, 3)}})
            Db.Schreiben(QStringLiteral("INSERT INTO zam_bne (id1, id2, id3, typ, datum, prod_id1, prod_id2, prod_id3, "
                                        "eingang_art, eingang_id1, eingang_id2, eingang_id3) "
                                        "VALUES (?, ?, ?, 70, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {id.Id1, id.Id2, id.Id3, QDateTime::currentDateTime(), Schuh().Id1, Schuh().Id2, Schuh().Id3,
                          art, eingang.Id1, eingang.Id2, eingang.Id3});
        // Lines are inserted in the order a, b, c, d, and Zeilen reads them back by id in the same
        // order.
        Zeile(CWBS, 1, 4, 20, 11, {}, {});
        Zeile(CWBS, 1, 2, 20, 11, CKunde, {});
        Zeile(CWBS, 2, 3, 20, 11, {}, {});
        Zeile(CAvis, 1, 5, 10, 10, {}, CWE);
        // Recomputes the open counts of every document from its lines, so the heads start
        // consistent with the check made after each booking.
        TZAM_EingangsbelegServerSql::OffenFortschreiben(Db, QStringLiteral("1 = 1"), {});
        Bew = Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>();
    }

    // Writes one line with bewtyp 3, the movement byte that Satz uses. An empty AV gives a line
    // without reference. AOrt is the place where the pieces wait, and it is empty for the slip.
    void Zeile(const TIntTrio& ABeleg, int AGr, int AMenge, int AVon, int AAn, const TZAM_PersArt_ExtVerweis& AV,
               const TIntTrio& AOrt)
    {
        Db.Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, quell_filiale, "
                                    "ziel_filiale, ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp, "
                                    "groesse, lo_id1, lo_id2, lo_id3) VALUES (?, ?, ?, 70, ?, ?, ?, ?, ?, ?, ?, ?, 3, "
                                    "?, ?, ?, ?)"),
                     {ABeleg.Id1, ABeleg.Id2, ABeleg.Id3, AVon, AAn, AV.Kennung, AV.Id.Id1, AV.Id.Id2, AV.Id.Id3,
                      AV.Nummer, AMenge, AGr, AOrt.Id1, AOrt.Id2, AOrt.Id3});
    }

    // Base record for the slip: the whole document of the shoe from branch 20 to 11 into warehouse
    // 1 by employee 3-4. With AufFehlmengeWarten the unreceived rest stays open instead of being
    // written off. Each case changes only what it tests.
    static TRec Satz()
    {
        TRec r;
        r.ProduktId = Schuh();
        r.BelegId = CWBS;
        r.BewByte = 3;
        r.VonFiliale = 20;
        r.AnFiliale = 11;
        r.Lager = 1;
        r.Mitarbeiter = TIntPair(3, 4);
        r.PersoAuswahl = paEinlagerung;
        r.AufFehlmengeWarten = true;
        return r;
    }

    // Pairs of received and missing pieces per line, split from the blank-joined text rows.
    TZeilen Zeilen()
    {
        TZeilen z;
        for (const QString& r : Texte(QStringLiteral("SELECT erhalten, fehlmenge FROM zam_bnep ORDER BY id")))
            z.append({r.section(u' ', 0, 0).toInt(), r.section(u' ', 1, 1).toInt()});
        return z;
    }
    // "place size kind key number branch pieces" of every reservation holding pieces.
    QStringList Reservierungen()
    {
        return Texte(QStringLiteral("SELECT lo_id1, lo_id2, lo_id3, groesse, verweis_art, verweis_id1, verweis_id2, "
                                    "verweis_id3, verweis_nummer, filiale, menge FROM zam_lvpb WHERE menge > 0 "
                                    "ORDER BY lo_id1, lo_id2, lo_id3, filiale"));
    }
    // Each row of the query as its values joined by blanks.
    QStringList Texte(const QString& ASql)
    {
        const TZAM_Zeilen z = Db.Lesen(ASql);
        QStringList l;
        for (const QVariantList& r : z.Zeilen()) {
            QStringList w;
            for (const QVariant& v : r)
                w << v.toString();
            l << w.join(u' ');
        }
        return l;
    }
    // Number of rows in the movement journal.
    int Journal() { return Db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")).toInt(); }

    TZAM_TestUmgebung Umg;
    TZAM_Datenbank& Db;
    std::unique_ptr<IZAM_LagerBewegungEditServer> Bew;
};

// One row of the booking table: the change to the record, the expected return and messages, the
// stock differences keyed by TL::B and TL::F, the line states, the journal row count, and the
// reservations expected after a stored booking. When Buchen is false the record is only checked.
struct TFall
{
    const char* Name;
    std::function<void(TRec&)> Satz;
    bool Ergebnis;
    QMap<QString, qint64> Aenderungen;
    TZeilen Zeilen;
    int Journal;
    QList<TInfoKoord> Meldungen;
    QStringList LVPB;
    bool Buchen = true;
    QStringList Vorher; // SQL run before
};

// Sets the selection kind and, when asked, the customer reference carried by line b.
void kunde(TRec& r, TQIV_PersoAuswahl AArt, bool AVerweis)
{
    r.PersoAuswahl = AArt;
    if (AVerweis)
        r.Verweis = CKunde;
}

// Built once on first use; each row of buchungen_data picks its case by index.
const QList<TFall>& Faelle()
{
    const TInt32Trio s = Schuh();
    // Five pieces of size 1 fill line a's 4 before line b gets 1, and line c takes the 3 of size
    // 2. Pieces in C2 are booked on the container, not on P2, and transport stock of branch 11
    // turns into free stock piece for piece.
    const TFall wbs = {"WBS auf Platz und Behälter",
                       [](TRec& r) {
                           r.Lagerorte = {E(TL::P1, {}, {{1, 3}}), E(TL::P2, TL::C2, {{1, 2}, {2, 3}})};
                       },
                       true,
                       {{TL::B(TL::P1, s, 1, CFr), 3},
                        {TL::B(TL::C2, s, 1, CFr), 2},
                        {TL::B(TL::C2, s, 2, CFr), 3},
                        {TL::F(s, 11, CTr, 1), -5},
                        {TL::F(s, 11, CFr, 1), 5},
                        {TL::F(s, 11, CTr, 2), -3},
                        {TL::F(s, 11, CFr, 2), 3}},
                       {{4, 0}, {1, 0}, {3, 0}, {0, 0}},
                       4,
                       {},
                       {}};
    // The same record, only checked: it succeeds, and nothing changes.
    TFall geprueft = wbs;
    geprueft.Name = "WBS nur geprüft";
    geprueft.Buchen = false;
    geprueft.Aenderungen = {};
    geprueft.Zeilen = CUnveraendert;
    geprueft.Journal = 0;
    // Leaves 1 of size 2 on transport while line c still expects 3.
    const QStringList ohneFehlTransport = {
        QStringLiteral("UPDATE zam_bf SET menge = 1 WHERE bestandsart = 40 AND groesse = 2")};
    // Gives line d, on WE (lo_id2 4), the customer reference, and reserves 2 of its pieces on WE
    // for branch 10.
    const QStringList avisReserviert = {
        QStringLiteral("UPDATE zam_bnep SET ext_kennung = 1, ext_id1 = 5, ext_id2 = 6, ext_id3 = 7, ext_nummer = 1 "
                       "WHERE lo_id2 = 4"),
        QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, groesse, "
                       "verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, filiale, menge) "
                       "VALUES (1, 4, 1, 7, 1, 0, 1, 1, 5, 6, 7, 1, 10, 2)")};
    // clang-format off
    static const QList<TFall> f = {
        wbs,
        geprueft,
        {"Kundenware mit Verweis", [](TRec& r) { kunde(r, paVersand, true); r.PersoFiliale = 14;
             // Only line b carries CKunde, so its 2 pieces land there, and the reservation on P2
             // is made for PersoFiliale 14.
             r.Lagerorte = {E(TL::P2, {}, {{1, 2}})}; }, true,
         {{TL::B(TL::P2, s, 1, CFr), 2}, {TL::F(s, 11, CTr, 1), -2}, {TL::F(s, 11, CFr, 1), 2}},
         {{0, 0}, {2, 0}, {0, 0}, {0, 0}}, 1, {}, {"1 1 2 1 1 5 6 7 1 14 2"}},
        {"Filialaustausch der Reihe nach", [](TRec& r) { kunde(r, paFAFuerKunde, false);
             // Without a reference, 5 pieces fill line a (4) and then line b (1). Only the piece
             // that lands on b, the line with CKunde, is reserved, for branch 11.
             r.Lagerorte = {E(TL::P1, {}, {{1, 5}})}; }, true,
         {{TL::B(TL::P1, s, 1, CFr), 5}, {TL::F(s, 11, CTr, 1), -5}, {TL::F(s, 11, CFr, 1), 5}},
         {{4, 0}, {1, 0}, {0, 0}, {0, 0}}, 2, {}, {"1 1 1 1 1 5 6 7 1 11 1"}},
        {"ohne Warten: Rest fehlt", [](TRec& r) { r.AufFehlmengeWarten = false;
             // Without waiting, everything not received is closed as missing: a gets 3 with 1
             // missing, b has 2 missing, and c has 3 missing although its size is not in the
             // record. Transport falls by 6 and 3, while free stock rises by 3 only.
             r.Lagerorte = {E(TL::P1, {}, {{1, 3}})}; }, true,
         {{TL::B(TL::P1, s, 1, CFr), 3}, {TL::F(s, 11, CTr, 1), -6}, {TL::F(s, 11, CFr, 1), 3},
          {TL::F(s, 11, CTr, 2), -3}},
         {{3, 1}, {0, 2}, {0, 3}, {0, 0}}, 4, {}, {}},
        {"Verweis ohne Warten schließt nur ihn", [](TRec& r) { kunde(r, paVersand, true);
             // With a reference, only line b is closed: 1 received, 1 missing, 2 off transport,
             // and 1 reserved for branch 11.
             r.AufFehlmengeWarten = false; r.Lagerorte = {E(TL::P2, {}, {{1, 1}})}; }, true,
         {{TL::B(TL::P2, s, 1, CFr), 1}, {TL::F(s, 11, CTr, 1), -2}, {TL::F(s, 11, CFr, 1), 1}},
         {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, 2, {}, {"1 1 2 1 1 5 6 7 1 11 1"}},
        {"Avis vom WE-Platz", [](TRec& r) { r.BelegId = CAvis; r.VonFiliale = -1; r.AnFiliale = 10;
             // The notice moves pieces from WE to P1 inside branch 10, so no branch stock changes,
             // and line d's last piece stays open.
             r.Lagerorte = {E(TL::P1, {}, {{1, 4}})}; }, true,
         {{TL::B(CWE, s, 1, CFr), -4}, {TL::B(TL::P1, s, 1, CFr), 4}},
         {{0, 0}, {0, 0}, {0, 0}, {4, 0}}, 1, {}, {}},
        {"Avis ohne Warten bleibt auf dem Platz", [](TRec& r) { r.BelegId = CAvis; r.AufFehlmengeWarten = false;
             // The missing piece is recorded on line d, yet it is not taken off WE.
             r.Lagerorte = {E(TL::P1, {}, {{1, 4}})}; }, true,
         {{TL::B(CWE, s, 1, CFr), -4}, {TL::B(TL::P1, s, 1, CFr), 4}},
         {{0, 0}, {0, 0}, {0, 0}, {4, 1}}, 1, {}, {}},
        // The source's reservation moves along; the rest is reserved anew for the line's branch.
        {"Avis mit Reservierung auf dem WE-Platz", [](TRec& r) { kunde(r, paVersand, true); r.BelegId = CAvis;
             // Afterwards 4 are reserved on P1, the 2 moved from WE plus 2 new, and none are left
             // reserved on WE.
             r.Lagerorte = {E(TL::P1, {}, {{1, 4}})}; }, true,
         {{TL::B(CWE, s, 1, CFr), -4}, {TL::B(TL::P1, s, 1, CFr), 4}},
         {{0, 0}, {0, 0}, {0, 0}, {4, 0}}, 1, {}, {"1 1 1 1 1 5 6 7 1 10 4"}, true, avisReserviert},
        {"ohne Beleg vom Lagerort", [](TRec& r) { r.BelegId = {}; r.VonLagerort = TL::P1;
             // Without a document the pieces go from P1 into container C. No line changes, and the
             // journal row carries no document.
             r.Lagerorte = {E(TL::P2, TL::C, {{1, 2}})}; }, true,
         {{TL::B(TL::P1, s, 1, CFr), -2}, {TL::B(TL::C, s, 1, CFr), 2}}, CUnveraendert, 1, {}, {}},
        {"Mehrmenge der An-Filiale", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {{1, 6}})};
             // An excess of 2 comes on top of the 6 for lines a and b. P1 and branch 11 rise by 8,
             // while transport falls by only the 6.
             r.Mehrmengen = {E(TL::P1, {}, {{1, 2}})}; }, true,
         {{TL::B(TL::P1, s, 1, CFr), 8}, {TL::F(s, 11, CTr, 1), -6}, {TL::F(s, 11, CFr, 1), 8}},
         {{4, 0}, {2, 0}, {0, 0}, {0, 0}}, 3, {}, {}},
        {"Mehrmenge nach Filialregel", [](TRec& r) { r.AnFiliale = -1; r.Mehrmengen = {E(TL::P2, {}, {{2, 1}})}; },
         true, {{TL::B(TL::P2, s, 2, CFr), 1}, {TL::F(s, 10, CFr, 2), 1}}, CUnveraendert, 1, {}, {}},
        {"unbekannter Beleg", [](TRec& r) { r.BelegId = TIntTrio(70, 9, 9); r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_BelegUnbekannt}, {}},
        {"anderes Produkt", [](TRec& r) { r.ProduktId = TA::A(TA::Hemd).Id(); r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_BelegUnbekannt}, {}},
        {"anderes Bewegungsbyte", [](TRec& r) { r.BewByte = 4; r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_BelegUnbekannt}, {}},
        {"Verweis ohne Bewegung", [](TRec& r) { kunde(r, paVersand, true); r.Verweis.Nummer = 9;
             // Nummer 9 matches no line's reference, so the document counts as unknown.
             r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; }, false, {}, CUnveraendert, 0,
         {CZAM_Info_Lagbew_BelegUnbekannt}, {}},
        {"mehr als offen", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {{1, 4}}), E(TL::P2, {}, {{1, 3}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_NichtGenugOffen}, {}},
        {"Größe ohne Bewegung", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {{3, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_NichtGenugOffen}, {}},
        {"unbekannter Lagerort", [](TRec& r) { r.Lagerorte = {E(TIntTrio(1, 7, 7), {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_LagerortUnbekannt}, {}},
        {"Lagerort eines anderen Lagers", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {{1, 1}}), E(CFremd, {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_FremdesLager}, {}},
        {"Größe 100", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; r.Lagerorte[0].Menge.MaxIndex = 100; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_GroesseAusserhalb}, {}},
        {"ohne Mitarbeiter", [](TRec& r) { r.Mitarbeiter = {}; r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_EinlagerungUnvollstaendig}, {}},
        {"ohne Lager", [](TRec& r) { r.Lager = -1; r.Lagerorte = {E(TL::P1, {}, {{1, 1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_EinlagerungUnvollstaendig}, {}},
        {"negative Menge", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {{1, 2}, {2, -1}})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_MengeUngueltig}, {}},
        {"leerer Eintrag", [](TRec& r) { r.Lagerorte = {E(TL::P1, {}, {})}; },
         false, {}, CUnveraendert, 0, {CZAM_Info_Lagbew_MengeUngueltig}, {}},
        // Size 1 would go through; the write-off of line c cannot: nothing of it is stored.
        {"Fehlmenge ohne Transportbestand", [](TRec& r) { r.AufFehlmengeWarten = false;
             r.Lagerorte = {E(TL::P1, {}, {{1, 3}})}; }, false, {}, CUnveraendert, 0,
         {CZAM_Info_Lagbew_FilialbestandReichtNicht}, {}, true, ohneFehlTransport},
        {"Fehlmenge ohne Transportbestand geprüft", [](TRec& r) { r.AufFehlmengeWarten = false;
             // The refusal comes even when the record is only checked, so the check also covers
             // the write-off.
             r.Lagerorte = {E(TL::P1, {}, {{1, 3}})}; }, false, {}, CUnveraendert, 0,
         {CZAM_Info_Lagbew_FilialbestandReichtNicht}, {}, false, ohneFehlTransport},
    };
    // clang-format on
    return f;
}

} // namespace

class TestSammeleinlagerung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per engine and case, named by the engine and the case name.
    void buchungen_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("fall");
        for (const auto& [motor, name] :
             {std::pair{TZAM_TestUmgebung::tmSQLite, "sqlite"}, {TZAM_TestUmgebung::tmPostgres, "postgres"}})
            for (int i = 0; i < Faelle().size(); ++i)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1: %2").arg(QLatin1String(name), QString::fromUtf8(Faelle().at(i).Name))))
                    << int(motor) << i;
    }
    void buchungen()
    {
        ZAM_MOTOR(m);
        QFETCH(int, fall);
        const TFall& f = Faelle().at(fall);
        TEinlagerTest t(m);
        // The case's SQL runs before the snapshots, so its changes count as the starting state.
        for (const QString& sql : f.Vorher)
            t.Db.Schreiben(sql);
        const QStringList lvpbVorher = t.Reservierungen();
        const auto vorher = TL::Stand(t.Db);
        TRec rec = TEinlagerTest::Satz();
        f.Satz(rec);
        TZAM_InfoMeldungListe meldungen;
        // With f.Buchen false the service only checks the record.
        QCOMPARE(t.Bew->Sammeleinlagerung_Buchen(rec, meldungen, f.Buchen), f.Ergebnis);
        QList<TInfoKoord> gemeldet;
        for (const auto& e : meldungen.Eintraege())
            gemeldet.append(e.Koord);
        QCOMPARE(gemeldet, f.Meldungen);
        QCOMPARE(TL::Differenz(vorher, TL::Stand(t.Db)), f.Aenderungen);
        QCOMPARE(t.Zeilen(), f.Zeilen);
        // The lines' open pieces follow their positions.
        QCOMPARE(t.Texte(QStringLiteral("SELECT offen, offen_groessen FROM zam_bne ORDER BY id1, id2, id3")),
                 t.Texte(QStringLiteral("SELECT COALESCE(SUM(menge - erhalten - fehlmenge), 0), COUNT(DISTINCT CASE "
                                        "WHEN menge - erhalten - fehlmenge > 0 THEN groesse END) FROM zam_bnep "
                                        "GROUP BY bne_id1, bne_id2, bne_id3 ORDER BY bne_id1, bne_id2, bne_id3")));
        const bool gebucht = f.Ergebnis && f.Buchen;
        QCOMPARE(t.Reservierungen(), gebucht ? f.LVPB : lvpbVorher);
        QCOMPARE(t.Journal(), f.Journal);
        // No booking bracket may stay open, whether the record was refused or not.
        QVERIFY(!ZAMBuchung().IstOffen());
        if (!gebucht)
            return;
        // Every journal row: the employee, the document, and the key of the one stored bracket.
        const TZAM_Zeilen z = t.Db.Lesen(QStringLiteral(
            "SELECT DISTINCT j.mita_id1, j.mita_id2, j.verweis_typ, j.verweis_id1, j.verweis_id2, j.verweis_id3, "
            "j.verweis_bewtyp, j.prot_id1, j.prot_id2, j.prot_id3, b.gebucht FROM zam_bewegung j LEFT JOIN zam_buchung "
            "b ON b.id = j.prot_id2 * 1000000 + j.prot_id3 AND j.prot_id1 = 1"));
        QCOMPARE(z.Anzahl(), 1);
        const QVariantList& r = z.Zeilen().first();
        QCOMPARE(TIntPair(r.at(0).toInt(), r.at(1).toInt()), rec.Mitarbeiter);
        // Document type 70 and movement byte 3 are written only when a document was given; the
        // case without one has 0 in both.
        QCOMPARE(r.at(2).toInt(), rec.BelegId.Defined() ? 70 : 0);
        QCOMPARE(Trio(r, 3), rec.BelegId);
        QCOMPARE(r.at(6).toInt(), rec.BelegId.Defined() ? 3 : 0);
        // The joined bracket is marked as booked.
        QCOMPARE(r.at(10).toInt(), 1);
    }

    // The correction kinds a slip's putaway books: 71 onto the place, 72 for the missing rest.
    void korrekturarten_data() { ZAM_MotorenDaten(); }
    void korrekturarten()
    {
        ZAM_MOTOR(m);
        TEinlagerTest t(m);
        TRec rec = TEinlagerTest::Satz();
        rec.AufFehlmengeWarten = false;
        // One piece of size 2 goes onto P1, and one extra piece of size 2 goes onto P2, without
        // waiting.
        rec.Lagerorte = {E(TL::P1, {}, {{2, 1}})};
        rec.Mehrmengen = {E(TL::P2, {}, {{2, 1}})};
        TZAM_InfoMeldungListe meldungen;
        QVERIFY2(t.Bew->Sammeleinlagerung_Buchen(rec, meldungen, true), qPrintable(meldungen.Meldungen_AlsText()));
        // Rows are ordered by kind, size and descending quantity. Kind 66 is the extra piece on P2
        // (an_id3 2) within branch 11, and kind 71 is the piece put onto P1. The three 72 rows are
        // the missing 4 of line a, 2 of line b and the 2 left of line c.
        const QStringList arten = t.Texte(QStringLiteral("SELECT korrekturart, groesse, menge, von_filiale, "
                                                         "an_filiale, an_id3 FROM zam_bewegung ORDER BY "
                                                         "korrekturart, groesse, menge DESC"));
        // Lines a and b (size 1) are closed too: the record names the whole document's product.
        QCOMPARE(arten, QStringList({"66 2 1 11 11 2", "71 2 1 20 11 1", "72 1 4 20 11 0", "72 1 2 20 11 0",
                                     "72 2 2 20 11 0"}));
    }

    // Another program's lock on the place a container stands on refuses test and booking.
    void fremdGesperrt_data() { ZAM_MotorenDaten(); }
    void fremdGesperrt()
    {
        ZAM_MOTOR(m);
        TEinlagerTest t(m);
        // A separate helper process takes the lock on P2, so another program holds it; its answer
        // 1 means it holds the lock.
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), t.Umg.IniPfad());
        QVERIFY(helfer.Gestartet());
        QCOMPARE(helfer.Befehl(QStringLiteral("lock %1 %2")
                                   .arg(TZAM_Lagersperren::CArtLagerort, TZAM_Lagersperren::Schluessel(TL::P2))),
                 QStringLiteral("1"));
        const auto vorher = TL::Stand(t.Db);
        TRec rec = TEinlagerTest::Satz();
        // The second entry names only container C2, and C2's place P2 is the one that is locked.
        rec.Lagerorte = {E(TL::P1, {}, {{1, 1}}), E({}, TL::C2, {{2, 1}})};
        for (bool buchen : {false, true}) {
            TZAM_InfoMeldungListe meldungen;
            // Both the check and the booking refuse, and the message names the program holding the
            // lock.
            QVERIFY(!t.Bew->Sammeleinlagerung_Buchen(rec, meldungen, buchen));
            QCOMPARE(meldungen.Eintraege().first().Koord, CZAM_Info_Lagbew_LagerortGesperrt);
            QVERIFY2(meldungen.Meldungen_AlsText().contains(QStringLiteral("Helfer")),
                     qPrintable(meldungen.Meldungen_AlsText()));
        }
        QVERIFY(TL::Differenz(vorher, TL::Stand(t.Db)).isEmpty());
        QCOMPARE(t.Zeilen(), CUnveraendert);
        QCOMPARE(t.Journal(), 0);
        // Once the other program lets go, the same record goes through.
        QCOMPARE(helfer.Befehl(QStringLiteral("unlock %1 %2")
                                   .arg(TZAM_Lagersperren::CArtLagerort, TZAM_Lagersperren::Schluessel(TL::P2))),
                 QStringLiteral("ok"));
        TZAM_InfoMeldungListe meldungen;
        QVERIFY2(t.Bew->Sammeleinlagerung_Buchen(rec, meldungen, true), qPrintable(meldungen.Meldungen_AlsText()));
    }

    // Another device put the pieces away between this device's test and its booking.
    void anderesGeraetZuvor_data() { ZAM_MotorenDaten(); }
    void anderesGeraetZuvor()
    {
        ZAM_MOTOR(m);
        TEinlagerTest t(m);
        TRec rec = TEinlagerTest::Satz();
        // Three of size 2 for line c.
        rec.Lagerorte = {E(TL::P1, {}, {{2, 3}})};
        TZAM_InfoMeldungListe meldungen;
        QVERIFY(t.Bew->Sammeleinlagerung_Buchen(rec, meldungen, false));
        // Acts as the other device: line c is marked fully received after the successful check.
        t.Db.Schreiben(QStringLiteral("UPDATE zam_bnep SET erhalten = menge WHERE groesse = 2"));
        const auto vorher = TL::Stand(t.Db);
        // meldungen is not cleared, so the refusal is its last entry.
        QVERIFY(!t.Bew->Sammeleinlagerung_Buchen(rec, meldungen, true));
        QCOMPARE(meldungen.Eintraege().last().Koord, CZAM_Info_Lagbew_NichtGenugOffen);
        QVERIFY(TL::Differenz(vorher, TL::Stand(t.Db)).isEmpty());
        QCOMPARE(t.Journal(), 0);
    }

    // Two programs put the last open pieces of line c away at the same moment: one stores, the
    // other is refused; the pieces are received once.
    void wettlauf_data() { ZAM_MotorenDaten(); }
    void wettlauf()
    {
        ZAM_MOTOR(m);
        TEinlagerTest t(m);
        // Both helpers wait until this moment, 1.5 s ahead, so their bookings start together
        // despite their slower start-up.
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
        std::vector<std::unique_ptr<QProcess>> p;
        for (const TIntTrio& platz : {TL::P1, TL::P2}) {
            p.push_back(std::make_unique<QProcess>());
            p.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Each helper books 3 of size 2 for line c, one onto P1 and the other onto P2.
            p.back()->start(QStringLiteral(ZAM_EINLAGERHELFER),
                            {QStringLiteral("--ini"), t.Umg.IniPfad(), QStringLiteral("--beleg"), CWBS.ToText(),
                             QStringLiteral("--produkt"), Schuh().ToText(), QStringLiteral("--platz"), platz.ToText(),
                             QStringLiteral("--groesse"), QStringLiteral("2"), QStringLiteral("--menge"),
                             QStringLiteral("3"), QStringLiteral("--warten-bis"), QString::number(start)});
        }
        QStringList aus;
        for (auto& x : p) {
            // Both must end normally. Their output tells the outcome: 1 for stored, and 0 followed
            // by the message for refused.
            QVERIFY(x->waitForFinished(120000));
            QCOMPARE(x->exitCode(), 0);
            aus << QString::fromUtf8(x->readAllStandardOutput()).trimmed();
        }
        // Exactly one helper stores.
        QCOMPARE(aus.count(QStringLiteral("1")), 1);
        const QString verweigert = aus.at(aus.at(0) == QStringLiteral("1") ? 1 : 0);
        // The loser read what the winner left (nothing open of size 2) or met the winner's update.
        QVERIFY2(verweigert.startsWith(QStringLiteral("0 ")) &&
                     (verweigert.contains(QStringLiteral("Größe 2 sind nur 0 Stück offen")) ||
                      verweigert.contains(QStringLiteral("Größe 2 hat inzwischen ein anderes Gerät"))),
                 qPrintable(verweigert));
        // Line c has 3 received and none missing, and the pieces sit on one of the two places.
        // Transport is empty, branch 11 holds the 3 as free stock, and there is one journal row.
        QCOMPARE(t.Zeilen().at(2), qMakePair(3, 0));
        const auto stand = TL::Stand(t.Db);
        QCOMPARE(stand.value(TL::B(TL::P1, Schuh(), 2, CFr)) + stand.value(TL::B(TL::P2, Schuh(), 2, CFr)), 3);
        QCOMPARE(stand.value(TL::F(Schuh(), 11, CTr, 2)), 0);
        QCOMPARE(stand.value(TL::F(Schuh(), 11, CFr, 2)), 3);
        QCOMPARE(t.Journal(), 1);
    }

    // The stock of a place with the containers on it, and of a product over a warehouse's places.
    void bestandslisten_data() { ZAM_MotorenDaten(); }
    void bestandslisten()
    {
        ZAM_MOTOR(m);
        TEinlagerTest t(m);
        const TInt32Trio s = Schuh();
        // Extra stock: size 2 on P2, size 1 in C, size 3 of the shoe and a shirt in C2 for branch
        // 11, and size 1 on the foreign place.
        TL::Bestand(t.Db, TL::P2, s, 2, CFr, 1, 10);
        TL::Bestand(t.Db, TL::C, s, 1, CFr, 2, 10);
        TL::Bestand(t.Db, TL::C2, s, 3, CFr, 3, 11);
        TL::Bestand(t.Db, TL::C2, TA::A(TA::Hemd).Id(), 1, CFr, 4, 11);
        TL::Bestand(t.Db, CFremd, s, 1, CFr, 5, 20);
        const QString artnr = TZAM_CodeForm::ArtNr_Text(4711);
        const QString hemd = TZAM_CodeForm::ArtNr_Text(4713);
        // "place (key) | container (key) | article size name quantity (size index) branch"
        const auto zeilen = [](const TVRList& L) {
            const auto text = [&](int i, int c) {
                return L.GetCell(i, c).IsNull() ? QStringLiteral("-") : L.GetCell(i, c).AlsText();
            };
            QStringList z;
            for (int i = 0; i < L.GetRowCount(); ++i)
                z << QStringLiteral("%1 (%2) | %3 (%4) | %5 %6 %7 (%8) %9 L%10")
                         .arg(text(i, 3), text(i, 4), text(i, 5), text(i, 6), text(i, 8), text(i, 9), text(i, 10),
                              text(i, 20), text(i, 2))
                         .arg(text(i, 1));
            return z;
        };
        TVRList liste;
        QVERIFY(t.Bew->Bestandsliste_4_Lagerort(TL::P2, liste));
        // The list has every search-list column, with captions taken from CQIV_SucheListeCols.
        QCOMPARE(liste.GetColumnCount(), CSucheListeCol_Letzte + 1);
        for (int c = 1; c <= CSucheListeCol_Letzte; ++c)
            QCOMPARE(liste.GetColumn(c).Caption, CQIV_SucheListeCols(c).Caption);
        const QString p2 = QStringLiteral("1-1-2 (1-1-2) | ");
        // P2's own stock comes first, then its containers. Rows booked for branch 10 show no
        // branch, while rows for 11 show it.
        QCOMPARE(zeilen(liste), QStringList({p2 + "- (-) | " + artnr + " 41 1 (2) - L1",
                                             p2 + "1-9-1 (1-9-1) | " + artnr + " 40 2 (1) - L1",
                                             p2 + "1-9-2 (1-9-2) | " + artnr + " 42 3 (3) 11 L1",
                                             p2 + "1-9-2 (1-9-2) | " + hemd + " S 4 (1) 11 L1"}));
        // Column 7 carries the product key and column 6 the container key.
        QCOMPARE(liste.GetCellValueAsInt32Trio(0, 7), s);
        QCOMPARE(liste.GetCellValueAsIntTrio(1, 6), TL::C);
        // The container's list names the place it stands on, and the container in it.
        QVERIFY(t.Bew->Bestandsliste_4_Lagerort(TL::C, liste));
        QCOMPARE(zeilen(liste).first(), p2 + "1-9-1 (1-9-1) | " + artnr + " 40 2 (1) - L1");
        QCOMPARE(liste.GetRowCount(), 3);
        // All places of warehouse 1 that hold the shoe, WE included; the shirt and the foreign
        // place are left out.
        QVERIFY(t.Bew->Bestandsliste_4_Produkt(s, 1, liste));
        QCOMPARE(zeilen(liste), QStringList({"1-1-1 (1-1-1) | - (-) | " + artnr + " 40 4 (1) - L1",
                                             p2 + "- (-) | " + artnr + " 41 1 (2) - L1",
                                             p2 + "1-9-1 (1-9-1) | " + artnr + " 40 2 (1) - L1",
                                             p2 + "1-9-2 (1-9-2) | " + artnr + " 42 3 (3) 11 L1",
                                             "WE (1-4-1) | - (-) | " + artnr + " 40 5 (1) - L1"}));
        // Per place: a container holding two sizes is one row with their sum.
        TL::Bestand(t.Db, TL::C, s, 3, CFr, 6, 10);
        // With the extra flag, C's sizes 1 and 3 (2 and 6 pieces) give one row of 8.
        QVERIFY(t.Bew->Bestandsliste_4_Produkt(s, 1, liste, true));
        QCOMPARE(zeilen(liste), QStringList({"1-1-1 (1-1-1) | - (-) | " + artnr + " 40 4 (1) - L1",
                                             p2 + "- (-) | " + artnr + " 41 1 (2) - L1",
                                             p2 + "1-9-1 (1-9-1) | " + artnr + " 40 8 (1) - L1",
                                             p2 + "1-9-2 (1-9-2) | " + artnr + " 42 3 (3) 11 L1",
                                             "WE (1-4-1) | - (-) | " + artnr + " 40 5 (1) - L1"}));
        // Search-list rows of sizes: the article's columns, the wanted quantity, none counted yet; a
        // product without article record shows its key.
        TVRList suche;
        // Each call returns the index of the row it appended.
        QCOMPARE(t.Bew->SucheListe_ZeileAnhaengen(suche, s, 2, 5, 12), 0);
        QCOMPARE(t.Bew->SucheListe_ZeileAnhaengen(suche, TInt32Trio(9, 9, 9), 1, 1, 12), 1);
        // These rows carry the wanted quantity and branch 12, with no place and warehouse 0. The
        // unknown product shows 9-9-9 and an empty size name.
        QCOMPARE(zeilen(suche), QStringList({"- (-) | - (-) | " + artnr + " 41 5 (2) 12 L0",
                                             "- (-) | - (-) | 9-9-9  1 (1) 12 L0"}));
        // A read failure answers false with an empty list.
        t.Db.Schreiben(QStringLiteral("ALTER TABLE zam_bestand RENAME TO zam_bestand_weg"));
        QVERIFY(!t.Bew->Bestandsliste_4_Produkt(s, 1, liste));
        QCOMPARE(liste.GetRowCount(), 0);
    }
};

QTEST_MAIN(TestSammeleinlagerung)
#include "tst_sammeleinlagerung.moc"
