/*
 * Runs a script of input lines against the running program. DateiLaden or ZeilenSetzen parses the
 * lines once into FZeilen. The idle watcher's Bereit signal calls NaechsteZeile, which checks that
 * no line is running (or that the running one waits in a modal form it opened), validates the
 * whole script before the first line, and runs one line through Ausfuehren. A failure writes the
 * reason and the screen text and ends the program with a failure code. Abschluss turns the
 * program's own end into the run's exit code. Once Ende has set FExitCode, no further line runs.
 */
#include "TZAM_SkriptLaeufer.h"

#include "TZAM_SkriptFenster.h"
#include "TZAM_SkriptKlick.h"
#include "ZAMGlobal.h"
#include "ZAMShortCut.h"

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
// A QPointer, so Instanz returns null instead of a dangling pointer once the runner is deleted.
QPointer<TZAM_SkriptLaeufer> GInstanz;

// Written as UTF-8 and flushed at once, so the message is out even if the program exits right
// after.
void Fehlerausgabe(const QString& AText)
{
    const QByteArray b = (AText + u'\n').toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fflush(stderr);
}
} // namespace

TZAM_SkriptLaeufer::TZAM_SkriptLaeufer(QObject* AParent)
    : QObject(AParent), FLeerlauf(new TZAM_SkriptLeerlauf(this))
{
    // A runner created later replaces this one here.
    GInstanz = this;
    FEndeFrist.setSingleShot(true);
    FEndeFrist.setInterval(10000);
    connect(FLeerlauf, &TZAM_SkriptLeerlauf::Bereit, this, &TZAM_SkriptLaeufer::NaechsteZeile);
    TZAM_SkriptFenster::Beobachten();
}

TZAM_SkriptLaeufer::~TZAM_SkriptLaeufer() = default;

TZAM_SkriptLaeufer* TZAM_SkriptLaeufer::Instanz()
{
    return GInstanz;
}

bool TZAM_SkriptLaeufer::AusArgumentenStarten(const QStringList& AArgumente)
{
    const QString option = QStringLiteral("--script");
    QString datei;
    bool gefunden = false;
    // Index 0 is the program name, and only the first occurrence of the option counts.
    for (qsizetype i = 1; i < AArgumente.size() && !gefunden; ++i) {
        if (AArgumente[i] == option) {
            gefunden = true;
            // "--script" as the last argument gives an empty file name, which fails below.
            datei = i + 1 < AArgumente.size() ? AArgumente[i + 1] : QString();
        } else if (AArgumente[i].startsWith(option + u'=')) {
            gefunden = true;
            // "--script=a.txt" gives "a.txt"; "--script=" gives an empty name.
            datei = AArgumente[i].mid(option.size() + 1);
        }
    }
    if (!gefunden)
        return true;
    if (datei.isEmpty()) {
        Fehlerausgabe(QStringLiteral("--script ohne Datei"));
        return false;
    }
    auto* laeufer = new TZAM_SkriptLaeufer(QCoreApplication::instance());
    QString fehler;
    if (!laeufer->DateiLaden(datei, &fehler)) {
        // The runner has not started, so it is deleted here; the caller ends with the file error
        // code.
        delete laeufer;
        Fehlerausgabe(fehler);
        return false;
    }
    laeufer->Starten();
    return true;
}

bool TZAM_SkriptLaeufer::DateiLaden(const QString& ADatei, QString* AFehler)
{
    QFile f(ADatei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (AFehler)
            *AFehler = QStringLiteral("Skriptdatei nicht lesbar: %1 (%2)").arg(ADatei, f.errorString());
        return false;
    }
    QString text = QString::fromUtf8(f.readAll());
    // A UTF-8 byte order mark arrives as U+FEFF at the start and would become part of the first
    // line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    ZeilenSetzen(text.split(u'\n'));
    return true;
}

void TZAM_SkriptLaeufer::ZeilenSetzen(const QStringList& AZeilen)
{
    FZeilen.clear();
    // Numbers count from 1. A line that cannot be parsed is kept as a szFehler entry, which fails
    // the script before any line runs.
    for (qsizetype i = 0; i < AZeilen.size(); ++i)
        FZeilen.append(TZAM_SkriptZeile::Lesen(AZeilen[i], int(i + 1)));
    FNaechste = 0;
}

void TZAM_SkriptLaeufer::Starten()
{
    if (FGestartet)
        return;
    FGestartet = true;
    // With 0 ms, the first attempt comes as soon as the loop is idle.
    FLeerlauf->Abwarten(0);
}

bool TZAM_SkriptLaeufer::Frei() const
{
    if (FLaufend.isEmpty())
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    // A loop deeper than the one the running line began in, with a modal widget that was not the
    // one active when the line began, means the line opened that form and waits in it.
    return QThread::currentThread()->loopLevel() > FLaufend.last().Ebene && modal &&
           modal != FLaufend.last().Modal;
}

// Only from the idle watcher: at the top of an idle event loop.
void TZAM_SkriptLaeufer::NaechsteZeile()
{
    // Nothing runs once the exit code is set or while "ende" waits.
    if (FExitCode >= 0 || FEndeErwartet)
        return;
    if (!Frei()) {
        FLeerlauf->Abwarten(FPause);
        return;
    }
    if (!FErsteZeileLief) {
        // The first window may still be on its way (start-up message, log-on dialog).
        if (!TZAM_SkriptFenster::AktivesFenster()) {
            // Polls at least every 10 ms for the first window, even with a pause of 0.
            FLeerlauf->Abwarten(qMax(FPause, 10));
            return;
        }
        FErsteZeileLief = true;
        const TZAM_SkriptZeile* ende = nullptr;
        for (const TZAM_SkriptZeile& z : FZeilen) {
            if (z.Art() == TZAM_SkriptZeile::szFehler) {
                Scheitern(z.Fehler());
                return;
            }
            if (ende && z.Art() != TZAM_SkriptZeile::szLeer) {
                Scheitern(QStringLiteral("Zeile nach ende (Zeile %1, ende in Zeile %2)")
                              .arg(z.Nummer())
                              .arg(ende->Nummer()));
                return;
            }
            if (z.Art() == TZAM_SkriptZeile::szEnde)
                ende = &z;
        }
    }
    // Empty lines are skipped; past the last line the script succeeds with code 0.
    FNaechste = NaechsteNichtLeere();
    if (FNaechste >= FZeilen.size()) {
        Ende(CSkriptExit_Ok);
        return;
    }
    // The index moves on before the line runs, so a nested call from a modal loop takes the
    // following line, not this one again.
    const TZAM_SkriptZeile zeile = FZeilen[FNaechste++];
    if (zeile.Art() == TZAM_SkriptZeile::szEnde) {
        EndeAbwarten(zeile);
        return;
    }
    TZAM_SkriptFenster::Aktivieren();
    // Awaited first: a line that opens a modal form returns only when the form closes.
    FLeerlauf->Vergessen();
    // A wait line of 500 ms with the default pause of 30 schedules the next attempt after 530 ms.
    FLeerlauf->Abwarten(zeile.Art() == TZAM_SkriptZeile::szWarten ? zeile.Millisekunden() + FPause : FPause);
    // Lets Frei recognise a modal form opened by this line.
    FLaufend.append({QThread::currentThread()->loopLevel(), QApplication::activeModalWidget()});
    const QString fehler = Ausfuehren(zeile);
    // Lines run from a nested loop have already removed their own entries, so the last entry is
    // this line's.
    FLaufend.removeLast();
    if (!fehler.isEmpty())
        Scheitern(fehler);
}

qsizetype TZAM_SkriptLaeufer::NaechsteNichtLeere() const
{
    qsizetype i = FNaechste;
    while (i < FZeilen.size() && FZeilen[i].Art() == TZAM_SkriptZeile::szLeer)
        ++i;
    return i;
}

// No line follows: the program must end by itself (idle termination, or the end a line before
// asked for) within the deadline.
void TZAM_SkriptLaeufer::EndeAbwarten(const TZAM_SkriptZeile& AZeile)
{
    // The idle watcher stops, so no further line runs; only the deadline or Abschluss ends the run
    // from here.
    FEndeErwartet = true;
    FLeerlauf->Stoppen();
    const int nummer = AZeile.Nummer();
    connect(&FEndeFrist, &QTimer::timeout, this, [this, nummer] {
        Scheitern(QStringLiteral("ende fehlgeschlagen: das Programm läuft nach %1 ms noch (Zeile %2)")
                      .arg(FEndeFrist.interval())
                      .arg(nummer));
    });
    FEndeFrist.start();
}

int TZAM_SkriptLaeufer::Abschluss(int AProgrammCode)
{
    // Without a started run, the program's code passes through. After Ende, the code Ende set wins
    // over the program's.
    if (FExitCode >= 0 || !FGestartet)
        return FExitCode >= 0 ? FExitCode : AProgrammCode;
    FEndeFrist.stop();
    FLeerlauf->Stoppen();
    const qsizetype offen = NaechsteNichtLeere();
    // The end counts as the program's own while "ende" waits, after the last line, or with only
    // "ende" still ahead.
    if (FEndeErwartet || offen >= FZeilen.size() || FZeilen[offen].Art() == TZAM_SkriptZeile::szEnde) {
        FExitCode = AProgrammCode;
        return FExitCode;
    }
    Schreiben({QStringLiteral("Skript endete vor Zeile %1").arg(FZeilen[offen].Nummer())});
    FExitCode = CSkriptExit_Vorzeitig;
    return FExitCode;
}

QString TZAM_SkriptLaeufer::Ausfuehren(const TZAM_SkriptZeile& AZeile)
{
    const QString stelle = QStringLiteral(" (Zeile %1)").arg(AZeile.Nummer());
    // Each key looks for its target again: a key may move the focus or open a window.
    auto senden = [&](const TZAM_SkriptTaste& ATaste) {
        QWidget* ziel = TZAM_SkriptFenster::Tastenziel();
        if (!ziel)
            return false;
        ATaste.Senden(ziel);
        return true;
    };
    auto tippen = [&](const QString& AText) {
        // Each code point becomes one key; a key without a target stops the rest of the text.
        for (char32_t c : AText.toUcs4())
            if (!senden(TZAM_SkriptTaste::AusZeichen(c)))
                return false;
        return true;
    };
    const QString keinFenster = QStringLiteral("kein Fenster für Tasten") + stelle;

    switch (AZeile.Art()) {
    case TZAM_SkriptZeile::szTaste:
        return senden(AZeile.Taste()) ? QString() : QStringLiteral("key fehlgeschlagen: ") + keinFenster;
    case TZAM_SkriptZeile::szTippen:
        return tippen(AZeile.Argument()) ? QString() : QStringLiteral("type fehlgeschlagen: ") + keinFenster;
    case TZAM_SkriptZeile::szScan: {
        // An empty prefix: a scanner that sends none.
        const QKeySequence praefix = FScanPraefix.value_or(ZAMScanPraefix());
        // The prefix (unless empty), then the text, then the terminator; the && chain stops at the
        // first key without a target.
        const bool ok = (praefix.isEmpty() || senden(TZAM_SkriptTaste::AusKombination(praefix[0]))) &&
                        tippen(AZeile.Argument()) &&
                        senden(TZAM_SkriptTaste::AusKombination(QKeyCombination(FScanEnde)));
        return ok ? QString() : QStringLiteral("scan fehlgeschlagen: ") + keinFenster;
    }
    case TZAM_SkriptZeile::szKlick: {
        // Klicken receives the script's active window, which may be null.
        const QString fehler = TZAM_SkriptKlick::Klicken(TZAM_SkriptFenster::AktivesFenster(), AZeile.Argument());
        return fehler.isEmpty() ? fehler : fehler + stelle;
    }
    case TZAM_SkriptZeile::szDump:
        Schreiben(TZAM_BildschirmText::Zeilen());
        return {};
    case TZAM_SkriptZeile::szErwarten:
        // The shown texts only: an object name is not on screen.
        if (TZAM_BildschirmText::Text(nullptr, false).contains(AZeile.Argument()))
            return {};
        // The argument is a substring of all shown text, so "Summe" passes when "Summe: 5" is on
        // screen.
        return QStringLiteral("expect fehlgeschlagen: ") + AZeile.Argument() + stelle;
    case TZAM_SkriptZeile::szFehler:
        return AZeile.Fehler();
    // Nothing to do here: "ende" and wait lines are handled in NaechsteZeile, and empty lines are
    // skipped.
    case TZAM_SkriptZeile::szEnde:
    case TZAM_SkriptZeile::szWarten:
    case TZAM_SkriptZeile::szLeer:
        break;
    }
    return {};
}

void TZAM_SkriptLaeufer::Scheitern(const QString& AGrund)
{
    // The reason comes first, then the current screen text, which shows where the script stopped.
    QStringList zeilen{AGrund};
    zeilen += TZAM_BildschirmText::Zeilen();
    Schreiben(zeilen);
    Ende(CSkriptExit_Fehler);
}

void TZAM_SkriptLaeufer::Ende(int AExitCode)
{
    // Only the first end counts; later failures and ends are ignored.
    if (FExitCode >= 0)
        return;
    FExitCode = AExitCode;
    FLeerlauf->Stoppen();
    FEndeFrist.stop();
    // The test hook comes first, then the program's own termination, and only without either does
    // Qt quit directly.
    if (FBeenden) {
        FBeenden(AExitCode);
    } else if (IZAM_Programm* programm = ZAMDienste().Programm) {
        programm->Beenden(AExitCode);
    } else {
        // Closing the last window would quit with 0 and overwrite the code; every loop ends with it.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        auto beenden = [AExitCode] {
            QCoreApplication::exit(AExitCode);
            QApplication::closeAllWindows();
        };
        beenden();
        // An end inside a start-up dialog: the entry still goes on to QApplication::exec().
        auto* nachhut = new QTimer(QCoreApplication::instance());
        // The timer keeps firing every 50 ms, so the exit also reaches an event loop that is
        // entered later.
        connect(nachhut, &QTimer::timeout, nachhut, beenden);
        nachhut->start(50);
    }
}

void TZAM_SkriptLaeufer::Schreiben(const QStringList& AZeilen)
{
    // The lines are joined by newlines and always end with one; standard output is flushed so a
    // reader sees them before the program ends.
    const QString text = AZeilen.join(u'\n') + u'\n';
    if (FAusgabe) {
        FAusgabe(text);
        return;
    }
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fflush(stdout);
}
