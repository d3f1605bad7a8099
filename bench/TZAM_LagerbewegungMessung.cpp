/*
 * Benchmarks the article relocation on the handheld over places spread across the large site.
 * Messen registers the codes of the articles the runs will scan and opens the device in the site.
 * Per run it enters relocation mode, scans a source and a target place, scans the source's first
 * article and books the row, timing each step up to the repaint. It prints three timed rows and
 * two counts, then runs GanzesFach and Paket with their own run caps.
 */
#include "TZAM_LagerbewegungMessung.h"

#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_ManuelleLagerbewegung.h"
#include "TState_ReineLagerBewegung.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMUtils.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CLager = TZAM_DemoGross::CLager;

// The place of run i: spread over the whole site.
TIntTrio Platz(int i)
{
    // Multiplying by 7919 scatters consecutive runs over the site's places; for n = 7919 the place
    // is (CLager, 8, 920).
    const int n = (i * 7919) % TZAM_DemoGross::TUmfang().Plaetze;
    return TIntTrio(CLager, 1 + n / 1000, 1 + n % 1000);
}

// The article code of the size the generator put first on a place (size index 1).
QString Code(const TIntTrio& APlatz)
{
    // This reverses Platz's mapping, so (CLager, 8, 920) gives back n = 7919, and the article is n
    // folded into the demo article range above 500000.
    const int n = (APlatz.Id2 - 1) * 1000 + APlatz.Id3 - 1;
    return QStringLiteral("9%1").arg(500000 + n % TZAM_DemoGross::TUmfang().Artikel, 9, 10, QLatin1Char('0'));
}

double Ms(const QElapsedTimer& AUhr)
{
    return double(AUhr.nsecsElapsed()) / 1e6;
}

} // namespace

void TZAM_LagerbewegungMessung::Messen(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    const bool sqlite = db.IstSQLite();
    // Two places per run, source and target, each get the code of their first article.
    for (int i = 0; i < 2 * ALaeufe; ++i) {
        const TIntTrio p = Platz(i);
        const int n = (p.Id2 - 1) * 1000 + p.Id3 - 1;
        db.Schreiben(QStringLiteral("INSERT INTO zam_artikel_code (code, art, prod_id1, prod_id2, prod_id3, groesse) "
                                    "VALUES (?, 1, 2, ?, 0, 1) ON CONFLICT DO NOTHING"),
                     {Code(p), 500000 + n % TZAM_DemoGross::TUmfang().Artikel});
    }

    TfrmMDE maske;
    TZAM_Messung::HandgeraetImLager(maske, ADm, CLager);
    QElapsedTimer uhr;
    // The first branch of the current warehouse, or -1 when it has none.
    const int filiale = ADm.GetAktLagerFilialen().value(0, -1);
    const auto scannen = [&](const QString& ACode) {
        maske.edtScannFeld->setText(ACode);
        maske.edtScannFeldExit();
        maske.repaint();
    };
    auto& m = maske.Datentraeger_Get().Manuell;
    QList<double> orte, artikel, buchung;
    int gelistet = 0;
    for (int n = 0; n < ALaeufe; ++n) {
        maske.ChangeState<TState_ManuelleLagerbewegung>();
        // The mode is set while in the mode menu, before the relocation state is entered.
        m.Modus = CZAM_LB_Modus_UmlagerungArtikel;
        maske.ChangeState<TState_ReineLagerBewegung>();
        const TIntTrio von = Platz(2 * n), an = Platz(2 * n + 1);
        for (const TIntTrio& ort : {von, an}) {
            // Both place scans are timed alike, so orte holds two figures per run.
            uhr.start();
            scannen(zam_TIntTrio2String(ort) + QStringLiteral("00000"));
            orte << Ms(uhr);
        }
        // The branch chosen before, as the branch selection hands it back.
        m.FFilZuordQuelle = qint16(filiale);
        uhr.start();
        scannen(Code(von));
        artikel << Ms(uhr);
        // The article row under the list's top row.
        const QAbstractItemModel* modell = maske.vtVRList->model();
        // The row is counted only if the scan left the device in the relocation state.
        if (maske.AktStateName() == QLatin1String("TState_ReineLagerBewegung") && modell &&
            modell->rowCount(modell->index(0, 0)) == 1)
            ++gelistet;
        // The row booked: the source keeps its lock until the booking is stored, then the mode menu.
        uhr.start();
        maske.GiveState(StateKlasse<TState_ReineLagerBewegung>())->btnBuchenClick();
        maske.repaint();
        const double zeit = Ms(uhr);
        // Only a return to the mode menu counts as a stored booking.
        if (maske.AktStateName() == QLatin1String("TState_ManuelleLagerbewegung"))
            buchung << zeit;
    }
    maske.ChangeState<TState_ManuelleLagerbewegung>();
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Umlagerung Artikel: Lagerort-Scan bis Kopf"), orte, 50);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Umlagerung Artikel: Artikel-Scan mit Fehlmengentest"),
                                      artikel, 50);
    std::printf("(%d von %d Artikeln in der Liste)\n", gelistet, ALaeufe);
    TZAM_Messung::ZeileMitVerhaeltnis(sqlite, QStringLiteral("Umlagerung Artikel: eine Zeile buchen"), buchung, 50);
    std::printf("(%lld von %d Umlagerungen gebucht)\n", qlonglong(buchung.size()), ALaeufe);
    // GanzesFach runs at most 20 times and Paket at most 100 times.
    GanzesFach(db, maske, qMin(ALaeufe, 20));
    Paket(db, maske, qMin(ALaeufe, 100));
}
