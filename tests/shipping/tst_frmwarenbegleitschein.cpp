// The terminal's goods-slip form on the demo site, on both engines, seen through the script dump: a
// walk from the branch buttons through the ticks to a printed slip (read back from its PDF) and the
// list without it; then the refusals and collective mode's print of everything.
#include "TDM_Torvik.h"
#include "TVTVRList.h"
#include "TZAM_BildschirmText.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Dialoghelfer.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_TestPdf.h"
#include "TZAM_TestUmgebung.h"
#include "TZAM_WBSBehaelterListe.h"
#include "TdmBeli.h"
#include "TfrmWarenbegleitschein.h"
#include "ZAMGlobal.h"

#include <QPushButton>
#include <QTest>

namespace {
const QStringList CAlle{"1 - Zentrallager Nord (1)", "12 - Filiale Altstadt (2)", "14 - Filiale Bahnhof (2)",
                        "17 - Filiale Hafen (1)"};
} // namespace

class TestFrmWarenbegleitschein : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TZAM_Helferprozess> FHelfer;
    std::unique_ptr<TfrmWarenbegleitschein> FForm;

    void Starten(TZAM_TestUmgebung::TMotor AMotor, bool ASammeln = false)
    {
        // A machine without printers: the slip goes into a PDF file.
        TZAM_DruckZiel::SystemDruckerErsetzen([] { return TZAM_DruckZiel::TSystemDrucker{}; });
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        FUmg->ParameterSetzen(QStringLiteral("WBSSAMMEL"), ASammeln ? QStringLiteral("J") : QStringLiteral("N"));
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog")});
        FDM->SetAktLager(1);
        FDM->FOptionen.DruckerWBS = QStringLiteral("WBS-Drucker");
        FHelfer = std::make_unique<TZAM_Helferprozess>(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        FForm = std::make_unique<TfrmWarenbegleitschein>();
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        ZAMInfo().GezeigteMeldungenHolen();
    }
    void Klick(const QString& AName) { QTest::mouseClick(FForm->Knopf(AName), Qt::LeftButton); }
    // The dump's lines of a kind (the branch buttons: "Knopf: " with " - "), without the kind.
    QStringList Dump(const QString& AArt, const QString& AMit = {})
    {
        QStringList z;
        for (const QString& l : TZAM_BildschirmText::Zeilen(FForm.get(), false))
            if (l.startsWith(AArt) && l.contains(AMit))
                z << l.mid(AArt.size());
        return z;
    }
    QStringList Zeilen() { return Dump(QStringLiteral("  Zeile: ")); }
    QStringList Knoepfe() { return Dump(QStringLiteral("Knopf: "), QStringLiteral(" - ")); }

private Q_SLOTS:
    void cleanup()
    {
        FForm.reset();
        FHelfer.reset();
        FDM.reset();
        FUmg.reset();
        TZAM_DruckZiel::SystemDruckerErsetzen({});
    }

    void rundgang_data() { ZAM_MotorenDaten(); }
    void rundgang()
    {
        ZAM_MOTOR(m);
        Starten(m);
        QCOMPARE(FForm->Hinweis(),
                 QStringLiteral("Bitte wählen Sie die Filiale aus, für die Sie Warenbegleitscheine drucken möchten."));
        QVERIFY(FForm->Knopf(QStringLiteral("btnAllesDrucken"))->isHidden());
        QCOMPARE(Knoepfe(), CAlle);
        Klick(QStringLiteral("btnFiliale17")); // its only place comes ticked
        QCOMPARE(Zeilen(), QStringList({"[x] VBS17 | 2 [#0000ff]"}));
        Klick(QStringLiteral("btnFiliale12"));
        QCOMPARE(FForm->Hinweis(), QStringLiteral("Welche Warenbegleitscheine sollen für Filiale 12 gedruckt werden?"));
        QCOMPARE(Zeilen(), QStringList({"[ ] BEH0001 | 2", "[ ] BEH0040 | 2"}));
        Klick(QStringLiteral("btnAlleSelektieren"));
        QCOMPARE(Zeilen(), QStringList({"[x] BEH0001 | 2 [#0000ff]", "[x] BEH0040 | 2 [#0000ff]"}));
        // None; a tap on the row, away from its box, ticks it; then the ticks are inverted.
        Klick(QStringLiteral("btnAlleDeselektieren"));
        TVTVRList* v = FForm->Behaelterliste();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(v->Model_Get()->Index_4_Knoten({0, -1}, cwbArtikelanzahl)).center());
        Klick(QStringLiteral("btnSelektionUmkehren"));
        QCOMPARE(Zeilen(), QStringList({"[ ] BEH0001 | 2", "[x] BEH0040 | 2 [#0000ff]"}));

        ZAM_Taste(FForm.get(), Qt::Key_F5);
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen(), QStringList());
        // BEH-0040 on transport with its slip (from branch 1), the only print job.
        const TIntPair nr(1, FUmg->Zahl(QStringLiteral("SELECT wbs_liste2 FROM zam_behaelter WHERE id3 = 40 AND "
                                                       "auf_transport = 1 AND wbs_gedruckt = 1 AND wbs_liste1 = 1")));
        const QString pdf = PdfText(
            FUmg->Backend().Datenbank().LesenWert(QStringLiteral("SELECT datei FROM zam_druckauftrag")).toString());
        QVERIFY2(pdf.contains(TdmBeli::WBSBarcode(nr)) &&
                     pdf.contains(QStringLiteral("300102         Trikot Heim              S                  2")),
                 qPrintable(pdf));
        // The branch's list again without it; the last container comes ticked.
        QCOMPARE(FForm->SelektierteFiliale(), 12);
        QCOMPARE(Zeilen(), QStringList({"[x] BEH0001 | 2 [#0000ff]"}));
        QTRY_COMPARE(Knoepfe().value(1), QStringLiteral("12 - Filiale Altstadt (1)"));
    }

    // Nothing ticked; BEH-0040 held by another program (named, BEH-0001 printed); collective mode,
    // where VBS-14-B's goods of branch 14 make the service refuse the whole list, and without them.
    void ablehnungenUndSammeldruck_data() { ZAM_MotorenDaten(); }
    void ablehnungenUndSammeldruck()
    {
        ZAM_MOTOR(m);
        const QString bf = QStringLiteral("Nicht genügend Filialbestand: 3 Stück von Artikel 1-100003-0, Größe 2 in "
                                          "Filiale 1.");
        const QString nicht = QStringLiteral("Der Warenbegleitschein konnte nicht gedruckt werden: ");
        const struct
        {
            bool Sammeln;
            QString Vorher; // a lock another program takes, or SQL run on the demo
            QString Knopf;
            QStringList Meldungen;
            QString Zeile;
            int Scheine;
            QStringList Knoepfe;
            int Filiale; // chosen afterwards
        } faelle[] = {
            // clang-format off
            {false, {}, QStringLiteral("btnDrucken"), {}, QStringLiteral("Bitte markieren Sie zuerst die Behälter, für "
             "die Warenbegleitscheine gedruckt werden sollen."), 0, CAlle, 12},
            {false, QStringLiteral("lock BEHAELTER 000000005000000000000000040"), QStringLiteral("btnDrucken"),
             {nicht + QStringLiteral("Gesperrt: BEH0040")}, {}, 1,
             {CAlle[0], QStringLiteral("12 - Filiale Altstadt (1)"), CAlle[2], CAlle[3]}, 12},
            {true, {}, QStringLiteral("btnAllesDrucken"), {bf, nicht + bf}, {}, 0, CAlle, 12},
            {true, QStringLiteral("DELETE FROM zam_bestand WHERE lo_id1 = 2 AND lo_id2 = 2 AND lo_id3 = 3"),
             QStringLiteral("btnAllesDrucken"), {}, {}, 5, {}, -1},
            // clang-format on
        };
        for (const auto& f : faelle) {
            Starten(m, f.Sammeln);
            if (f.Vorher.startsWith(QLatin1String("lock")))
                QCOMPARE(FHelfer->Befehl(f.Vorher), QStringLiteral("1"));
            else if (!f.Vorher.isEmpty())
                FUmg->Backend().Datenbank().Schreiben(f.Vorher);
            Klick(QStringLiteral("btnAktualisieren"));
            const int vorher = FUmg->Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_wbs"));
            Klick(QStringLiteral("btnFiliale12"));
            if (!f.Vorher.isEmpty())
                Klick(QStringLiteral("btnAlleSelektieren"));
            Klick(f.Knopf);
            QCOMPARE(ZAMInfo().GezeigteMeldungenHolen().join(u'\n'), f.Meldungen.join(u'\n'));
            QCOMPARE(FForm->Meldung(), f.Zeile);
            QCOMPARE(FUmg->Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_wbs")) - vorher, f.Scheine);
            QTRY_COMPARE(Knoepfe(), f.Knoepfe);
            QCOMPARE(FForm->SelektierteFiliale(), f.Filiale);
            if (f.Filiale < 0)
                QCOMPARE(FForm->Hinweis(), QStringLiteral("Bitte wählen Sie die Filiale aus für die sie "
                                                          "Warenbegleitscheine erstellen wollen"));
            // No container stays held by the form: another program takes BEH-0001 at once.
            QCOMPARE(FHelfer->Befehl(QStringLiteral("lock BEHAELTER 000000005000000000000000001")),
                     QStringLiteral("1"));
            cleanup();
        }
    }
};

QTEST_MAIN(TestFrmWarenbegleitschein)
#include "tst_frmwarenbegleitschein.moc"
