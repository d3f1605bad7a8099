/*
 * Benchmarks the handheld's inventory count on the large demo site by driving the scan field the
 * way a worker does. Messen first registers a scan code for every demo article and opens the
 * device at its menu in the site. Then, per run, it stocks two fresh places with TLauf::Fuellen
 * and times the place scan, the article scans and the booking through TLauf's Scannen and Buchen.
 * The timed lists go to TZAM_Messung::ZeileMitVerhaeltnis, and the counts of fully loaded targets
 * and stored bookings are printed beside them.
 */
#include "TZAM_InventurMessung.h"

#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_Inventur.h"
#include "TState_Menue.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMUtils.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CLager = TZAM_DemoGross::CLager;
constexpr int CArtikel = 500000;

// The runs count places from 40000 on, clear of the other benchmarks' places.
TIntTrio Ort(int n)
{
    // Place n maps to bin 1 + n / 1000 and slot 1 + n % 1000, so n = 40000 gives (CLager, 41, 1)
    // and n = 40001 gives (CLager, 41, 2).
    return TIntTrio(CLager, 1 + n / 1000, 1 + n % 1000);
}

QString Code(int AArtikel)
{
    // The article number is zero-padded to nine digits behind a 9, so 500123 becomes "9000500123",
    // the form the code table gets in Messen.
    return QStringLiteral("9%1").arg(AArtikel, 9, 10, QLatin1Char('0'));
}

double Ms(const QElapsedTimer& AUhr)
{
    return double(AUhr.nsecsElapsed()) / 1e6;
}

class TLauf
{
public:
    TLauf(TZAM_Datenbank& ADb, TfrmMDE& AMaske) : Db(ADb), Maske(AMaske) {}

    // The place holds AArtikel articles in sizes 1 to AGroessen, two pieces each, owned by their
    // branches; what the generator put there is taken off first (branch stock with it).
    void Fuellen(const TIntTrio& AOrt, int AErster, int AArtikel, int AGroessen)
    {
        // Only rows with a positive amount are read, and each is booked out by its own negative
        // quantity under the owner Eigentuemer derives from its article, before the new stock goes
        // in.
        const TZAM_Zeilen alt = Db.Lesen(QStringLiteral("SELECT prod_id2, groesse, menge FROM zam_bestand WHERE "
                                                        "lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? AND menge > 0"),
                                         {AOrt.Id1, AOrt.Id2, AOrt.Id3});
        for (const QVariantList& r : alt.Zeilen())
            TZAM_TestLager::Bestand(Db, AOrt, TInt32Trio(2, r.at(0).toInt(), 0), r.at(1).toInt(), 1, -r.at(2).toInt(),
                                    Eigentuemer(r.at(0).toInt()));
        // With AArtikel = 50 and AGroessen = 4 this books 50 × 4 = 200 lines of two pieces each.
        for (int a = 0; a < AArtikel; ++a) {
            const int artikel = Artikel(AErster + a);
            for (int gr = 1; gr <= AGroessen; ++gr)
                TZAM_TestLager::Bestand(Db, AOrt, TInt32Trio(2, artikel, 0), gr, 1, 2, Eigentuemer(artikel));
        }
    }
    static int Artikel(int i) { return CArtikel + i % TZAM_DemoGross::TUmfang().Artikel; }
    // The owning branch is derived from the article number alone, offset from 901, so Fuellen
    // books stock out and in under the same owner.
    static int Eigentuemer(int AArtikel) { return 901 + AArtikel % TZAM_DemoGross::TUmfang().Filialen; }

    void Scannen(const QString& ACode)
    {
        Maske.edtScannFeld->setText(ACode);
        // Calling the field's exit handler directly runs the scan, and the repaint after it puts
        // the painting into every timed scan.
        Maske.edtScannFeldExit();
        Maske.repaint();
    }
    bool Buchen()
    {
        Maske.AktState()->btnBuchenClick();
        // The booking asks for confirmation, and clicking the dialog's Ja button answers it inside
        // the timed span.
        Maske.findChild<QAbstractButton*>(QStringLiteral("btnJa"))->click();
        Maske.repaint();
        // A booking counts as done only when the inventory state no longer holds a place.
        return !dynamic_cast<TState_Inventur&>(*Maske.AktState()).LagerplatzID().Defined();
    }

    TZAM_Datenbank& Db;
    TfrmMDE& Maske;
};

} // namespace

void TZAM_InventurMessung::Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    const bool sqlite = db.IstSQLite();
    // At most 30 runs, each taking two places and 50 article indices.
    const int laeufe = qMin(ALaeufe, 30);
    for (int i = 0; i < TZAM_DemoGross::TUmfang().Artikel; ++i)
        db.Schreiben(QStringLiteral("INSERT INTO zam_artikel_code (code, art, prod_id1, prod_id2, prod_id3, groesse) "
                                    "VALUES (?, 1, 2, ?, 0, 1) ON CONFLICT DO NOTHING"),
                     {Code(CArtikel + i), CArtikel + i});

    TfrmMDE maske;
    TZAM_Messung::HandgeraetImLager(maske, ADm, CLager);
    QElapsedTimer uhr;
    TLauf lauf(db, maske);

    QList<double> platz, artikel, buchung20, buchung200;
    int geladen = 0;
    for (int n = 0; n < laeufe; ++n) {
        // 200 lines of 50 articles: the place scan, 20 article scans, the booking of all 200.
        const TIntTrio gross = Ort(40000 + 2 * n);
        lauf.Fuellen(gross, 50 * n, 50, 4);
        maske.ChangeState<TState_Inventur>();
        uhr.start();
        lauf.Scannen(zam_TIntTrio2String(gross) + QStringLiteral("00000"));
        platz << Ms(uhr);
        const TVRList* liste = dynamic_cast<TState_Inventur&>(*maske.AktState()).Liste();
        // A run counts as fully loaded only if the list's first row has all 200 target lines as
        // children.
        if (liste && liste->GetRowChild(0) && liste->GetRowChild(0)->GetRowCount() == 200)
            ++geladen;
        for (int a = 0; a < 20; ++a) {
            uhr.start();
            lauf.Scannen(Code(TLauf::Artikel(50 * n + a)));
            artikel << Ms(uhr);
        }
        uhr.start();
        // A failed booking adds no time, so buchung200 can hold fewer entries than there are runs,
        // and the final printout reports both counts.
        if (lauf.Buchen())
            buchung200 << Ms(uhr);

        // 20 lines: each counted one piece more than its target.
        const TIntTrio klein = Ort(40000 + 2 * n + 1);
        lauf.Fuellen(klein, 50 * n + 2000 / 2, 20, 1);
        maske.ChangeState<TState_Inventur>();
        lauf.Scannen(zam_TIntTrio2String(klein) + QStringLiteral("00000"));
        // There are three untimed scans per article against a target of two, so only the booking
        // of the differences is measured below.
        for (int a = 0; a < 20; ++a)
            for (int k = 0; k < 3; ++k)
                lauf.Scannen(Code(TLauf::Artikel(50 * n + 1000 + a)));
        uhr.start();
        if (lauf.Buchen())
            buchung20 << Ms(uhr);
    }
    maske.ChangeState<TState_Menue>();
    // The 200-line booking passes 0, which prints "-" in the target column.
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Inventur: Lagerort-Scan mit 200 Soll-Zeilen"), platz, 100);
    std::printf("(%d von %d Soll-Bestaenden vollstaendig geladen)\n", geladen, laeufe);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Inventur: Artikel-Scan bis zur gemalten Liste"), artikel,
                                      50);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Inventur: 20 Zeilen buchen"), buchung20, 50);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Inventur: 200 Zeilen buchen"), buchung200, 0);
    std::printf("(%lld und %lld von %d Zaehlungen gebucht)\n", qlonglong(buchung20.size()),
                qlonglong(buchung200.size()), laeufe);
}
