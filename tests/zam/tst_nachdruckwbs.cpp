// The reprint of goods slips: the warehouse's printed slips listed newest first with their pieces,
// one printed again marked "Nachdruck", nothing booked.
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_ListDruckEditServer.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestPdf.h"
#include "TZAM_TestUmgebung.h"
#include "TdmBeli.h"
#include "Tfrmnachdruckwbs.h"
#include "ZAMBestandsarten.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

class TestNachdruckWBS : public QObject
{
    Q_OBJECT

    static TIntPair Drucken(IZAM_ListDruckEditServer& AServer, const TIntTrio& AOrt)
    {
        // Prepares and prints one slip for AOrt. The print runs only if preparation succeeded, and
        // either failure ends the whole test run through qFatal rather than failing one row. The
        // slip number that WBS_Drucken fills into nr is returned; the page range, job names and
        // messages are discarded.
        bool etwas = false;
        TIntPair nr;
        qint16 von = -1, an = -1;
        QString job, job2;
        TZAM_InfoMeldungListe meldungen;
        if (!AServer.WBS_Vorbereiten(AOrt, 20, 10, etwas) ||
            !AServer.WBS_Drucken(CZAM_ListDruck_WBS, CZAM_ListDruck_WBSOptionen, nr, von, an, job, job2, meldungen))
            qFatal("slip not printed");
        return nr;
    }

private slots:
    void nachdruck_data() { ZAM_MotorenDaten(); }
    void nachdruck()
    {
        ZAM_MOTOR(m);
        TZAM_TestUmgebung umg(m);
        TZAM_Datenbank& db = umg.Backend().Datenbank();
        TZAM_TestLager::Anlegen(db);
        TZAM_TestArtikel::Anlegen(db);
        const auto& schuh = TZAM_TestArtikel::A(TZAM_TestArtikel::Schuh);
        const int gs = schuh.Groessen.first().Index;
        // Three pieces sit on container C and one on place P1, all of the shoe's first size, so
        // each slip carries a known count that the list shows in its fourth column.
        TZAM_TestLager::Bestand(db, TZAM_TestLager::C, schuh.Id(), gs, CZAM_ArtBestTyp_Frei, 3, 10);
        TZAM_TestLager::Bestand(db, TZAM_TestLager::P1, schuh.Id(), gs, CZAM_ArtBestTyp_Frei, 1, 10);
        auto s = Glob_WWSServerFactoryClass().Create<IZAM_ListDruckEditServer>();
        // C is printed before P1, so with the list newest first the place's slip is row 0 and the
        // container's slip is row 1.
        const TIntPair behaelter = Drucken(*s, TZAM_TestLager::C);
        const TIntPair platz = Drucken(*s, TZAM_TestLager::P1);
        // Stock and bracket count are taken after both prints, so the comparisons at the end
        // measure the reprint alone.
        const auto stand = TZAM_TestLager::Stand(db);
        const auto klammern = db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_buchung")).toInt();

        Tfrmnachdruckwbs form;
        form.SetLager(1);
        form.SetDrucker(CZAM_Drucker_PDF);
        form.show();
        auto* liste = form.findChild<QTreeWidget*>(QStringLiteral("lvScheine"));
        QCOMPARE(liste->topLevelItemCount(), 2);
        // Columns 0, 2 and 3 hold the slip number, the 20 that was also passed to WBS_Vorbereiten,
        // and the piece count.
        const QStringList erwartet[] = {{platz.ToText(), QStringLiteral("20"), QStringLiteral("1")},
                                        {behaelter.ToText(), QStringLiteral("20"), QStringLiteral("3")}};
        for (int i = 0; i < 2; ++i) {
            const QTreeWidgetItem* z = liste->topLevelItem(i);
            QCOMPARE((QStringList{z->text(0), z->text(2), z->text(3)}), erwartet[i]);
        }

        // Row 1 is the older container slip, so the reprint must pick the selected row and not
        // simply the newest one.
        liste->setCurrentItem(liste->topLevelItem(1));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnDrucken")), Qt::LeftButton);
        // The highest id in zam_druckauftrag is the job the button just produced, and its file is
        // the PDF read back here.
        const QString datei =
            db.LesenWert(QStringLiteral("SELECT datei FROM zam_druckauftrag ORDER BY id DESC LIMIT 1")).toString();
        const QString text = PdfText(datei);
        // The reprint must carry the Nachdruck mark and the same barcode as the first print of
        // that slip; on a miss the whole PDF text is shown.
        for (const QString& teil : {QStringLiteral("Nachdruck"), TdmBeli::WBSBarcode(behaelter)})
            QVERIFY2(text.contains(teil), qPrintable(text));
        // Unchanged stock and an unchanged bracket count show that the reprint booked nothing.
        QCOMPARE(TZAM_TestLager::Stand(db), stand);
        QCOMPARE(db.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_buchung")).toInt(), klammern);
    }
};

QTEST_MAIN(TestNachdruckWBS)
#include "tst_nachdruckwbs.moc"
