// The rules every terminal work form shares: the scan field, its keys, the message windows that a
// scan does not answer, the number pad and the dump of a refusal.
#include "IZAM_Info.h"
#include "TQIV_ScanFeld.h"
#include "TZAMArbeitsForm.h"
#include "TZAMWarteForm.h"
#include "TZAM_BildschirmText.h"
#include "TZAM_Dialoghelfer.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoService.h"
#include "TZAM_SkriptFenster.h"
#include "TZAM_TestUmgebung.h"
#include "Tfrmziffernblock.h"
#include "ZAMGlobal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// A minimal work form that records each scan and each answer and counts back and finish actions.
// Fragen makes the scan handler ask a question, and Schliessen lets Zurück run the base behaviour.
class TTestForm : public TZAMArbeitsForm
{
public:
    TTestForm() : TZAMArbeitsForm(nullptr, QStringLiteral("frmTest"), QStringLiteral("Testform"))
    {
        // F5 is the key for this button; the tests count its runs in Abschluesse.
        KnopfHinzufuegen(QStringLiteral("btnAbschliessen"), QStringLiteral("Abschließen"), QKeySequence(Qt::Key_F5),
                         [this] { ++Abschluesse; });
    }
    QStringList Scans;
    QList<int> Antworten;
    int Zurueck = 0;
    int Abschluesse = 0;
    bool Fragen = false;
    bool Schliessen = false;

protected:
    void Gescannt(const QString& ABarcode) override
    {
        // Runs under the same busy wrapper as real handlers, so the tests see scans that arrive
        // while the question is open.
        TZAM_Hausregel::Ausfuehren(FBusy, "TTestForm.Gescannt", [&] {
            Scans << ABarcode;
            if (Fragen)
                Antworten << ZAMInfo().ShowMeldung(4, 981, QStringLiteral("STANDARD"), {QStringLiteral("Wirklich?")});
        });
    }
    void btnZurueckClick() override
    {
        // Every back request is counted. Only with Schliessen does the form's own Zurück run as
        // well.
        ++Zurueck;
        if (Schliessen)
            TZAMArbeitsForm::btnZurueckClick();
    }
};

// Offscreen nothing activates a window that opens or comes back; a window manager would.
void Aktivieren(QWidget* AFenster)
{
    AFenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(AFenster));
}

void Tasten(QWidget* AFenster, const QString& ABarcode, Qt::Key AEnde)
{
    // F11 is the prefix and AEnde the terminator, the same sequence the scanner sends.
    ZAM_Taste(AFenster, Qt::Key_F11);
    ZAM_Tippen(AFenster, ABarcode);
    ZAM_Taste(AFenster, AEnde);
}
} // namespace

class TestArbeitsform : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmgebung;
    std::unique_ptr<QWidget> FMenue;
    std::unique_ptr<TTestForm> FForm;

private Q_SLOTS:
    void initTestCase()
    {
        // The catalogue's windows as the worker sees them.
        FUmgebung = std::make_unique<TZAM_TestUmgebung>(TZAM_TestUmgebung::tmSQLite, TZAM_Backend::TOptionen{}, false);
        FUmgebung->Backend().Info().SetAutoAntwort(mrNone);
    }

    void init()
    {
        // The menu is shown and active before the form exists, since the form must cover the
        // menu's area.
        FMenue = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        FMenue->setGeometry(20, 10, TZAMArbeitsForm::CBreite, TZAMArbeitsForm::CHoehe);
        FMenue->show();
        FMenue->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMenue.get()));
        FForm = std::make_unique<TTestForm>();
        FForm->show();
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    }

    void cleanup()
    {
        // The form is destroyed before the menu it covers.
        FForm.reset();
        FMenue.reset();
    }

    // Over the menu, in its area; keys big and without focus; the scan field keeps it.
    void flaecheUndKnoepfe()
    {
        // The form must have exactly the menu's frame. After a click on either button the focus
        // must be back in the scan field.
        QCOMPARE(FForm->frameGeometry(), FMenue->frameGeometry());
        for (const char* name : {"btnZurueck", "btnAbschliessen"}) {
            QPushButton* b = FForm->Knopf(QLatin1String(name));
            QVERIFY(b->height() >= TZAMArbeitsForm::CKnopfHoehe);
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), FForm->ScanFeld());
        }
        // A 1400×900 dialog must end up inside the form's rectangle.
        QDialog gross;
        gross.resize(1400, 900);
        gross.show();
        QVERIFY(QRect(FForm->pos(), FForm->size()).contains(gross.frameGeometry()));
    }

    // F11, the code, the terminator: the handler runs once, also when it opens a message; an empty
    // scan runs nothing; a hidden field still scans.
    void scanEinmal_data()
    {
        QTest::addColumn<int>("ende");
        QTest::addColumn<bool>("fragen");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << true;
        QTest::newRow("Enter, Frage im Handler") << int(Qt::Key_Return) << true << true;
        QTest::newRow("Tab, Frage im Handler, Feld verborgen") << int(Qt::Key_Tab) << true << false;
    }
    void scanEinmal()
    {
        QFETCH(int, ende);
        QFETCH(bool, fragen);
        QFETCH(bool, sichtbar);
        FForm->Fragen = fragen;
        FForm->ScanFeldSichtbar(sichtbar);
        // Return in the question must give the answer mrYes.
        if (fragen)
            ZAM_BeimNaechstenDialog(
                [](QWidget* ADlg) {
                    Aktivieren(ADlg);
                    ZAM_Taste(ADlg, Qt::Key_Return);
                },
                FForm.get());
        Tasten(FForm.get(), QStringLiteral("LP0001"), Qt::Key(ende));
        QTRY_COMPARE(FForm->Scans, QStringList{QStringLiteral("LP0001")});
        QCOMPARE(FForm->Antworten, fragen ? QList<int>{mrYes} : QList<int>{});
        QCOMPARE(FForm->focusWidget(), FForm->ScanFeld());
        // The question took the activation; offscreen nothing gives it back.
        Aktivieren(FForm.get());
        // An empty scan must not reach the handler: after 50 ms there is still exactly one scan.
        Tasten(FForm.get(), QString(), Qt::Key(ende));
        QTest::qWait(50);
        QCOMPARE(FForm->Scans.size(), 1);
        // The field's name is in the dump only while the field is visible; a hidden field still
        // took the scan above.
        QCOMPARE(TZAM_BildschirmText::Text(FForm.get()).contains(QLatin1String("edtBarcode")), sichtbar);
    }

    // A scan while question 981 is open answers nothing, and the question stays.
    void frageNimmtKeinenScan()
    {
        FForm->Fragen = true;
        bool offen = false;
        // Inside the question two full scans are typed. The dialog must stay visible and modal,
        // and it is then answered with Nein.
        ZAM_BeimNaechstenDialog(
            [&](QWidget* ADlg) {
                Aktivieren(ADlg);
                Tasten(ADlg, QStringLiteral("4711"), Qt::Key_Return);
                Tasten(ADlg, QStringLiteral("4712"), Qt::Key_Tab);
                QTest::qWait(50);
                offen = ADlg->isVisible() && QApplication::activeModalWidget() == ADlg;
                ZAM_Klicken(ADlg, QStringLiteral("btnNein"));
            },
            FForm.get());
        Tasten(FForm.get(), QStringLiteral("B1"), Qt::Key_Return);
        QTRY_COMPARE(FForm->Antworten, QList<int>{mrNo});
        QVERIFY(offen);
        // Only B1, the scan that opened the question, reached the handler.
        QCOMPARE(FForm->Scans, QStringList{QStringLiteral("B1")});
    }

    // Esc runs "Zurück" and nothing else; closing the window too; each key its button once.
    void tastenSindAktionen()
    {
        // Esc and close each count as one back, and F5 as one finish. The form stays open because
        // Schliessen is false.
        ZAM_Taste(FForm.get(), Qt::Key_Escape);
        FForm->close();
        ZAM_Taste(FForm.get(), Qt::Key_F5);
        QCOMPARE(FForm->Zurueck, 2);
        QCOMPARE(FForm->Abschluesse, 1);
        QVERIFY(FForm->isVisible());
        // A disabled button's key must not run its action.
        FForm->Knopf(QStringLiteral("btnAbschliessen"))->setEnabled(false);
        ZAM_Taste(FForm.get(), Qt::Key_F5);
        QCOMPARE(FForm->Abschluesse, 1);
        FForm->Schliessen = true;
        // With Schliessen, Esc really closes the form with result mrCancel.
        ZAM_Taste(FForm.get(), Qt::Key_Escape);
        QVERIFY(!FForm->isVisible());
        QCOMPARE(FForm->result(), int(mrCancel));
    }

    // A refusal is red and marked in the dump; the wait window takes no focus.
    void ablehnungUndWartefenster()
    {
        // A refusal is marked "[rot]" in the dump, a plain message is not.
        FForm->MeldungSetzen(QStringLiteral("Der Lagerplatz ist gesperrt!"), true);
        QVERIFY(TZAM_BildschirmText::Zeilen(FForm.get())
                    .contains(QStringLiteral("Label [rot]: Der Lagerplatz ist gesperrt!")));
        FForm->MeldungSetzen(QStringLiteral("Buchung erfolgreich"));
        QVERIFY(TZAM_BildschirmText::Zeilen(FForm.get()).contains(QStringLiteral("Label: Buchung erfolgreich")));

        // Showing the wait window must leave the activation, the scripted active window and the
        // focus with the form.
        TZAMWarteForm warte(FForm.get());
        warte.show();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), FForm.get());
        QCOMPARE(TZAM_SkriptFenster::AktivesFenster(), FForm.get());
        QCOMPARE(QApplication::focusWidget(), FForm->ScanFeld());
    }

    // At most five digits, the last one removed, OK with the value; a scan types nothing; a shown
    // quantity is replaced by the first digit.
    void ziffernblock()
    {
        Tfrmziffernblock pad(FForm.get());
        // Each of these pad buttons must be at least 50 pixels high.
        for (const char* name : {"btn0", "btnLoeschen", "btnOK"})
            QVERIFY(pad.findChild<QPushButton*>(QLatin1String(name))->minimumHeight() >= 50);
        pad.Clear();
        QStringList gesehen;
        ZAM_BeimNaechstenDialog(
            [&](QWidget* ADlg) {
                Aktivieren(ADlg);
                // Return on the empty entry must not close the pad, since typing follows. Six
                // digits stop at 12345 with the red limit message, the scanned 99 types nothing,
                // and Backspace leaves 1234.
                ZAM_Taste(ADlg, Qt::Key_Return);
                ZAM_Tippen(ADlg, QStringLiteral("123456"));
                gesehen = TZAM_BildschirmText::Zeilen(ADlg);
                Tasten(ADlg, QStringLiteral("99"), Qt::Key_Return);
                ZAM_Taste(ADlg, Qt::Key_Backspace);
                ZAM_Klicken(ADlg, QStringLiteral("btnOK"));
            },
            FForm.get());
        QCOMPARE(pad.exec(), int(mrOk));
        QCOMPARE(pad.Menge(), 1234);
        QVERIFY(gesehen.contains(QStringLiteral("Label [rot]: Es sind höchstens 5 Stellen möglich!")));

        // A shown quantity of 7 is replaced by the first typed digit, giving 3 and not 73.
        pad.Menge_anzeigen(7);
        ZAM_BeimNaechstenDialog(
            [&](QWidget* ADlg) {
                Aktivieren(ADlg);
                ZAM_Tippen(ADlg, QStringLiteral("3"));
                ZAM_Taste(ADlg, Qt::Key_Return);
            },
            FForm.get());
        QCOMPARE(pad.exec(), int(mrOk));
        QCOMPARE(pad.Menge(), 3);
    }
};

QTEST_MAIN(TestArbeitsform)
#include "tst_arbeitsform.moc"
