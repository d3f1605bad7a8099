// Manual movements on the handheld, on the demo site: a whole bin with its loose goods and the
// container on it in one booking, a refused part taking the whole bin back, the place rules of
// both sides; a container rebooked onto another place, the branch rule, moves the service refuses
// and processing pieces failing inside the booking, each storing nothing.
#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_ManuelleLagerbewegung.h"
#include "TState_Wechsel_BearbSchritt_BehaelterScan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMLagerKonstanten.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {
// Demo places and containers as id triples. Platz turns each into a scan through ZAM_Barcode, and
// Auf and Stellen use the same three ids to find its zam_lagerort row, so each triple must match a
// row that DemoAnlegen creates.
const TIntTrio CA0101{1, 1, 1}, CA0103{1, 1, 3}, CA0104{1, 1, 4}, CB0201{1, 2, 1}, CB0204{1, 2, 4}, CC0301{1, 3, 1},
    CC0304{1, 3, 4}, CWE01{2, 1, 1}, CVBS12{2, 2, 1}, CWL21{2, 3, 1}, CKVBS01{2, 4, 1}, CSperr{2, 5, 1},
    CBearb{2, 6, 1}, CBVorb{2, 7, 1}, CBStart{2, 8, 1}, CBeh1{5, 0, 1}, CBeh2{5, 0, 2}, CBeh3{5, 0, 3}, CBeh6{5, 0, 6};
// CVersand takes its first two ids from a pair constant and adds 1 as the third, so it follows
// whatever place that constant names rather than a fixed triple.
const TIntTrio CVersand = TrioAusPair(CZAM_Lagerverwaltung_DefBaAbVers, 1);
// The first three placeholders take the new auf ids and the last three select the container's own
// row. Stellen fills them in that order, so swapped arguments would update the target place's row
// instead of the container's.
const QString CStammbaum = QStringLiteral("UPDATE zam_lagerort SET auf_id1 = %1, auf_id2 = %2, auf_id3 = %3 "
                                          "WHERE id1 = %4 AND id2 = %5 AND id3 = %6");
} // namespace

// Each slot runs once per database engine row from ZAM_MotorenDaten, on a fresh demo site built by
// Starten. It drives the handheld form through its states and checks the state names, footer tips,
// stock differences, container positions and the movement journal.
class TestManuelleBewegung : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    // Both are filled by ZAM_HandgeraetOeffnen in Starten, after FUmg, and cleanup releases them
    // in reverse order.
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TfrmMDE> FMaske;

    // Only valid between Starten and cleanup, because FUmg is empty outside that span.
    TZAM_Datenbank& Db() { return FUmg->Backend().Datenbank(); }
    // Order matters here: the environment and its demo data exist before the handheld opens, and
    // warehouse 1, its branches and employee 1-1001 are set before any scan or booking.
    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        ZAM_HandgeraetOeffnen(FDM, FMaske);
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->FMitarbeiter = TIntPair(1, 1001);
        // Draining the messages shown while opening keeps them out of later GezeigteMeldungenHolen
        // checks.
        ZAMInfo().GezeigteMeldungenHolen();
        // Button 4 starts the whole-bin flow, whose first state is
        // TState_ReineLagerBewegungGes_VonLOScan, as gesamtesFach checks.
        Modus(4);
    }
    // The manual-movement menu's button (0: "&1 ...") as the menu starts it.
    void Modus(int AKnopf)
    {
        // The mode is set before ChangeState, so the menu state starts under the same mode the
        // main menu would give it.
        FMaske->FModus = CZPMDEM_LagerZuAb;
        FMaske->ChangeState<TState_ManuelleLagerbewegung>();
        // The click moves the form on to the chosen flow's first state, so AktState afterwards
        // refers to that new state.
        FMaske->AktState()->btnmButtonsClick(AKnopf);
    }
    QString Name() { return FMaske->AktStateName(); }
    QString Tip()
    {
        // FussTipLesen also reports whether the tip is long and whether it is a warning; only the
        // text is kept.
        bool lang = false, warnung = false;
        return FMaske->FussTipLesen(lang, warnung);
    }
    // The TMultipurposeZeile value serves as the index into FMultipurposeZeilen.
    QString Zeile(TMultipurposeZeile AZeile) { return FMaske->FMultipurposeZeilen[size_t(AZeile)]->text(); }
    QString Meldung(const char* ALabel = "lblSicherheitsAbfrage")
    {
        // Line breaks become CRLF, which is why the expected texts in the tests are written with
        // \r\n.
        return FMaske->findChild<QLabel*>(QString::fromLatin1(ALabel))->text().replace(u'\n', QLatin1String("\r\n"));
    }
    void Klicken(const QString& AName) { FMaske->findChild<QAbstractButton*>(AName)->click(); }
    void Platz(const TIntTrio& APlatz)
    {
        // Writing the barcode into the scan field does not process it on its own; edtScannFeldExit
        // then makes the current state handle the text.
        FMaske->edtScannFeld->setText(ZAM_Barcode(APlatz));
        FMaske->edtScannFeldExit();
    }
    int Zahl(const QString& ASql) { return FUmg->Zahl(ASql); }
    // Counts every row of zam_bewegung; the tests compare the counts before and after to see how
    // many movement rows a booking wrote.
    int Journal() { return Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung")); }
    TIntTrio Auf(const TIntTrio& ABehaelter)
    {
        // The query returns the place the container currently stands on, read from its own
        // zam_lagerort row.
        const TZAM_Zeilen z = Db().Lesen(QStringLiteral("SELECT auf_id1, auf_id2, auf_id3 FROM zam_lagerort "
                                                        "WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                                         {ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3});
        // Only the first result row is read, so the container's row has to exist.
        return TIntTrio(z.Wert(0, 0).toInt(), z.Wert(0, 1).toInt(), z.Wert(0, 2).toInt());
    }
    void Stellen(const TIntTrio& ABehaelter, const TIntTrio& AAuf)
    {
        // Moves a container by writing the database directly, without any booking or journal row.
        // The tests use it to put containers onto processing places that the flows under test
        // would refuse.
        Db().Schreiben(CStammbaum.arg(AAuf.Id1)
                           .arg(AAuf.Id2)
                           .arg(AAuf.Id3)
                           .arg(ABehaelter.Id1)
                           .arg(ABehaelter.Id2)
                           .arg(ABehaelter.Id3));
    }

private Q_SLOTS:
    // The objects are reset in the reverse of their creation order in Starten, so each one goes
    // before the one it was built on.
    void cleanup()
    {
        FMaske.reset();
        FDM.reset();
        FUmg.reset();
    }

    // A-01-01 holds two sizes of one article and the container BEH-0001; all of it goes onto
    // A-01-04 in one booking and the menu opens again.
    void gesamtesFach_data() { ZAM_MotorenDaten(); }
    void gesamtesFach()
    {
        // ZAM_MOTOR fetches the engine of the current data row into m.
        ZAM_MOTOR(m);
        Starten(m);
        // The snapshot and the journal count taken before any scan are the baseline for the
        // differences checked after the booking.
        const auto vorher = TZAM_TestLager::Stand(Db());
        const int journal = Journal();
        QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_VonLOScan"));
        QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie Quelllagerort!"));
        Platz(CA0101);
        QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_AnLOScan"));
        QCOMPARE(Zeile(zBehaelternameUnten), QStringLiteral("A0101"));
        Platz(CA0104);
        QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_VorBuchen"));
        QCOMPARE(Zeile(zZielanzeigeOben), QStringLiteral("A0104"));
        QVERIFY(FMaske->BtnBuchenVisible());
        FMaske->AktState()->btnBuchenClick();
        QCOMPARE(Name(), QStringLiteral("TState_ManuelleLagerbewegung"));
        // The article triple used to build the stock keys below.
        const TInt32Trio p(1, 100001, 0);
        // Differenz lists only the keys that changed. Size 3 leaves A-01-01 with -4 and size 6
        // with -2, and both arrive at A-01-04 with +4 and +2, so all 6 pieces are kept.
        QCOMPARE(TZAM_TestLager::Differenz(vorher, TZAM_TestLager::Stand(Db())),
                 (QMap<QString, qint64>{{TZAM_TestLager::B(CA0101, p, 3, 1), -4},
                                        {TZAM_TestLager::B(CA0101, p, 6, 1), -2},
                                        {TZAM_TestLager::B(CA0104, p, 3, 1), 4},
                                        {TZAM_TestLager::B(CA0104, p, 6, 1), 2}}));
        // The container standing on the source bin moves with it and now stands on the target.
        QCOMPARE(Auf(CBeh1), CA0104);
        // Two relocations and the container's piece, all under one bracket.
        QCOMPARE(Journal(), journal + 3);
        // prot_id2 * 1000000 + prot_id3 folds the two-part protocol id into one number. A count of
        // 1 over the rows into A-01-04 means they all share one bracket.
        QCOMPARE(Zahl(QStringLiteral("SELECT COUNT(DISTINCT prot_id2 * 1000000 + prot_id3) FROM zam_bewegung "
                                     "WHERE an_id1 = 1 AND an_id2 = 1 AND an_id3 = 4")),
                 1);
        // No booking is left open after a successful one.
        QVERIFY(!ZAMBuchung().IstOffen());
    }

    // The worker scans the container standing on A-01-03 as the target: the loose goods would go
    // into it, but it cannot stand on itself, so nothing of the whole bin is stored.
    void gesamtesFachGanzOderGarNicht_data() { ZAM_MotorenDaten(); }
    void gesamtesFachGanzOderGarNicht()
    {
        ZAM_MOTOR(m);
        Starten(m);
        const auto vorher = TZAM_TestLager::Stand(Db());
        const int journal = Journal();
        // BEH-0003 stands on A-01-03 itself, so scanning it as the target makes the source's
        // container the destination of the source's goods.
        Platz(CA0103);
        Platz(CBeh3);
        FMaske->AktState()->btnBuchenClick();
        // The first dialog reports the refusal. Its OK then shows the source's remaining stock,
        // which starts with the place name and still lists BEH-0003.
        QCOMPARE(Meldung(), QStringLiteral("Es konnten nicht alle Artikel umgelagert werden! Der Restbestand des "
                                           "Quellagerortes wird nun angezeigt."));
        Klicken(QStringLiteral("btnOK"));
        QVERIFY(Meldung().startsWith(QStringLiteral("A0103:\r\n")));
        QVERIFY(Meldung().contains(QStringLiteral("BEH-0003")));
        Klicken(QStringLiteral("btnOK"));
        // After the second OK the flow returns to the pre-booking state rather than the menu.
        QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_VorBuchen"));
        QVERIFY(!Tip().isEmpty());
        // Stock, journal and the container's position are all unchanged, so the refused part took
        // the whole bin back.
        QCOMPARE(TZAM_TestLager::Stand(Db()), vorher);
        QCOMPARE(Journal(), journal);
        QCOMPARE(Auf(CBeh3), CA0103);
        QVERIFY(!ZAMBuchung().IstOffen());
    }

    // The place rules of source and target, a container as source, an empty source.
    void gesamtesFachOrte_data() { ZAM_MotorenDaten(); }
    void gesamtesFachOrte()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // These two writes set up the rows below: B-02-04 gets an assignment for the
        // "Mehr-Filial-Lager" refusal, and B-02-01 gets branch 12 for the branch-mismatch refusal.
        Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET zuord_lager = 1 WHERE id1 = 1 AND id2 = 2 AND id3 = 4"));
        Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET filiale = 12 WHERE id1 = 1 AND id2 = 2 AND id3 = 1"));
        const struct
        {
            TIntTrio Platz;
            const char* Tip;
        } quellen[] = {
            {CC0304, "Der Lagerort ist gesperrt!"},
            {CWE01, "In das Wareneingangslager darf nicht direkt gebucht werden."},
            {CBearb, "Keine Gesamtumlag. für Ware in Bearbeitung!"},
            {CBVorb, "Keine Gesamtumlag. für Bearbeitungs-Vorbereitungen!"},
            {CBStart, "Keine Gesamtumlag. für Bearbeitungs-Starts!"},
            {CWL21, "Ein Wurmloch darf nicht direkt bebucht werden."},
            {CSperr, "Keine Gesamtumlag. für Blockware in Lägern mit mehreren Filialen!"},
            {CVBS12, "Auf die bzw. von der Versandbereitstellung darf nicht direkt gebucht werden."},
            {CKVBS01, "Auf bzw. von Kunden-VBS darf nicht direkt gebucht werden."},
            {CB0204, "Von-Lagerort darf keinem Mehr-Filial-Lager zugeordnet sein."},
        };
        // A refused source leaves the flow in VonLOScan, so the next row can scan again without
        // restarting the menu.
        for (const auto& q : quellen) {
            Platz(q.Platz);
            QCOMPARE(Tip(), QString::fromUtf8(q.Tip));
            QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_VonLOScan"));
        }
        // A valid source moves the flow to AnLOScan. Each refused target below keeps it there, so
        // the same source serves all three targets.
        Platz(CA0101);
        for (const auto& [ziel, tip] : {std::pair{CA0101, "Quell- und Ziellagerort dürfen nicht identisch sein!"},
                                        std::pair{CB0201, "Die Filialzuordnung der beiden Lagerorte stimmt nicht "
                                                          "überein!"},
                                        std::pair{CWE01, "In das Wareneingangslager darf nicht direkt gebucht "
                                                         "werden."}}) {
            Platz(ziel);
            QCOMPARE(Tip(), QString::fromUtf8(tip));
            QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_AnLOScan"));
        }

        // A container as source asks; "Nein" scans another, the third answer leaves.
        const auto frage = [&](int AKnopf) {
            Modus(4);
            Platz(CBeh3);
            QCOMPARE(Meldung("lblFrageButtonsUntereinander"),
                     QStringLiteral("Wollen Sie wirklich den INHALT\r\naus BEH0003\r\numlagern und den\r\nBEHÄLTER "
                                    "LEEREN?"));
            QCOMPARE(FMaske->findChild<QAbstractButton*>(QStringLiteral("btnFrageButtonsUntereinander2"))->text(),
                     QStringLiteral("\"Gesamtes Fach umlagern\" abbrechen"));
            Klicken(QStringLiteral("btnFrageButtonsUntereinander%1").arg(AKnopf));
        };
        frage(1);
        QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_VonLOScan"));
        // After "Nein" no half-set source remains from the container scan.
        QVERIFY(!FMaske->Datentraeger_Get().Manuell.FQuelle.LagerortId.Defined());
        frage(2);
        QCOMPARE(Name(), QStringLiteral("TState_ManuelleLagerbewegung"));
        frage(0);
        QCOMPARE(Name(), QStringLiteral("TState_ReineLagerBewegungGes_AnLOScan"));
        QCOMPARE(Zeile(zBehaelternameUnten), QStringLiteral("BEH0003"));

        // Row C holds nothing.
        Modus(4);
        // Row C's place passes the scan checks; its emptiness is detected only when booking, with
        // no journal row written.
        Platz(CC0301);
        Platz(CA0104);
        const int journal = Journal();
        FMaske->AktState()->btnBuchenClick();
        QCOMPARE(Tip(), QStringLiteral("Der Quelllagerplatz ist leer."));
        QCOMPARE(Journal(), journal);
    }

    // BEH-0003 goes from A-01-03 onto B-02-01 with its pieces; the menu opens again.
    void behaelterUmbuchen_data() { ZAM_MotorenDaten(); }
    void behaelterUmbuchen()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // Button 3 opens the container rebooking, whose first state expects a container rather
        // than a place.
        Modus(3);
        QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_BehaelterScan"));
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Umlagerung Behälter"));
        const auto vorher = TZAM_TestLager::Stand(Db());
        // A place scanned where a container is expected is refused with the container prompt, and
        // the flow stays put.
        Platz(CA0101);
        QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie den Behälter!"));
        Platz(CBeh3);
        QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_LagerortScan"));
        QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie den Ziellagerort!"));
        Platz(CB0201);
        QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_VorBuchen"));
        QCOMPARE(Tip(), QStringLiteral("Bitte bestätigen!"));
        FMaske->AktState()->btnBuchenClick();
        QCOMPARE(Name(), QStringLiteral("TState_ManuelleLagerbewegung"));
        QCOMPARE(Auf(CBeh3), CB0201);
        // The stock is unchanged because the pieces travel inside the container. Only movement
        // rows record them, summing to 4 pieces of article 100005 from place 3 to 2-1.
        QCOMPARE(TZAM_TestLager::Stand(Db()), vorher);
        QCOMPARE(Zahl(QStringLiteral("SELECT SUM(menge) FROM zam_bewegung WHERE umlagerungsart = 9 AND von_id3 = 3 "
                                     "AND an_id2 = 2 AND an_id3 = 1 AND prod_id2 = 100005")),
                 4);
    }

    // Which target a container may go onto: the branch rule, the areas, a processing start.
    void behaelterZiele_data() { ZAM_MotorenDaten(); }
    void behaelterZiele()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // B-02-04 now belongs to branch 12, the branch of BEH-0001, which is what lets that
        // container go there below.
        Db().Schreiben(QStringLiteral("UPDATE zam_lagerort SET filiale = 12 WHERE id1 = 1 AND id2 = 2 AND id3 = 4"));
        const QString filiale = QStringLiteral("Der Behälter muss der gleichen Filiale zugeordnet sein wie das Ziel!");
        const struct
        {
            TIntTrio Behaelter, Ziel;
            // The rows run in order and build on each other: BEH-0001 first moves to B-02-04 and
            // then onto BEH-0006, so reordering them changes the outcomes.
            QString Tip; // empty: accepted
        } faelle[] = {
            {CBeh1, CB0201, filiale}, // BEH-0001 is branch 12's, B-02-01 of no branch
            {CBeh1, CBeh3, filiale},  // a container of no branch, but holding branch 14's pieces
            {CBeh1, CVBS12, QStringLiteral("In die Versandbereitstellung darf kein Behälter gestellt werden!")},
            {CBeh1, CB0204, {}},
            {CBeh1, CBeh6, {}}, // empty and of no branch: takes branch 12
            {CBeh3, CWE01, QStringLiteral("Auf die Warenannahme darf kein Behälter gestellt werden!")},
            {CBeh3, CBearb, QStringLiteral("Ein Lagerort zur Warenbearbeitung darf nicht direkt bebucht werden.")},
            {CBeh3, CBStart, QStringLiteral("Der Behälter wird nicht bearbeitet!")},
            {CBeh3, CC0304, QStringLiteral("Der Lagerort ist gesperrt!")},
        };
        for (const auto& f : faelle) {
            Modus(3);
            Platz(f.Behaelter);
            Platz(f.Ziel);
            // A refused target leaves the flow in LagerortScan, so every row starts over with
            // Modus(3).
            if (!f.Tip.isEmpty()) {
                QCOMPARE(Tip(), f.Tip);
                QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_LagerortScan"));
                continue;
            }
            QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_VorBuchen"));
            FMaske->AktState()->btnBuchenClick();
            QCOMPARE(Name(), QStringLiteral("TState_ManuelleLagerbewegung"));
            QCOMPARE(Auf(f.Behaelter), f.Ziel);
        }
        // After BEH-0001 was placed on it, the empty container BEH-0006 carries branch 12 in
        // zam_behaelter.
        QCOMPARE(Zahl(QStringLiteral("SELECT filiale FROM zam_behaelter WHERE id1 = 5 AND id3 = 6")), 12);
        // A container in processing stays there.
        Stellen(CBeh6, CBearb);
        Modus(3);
        Platz(CBeh6);
        QCOMPARE(Tip(), QStringLiteral("Ware auf einem Bearbeitungslagrort kann hier nicht gebucht werden."));
    }

    // Refused by the movement service (onto itself, into its own content) or failing in a
    // processing piece inside the booking (onto the shipping completion place, off a processing
    // start): the container stays, nothing is written, the state stays.
    void behaelterNichtGespeichert_data() { ZAM_MotorenDaten(); }
    void behaelterNichtGespeichert()
    {
        ZAM_MOTOR(m);
        Starten(m);
        const int journal = Journal();
        // The failures inside the booking are reported prefixed with this method name and a step
        // number.
        const QString methode = QStringLiteral("TAbstractState_Behaelter_Umbuchen_VorBuchen.DoBtnBuchenClick");
        const struct
        {
            // Auf is where the container must still stand after the refused booking.
            TIntTrio Behaelter, Ziel, Auf;
            QString Fehler;
        } faelle[] = {
            {CBeh2, CBeh2, CB0201, QStringLiteral("das ist er selbst oder sein Inhalt")},
            {CBeh2, CBeh6, CB0201, QStringLiteral("das ist er selbst oder sein Inhalt")},
            {CBeh3, CVersand, CA0103, methode + QStringLiteral(".5: Behälter hat keine EBS-Verfahrens-Kombi.")},
            // No order: never full.
            {CBeh6, CB0204, CBStart, methode + QStringLiteral(".4: Kennzeichnen als \"voll\" nicht möglich")},
        };
        // BEH-0006 stands in BEH-0002 for the first two, then on the processing start.
        for (const auto& f : faelle) {
            // Only BEH-0006's row needs it moved; the earlier rows rely on its demo position
            // inside BEH-0002.
            if (f.Behaelter == CBeh6)
                Stellen(CBeh6, CBStart);
            Modus(3);
            Platz(f.Behaelter);
            Platz(f.Ziel);
            QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_VorBuchen"));
            FMaske->AktState()->btnBuchenClick();
            // A refused booking keeps the pre-booking state, so the worker can try again.
            QCOMPARE(Name(), QStringLiteral("TState_Behaelter_Umbuchen_VorBuchen"));
            // The error can appear either in the footer tip or as a shown message, so both are
            // joined before searching; the tip is printed when the check fails.
            QVERIFY2((Tip() + ZAMInfo().GezeigteMeldungenHolen().join(u'\n')).contains(f.Fehler), qPrintable(Tip()));
            QCOMPARE(Auf(f.Behaelter), f.Auf);
            QCOMPARE(Journal(), journal);
            ZAMBuchung().IstOffen(); // an abandoned booking is reported once
            QVERIFY(!ZAMBuchung().IstOffen());
        }
    }

    // A step change takes a full container standing on processing only; one of an order without
    // process combination goes to shipping next.
    void wechselBearbSchritt_data() { ZAM_MotorenDaten(); }
    void wechselBearbSchritt()
    {
        ZAM_MOTOR(m);
        Starten(m);
        // The step change is entered directly in its container-scan state under its own mode, not
        // through the movement menu.
        FMaske->FModus = CZPMDEM_BearbUmlagerung;
        FMaske->ChangeState<TState_Wechsel_BearbSchritt_BehaelterScan>();
        QCOMPARE(FMaske->HeaderCaption_Get(), QStringLiteral("Wechsel Bearbeitungs-Schritt"));
        Platz(CBeh3);
        QCOMPARE(Tip(), QStringLiteral("Der Behälter ist nicht voll!"));
        // This zam_lvlz row for BEH-0003's ids gets it past the fullness check; the next scan then
        // fails on the container's place instead.
        Db().Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, "
                                      "verweis_id2, verweis_id3, auftragstyp, status) VALUES (5, 0, 3, 1, 1, 7003, 0, "
                                      "1, 2)"));
        Platz(CBeh3);
        QCOMPARE(Tip(), QStringLiteral("Behälter nicht auf Bearbeitungs-Vorbereitung oder -Schritt!"));
        // Once BEH-0003 stands on the processing start, the scan is accepted and the flow asks for
        // the shipping place.
        Stellen(CBeh3, CBStart);
        Platz(CBeh3);
        QCOMPARE(Name(), QStringLiteral("TState_Wechsel_BearbSchritt_LagerortScan"));
        QCOMPARE(Tip(), QStringLiteral("Bitte scannen Sie \"für Versand\"!"));
        // Back where the chain was started.
        FMaske->AktState()->btnZurueckClick();
        FMaske->AktState()->btnZurueckClick();
        QCOMPARE(Name(), QStringLiteral("TState_Menue"));
    }
};

// QTEST_MAIN builds the application and runs each private slot, once per row of its _data slot.
QTEST_MAIN(TestManuelleBewegung)
#include "tst_fachundbehaelter.moc"
