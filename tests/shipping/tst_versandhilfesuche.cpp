// The shipping help's searches on the demo site, both engines: a piece's personalised movement
// from the branches' reservations, the candidate walk from a piece on a staging place to its
// order (open movements of its reference, the order tested and loaded), and the order type.
#include "IZAM_BelegEditServer.h"
#include "TBedarfeDataModule.h"
#include "TDM_Torvik.h"
#include "TLVLZMani.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Hausregel.h"
#include "TZAM_TestUmgebung.h"

#include <QTest>

namespace {

const TInt32Trio CJacke{1, 100002, 0}, CHose{1, 100003, 0};
const TIntTrio CVbs17{2, 2, 6}, CBeleg{1, 7200, 0}, CAuftrag{1, 8200, 0};
const QDateTime CAnfang(QDate(2026, 1, 2), QTime(10, 0));

} // namespace

class TestVersandhilfeSuche : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }

    // Warehouse 1 (branches 1, 12, 14, 17) with order 7200 of branch 12, made 1.1.2000 18:00:
    // position 1 a jacket of size 4 and position 2 two trousers of size 3, named by order 8200.
    // Its movements (type 24): position 1 open to branch 1 (line 2-2-40), fulfilled to 12, open to
    // 14 (line 2-2-41); position 2 closed to 1 (one fulfilled, one missing), open to 1 from 14.
    void Starten(int AMotor)
    {
        FDM.reset();
        FUmg = std::make_unique<TZAM_TestUmgebung>(TZAM_TestUmgebung::TMotor(AMotor));
        FUmg->DemoAnlegen();
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog"), QStringLiteral("-mde")});
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        Db().Schreiben(QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, datum, glaeubiger_orge1, "
                                      "glaeubiger_orge2) VALUES (1, 7200, '7200', ?, 100, 12)"),
                       {QDateTime(QDate(2000, 1, 1), QTime(18, 0))});
        for (const auto& [nr, produkt, groesse, menge] : {std::tuple{1, CJacke, 4, 1}, {2, CHose, 3, 2}}) {
            Db().Schreiben(QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                          "prod_id1, prod_id2, prod_id3, groesse, menge) VALUES (1, 7200, 0, ?, 1, "
                                          "7200, ?, ?, ?, ?, ?)"),
                           {nr, produkt.Id1, produkt.Id2, produkt.Id3, groesse, menge});
            Db().Schreiben(QStringLiteral("INSERT INTO zam_atpb (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, "
                                          "pos_id1, pos_id2, pos_id3) VALUES (1, 8200, 0, ?, 1, 7200, 0)"),
                           {nr});
        }
        for (const TBNEPSatz& s : {Satz(40, 1, 1, 1, 4, 1), Satz(40, 12, 1, 1, 4, 1, 1), Satz(41, 14, 1, 1, 4, 1),
                                   Satz(40, 1, 1, 2, 3, 2, 1, 1), Satz(40, 1, 14, 2, 3, 1)})
            Bewegung(s, 24);
    }
    static TBNEPSatz Satz(int AZeile, qint16 AAn, qint16 AVon, int ANr, int AGroesse, int AMenge, int AErhalten = 0,
                          int AFehl = 0, const TIntTrio& AAuftrag = CAuftrag)
    {
        return {{2, 2, AZeile}, AAn, AVon, 'K', QStringLiteral("K"), AAuftrag, ANr, AGroesse, AMenge, AErhalten, AFehl};
    }
    void Bewegung(const TBNEPSatz& S, int ABewTyp)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, "
                                      "quell_filiale, ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, groesse, "
                                      "menge, erhalten, fehlmenge, bewtyp) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?)"),
                       {S.VorgId.Id1, S.VorgId.Id2, S.VorgId.Id3, S.BewTyp, S.AnFiliale, S.VonFiliale, S.ExtId.Id1,
                        S.ExtId.Id2, S.ExtId.Id3, S.ExtNummer, S.GrInd, S.Menge, S.Erhalten, S.Fehlmenge, ABewTyp});
    }
    // A reservation of branch stock of the jacket for position 1 of an order, written AMs after
    // CAnfang (below 0: without time).
    struct TReservierung
    {
        const char* Kennung;
        int Auftrag, Filiale;
        const char* Typ;
        int Ms;
    };
    void Reservieren(const TReservierung& R)
    {
        Db().Schreiben(QStringLiteral("INSERT INTO zam_bfp (verweis_art, verweis_id1, verweis_id2, verweis_id3, "
                                      "verweis_nummer, filiale, bestandsart, menge, prod_id1, prod_id2, prod_id3, "
                                      "zeit) VALUES (?, 1, ?, 0, 1, ?, ?, 1, ?, ?, ?, ?)"),
                       {QString::fromLatin1(R.Kennung), R.Auftrag, R.Filiale, QString::fromLatin1(R.Typ), CJacke.Id1,
                        CJacke.Id2, CJacke.Id3, R.Ms >= 0 ? QVariant(CAnfang.addMSecs(R.Ms)) : QVariant()});
    }

private Q_SLOTS:
    void cleanup()
    {
        FDM.reset();
        FUmg.reset();
    }

    // The earliest reservation (to the millisecond) names the reference; its last open movement for
    // the size answers. All reservations must name one reference kind; only types 12 and 9.
    void persBewSuchen_data() { ZAM_MotorenDaten(); }
    void persBewSuchen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        Bewegung(Satz(50, 17, 1, 1, 4, 1, 0, 0, {1, 8400, 0}), 17);
        // Branch 21 is no branch of the warehouse; the reservations are read branch by branch.
        const char* ungleich = "TDM_Torvik.PersBewSuchen: Externe Kennung ungleich K <> E";
        const char* typ11 = "TDM_Torvik.PersBewSuchen: Unerwarteter Bestandstyp Reserviert in Zielfiliale";
        const struct
        {
            const char* Name;
            QList<TReservierung> Reservierungen;
            int BestTyp, Auftrag, Zeile;
            qint16 An;
            const char* Fehler;
        } faelle[] = {
            {"ms", {{"K", 8300, 12, "12", 2}, {"K", 8200, 14, "12", 1}}, 12, 8200, 41, 14, ""},
            {"ohne Zeit ist älter", {{"K", 8200, 1, "12", 0}, {"K", 8300, 17, "12", -1}}, 12, 8300, 0, -1, ""},
            {"Nachsortierung", {{"K", 8400, 17, "9", 0}, {"K", 8300, 21, "9", -1}}, 9, 8400, 50, 17, ""},
            {"Kennung ungleich", {{"K", 8200, 1, "12", 0}, {"E", 8200, 12, "12", 0}}, 12, 0, 0, -1, ungleich},
            {"Bestandstyp", {{"K", 8200, 1, "11", 0}}, 11, 0, 0, -1, typ11},
        };
        for (const auto& f : faelle) {
            Db().Schreiben(QStringLiteral("DELETE FROM zam_bfp"));
            for (const TReservierung& r : f.Reservierungen)
                Reservieren(r);
            TIntTrio vorg{9, 9, 9}, verweis{9, 9, 9};
            qint16 von = 99, an = 99;
            const QString vorher = TZAM_Hausregel::LetzterFehler();
            QVERIFY2(FDM->PersBewSuchen(vorg, von, an, verweis, CJacke, 4, f.BestTyp) == (f.Zeile > 0), f.Name);
            QCOMPARE(verweis, f.Auftrag ? TIntTrio(1, f.Auftrag, 0) : TIntTrio());
            QCOMPARE(vorg, f.Zeile ? TIntTrio(2, 2, f.Zeile) : TIntTrio());
            QVERIFY2(an == f.An && von == (f.Zeile ? 1 : -1), f.Name);
            QVERIFY2(*f.Fehler ? TZAM_Hausregel::LetzterFehler().contains(QLatin1String(f.Fehler))
                               : TZAM_Hausregel::LetzterFehler() == vorher,
                     qPrintable(TZAM_Hausregel::LetzterFehler()));
        }
    }

    // A jacket on VBS-17 reserved for position 1: its entry, the open movements of its reference per
    // branch of the warehouse, the order they name tested and loaded as the choice does; an order
    // that may not ship from here says which and why, and the order type follows the delivery branch.
    void kandidatUndBeleg_data() { ZAM_MotorenDaten(); }
    void kandidatUndBeleg()
    {
        ZAM_MOTOR(m);
        Starten(m);
        for (const auto& [groesse, menge] : {std::pair{4, 1}, {5, 1}, {3, 0}})
            Db().Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, "
                                          "prod_id3, groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, "
                                          "verweis_nummer, filiale, menge) VALUES (2, 2, 6, 1, 100002, 0, ?, 1, 1, "
                                          "8200, 0, 1, 1, ?)"),
                           {groesse, menge});
        QList<TZAM_LVPB_Daten> eintraege;
        QVERIFY(FDM->LagerBewegungEditServer_GoC()->LVPBDaten_4_Lagerort(CVbs17, CJacke, eintraege, 4));
        QCOMPARE(eintraege, (QList<TZAM_LVPB_Daten>{{CVbs17, 1, CAuftrag, 1, 1, 0, 1}}));
        QVERIFY(!FDM->LagerBewegungEditServer_GoC()->LVPBDaten_4_Lagerort(CVbs17, CJacke, eintraege, 3));
        // Several places in one read: place by place in the order asked, none of another place.
        const TIntTrio vbs12(2, 2, 1);
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                      "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                      "filiale, menge) VALUES (2, 2, 1, 1, 100002, 0, 4, 1, 1, 8201, 0, 2, 12, 2)"));
        const TZAM_LVPB_Daten aufVbs12{vbs12, 1, TIntTrio(1, 8201, 0), 2, 2, 0, 12},
            aufVbs17{CVbs17, 1, CAuftrag, 1, 1, 0, 1};
        auto* bewegung = FDM->LagerBewegungEditServer_GoC();
        QCOMPARE(bewegung->LVPBDaten_4_Lagerorte({CVbs17, vbs12}, CJacke, 4),
                 (QList<TZAM_LVPB_Daten>{aufVbs17, aufVbs12}));
        QCOMPARE(bewegung->LVPBDaten_4_Lagerorte({vbs12, CVbs17}, CJacke, 4),
                 (QList<TZAM_LVPB_Daten>{aufVbs12, aufVbs17}));
        QCOMPARE(bewegung->LVPBDaten_4_Lagerorte({vbs12}, CJacke, 5), QList<TZAM_LVPB_Daten>());
        QList<TBNEPSatz> kandidaten;
        QList<TZAM_BelegSelektionsKriterien> krits;
        for (const int filiale : FDM->GetAktLagerFilialen()) {
            QList<TBNEPSatz> saetze{Satz(0, 0, 0, 0, 0, 0)};
            QCOMPARE(FDM->Bewegung_OffenPruefen_Und_ExtverwErmittlen(saetze, CAuftrag, qint16(filiale), 4),
                     filiale == 1 || filiale == 14);
            kandidaten += saetze;
            krits.append(TZAM_BelegSelektionsKriterien{qint16(filiale)});
        }
        QCOMPARE(kandidaten, (QList<TBNEPSatz>{Satz(40, 1, 1, 1, 4, 1), Satz(41, 14, 1, 1, 4, 1)}));
        QList<TBNEPSatz> alle;
        QVERIFY(FDM->Bewegung_OffenPruefen_Und_ExtverwErmittlen(alle, CAuftrag, -1, 4));
        QCOMPARE(alle, kandidaten); // every to-branch in one read
        TIntTrio beleg;
        QVERIFY(FDM->BelegEditServer_GoC()->BelegId_4_Position(QuadAusTrio(CAuftrag, 1), 0, beleg, 0));
        QCOMPARE(beleg, CBeleg);
        int anzahl = 0, artikel = 0;
        double zeit = 0;
        QString meldung;
        QVERIFY(
            TBedarfeDataModule::Beleg_testen_Und_laden(beleg, true, false, krits, {}, anzahl, artikel, zeit, meldung));
        QVERIFY(anzahl == 2 && artikel == 3 && meldung.isEmpty());
        QCOMPARE(zeit, 36526.75); // 1.1.2000 is day 36526
        TZAM_Lagervorrichtung platz;
        QVERIFY(!FDM->LVLZMani_GoC()->KundenVBS_Exists_4_ExtVerweis(
            platz, beleg, TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, CAuftrag, 1)));

        const QString anderes =
            QStringLiteral("Beleg 7200 gehört zu Filiale 12 und wird nicht aus diesem Lager versandt.");
        const struct
        {
            const char* Sql;
            TIntTrio Beleg;
            QList<TZAM_BelegSelektionsKriterien> Krits;
            QString Meldung;
            int Bestelltyp;
        } faelle[] = {
            {"auslieferung_filiale = 12", CBeleg, {{}}, {}, 1},
            {"auslieferung_filiale = 21", CBeleg, {{1}, {21}}, anderes, 2},
            {"phase = 2", CBeleg, {{12}}, QStringLiteral("Beleg 7200 ist bereits geliefert."), 2},
            {"phase = 2", {1, 9999, 0}, {{12}}, QStringLiteral("Beleg 1-9999-0 nicht gefunden."), 0},
        };
        for (const auto& f : faelle) {
            Db().Schreiben(QStringLiteral("UPDATE zam_atk SET %1 WHERE id2 = 7200").arg(QLatin1String(f.Sql)));
            QVERIFY2(TBedarfeDataModule::Beleg_testen_Und_laden(f.Beleg, true, false, f.Krits, {}, anzahl, artikel,
                                                                zeit, meldung) == f.Meldung.isEmpty(),
                     f.Sql);
            QCOMPARE(meldung, f.Meldung);
            int typ = -1;
            QString fehler = QStringLiteral("alt");
            QCOMPARE(FDM->Ermittle_Bestelltyp_Aus_AktLagerFilialen(typ, fehler, f.Beleg), f.Bestelltyp > 0);
            QCOMPARE(typ, f.Bestelltyp);
            QCOMPARE(fehler, f.Bestelltyp ? QString() : QStringLiteral("Beleg 1-9999-0 nicht gerunden!"));
        }
    }
};

QTEST_MAIN(TestVersandhilfeSuche)
#include "tst_versandhilfesuche.moc"
