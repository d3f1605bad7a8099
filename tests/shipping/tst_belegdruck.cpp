// The documents of a customer order on the demo site: the order of a customer staging place
// listed, loaded, delivered and printed (read back from the PDF files); an order picked only in
// part stays open; a delivery that fails prints nothing; the print-state flag.
#include "TBedarfeDataModule.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestPdf.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"
#include "ZAMKuBeVBSListeSpalten.h"
#include "ZAMUtils.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

const TIntTrio CKvbs05{2, 4, 5}, CKvbs06{2, 4, 6}, CBeh8{5, 0, 8}, CBeh42{5, 0, 42}, CA0101{1, 1, 1},
    CBeleg6010{1, 6010, 0};
const TIntPair CMitarbeiter{1, 1001};
using L = TZAM_TestLager;

} // namespace

class TestBelegdruck : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    // Whether the print-state flag was set whenever a print asked for the machine's printers.
    bool FDruckStatusImmer = true;

    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    int Zahl(const QString& ASql, const QVariantList& AWerte = {}) { return FUmg->Zahl(ASql, AWerte); }
    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog"), QStringLiteral("-mde")});
        // A machine without printers: every name prints into a PDF file.
        FDruckStatusImmer = true;
        TZAM_DruckZiel::SystemDruckerErsetzen([this] {
            FDruckStatusImmer = FDruckStatusImmer && ZAMProgramm().DruckStatus();
            return TZAM_DruckZiel::TSystemDrucker{};
        });
    }
    void Beenden()
    {
        TZAM_DruckZiel::SystemDruckerErsetzen({});
        FDM.reset();
        FUmg.reset();
    }
    // Every switch on, printers as the handheld names them.
    bool Drucken(const TZAM_Beleg& ABeleg, int AGruppe, const TIntTrio& ABehaelter, QStringList& ANichtOK)
    {
        return TBedarfeDataModule::BelegeErzeugenUDrucken(
            ABeleg.Firma, ABeleg.FirmaOrge, ABeleg, AGruppe, ABehaelter, 1, CMitarbeiter, true, true, true, true,
            QStringLiteral("PDF"), QStringLiteral("Retourendrucker"), ANichtOK);
    }
    // The printed files of a kind, oldest first.
    QStringList Dateien(const QString& AArt)
    {
        QStringList d;
        const TZAM_Zeilen z = Db().Lesen(QStringLiteral("SELECT art, datei FROM zam_druckauftrag ORDER BY id"));
        for (const QVariantList& r : z.Zeilen())
            if (r.at(0).toString() == AArt)
                d << r.at(1).toString();
        return d;
    }
    // Stock rows (place and branch stock) with personalised stock, movements, assignments, phases.
    QMap<QString, qint64> Stand()
    {
        QMap<QString, qint64> s = L::Stand(Db());
        for (const char* sql :
             {"SELECT COUNT(*), COALESCE(SUM(menge), 0) FROM zam_lvpb", "SELECT COUNT(*), 0 FROM zam_bewegung",
              "SELECT COUNT(*), 0 FROM zam_lvlz", "SELECT SUM(phase), 0 FROM zam_atk",
              "SELECT SUM(erhalten), SUM(geliefert) FROM zam_bnep", "SELECT COUNT(*), 0 FROM zam_druckauftrag"}) {
            const TZAM_Zeilen z = Db().Lesen(QString::fromLatin1(sql));
            s.insert(QString::fromLatin1(sql), z.Wert(0, 0).toLongLong() * 100000 + z.Wert(0, 1).toLongLong());
        }
        return s;
    }
    // A customer order of customer 4-502 without positions yet.
    void Auftrag(int ANr)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, glaeubiger1, glaeubiger2) "
                                      "VALUES (1, ?, ?, 4, 502)"),
                       {ANr, QString::number(ANr)});
    }
    // Position ANr of the order in position group AGruppe with its order movement, AErhalten of
    // AMenge pieces fulfilled.
    void Position(int ABeleg, int AGruppe, int ANr, const TInt32Trio& AProdukt, int AGroesse, int AMenge, int AErhalten,
                  qint64 ACent)
    {
        Db().Schreiben(
            QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                           "prod_id1, prod_id2, prod_id3, groesse, menge, preis_cent) VALUES (1, ?, ?, ?, "
                           "1, ?, ?, ?, ?, ?, ?, ?)"),
            {ABeleg, AGruppe, ANr, ABeleg, AProdukt.Id1, AProdukt.Id2, AProdukt.Id3, AGroesse, AMenge, ACent});
        Db().Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ext_kennung, "
                                      "ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp, erhalten) "
                                      "VALUES (2, 2, 20, 75, 1, 1, ?, ?, ?, ?, 24, ?)"),
                       {ABeleg, AGruppe, ANr, AMenge, AErhalten});
    }
    // AMenge pieces owned by branch AFiliale on the place, reserved for position ANr of group AGruppe.
    void Reservieren(int ABeleg, int AGruppe, int ANr, const TIntTrio& AOrt, const TInt32Trio& AProdukt, int AGroesse,
                     int AMenge, int AFiliale)
    {
        L::Bestand(Db(), AOrt, AProdukt, AGroesse, 1, AMenge, AFiliale);
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                      "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                      "filiale, menge) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?)"),
                       {AOrt.Id1, AOrt.Id2, AOrt.Id3, AProdukt.Id1, AProdukt.Id2, AProdukt.Id3, AGroesse, ABeleg,
                        AGruppe, ANr, AFiliale, AMenge});
    }
    bool Gelistet(const QString& ABelegNr)
    {
        TVRList liste;
        FDM->LVLZMani_GoC()->Zugeordnete_KVB_Ermitteln(liste, 1);
        for (int i = 0; i < liste.GetRowCount(); ++i)
            if (liste.GetCellValueAsString(i, CQIV_KuBeVBSListe_BelegNr) == ABelegNr)
                return true;
        return false;
    }

private slots:
    void initTestCase() { QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()); }
    void cleanup() { Beenden(); }

    // The order on KVBS-06 from the document-print list to its delivery and papers.
    void bestellungAufKundenVBS_data() { ZAM_MotorenDaten(); }
    void bestellungAufKundenVBS()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TVRList liste;
        QVERIFY(FDM->LVLZMani_GoC()->Zugeordnete_KVB_Ermitteln(liste, 1));
        QCOMPARE(liste.GetColumn(CQIV_KuBeVBSListe_Lagerort).Caption, QStringLiteral("Kunden-VBS"));
        QVERIFY(!liste.GetColumn(CQIV_KuBeVBSListe_BelegId).Visible);
        int zeile = -1;
        for (int i = 0; i < liste.GetRowCount(); ++i)
            if (liste.GetCellValueAsString(i, CQIV_KuBeVBSListe_Lagerort) == QLatin1String("KVBS-06"))
                zeile = i;
        QVERIFY(zeile >= 0);
        QCOMPARE(liste.GetCellValueAsString(zeile, CQIV_KuBeVBSListe_BelegNr), QStringLiteral("6010"));
        QCOMPARE(liste.GetCellValueAsString(zeile, CQIV_KuBeVBSListe_Kunde), QStringLiteral("Dieter Dahl"));
        QCOMPARE(liste.GetCellValueAsInteger(zeile, CQIV_KuBeVBSListe_Stueck), 3);

        TZAM_Beleg beleg;
        QVERIFY(FDM->BelegZumDruckLaden(beleg, liste.GetCellValueAsIntTrio(zeile, CQIV_KuBeVBSListe_BelegId)));
        QCOMPARE(beleg.BelegId, CBeleg6010);
        QCOMPARE(beleg.Kunde.Strasse, QStringLiteral("Lindenweg 4"));
        QCOMPARE(beleg.BuchFiliale, qint16(12));
        QCOMPARE(beleg.Gruppen.size(), 1);
        QCOMPARE(beleg.Gruppen.first().Positionen.size(), 3);
        const TZAM_BelegPosition erste = beleg.Gruppen.first().Positionen.first();
        QVERIFY(erste.PreisCent > 0);
        QVERIFY(!FDM->BelegZumDruckLaden(beleg, {1, 6999, 0}));

        const auto vorher = L::Stand(Db());
        const int bewegungen = Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung"));
        ZAMProgramm().SetDruckStatus(true);
        QStringList nichtOK;
        QVERIFY(FDM->BelegZumDruckLaden(beleg, CBeleg6010));
        QVERIFY(Drucken(beleg, 0, {}, nichtOK));
        QVERIFY2(nichtOK.isEmpty(), qPrintable(nichtOK.join(u',')));
        QVERIFY(ZAMProgramm().DruckStatus());

        // The three pieces left KVBS-06 and the warehouse, branch 1's stock with them.
        QMap<QString, qint64> erwartet;
        for (const TZAM_BelegPosition& p : beleg.Gruppen.first().Positionen) {
            erwartet.insert(L::B(CKvbs06, p.ProduktId, p.GrInd, 1), -1);
            erwartet.insert(L::F(p.ProduktId, 1, 1, p.GrInd), -1);
        }
        QCOMPARE(L::Differenz(vorher, L::Stand(Db())), erwartet);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvpb WHERE verweis_id2 = 6010 AND menge > 0")), 0);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung WHERE von_id1 = 2 AND von_id2 = 4 AND "
                                     "von_id3 = 6 AND an_id1 = 0 AND verweis_id2 = 6010 AND verweis_bewtyp = 26")),
                 3);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")), bewegungen + 3);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bnep WHERE ext_id2 = 6010 AND erhalten = 1 AND "
                                     "geliefert = 1")),
                 3);
        QCOMPARE(Zahl(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = 1 AND id2 = 6010")), 2);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz WHERE lo_id1 = 2 AND lo_id2 = 4 AND lo_id3 = 6")),
                 0);
        QVERIFY(!Gelistet(QStringLiteral("6010")));
        QVERIFY(Gelistet(QStringLiteral("7001")));

        // The papers read back: invoice with its lines and total, shipping papers with the address.
        const QStringList rechnung = Dateien(QStringLiteral("ARE-6010"));
        QCOMPARE(rechnung.size(), 1);
        const QString text = PdfText(rechnung.first());
        for (const QString& s :
             {QStringLiteral("Rechnung"), QStringLiteral("6010"), QStringLiteral("Dieter Dahl"),
              QStringLiteral("Sporthaus Mitte"), QStringLiteral("Filiale 12"), QStringLiteral("Summe")})
            QVERIFY2(text.contains(s), qPrintable(s + u'\n' + text));
        qint64 summe = 0;
        for (const TZAM_BelegPosition& p : beleg.Gruppen.first().Positionen) {
            summe += p.PreisCent;
            QVERIFY2(text.contains(QStringLiteral("%1").arg(p.ArtNr, 6, 10, QLatin1Char('0'))), qPrintable(text));
            QVERIFY2(text.contains(p.Bezeichnung), qPrintable(text));
        }
        QVERIFY2(text.contains(zam_ZahlText(double(summe) / 100.0, 2) + QStringLiteral(" EUR")), qPrintable(text));
        const QString versand = PdfText(Dateien(QStringLiteral("VersPap-6010")).value(0));
        for (const QString& s : {QStringLiteral("Versandpapier"), QStringLiteral("Lindenweg 4"),
                                 QStringLiteral("20095 Hamburg"), QStringLiteral("6010")})
            QVERIFY2(versand.contains(s), qPrintable(s + u'\n' + versand));
        QVERIFY2(versand.contains(QRegularExpression(QStringLiteral("Stück:\\s+3"))), qPrintable(versand));
        QCOMPARE(Dateien(QStringLiteral("RueckVersPap-6010")).size(), 1);
        QCOMPARE(Dateien(QStringLiteral("RetSchein-6010")).size(), 1);
        QVERIFY(FDruckStatusImmer);

        // Printed again (nothing left to deliver): the four papers of the order as ordered, no booking.
        ZAMProgramm().SetDruckStatus(false);
        auto nachher = Stand();
        QVERIFY(Drucken(beleg, 0, {}, nichtOK));
        QVERIFY(!ZAMProgramm().DruckStatus());
        QVERIFY(FDruckStatusImmer);
        QVERIFY(PdfText(Dateien(QStringLiteral("ARE-6010")).value(1))
                    .contains(zam_ZahlText(double(summe) / 100.0, 2) + QStringLiteral(" EUR")));
        auto wieder = Stand();
        const QString auftraege = QStringLiteral("SELECT COUNT(*), 0 FROM zam_druckauftrag");
        QCOMPARE(wieder.take(auftraege), nachher.take(auftraege) + 4 * 100000);
        QCOMPARE(wieder, nachher);
    }

    // Position 1 (two pieces): one in the container its chain booked, which fulfilled its
    // movement, the other not yet picked (reserved on A-01-01); position 2 on KVBS-05.
    void teilweiseGepickt_data() { ZAM_MotorenDaten(); }
    void teilweiseGepickt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        const TInt32Trio schuh{1, 100001, 0}, ball{1, 100005, 0};
        Auftrag(6020);
        Position(6020, 0, 1, schuh, 4, 2, 1, 8999);
        Reservieren(6020, 0, 1, CBeh8, schuh, 4, 1, 1);
        Reservieren(6020, 0, 1, CA0101, schuh, 4, 1, 1);
        Position(6020, 0, 2, ball, 1, 1, 0, 2499);
        Reservieren(6020, 0, 2, CKvbs05, ball, 1, 1, 1);
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, "
                                      "verweis_id2, verweis_id3, verweis_nummer, auftragstyp) "
                                      "VALUES (2, 4, 5, 1, 1, 6020, 0, 0, 1)"));

        TZAM_Beleg beleg;
        QVERIFY(FDM->BelegZumDruckLaden(beleg, {1, 6020, 0}));
        QStringList nichtOK;
        QVERIFY(Drucken(beleg, 0, CBeh8, nichtOK));
        // The container and the staging place are empty, the unpicked piece stays reserved.
        const QString liegt = QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_lvpb WHERE lo_id1 = ? AND "
                                             "lo_id2 = ? AND lo_id3 = ? AND verweis_id2 = 6020");
        for (const auto& [ort, menge] : {std::pair{CBeh8, 0}, {CKvbs05, 0}, {CA0101, 1}})
            QCOMPARE(Zahl(liegt, {ort.Id1, ort.Id2, ort.Id3}), menge);
        // Position 1's movement keeps the unpicked piece open; position 2's is fulfilled.
        const QString bnep = QStringLiteral("SELECT erhalten * 10 + geliefert FROM zam_bnep WHERE ext_id2 = 6020 AND "
                                            "ext_nummer = ?");
        QCOMPARE(Zahl(bnep, {1}), 11);
        QCOMPARE(Zahl(bnep, {2}), 11);
        QCOMPARE(Zahl(QStringLiteral("SELECT phase FROM zam_atk WHERE id2 = 6020")), 1);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lvlz WHERE verweis_id2 = 6020")), 0);
        // The invoice bills what left: one shoe and the ball.
        qint64 summe = 0;
        for (const TZAM_BelegPosition& p : beleg.Gruppen.first().Positionen)
            summe += p.PreisCent;
        const QString text = PdfText(Dateien(QStringLiteral("ARE-6020")).value(0));
        QVERIFY2(text.contains(QStringLiteral("Summe")) &&
                     text.contains(zam_ZahlText(double(summe) / 100.0, 2) + QStringLiteral(" EUR")),
                 qPrintable(text));
    }

    // The data module's print: a chain refused in a warehouse of four branches ends before anything
    // is booked or printed and the container keeps its assignment; without a chain the papers
    // print ("*** nicht drucken ***" switches invoice and return slips off) and the container is
    // let go.
    void belegeDrucken_data() { ZAM_MotorenDaten(); }
    void belegeDrucken()
    {
        ZAM_MOTOR(m);
        Starten(m);
        FDM->SetAktLager(1);
        TZAM_Beleg beleg;
        QVERIFY(FDM->BelegZumDruckLaden(beleg, CBeleg6010));
        const QString filiale = QStringLiteral("SELECT filiale FROM zam_behaelter WHERE id1 = 5 AND id3 = 42");
        const QString aus = QStringLiteral("*** nicht drucken ***");
        TIntTrio behaelter = CBeh42;
        TQIV_ArtBewKette kette = TQIV_ArtBewKette::abkANAF;
        QString nichtOK;
        const auto vorher = Stand();
        QVERIFY(!FDM->BelegeDrucken(nichtOK, behaelter, kette, beleg, aus, true, true, aus));
        QCOMPARE(nichtOK, QStringLiteral("Bewegungen"));
        QCOMPARE(Stand(), vorher);
        QCOMPARE(behaelter, CBeh42);
        QVERIFY(kette == TQIV_ArtBewKette::abkANAF);
        QCOMPARE(Zahl(filiale), 12);

        kette = TQIV_ArtBewKette::abkKeine;
        QVERIFY(FDM->BelegeDrucken(nichtOK, behaelter, kette, beleg, aus, true, false, aus));
        QVERIFY2(nichtOK.isEmpty(), qPrintable(nichtOK));
        QVERIFY(behaelter.IsNull());
        QCOMPARE(Zahl(filiale), -1);
        QVERIFY(!ZAMProgramm().DruckStatus());
        QVERIFY(FDruckStatusImmer);
        QCOMPARE(Zahl(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = 1 AND id2 = 6010")), 2);
        for (const auto& [art, anzahl] :
             {std::pair{"VersPap-6010", 1}, {"ARE-6010", 0}, {"RetSchein-6010", 0}, {"RueckVersPap-6010", 0}})
            QCOMPARE(Dateien(QString::fromLatin1(art)).size(), anzahl);
    }

    // Warehouse 2 (one branch, 30): the container's chain fulfils its pieces' movements before the
    // delivery; position 1's second piece is not picked yet (its movement stays open, the order is
    // not delivered); group 2's piece cannot leave (branch 30 owns none of it any more), so the
    // answer is false although group 1 was delivered and printed, and the container is let go.
    void ketteUndZweiteGruppe_data() { ZAM_MotorenDaten(); }
    void ketteUndZweiteGruppe()
    {
        ZAM_MOTOR(m);
        Starten(m);
        const TIntTrio sBeh01{5, 0, 30}, s0101{3, 1, 1};
        const TInt32Trio schuh{1, 100001, 0}, ball{1, 100005, 0};
        Auftrag(6030);
        Position(6030, 0, 1, schuh, 4, 2, 0, 8999);
        Reservieren(6030, 0, 1, sBeh01, schuh, 4, 1, 30);
        Reservieren(6030, 0, 1, s0101, schuh, 4, 1, 30);
        Position(6030, 1, 2, ball, 1, 1, 0, 2499);
        Reservieren(6030, 1, 2, sBeh01, ball, 1, 1, 30);
        Db().Schreiben(QStringLiteral("UPDATE zam_bf SET menge = 0 WHERE prod_id2 = 100005 AND filiale = 30"));
        FDM->SetAktLager(2);
        TZAM_Beleg beleg;
        QVERIFY(FDM->BelegZumDruckLaden(beleg, {1, 6030, 0}));
        QCOMPARE(beleg.Gruppen.size(), 2);
        TIntTrio behaelter = sBeh01;
        TQIV_ArtBewKette kette = TQIV_ArtBewKette::abkANAF;
        QString nichtOK;
        QVERIFY(!FDM->BelegeDrucken(nichtOK, behaelter, kette, beleg, QStringLiteral("PDF"), false, false,
                                    QStringLiteral("PDF")));
        QCOMPARE(nichtOK, QStringLiteral("Bewegungen"));
        const QString bnep = QStringLiteral("SELECT erhalten * 10 + geliefert FROM zam_bnep WHERE ext_id2 = 6030 AND "
                                            "ext_nummer = ?");
        QCOMPARE(Zahl(bnep, {1}), 11); // the chain's piece, delivered once; the other still open
        QCOMPARE(Zahl(bnep, {2}), 10); // fulfilled by the chain, not delivered
        const QString liegt = QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_lvpb WHERE lo_id1 = ? AND "
                                             "lo_id2 = ? AND lo_id3 = ? AND verweis_id2 = 6030 AND verweis_nummer = ?");
        for (const auto& [ort, nr, menge] : {std::tuple{sBeh01, 1, 0}, {s0101, 1, 1}, {sBeh01, 2, 1}})
            QCOMPARE(Zahl(liegt, {ort.Id1, ort.Id2, ort.Id3, nr}), menge);
        QCOMPARE(Zahl(QStringLiteral("SELECT phase FROM zam_atk WHERE id2 = 6030")), 1);
        QCOMPARE(Dateien(QStringLiteral("ARE-6030")).size(), 1);
        QVERIFY(behaelter.IsNull());
        QVERIFY(kette == TQIV_ArtBewKette::abkKeine);
        QCOMPARE(Zahl(QStringLiteral("SELECT filiale FROM zam_behaelter WHERE id1 = 5 AND id3 = 30")), -1);
        QVERIFY(!ZAMProgramm().DruckStatus());
    }

    // Nothing is booked or printed when the delivery is refused (branch 1's stock of a piece was
    // booked away by another device) or a bracket is still open.
    void fehlgeschlageneLieferung_data() { ZAM_MotorenDaten(); }
    void fehlgeschlageneLieferung()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TZAM_Beleg beleg;
        QVERIFY(FDM->BelegZumDruckLaden(beleg, CBeleg6010));
        QStringList nichtOK;

        ZAMBuchung().Oeffnen(69, QStringLiteral("Test"));
        auto vorher = Stand();
        QVERIFY(!Drucken(beleg, 0, {}, nichtOK));
        QCOMPARE(nichtOK, QStringList{QStringLiteral("Bewegungen")});
        QCOMPARE(Stand(), vorher);
        ZAMBuchung().Schliessen(QStringLiteral("Test"));

        const TZAM_BelegPosition& p = beleg.Gruppen.first().Positionen.at(1);
        QCOMPARE(Db().Schreiben(QStringLiteral("UPDATE zam_bf SET menge = 0 WHERE prod_id1 = ? AND prod_id2 = ? AND "
                                               "prod_id3 = ? AND filiale = 1 AND bestandsart = 1 AND groesse = ?"),
                                {p.ProduktId.Id1, p.ProduktId.Id2, p.ProduktId.Id3, p.GrInd}),
                 1);
        vorher = Stand();
        QVERIFY(!Drucken(beleg, 0, {}, nichtOK));
        QCOMPARE(nichtOK, QStringList{QStringLiteral("Bewegungen")});
        QCOMPARE(Stand(), vorher);
        QVERIFY(Gelistet(QStringLiteral("6010")));
    }
};

QTEST_MAIN(TestBelegdruck)
#include "tst_belegdruck.moc"
