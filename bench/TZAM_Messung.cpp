/*
 * Prints the benchmark tables: a header per engine, then one row per operation with its run count,
 * median, 95th percentile and target in milliseconds. Rows come either from timing a callback
 * repeatedly or from a list of times measured elsewhere. ZeileMitVerhaeltnis keeps the SQLite
 * figures in a static table, so a later PostgreSQL row of the same name prints its ratio. Two
 * helpers set the handheld up in a warehouse and wrap data setup in a transaction.
 */
#include "TZAM_Messung.h"

#include "TZAM_Datenbank.h"

#include "TDM_Torvik.h"
#include "TfrmMDE.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdio>

void TZAM_Messung::Kopf(const QString& AMotor)
{
    // Widths in characters, not bytes: the captions are German.
    const QString kopf = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QStringLiteral("Operation"), -40)
                             .arg(QStringLiteral("Läufe"), 7)
                             .arg(QStringLiteral("Median ms"), 12)
                             .arg(QStringLiteral("95 % ms"), 12)
                             .arg(QStringLiteral("Ziel ms"), 10);
    std::printf("\n%s\n%s\n", qPrintable(AMotor), qPrintable(kopf));
}

void TZAM_Messung::Zeile(const QString& AOperation, int ALaeufe, double AZielMs,
                         const std::function<void()>& AOperationLauf)
{
    QList<double> ms;
    ms.reserve(ALaeufe);
    QElapsedTimer uhr;
    for (int i = 0; i < ALaeufe; ++i) {
        uhr.start();
        AOperationLauf();
        ms << double(uhr.nsecsElapsed()) / 1e6;
    }
    Zeile(AOperation, ms, AZielMs);
}

std::pair<double, double> TZAM_Messung::Zeile(const QString& AOperation, QList<double> AMs, double AZielMs)
{
    if (AMs.isEmpty())
        return {0, 0};
    std::sort(AMs.begin(), AMs.end());
    // For even counts this takes the upper median, so four times give index 2, the third smallest.
    const double median = AMs.at(AMs.size() / 2);
    // The index is floor(size × 0.95), kept below size, so 20 times give index 19, the largest,
    // and 100 times give index 95.
    const double p95 = AMs.at(qMin(AMs.size() - 1, qsizetype(AMs.size() * 0.95)));
    const QString ziel = AZielMs > 0 ? QString::number(AZielMs, 'f', 1) : QStringLiteral("-");
    const QString zeile = QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(AOperation, -40)
                              .arg(AMs.size(), 7)
                              .arg(median, 12, 'f', 3)
                              .arg(p95, 12, 'f', 3)
                              .arg(ziel, 10);
    std::printf("%s\n", qPrintable(zeile));
    std::fflush(stdout);
    return {median, p95};
}

void TZAM_Messung::ZeileMitVerhaeltnis(bool ASQLite, const QString& AOperation, const QList<double>& AMs,
                                       double AZielMs)
{
    // The table is keyed by the operation text and lives for the whole process, so the SQLite pass
    // must run first and use identical captions.
    static QHash<QString, std::pair<double, double>> GSQLite;
    const auto [median, p95] = Zeile(AOperation, AMs, AZielMs);
    if (AMs.isEmpty())
        return;
    if (ASQLite)
        GSQLite[AOperation] = {median, p95};
    else if (const auto s = GSQLite.value(AOperation); s.first > 0 && s.second > 0)
        std::printf("(PostgreSQL/SQLite: Median %.2f, 95 %% %.2f)\n", median / s.first, p95 / s.second);
    std::fflush(stdout);
}

void TZAM_Messung::HandgeraetImLager(TfrmMDE& AMaske, TDM_Torvik& ADm, int ALager)
{
    AMaske.show();
    QElapsedTimer uhr;
    uhr.start();
    // Events are pumped until the menu state is reached or 5 seconds pass, and setup continues
    // either way.
    while (AMaske.AktStateName() != QLatin1String("TState_Menue") && uhr.elapsed() < 5000)
        QCoreApplication::processEvents();
    AMaske.FOptionen.Allgemein.AktLager = ALager;
    AMaske.LagerAnwenden();
    ADm.FMitarbeiter = TIntPair(1, 1);
}

void TZAM_Messung::InTransaktion(TZAM_Datenbank& ADb, const QString& AWofuer, const std::function<void()>& ARumpf)
{
    ADb.TransaktionBeginnen(AWofuer);
    try {
        ARumpf();
        ADb.TransaktionFestschreiben();
    } catch (...) {
        ADb.TransaktionZuruecksetzen();
        throw;
    }
}
