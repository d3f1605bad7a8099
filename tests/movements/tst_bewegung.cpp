// The data module's stock operations against fakes of both stock services: what the module
// passes to them and what it answers, for each rule and refusal.
#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "TDM_Torvik.h"
#include "TVRList.h"
#include "TZAM_Dialoghelfer.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Klang.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"
#include "ZAMUtils.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

namespace {

// The fake's Filialbestand answers only for this product; any other product gets -999, so a wrong
// product shows up as an odd stock figure.
const TInt32Trio CProdukt(1, 4711, 0); // no article record: written as "1-4711-0"
// The three ids differ only in Id3 (1, 2 and 7). That drives the fakes' answers: Lagerplatzbestand
// gives Id3 * 10, so CPlatzB yields 20, and Ort names CBehaelter "Platz 7".
const TIntTrio CPlatzA(1, 1, 1), CPlatzB(1, 1, 2), CBehaelter(1, 3, 7);
using TVBSZeilen = QList<QPair<QString, QString>>; // key text, name

// What both fakes know and record; the data module's services forward to it.
struct TWelt
{
    // Keyed by place id and read by LagerortInfo_Lesen, LagerortName and Lagerorte_4_Bereich. An
    // id not in the hash yields a default-constructed info, and LagerortInfo_Lesen then returns
    // false.
    QHash<TIntTrio, TZAM_Lagerort_Info> Orte;
    // ImLager lists the places that count as part of warehouse 1. Lagerplatz_Lesen succeeds only
    // for ids in Lagerplaetze. FremdGesperrt lists the containers that the lock check reports as
    // locked by someone else.
    QSet<TIntTrio> ImLager, Lagerplaetze, FremdGesperrt;
    bool SperrenGelingt = true;
    // Wurmloecher_Lesen returns this list whatever warehouse is asked and counts each call, so a
    // test can tell how often the module reads it.
    TZAM_LagerVorr_Array Wurmloecher;
    int WurmlochLesungen = 0;
    bool VerteilenGelingt = true;
    // Menge_NachFilialen_Verteilen copies this into the caller's array even when VerteilenGelingt
    // is false.
    TQIV_MengeUFilialeArr Verteilung;
    // VBSListe_Laden turns each pair into a list row, and VBSArgumente keeps the arguments of its
    // last call.
    TVBSZeilen VBSZeilen;
    QList<int> VBSArgumente;
    QHash<int, int> BF; // free stock per branch
    // When set, both Filialbestand and Lagerplatzbestand throw, so the module's handling of a
    // failed stock read can be checked.
    bool BFFehler = false;
    QHash<int, int> WurmlochFiliale; // by the place's Id3
    QList<bool> Antworten;           // the bookings' answers in turn; true when used up
    // Behaelter_Zuordnung_Lesen copies this out and always reports success. A branch or warehouse
    // of -1 means "not assigned" in the tests below.
    TZAM_Lager_Gitterwagen_Zuordnungsdaten Zuordnung;
    // Lagerort_4_Behaelter hands this out and succeeds only when it is defined, so a default
    // TIntTrio means the container stands nowhere.
    TIntTrio StehtAuf;
    bool Fremde = false;
    // Call log in call order. The tests compare it whole, so both the set of checks the module ran
    // and their order matter.
    QStringList Aufrufe;
    // One record per booking call. Art and BuchungsFiliale are filled only by
    // UmlagerBewegung_Buchen. Buchen is filled only by Bestandskorrektur_Buchen and stays true for
    // the other calls.
    struct TBuchung
    {
        TZAM_Lager_BEW Bew;
        TZAM_Lager_BNE_Korrektur Korrektur;
        int Art = 0;
        int BuchungsFiliale = 0;
        bool Buchen = true;
    };
    QList<TBuchung> Buchungen;
    // An empty list answers true, so tests that never fill Antworten see every booking accepted.
    // Otherwise each call consumes the front entry, e.g. {true, false} accepts the first call and
    // refuses the second.
    bool Antwort() { return Antworten.isEmpty() || Antworten.takeFirst(); }
};
// Shared by every fake instance and reset in init, so each test starts from an empty world
// whatever fakes earlier tests created.
TWelt W;

// Stock-place service fake. Apart from the VBS list, all its answers come from W.
class TFakeLager : public IZAM_LagerEditServer
{
public:
    // A single group 1 with branches 11, 12 and 13. Stock sums over the warehouse use these
    // branches, which is why branch 14 is left out below.
    QList<TZAM_Lagergruppe> Lagergruppen() override { return {{1, QStringLiteral("Nord"), {11, 12, 13}}}; }
    // Fills G with group 1 for any N, but reports success only for N == 1.
    bool Lagergruppe(int N, TZAM_Lagergruppe& G) override
    {
        G = Lagergruppen().first();
        return N == 1;
    }
    // Any path that reaches the branch table fails with this exception.
    IZAM_FilialTabelle& Filialstamm() override { throw EZAM_Exception::Text(QStringLiteral("nicht hier")); }
    bool LagerortInfo_Lesen(const TIntTrio& O, TZAM_Lagerort_Info& I, const TQIV_Lagerort_Info_Optionen&) override
    {
        I = W.Orte.value(O);
        return W.Orte.contains(O);
    }
    QString LagerortName(const TIntTrio& O) override { return W.Orte.value(O).Name; }
    // Only warehouse 1 contains anything.
    bool Lagerort_InLager(const TIntTrio& O, int L) override { return L == 1 && W.ImLager.contains(O); }
    bool Lagerplatz_Lesen(const TIntTrio& O, TZAM_Lagerplatz&, int) override { return W.Lagerplaetze.contains(O); }
    bool Behaelter_Lesen(const TZAM_Lagerort_Info&, TZAM_Behaelter&) override { return false; }
    bool BehaelterTyp_Lesen(const TIntPair&, TZAM_BehaelterTyp&) override { return false; }
    QList<TZAM_Lagerort_Info> Lagerorte_4_Bereich(int, TZAM_Lager_Ausgezeichnete_Bereiche B) override
    {
        QList<TZAM_Lagerort_Info> r;
        for (const TZAM_Lagerort_Info& i : W.Orte)
            if (i.Bereich == B)
                r << i;
        return r;
    }
    bool BearbVorbereitung_Vorhanden(int) override { return false; }
    // The comma operator counts the read, then yields the list.
    TZAM_LagerVorr_Array Wurmloecher_Lesen(int) override { return ++W.WurmlochLesungen, W.Wurmloecher; }
    bool Lager_4_Behaelter(int&, const TIntTrio&) override { return false; }
    int Lager_4_Filiale(int) override { return 1; }
    TOrgeIdKompl Strukturelement_Orge(const TIntTrio&, int) override { return {}; }
    // Logs the quantity S and the value R as "Verteilen S R" for the split test to compare.
    bool Menge_NachFilialen_Verteilen(TQIV_MengeUFilialeArr& A, const TInt32Trio&, int, int, int, qint64 S,
                                      int R) override
    {
        W.Aufrufe << QStringLiteral("Verteilen %1 %2").arg(S).arg(R);
        A = W.Verteilung;
        return W.VerteilenGelingt;
    }
    // Logs the check, then answers from FremdGesperrt.
    bool Behaelter_Gesperrt(const TIntTrio& B) override { return W.Aufrufe << "Gesperrt", W.FremdGesperrt.contains(B); }
    // Logs the attempt, then answers with SperrenGelingt.
    bool Behaelter_Sperren(const TIntTrio&) override { return W.Aufrufe << "Sperren", W.SperrenGelingt; }
    void Behaelter_Entsperren(const TIntTrio&) override {}
    bool Lagerort_Gesperrt(const TIntTrio&) override { return false; }
    bool Lagerort_Sperren(const TIntTrio&) override { return true; }
    void Lagerort_Entsperren(const TIntTrio&) override {}
    // Rebuilds the list on every load, with name in column 0 and key text in column 1, matching
    // what VBSListe_SpalteName and VBSListe_SpalteId report.
    void VBSListe_Laden(int L, int F, int E) override
    {
        W.VBSArgumente = {L, F, E};
        FListe = TVRList();
        FListe.ColumnAdd(QStringLiteral("Name"), vrtString);
        FListe.ColumnAdd(QStringLiteral("Id"), vrtString);
        for (const auto& z : W.VBSZeilen) {
            const int r = FListe.RowAdd(FListe.VRArray_ForRowAdd_Generate());
            FListe.SetCellValueAsString(r, 0, z.second);
            FListe.SetCellValueAsString(r, 1, z.first);
        }
    }
    TVRList& VBSListe() override { return FListe; }
    int VBSListe_SpalteId() const override { return 1; }
    int VBSListe_SpalteName() const override { return 0; }

private:
    TVRList FListe;
};

// Movement service fake. Every booking is recorded in W.Buchungen before it is answered, so
// refused bookings are visible too.
class TFakeBewegung : public IZAM_LagerBewegungEditServer
{
public:
    bool Lagerbewegung_Buchen(TZAM_Lager_BEW& B, bool, TZAM_InfoMeldungListe*) override
    {
        W.Buchungen << TWelt::TBuchung{B};
        return W.Antwort();
    }
    // Stores the movement kind A and the branch F. It refuses any warehouse L other than 1 without
    // consuming an answer.
    bool UmlagerBewegung_Buchen(TZAM_Lager_BEW& B, TZAM_Lager_BNE_Korrektur& K, int A, int F, int L, bool,
                                TZAM_InfoMeldungListe*) override
    {
        W.Buchungen << TWelt::TBuchung{B, K, A, F};
        return L == 1 && W.Antwort();
    }
    // AB goes into Buchen; the stock-difference test expects the first call to have it false.
    bool Bestandskorrektur_Buchen(TZAM_Lager_BEW& B, TZAM_Lager_BNE_Korrektur& K, bool AB,
                                  TZAM_InfoMeldungListe*) override
    {
        W.Buchungen << TWelt::TBuchung{B, K, 0, 0, AB};
        return W.Antwort();
    }
    // Returns the branch's value only for CProdukt, stock type 1 and size 3; a branch missing from
    // BF gives 0. With BF {12: 4}, branch 12 answers 4 and branch 11 answers 0.
    int Filialbestand(const TInt32Trio& P, int F, int T, int G) override
    {
        if (W.BFFehler)
            throw EZAM_Exception::Text(QStringLiteral("Datenbank weg"));
        return P == CProdukt && T == 1 && G == 3 ? W.BF.value(F) : -999;
    }
    // Answers only for kind 3, looking the place up by Id3; -1 when it has no entry.
    int FilialZuordnung_Lesen(const TIntTrio& O, int A) override
    {
        return A == 3 ? W.WurmlochFiliale.value(O.Id3, -1) : -1;
    }
    int LagerZuordnung_Lesen(const TIntTrio&, int) override { return -1; }
    // One entry pair per call, for exactly the quantity asked, so a booking shows what it took along.
    void LVPBDaten_Ermitteln(const TInt32Trio&, int, TZAM_LVPB_Daten_Array& D, int, int M, const TIntTrio& An,
                             const TIntTrio& Von, const TZAM_PersArt_ExtVerweis&, int VF, int FF) override
    {
        // Log format: quantity, from place, to place, then the from branch and the target branch,
        // e.g. "LVPB 3 1-1-1 1-1-2 11 11".
        W.Aufrufe << QStringLiteral("LVPB %1 %2 %3 %4 %5").arg(M).arg(Von.ToText(), An.ToText()).arg(VF).arg(FF);
        // A -1 entry at the source and a +1 entry at the target, both for quantity M and branch
        // FF.
        D << TZAM_LVPB_Daten{Von, 1, {}, 0, M, -1, FF} << TZAM_LVPB_Daten{An, 1, {}, 0, M, 1, FF};
    }
    // Id3 * 10, e.g. 20 for CPlatzB, unless reads are set to fail.
    int Lagerplatzbestand(const TInt32Trio&, int, const TIntTrio& O) override
    {
        if (W.BFFehler)
            throw EZAM_Exception::Text(QStringLiteral("Datenbank weg"));
        return O.Id3 * 10;
    }
    void LVPBSaetze_4_Behaelter(const TIntTrio&, TZAM_LVPB_Satz_Info_List&, int, int) override {}
    // Always empties D and reports nothing found.
    bool LVPBDaten_4_Lagerort(const TIntTrio&, const TInt32Trio&, QList<TZAM_LVPB_Daten>& D, int) override
    {
        D.clear();
        return false;
    }
    bool Behaelter_Zuordnung_Lesen(const TIntTrio&, TZAM_Lager_Gitterwagen_Zuordnungsdaten& D) override
    {
        W.Aufrufe << "Zuordnung";
        D = W.Zuordnung;
        return true;
    }
    bool Behaelter_Zuordnung_Loeschen(const TIntTrio&, bool) override { return true; }
    // Copies StehtAuf out and succeeds only when it is defined.
    bool Lagerort_4_Behaelter(const TIntTrio&, TIntTrio& O) override { return O = W.StehtAuf, W.StehtAuf.Defined(); }
    // The parent is reported as the container itself.
    bool Vater_4_Behaelter(const TIntTrio& B, TIntTrio& V) override { return V = B, true; }
    // Logs the check, then answers with W.Fremde.
    bool Behaelter_HatFremdeArtikel(const TIntTrio&, int, qint64) override { return W.Aufrufe << "Fremde", W.Fremde; }
    void Cache_Leeren() override {}
    void Vorrat_Halten(bool) override {}
    bool Lagerort_HatBestand(const TIntTrio&) override { return false; }
    bool Behaelter_Zuordnen(const TIntTrio&, int, int) override { return true; }
    QList<TZAM_BehaelterFuerZiel> Behaelter_4_Ziel(int, int) override { return {}; }
    bool Sammeleinlagerung_Buchen(TQIV_Lager_Sammeleinlagerung&, TZAM_InfoMeldungListe&, bool) override
    {
        return false;
    }
    bool Bestandsliste_4_Lagerort(const TIntTrio&, TVRList&) override { return false; }
    bool Bestandsliste_4_Produkt(const TInt32Trio&, int, TVRList&, bool) override { return false; }
    void Allokation_Zuruecksetzen() override {}
    QList<TZAM_AllokationsEintrag> Aufgabe_Allokieren(const TZAM_AufgabenAllokation&, int, bool,
                                                     const TZAM_LaufwegVerbotDict*) override
    {
        return {};
    }
    bool Aufgabe_Buchen(TZAM_Lager_BEW&, TQIV_AufgabenZeile&, TZAM_Lager_BEW&, TZAM_Aufgabe_Erfuellen_Daten&, bool,
                        TZAM_Lager_BNE_Korrektur&, TZAM_Lager_BNE_Korrektur&, bool, bool, bool, bool, bool,
                        TZAM_InfoMeldungListe*, bool&) override
    {
        return false;
    }
    bool Inventur_Buchen_Form(bool, const TIntTrio&, TZAM_InfoMeldungListe&, IZAM_LagerInventurServer&,
                              const TIntPair&, int, int, int, int, int, int, const TVRList&) override
    {
        return false;
    }
    bool Inventur_Buchen_MDE(const TIntTrio&, const TVRList&, TZAM_InfoMeldungListe&, IZAM_LagerInventurServer&,
                             const TIntPair&, int, int, int, int, int, int) override
    {
        return false;
    }
};

// Builds a place info named "Platz <Id3>". By default its kind is a storage place; pass
// CZAM_Lagerort_Behaelter for a container.
TZAM_Lagerort_Info Ort(const TIntTrio& AId, int ABereich, TZAM_Lagerort_Kennung AKennung = CZAM_Lagerort_Lagerplatz)
{
    TZAM_Lagerort_Info i;
    i.LagerortId = AId;
    i.Bereich = TZAM_Lager_Ausgezeichnete_Bereiche(ABereich);
    i.Kennung = AKennung;
    i.Name = QStringLiteral("Platz %1").arg(AId.Id3);
    return i;
}

} // namespace

// Each test runs against a fresh data module and a fresh W. Expectations on logs, shown messages
// and played sounds rely on init draining them first.
class TestBewegung : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;

    // Reads the environment's protokoll.log. It yields an empty string when the file cannot be
    // opened, so a missing log makes "contains" checks fail rather than throw.
    QString Protokoll()
    {
        QFile f(QDir(FUmg->Verzeichnis()).filePath(QStringLiteral("protokoll.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A relocation from A to B in the given areas, 10 pieces of size 3, warehouse branch 11.
    bool Umlagern(int AVon, int AAn, bool AStop, bool& AWeniger, bool& ANichts, QString& AMeldung, int AFilNr = 11,
                  qint16 AVonFil = -1)
    {
        // Only AWeniger is cleared here; ANichts is left as the caller passed it.
        AWeniger = false;
        // The from branch AVonFil and the warehouse branch AFilNr are passed through; the three -1
        // arguments and false are fixed for every caller.
        return FDM->Umlagerung_MitBewegungen_Buchen(AWeniger, Ort(CPlatzA, AVon), Ort(CPlatzB, AAn), CProdukt, 3, 10,
                                                    AVonFil, -1, -1, -1, AFilNr, false, AStop, nullptr, ANichts,
                                                    AMeldung);
    }

private Q_SLOTS:
    // W is reset before anything else, so that no fake created for this test sees the previous
    // test's data.
    void init()
    {
        W = TWelt();
        FUmg = std::make_unique<TZAM_TestUmgebung>(TZAM_TestUmgebung::tmSQLite);
        // Both factories are registered before the data module is constructed, so the module gets
        // these fakes whenever it asks for either service.
        Glob_WWSServerFactoryClass().Registrieren<IZAM_LagerEditServer>([] { return std::make_unique<TFakeLager>(); });
        Glob_WWSServerFactoryClass().Registrieren<IZAM_LagerBewegungEditServer>(
            [] { return std::make_unique<TFakeBewegung>(); });
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog")});
        FDM->SetAktLager(1);
        // The fake maps any branch to warehouse 1.
        FDM->AktLagerFilialen_Aus_AktLager();
        FDM->SetAktFiliale(11);
        // Employee and user differ on purpose: the relocation tests expect the employee (2, 5) on
        // bookings, while UmlagerungBuchen expects the user (2, 1).
        FDM->FMitarbeiter = TIntPair(2, 5);
        FDM->FBenutzer = TIntPair(2, 1);
        // Fetching drains the shown messages and played sounds, so later fetches return only what
        // this test caused.
        ZAMInfo().GezeigteMeldungenHolen();
        TZAM_Klang::GespielteHolen();
    }
    void cleanup()
    {
        // Torn down in reverse order of creation, so the module goes before its environment.
        FDM.reset();
        FUmg.reset();
    }

    // Area pairs with the expected refusal text. An empty text means the pair is allowed. Row
    // names follow the rules' numbering.
    void bereichsregeln_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("an");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("1 Wurmloch-Wurmloch") << 3 << 3 << "Von- und An-Lagerplatz sind Wurmlöcher!";
        QTest::newRow("2 geblockt-Wurmloch")
            << 5 << 3 << "Geblockte Ware kann nicht in ein Wurmloch umgelagert werden!";
        QTest::newRow("3 Wurmloch-geblockt")
            << 3 << 5 << "Geblockte Ware kann nicht aus einem Wurmloch umgelagert werden!";
        QTest::newRow("4 Bearbeitung") << 6 << 0 << "Ware in Bearbeitung kann nicht nach Lager umgelagert werden!";
        // Area 6 into area 4 is allowed, unlike area 6 into area 0 in the row above.
        QTest::newRow("4 Bearbeitung-KuBe") << 6 << 4 << "";
        QTest::newRow("5 Vorbereitung")
            << 7 << 2
            << "Ware auf einer Bearbeitungs-Vorbereitung kann nicht nach Versandbereitstellung umgelagert werden!";
        QTest::newRow("6 Start")
            << 8 << 5 << "Ware auf einem Bearbeitungs-Start kann nicht nach Geblockte Ware umgelagert werden!";
        // Rules 5 and 6 let 7 and 8 go to 6; rule 7 refuses it all the same (first match, literal).
        QTest::newRow("7 nach Bearbeitung")
            << 7 << 6 << "Ware in Bearbeitung kann nicht von Bearbeitungs-Vorbereitung umgelagert werden!";
        QTest::newRow("7 Start nach Bearbeitung")
            << 8 << 6 << "Ware in Bearbeitung kann nicht von Bearbeitungs-Start umgelagert werden!";
        QTest::newRow("8 nach Vorbereitung")
            << 1 << 7 << "Ware in Bearbeitung kann nicht von Wareneingangslager umgelagert werden!";
        // Area 0 into area 3 passes the area rules, though two rows above refuse area 5 with area
        // 3.
        QTest::newRow("Lager-Wurmloch") << 0 << 3 << "";
        // The same area on both sides is allowed here.
        QTest::newRow("Vorbereitung-Vorbereitung") << 7 << 7 << "";
    }
    void bereichsregeln()
    {
        QFETCH(int, von);
        QFETCH(int, an);
        QFETCH(QString, meldung);
        // Preset so the test proves that a refusal overwrites the text and an allowed pair clears
        // it.
        QString m = QStringLiteral("alt");
        QCOMPARE(FDM->Umlagerung_MitBewegungen_Lagerorte_Testen(Ort(CPlatzA, von), Ort(CPlatzB, an), m),
                 meldung.isEmpty());
        QCOMPARE(m, meldung);
    }

    // Columns: the wormhole branch both places map to, the seeded stock of branch 12, the stop
    // flag, then the expected result, nothing/fewer flags, booked quantity, movement kind and
    // message.
    void wurmloch_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("an");
        QTest::addColumn<int>("wurmlochFiliale");
        QTest::addColumn<int>("bestand"); // BF of branch 12; -1: the read fails
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<bool>("nichts");
        QTest::addColumn<bool>("weniger");
        QTest::addColumn<int>("gebucht"); // quantity booked, -1 none
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("meldung");
        // With wormhole branch 0 the move is booked as an ordinary relocation: kind 1, full 10 and
        // no correction.
        QTest::newRow("Filiale 0: normal") << 0 << 3 << 0 << 0 << true << true << false << false << 10 << 1 << "";
        QTest::newRow("reicht") << 0 << 3 << 25 << 20 << true << true << false << false << 10 << 5 << "";
        // Only 4 of 10 available and no stop: the test expects 4 to be booked with weniger set.
        QTest::newRow("4 von 10") << 0 << 3 << 25 << 4 << false << true << false << true << 4 << 5 << "";
        // With stop set, the same shortage refuses the move without booking and returns the short
        // message.
        QTest::newRow("4 von 10 mit Stop") << 0 << 3 << 25 << 4 << true << false << false << false << -1 << 0
                                           << "Verf. Best. 4 von 1-4711-0 in GrInd 3 reicht nicht aus!";
        // No stock at all: the move still returns true, sets both flags and books nothing.
        QTest::newRow("keiner") << 0 << 3 << 25 << 0 << false << true << true << true << -1 << 0 << "";
        // A failing read makes the fake throw; the exception text comes back as the message and
        // the result is false.
        QTest::newRow("Lesefehler") << 0 << 3 << 25 << -1 << false << false << false << false << -1 << 0
                                    << "Datenbank weg";
        QTest::newRow("aus Wurmloch") << 3 << 0 << 25 << 0 << false << true << false << false << 10 << 6 << "";
    }
    void wurmloch()
    {
        QFETCH(int, von);
        QFETCH(int, an);
        QFETCH(int, wurmlochFiliale);
        QFETCH(int, bestand);
        QFETCH(bool, stop);
        QFETCH(int, gebucht);
        QFETCH(int, art);
        QFETCH(QString, meldung);
        // Both places map to the same branch, so the lookup succeeds whichever side is the
        // wormhole.
        W.WurmlochFiliale = {{CPlatzA.Id3, wurmlochFiliale}, {CPlatzB.Id3, wurmlochFiliale}};
        W.BF = {{12, bestand}};
        // A negative seed turns the stock read into a thrown error instead of a value.
        W.BFFehler = bestand < 0;
        bool weniger, nichts;
        QString m;
        QTEST(Umlagern(von, an, stop, weniger, nichts, m), "ergebnis");
        QTEST(nichts, "nichts");
        QTEST(weniger, "weniger");
        QCOMPARE(m, meldung);
        QCOMPARE(W.Buchungen.size(), gebucht < 0 ? 0 : 1);
        // On a stop refusal the log gets a longer text than the returned message, naming the
        // article twice.
        if (!meldung.isEmpty() && stop)
            QVERIFY(Protokoll().contains(
                QStringLiteral("Verf. Best. 4 von Artikel 1-4711-0 (1-4711-0) in Gr. GrInd 3 reicht nicht aus!")));
        if (gebucht < 0)
            return;
        const TWelt::TBuchung& b = W.Buchungen.first();
        QCOMPARE(b.Art, art);
        QCOMPARE(b.Bew.Menge, gebucht);
        QCOMPARE(b.Bew.Mitarbeiter, TIntPair(2, 5));
        // Into a wormhole the goods leave (target emptied), out of one they arrive.
        QCOMPARE(b.Bew.AnLagerortId, art == 5 ? TIntTrio() : CPlatzB);
        QCOMPARE(b.Bew.VonLagerortId, art == 6 ? TIntTrio() : CPlatzA);
        // Only kind 1 books without a correction. Kinds 5 and 6 carry correction type 2 between
        // warehouse branch 11 and wormhole branch 25, e.g. into a wormhole it goes from 11 to 25.
        const bool korrektur = art != 1;
        QCOMPARE(int(b.Korrektur.KorrekturArt), korrektur ? 2 : 0);
        if (korrektur) {
            QCOMPARE(b.Korrektur.Menge, gebucht);
            QCOMPARE(int(b.Korrektur.VonFiliale), art == 5 ? 11 : 25);
            QCOMPARE(int(b.Korrektur.AnFiliale), art == 5 ? 25 : 11);
        }
    }

    // Blocked goods split over three branches; the second booking is refused.
    void geblocktSplitBrichtAb()
    {
        W.Verteilung = {{3, 11}, {4, 12}, {5, 13}};
        W.Antworten = {true, false, true};
        bool weniger, nichts;
        QString m;
        // Warehouse branch 10000 and from branch 11; the result is false because the second share
        // is refused.
        QVERIFY(!Umlagern(5, 0, false, weniger, nichts, m, 10000, 11));
        // The refusal stops the loop, so the 5 pieces for branch 13 are never booked.
        QCOMPARE(W.Buchungen.size(), 2);
        QCOMPARE(W.Aufrufe.first(), QStringLiteral("Verteilen 4 1")); // stock type 2 as a bit set
        for (int i = 0; i < 2; ++i) {
            const TWelt::TBuchung& b = W.Buchungen.at(i);
            // Pass i books the i-th share: 3 pieces for branch 11, then 4 for branch 12.
            const int menge = 3 + i, filiale = 11 + i;
            QCOMPARE(b.Art, 8);
            QCOMPARE(b.Bew.Menge, menge);
            QCOMPARE(int(b.Korrektur.KorrekturArt), 4);
            QCOMPARE(b.Korrektur.Menge, menge);
            QCOMPARE(int(b.Korrektur.VonFiliale), filiale);
            QCOMPARE(int(b.Korrektur.AnFiliale), filiale);
            // Each pass takes along only its own pieces' reservations.
            QCOMPARE(b.Bew.LVPB.size(), 2);
            QCOMPARE(b.Bew.LVPB.first().Menge, menge);
            // The from branch stays 11 each time, while the target branch follows the share.
            QCOMPARE(W.Aufrufe.at(1 + i), QStringLiteral("LVPB %1 1-1-1 1-1-2 11 %2").arg(menge).arg(filiale));
        }
        // One split call plus one reservation read per booked share, and none for the third share.
        QCOMPARE(W.Aufrufe.size(), 3);
    }

    // Moves into area 5 with branch 12 as the warehouse branch and 11 as the from branch; only
    // branch 12's stock is seeded.
    void inGeblockt_data()
    {
        QTest::addColumn<int>("bestand");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<int>("gebucht");
        QTest::newRow("keiner") << 0 << false << 0;
        QTest::newRow("4 von 10") << 4 << true << 4;
    }
    void inGeblockt()
    {
        QFETCH(int, bestand);
        QFETCH(int, gebucht);
        W.BF = {{12, bestand}};
        bool weniger, nichts;
        QString m;
        // Both rows expect weniger: with 4 or 0 of 10 the stock falls short either way.
        QTEST(Umlagern(0, 5, false, weniger, nichts, m, 12, 11), "ergebnis");
        QVERIFY(weniger);
        QCOMPARE(m,
                 gebucht ? QString() : QStringLiteral("Bestand von Artikel 1-4711-0 reicht in Filiale 12 nicht aus!"));
        QCOMPARE(W.Buchungen.size(), gebucht ? 1 : 0);
        QCOMPARE(W.Aufrufe.size(), gebucht ? 1 : 0); // no reservations read for nothing
        if (gebucht) {
            // The booking takes the 4 pieces available, with their reservation entry and
            // correction type 3.
            QCOMPARE(W.Buchungen.first().Art, 7);
            QCOMPARE(W.Buchungen.first().Bew.Menge, 4);
            QCOMPARE(W.Buchungen.first().Bew.LVPB.first().Menge, 4);
            QCOMPARE(int(W.Buchungen.first().Korrektur.KorrekturArt), 3);
            QCOMPARE(W.Buchungen.first().Korrektur.Menge, 4);
        }
    }

    // The module books twice, a trial then the real booking. The answers decide how far it gets: a
    // refused trial ends after one call.
    void bestandsdifferenz_data()
    {
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<bool>("zugang");
        QTest::addColumn<bool>("ergebnis");
        QTest::newRow("Test lehnt ab") << QList<bool>{false} << true << false;
        QTest::newRow("Buchung lehnt ab") << QList<bool>{true, false} << false << false;
        QTest::newRow("Zugang") << QList<bool>{true, true} << true << true;
        QTest::newRow("Abgang") << QList<bool>{true, true} << false << true;
    }
    void bestandsdifferenz()
    {
        QFETCH(QList<bool>, antworten);
        QFETCH(bool, zugang);
        W.Antworten = antworten;
        // CPlatzA is the place; zugang picks whether it is the target or the source.
        QTEST(FDM->Bestandsdifferenz_buchen(CProdukt, 3, 2, 12, CPlatzA, zugang, nullptr), "ergebnis");
        QCOMPARE(W.Buchungen.size(), antworten.size());
        // The first call is always a trial (Buchen false), whatever the answers.
        QVERIFY(!W.Buchungen.first().Buchen);
        // The last record is the real booking when both were made, otherwise the refused trial.
        // Its fields are expected the same either way.
        const TWelt::TBuchung& b = W.Buchungen.last();
        QCOMPARE(b.Bew.AnLagerortId, zugang ? CPlatzA : TIntTrio());
        QCOMPARE(b.Bew.VonLagerortId, zugang ? TIntTrio() : CPlatzA);
        QCOMPARE(int(b.Korrektur.KorrekturArt), zugang ? 66 : 62);
        // Both sides of the correction are branch 12.
        QCOMPARE(int(b.Korrektur.VonFiliale), 12);
        QCOMPARE(int(b.Korrektur.AnFiliale), 12);
    }

    // The mode picks which reservation entries the booking carries: none, the source (-1), the
    // target (+1) or both, in that order.
    void umlagerungBuchen_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<QList<int>>("vorzeichen");
        QTest::newRow("abgelehnt") << int(mlpNein) << false << QList<int>{};
        QTest::newRow("von") << int(mlpJaVonLO) << true << QList<int>{-1};
        QTest::newRow("an") << int(mlpJaAnLO) << true << QList<int>{1};
        QTest::newRow("beide") << int(mlpJaBeideLO) << true << QList<int>{-1, 1};
    }
    void umlagerungBuchen()
    {
        QFETCH(int, modus);
        QFETCH(bool, antwort);
        QFETCH(QList<int>, vorzeichen);
        W.Antworten = {antwort};
        // Quantity 6 from CPlatzA to CPlatzB, with reference (8, 8, 8); the result is the
        // booking's answer.
        QCOMPARE(FDM->UmlagerungBuchen(CProdukt, 6, 3, CPlatzA, CPlatzB, 2, TIntTrio(4, 4, 4), 9, TQIV_MitLVPB(modus),
                                       1, TIntTrio(8, 8, 8)),
                 antwort);
        // Present even in the refused row, since the fake records before answering.
        const TZAM_Lager_BEW& b = W.Buchungen.first().Bew;
        QCOMPARE(b.Mitarbeiter, TIntPair(2, 1)); // the user, not the employee
        QList<int> v;
        for (const TZAM_LVPB_Daten& d : b.LVPB) {
            v << d.Vorzeichen;
            // Negative entries belong to the source, positive ones to the target.
            QCOMPARE(d.LagerortId, d.Vorzeichen < 0 ? CPlatzA : CPlatzB);
            QCOMPARE(d.Menge, 6);
            QCOMPARE(d.VerweisId, TIntTrio(8, 8, 8));
        }
        QCOMPARE(v, vorzeichen);
    }

    // gut is a valid 22-character code: a place key plus five characters. It is then cut,
    // lengthened or replaced. A meldung of "-" marks the one row that succeeds.
    void barcode_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<bool>("stumm");
        QTest::addColumn<QString>("meldung");
        const QString gut = zam_TIntTrio2String(CPlatzA) + QStringLiteral("12345");
        // One character short: a read error is shown.
        QTest::newRow("21 Zeichen") << gut.left(21) << false << "Fehler beim Lesen des Barcodes!";
        // One character too long with stumm set: it fails with nothing shown.
        QTest::newRow("23 Zeichen stumm") << gut + u'9' << true << "";
        // Fails at converting the key.
        QTest::newRow("kein Schlüssel") << QStringLiteral("0000A000001000001XXXXX") << false
                                        << "Fehler beim Konvertieren der ID.";
        // A well-formed key that W.Orte does not know.
        QTest::newRow("unbekannt") << zam_TIntTrio2String(TIntTrio(9, 9, 9)) + QStringLiteral("00000") << false
                                   << "Unbekannter Lagerort!";
        // CPlatzB is known but not in warehouse 1. Its message is expected to show even with stumm
        // set.
        QTest::newRow("anderes Lager stumm") << zam_TIntTrio2String(CPlatzB) + QStringLiteral("00000") << true
                                             << "Der Lagerplatz gehört nicht zum eingestellten Lager.";
        QTest::newRow("gut") << gut << true << "-";
    }
    void barcode()
    {
        QFETCH(QString, barcode);
        QFETCH(bool, stumm);
        QFETCH(QString, meldung);
        // A is in area 2 and in warehouse 1; B is known but outside it. A's short name "A-1" is
        // what the second overload returns as name.
        W.Orte = {{CPlatzA, Ort(CPlatzA, 2)}, {CPlatzB, Ort(CPlatzB, 0)}};
        W.Orte[CPlatzA].Kurz = QStringLiteral("A-1");
        W.ImLager = {CPlatzA};
        // Preset to another place so the check sees it replaced by A's info on success and reset
        // to default on failure.
        TZAM_Lagerort_Info info = Ort(CPlatzB, 4);
        const bool ok = meldung == QStringLiteral("-");
        TQIV_Umsetzen_Optionen optionen{stumm, true};
        QCOMPARE(FDM->Lagerplatz_Behaelter_umsetzen(barcode, info, optionen), ok);
        QCOMPARE(info, ok ? W.Orte[CPlatzA] : TZAM_Lagerort_Info());
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen(), meldung.isEmpty() || ok ? QStringList() : QStringList{meldung});
        // Each failing row plays exactly one sound; success plays none.
        QCOMPARE(TZAM_Klang::GespielteHolen().size(), ok ? 0 : 1);
        // Every failure, silent or not, is logged with the barcode.
        QCOMPARE(
            Protokoll().contains(
                QStringLiteral("TDM_Torvik.Lagerplatz_Behaelter_umsetzen: nicht erfolgreich für Barcode ") + barcode),
            !ok);

        // Out values preset to odd values. On failure id keeps (5, 5, 5) while name and area are
        // cleared.
        TIntTrio id(5, 5, 5);
        QString name;
        TZAM_Lagerort_Kennung kennung = 9;
        bool gesperrt = true;
        TZAM_Lager_Ausgezeichnete_Bereiche bereich = 9;
        QCOMPARE(FDM->Lagerplatz_Behaelter_umsetzen(barcode, id, name, kennung, gesperrt, bereich, optionen), ok);
        QCOMPARE(id, ok ? CPlatzA : TIntTrio(5, 5, 5));
        QCOMPARE(name, ok ? QStringLiteral("A-1") : QString());
        QCOMPARE(int(bereich), ok ? 2 : 0);
        // Kind and locked flag are expected to come out as 0 and false in every row, success
        // included.
        QCOMPARE(int(kennung) + int(gesperrt), 0);
    }

    void behaelterUmsetzen()
    {
        W.Orte = {{CBehaelter, Ort(CBehaelter, 0, CZAM_Lagerort_Behaelter)}, {CPlatzA, Ort(CPlatzA, 0)}};
        TIntTrio id;
        QString name;
        // A place key is refused because the place is not a container. Only one message is fetched
        // below, so this refusal shows none.
        QVERIFY(!FDM->Behaelter_umsetzen(zam_TIntTrio2String(CPlatzA), id, name)); // no container
        // Too short to convert, which shows the conversion message.
        QVERIFY(!FDM->Behaelter_umsetzen(QStringLiteral("1234"), id, name));
        QCOMPARE(ZAMInfo().GezeigteMeldungenHolen(),
                 QStringList{QStringLiteral("Fehler beim Konvertieren der Behälter-ID.")});
        QVERIFY(FDM->Behaelter_umsetzen(zam_TIntTrio2String(CBehaelter) + QStringLiteral("00000"), id, name));
        QCOMPARE(id, CBehaelter);
        // The name is the container's info name, built by Ort from Id3 7.
        QCOMPARE(name, QStringLiteral("Platz 7"));
    }

    // Each case sets up one refusal. The expected call logs show the checks running in the order
    // lock check, assignment, foreign articles, lock, and stopping at the first refusal.
    void behaelterPruefen_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("aufrufe");
        const QStringList bisZuordnung{"Gesperrt", "Zuordnung"};
        const QStringList alle{"Gesperrt", "Zuordnung", "Fremde", "Sperren"};
        QTest::newRow("fremd gesperrt") << "gesperrt"
                                        << "Behälter gesperrt" << QStringList{"Gesperrt"};
        QTest::newRow("Filiale 0 ist zugeordnet")
            << "filiale0"
            << "Dieser Behälter ist bereits einer anderen Filiale zugeordnet!" << bisZuordnung;
        QTest::newRow("anderes Lager") << "lager"
                                       << "Dieser Behälter ist bereits einem anderen Lager zugeordnet!" << bisZuordnung;
        QTest::newRow("nur zugeordnete") << "nurzugeordnete"
                                         << "Dieser Behälter ist keiner Filiale / keinem Lager zugeordnet!"
                                         << bisZuordnung;
        QTest::newRow("Transport") << "transport"
                                   << "Dieser Behälter wurde bereits auf Transport gebucht!" << bisZuordnung;
        QTest::newRow("Schein") << "schein"
                                << "Für diesen Behälter wurde bereits ein Warenbegleitschein gedruckt!" << bisZuordnung;
        QTest::newRow("Lagerplatz") << "lagerplatz"
                                    << "Dieser Behälter liegt auf einem Lagerplatz!" << bisZuordnung;
        QTest::newRow("fremde Artikel") << "fremde"
                                        << "In diesem Behälter liegen Artikel, die nicht in die Zielfiliale sollen!"
                                        << QStringList{"Gesperrt", "Zuordnung", "Fremde"};
        QTest::newRow("Sperre scheitert") << "sperre"
                                          << "Der Behälter konnte nicht gesperrt werden!" << alle;
        QTest::newRow("auf Behälter, eigene Sperre") << "behaelter"
                                                     << "" << alle;
        // Assigned to branch 12, the target passed below, so the foreign-articles check is
        // skipped.
        QTest::newRow("eigene Filiale 12") << "filiale12"
                                           << "" << QStringList{"Gesperrt", "Zuordnung", "Sperren"};
    }
    void behaelterPruefen()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        if (fall == "gesperrt")
            W.FremdGesperrt = {CBehaelter};
        // -1 means unassigned. Branch 0 is refused as "another branch", while 12 matches the
        // target branch.
        W.Zuordnung.Filiale = fall == "filiale0" ? 0 : fall == "filiale12" ? 12 : -1;
        W.Zuordnung.Lager = fall == "lager" ? 2 : -1;
        W.Zuordnung.AufTransport = fall == "transport";
        W.Zuordnung.WBSListenNr = fall == "schein" ? TIntPair(1, 3) : TIntPair();
        // Both cases stand on A. A is a readable storage place only in the "lagerplatz" case; in
        // "behaelter" the place read fails and the move is accepted.
        W.StehtAuf = fall == "lagerplatz" || fall == "behaelter" ? CPlatzA : TIntTrio();
        if (fall == "lagerplatz")
            W.Lagerplaetze = {CPlatzA};
        W.Fremde = fall == "fremde";
        W.SperrenGelingt = fall != "sperre";
        bool gesperrt = true;
        QString m = QStringLiteral("alt");
        // Target branch 12 and warehouse 1; the fourth argument asks that only assigned containers
        // be accepted.
        QCOMPARE(FDM->Behaelter_pruefen(CBehaelter, 12, 1, fall == "nurzugeordnete", true, gesperrt, m),
                 meldung.isEmpty());
        QCOMPARE(m, meldung);
        // gesperrt comes back true exactly when the check passes, i.e. after the module took the
        // lock.
        QCOMPARE(gesperrt, meldung.isEmpty());
        QTEST(W.Aufrufe, "aufrufe");
    }

    void behaelterPruefenOhneSchluessel()
    {
        bool gesperrt = true;
        QString m = QStringLiteral("alt");
        // An undefined container id passes without a single service call, clears the message and
        // leaves gesperrt false.
        QVERIFY(FDM->Behaelter_pruefen(TIntTrio(), 12, 1, true, true, gesperrt, m));
        QVERIFY(!gesperrt && m.isEmpty() && W.Aufrufe.isEmpty());
    }

    // Only exactly one row whose key text converts to a non-empty id counts as unique.
    void eindeutigeVBS_data()
    {
        QTest::addColumn<TVBSZeilen>("zeilen");
        QTest::addColumn<bool>("ergebnis");
        using Z = TVBSZeilen;
        QTest::newRow("eine") << Z{{"1-2-3", "VBS 21"}} << true;
        QTest::newRow("keine") << Z{} << false;
        QTest::newRow("zwei") << Z{{"1-2-3", "VBS 21"}, {"1-2-4", "VBS 21b"}} << false;
        QTest::newRow("unlesbar") << Z{{"kaputt", "VBS 21"}} << false;
        QTest::newRow("leer") << Z{{"0-0-0", "VBS 21"}} << false;
    }
    void eindeutigeVBS()
    {
        QFETCH(bool, ergebnis);
        QFETCH(TVBSZeilen, zeilen);
        W.VBSZeilen = zeilen;
        // Both entry points run against the same rows. They differ only in the arguments they load
        // the list with: own warehouse (1, -1, 1) or branch 21 (1, 21, -1).
        for (bool eigene : {false, true}) {
            TIntTrio id(9, 9, 9);
            QString name = QStringLiteral("alt");
            QCOMPARE(eigene ? FDM->Eindeutige_Versandbereistellung_DesLagers_Ermitteln(id, name)
                            : FDM->Eindeutige_VBS_FuerFiliale_Ermitteln(21, id, name),
                     ergebnis);
            QCOMPARE(W.VBSArgumente, eigene ? (QList<int>{1, -1, 1}) : (QList<int>{1, 21, -1}));
            // On failure id and name are cleared rather than left at their preset values.
            QCOMPARE(id, ergebnis ? TIntTrio(1, 2, 3) : TIntTrio());
            QCOMPARE(name, ergebnis ? QStringLiteral("VBS 21") : QString());
        }
    }

    void lagerortWaehlen()
    {
        // Both entries are in area 0, but the dialog's first group lists only one child.
        W.Orte = {{CPlatzA, Ort(CPlatzA, 0)}, {CBehaelter, Ort(CBehaelter, 0, CZAM_Lagerort_Behaelter)}};
        TZAM_Lagerort_Info info = Ort(CPlatzB, 1);
        // The callback checks the container-selection title and cancels; the call then fails and
        // resets info.
        ZAM_BeimNaechstenDialog([](QWidget* D) {
            QCOMPARE(D->windowTitle(), QStringLiteral("Auswahl eines Behälters"));
            ZAM_Klicken(D, QStringLiteral("btnAbbrechen"));
        });
        QVERIFY(!FDM->Lagerort_waehlen(true, true, -1, info));
        QCOMPARE(info, TZAM_Lagerort_Info());

        int zeilen = -1;
        ZAM_BeimNaechstenDialog([&](QWidget* D) {
            auto* liste = D->findChild<QTreeWidget*>(QStringLiteral("lvLagerorte"));
            zeilen = liste->topLevelItem(0)->childCount(); // the container is left out
            liste->setCurrentItem(liste->topLevelItem(0)->child(0));
            ZAM_Klicken(D, QStringLiteral("btnOK"));
        });
        // The same call without the container flag opens the place list. Picking its first child
        // returns A's info.
        QVERIFY(FDM->Lagerort_waehlen(true, false, -1, info));
        QCOMPARE(zeilen, 1);
        QCOMPARE(info, W.Orte[CPlatzA]);
    }

    void wurmloecherUndBestand()
    {
        // Listed with the upper-case name first.
        W.Wurmloecher = {{CPlatzB, QStringLiteral("WL Süd"), 25}, {CPlatzA, QStringLiteral("wl Nord"), 21}};
        TQIV_StringInttrio_List l;
        QVERIFY(FDM->AlleWurmloecherErmitteln(false, l));
        // Without the flag the fake's order is kept.
        QCOMPARE(l.first().first, QStringLiteral("WL Süd"));
        QVERIFY(FDM->AlleWurmloecherErmitteln(true, l));
        // With the flag "wl Nord" comes first, though it is second in the fake's list.
        QCOMPARE(l.first(), qMakePair(QStringLiteral("wl Nord"), CPlatzA));
        // Both calls share one read, so the list is kept per warehouse.
        QCOMPARE(W.WurmlochLesungen, 1);
        // After the warehouse switch the cleared fake list is read again, so the call fails and
        // empties l.
        FDM->SetAktLager(2); // another warehouse has other wormholes
        W.Wurmloecher.clear();
        QVERIFY(!FDM->AlleWurmloecherErmitteln(true, l));
        QVERIFY(l.isEmpty());

        // Group 1 holds branches 11, 12 and 13: 2 + 0 + 5 = 7, while branch 14's 100 is outside
        // the group. Warehouse 2 has no group, so it gives 0.
        W.BF = {{11, 2}, {13, 5}, {14, 100}};
        QCOMPARE(FDM->Realbestand(1, CProdukt, 3), 7);
        QCOMPARE(FDM->Realbestand(2, CProdukt, 3), 0);
        QCOMPARE(FDM->Realbestand4Filiale(13, CProdukt, 3), 5);
        bool fehler = true;
        // 20 comes from the fake's Id3 * 10 for CPlatzB.
        QCOMPARE(FDM->Lagerbestand(CPlatzB, CProdukt, 3, fehler), 20);
        QVERIFY(!fehler);
        // From here every stock read throws. Each call returns 0 instead of passing the error on,
        // and the names checked below must appear in the log.
        W.BFFehler = true;
        QCOMPARE(FDM->Lagerbestand(CPlatzB, CProdukt, 3, fehler), 0);
        QVERIFY(fehler);
        QCOMPARE(FDM->BestandSuchen(CProdukt, 3, CPlatzB), 0);
        QCOMPARE(FDM->Realbestand(1, CProdukt, 3), 0);
        // No places are known, so this lookup fails and is logged.
        FDM->LagerortInfo(CPlatzA);
        const QString p = Protokoll();
        for (const char* name : {"TDM_Torvik.Lagerbestand", "TDM_Torvik.LageplatzSuchen", "TDM_Torvik.Realbestand",
                                 "TDM_Torvik.LagerortInfo"})
            QVERIFY2(p.contains(QLatin1String(name)), name);
    }
};

QTEST_MAIN(TestBewegung)
#include "tst_bewegung.moc"
