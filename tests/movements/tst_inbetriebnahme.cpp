// The terminal count form on the demo site, driven through its scan field: the place refusals, the
// containers that cannot be counted, "Nein" to a container's count, a commissioning and an inventory
// walked to their bookings (with a refused booking, the number pad and a code assigned on the way).
#include "TDM_Torvik.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Dialoghelfer.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmInbetriebnahme.h"
#include "ZAMGlobal.h"

#include <QPushButton>
#include <QTest>

namespace {

// Places E-01-01 to E-01-05 of the demo site, scanned as barcodes and used as lock keys and stock
// keys.
const TIntTrio CE0101{1, 5, 1}, CE0102{1, 5, 2}, CE0103{1, 5, 3}, CE0104{1, 5, 4}, CE0105{1, 5, 5};
const TIntTrio CBeh20{5, 0, 20}, CBeh21{5, 0, 21}, CBeh22{5, 0, 22};
// Article triples of the training jacket and the rain jacket, used in the L::B and L::F stock
// keys.
const TInt32Trio CJacke{1, 100011, 0}, CRegenjacke{1, 100003, 0};
constexpr auto CInbetriebnahme = CZAM_Modus_Inbetriebnahme_Inventur_Inbetriebnahme;
constexpr auto CInventur = CZAM_Modus_Inbetriebnahme_Inventur_Inventur;
using L = TZAM_TestLager;

// Our label of the training jacket in a till size (XS 1 to XL 5).
QString Jacke(int AKassenGroesse)
{
    // The size is padded to three digits, so Jacke(2) gives "0300111002", which the list shows as
    // size S.
    return QStringLiteral("0300111%1").arg(AKassenGroesse, 3, 10, QLatin1Char('0'));
}

} // namespace

// Each slot runs per database engine on a fresh demo site. It drives the count form through its
// scan field and keys, with queued dialog answers, and checks messages, list rows, stock
// differences and the locks probed through a separate helper process.
class TestInbetriebnahme : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmInbetriebnahme> FForm;
    // A second process started with the environment's ini path, so its lock commands compete with
    // the form's locks.
    std::unique_ptr<TZAM_Helferprozess> FHelfer;

    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        // The data module gets a one-entry argument list, the same shape as a program's argument
        // list, before the warehouse and employee are set on it.
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog")});
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->FMitarbeiter = TIntPair(1, 1001);
        FHelfer = std::make_unique<TZAM_Helferprozess>(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(FHelfer->Gestartet());
    }
    void Form(TZAM_Modus_Inbetriebnahme_Inventur AModus)
    {
        // Each call builds a new form, so no place, row or lock state carries over from an earlier
        // row.
        FForm = std::make_unique<TfrmInbetriebnahme>();
        // The mode is set before show, so the form opens in the counting mode under test.
        FForm->FMaskenModus = AModus;
        FForm->show();
        Aktivieren();
        ZAMInfo().GezeigteMeldungenHolen();
    }
    void Aktivieren()
    {
        FForm->activateWindow();
        // Fails the test if the form does not become the active window in time.
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    }
    void Scan(const QString& ABarcode) { ZAM_Scannen(FForm.get(), ABarcode); }
    // Places and containers are scanned through their barcodes.
    void Scan(const TIntTrio& AOrt) { Scan(ZAM_Barcode(AOrt)); }
    void Taste(Qt::Key ATaste) { ZAM_Taste(FForm.get(), ATaste); }
    QString Meldung() { return FForm->Meldung().replace(u'\n', QLatin1String("\r\n")); }
    // The list as "Beh.|Art.-Nr.|Menge|Größe|Inv. angefordert?" per row.
    QStringList Zeilen()
    {
        // Container heading rows fill the container column and leave the article empty; for
        // example "BEH-0020||2||" is a heading showing 2 pieces counted inside the container.
        const TVRList& l = FForm->Artikelliste();
        QStringList z;
        for (int i = 0; i < l.GetRowCount(); ++i)
            z << QStringList{l.GetCellValueAsString(i, FForm->FArtikellisteColBeh),
                             l.GetCellValueAsString(i, FForm->FArtikellisteColArtikelNr),
                             QString::number(l.GetCellValueAsInteger(i, FForm->FArtikellisteColMenge)),
                             l.GetCellValueAsString(i, FForm->FArtikellisteColGroesse),
                             l.GetCellValueAsString(i, FForm->FArtikellisteColInvAnf)}
                     .join(u'|');
        return z;
    }
    // Whether another program could take the lock now (it gives it back at once).
    bool Frei(const QString& AArt, const TIntTrio& AOrt)
    {
        // The lock key is the place's or container's unformatted text at width 9, the same form
        // used by the lock command in lagerplatzAbgelehnt.
        const QString schluessel = AOrt.ToTextUnformatted(9);
        // The helper answers "1" only when it got the lock. Any other answer means someone else,
        // here the form, still holds it.
        if (FHelfer->Befehl(QStringLiteral("lock %1 %2").arg(AArt, schluessel)) != QLatin1String("1"))
            return false;
        // The lock is given back at once, so the probe leaves nothing locked for later steps.
        FHelfer->Befehl(QStringLiteral("unlock %1 %2").arg(AArt, schluessel));
        return true;
    }
    void Abschliessen()
    {
        // The Yes answer is queued before F5 so the closing question is answered without a dialog
        // staying open.
        ZAMInfo().AntwortVorgeben(mrYes);
        Taste(Qt::Key_F5);
    }
    int Zahl(const QString& ASql) { return FUmg->Zahl(ASql); }

private Q_SLOTS:
    void cleanup()
    {
        FForm.reset();
        FHelfer.reset();
        FDM.reset();
        FUmg.reset();
    }

    // Each refused place in red, nothing taken: no place, no row, no lock left.
    void lagerplatzAbgelehnt_data() { ZAM_MotorenDaten(); }
    void lagerplatzAbgelehnt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // The helper keeps E-01-02 locked for the whole test, which produces the "gesperrt"
        // refusal for that place below.
        QCOMPARE(FHelfer->Befehl(QStringLiteral("lock LAGERORT ") + CE0102.ToTextUnformatted(9)), QStringLiteral("1"));
        const QString nichtHier = QStringLiteral("\" darf hier nicht verwendet werden!");
        const struct
        {
            TZAM_Modus_Inbetriebnahme_Inventur Modus;
            QString Barcode;
            QString Meldung;
        } faelle[] = {
            {CInbetriebnahme, ZAM_Barcode({99999, 1, 1}),
             QStringLiteral("Der Lagerplatz \"Halle\" darf hier nicht verwendet werden.")},
            {CInventur, ZAM_Barcode({99999, 2, 1}),
             QStringLiteral("Der Default-KUBE-Lagerplatz darf hier nicht verwendet werden!")},
            {CInbetriebnahme, ZAM_Barcode({99999, 3, 1}),
             QStringLiteral("Der Default-WEFR-Lagerplatz darf hier nicht verwendet werden!")},
            {CInbetriebnahme, ZAM_Barcode({99999, 5, 1}),
             QStringLiteral("Der Lagerplatz \"Bearbeitungs-Abschluss") + nichtHier},
            {CInbetriebnahme, ZAM_Barcode({99999, 6, 1}),
             QStringLiteral("Der Lagerplatz \"für benachbarte Fil.") + nichtHier},
            {CInbetriebnahme, ZAM_Barcode({99999, 7, 1}),
             QStringLiteral("Der Lagerplatz \"für andere Fil.") + nichtHier},
            {CInventur, ZAM_Barcode({99999, 8, 1}), QStringLiteral("Der Lagerplatz \"für Versand") + nichtHier},
            {CInbetriebnahme, ZAM_Barcode({2, 1, 1}),
             QStringLiteral("Lagerplätze aus der Warenannahme können hier noch nicht verarbeitet werden.")},
            {CInbetriebnahme, ZAM_Barcode({2, 3, 1}),
             QStringLiteral("Lagerplätze für Filialaustäusche können hier noch nicht verarbeitet werden.")},
            {CInventur, ZAM_Barcode({2, 5, 1}),
             QStringLiteral("Lagerplätze für geblockte Ware können hier noch nicht verarbeitet werden.")},
            {CInbetriebnahme, ZAM_Barcode({2, 6, 1}),
             QStringLiteral("Lagerplätze für die Bearbeitung von Ware können hier noch nicht verarbeitet werden.")},
            {CInbetriebnahme, ZAM_Barcode({2, 7, 1}),
             QStringLiteral("Lagerplätze der Bearbeitungs-Vorbereitung können hier noch nicht verarbeitet werden.")},
            {CInbetriebnahme, ZAM_Barcode({2, 8, 1}),
             QStringLiteral("Lagerplätze des Bearbeitungs-Startes können hier noch nicht verarbeitet werden.")},
            {CInbetriebnahme, ZAM_Barcode(CBeh20), QStringLiteral("Fehlerhafter Scan")},
            {CInbetriebnahme, Jacke(2), QStringLiteral("Fehlerhafter Scan")},
            {CInbetriebnahme, ZAM_Barcode({3, 1, 2}), QStringLiteral("Fehlerhafter Scan")}, // warehouse 2
            {CInbetriebnahme, ZAM_Barcode({1, 1, 1}),
             QStringLiteral("Dieser Lagerplatz ist bereits in Betrieb. Bitte Menüpunkt Inventur verwenden.")},
            {CInventur, ZAM_Barcode(CE0101),
             QStringLiteral("Dieser Lagerplatz wurde noch nicht in Betrieb genommen.\r\nBitte zunächst in Betrieb "
                            "nehmen.")},
            {CInbetriebnahme, ZAM_Barcode({1, 3, 4}), QStringLiteral("Der Lagerplatz ist gesperrt!")},
            {CInbetriebnahme, ZAM_Barcode(CE0102), QStringLiteral("Der Lagerplatz ist gesperrt!")},
            // The headband's stock and branch stock disagree: the count stops before any scan.
            {CInventur, ZAM_Barcode(CE0105),
             QStringLiteral("Der Soll-Bestand beinhaltet den inkonsistenten Artikel 1-100012-0.\r\nEine Inventur ist "
                            "nicht möglich! Bitte kontaktieren Sie die ZAM!")},
            {7, ZAM_Barcode(CE0101), QString()},
        };
        for (const auto& f : faelle) {
            Form(f.Modus);
            Scan(f.Barcode);
            QCOMPARE(Meldung(), f.Meldung);
            // Every row is a refusal, except the last one, whose message stays empty.
            QVERIFY(FForm->MeldungIstAblehnung() || f.Meldung.isEmpty());
            QVERIFY(!FForm->LagerplatzID().Defined());
            // After any refusal the form is still waiting for a place, with no rows listed.
            QCOMPARE(FForm->ScanModus(), TfrmInbetriebnahme::smLagerplatz);
            QCOMPARE(FForm->Artikelliste().GetRowCount(), 0);
            const QStringList gezeigt = ZAMInfo().GezeigteMeldungenHolen();
            // The place of the other warehouse also shows a dialog in addition to the red message.
            if (f.Barcode == ZAM_Barcode({3, 1, 2}))
                QCOMPARE(gezeigt, QStringList{QStringLiteral("Der Lagerplatz gehört nicht zum eingestellten Lager.")});
            // The mode value 7 leads to a shown message starting "Unerwarteter Programmzustand".
            if (f.Modus == 7)
                QVERIFY(gezeigt.value(0).startsWith(QStringLiteral("Unerwarteter Programmzustand.")));
        }
        // Neither the refused E-01-05 nor E-01-01 was left locked by the form.
        QVERIFY(Frei(QStringLiteral("LAGERORT"), CE0105));
        QVERIFY(Frei(QStringLiteral("LAGERORT"), CE0101));
    }

    // Branch 0, single use, on transport: not counted. "Nein" to a container's count adds it
    // without inventory and refuses its articles. Leaving asks and frees every lock.
    void behaelterAbgelehnt_data() { ZAM_MotorenDaten(); }
    void behaelterAbgelehnt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // BEH-0020 is marked as being on transport, which produces its refusal below.
        FUmg->Backend().Datenbank().Schreiben(
            QStringLiteral("UPDATE zam_behaelter SET auf_transport = 1 WHERE id1 = 5 AND id2 = 0 AND id3 = 20"));
        Form(CInventur);
        Scan(CE0103);
        QCOMPARE(FForm->Hinweis(), QStringLiteral("Bitte scannen Sie den Behälter!"));
        // The expected rows are E-01-03's loose stock with inventory requested ("J"), which the
        // container refusals below must leave untouched.
        const QStringList soll{"Kein Behälter||0||J", "|300111|0|S|J", "|300111|0|M|J"};
        QCOMPARE(Zeilen(), soll);
        for (const auto& [behaelter, meldung] :
             {std::pair{TIntTrio{5, 0, 23}, QStringLiteral("Behälter ist bereits einer Filiale zugeordnet!")},
              std::pair{TIntTrio{5, 0, 9}, QStringLiteral("Ein Einwegbehälter kann nicht verwendet werden")},
              std::pair{CBeh20, QStringLiteral("Behälter befindet sich auf Transport!")},
              std::pair{CE0104, QStringLiteral("Unbekannter Behälter!")}}) {
            Scan(behaelter);
            QCOMPARE(Meldung(), meldung);
            QVERIFY(FForm->MeldungIstAblehnung());
            QCOMPARE(Zeilen(), soll);
        }
        // A refused container is not left locked.
        QVERIFY(Frei(QStringLiteral("BEHAELTER"), TIntTrio{5, 0, 23}));

        // BEH-0022 stands on E-01-04: go on, but do not count its content.
        ZAMInfo().AntwortVorgeben(mrYes);
        ZAMInfo().AntwortVorgeben(mrNo);
        Scan(CBeh22);
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen().value(0),
                 QStringLiteral("Dieser Behälter steht bereits auf einem anderen Lagerplatz!\r\nSind Sie wirklich "
                                "sicher, dass Sie fortfahren wollen?"));
        // The container is listed with an empty inventory column because its count was declined,
        // so the next article scan into it is refused.
        QCOMPARE(Zeilen(), soll + QStringList{"BEH-0022||0||"});
        Scan(Jacke(4));
        QCOMPARE(Meldung(), QStringLiteral("Für aktuellen Behälter wurde keine Inventur angefordert!"));
        QCOMPARE(Zeilen(), soll + QStringList{"BEH-0022||0||"});
        // The accepted container stays locked by the form until the form is left.
        QVERIFY(!Frei(QStringLiteral("BEHAELTER"), CBeh22));

        // Esc asks; "Nein" stays, "Ja" leaves and frees place and container.
        Taste(Qt::Key_Escape);
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen(),
                 QStringList{QStringLiteral("Wollen Sie die Inventur wirklich abbrechen?")});
        QVERIFY(FForm->isVisible());
        ZAMInfo().AntwortVorgeben(mrYes);
        // With Yes queued, the form closes and releases the place and container locks checked
        // next.
        Taste(Qt::Key_Escape);
        QVERIFY(!FForm->isVisible());
        QVERIFY(Frei(QStringLiteral("LAGERORT"), CE0103));
        QVERIFY(Frei(QStringLiteral("BEHAELTER"), CBeh22));
    }

    // E-01-01 taken into operation with BEH-0020: jackets S in the container, loose jackets M
    // typed on the number pad, and a rain jacket whose unknown EAN is assigned on the way.
    void inbetriebnahme_data() { ZAM_MotorenDaten(); }
    void inbetriebnahme()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TZAM_Datenbank& db = FUmg->Backend().Datenbank();
        const auto vorher = L::Stand(db);
        Form(CInbetriebnahme);
        // F5 before any place is scanned is refused with a message.
        Taste(Qt::Key_F5);
        QCOMPARE(Meldung(), QStringLiteral("Sie haben keinen Lagerplatz gewählt. Abschluss nicht möglich."));
        Scan(CE0101);
        QCOMPARE(FForm->Hinweis(), QStringLiteral("Bitte scannen Sie den Behälter!"));
        QVERIFY(!Frei(QStringLiteral("LAGERORT"), CE0101));
        Scan(CBeh20);
        QCOMPARE(FForm->Hinweis(), QStringLiteral("Bitte scannen Sie den Artikel!"));
        // Two scans of size 2 into BEH-0020 make one row with 2 pieces of size S.
        Scan(Jacke(2));
        Scan(Jacke(2));
        QCOMPARE(FForm->Hinweis(), QStringLiteral("Der Artikel wurde hinzugefügt. Bitte scannen Sie den nächsten."));
        // F3 switches the following scans to the loose goods outside the container.
        Taste(Qt::Key_F3);
        Scan(Jacke(3));
        // The handler is registered before F6 opens the number pad; it enters 4 and confirms, so
        // the size 3 row holds 4 pieces.
        ZAM_BeimNaechstenDialog([](QWidget* dlg) {
            ZAM_Klicken(dlg, QStringLiteral("btn4"));
            ZAM_Klicken(dlg, QStringLiteral("OK"));
        });
        Taste(Qt::Key_F6);
        Aktivieren(); // offscreen nothing activates the form again

        // An EAN the demo data does not know, which offers the assignment button.
        const QString ean = QStringLiteral("4012345999990");
        Scan(ean);
        QCOMPARE(Meldung(),
                 QStringLiteral("Unbekannter EAN-Code! Wollen Sie\r\nden EAN zur WWS-Artikelnummer zuordnen?"));
        QPushButton* zuordnen = FForm->Knopf(QStringLiteral("btnEANCode_zuordnen"));
        QVERIFY(zuordnen->isVisible());
        // The assignment dialog maps the EAN to article 300103 in size 3; the scan then counts as
        // 1 rain jacket size M.
        ZAM_BeimNaechstenDialog([](QWidget* dlg) {
            ZAM_FeldSetzen(dlg, QStringLiteral("edtArtikelNr"), QStringLiteral("300103"));
            ZAM_FeldSetzen(dlg, QStringLiteral("edtGroesse"), QStringLiteral("3"));
            ZAM_Klicken(dlg, QStringLiteral("Weiter"));
        });
        zuordnen->click();
        Aktivieren();
        QVERIFY(!zuordnen->isVisible());
        // The loose heading shows 5, the 4 jackets plus 1 rain jacket; the container heading shows
        // its 2 jackets.
        QCOMPARE(Zeilen(),
                 (QStringList{"Kein Behälter||5||", "|300111|4|M|", "|300103|1|M|", "BEH-0020||2||", "|300111|2|S|"}));

        Abschliessen();
        QCOMPARE(Meldung(), QStringLiteral("Buchung erfolgreich"));
        QVERIFY(!FForm->MeldungIstAblehnung());
        QCOMPARE(FForm->Artikelliste().GetRowCount(), 0);
        QCOMPARE(FForm->Hinweis(), QStringLiteral("Bitte scannen Sie den Lagerplatz!"));
        // Each place or container key matches the row counts: 4 jackets size 3 and 1 rain jacket
        // on E-01-01, 2 jackets size 2 in BEH-0020. The L::F keys carry the same amounts per
        // article and size.
        QCOMPARE(L::Differenz(vorher, L::Stand(db)), (QMap<QString, qint64>{{L::B(CE0101, CJacke, 3, 1), 4},
                                                                            {L::B(CE0101, CRegenjacke, 3, 1), 1},
                                                                            {L::B(CBeh20, CJacke, 2, 1), 2},
                                                                            {L::F(CJacke, 1, 1, 3), 4},
                                                                            {L::F(CRegenjacke, 1, 1, 3), 1},
                                                                            {L::F(CJacke, 1, 1, 2), 2}}));
        // Three movement rows for employee 1001, one for each of the three article rows.
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung WHERE korrekturart = 66 AND mita_id2 = 1001")),
                 3);
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_inventur_zeile WHERE lo_id2 = 5 AND lo_id3 = 1")), 3);
        // Both the place and the container are now marked in operation, 1 + 1 = 2.
        QCOMPARE(Zahl(QStringLiteral("SELECT SUM(in_betrieb) FROM zam_lagerort WHERE (id1 = 1 AND id2 = 5 AND id3 = 1) "
                                     "OR (id1 = 5 AND id2 = 0 AND id3 = 20)")),
                 2);
        // BEH-0020 now stands on a place with third id 1, E-01-01 itself.
        QCOMPARE(Zahl(QStringLiteral("SELECT auf_id3 FROM zam_lagerort WHERE id1 = 5 AND id2 = 0 AND id3 = 20")), 1);
        // The EAN assignment was stored with size 3.
        QCOMPARE(Zahl(QStringLiteral("SELECT groesse FROM zam_artikel_code WHERE code = '4012345999990' AND "
                                     "prod_id2 = 100003")),
                 3);
        QVERIFY(Frei(QStringLiteral("LAGERORT"), CE0101));
        QVERIFY(Frei(QStringLiteral("BEHAELTER"), CBeh20));
    }

    // E-01-03 counted with BEH-0021: one jacket S fewer and one M more than the stock. The first
    // booking is refused (its inventory closed meanwhile) and the list stays for the second.
    void inventur_data() { ZAM_MotorenDaten(); }
    void inventur()
    {
        ZAM_MOTOR(m);
        Starten(m);
        TZAM_Datenbank& db = FUmg->Backend().Datenbank();
        const auto vorher = L::Stand(db);
        Form(CInventur);
        Scan(CE0103);
        // The queued Yes answers the question asked when BEH-0021 is scanned, so its content is
        // counted.
        ZAMInfo().AntwortVorgeben(mrYes);
        Scan(CBeh21);
        // F6 with only the heading selected is refused.
        Taste(Qt::Key_F6);
        QCOMPARE(Meldung(), QStringLiteral("Bitte wählen Sie zunächst eine Zeile aus.")); // the heading
        Scan(Jacke(1));
        Scan(Jacke(1));
        Taste(Qt::Key_F3);
        // After F3 these go to the loose goods, giving 2 jackets S and 3 jackets M; the 2 XS
        // scanned before went into the container.
        for (int g : {2, 2, 3, 3, 3})
            Scan(Jacke(g));
        const QStringList zeilen{"Kein Behälter||5||J", "|300111|2|S|J", "|300111|3|M|J", "BEH-0021||2||J",
                                 "|300111|2|XS|J"};
        QCOMPARE(Zeilen(), zeilen);

        // The WHERE clause for E-01-03 is shared by the updates and counts below.
        const QString platz = QStringLiteral(" WHERE lo_id1 = 1 AND lo_id2 = 5 AND lo_id3 = 3");
        // Closing the place's inventory makes the next booking fail, while the list, the stock and
        // the form state must survive it.
        db.Schreiben(QStringLiteral("UPDATE zam_inventur SET offen = 0") + platz);
        Abschliessen();
        QVERIFY(FForm->MeldungIstAblehnung());
        QVERIFY(Meldung().contains(QStringLiteral("1-5-3")));
        QCOMPARE(Zeilen(), zeilen);
        QCOMPARE(L::Stand(db), vorher);

        // The inventory is reopened and the same list is booked again without rescanning.
        db.Schreiben(QStringLiteral("UPDATE zam_inventur SET offen = 1") + platz);
        Abschliessen();
        QCOMPARE(Meldung(), QStringLiteral("Buchung erfolgreich"));
        // Against the stock only S is one lower and M one higher; the unchanged lines produce no
        // key.
        QCOMPARE(L::Differenz(vorher, L::Stand(db)), (QMap<QString, qint64>{{L::B(CE0103, CJacke, 2, 1), -1},
                                                                            {L::B(CE0103, CJacke, 3, 1), 1},
                                                                            {L::F(CJacke, 1, 1, 2), -1},
                                                                            {L::F(CJacke, 1, 1, 3), 1}}));
        // Only the two differing lines produce movement rows linked to the place's inventory.
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung b JOIN zam_inventur i ON i.id1 = b.verweis_id1 "
                                     "AND i.id2 = b.verweis_id2 AND i.id3 = b.verweis_id3 WHERE b.verweis_typ = 74 AND "
                                     "b.korrekturart IN (62, 66) AND i.lo_id2 = 5 AND i.lo_id3 = 3")),
                 2);
        // All three counted loose lines are stored, including the unchanged one.
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_inventur_zeile") + platz), 3);
        // No inventory stays open on places with second id 0 or 5 after the booking.
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_inventur WHERE offen = 1 AND lo_id2 IN (0, 5)")), 0);
        // Both locks are released after the successful booking.
        QVERIFY(Frei(QStringLiteral("LAGERORT"), CE0103));
        QVERIFY(Frei(QStringLiteral("BEHAELTER"), CBeh21));
    }
};

// QTEST_MAIN builds the application and runs each private slot, once per row of its _data slot.
QTEST_MAIN(TestInbetriebnahme)
#include "tst_inbetriebnahme.moc"
