// The chain bookings of a container's content and the customer-order booking onto a customer
// staging place, through the data module on both engines, in warehouse 2 of the stock tests (one
// branch, 20): each chain books its order movements, a chain the service refuses keeps the
// container's assignment, a warehouse of two branches is refused, a container without order goods
// loses its assignment, and a refused test booking changes nothing and names every reason.
#include "IZAM_Buchung.h"
#include "IZAM_Info.h"
#include "TDM_Torvik.h"
#include "TZAM_Datenbank.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

#include <QTest>

using TL = TZAM_TestLager;

namespace {

const TIntTrio CKvbs{2, 4, 1}, CKube = TrioAusPair(CZAM_Lagerverwaltung_DefaultKube, 2);
TIntTrio Behaelter(int ANr)
{
    return TIntTrio(2, 9, ANr);
}
TZAM_PersArt_ExtVerweis Position(int ANr)
{
    return TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, TIntTrio(1, 6001, 0), ANr);
}

} // namespace

class TestKette : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    TInt32Trio FSchuh;

    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        TZAM_TestArtikel::Anlegen(Db());
        TL::Anlegen(Db());
        FSchuh = TZAM_TestArtikel::A(TZAM_TestArtikel::Schuh).Id();
        for (const auto& [id, art, bereich] : {std::tuple{CKvbs, 0, 4}, {CKube, 0, 4}})
            Ort(id, art, bereich);
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog")});
        FDM->SetAktLager(2);
    }
    void Ort(const TIntTrio& AId, int AArt, int ABereich)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, bereich) VALUES "
                                      "(?, ?, ?, 2, ?, ?, ?)"),
                       {AId.Id1, AId.Id2, AId.Id3, AArt, AId.ToText(), ABereich});
    }
    // The order movement (type 24) of position ANr for branch 20 under order line 2-2-ANr, AOffen of
    // AMenge pieces still open.
    void Auftragsbewegung(int ANr, int AMenge, int AOffen)
    {
        const TZAM_PersArt_ExtVerweis v = Position(ANr);
        Db().Schreiben(QStringLiteral("INSERT INTO zam_bne (id1, id2, id3, typ, datum) VALUES (2, 2, ?, 75, ?)"),
                       {ANr, QDateTime::currentDateTime()});
        Db().Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, "
                                      "kennung, ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp, "
                                      "erhalten) VALUES (2, 2, ?, 75, 20, 'KUBE', 1, ?, ?, ?, ?, ?, 24, ?)"),
                       {ANr, v.Id.Id1, v.Id.Id2, v.Id.Id3, v.Nummer, AMenge, AMenge - AOffen});
    }
    // AMenge pieces of branch 20 on the place, reserved for position ANr.
    void Ware(const TIntTrio& AOrt, int ANr, int AMenge)
    {
        TL::Bestand(Db(), AOrt, FSchuh, 1, 1, AMenge, 20);
        const TZAM_PersArt_ExtVerweis v = Position(ANr);
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                      "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                      "filiale, menge) VALUES (?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, 20, ?)"),
                       {AOrt.Id1, AOrt.Id2, AOrt.Id3, FSchuh.Id1, FSchuh.Id2, FSchuh.Id3, v.Id.Id1, v.Id.Id2, v.Id.Id3,
                        v.Nummer, AMenge});
    }
    // A container of branch 20 holding AMenge pieces for position ANr (none without pieces).
    TIntTrio Gefuellt(int ANr, int AMenge)
    {
        const TIntTrio b = Behaelter(ANr);
        Ort(b, 3, 0);
        Db().Schreiben(
            QStringLiteral("INSERT INTO zam_behaelter (id1, id2, id3, filiale, lager) VALUES (?, ?, ?, 20, 2)"),
            {b.Id1, b.Id2, b.Id3});
        if (AMenge > 0)
            Ware(b, ANr, AMenge);
        return b;
    }
    int Zahl(const QString& ASql, const QVariantList& AWerte = {}) { return FUmg->Zahl(ASql, AWerte); }
    int Filiale(const TIntTrio& ABehaelter)
    {
        return Zahl(QStringLiteral("SELECT filiale FROM zam_behaelter WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                    {ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3});
    }
    // Every order movement of the position: "type from>to pieces/fulfilled".
    QStringList Bewegungen(int ANr)
    {
        QStringList r;
        const TZAM_Zeilen z = Db().Lesen(QStringLiteral("SELECT bewtyp, quell_filiale, ziel_filiale, menge, erhalten "
                                                        "FROM zam_bnep WHERE ext_nummer = ? ORDER BY id"),
                                         {ANr});
        for (const QVariantList& s : z.Zeilen())
            r << QStringLiteral("%1 %2>%3 %4/%5")
                     .arg(s[0].toInt())
                     .arg(s[1].toInt())
                     .arg(s[2].toInt())
                     .arg(s[3].toInt())
                     .arg(s[4].toInt());
        return r;
    }
    int Reserviert(const TIntTrio& AOrt, int ANr)
    {
        return Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_lvpb WHERE lo_id1 = ? AND lo_id2 = ? AND "
                                   "lo_id3 = ? AND verweis_nummer = ?"),
                    {AOrt.Id1, AOrt.Id2, AOrt.Id3, ANr});
    }

private Q_SLOTS:
    void cleanup()
    {
        FDM.reset();
        FUmg.reset();
    }

    void ketten_data() { ZAM_MotorenDaten(); }
    void ketten()
    {
        ZAM_MOTOR(m);
        Starten(m);
        const struct
        {
            TQIV_ArtBewKette Kette;
            TIntTrio Vbs;
            QStringList Bewegungen;
            int InBehaelter, AufVbs;
        } faelle[] = {
            // Fulfilled; the pieces stay the order's on the customer staging place.
            {TQIV_ArtBewKette::abkANAF, CKvbs, {QStringLiteral("24 0>20 2/2")}, 0, 2},
            // Fulfilled, passed through and reserved for branch 30; the pieces stay for the slip.
            {TQIV_ArtBewKette::abkANREuREFR,
             {},
             {QStringLiteral("24 0>20 2/2"), QStringLiteral("25 20>30 2/2"), QStringLiteral("17 20>30 2/0")},
             2,
             0},
        };
        int nr = 0;
        for (const auto& f : faelle) {
            ++nr;
            Auftragsbewegung(nr, 2, 2);
            TIntTrio behaelter = Gefuellt(nr, 2);
            TQIV_ArtBewKette kette = f.Kette;
            QString fehler;
            QVERIFY2(FDM->BewegungenAufKuBeVBSBuchen(fehler, behaelter, kette, f.Vbs, 30), qPrintable(fehler));
            QVERIFY(behaelter.IsNull());
            QVERIFY(kette == TQIV_ArtBewKette::abkKeine);
            QVERIFY(!ZAMBuchung().IstOffen());
            QCOMPARE(Filiale(Behaelter(nr)), -1);
            QCOMPARE(Bewegungen(nr), f.Bewegungen);
            QCOMPARE(Reserviert(Behaelter(nr), nr), f.InBehaelter);
            QCOMPARE(Reserviert(CKvbs, nr), f.AufVbs);
        }
        QCOMPARE(Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bestand WHERE lo_id1 = 2 AND lo_id2 = 4 "
                                     "AND lo_id3 = 1")),
                 2);
    }

    // The service refuses (the order movement is fulfilled already), the warehouse has two
    // branches, or the container holds no order goods.
    void ablehnungen_data() { ZAM_MotorenDaten(); }
    void ablehnungen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        Auftragsbewegung(1, 2, 0);
        const TIntTrio voll = Gefuellt(1, 2), leer = Gefuellt(2, 0);
        const auto vorher = TL::Stand(Db());
        const int journal = Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung"));

        TIntTrio behaelter = voll;
        TQIV_ArtBewKette kette = TQIV_ArtBewKette::abkANAF;
        QString fehler;
        QVERIFY(!FDM->BewegungenAufKuBeVBSBuchen(fehler, behaelter, kette, CKvbs, 20));
        QCOMPARE(fehler, ZAMInfo().Meldungstext(CZAM_Info_Lagbew_KeineAuftragsbewegung,
                                                {Position(1).ToText(), QStringLiteral("24"), QStringLiteral("2")}));
        QCOMPARE(behaelter, voll);
        QVERIFY(kette == TQIV_ArtBewKette::abkANAF);
        QCOMPARE(Filiale(voll), 20);
        QVERIFY(!ZAMBuchung().IstOffen());

        FDM->SetAktLager(1);
        ZAMInfo().GezeigteMeldungenHolen();
        for (bool ganz : {true, false}) {
            const bool ok = ganz ? FDM->BewegungenAufKuBeVBSBuchen(fehler, behaelter, kette, CKvbs, 20)
                                 : FDM->Bewegung_4_LOInhalt_Buchen(fehler, kette, behaelter);
            QVERIFY(!ok);
            QCOMPARE(fehler, ZAMInfo().Meldungstext(CZAM_Info_Fehler_Standard_IllegalerParameter,
                                                    {QStringLiteral("Lager 1 besteht aus 2 Filialen!")}));
            QCOMPARE(behaelter, voll);
            QCOMPARE(Filiale(voll), 20);
        }
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen().size(), 2); // registered and shown
        QCOMPARE(TL::Stand(Db()), vorher);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")), journal);
        QCOMPARE(Bewegungen(1), QStringList{QStringLiteral("24 0>20 2/2")});

        // No order goods: the container is let go all the same, and the answer is false.
        FDM->SetAktLager(2);
        behaelter = leer;
        QVERIFY(!FDM->BewegungenAufKuBeVBSBuchen(fehler, behaelter, kette, CKvbs, 20));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(behaelter.IsNull());
        QVERIFY(kette == TQIV_ArtBewKette::abkKeine);
        QCOMPARE(Filiale(leer), -1);
    }

    // One piece onto the customer staging place for order line 2-2-5: refused by the test while
    // the default customer-order place lacks the pieces and the order has fewer open, then booked.
    void kundenVBS_data() { ZAM_MotorenDaten(); }
    void kundenVBS()
    {
        ZAM_MOTOR(m);
        Starten(m);
        Auftragsbewegung(5, 2, 2);
        Ware(CKube, 5, 1);
        const auto vorher = TL::Stand(Db());
        QString fehler;
        QVERIFY(!FDM->BewegungAufKuBeVBSBuchen(FSchuh, 3, 1, TIntTrio(2, 2, 5), 99, 20, CKvbs, fehler));
        const QString artikel = FSchuh.ToText();
        QCOMPARE(
            fehler,
            QStringList({ZAMInfo().Meldungstext(
                             CZAM_Info_Lagbew_AuftragsbewegungOffen,
                             {QStringLiteral("2-2-5"), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("3")}),
                         ZAMInfo().Meldungstext(CZAM_Info_Lagbew_BestandReichtNicht,
                                                {QStringLiteral("3"), artikel, QStringLiteral("1"), CKube.ToText()}),
                         ZAMInfo().Meldungstext(CZAM_Info_Lagbew_ReservierungReichtNicht,
                                                {Position(5).ToText(), QStringLiteral("3"), artikel,
                                                 QStringLiteral("1"), CKube.ToText()})})
                .join(u' '));
        QCOMPARE(TL::Stand(Db()), vorher);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")), 0);

        QVERIFY2(FDM->BewegungAufKuBeVBSBuchen(FSchuh, 1, 1, TIntTrio(2, 2, 5), 99, 20, CKvbs, fehler),
                 qPrintable(fehler));
        QCOMPARE(Reserviert(CKube, 5), 0);
        QCOMPARE(Reserviert(CKvbs, 5), 1);
        QCOMPARE(
            Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung WHERE von_id1 = ? AND von_id2 = ? AND von_id3 = "
                                "? AND an_id3 = 1 AND menge = 1 AND verweis_typ = 75 AND verweis_id3 = 5 AND "
                                "verweis_bewtyp = 26 AND verweis_bewtyp2 = 54"),
                 {CKube.Id1, CKube.Id2, CKube.Id3}),
            1);
    }
};

QTEST_MAIN(TestKette)
#include "tst_kette.moc"
