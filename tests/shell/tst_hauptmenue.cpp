// The terminal main menu on the demo site: log-on with and without password, rights, log-off,
// the goods-receipt captions, and menu entries whose forms come later or open directly.
#include "IZAM_RechteServer.h"
#include "TDM_Torvik.h"
#include "TZAM_Anwendung.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Dialoghelfer.h"
#include "TZAM_TestUmgebung.h"
#include "Tfrmmain.h"
#include "ZAMGlobal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Employee id that the rights dialog sets after logging on as "anna"; the tests compare
// FDM->FMitarbeiter against it.
const TIntPair CAnna(1, 1001);
// User id that choosing Anna in the employee search puts into both FDM->FBenutzer and the rights
// server's current user.
const TIntPair CAnnaBenutzer(2, 1);

// Answers the next rights dialog with user and password.
void RechtDialogBeantworten(const QString& ABenutzer, const QString& APasswort, QStringList* AGesehen = nullptr)
{
    // The handler runs later, when the dialog opens, so [=] copies the two strings and the list
    // pointer; the list itself must outlive that dialog.
    ZAM_BeimNaechstenDialog([=](QWidget* dlg) {
        // Recording the dialog's class name lets a test check which dialogs appeared and how many.
        if (AGesehen)
            *AGesehen << QString::fromLatin1(dlg->metaObject()->className());
        ZAM_FeldSetzen(dlg, QStringLiteral("edtBenutzer"), ABenutzer);
        ZAM_FeldSetzen(dlg, QStringLiteral("edtPasswort"), APasswort);
        ZAM_Klicken(dlg, QStringLiteral("Anmelden"));
    });
}

// Chooses the first hit of the employee search, or cancels when ASuche is empty.
void MitarbeiterWaehlen(const QString& ASuche, QStringList* AGesehen = nullptr)
{
    ZAM_BeimNaechstenDialog([=](QWidget* dlg) {
        if (AGesehen)
            *AGesehen << QString::fromLatin1(dlg->metaObject()->className());
        // An empty search means the dialog is cancelled, so no employee is chosen and the guarded
        // function is not opened.
        if (ASuche.isEmpty()) {
            ZAM_Klicken(dlg, QStringLiteral("Abbrechen"));
            return;
        }
        ZAM_FeldSetzen(dlg, QStringLiteral("edtSuche"), ASuche);
        ZAM_Klicken(dlg, QStringLiteral("Suchen"));
        // With no list or no hits, OK is still clicked but with nothing selected.
        auto* liste = dlg->findChild<QTreeWidget*>(QStringLiteral("lvErgebnis"));
        if (liste && liste->topLevelItemCount() > 0)
            liste->setCurrentItem(liste->topLevelItem(0));
        ZAM_Klicken(dlg, QStringLiteral("OK"));
    });
}

} // namespace

// Each private slot runs between init and cleanup, so every test starts from a fresh SQLite demo
// and a reset application.
class TestHauptmenue : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;

    // Shows the employee name that the menu displays; it is empty before anyone is chosen and
    // again after log-off.
    QString Mita(Tfrmmain& AForm) { return AForm.findChild<QLabel*>(QStringLiteral("lblMita"))->text(); }
    bool MeldungEnthaelt(const QString& ATeil)
    {
        // init calls GezeigteMeldungenHolen once and ignores the result before any test runs.
        for (const QString& m : ZAMInfo().GezeigteMeldungenHolen())
            if (m.contains(ATeil))
                return true;
        return false;
    }

private Q_SLOTS:
    void init()
    {
        // Resetting first means the Terminated state of an earlier test does not carry into this
        // one.
        TZAM_Anwendung::Zuruecksetzen();
        FUmg = std::make_unique<TZAM_TestUmgebung>(TZAM_TestUmgebung::tmSQLite);
        FUmg->DemoAnlegen();
        // The data module is created only after the demo data exists.
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog")});
        ZAMInfo().GezeigteMeldungenHolen();
    }
    void cleanup()
    {
        // Objects are released in the reverse order of creation: the data module goes before the
        // environment it was built on.
        FDM.reset();
        FUmg.reset();
        TZAM_Anwendung::Zuruecksetzen();
    }

    void passwortschutzJeeFunktionFragtNachRechten()
    {
        // The answer must be registered before Tfrmmain is built, because its constructor opens
        // the rights dialog.
        RechtDialogBeantworten(QStringLiteral("anna"), QStringLiteral("anna1234"));
        Tfrmmain frm;
        QVERIFY(!TZAM_Anwendung::Terminated());
        QCOMPARE(FDM->FMitarbeiter, CAnna);
        QVERIFY(FDM->FBenutzer.IsNull()); // the dialog sets the employee only
        QCOMPARE(Mita(frm), QStringLiteral("Anna Albers"));

        // A user without the rights is refused; the menu stays as it was.
        QStringList gesehen;
        RechtDialogBeantworten(QStringLiteral("bernd"), QStringLiteral("bernd123"), &gesehen);
        QTest::mouseClick(frm.Knopf(QStringLiteral("btnlpzuzaehlen")), Qt::LeftButton);
        // Only the rights dialog appeared, so the refused log-on opened no form.
        QCOMPARE(gesehen, QStringList{QStringLiteral("TZAM_RechtDialog")});
        QVERIFY(MeldungEnthaelt(QStringLiteral("Keine Zugriffsrechte")));
        QCOMPARE(FDM->FMitarbeiter, CAnna);
        QCOMPARE(Mita(frm), QStringLiteral("Anna Albers"));

        // Granted: the count-date form opens for the current warehouse.
        gesehen.clear();
        RechtDialogBeantworten(QStringLiteral("anna"), QStringLiteral("anna1234"), &gesehen);
        // Registering this in a zero-delay timer waits for the event loop. That loop only runs
        // once the click below is being handled, so the rights dialog gets its answer first and
        // this handler takes the form that opens after it.
        QTimer::singleShot(0, [&] {
            ZAM_BeimNaechstenDialog(
                [&](QWidget* dlg) {
                    gesehen << QString::fromLatin1(dlg->metaObject()->className());
                    ZAM_Klicken(dlg, QStringLiteral("Schließen"));
                },
                nullptr);
        });
        QTest::mouseClick(frm.Knopf(QStringLiteral("btnlpzuzaehlen")), Qt::LeftButton);
        // The list also holds the rights dialog's name, so only membership is checked.
        QVERIFY(gesehen.contains(QStringLiteral("Tfrmlpzuzaehlen")));
    }

    void spaetereFormMeldetNichtImplementiertUndMenueBleibtBedienbar()
    {
        RechtDialogBeantworten(QStringLiteral("anna"), QStringLiteral("anna1234"));
        Tfrmmain frm;
        // Two rounds show that after the not-implemented message the same button still works. Each
        // click needs a fresh rights answer.
        for (int i = 0; i < 2; ++i) {
            RechtDialogBeantworten(QStringLiteral("anna"), QStringLiteral("anna1234"));
            QTest::mouseClick(frm.Knopf(QStringLiteral("btnFilialnachsortierung")), Qt::LeftButton);
            QVERIFY(MeldungEnthaelt(QStringLiteral("TfrmNachsortierung")));
        }
    }

    void passwortschutzNMitarbeiterOhneBenutzer()
    {
        // With PWSCHUTZ set to N, start-up asks for an employee through the search dialog instead
        // of the rights dialog.
        FUmg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), QStringLiteral("N"));
        QStringList gesehen;
        MitarbeiterWaehlen(QStringLiteral("Carla"), &gesehen);
        Tfrmmain frm;
        // The search dialog appears only once, so no retry follows the missing user id.
        QCOMPARE(gesehen, QStringList{QStringLiteral("TGpSuchDialog")});
        QVERIFY(!TZAM_Anwendung::Terminated());
        QVERIFY(MeldungEnthaelt(QStringLiteral("Bitte eine UserId dem Mitarbeiter zuordnen!")));
        QVERIFY(FDM->FMitarbeiter.IsNull());
        QVERIFY(Mita(frm).isEmpty());

        // The first guarded button asks for the employee again.
        MitarbeiterWaehlen(QStringLiteral("Anna"), &gesehen);
        QTest::mouseClick(frm.Knopf(QStringLiteral("btnUmlagerung")), Qt::LeftButton);
        // Exactly one more dialog, the search, came before the transfer form.
        QCOMPARE(gesehen.size(), 2);
        QCOMPARE(FDM->FMitarbeiter, CAnna);
        QCOMPARE(FDM->FBenutzer, CAnnaBenutzer);
        // Choosing the employee also sets the rights server's current user, not only the data
        // module.
        QCOMPARE(FDM->Rechteserver_GoC()->AktBenutzer(), CAnnaBenutzer);
        QVERIFY(MeldungEnthaelt(QStringLiteral("TfrmUmlagerung")));

        // A chosen employee stays valid: the next function opens its form without a dialog.
        ZAM_BeimNaechstenDialog([&](QWidget* dlg) {
            gesehen << QString::fromLatin1(dlg->metaObject()->className());
            ZAM_Klicken(dlg, QStringLiteral("Zurück"));
        });
        QTest::mouseClick(frm.Knopf(QStringLiteral("btnInventur")), Qt::LeftButton);
        // Only one new dialog appeared, and it was the form, so no employee search came before it.
        QCOMPARE(gesehen.size(), 3);
        QCOMPARE(gesehen.last(), QStringLiteral("TfrmInbetriebnahme"));

        // Log-off: the next guarded function asks again.
        QTest::mouseClick(frm.Knopf(QStringLiteral("btnBenutzerAbmelden")), Qt::LeftButton);
        // Log-off clears the employee, the user and the rights server's user all together.
        QVERIFY(FDM->FMitarbeiter.IsNull());
        QVERIFY(FDM->FBenutzer.IsNull());
        QVERIFY(FDM->Rechteserver_GoC()->AktBenutzer().IsNull());
        QVERIFY(Mita(frm).isEmpty());
        MitarbeiterWaehlen(QString(), &gesehen);
        QTest::mouseClick(frm.Knopf(QStringLiteral("btnInventur")), Qt::LeftButton);
        // The search was cancelled and no form dialog followed it.
        QCOMPARE(gesehen.size(), 4); // cancelled: nothing opened
        QCOMPARE(gesehen.last(), QStringLiteral("TGpSuchDialog"));
    }

    void abgebrocheneAnmeldungBeendet()
    {
        // Cancelling the start-up log-on ends the application rather than leaving the menu open.
        ZAM_BeimNaechstenDialog([](QWidget* dlg) { ZAM_Klicken(dlg, QStringLiteral("Abbrechen")); });
        Tfrmmain frm;
        QVERIFY(TZAM_Anwendung::Terminated());
    }

    void anzeigeNachStartOhneWarenannahmescheine()
    {
        FUmg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), QStringLiteral("N"));
        FUmg->ParameterSetzen(QStringLiteral("EWABELEG"), QStringLiteral("N"));
        MitarbeiterWaehlen(QStringLiteral("Anna"));
        Tfrmmain frm;
        frm.show();
        // The button is hidden only after the form has been shown, so the check is retried until
        // it passes.
        QTRY_VERIFY(frm.Knopf(QStringLiteral("btnEinlagerung"))->isHidden());
        QVERIFY(frm.Timer()->isActive());
        // The form's timer runs every 900000 ms, which is 15 minutes.
        QCOMPARE(frm.Timer()->interval(), 900000);
        QVERIFY(frm.findChild<QLabel*>(QStringLiteral("pnlDataHeaderFilialeZL"))->isHidden());
        QCOMPARE(frm.findChild<QLabel*>(QStringLiteral("pnlDataHeaderHerstellungVerkaufsbereitschaft"))->text(),
                 QStringLiteral("Einlagerung"));
        QCOMPARE(frm.Knopf(QStringLiteral("btnWarenannahme_Filiale"))->text(), QStringLiteral("Wareneingang / WBS"));
        QCOMPARE(frm.findChild<QLabel*>(QStringLiteral("pnlDataHeader"))->text(), QStringLiteral("Menü, Lager 1"));
        // The demo's hall is not in operation yet; open customer orders colour their button green.
        QVERIFY(!frm.Knopf(QStringLiteral("btnInbetriebnahme"))->isHidden());
        QCOMPARE(frm.Knopf(QStringLiteral("btnKundenbestellungen"))->property("zamFarbe").toInt(), 32768);
        QVERIFY(frm.Knopf(QStringLiteral("btnKundenbestellungen"))->font().bold());
    }

    void ohneOffeneKundenbestellungenRot()
    {
        FUmg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), QStringLiteral("N"));
        // Deleting every zam_auko row leaves no customer orders. Kundenbestellungen_Lesen then
        // re-reads them so the button is updated.
        FUmg->Backend().Datenbank().Schreiben(QStringLiteral("DELETE FROM zam_auko"));
        MitarbeiterWaehlen(QStringLiteral("Anna"));
        Tfrmmain frm;
        frm.Kundenbestellungen_Lesen();
        // Without orders the button gets another colour value, regular weight and the plain
        // caption.
        QCOMPARE(frm.Knopf(QStringLiteral("btnKundenbestellungen"))->property("zamFarbe").toInt(), 2101432);
        QVERIFY(!frm.Knopf(QStringLiteral("btnKundenbestellungen"))->font().bold());
        QCOMPARE(frm.Knopf(QStringLiteral("btnKundenbestellungen"))->text(), QStringLiteral("Kundenbestellungen"));
    }
};

// QTEST_MAIN supplies main, which runs every private slot as a test.
QTEST_MAIN(TestHauptmenue)
#include "tst_hauptmenue.moc"
