// The count of a place on both engines: the inventory service's requests and target stock; a
// commissioning books its count as first stock; an inventory from the terminal's list or the
// handheld's tree replaces the stock of the loose goods and of every counted container with gains
// and losses by the ownership rule, against the stock at booking time, moves the listed containers
// onto the place and stores its count lines; every refusal stores nothing.
#include "EZAM_Exception.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerInventurServer.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QTest>

namespace {

using TA = TZAM_TestArtikel;
using TL = TZAM_TestLager;

const TIntTrio CX{1, 9, 5};   // a container on P1; an inventory of it was left open
const TIntTrio CP20{2, 1, 1}; // a place of warehouse 2
const TIntTrio CInvP2{1, 900, 1}, CInvX{1, 900, 2};
const TIntPair CMita{3, 4};

TInt32Trio Id(TA::TNr A)
{
    return TA::A(A).Id();
}

struct TZeile
{
    TIntTrio Beh; // null: loose goods
    TA::TNr Art;
    int Gr, Menge;
};
using TBehaelter = QList<std::pair<TIntTrio, bool>>; // listed, content counted

// P2 (in operation, an open inventory): 5 shoes of size 1 of branch 10 (4 reserved for branch 11),
// 2 of size 2 (one each of 10 and 11); C on it with 3 shirts of size 1 (branch 11), C2 in C
// (delivery branch 11) with a bottle. CX on P1 (not in operation) with 2 shoes of size 3.
class TInvTest
{
public:
    explicit TInvTest(TZAM_TestUmgebung::TMotor AMotor) : Umg(AMotor), Db(Umg.Backend().Datenbank())
    {
        TA::Anlegen(Db);
        TL::Anlegen(Db);
        TL::PickOrte(Db);
        const QString ort = QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, auf_id1, "
                                           "auf_id2, auf_id3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Db.Schreiben(ort, {CX.Id1, CX.Id2, CX.Id3, 1, 3, QStringLiteral("CX"), 1, 1, 1});
        Db.Schreiben(ort,
                     {CP20.Id1, CP20.Id2, CP20.Id3, 2, 0, QStringLiteral("P20"), QVariant(), QVariant(), QVariant()});
        Db.Schreiben(
            QStringLiteral("UPDATE zam_lagerort SET in_betrieb = 1 WHERE id2 IN (5, 9) OR id3 = 2 OR id1 = 2"));
        TL::Bestand(Db, TL::P2, Id(TA::Schuh), 1, 1, 5, 10);
        TL::Bestand(Db, TL::P2, Id(TA::Schuh), 2, 1, 1, 10);
        TL::Bestand(Db, TL::P2, Id(TA::Schuh), 2, 1, 1, 11);
        TL::Bestand(Db, TL::C, Id(TA::Hemd), 1, 1, 3, 11);
        TL::Bestand(Db, TL::C2, Id(TA::Flasche), 0, 1, 1, 11);
        TL::Bestand(Db, CX, Id(TA::Schuh), 3, 1, 2, 10);
        Db.Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                    "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                    "filiale, menge) VALUES (1, 1, 2, 7, 1, 0, 1, 1, 0, 0, 0, 0, 11, 4)"));
        Inv->Inventur_Anlegen(CInvP2, TL::P2, 0, 0, CMita, TZAM_ArtInv_ZaehlDatum::Heute());
        Inv->Inventur_Anlegen(CInvX, CX, 0, 0, CMita, TZAM_ArtInv_ZaehlDatum::Heute());
    }

    // The terminal's list: loose goods, then each container's heading ("J": counted) and rows.
    bool Form(bool AInventur, const TIntTrio& AOrt, int ALager, const TBehaelter& ABeh, const QList<TZeile>& AZeilen)
    {
        TVRList l;
        for (TVRValueType t : {vrtIntTrio, vrtInt32Trio, vrtInteger, vrtInteger, vrtString})
            l.ColumnAdd(QString(), t);
        TBehaelter gruppen = ABeh;
        gruppen.prepend({TIntTrio(), false});
        for (const auto& [beh, zaehlen] : gruppen) {
            TVRArray kopf = l.VRArray_ForRowAdd_Generate();
            if (!beh.IsNull())
                kopf[0].Setzen(vrtIntTrio, beh);
            kopf[4].Setzen(vrtString, zaehlen ? QStringLiteral("J") : QString());
            l.RowAdd(kopf);
            for (const TZeile& z : AZeilen)
                if (z.Beh == beh) {
                    TVRArray r = kopf;
                    r[1].Setzen(vrtInt32Trio, Id(z.Art));
                    r[2].Setzen(vrtInteger, z.Gr);
                    r[3].Setzen(vrtInteger, z.Menge);
                    l.RowAdd(r);
                }
        }
        return Bew->Inventur_Buchen_Form(AInventur, AOrt, Meldungen, *Inv, CMita, ALager, 0, 3, 2, 1, 4, l);
    }

    // The handheld's tree below the place row: articles, container rows with their articles.
    bool MDE(const TIntTrio& AOrt, const TBehaelter& ABeh, const QList<TZeile>& AZeilen)
    {
        TVRList kinder;
        for (TVRValueType t :
             {vrtString, vrtInt32Trio, vrtIntTrio, vrtString, vrtInteger, vrtInteger, vrtBoolean, vrtBoolean})
            kinder.ColumnAdd(QString(), t);
        const auto artikel = [&](TVRList& AListe, const TIntTrio& ABehaelter) {
            for (const TZeile& z : AZeilen)
                if (z.Beh == ABehaelter) {
                    TVRArray r = AListe.VRArray_ForRowAdd_Generate();
                    r[1].Setzen(vrtInt32Trio, Id(z.Art));
                    r[4].Setzen(vrtInteger, z.Gr);
                    r[5].Setzen(vrtInteger, z.Menge);
                    AListe.RowAdd(r);
                }
        };
        artikel(kinder, TIntTrio());
        for (const auto& [beh, zaehlen] : ABeh) {
            TVRArray r = kinder.VRArray_ForRowAdd_Generate();
            r[2].Setzen(vrtIntTrio, beh);
            r[6].Setzen(vrtBoolean, zaehlen);
            artikel(kinder.RowChild_GoC(kinder.RowAdd(r)), beh);
        }
        return Bew->Inventur_Buchen_MDE(AOrt, kinder, Meldungen, *Inv, CMita, 1, 6, 2, 5, 4, 1);
    }

    QList<TInfoKoord> Gemeldet() const
    {
        QList<TInfoKoord> k;
        for (const auto& e : Meldungen.Eintraege())
            k << e.Koord;
        return k;
    }
    TIntTrio Auf(const TIntTrio& AOrt)
    {
        return Trio(Db.Lesen(QStringLiteral("SELECT auf_id1, auf_id2, auf_id3 FROM zam_lagerort WHERE id1 = ? AND "
                                            "id2 = ? AND id3 = ?"),
                             {AOrt.Id1, AOrt.Id2, AOrt.Id3})
                        .Zeilen()
                        .first(),
                    0);
    }
    TIntTrio Offen(const TIntTrio& AOrt)
    {
        TIntTrio inv;
        int n = 0;
        Inv->Inventur_Suchen(AOrt, inv, n);
        return inv;
    }

    TZAM_TestUmgebung Umg;
    TZAM_Datenbank& Db;
    std::unique_ptr<IZAM_LagerBewegungEditServer> Bew = TestDienst<IZAM_LagerBewegungEditServer>();
    std::unique_ptr<IZAM_LagerInventurServer> Inv = TestDienst<IZAM_LagerInventurServer>();
    TZAM_InfoMeldungListe Meldungen;
};

// The count of P2: a shoe of size 1 short (reserved pieces go last), size 2 not found, two shirts
// of size 2 more; C counted to nothing, C2 (out of C) with two bottles more, CX from P1 not counted.
const TBehaelter CWegBehaelter = {{TL::C, true}, {TL::C2, true}, {CX, false}};
const QList<TZeile> CWegZeilen = {{{}, TA::Schuh, 1, 3}, {{}, TA::Hemd, 2, 2}, {TL::C2, TA::Flasche, 0, 3}};

} // namespace

class TestInventur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Requests and target stock; a change booked after the target was loaded is counted against.
    void anfordernUndSoll_data() { ZAM_MotorenDaten(); }
    void anfordernUndSoll()
    {
        ZAM_MOTOR(m);
        TInvTest t(m);
        QCOMPARE(t.Offen(TL::P2), CInvP2);
        QVERIFY(t.Offen(TL::C).IsNull());
        QVERIFY_THROWS_EXCEPTION(EZAM_Exception, t.Inv->Inventur_Anlegen(CInvP2, TL::C, 0, 0, CMita, {}));
        QVERIFY_THROWS_EXCEPTION(EZAM_Exception, t.Inv->InBetriebSetzen(TIntTrio(1, 7, 7), {}));
        TIntTrio ort;
        QList<TZAM_Inventur_SollZeile> soll;
        QVERIFY(!t.Inv->Inventur_SollBestand_Laden(TIntTrio(1, 900, 9), ort, soll));
        QVERIFY(t.Inv->Inventur_SollBestand_Laden(CInvP2, ort, soll));
        QCOMPARE(ort, TL::P2);
        QCOMPARE(soll, (QList<TZAM_Inventur_SollZeile>{{Id(TA::Schuh), 1, 5}, {Id(TA::Schuh), 2, 2}}));
        QVERIFY(t.Inv->Inventur_SollBestand_Laden(CInvX, ort, soll));
        QCOMPARE(soll, (QList<TZAM_Inventur_SollZeile>{{Id(TA::Schuh), 3, 2}}));
        // Another device books two shoes onto P2; the count of 6 is one short of 7, not one more than 5.
        TZAM_Intv100_Sortiment_MeMitProduktIdMitFil zugang{Id(TA::Schuh), 10, {}};
        zugang.Menge.Me[1] = 2;
        zugang.Menge.MinMax_Bestimmen();
        QVERIFY(t.Bew->LagerZuAbgang_Buchen(CZAM_LagerZugang, {}, TL::P2, {zugang}, 1, CMita, t.Meldungen, true));
        QVERIFY(t.Form(true, TL::P2, 1, {}, {{{}, TA::Schuh, 1, 6}, {{}, TA::Schuh, 2, 2}}));
        QCOMPARE(t.Bew->Lagerplatzbestand(Id(TA::Schuh), 1, TL::P2), 6);
        QVERIFY(t.Offen(TL::P2).IsNull());
    }

    // A new place's first stock: branch 10 (the first of the group) owns it; place and container
    // are in operation; a second commissioning is refused.
    void inbetriebnahme_data() { ZAM_MotorenDaten(); }
    void inbetriebnahme()
    {
        ZAM_MOTOR(m);
        TInvTest t(m);
        const TIntTrio neu(1, 9, 6);
        t.Db.Schreiben(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name) VALUES "
                                      "(1, 9, 6, 1, 3, 'NEU')"));
        const auto vorher = TL::Stand(t.Db);
        const QList<TZeile> zeilen = {{{}, TA::Schuh, 3, 4}, {neu, TA::Hemd, 2, 2}};
        QVERIFY2(t.Form(false, TL::P3, 1, {{neu, false}}, zeilen), qPrintable(t.Meldungen.Meldungen_AlsText()));
        const TInt32Trio s = Id(TA::Schuh), h = Id(TA::Hemd);
        QCOMPARE(TL::Differenz(vorher, TL::Stand(t.Db)), (QMap<QString, qint64>{{TL::B(TL::P3, s, 3, 1), 4},
                                                                                {TL::B(neu, h, 2, 1), 2},
                                                                                {TL::F(s, 10, 1, 3), 4},
                                                                                {TL::F(h, 10, 1, 2), 2}}));
        QCOMPARE(t.Auf(neu), TL::P3);
        QCOMPARE(
            t.Umg.Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lagerort WHERE in_betrieb = 1 AND zaehldatum IS NOT "
                                      "NULL AND id1 = 1 AND ((id2 = 1 AND id3 = 3) OR (id2 = 9 AND id3 = 6))")),
            2);
        QCOMPARE(
            t.Umg.Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung WHERE korrekturart = 66 AND von_filiale = 10 "
                                      "AND verweis_typ = 74 AND verweis_id1 = 0 AND mita_id1 = 3")),
            2);
        QCOMPARE(
            t.Umg.Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_inventur_zeile WHERE inv_id1 = 0 AND lo_id3 = 3 AND "
                                      "erwartet = 0 AND differenz = gezaehlt")),
            2);
        // Now in operation: the handheld's count is an inventory, which needs an open one.
        t.Meldungen.Clear();
        QVERIFY(!t.Form(false, TL::P3, 1, {}, {}) && !t.MDE(TL::P3, {}, {}));
        QCOMPARE(t.Gemeldet(),
                 (QList<TInfoKoord>{CZAM_Info_Lagbew_BereitsInBetrieb, CZAM_Info_Lagbew_KeineOffeneInventur}));
    }

    // The same count from the terminal's list and from the handheld's tree; refused while another
    // program holds the place or a listed container, booked once it let go.
    void inventur_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<bool>("mde");
        for (const auto& [motor, name] :
             {std::pair{TZAM_TestUmgebung::tmSQLite, "sqlite"}, {TZAM_TestUmgebung::tmPostgres, "postgres"}})
            for (bool mde : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                    QLatin1String(name), mde ? QStringLiteral("MDE") : QStringLiteral("Form"))))
                    << int(motor) << mde;
    }
    void inventur()
    {
        ZAM_MOTOR(m);
        QFETCH(bool, mde);
        TInvTest t(m);
        const auto vorher = TL::Stand(t.Db);
        const auto buchen = [&] {
            t.Meldungen.Clear();
            return mde ? t.MDE(TL::P2, CWegBehaelter, CWegZeilen) : t.Form(true, TL::P2, 1, CWegBehaelter, CWegZeilen);
        };
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), t.Umg.IniPfad());
        for (const QString& sperre : {QStringLiteral("LAGERORT ") + TL::P2.ToTextUnformatted(9),
                                      QStringLiteral("BEHAELTER ") + CX.ToTextUnformatted(9)}) {
            QCOMPARE(helfer.Befehl(QStringLiteral("lock ") + sperre), QStringLiteral("1"));
            QVERIFY(!buchen());
            QCOMPARE(t.Gemeldet(), QList<TInfoKoord>{CZAM_Info_Lagbew_LagerortGesperrt});
            helfer.Befehl(QStringLiteral("unlock ") + sperre);
        }
        QVERIFY2(buchen(), qPrintable(t.Meldungen.Meldungen_AlsText()));
        const TInt32Trio s = Id(TA::Schuh), h = Id(TA::Hemd), f = Id(TA::Flasche);
        // No assignment: losses in group order as far as BF goes, gains to branch 10; C2's gain to its branch.
        QCOMPARE(TL::Differenz(vorher, TL::Stand(t.Db)), (QMap<QString, qint64>{{TL::B(TL::P2, s, 1, 1), -2},
                                                                                {TL::F(s, 10, 1, 1), -2},
                                                                                {TL::B(TL::P2, s, 2, 1), -2},
                                                                                {TL::F(s, 10, 1, 2), -1},
                                                                                {TL::F(s, 11, 1, 2), -1},
                                                                                {TL::B(TL::P2, h, 2, 1), 2},
                                                                                {TL::F(h, 10, 1, 2), 2},
                                                                                {TL::B(TL::C, h, 1, 1), -3},
                                                                                {TL::F(h, 11, 1, 1), -3},
                                                                                {TL::B(TL::C2, f, 0, 1), 2},
                                                                                {TL::F(f, 11, 1, 0), 2}}));
        QCOMPARE(t.Umg.Zahl(QStringLiteral("SELECT menge FROM zam_lvpb")), 3);
        QCOMPARE(t.Auf(TL::C2), TL::P2);
        QCOMPARE(t.Auf(CX), TL::P2);
        QVERIFY(t.Offen(TL::P2).IsNull());
        QCOMPARE(t.Offen(CX), CInvX);
        QCOMPARE(
            t.Umg.Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_inventur WHERE offen = 0 AND gebucht IS NOT NULL AND "
                                      "gebucht_mita_id1 = 3 AND id2 = 900 AND id3 = 1")),
            1);
        // Every journal row (four losses, two gains, the moves of C2 and CX) under the inventory and one bracket.
        const TZAM_Zeilen j = t.Db.Lesen(QStringLiteral(
            "SELECT korrekturart, umlagerungsart, COUNT(*), COUNT(DISTINCT prot_id3), MIN(verweis_typ), "
            "MIN(verweis_id2), MAX(mita_id2) FROM zam_bewegung GROUP BY korrekturart, umlagerungsart ORDER BY 1, 2"));
        QCOMPARE(j.Zeilen(),
                 (QList<QVariantList>{{0, 9, 2, 1, 74, 900, 4}, {62, 0, 4, 1, 74, 900, 4}, {66, 0, 2, 1, 74, 900, 4}}));
        const TZAM_Zeilen z = t.Db.Lesen(
            QStringLiteral("SELECT beh_id3, prod_id2, groesse, gezaehlt, erwartet, differenz FROM zam_inventur_zeile "
                           "WHERE inv_id2 = 900 AND inv_id3 = 1 ORDER BY beh_id3, prod_id2, groesse"));
        QCOMPARE(z.Zeilen(), (QList<QVariantList>{{0, 1, 1, 3, 5, -2},
                                                  {0, 1, 2, 0, 2, -2},
                                                  {0, 3, 2, 2, 0, 2},
                                                  {1, 3, 1, 0, 3, -3},
                                                  {2, 2, 0, 3, 1, 2}}));
        QVERIFY(!ZAMBuchung().IstOffen());
    }

    // Each refusal names its reason and stores nothing, also when it comes after the containers moved.
    void abgelehnt_data() { ZAM_MotorenDaten(); }
    void abgelehnt()
    {
        ZAM_MOTOR(m);
        const struct
        {
            const char* Name;
            bool Inventur;
            TIntTrio Ort;
            int Lager;
            QList<TZeile> Zeilen;
            TInfoKoord Meldung;
            const char* Vorher = nullptr;
        } faelle[] = {
            {"anderes Lager", true, CP20, 1, {}, CZAM_Info_Lagbew_FremdesLager},
            {"Platz in Betrieb", false, TL::P2, 1, {}, CZAM_Info_Lagbew_BereitsInBetrieb},
            {"Platz nicht in Betrieb", true, TL::P1, 1, {}, CZAM_Info_Lagbew_NichtInBetrieb},
            {"keine offene Inventur", true, TL::Geblockt, 1, {}, CZAM_Info_Lagbew_KeineOffeneInventur},
            {"Menge unter 0", true, TL::P2, 1, {{{}, TA::Schuh, 1, -1}}, CZAM_Info_Lagbew_ZaehlmengeUngueltig},
            {"Menge über 99999", true, TL::P2, 1, {{{}, TA::Schuh, 1, 100000}}, CZAM_Info_Lagbew_ZaehlmengeUngueltig},
            {"Größe über 99", true, TL::P2, 1, {{{}, TA::Schuh, 100, 1}}, CZAM_Info_Lagbew_GroesseAusserhalb},
            {"Artikel in CX", true, TL::P2, 1, {{CX, TA::Schuh, 3, 2}}, CZAM_Info_Lagbew_BehaelterNichtGezaehlt},
            {"Filialbestand fehlt", true, TL::P2, 1, CWegZeilen, CZAM_Info_Lagbew_FilialbestandReichtNicht,
             "UPDATE zam_bf SET menge = 0 WHERE prod_id2 = 1 AND groesse = 1"},
        };
        for (const auto& f : faelle) {
            TInvTest t(m);
            if (f.Vorher)
                t.Db.Schreiben(QString::fromLatin1(f.Vorher));
            const auto vorher = TL::Stand(t.Db);
            QVERIFY2(!t.Form(f.Inventur, f.Ort, f.Lager, CWegBehaelter, f.Zeilen), f.Name);
            QVERIFY2(t.Gemeldet() == QList<TInfoKoord>{f.Meldung}, qPrintable(t.Meldungen.Meldungen_AlsText()));
            QVERIFY2(TL::Stand(t.Db) == vorher, f.Name);
            QCOMPARE(t.Auf(CX), TL::P1);
            QCOMPARE(t.Auf(TL::C2), TL::C);
            QCOMPARE(t.Offen(TL::P2), CInvP2);
            QCOMPARE(t.Umg.Zahl(QStringLiteral("SELECT (SELECT COUNT(*) FROM zam_bewegung) + (SELECT COUNT(*) FROM "
                                               "zam_inventur_zeile) + (SELECT SUM(in_betrieb) FROM zam_lagerort)")),
                     6);
            QVERIFY(!ZAMBuchung().IstOffen());
        }
    }
};

QTEST_MAIN(TestInventur)
#include "tst_inventur.moc"
