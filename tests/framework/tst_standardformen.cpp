// The framework's standard forms against in-memory services: rights dialog, partner search,
// client choice, count-date form, wait window and the printer choices. Real key events and clicks.
#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_DruckerKonfig.h"
#include "IZAM_Info.h"
#include "IZAM_LagerInventurServer.h"
#include "IZAM_MandListeServer.h"
#include "IZAM_RechteServer.h"
#include "TGpSuchDialog.h"
#include "TMandDialog.h"
#include "TQIV_WWSDrucker.h"
#include "TZAMWarteForm.h"
#include "TZAM_RechtDialog.h"
#include "Tfrmlpzuzaehlen.h"
#include "ZAMGlobal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Records what would have been shown; questions get the preset answer.
class TFakeInfo : public IZAM_Info
{
public:
    // Each text that would have been shown is appended here in order. Tests read and clear the
    // list directly, while GezeigteMeldungenHolen hands it out and empties it.
    QStringList Meldungen;
    // Only the method name given to RegisterException is kept; the exception itself is dropped.
    QStringList Fehler;
    // Preset answer to every yes/no question. init sets it back to false, so a test answers "no"
    // unless it sets this first.
    bool Ja = false;

    void RegisterException(const QString& AMethode, const std::exception&, bool) override { Fehler << AMethode; }
    // The insertions are joined with spaces and recorded. Only AArt 4 gets the preset answer, as
    // mrYes or mrNo; every other kind returns mrOk.
    int ShowMeldung(int AArt, int, const QString&, const QStringList& AEinfuegungen) override
    {
        Meldungen << AEinfuegungen.join(u' ');
        return AArt == 4 ? (Ja ? mrYes : mrNo) : mrOk;
    }
    // Returns the coordinate's group and ignores the insertions.
    QString Meldungstext(const TInfoKoord& AKoord, const QStringList&) const override { return AKoord.Gruppe; }
    void ZAMWarnungBox(const QString& AText) override { Meldungen << AText; }
    bool ZAMJaNeinBox(const QString& AText) override
    {
        Meldungen << AText;
        return Ja;
    }
    void WriteStamp(const QString&, int) override {}
    void AntwortVorgeben(int) override {}
    // std::exchange returns the collected texts and leaves an empty list, so two calls in a row
    // report each message only once.
    QStringList GezeigteMeldungenHolen() override { return std::exchange(Meldungen, {}); }
};

// One login of the fake. Name and Passwort must match exactly, Schluessel is the user key returned
// on success, Mitarbeiter is empty for a user without an employee, and Rechte lists the rights
// held.
struct TFakeBenutzer
{
    QString Name;
    QString Passwort;
    TIntPair Schluessel;
    TIntPair Mitarbeiter;
    QSet<TQIV_WPF_Recht> Rechte;
};

// The state lives outside the server object, so a test can still read it after the dialog has
// dropped the server. Akt is the current user. Geprueft and Typen log each RechtePruefen call at
// the same index.
struct TRechteDaten
{
    QList<TFakeBenutzer> Benutzer;
    TIntPair Akt;
    QList<QList<TQIV_WPF_Recht>> Geprueft;
    QList<int> Typen;
};

// Holds a reference to the test's TRechteDaten, so every instance the factory creates reads and
// writes the same data. That data must outlive the server.
class TFakeRechte : public IZAM_RechteServer
{
public:
    explicit TFakeRechte(TRechteDaten& ADaten) : D(ADaten) {}
    // Always an empty pair, whatever the key.
    TIntPair BenutzerZuMitarbeiter(const TIntPair&) override { return {}; }
    // An unknown user key yields an empty pair. This is how a user without an employee shows up.
    TIntPair MitarbeiterZuBenutzer(const TIntPair& ABenutzer) override
    {
        const TFakeBenutzer* b = Finden(ABenutzer);
        return b ? b->Mitarbeiter : TIntPair();
    }
    TIntPair AktBenutzer() override { return D.Akt; }
    void SetAktBenutzer(const TIntPair& ABenutzer) override { D.Akt = ABenutzer; }
    // Name and password are compared case-sensitively. On success, both the out-parameter and the
    // current user are set. On failure neither is touched, so Akt keeps its previous value.
    bool Anmelden(const QString& AName, const QString& APasswort, TIntPair& ABenutzer) override
    {
        for (const TFakeBenutzer& b : D.Benutzer)
            if (b.Name == AName && b.Passwort == APasswort) {
                ABenutzer = D.Akt = b.Schluessel;
                return true;
            }
        return false;
    }
    QString BenutzerName(const TIntPair& ABenutzer) override
    {
        const TFakeBenutzer* b = Finden(ABenutzer);
        return b ? b->Name : QString();
    }
    void Abmelden() override { D.Akt = {}; }
    // The call is logged before the check, even for an unknown user. The result is true only if
    // the user exists and holds every requested right; with an empty list, std::all_of makes any
    // known user pass.
    bool RechtePruefen(const TIntPair& ABenutzer, const QList<TQIV_WPF_Recht>& ARechte, int AFunktionsTyp) override
    {
        D.Geprueft << ARechte;
        D.Typen << AFunktionsTyp;
        const TFakeBenutzer* b = Finden(ABenutzer);
        return b &&
               std::all_of(ARechte.begin(), ARechte.end(), [&](TQIV_WPF_Recht r) { return b->Rechte.contains(r); });
    }

private:
    // Linear search by user key, where the first match wins. The pointer points into D.Benutzer
    // and stays valid only while that list is unchanged.
    const TFakeBenutzer* Finden(const TIntPair& ABenutzer) const
    {
        for (const TFakeBenutzer& b : D.Benutzer)
            if (b.Schluessel == ABenutzer)
                return &b;
        return nullptr;
    }
    TRechteDaten& D;
};

// Keeps its own copy of the partners, so the factory lambda's captured list is never shared.
class TFakeGPListe : public IZAM_GPListenServer
{
public:
    explicit TFakeGPListe(const QList<TZAM_GPEintrag>& APartner) : FPartner(APartner) {}
    // The second argument is ignored. An unknown key yields an empty name.
    QString Name(const TIntPair& AGepNr, int) override
    {
        for (const TZAM_GPEintrag& e : FPartner)
            if (e.GepNr == AGepNr)
                return e.Name;
        return {};
    }
    // The kind is checked first. Then the name must contain the text, ignoring case, or the whole
    // number must equal it. Example: "MEI" for employees finds "Hans Meier" and "Karl Meiser" but
    // not the customer "Meierhof GmbH". "18" finds only number 18. An empty text matches every
    // partner of the kind.
    QList<TZAM_GPEintrag> Suchen(const QString& AText, int AArt) override
    {
        QList<TZAM_GPEintrag> l;
        for (const TZAM_GPEintrag& e : FPartner)
            if (e.Art == AArt && (e.Name.contains(AText, Qt::CaseInsensitive) || QString::number(e.Nummer) == AText))
                l << e;
        return l;
    }

private:
    QList<TZAM_GPEintrag> FPartner;
};

// Always the same two clients in the same order: Zentrale (3,1), then Onlineshop (3,2).
class TFakeMandanten : public IZAM_MandListeServer
{
public:
    QList<TZAM_GPEintrag> Mandanten() override
    {
        return {{TIntPair(3, 1), 1, QStringLiteral("Zentrale"), gpaMandant},
                {TIntPair(3, 2), 2, QStringLiteral("Onlineshop"), gpaMandant}};
    }
};

// Plaetze maps a store number to its places. Gesetzt and Daten log each ZaehldatumSetzen call at
// the same index.
struct TInventurDaten
{
    QMap<int, QList<TZAM_Zaehlplatz>> Plaetze;
    QList<QList<TIntTrio>> Gesetzt;
    QList<QDate> Daten;
};

class TFakeInventur : public IZAM_LagerInventurServer
{
public:
    explicit TFakeInventur(TInventurDaten& ADaten) : D(ADaten) {}
    // Every location counts as in operation.
    bool LagerortInBetrieb(const TIntTrio&) override { return true; }
    // QMap::value gives an empty list for an unknown store.
    QList<TZAM_Zaehlplatz> Zaehlplaetze(int ALager) override { return D.Plaetze.value(ALager); }
    // Logs the call, then writes the date into each place whose LagerortId is listed, across all
    // stores, so a reload shows the new dates. Example: (1,1,1) and (1,1,3) set to 1.3.2024 change
    // A-01 and A-03; A-02 and B-01 keep their dates.
    void ZaehldatumSetzen(const QList<TIntTrio>& ALagerorte, const QDate& ADatum) override
    {
        D.Gesetzt << ALagerorte;
        D.Daten << ADatum;
        for (QList<TZAM_Zaehlplatz>& l : D.Plaetze)
            for (TZAM_Zaehlplatz& p : l)
                if (ALagerorte.contains(p.LagerortId))
                    p.Zaehldatum = ADatum;
    }
    // The remaining inventory calls do nothing. Inventur_Suchen leaves its out-parameters
    // untouched.
    void InBetriebSetzen(const TIntTrio&, const TZAM_ArtInv_ZaehlDatum&) override {}
    void Inventur_Suchen(const TIntTrio&, TIntTrio&, int&) override {}
    void Inventur_Anlegen(const TIntTrio&, const TIntTrio&, int, int, const TIntPair&,
                          const TZAM_ArtInv_ZaehlDatum&) override
    {
    }
    bool Inventur_SollBestand_Laden(const TIntTrio&, TIntTrio&, QList<TZAM_Inventur_SollZeile>&) override
    {
        return false;
    }

private:
    TInventurDaten& D;
};

// The four entries include "laser1", which differs from "Laser1" only in case, and a type 3 entry
// with an empty name. The combobox tests rely on both.
class TFakeDrucker : public IZAM_DruckerKonfig
{
public:
    QList<TZAM_Drucker> Drucker() override
    {
        return {{0, QStringLiteral("Laser1")},
                {1, QStringLiteral("Etikett")},
                {2, QStringLiteral("laser1")},
                {3, QString()}};
    }
    // Returns the name of the first entry with that type. For example, type 1 gives "Etikett" and
    // type 7 gives an empty string.
    QString DruckerFuerTyp(int ATyp) override
    {
        for (const TZAM_Drucker& d : Drucker())
            if (d.Typ == ATyp)
                return d.Name;
        return {};
    }
};

// Runs AAktion in the form's modal loop; a form the action leaves open is cancelled, so a failing
// check cannot hang the test.
void ImDialog(QDialog& AForm, std::function<void()> AAktion)
{
    // A zero-delay timer fires only once an event loop runs, so the action runs inside the modal
    // loop that the next call opens. ImDialog must therefore be called before that call. The form
    // is captured by reference and must outlive the timer; with the form as context, the timer is
    // dropped if the form is destroyed first.
    QTimer::singleShot(0, &AForm, [&AForm, AAktion] {
        AAktion();
        // A failed QVERIFY only returns from AAktion, so this reject still runs and lets the modal
        // call return.
        if (AForm.isVisible())
            AForm.reject();
    });
}

// findChild searches all descendants by objectName. A missing widget stops the whole run through
// qFatal instead of handing back a null pointer.
template <class W> W* Teil(QWidget& AForm, const char* AName)
{
    W* w = AForm.findChild<W*>(QString::fromLatin1(AName));
    if (!w)
        qFatal("%s fehlt", AName);
    return w;
}

QPushButton* Knopf(QWidget& AForm, const char* AName)
{
    return Teil<QPushButton>(AForm, AName);
}
// A real press and release at the button's centre. A disabled button does not emit clicked, which
// is what the tests with a disabled OK rely on.
void Klick(QWidget& AForm, const char* AName)
{
    QTest::mouseClick(Knopf(AForm, AName), Qt::LeftButton);
}

void ZeileKlicken(QTreeWidget* AListe, int AZeile, bool ADoppelt = false)
{
    // The click goes to the viewport, at the row's centre in viewport coordinates. The row must
    // exist.
    const QRect r = AListe->visualItemRect(AListe->topLevelItem(AZeile));
    QTest::mouseClick(AListe->viewport(), Qt::LeftButton, {}, r.center());
    // QTest sends a widget only the double-click event itself; a real one follows a click.
    if (ADoppelt)
        QTest::mouseDClick(AListe->viewport(), Qt::LeftButton, {}, r.center());
}

// Texts of the top-level rows in display order; child rows are not read.
QStringList Spalte(const QTreeWidget* AListe, int ASpalte)
{
    QStringList l;
    for (int i = 0; i < AListe->topLevelItemCount(); ++i)
        l << AListe->topLevelItem(i)->text(ASpalte);
    return l;
}

// Expected message texts, compared exactly against what the info fake recorded.
const QString CFalsch = QStringLiteral("Benutzername oder Passwort sind nicht korrekt!");
const QString CKeineRechte = QStringLiteral("Keine Zugriffsrechte auf die Funktion! Anmeldung mit anderem Namen?");
// The rights checked in the rights tests. "meier" and "gast" hold both; "lager" lacks 385.
const QList<TQIV_WPF_Recht> CZaehlRechte{380, 385};

} // namespace

// QtTest runs each private slot as a test and calls init before every one, so each test starts
// from fresh fake data and a freshly filled factory.
class TestStandardformen : public QObject
{
    Q_OBJECT

    TFakeInfo FInfo;
    // These are members because the fakes the factory creates keep references to them. They must
    // stay alive as long as any such fake can be created.
    TRechteDaten FRechte;
    TInventurDaten FInventur;

    // Types character by character as real key events. The text is appended to whatever the field
    // already holds.
    static void Eingeben(TZAM_RechtDialog& ADlg, const QString& AName, const QString& APasswort)
    {
        QTest::keyClicks(Teil<QLineEdit>(ADlg, "edtBenutzer"), AName);
        QTest::keyClicks(Teil<QLineEdit>(ADlg, "edtPasswort"), APasswort);
    }

private Q_SLOTS:
    // Only the Info service is set. It stays for the whole run, because FInfo lives as long as the
    // test object.
    void initTestCase()
    {
        TZAM_Dienste d;
        d.Info = &FInfo;
        ZAMDienste_Setzen(d);
    }
    // Afterwards no service and no factory entry still refers to this object's members.
    void cleanupTestCase()
    {
        ZAMDienste_Setzen({});
        Glob_WWSServerFactoryClass().Leeren();
    }

    void init()
    {
        FInfo.Meldungen.clear();
        FInfo.Fehler.clear();
        FInfo.Ja = false;
        FRechte = TRechteDaten();
        // Three logins. "meier" has both counting rights and employee (2,20). "lager" lacks 385.
        // "gast" has both rights but no employee.
        FRechte.Benutzer = {
            {QStringLiteral("meier"), QStringLiteral("geheim"), TIntPair(1, 10), TIntPair(2, 20), {380, 381, 385}},
            {QStringLiteral("lager"), QStringLiteral("lager1"), TIntPair(1, 11), TIntPair(2, 21), {380, 381}},
            {QStringLiteral("gast"), QStringLiteral("gast"), TIntPair(1, 12), TIntPair(), {380, 385}},
        };
        // (9,9) belongs to none of the users, so a test can tell whether a login stayed in effect.
        FRechte.Akt = TIntPair(9, 9);
        FInventur = TInventurDaten();
        // Store 1 has three places, one of them without a date. The place in store 2 must stay
        // untouched by the count-date test.
        FInventur.Plaetze[1] = {{TIntTrio(1, 1, 1), QStringLiteral("A-01"), QDate(2024, 1, 5)},
                                {TIntTrio(1, 1, 2), QStringLiteral("A-02"), QDate()},
                                {TIntTrio(1, 1, 3), QStringLiteral("A-03"), QDate(2023, 12, 1)}};
        FInventur.Plaetze[2] = {{TIntTrio(1, 2, 1), QStringLiteral("B-01"), QDate()}};

        // "Meierhof GmbH" also contains "MEI" but is a customer, so only the kind filter keeps it
        // out of the employee search.
        const QList<TZAM_GPEintrag> partner{
            {TIntPair(5, 100), 100, QStringLiteral("Meierhof GmbH"), gpaKunde},
            {TIntPair(2, 17), 17, QStringLiteral("Hans Meier"), gpaMitarbeiter},
            {TIntPair(2, 18), 18, QStringLiteral("Eva Schulz"), gpaMitarbeiter},
            {TIntPair(2, 19), 19, QStringLiteral("Karl Meiser"), gpaMitarbeiter},
        };
        TWWSServerFactory& f = Glob_WWSServerFactoryClass();
        // Clearing first drops the previous test's entries, including the state left by tests that
        // empty the factory on purpose.
        f.Leeren();
        // Each request yields a new fake over the same member data. The partner list is captured
        // by value.
        f.Registrieren<IZAM_RechteServer>([this] { return std::make_unique<TFakeRechte>(FRechte); });
        f.Registrieren<IZAM_GPListenServer>([partner] { return std::make_unique<TFakeGPListe>(partner); });
        f.Registrieren<IZAM_MandListeServer>([] { return std::make_unique<TFakeMandanten>(); });
        f.Registrieren<IZAM_LagerInventurServer>([this] { return std::make_unique<TFakeInventur>(FInventur); });
        f.Registrieren<IZAM_DruckerKonfig>([] { return std::make_unique<TFakeDrucker>(); });
    }

    // Rights dialog

    void rechtDialogGewaehrtMitEnterUndZeigtMitarbeiter()
    {
        TZAM_RechtDialog dlg;
        ImDialog(dlg, [&] {
            QVERIFY(dlg.width() <= 320 && dlg.height() <= 320);
            QCOMPARE(Teil<QLabel>(dlg, "lblText")->text(), QStringLiteral("Zähldatum"));
            QVERIFY(Teil<QLabel>(dlg, "lblText")->isVisible());
            QCOMPARE(Teil<QLineEdit>(dlg, "edtPasswort")->echoMode(), QLineEdit::Password);
            Eingeben(dlg, QStringLiteral("meier"), QStringLiteral("geheim"));
            QTest::keyClick(Teil<QLineEdit>(dlg, "edtPasswort"), Qt::Key_Return);
        });
        // The call shows the dialog modally and returns once it closes; the queued action above
        // runs in between. The text argument is what lblText showed.
        QVERIFY(dlg.Funktion_pruefen(CZaehlRechte, 1, QStringLiteral("Zähldatum"), 1));
        QVERIFY(dlg.Anmeldung_erfolgreich());
        QCOMPARE(dlg.Benutzer(), TIntPair(1, 10));
        QCOMPARE(dlg.Mitarbeiter(), TIntPair(2, 20));
        // Exactly one server check, with both rights, and function type 1 passed through
        // unchanged.
        QCOMPARE(FRechte.Geprueft, QList<QList<TQIV_WPF_Recht>>{CZaehlRechte});
        QCOMPARE(FRechte.Typen, QList<int>{1});
        QVERIFY(FInfo.Meldungen.isEmpty());
    }

    void rechtDialogFalschesPasswortDannRichtig()
    {
        TZAM_RechtDialog dlg;
        ImDialog(dlg, [&] {
            Eingeben(dlg, QStringLiteral("meier"), QStringLiteral("falsch"));
            Klick(dlg, "btnAnmelden");
            // A failed login shows one message, keeps the dialog open and clears only the
            // password. The name typed earlier is reused for the second try.
            QCOMPARE(FInfo.Meldungen, QStringList{CFalsch});
            QVERIFY(dlg.isVisible());
            QVERIFY(!dlg.Anmeldung_erfolgreich());
            QCOMPARE(Teil<QLineEdit>(dlg, "edtPasswort")->text(), QString());
            QTest::keyClicks(Teil<QLineEdit>(dlg, "edtPasswort"), QStringLiteral("geheim"));
            Klick(dlg, "btnAnmelden");
        });
        QVERIFY(dlg.Funktion_pruefen(CZaehlRechte, 1, QString(), 1));
        QCOMPARE(dlg.Mitarbeiter(), TIntPair(2, 20));
        // The successful second try adds no further message.
        QCOMPARE(FInfo.Meldungen, QStringList{CFalsch});
    }

    void rechtDialogFehlendeRechteNein()
    {
        TZAM_RechtDialog dlg;
        ImDialog(dlg, [&] {
            Eingeben(dlg, QStringLiteral("lager"), QStringLiteral("lager1"));
            Klick(dlg, "btnAnmelden");
        });
        // The question "log on with another name?" is answered no, because Ja is false, so the
        // call returns false.
        QVERIFY(!dlg.Funktion_pruefen(CZaehlRechte, 1, QString(), 1));
        QCOMPARE(FInfo.Meldungen, QStringList{CKeineRechte});
        // The refused user does not stay logged on.
        QCOMPARE(FRechte.Akt, TIntPair(9, 9));
    }

    void rechtDialogFehlendeRechteJaDannAndererBenutzer()
    {
        // With Ja set, the question is answered yes. The dialog then stays open with both fields
        // cleared for a second login.
        FInfo.Ja = true;
        TZAM_RechtDialog dlg;
        ImDialog(dlg, [&] {
            Eingeben(dlg, QStringLiteral("lager"), QStringLiteral("lager1"));
            Klick(dlg, "btnAnmelden");
            QVERIFY(dlg.isVisible());
            QCOMPARE(Teil<QLineEdit>(dlg, "edtBenutzer")->text(), QString());
            QCOMPARE(Teil<QLineEdit>(dlg, "edtPasswort")->text(), QString());
            Eingeben(dlg, QStringLiteral("gast"), QStringLiteral("gast"));
            Klick(dlg, "btnAnmelden");
        });
        QVERIFY(dlg.Funktion_pruefen(CZaehlRechte, 1, QString(), 1));
        QCOMPARE(FInfo.Meldungen, QStringList{CKeineRechte});
        // "gast" has no employee: the user key stands for it.
        QCOMPARE(dlg.Benutzer(), TIntPair(1, 12));
        QCOMPARE(dlg.Mitarbeiter(), TIntPair(1, 12));
    }

    void rechtDialogPrueftNurBisZumHohenIndex()
    {
        TZAM_RechtDialog dlg;
        ImDialog(dlg, [&] {
            Eingeben(dlg, QStringLiteral("lager"), QStringLiteral("lager1"));
            Klick(dlg, "btnAnmelden");
        });
        // With 0 as the second argument, only the first right (380) reaches the server. "lager"
        // holds it, so the check passes even though 385 is missing.
        QVERIFY(dlg.Funktion_pruefen({380, 385}, 0, QString(), 1));
        QCOMPARE(FRechte.Geprueft, QList<QList<TQIV_WPF_Recht>>{{380}});
    }

    void rechtDialogAbbrechenUndEsc()
    {
        TZAM_RechtDialog dlg;
        ImDialog(dlg, [&] {
            // The call at the end of this run passes an empty text, so the label stays hidden.
            QVERIFY(!Teil<QLabel>(dlg, "lblText")->isVisible());
            Eingeben(dlg, QStringLiteral("meier"), QStringLiteral("geheim"));
            Klick(dlg, "btnAbbrechen");
        });
        // Cancel gives false even though a valid name and password were typed.
        QVERIFY(!dlg.Funktion_pruefen(CZaehlRechte, 1, QString(), 1));
        QVERIFY(!dlg.Anmeldung_erfolgreich());

        // A second run starts with empty fields; Esc cancels it.
        ImDialog(dlg, [&] {
            QCOMPARE(Teil<QLineEdit>(dlg, "edtBenutzer")->text(), QString());
            QTest::keyClick(Teil<QLineEdit>(dlg, "edtBenutzer"), Qt::Key_Escape);
            QVERIFY(!dlg.isVisible());
        });
        QVERIFY(!dlg.Funktion_pruefen(CZaehlRechte, 1, QString(), 1));
        // Neither run reached the server check, and the stored current user is unchanged.
        QVERIFY(FRechte.Geprueft.isEmpty());
        QCOMPARE(FRechte.Akt, TIntPair(9, 9));
    }

    void rechtDialogOhneRechteServerOhneFenster()
    {
        // Without a rights server, the call is expected to return false without showing the dialog
        // and to report the error under the method name.
        Glob_WWSServerFactoryClass().Leeren();
        TZAM_RechtDialog dlg;
        bool gezeigt = false;
        ImDialog(dlg, [&] { gezeigt = dlg.isVisible(); });
        QVERIFY(!dlg.Funktion_pruefen(CZaehlRechte, 1, QString(), 1));
        // Runs the queued action, which would otherwise never execute, so the check on gezeigt is
        // meaningful.
        QCoreApplication::processEvents();
        QVERIFY(!gezeigt);
        QCOMPARE(FInfo.Fehler, QStringList{QStringLiteral("TZAM_RechtDialog.Funktion_pruefen")});
    }

    // Business-partner search

    void gpSucheNachNamensteilNurDerArt()
    {
        TGpSuchDialog dlg;
        // The kind must be set before Execute; the fake search filters on it.
        dlg.SetGPArt(gpaMitarbeiter);
        ImDialog(dlg, [&] {
            auto* lv = Teil<QTreeWidget>(dlg, "lvErgebnis");
            QCOMPARE(lv->topLevelItemCount(), 0);
            QTest::keyClicks(Teil<QLineEdit>(dlg, "edtSuche"), QStringLiteral("MEI"));
            QTest::keyClick(Teil<QLineEdit>(dlg, "edtSuche"), Qt::Key_Return);
            QVERIFY(dlg.isVisible());
            // Column 0 holds the number and column 1 the name, in the fake's list order.
            QCOMPARE(Spalte(lv, 1), QStringList({QStringLiteral("Hans Meier"), QStringLiteral("Karl Meiser")}));
            QCOMPARE(Spalte(lv, 0), QStringList({QStringLiteral("17"), QStringLiteral("19")}));
            // The first hit is chosen at once; another row can still be taken.
            QVERIFY(Knopf(dlg, "btnOK")->isEnabled());
            QCOMPARE(lv->currentItem(), lv->topLevelItem(0));
            // A single click only changes the chosen row; the dialog stays open.
            ZeileKlicken(lv, 1);
            QVERIFY(dlg.isVisible());
            QVERIFY(Knopf(dlg, "btnOK")->isEnabled());
            Klick(dlg, "btnOK");
        });
        // The chosen second row gives Karl Meiser's key.
        QVERIFY(dlg.Execute(nullptr, false));
        QCOMPARE(dlg.GepNr(), TIntPair(2, 19));
    }

    void gpSucheNachNummerMitTastaturUndDoppelklick()
    {
        TGpSuchDialog dlg;
        dlg.SetGPArt(gpaMitarbeiter);
        ImDialog(dlg, [&] {
            auto* lv = Teil<QTreeWidget>(dlg, "lvErgebnis");
            QTest::keyClicks(Teil<QLineEdit>(dlg, "edtSuche"), QStringLiteral("18"));
            Klick(dlg, "btnSuchen");
            QCOMPARE(Spalte(lv, 1), QStringList{QStringLiteral("Eva Schulz")});
            // With a single hit, Down leaves row 0 current. Return in the list then accepts it.
            QTest::keyClick(lv, Qt::Key_Down);
            QTest::keyClick(lv, Qt::Key_Return);
        });
        QVERIFY(dlg.Execute(nullptr, true));
        QCOMPARE(dlg.GepNr(), TIntPair(2, 18));

        // Clearing the preselection keeps the previous choice from carrying over into the second
        // run.
        dlg.SetGepNr({});
        ImDialog(dlg, [&] {
            auto* lv = Teil<QTreeWidget>(dlg, "lvErgebnis");
            QTest::keyClicks(Teil<QLineEdit>(dlg, "edtSuche"), QStringLiteral("17"));
            Klick(dlg, "btnSuchen");
            // A double click on a row accepts it without pressing OK.
            ZeileKlicken(lv, 0, true);
        });
        QVERIFY(dlg.Execute(nullptr, false));
        QCOMPARE(dlg.GepNr(), TIntPair(2, 17));
    }

    void gpSucheKeineTrefferUndAbbrechen()
    {
        TGpSuchDialog dlg;
        // SetGPArt is not called here, so the search uses the default kind.
        ImDialog(dlg, [&] {
            QTest::keyClicks(Teil<QLineEdit>(dlg, "edtSuche"), QStringLiteral("Hans"));
            QTest::keyClick(Teil<QLineEdit>(dlg, "edtSuche"), Qt::Key_Return);
            // Customers are the default kind: the employee is not found.
            QCOMPARE(Teil<QTreeWidget>(dlg, "lvErgebnis")->topLevelItemCount(), 0);
            QCOMPARE(Teil<QLabel>(dlg, "lblStatus")->text(), QStringLiteral("Keine Treffer"));
            QVERIFY(!Knopf(dlg, "btnOK")->isEnabled());
            // A click on the disabled OK does nothing. Escape then cancels, leaving no key chosen.
            Klick(dlg, "btnOK");
            QVERIFY(dlg.isVisible());
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        QVERIFY(!dlg.Execute(nullptr, false));
        QVERIFY(dlg.GepNr().IsNull());
    }

    void gpSucheAlleZeigenUndVorauswahl()
    {
        TGpSuchDialog dlg;
        dlg.SetGPArt(gpaMitarbeiter);
        ImDialog(dlg, [&] {
            // Opening without a preselection already lists all three employees, but none is
            // chosen, so OK stays disabled.
            QCOMPARE(Teil<QTreeWidget>(dlg, "lvErgebnis")->topLevelItemCount(), 3);
            QVERIFY(!Knopf(dlg, "btnOK")->isEnabled());
            Klick(dlg, "btnAbbrechen");
        });
        QVERIFY(!dlg.Execute(nullptr, true));

        // With a preselected key, the dialog shows that partner's name in the search field and
        // enables OK at once.
        dlg.SetGepNr(TIntPair(2, 18));
        ImDialog(dlg, [&] {
            QCOMPARE(Teil<QLineEdit>(dlg, "edtSuche")->text(), QStringLiteral("Eva Schulz"));
            QVERIFY(Knopf(dlg, "btnOK")->isEnabled());
            Klick(dlg, "btnOK");
        });
        QVERIFY(dlg.Execute(nullptr, true));
        QCOMPARE(dlg.GepNr(), TIntPair(2, 18));
    }

    // Client choice

    void mandantWaehlenUndVorauswahl()
    {
        TMandDialog dlg;
        // The setting is stored and read back unchanged.
        dlg.SetShowOneMand(false);
        QVERIFY(!dlg.ShowOneMand());
        ImDialog(dlg, [&] {
            auto* lv = Teil<QTreeWidget>(dlg, "lvMandanten");
            QCOMPARE(Spalte(lv, 1), QStringList({QStringLiteral("Zentrale"), QStringLiteral("Onlineshop")}));
            QVERIFY(!Knopf(dlg, "btnOK")->isEnabled());
            ZeileKlicken(lv, 1);
            Klick(dlg, "btnOK");
        });
        QVERIFY(dlg.Execute());
        QCOMPARE(dlg.Mandant(), TIntPair(3, 2));

        // The second run starts with the previous choice as the current row. Escape returns false
        // and keeps that choice.
        ImDialog(dlg, [&] {
            QCOMPARE(Teil<QTreeWidget>(dlg, "lvMandanten")->currentItem()->text(1), QStringLiteral("Onlineshop"));
            QTest::keyClick(Teil<QTreeWidget>(dlg, "lvMandanten"), Qt::Key_Escape);
        });
        QVERIFY(!dlg.Execute());
        QCOMPARE(dlg.Mandant(), TIntPair(3, 2));
    }

    // Count-date form

    void zaehldatumNurFuerMarkiertePlaetze()
    {
        // Only store 1's places are loaded; store 2 serves as the untouched control.
        Tfrmlpzuzaehlen frm;
        frm.SetLager(1);
        ImDialog(frm, [&] {
            QCOMPARE(frm.windowTitle(), QStringLiteral("Zähldatum"));
            auto* lv = Teil<QTreeWidget>(frm, "lvPlaetze");
            auto* datum = Teil<QDateEdit>(frm, "dtpZaehldatum");
            QCOMPARE(Spalte(lv, 0),
                     QStringList({QStringLiteral("A-01"), QStringLiteral("A-02"), QStringLiteral("A-03")}));
            // Dates appear as dd.MM.yyyy, and a place without a date shows an empty cell.
            QCOMPARE(Spalte(lv, 1),
                     QStringList({QStringLiteral("05.01.2024"), QString(), QStringLiteral("01.12.2023")}));
            QCOMPARE(datum->date(), QDate::currentDate());

            // Nothing marked: a hint, no change.
            Klick(frm, "btnZaehldatumSetzen");
            // With nothing marked, the button only shows one hint and never calls the server.
            QCOMPARE(FInfo.Meldungen.size(), 1);
            QVERIFY(FInventur.Gesetzt.isEmpty());

            // Space toggles the check box of the current row, so rows 0 and 2 end up marked.
            for (int zeile : {0, 2}) {
                lv->setCurrentItem(lv->topLevelItem(zeile));
                QTest::keyClick(lv, Qt::Key_Space);
            }
            QCOMPARE(lv->topLevelItem(1)->checkState(0), Qt::Unchecked);
            datum->setDate(QDate(2024, 3, 1));
            Klick(frm, "btnZaehldatumSetzen");
            // One call containing only the marked places, in row order, with the date from the
            // picker.
            QCOMPARE(FInventur.Gesetzt, (QList<QList<TIntTrio>>{{TIntTrio(1, 1, 1), TIntTrio(1, 1, 3)}}));
            QCOMPARE(FInventur.Daten, QList<QDate>{QDate(2024, 3, 1)});
            // The list shows the new dates, nothing is marked any more.
            QCOMPARE(Spalte(lv, 1),
                     QStringList({QStringLiteral("01.03.2024"), QString(), QStringLiteral("01.03.2024")}));
            for (int i = 0; i < lv->topLevelItemCount(); ++i)
                QCOMPARE(lv->topLevelItem(i)->checkState(0), Qt::Unchecked);
            Klick(frm, "btnSchliessen");
        });
        // The close button ends the form with mrOk as the result of exec.
        QCOMPARE(frm.exec(), int(mrOk));
        QCOMPARE(FInventur.Plaetze[2].first().Zaehldatum, QDate());
    }

    // Wait window

    void warteFensterSofortSichtbarUndMittig()
    {
        // A shown and exposed parent has a real frame geometry to centre against.
        QWidget eltern;
        eltern.setGeometry(100, 80, 800, 600);
        eltern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eltern));

        TZAMWarteForm warte(&eltern);
        warte.SetCaption(QStringLiteral("Buchen Bitte warten ..."));
        warte.SetText(QStringLiteral("Belege werden gedruckt."));
        int gemalt = 0;
        // Counts paint events on lblText. Returning false lets each paint proceed normally.
        struct TZaehler : QObject
        {
            int& N;
            TZaehler(int& AN) : N(AN) {}
            bool eventFilter(QObject*, QEvent* AEvent) override
            {
                if (AEvent->type() == QEvent::Paint)
                    ++N;
                return false;
            }
        } zaehler(gemalt);
        Teil<QLabel>(warte, "lblText")->installEventFilter(&zaehler);

        // No event loop runs between show() and the check below, so the label must already have
        // been painted when show() returns.
        warte.show();
        // Painted before the caller returns to any event loop.
        QVERIFY(gemalt > 0);
        QVERIFY(warte.isVisible());
        // The window blocks nothing: it is not modal, and no modal widget is active.
        QVERIFY(!warte.isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(warte.windowTitle(), QStringLiteral("Buchen Bitte warten ..."));
        QCOMPARE(Teil<QLabel>(warte, "lblCaption")->text(), QStringLiteral("Buchen Bitte warten ..."));
        QCOMPARE(warte.Text(), QStringLiteral("Belege werden gedruckt."));
        // Offset between the two frame centres. A Manhattan distance of at most 4 passes, so (2,1)
        // passes with 3 and (3,2) fails with 5.
        const QPoint mitte = warte.frameGeometry().center() - eltern.frameGeometry().center();
        QVERIFY2(mitte.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(mitte.x()).arg(mitte.y())));

        // Escape does not close the wait window; only hide() does.
        QTest::keyClick(&warte, Qt::Key_Escape);
        QVERIFY(warte.isVisible());
        warte.hide();
        QVERIFY(!warte.isVisible());
    }

    // Printer choices

    void druckerNachTypUndAuswahlliste()
    {
        // The name comes from the printer configuration: the first entry of type 1. Type 7 has no
        // entry.
        QCOMPARE(TQIV_WWSDrucker::GetPrinterByTyp(1), QStringLiteral("Etikett"));
        QCOMPARE(TQIV_WWSDrucker::GetPrinterByTyp(7), QString());

        QComboBox cb;
        cb.addItem(QStringLiteral("alt"));
        // After filling without system printers, the old "alt" entry is gone. "laser1" is left out
        // as a case-insensitive duplicate of "Laser1", and the empty name is dropped.
        TQIV_WWSDrucker::ComboboxFuellenInclWindowsDruckerNamen(&cb, false);
        QStringList eintraege;
        for (int i = 0; i < cb.count(); ++i)
            eintraege << cb.itemText(i);
        QCOMPARE(eintraege, QStringList({QStringLiteral("Laser1"), QStringLiteral("Etikett")}));

        // With system printers added, no two entries may be equal when case is ignored, and the
        // configured printers still come first.
        TQIV_WWSDrucker::ComboboxFuellenInclWindowsDruckerNamen(&cb, true);
        QSet<QString> gesehen;
        for (int i = 0; i < cb.count(); ++i)
            gesehen << cb.itemText(i).toLower();
        QCOMPARE(gesehen.size(), cb.count());
        QCOMPARE(cb.itemText(0), QStringLiteral("Laser1"));
        // Each installed printer appears, in whatever case the list keeps it.
        for (const QString& n : QPrinterInfo::availablePrinterNames())
            QVERIFY(gesehen.contains(n.toLower()));
    }

    void druckerAuswahlEinstellenUndLesen()
    {
        QComboBox cb;
        TQIV_WWSDrucker::ComboboxFuellenInclWindowsDruckerNamen(&cb, false);
        // The lookup ignores case, but reading back returns the text as listed.
        TQIV_WWSDrucker::ComboboxEinstellen(&cb, QStringLiteral("etikett"));
        QCOMPARE(TQIV_WWSDrucker::ComboboxGetSelected(&cb), QStringLiteral("Etikett"));
        // A printer this machine lacks is kept, so saving does not lose it.
        TQIV_WWSDrucker::ComboboxEinstellen(&cb, QStringLiteral("Fremd"));
        QCOMPARE(TQIV_WWSDrucker::ComboboxGetSelected(&cb), QStringLiteral("Fremd"));
        // The unknown printer "Fremd" was added as a third entry.
        QCOMPARE(cb.count(), 3);
        TQIV_WWSDrucker::ComboboxEinstellen(&cb, QString());
        QCOMPARE(TQIV_WWSDrucker::ComboboxGetSelected(&cb), QString());

        // Without the configuration the choice stays as it was.
        Glob_WWSServerFactoryClass().Leeren();
        // With the factory emptied, filling throws EZAM_Exception, and the combobox keeps its
        // three entries.
        QVERIFY_THROWS_EXCEPTION(EZAM_Exception, TQIV_WWSDrucker::ComboboxFuellenInclWindowsDruckerNamen(&cb, true));
        QCOMPARE(cb.count(), 3);
    }
};

QTEST_MAIN(TestStandardformen)
#include "tst_standardformen.moc"
