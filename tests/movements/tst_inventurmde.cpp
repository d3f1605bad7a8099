// The handheld count on the demo's row E: a commissioning and an inventory walked through the scan
// field and booked, checked in the database; the refusals of places and containers; a container
// not counted takes no articles; the number pad stops at five digits.
#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_Inventur.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {

const TIntTrio CE0101{1, 5, 1}, CE0102{1, 5, 2}, CE0103{1, 5, 3}, CE0104{1, 5, 4}, CE0105{1, 5, 5};
const TIntTrio CBeh20{5, 0, 20}, CBeh21{5, 0, 21}, CBeh22{5, 0, 22}, CBeh23{5, 0, 23};
const TIntTrio CWE01{2, 1, 1}, CVbs12{2, 2, 1};
const TInt32Trio CJacke{1, 100011, 0}, CFlasche{1, 100006, 0};
using L = TZAM_TestLager;
using S = TState_Inventur;

} // namespace

class TestInventurMDE : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmMDE> FMaske;

    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        FUmg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), QStringLiteral("N"));
        ZAM_HandgeraetOeffnen(FDM, FMaske);
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->FMitarbeiter = TIntPair(1, 1001);
        FMaske->ChangeState<TState_Inventur>();
        ZAMInfo().GezeigteMeldungenHolen();
    }
    S* State() { return dynamic_cast<S*>(FMaske->AktState()); }
    QString Tip()
    {
        bool lang = false, warnung = false;
        return FMaske->FussTipLesen(lang, warnung);
    }
    QString Frage() { return FMaske->findChild<QLabel*>(QStringLiteral("lblSicherheitsAbfrage"))->text(); }
    void Klicken(const char* AName) { FMaske->findChild<QAbstractButton*>(QString::fromLatin1(AName))->click(); }
    void Scan(const TIntTrio& APlatz)
    {
        FMaske->edtScannFeld->setText(ZAM_Barcode(APlatz));
        FMaske->edtScannFeldExit();
    }
    void Artikel(const TInt32Trio& AProdukt, int AGrInd, int AMal = 1)
    {
        for (int i = 0; i < AMal; ++i) {
            TZAM_UmgesetztUArtikelScanDaten d;
            d.Umgesetzt = tsTrue;
            d.ArtikelScanDaten.ProduktId = AProdukt;
            d.ArtikelScanDaten.GroessenIndex = TZAM_Intv100_IndErw(AGrInd);
            FMaske->AktState()->Gescannt(QStringLiteral("x"), d);
        }
    }
    // The place row and its children: quantity of the row (ANode) as the tree shows it.
    int Menge(const TVTVRKnoten& ANode) { return FMaske->vtVRList->GetCellValueAsInteger(ANode, S::CMenge); }
    void Tippen(const TVTVRKnoten& ANode) { FMaske->AktState()->vtVRListColumnNodeClick(0, ANode); }
    void Buchen()
    {
        FMaske->AktState()->btnBuchenClick();
        Klicken("btnJa");
    }
    // "1" when another program can lock the place (and gives it back at once).
    QString Frei(TZAM_Helferprozess& AHelfer, const TIntTrio& AOrt, const char* AArt = "LAGERORT")
    {
        const QString schluessel = QLatin1String(AArt) + u' ' + AOrt.ToTextUnformatted(9);
        const QString antwort = AHelfer.Befehl(QStringLiteral("lock ") + schluessel);
        if (antwort == QLatin1String("1"))
            AHelfer.Befehl(QStringLiteral("unlock ") + schluessel);
        return antwort.left(1);
    }
    int Zahl(const QString& ASql) { return FUmg->Zahl(ASql); }

private Q_SLOTS:
    void cleanup()
    {
        FMaske.reset();
        FDM.reset();
        FUmg.reset();
    }

    // E-01-01 is commissioned with the empty container BEH-0020 on it: two jackets in the container,
    // a bottle typed to 3 on the place; both end in operation with their first stock of branch 1.
    void inbetriebnahme_data() { ZAM_MotorenDaten(); }
    void inbetriebnahme()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        const auto vorher = L::Stand(Db());
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Inventur/Inbetriebnahme"));
        Scan(CE0101);
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Inbetriebnahme E-01-01"));
        QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie die Artikel und Behälter auf E-01-01!"));
        QCOMPARE(Frei(helfer, CE0101), QStringLiteral("0"));
        Scan(CBeh20); // commissioning counts a container without asking
        Artikel(CJacke, 2, 2);
        QCOMPARE(Menge({0, 0}), 2);
        Tippen({0, -1});
        Artikel(CFlasche, 0);
        FMaske->AktState()->NummernBlockEingabe(3);
        QCOMPARE(Menge({0, 0}), 3); // the bottle's row came first
        QCOMPARE(Menge({0, -1}), 5);
        Buchen();

        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Inventur/Inbetriebnahme"));
        QCOMPARE(L::Differenz(vorher, L::Stand(Db())),
                 (QMap<QString, qint64>{{L::B(CE0101, CFlasche, 0, 1), 3},
                                        {L::B(CBeh20, CJacke, 2, 1), 2},
                                        {L::F(CFlasche, 1, 1, 0), 3},
                                        {L::F(CJacke, 1, 1, 2), 2}}));
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_lagerort WHERE in_betrieb = 1 AND ((id1 = 1 AND "
                                     "id2 = 5 AND id3 = 1) OR (id1 = 5 AND id2 = 0 AND id3 = 20 AND auf_id1 = 1 AND "
                                     "auf_id2 = 5 AND auf_id3 = 1))")),
                 2);
        QCOMPARE(Zahl(QStringLiteral("SELECT SUM(gezaehlt) FROM zam_inventur_zeile")), 5);
        QCOMPARE(Frei(helfer, CE0101), QStringLiteral("1"));
        QCOMPARE(Frei(helfer, CBeh20, "BEHAELTER"), QStringLiteral("1"));
    }

    // E-01-03 in operation: its loose jackets S (3) and M (2) are listed to look for; the worker
    // counts 4 S, types 2 M and counts 1 of BEH-0021's 2 XS: a gain and a loss of branch 1.
    void inventur_data() { ZAM_MotorenDaten(); }
    void inventur()
    {
        ZAM_MOTOR(m);
        Starten(m);
        const auto vorher = L::Stand(Db());
        Scan(CE0103);
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Inventur E-01-03"));
        const TVRList* kinder = State()->Liste()->GetRowChild(0);
        QVERIFY(kinder && kinder->GetRowCount() == 2 && Menge({0, 0}) == 0 && Menge({0, 1}) == 0);
        Scan(CBeh21);
        QCOMPARE(Frage(), QStringLiteral("Wollen Sie den Inhalt des Behälters zählen? (Ja = Es muss gezählt werden. "
                                         "Nein = Es wurde bereits / wird später gezählt.)"));
        Klicken("btnJa");
        Artikel(CJacke, 1);
        QCOMPARE(Menge({0, 0, 0}), 1);
        Tippen({0, -1});
        Artikel(CJacke, 2, 4);
        Artikel(CJacke, 3);
        FMaske->AktState()->NummernBlockEingabe(2);
        QCOMPARE(Menge({0, -1}), 7);
        Buchen();
        QCOMPARE(L::Differenz(vorher, L::Stand(Db())),
                 (QMap<QString, qint64>{{L::B(CE0103, CJacke, 2, 1), 1},
                                        {L::B(CBeh21, CJacke, 1, 1), -1},
                                        {L::F(CJacke, 1, 1, 2), 1},
                                        {L::F(CJacke, 1, 1, 1), -1}}));
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_inventur WHERE offen = 0")), 1);
    }

    // Each refusal leaves no place chosen and no lock; the footer says why.
    void abgelehnt_data() { ZAM_MotorenDaten(); }
    void abgelehnt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TZAM_Helferprozess helfer(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(helfer.Gestartet());
        QCOMPARE(helfer.Befehl(QStringLiteral("lock LAGERORT ") + CE0102.ToTextUnformatted(9)), QStringLiteral("1"));
        const struct
        {
            TIntTrio Ort;
            QString Text;
        } faelle[] = {
            {CWE01, QStringLiteral("Lagerplätze aus der Warenannahme müssen nicht gezählt werden!")},
            {CVbs12, QStringLiteral("Versandbereitstellungen können nicht gezählt werden!")},
            {CE0102, QStringLiteral("E-01-02 ist Gesperrt!")},
            {CE0105, QStringLiteral("Der Soll-Bestand beinhaltet den inkonsistenten Artikel 1-100012-0.\r\nEine "
                                    "Inventur ist nicht möglich! Bitte kontaktieren Sie die ZAM!")},
        };
        for (const auto& f : faelle) {
            Scan(f.Ort);
            QCOMPARE(Tip().replace(u'\n', QLatin1String("\r\n")).replace(QLatin1String("\r\r"), QLatin1String("\r")),
                     f.Text);
            QVERIFY(!State()->LagerplatzID().Defined());
        }
        QCOMPARE(Frei(helfer, CE0105), QStringLiteral("1"));

        // On E-01-04: BEH-0023 belongs to branch 0; BEH-0022 not counted takes no articles.
        Scan(CE0104);
        Scan(CBeh23);
        QCOMPARE(Tip(), QStringLiteral("Behälter ist bereits einer Filiale zugeordnet!"));
        Scan(CBeh22);
        Klicken("btnNein");
        Tippen({0, 0});
        Artikel(CJacke, 4);
        QCOMPARE(Tip(), QStringLiteral("Für aktuellen Behälter wurde keine Inventur angefordert!"));
        QCOMPARE(Menge({0, -1}), 0);
        // A sixth digit is not taken.
        Tippen({0, -1});
        Artikel(CJacke, 4);
        for (int z : {1, 2, 3, 4, 5, 6})
            FMaske->AktState()->NummernBlockEingabe(z);
        QCOMPARE(Menge({0, -1}), 12345);
        // Back abandons the count and frees place and container.
        FMaske->AktState()->btnZurueckClick();
        Klicken("btnJa");
        QCOMPARE(FMaske->AktStateName(), QStringLiteral("TState_Menue"));
        QCOMPARE(Frei(helfer, CE0104), QStringLiteral("1"));
        QCOMPARE(Frei(helfer, CBeh22, "BEHAELTER"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestInventurMDE)
#include "tst_inventurmde.moc"
