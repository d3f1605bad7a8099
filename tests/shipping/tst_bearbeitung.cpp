// Processing in the demo's team-sport warehouse 3: articles from the preparation place into their
// orders' containers (the choice among orders, the first and the last piece, refused bookings),
// containers marked full with their list printed, containers changing steps, and finished
// containers leaving the completion place for a customer staging place, with their documents or
// with a goods slip.
#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_BearbeitungsStart_ArtikelScan.h"
#include "TState_BearbeitungsVersand_BehaelterScan.h"
#include "TState_Behaelter_Umbuchen_BehaelterScan.h"
#include "TState_Wechsel_BearbSchritt_BehaelterScan.h"
#include "TQIV_Optionen_OBMDE.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestPdf.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMFarben.h"
#include "ZAMGlobal.h"
#include "ZAMLagerKonstanten.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {

const TIntTrio CVorbereitung{4, 7, 1}, CStart{4, 8, 1}, CStick{4, 6, 1}, CDruck{4, 6, 2}, CKvbs{4, 4, 1},
    CLagerplatz{4, 1, 1}, CBeh01{5, 0, 60}, CBeh02{5, 0, 61}, CBeh03{5, 0, 62}, CBeh10{5, 0, 70}, CBeh11{5, 0, 71},
    CBeh12{5, 0, 72}, CBeh13{5, 0, 73}, CBeh14{5, 0, 74};
const TInt32Trio CHeim{1, 100002, 0}, CAuswaerts{1, 100008, 0};
constexpr int CGrM = 3, CGrL = 4;

} // namespace

class TestBearbeitung : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmMDE> FMaske;

    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    void Starten(TZAM_TestUmgebung::TMotor AMotor, const QStringList& AVorher = {})
    {
        TZAM_DruckZiel::SystemDruckerErsetzen([] { return TZAM_DruckZiel::TSystemDrucker{}; });
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        for (const QString& sql : AVorher)
            Db().Schreiben(sql);
        ZAM_HandgeraetOeffnen(FDM, FMaske);
        FMaske->FOptionen.Allgemein.AktLager = 3;
        FDM->SetAktLager(3);
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->FMitarbeiter = TIntPair(1, 1001);
        auto& o = FMaske->FOptionen;
        o.Bearbeitung.DruckerLZV = o.Belegdruck.DruckerARE = o.Belegdruck.DruckerRetScheine =
            o.Allgemein.DruckerWBS = QStringLiteral("PDF");
        ZAMInfo().GezeigteMeldungenHolen();
    }
    QString Name() { return FMaske->AktStateName(); }
    QString Tip()
    {
        bool lang = false, warnung = false;
        return FMaske->FussTipLesen(lang, warnung);
    }
    QString Text()
    {
        return FMaske->findChild<QLabel*>(QStringLiteral("lblSicherheitsAbfrage"))
            ->text()
            .replace(u'\n', QLatin1String("\r\n"));
    }
    void Klicken(const char* AName) { FMaske->findChild<QAbstractButton*>(QString::fromLatin1(AName))->click(); }
    void Artikel(const TInt32Trio& AProdukt, int AGrInd) { ZAM_ArtikelScan(*FMaske, AProdukt, AGrInd); }
    void Scan(const TIntTrio& APlatz)
    {
        FMaske->edtScannFeld->setText(ZAM_Barcode(APlatz));
        FMaske->edtScannFeldExit();
    }
    int Zahl(const QString& ASql, const QVariantList& AWerte = {}) { return FUmg->Zahl(ASql, AWerte); }
    int Stueck(const TIntTrio& AOrt)
    {
        return Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bestand WHERE lo_id1 = ? AND lo_id2 = ? "
                                   "AND lo_id3 = ?"),
                    {AOrt.Id1, AOrt.Id2, AOrt.Id3});
    }
    // The container's status (0 without assignment).
    int Status(const TIntTrio& ABehaelter)
    {
        return Zahl(QStringLiteral("SELECT COALESCE(MAX(status), 0) FROM zam_lvlz WHERE lo_id1 = ? AND lo_id2 = ? AND "
                                   "lo_id3 = ?"),
                    {ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3});
    }
    // The order's processing pieces in the container.
    int ImBehaelter(int ABeleg, const TIntTrio& ABehaelter)
    {
        return Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_baub WHERE auftrag_id2 = ? AND beh_id1 = ? "
                                   "AND beh_id2 = ? AND beh_id3 = ?"),
                    {ABeleg, ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3});
    }
    QString Gedruckt(const QString& AArt)
    {
        const QString datei = Db().LesenWert(QStringLiteral("SELECT MAX(datei) FROM zam_druckauftrag WHERE datei LIKE ?"),
                                             {QStringLiteral("%") + AArt + QStringLiteral("%")})
                                  .toString();
        return datei.isEmpty() ? QString() : PdfText(datei);
    }
    int Belegsperren()
    {
        TZAM_Datenbank db(FUmg->Konfig().FuerSperren(), QStringLiteral("sperren"));
        db.Oeffnen();
        return db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_sperre WHERE art LIKE 'GP:%'")).toInt();
    }
    void Waehlen(int ABeleg)
    {
        TZAM_BtnMenu* menu = FMaske->AktState()->btnmButtons_Get();
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i).Hint.startsWith(QStringLiteral("1-%1-0,").arg(ABeleg))) {
                FMaske->AktState()->btnmButtonsClick(i);
                return;
            }
        QFAIL("Bestellung nicht angeboten");
    }
    int Farbe(int AZeile) { return FMaske->FMultipurposeZeilen[size_t(AZeile)]->property("zamFarbe").toInt(); }

private Q_SLOTS:
    void cleanup()
    {
        FMaske.reset();
        FDM.reset();
        FUmg.reset();
        TZAM_DruckZiel::SystemDruckerErsetzen({});
    }

    // Orders 7101 and 7102 both wait for a home shirt M: the worker chooses 7102, whose single
    // piece goes into an empty container (one with a container on it is not empty) without closing
    // it. The chosen order stays chosen, but 7101's away shirt L goes to 7101, and 7101's home
    // shirt M, now its only order, straight to 7101's container: the last piece, green, marks it
    // full and prints its list.
    void vorbereitung_data() { ZAM_MotorenDaten(); }
    void vorbereitung()
    {
        ZAM_MOTOR(m);
        Starten(m, {QStringLiteral("UPDATE zam_lagerort SET auf_id1 = 5, auf_id2 = 0, auf_id3 = 62 WHERE id1 = 5 AND "
                                   "id2 = 0 AND id3 = 61")});
        FMaske->ChangeState<TState_BearbeitungsStart_ArtikelScan>();
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("TS-BVORB-01"));
        Artikel(CHeim, CGrM);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_Belegwahl"));
        const TZAM_BtnMenuItem& erster = FMaske->AktState()->btnmButtons_Get()->Item(0);
        QCOMPARE(FMaske->AktState()->btnmButtons_Get()->Count(), 2);
        QCOMPARE(erster.LeftCaption, QStringLiteral("7102\r\nBeflockung Vereinslogo"));
        QCOMPARE(erster.RightCaption, QStringLiteral("Dieter Dahl\r\n"));
        Waehlen(7102);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_LeererBehaelterScan"));
        QCOMPARE(Belegsperren(), 1);
        Scan(CBeh03);
        QCOMPARE(Tip(), QStringLiteral("Der Lagerort ist nicht leer!"));
        Scan(CBeh01);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_ArtikelInBehaelterBuchen"));
        FMaske->AktState()->btnBuchenClick();
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_ArtikelScan"));
        QCOMPARE(ImBehaelter(7102, CBeh01), 1);
        QCOMPARE(Stueck(CBeh01), 1);
        QCOMPARE(Status(CBeh01), int(bhsOffen));
        QCOMPARE(Belegsperren(), 0);

        Artikel(CAuswaerts, CGrL);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_LeererBehaelterScan"));
        QCOMPARE(FMaske->Datentraeger_Get().BearbeitungsStart.AktBelegId, TIntTrio(1, 7101, 0));
        Scan(CBeh02);
        FMaske->AktState()->btnBuchenClick();
        Artikel(CHeim, CGrM);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_VerwendeterBehaelterScan"));
        QCOMPARE(Farbe(zMitteOben), CZAMFarbe_Gruen);
        Scan(CBeh01);
        QCOMPARE(Tip(), QStringLiteral("Falscher Lagerort gescannt!"));
        Scan(CBeh02);
        QCOMPARE(Text(), QStringLiteral("Letzter Artikel für\r\n7101\r\nBeflockung Vereinslogo\r\ngescannt.\r\nLZV "
                                        "wird gedruckt."));
        QCOMPARE(Status(CBeh02), int(bhsVoll));
        QCOMPARE(ImBehaelter(7101, CBeh02), 2);
        QCOMPARE(Stueck(CVorbereitung), 0);
        const QString liste = Gedruckt(QStringLiteral("LZV-7101"));
        QVERIFY2(liste.contains(QStringLiteral("TS-BEH-02")) && liste.contains(QStringLiteral("Trikot Heim")),
                 qPrintable(liste));
        Klicken("btnOK");
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_ArtikelScan"));
        QCOMPARE(Belegsperren(), 0);
    }

    // Bookings that must leave records, stock and container as they were, also with reservation
    // on the customer-order places (which does not change where a processing article goes): a
    // warehouse of two branches, the piece taken off the preparation place by another device, and
    // the last piece with another of the order on a second preparation place, which does not
    // close the container.
    void abgelehnt_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("erwartet"); // empty: booked
        for (int motor : {TZAM_TestUmgebung::tmSQLite, TZAM_TestUmgebung::tmPostgres}) {
            const char* m = motor == TZAM_TestUmgebung::tmSQLite ? "sqlite" : "postgres";
            QTest::addRow("%s: zwei Filialen", m)
                << motor
                << QStringLiteral("INSERT INTO zam_lagergruppe_filiale (lager, filiale, reihenfolge) VALUES (3, 41, 2)")
                << QStringLiteral("Lager 3 besteht aus 2 Filialen!");
            QTest::addRow("%s: Bestand weg", m)
                << motor
                << QStringLiteral("UPDATE zam_bestand SET menge = 0 WHERE lo_id1 = 4 AND lo_id2 = 7 AND prod_id2 = 100008")
                << QStringLiteral("Buchen nicht möglichen!");
            QTest::addRow("%s: Rest auf anderer Vorbereitung", m)
                << motor
                << QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, in_betrieb) "
                                  "VALUES (4, 7, 2, 3, 0, 'TS-BVORB-02', 'TSBVORB02', 7, 1); "
                                  "UPDATE zam_baub SET lo_id3 = 2 WHERE auftrag_id2 = 7101 AND prod_id2 = 100002")
                << QString();
        }
    }
    void abgelehnt()
    {
        ZAM_MOTOR(m);
        QFETCH(QString, sql);
        QFETCH(QString, erwartet);
        const bool gebucht = erwartet.isEmpty();
        Starten(m, sql.split(QStringLiteral("; ")));
        FMaske->FReservAufKubeLP = true;
        FMaske->ChangeState<TState_BearbeitungsStart_ArtikelScan>();
        // With two preparation places the worker names his.
        if (!FMaske->Datentraeger_Get().BearbeitungsStart.BearbVorbereitungId.Defined()) {
            QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie eine Bearbeitungs-Vorbereitung!"));
            Scan(CVorbereitung);
        }
        // The shirt arrives on the container, which already holds 7101's other piece.
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, "
                                      "verweis_id2, verweis_id3, verweis_nummer, vk_id1, vk_id2, vk_id3, auftragstyp, "
                                      "status) VALUES (5, 0, 60, 1, 1, 7101, 0, 0, 1, 1, 1, 1, 1)"));
        const int vorher = Stueck(CVorbereitung);
        Artikel(CAuswaerts, CGrL);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_VerwendeterBehaelterScan"));
        // Another piece of 7101 waits on a preparation place: not the last, yellow.
        QCOMPARE(Farbe(zMitteOben), CZAMFarbe_Gelb);
        Scan(CBeh01);
        QCOMPARE(ImBehaelter(7101, CBeh01), gebucht ? 1 : 0);
        QCOMPARE(Stueck(CBeh01), gebucht ? 1 : 0);
        QCOMPARE(Stueck(CVorbereitung), gebucht ? vorher - 1 : vorher);
        QCOMPARE(Status(CBeh01), int(bhsOffen));
        QCOMPARE(Name(), gebucht ? QStringLiteral("TState_BearbeitungsStart_ArtikelScan")
                                 : QStringLiteral("TState_BearbeitungsStart_VerwendeterBehaelterScan"));
        if (!gebucht) {
            const QString gezeigt = Tip() + u'|' + ZAMInfo().GezeigteMeldungenHolen().join(u'|');
            QVERIFY2(gezeigt.contains(erwartet), qPrintable(gezeigt));
        }
    }
    // A container scanned in the article scan may be marked full: one filled for 7101 is and its
    // list prints; an empty one belongs to no order and stays as it was.
    void behaelterVoll_data() { ZAM_MotorenDaten(); }
    void behaelterVoll()
    {
        ZAM_MOTOR(m);
        Starten(m, {QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                   "verweis_id3, verweis_nummer, vk_id1, vk_id2, vk_id3, auftragstyp, status) VALUES "
                                   "(5, 0, 60, 1, 1, 7101, 0, 0, 1, 1, 1, 1, 1)")});
        FMaske->ChangeState<TState_BearbeitungsStart_ArtikelScan>();
        Scan(CBeh02);
        QVERIFY(Text().startsWith(QStringLiteral("Soll der Behälter\r\nTS-BEH-02\r\nals \"voll\" gekennzeichnet")));
        Klicken("btnJa");
        QCOMPARE(Tip(), QStringLiteral("Kennzeichnen als \"voll\" nicht möglich"));
        QCOMPARE(Status(CBeh02), 0);
        Scan(CBeh01);
        Klicken("btnJa");
        QCOMPARE(Status(CBeh01), int(bhsVoll));
        QVERIFY(Gedruckt(QStringLiteral("LZV-7101")).contains(QStringLiteral("TS-BEH-01")));
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsStart_ArtikelScan"));
    }

    // Finished containers on the completion place: TS-BEH-10 holds one of order 7104's two pieces
    // and goes to a customer staging place; TS-BEH-11 holds the whole order 7105 of branch 40,
    // whose documents print; TS-BEH-13 the whole order 7107 for branch 17 outside the warehouse,
    // whose goods leave with a goods slip; TS-BEH-12 for the neighbouring branch 25 stays (not
    // built). A container elsewhere is refused.
    void abschluss_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<TIntTrio>("behaelter");
        QTest::addColumn<int>("beleg");
        for (int motor : {TZAM_TestUmgebung::tmSQLite, TZAM_TestUmgebung::tmPostgres}) {
            const char* m = motor == TZAM_TestUmgebung::tmSQLite ? "sqlite" : "postgres";
            QTest::addRow("%s: unvollständig", m) << motor << CBeh10 << 7104;
            QTest::addRow("%s: Filiale des Lagers", m) << motor << CBeh11 << 7105;
            QTest::addRow("%s: fremde Filiale", m) << motor << CBeh13 << 7107;
            QTest::addRow("%s: benachbarte Filiale", m) << motor << CBeh12 << 7108;
        }
    }
    void abschluss()
    {
        ZAM_MOTOR(m);
        QFETCH(TIntTrio, behaelter);
        QFETCH(int, beleg);
        Starten(m);
        FMaske->FOptionen.Belegdruck.HinweisZeigen = hizNein;
        FMaske->ChangeState<TState_BearbeitungsVersand_BehaelterScan>();
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Bearbeitungs-Abschluss"));
        Scan(CBeh01);
        QCOMPARE(Tip(), QStringLiteral("Behälter nicht auf Bearb-Abschl."));
        Scan(behaelter);
        const int phase = Zahl(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = 1 AND id2 = ?"), {beleg});
        if (behaelter == CBeh10) {
            QCOMPARE(Text(), QStringLiteral("Erster Behälter\r\neiner Bestellung\r\nmit 2 Artikeln."));
            Klicken("btnOK");
            QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsVersand_LagerortScan"));
            Scan(CKvbs);
            QCOMPARE(Stueck(CKvbs), 1);
            QCOMPARE(phase, 1);
        } else if (behaelter == CBeh11) {
            QCOMPARE(phase, 2);
            QVERIFY(Gedruckt(QStringLiteral("ARE-7105")).contains(QStringLiteral("Dieter Dahl")));
        } else if (behaelter == CBeh12) {
            QVERIFY(ZAMInfo().GezeigteMeldungenHolen().join(u'|').contains(QStringLiteral("benachbarte Filiale")));
            QCOMPARE(Stueck(behaelter), 1);
            return;
        } else {
            // On transport to branch 17 with its slip.
            QCOMPARE(Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bf WHERE filiale = 17 AND "
                                         "bestandsart = 40 AND prod_id2 = 100003")),
                     1);
            QVERIFY(!Gedruckt(QStringLiteral("WBS")).isEmpty());
        }
        QCOMPARE(Stueck(behaelter), 0);
        QCOMPARE(Name(), QStringLiteral("TState_BearbeitungsVersand_BehaelterScan"));
        QCOMPARE(Belegsperren(), 0);
    }

    // A full container changes only to its expected step: TS-BEH-14 (name and number) from
    // TS-STICK-01 to TS-DRUCK-01, and its records with it. A container leaving the processing
    // start is full and its list printed.
    void schritte_data() { ZAM_MotorenDaten(); }
    void schritte()
    {
        ZAM_MOTOR(m);
        Starten(m, {QStringLiteral("UPDATE zam_lagerort SET auf_id1 = 4, auf_id2 = 8, auf_id3 = 1 WHERE id1 = 5 AND "
                                   "id2 = 0 AND id3 = 60"),
                    QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                   "verweis_id3, verweis_nummer, vk_id1, vk_id2, vk_id3, auftragstyp, status) VALUES "
                                   "(5, 0, 60, 1, 1, 7101, 0, 0, 1, 1, 1, 1, 1)")});
        FMaske->ChangeState<TState_Wechsel_BearbSchritt_BehaelterScan>();
        Scan(CBeh14);
        QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie \"TSDRUCK01\"!"));
        Scan(TrioAusPair(CZAM_Lagerverwaltung_DefBaAbschl, 3));
        QCOMPARE(Tip(), QStringLiteral("Falscher Bearbeitungs-Schritt! Erwartet: \"TSDRUCK01\""));
        Scan(CDruck);
        Klicken("btnJa");
        FMaske->AktState()->btnBuchenClick();
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_baub WHERE beh_id3 = 74 AND schritt_id2 = 6 AND "
                                     "schritt_id3 = 2")),
                 1);
        QCOMPARE(Zahl(QStringLiteral("SELECT auf_id3 FROM zam_lagerort WHERE id1 = 5 AND id2 = 0 AND id3 = 74")), 2);

        FMaske->ChangeState<TState_Behaelter_Umbuchen_BehaelterScan>();
        Scan(CBeh01);
        Scan(CLagerplatz);
        FMaske->AktState()->btnBuchenClick();
        QCOMPARE(Status(CBeh01), int(bhsVoll));
        QVERIFY(Gedruckt(QStringLiteral("LZV-7101")).contains(QStringLiteral("TS-BEH-01")));
    }
};

QTEST_MAIN(TestBearbeitung)
#include "tst_bearbeitung.moc"
