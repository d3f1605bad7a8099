/*
 * Manages locks on objects that several programs share through one database, either SQLite or
 * PostgreSQL. Each locked key has one anchor row in zam_sperre, owned by a session family, and one
 * holder row per session in zam_sperre_halter. Construction opens the database, applies the
 * migrations, registers a zam_sitzung row for this program and builds the heartbeat that keeps
 * that row alive; Beenden releases this session's holders and deletes the row. Public calls run
 * through Geprueft, which throws once the session is lost, and InTransaktion, which joins an open
 * transaction. Halter judges holders dead by pid on the same machine and boot, or by heartbeat
 * silence, so that their locks can be taken over; Erneuern continues under a fresh session of the
 * same family.
 */
#include "TZAM_SperrService.h"

#include "EZAM_Exception.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Herzschlag.h"
#include "TZAM_Migrationen.h"
#include "TZAM_Schema.h"
#include "TZAM_Werteliste.h"
#include "ZAMInfoKoords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <type_traits>
#include <unistd.h>

namespace {

// Lock kind used by the Absort calls, whose keys end in the holding session's id, so several
// sessions can hold the same prefix at once.
const QString CAbsort = QStringLiteral("ABSORT");
// Appended to a condition on zam_sperre so that a delete removes only anchors no session holds any
// more; the condition must therefore name zam_sperre columns unaliased.
const QString COhneHalter = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM zam_sperre_halter h "
                                           "WHERE h.art = zam_sperre.art AND h.schluessel = zam_sperre.schluessel)");

// Signal 0 only probes. Success, or EPERM (the process exists but belongs to someone else), counts
// as alive; a pid at or below zero is never sent, since kill would then address a process group or
// every process.
bool ProzessLebt(qint64 APid)
{
    if (APid <= 0)
        return false;
    return ::kill(pid_t(APid), 0) == 0 || errno == EPERM;
}

// A pid names the same process only within one boot and one pid namespace; empty when unknown.
QString PidRaum()
{
    const QByteArray boot = QSysInfo::bootUniqueId();
    char ns[64] = {};
    // readlink does not terminate the buffer, so its length n is passed on; the buffer starts
    // zeroed and keeps one spare byte.
    const ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
    // Without a boot id the result is empty, which makes Halter skip the pid test; a failed
    // readlink leaves only the boot id and the slash.
    if (boot.isEmpty())
        return QString();
    return QString::fromLatin1(boot) + u'/' + QString::fromLatin1(ns, n > 0 ? int(n) : 0);
}

// The prefix keeps the GP locks of a kind apart from plain object locks with the same kind name.
QString GPArt(const QString& AArt) { return QStringLiteral("GP:") + AArt; }

} // namespace

// The connection name carries this object's address, so several services in one process get
// distinct connections. The session must exist before the heartbeat is built with its id; the
// machine id falls back to the system's when the settings give none.
TZAM_SperrService::TZAM_SperrService(const TZAM_DBKonfig& AKonfig, const QString& ATerminal,
                                     const TEinstellungen& AEinstellungen)
    : FDb(std::make_unique<TZAM_Datenbank>(AKonfig.FuerSperren(), QStringLiteral("zam_sperren_%1").arg(quintptr(this)))),
      FEinst(AEinstellungen), FTerminal(ATerminal),
      FMaschine(AEinstellungen.Maschine.isEmpty() ? QString::fromLatin1(QSysInfo::machineUniqueId())
                                                  : AEinstellungen.Maschine),
      FBoot(PidRaum())
{
    FDb->Oeffnen();
    TZAM_Migrationen::Anwenden(*FDb, QStringLiteral("sperren"), TZAM_Schema::Sperren());
    SitzungOeffnen();
    // Built even when it is not started, because Halter calls StillMs on it for every holder row.
    FHerzschlag = std::make_unique<TZAM_Herzschlag>(FDb->Konfig(), FSitzung, FEinst.HerzschlagMs,
                                                    FEinst.UhrVersatzSekunden);
    if (FEinst.MitHerzschlag)
        FHerzschlag->start();
}

// Beenden is noexcept, so destruction never throws even when the database is unreachable.
TZAM_SperrService::~TZAM_SperrService() { Beenden(); }

void TZAM_SperrService::SitzungOeffnen()
{
    // The family is named by its first session: the parent's, or this program's first one, which
    // it keeps after a lost session so that its urgent-request instance still belongs to it.
    const qint64 familie = FEinst.ElternSitzung > 0 ? FEinst.ElternSitzung : FFamilie;
    // RETURNING id yields the new session's id in the same statement. The pid comes from the
    // settings when set, otherwise from this process; gestartet and herzschlag both start at the
    // offset-corrected now.
    const TZAM_Zeilen z = FDb->SchreibenMitErgebnis(
        QStringLiteral("INSERT INTO zam_sitzung (host, maschine, boot, pid, terminal, eltern, benutzer, benutzer_name, "
                       "gestartet, herzschlag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"),
        {QSysInfo::machineHostName(), FMaschine, FBoot, FEinst.Pid > 0 ? FEinst.Pid : QCoreApplication::applicationPid(),
         FTerminal, familie > 0 ? QVariant(familie) : QVariant(),
         FBenutzer.IsNull() ? QString() : FBenutzer.ToTextUnformatted(9), FBenutzerName, Jetzt(), Jetzt()});
    FSitzung = z.Wert(0, 0).toLongLong();
    // Example: with no parent and FFamilie zero, a new session with id 17 makes the family 17; a
    // later call after a loss inserts eltern 17 and gets, say, id 23, while FFamilie stays 17.
    FFamilie = familie > 0 ? familie : FSitzung;
    FVerloren = false;
}

void TZAM_SperrService::Beenden() noexcept
{
    // The heartbeat stops before the session row goes. FSitzung set to zero makes a second call,
    // such as the destructor's after an explicit call, return early.
    if (FHerzschlag) {
        FHerzschlag->Anhalten();
        FHerzschlag.reset();
    }
    if (FSitzung == 0)
        return;
    try {
        EigeneFreigeben();
        FDb->Schreiben(QStringLiteral("DELETE FROM zam_sitzung WHERE id = ?"), {FSitzung});
    } catch (...) {
        // The session row stays behind; other programs see it dead after the timeout.
    }
    FSitzung = 0;
    FDb->Schliessen();
}

// Lost either through an earlier Verloren or as the heartbeat reports; no database access, unlike
// SitzungWeg, which also checks that the row still exists.
bool TZAM_SperrService::SitzungVerloren() const { return FVerloren || (FHerzschlag && FHerzschlag->Verloren()); }

bool TZAM_SperrService::SitzungDa(qint64 ASitzung)
{
    return FDb->LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_sitzung WHERE id = ?"), {ASitzung}, 0).toInt() > 0;
}

bool TZAM_SperrService::SitzungWeg() { return SitzungVerloren() || !SitzungDa(FSitzung); }

void TZAM_SperrService::Pruefen()
{
    if (SitzungWeg())
        Verloren();
}

// FVerloren stays set until SitzungOeffnen clears it; callers rely on this never returning.
void TZAM_SperrService::Verloren()
{
    FVerloren = true;
    throw EZAM_Exception(CZAM_Info_Fehler_Sperre_SitzungVerloren, QStringLiteral("Sitzung %1").arg(FSitzung));
}

// Checks the session before the body and again when the body throws an EZAM_Exception, so a loss
// during the body surfaces as the session-lost error instead of the statement's; other exceptions
// pass unchecked.
template <class F>
auto TZAM_SperrService::Geprueft(F&& ARumpf) -> decltype(ARumpf())
{
    Pruefen();
    try {
        return ARumpf();
    } catch (const EZAM_Exception&) {
        Pruefen(); // a failure because the session went meanwhile is that loss
        throw;
    }
}

template <class F>
auto TZAM_SperrService::InTransaktion(F&& ARumpf) -> decltype(ARumpf())
{
    // Nested calls join the outer transaction, so commit and rollback happen only at the outermost
    // level, and an exception from an inner body rolls back everything.
    if (FDb->InTransaktion())
        return ARumpf();
    // A failed statement abandons the whole lock change: its reads need no savepoints.
    const TZAM_Datenbank::TLesenOhneSicherung ohneSicherung(*FDb);
    FDb->TransaktionBeginnen();
    try {
        // A void body has no result to hold across the commit, hence the split.
        if constexpr (std::is_void_v<decltype(ARumpf())>) {
            ARumpf();
            FDb->TransaktionFestschreiben();
        } else {
            auto e = ARumpf();
            FDb->TransaktionFestschreiben();
            return e;
        }
    } catch (...) {
        FDb->TransaktionZuruecksetzen();
        throw;
    }
}

// Seconds since the epoch shifted by the configured clock offset; session start, heartbeat and
// lock age are all written on this corrected clock.
qint64 TZAM_SperrService::Jetzt() const { return QDateTime::currentSecsSinceEpoch() + FEinst.UhrVersatzSekunden; }

void TZAM_SperrService::SetBenutzer(const TIntPair& ABenutzer, const QString& AName)
{
    // Kept locally too, so that holder rows and any session opened later carry the user in the
    // same ToTextUnformatted(9) form.
    FBenutzer = ABenutzer;
    FBenutzerName = AName;
    FDb->Schreiben(QStringLiteral("UPDATE zam_sitzung SET benutzer = ?, benutzer_name = ? WHERE id = ?"),
                   {ABenutzer.ToTextUnformatted(9), AName, FSitzung});
}

// Returns one entry per holder row, and one with Sitzung 0 for an anchor without holders (the LEFT
// JOINs yield nulls). In prefix mode substr compares the first ASchluessel.size() characters; an
// empty prefix gives length 0, which matches every key of the kind.
QList<TZAM_SperrService::THalter> TZAM_SperrService::Halter(const QString& AArt, const QString& ASchluessel,
                                                            bool APraefix)
{
    const QString bedingung = APraefix ? QStringLiteral("a.art = ? AND substr(a.schluessel, 1, ?) = ?")
                                       : QStringLiteral("a.art = ? AND a.schluessel = ?");
    const QVariantList werte = APraefix ? QVariantList{AArt, int(ASchluessel.size()), ASchluessel}
                                        : QVariantList{AArt, ASchluessel};
    const TZAM_Zeilen z = FDb->Lesen(
        QStringLiteral("SELECT a.schluessel, a.familie, h.sitzung, h.benutzer, h.benutzer_name, s.zaehler, "
                       "s.maschine, s.boot, s.pid FROM zam_sperre a "
                       "LEFT JOIN zam_sperre_halter h ON h.art = a.art AND h.schluessel = a.schluessel "
                       "LEFT JOIN zam_sitzung s ON s.id = h.sitzung WHERE ") +
            bedingung + QStringLiteral(" ORDER BY a.seit, a.schluessel, h.sitzung"),
        werte);
    QList<THalter> halter;
    for (int i = 0; i < z.Anzahl(); ++i) {
        THalter h;
        h.Schluessel = z.Wert(i, 0).toString();
        // Compares the anchor's family, so every session of this family, not only this one, counts
        // as own.
        h.Eigen = z.Wert(i, 1).toLongLong() == FFamilie;
        h.Sitzung = z.Wert(i, 2).toLongLong();
        h.Benutzer = z.Wert(i, 3).toString();
        h.Name = z.Wert(i, 4).toString();
        h.Zaehler = z.Wert(i, 5).toLongLong();
        // The pid means something only on this machine in this boot; the silence of the counter
        // is measured on this program's own clock, whatever the holder's wall clock says.
        const bool hier = !FMaschine.isEmpty() && !FBoot.isEmpty() && z.Wert(i, 6).toString() == FMaschine &&
                          z.Wert(i, 7).toString() == FBoot;
        // Dead means not own and either no holder at all, a pid on this machine and boot that no
        // longer runs, or a counter silent beyond the timeout. Example: TimeoutSekunden 30 marks a
        // holder dead once StillMs exceeds 30000.
        h.Tot = !h.Eigen && (h.Sitzung == 0 || (hier && !ProzessLebt(z.Wert(i, 8).toLongLong())) ||
                             FHerzschlag->StillMs(h.Sitzung, h.Zaehler) > FEinst.TimeoutSekunden * 1000LL);
        halter << h;
    }
    return halter;
}

// True when the session row is gone, whether deleted here or already by someone else; false means
// the session beat again and is alive.
bool TZAM_SperrService::SitzungEntfernen(const THalter& AHalter)
{
    // Only while it is still dead: a beat that came back in between moved the counter.
    if (FDb->Schreiben(QStringLiteral("DELETE FROM zam_sitzung WHERE id = ? AND zaehler = ?"),
                       {AHalter.Sitzung, AHalter.Zaehler}) == 1)
        return true;
    return !SitzungDa(AHalter.Sitzung);
}

// On PostgreSQL a change of a lock's holders first locks the lock rows it depends on, so that the
// statements after it see every holder that joined meanwhile. SQLite's transaction holds the file.
void TZAM_SperrService::AnkerSperren(const QString& ABedingung, const QVariantList& AWerte)
{
    // The selected rows are discarded; only their row locks matter. ORDER BY makes every program
    // lock overlapping sets in the same order, which avoids deadlocks between them.
    if (!FDb->IstSQLite())
        FDb->Lesen(QStringLiteral("SELECT art FROM zam_sperre WHERE ") + ABedingung +
                       QStringLiteral(" ORDER BY art, schluessel FOR UPDATE"),
                   AWerte);
}

// Deletes the matching anchors that no longer have a holder, after locking them so that no holder
// can join in between.
void TZAM_SperrService::LeereEntfernen(const QString& ABedingung, const QVariantList& AWerte)
{
    InTransaktion([&] {
        AnkerSperren(ABedingung, AWerte);
        FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre WHERE ") + ABedingung + COhneHalter, AWerte);
    });
}

void TZAM_SperrService::EigeneFreigeben()
{
    // Only this session's holder rows go; anchors stay while another session of the family still
    // holds them.
    InTransaktion([&] {
        AnkerSperren(QStringLiteral("familie = ?"), {FFamilie});
        FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre_halter WHERE sitzung = ?"), {FSitzung});
        LeereEntfernen(QStringLiteral("familie = ?"), {FFamilie});
    });
}

// Prefers the stored name, then the user text when it parses to a non-null pair, else the session
// id; a holderless anchor thus shows as "Sitzung 0".
QString TZAM_SperrService::HalterText(const THalter& AHalter)
{
    if (!AHalter.Name.isEmpty())
        return AHalter.Name;
    if (!AHalter.Benutzer.isEmpty() && !TIntPair::FromTextSecure(AHalter.Benutzer).IsNull())
        return AHalter.Benutzer;
    return QStringLiteral("Sitzung %1").arg(AHalter.Sitzung);
}

// One attempt within a transaction: seGesperrt when this session now holds the key, seBelegt with
// the holder text when a live holder blocks it, and seNochmal when the anchor vanished between the
// failed insert and the read, so the caller retries.
TZAM_SperrService::TErgebnis TZAM_SperrService::SperrenEinmal(const QString& AArt, const QString& ASchluessel,
                                                              const QString& ABenutzer, QString* AHalter)
{
    // True only when this call created the anchor; with ON CONFLICT DO NOTHING an existing anchor
    // yields zero rows instead of an error.
    auto anker = [&] {
        return FDb->Schreiben(QStringLiteral("INSERT INTO zam_sperre (art, schluessel, familie, seit) "
                                             "VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING"),
                              {AArt, ASchluessel, FFamilie, Jetzt()}) == 1;
    };
    if (!anker()) {
        const QString bedingung = QStringLiteral("art = ? AND schluessel = ?");
        AnkerSperren(bedingung, {AArt, ASchluessel});
        const QVariant familie =
            FDb->LesenWert(QStringLiteral("SELECT familie FROM zam_sperre WHERE ") + bedingung, {AArt, ASchluessel});
        if (!familie.isValid())
            return seNochmal; // released in between
        // An anchor of another family passes over only when every holder is dead; a holderless
        // entry counts as dead, and a dead session that cannot be removed because it beat again
        // blocks like a live one.
        if (familie.toLongLong() != FFamilie) {
            for (const THalter& h : Halter(AArt, ASchluessel, false)) {
                if (!h.Tot || (h.Sitzung != 0 && !SitzungEntfernen(h))) {
                    if (AHalter)
                        *AHalter = HalterText(h);
                    return seBelegt;
                }
            }
            // Every holder is gone: the lock passes to this family.
            FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre WHERE art = ? AND schluessel = ?"), {AArt, ASchluessel});
            // Recreated for this family with a fresh seit.
            anker();
        }
    }
    // The row only goes in while this session exists; an existing row of this session is fine.
    const int n = FDb->Schreiben(
        QStringLiteral("INSERT INTO zam_sperre_halter (art, schluessel, familie, sitzung, benutzer, benutzer_name) "
                       "SELECT ?, ?, ?, id, ?, ? FROM zam_sitzung WHERE id = ? ON CONFLICT DO NOTHING"),
        {AArt, ASchluessel, FFamilie, ABenutzer, FBenutzerName, FSitzung});
    // Zero inserted rows mean either that the holder row already exists or that the session row is
    // gone; the count tells them apart, and only the latter is a loss.
    if (n == 0 && FDb->LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_sperre_halter "
                                                "WHERE art = ? AND schluessel = ? AND sitzung = ?"),
                                 {AArt, ASchluessel, FSitzung}, 0)
                          .toInt() == 0)
        Verloren();
    return seGesperrt;
}

bool TZAM_SperrService::Sperren(const QString& AArt, const QString& ASchluessel, const QString& ABenutzer,
                                QString* AHalter)
{
    return Geprueft([&] {
        // Up to three attempts, each its own transaction unless one is already open; only
        // seNochmal retries. After three of them the key counts as not taken, and AHalter is
        // cleared since no holder is known.
        for (int versuch = 0; versuch < 3; ++versuch) {
            const TErgebnis e = InTransaktion([&] { return SperrenEinmal(AArt, ASchluessel, ABenutzer, AHalter); });
            if (e != seNochmal)
                return e == seGesperrt;
        }
        if (AHalter)
            *AHalter = QString();
        return false;
    });
}

bool TZAM_SperrService::LockObjekt(const QString& AArt, const QString& ASchluessel)
{
    return Sperren(AArt, ASchluessel, FBenutzer.ToTextUnformatted(9), nullptr);
}

void TZAM_SperrService::UnlockObjekt(const QString& AArt, const QString& ASchluessel, bool AAuchFremde,
                                     bool AMussGesperrtSein)
{
    // AAuchFremde removes the lock whatever family holds it; AMussGesperrtSein turns a key that
    // was not held into an error, thrown after the change has been written.
    const bool gesperrt =
        Geprueft([&] { return InTransaktion([&] { return EntsperrenEinmal(AArt, ASchluessel, AAuchFremde); }); });
    if (!gesperrt && AMussGesperrtSein)
        throw EZAM_Exception(CZAM_Info_Fehler_Sperre, QStringLiteral("%1 %2 ist nicht gesperrt").arg(AArt, ASchluessel));
}

// Returns whether the key was held before the call.
bool TZAM_SperrService::EntsperrenEinmal(const QString& AArt, const QString& ASchluessel, bool AAuchFremde)
{
    const QString bedingung = QStringLiteral("art = ? AND schluessel = ?");
    const QVariantList werte{AArt, ASchluessel};
    // Reading the lock row locks it on PostgreSQL (the anchor of AnkerSperren).
    const qint64 familie = FDb->LesenWert(QStringLiteral("SELECT familie FROM zam_sperre WHERE ") + bedingung +
                                              (FDb->IstSQLite() ? QString() : QStringLiteral(" FOR UPDATE")),
                                          werte, 0)
                               .toLongLong();
    auto gehalten = [&] {
        return FDb->LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_sperre_halter WHERE ") + bedingung, werte, 0)
                   .toInt() > 0;
    };
    // A forced release deletes only the anchor row and reports whether any holder existed before.
    if (AAuchFremde) {
        const bool war = gehalten();
        FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre WHERE ") + bedingung, werte);
        return war;
    }
    // A lock of another family is left alone and reported as not held, even when sessions of that
    // family hold it.
    if (familie != FFamilie)
        return false;
    // A relative that holds it too keeps it.
    const bool eigener = FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre_halter WHERE ") + bedingung +
                                            QStringLiteral(" AND sitzung = ?"),
                                        werte + QVariantList{FSitzung}) > 0;
    // Example: this session has no holder row but a sibling of the family does, so eigener is
    // false and gehalten true; true is returned, and the anchor stays because COhneHalter finds
    // the sibling's row.
    const bool war = eigener || gehalten();
    FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre WHERE ") + bedingung + COhneHalter, werte);
    return war;
}

bool TZAM_SperrService::LockObjekte(const QString& AArt, const QStringList& ASchluessel, int& AGescheitert)
{
    // All or nothing: either every key ends up held and AGescheitert is -1, or the transaction
    // rolls back and AGescheitert is the index of the key that failed. A busy key returns false at
    // once; seNochmal retries the whole batch, up to three times.
    AGescheitert = -1;
    const QString benutzer = FBenutzer.ToTextUnformatted(9);
    // One that cannot be taken takes the others back with the transaction.
    struct TTeilweise
    {
        int Index;
        bool Nochmal;
    };
    return Geprueft([&] {
        for (int versuch = 0; versuch < 3; ++versuch) {
            try {
                InTransaktion([&] {
                    // The anchors nobody holds go in at once, with this session's holders; a key
                    // held already takes the single way.
                    QVariantList werte;
                    QStringList zeilen;
                    for (const QString& k : ASchluessel) {
                        zeilen << QStringLiteral("(?, ?, ?, ?)");
                        werte << AArt << k << FFamilie << Jetzt();
                    }
                    QStringList frei;
                    // One multi-row insert creates every free anchor; RETURNING lists only the
                    // keys that this insert created.
                    for (const QVariantList& z :
                         FDb->SchreibenMitErgebnis(QStringLiteral("INSERT INTO zam_sperre (art, schluessel, familie, "
                                                                  "seit) VALUES ") +
                                                       zeilen.join(QStringLiteral(", ")) +
                                                       QStringLiteral(" ON CONFLICT DO NOTHING RETURNING schluessel"),
                                                   werte)
                             .Zeilen())
                        frei << z.at(0).toString();
                    // Keys that already had an anchor go through SperrenEinmal, which may take
                    // over a dead lock; a failure throws TTeilweise, and InTransaktion rolls back
                    // the anchors just inserted.
                    for (int i = 0; i < ASchluessel.size(); ++i)
                        if (!frei.contains(ASchluessel.at(i)))
                            if (const TErgebnis e = SperrenEinmal(AArt, ASchluessel.at(i), benutzer, nullptr);
                                e != seGesperrt)
                                throw TTeilweise{i, e == seNochmal};
                    if (frei.isEmpty())
                        return;
                    // The holders go in only while this session exists.
                    QVariantList halter{benutzer, FBenutzerName, FSitzung, AArt, FFamilie};
                    for (const QString& k : std::as_const(frei))
                        halter << k;
                    // The JOIN on this session's id adds nothing once the session row is gone; a
                    // count below the number of free keys is treated as loss.
                    if (FDb->Schreiben(QStringLiteral("INSERT INTO zam_sperre_halter (art, schluessel, familie, sitzung, "
                                                      "benutzer, benutzer_name) SELECT s.art, s.schluessel, s.familie, "
                                                      "z.id, ?, ? FROM zam_sperre s JOIN zam_sitzung z ON z.id = ? "
                                                      "WHERE s.art = ? AND s.familie = ? AND s.schluessel IN (") +
                                           zam_Platzhalter(frei.size()) + QStringLiteral(") ON CONFLICT DO NOTHING"),
                                       halter) != frei.size())
                        Verloren();
                });
                AGescheitert = -1;
                return true;
            } catch (const TTeilweise& t) {
                AGescheitert = t.Index;
                if (!t.Nochmal)
                    return false;
            }
        }
        return false;
    });
}

void TZAM_SperrService::UnlockObjekte(const QString& AArt, const QStringList& ASchluessel)
{
    // Empty input returns before any session check or database access.
    if (ASchluessel.isEmpty())
        return;
    const QString liste = QStringLiteral(" AND schluessel IN (") + zam_Platzhalter(ASchluessel.size()) + u')';
    QVariantList schluessel;
    for (const QString& k : ASchluessel)
        schluessel << k;
    Geprueft([&] {
        InTransaktion([&] {
            // This family's: its holder goes, and the anchor with it when nobody else holds it.
            const QString eigene = QStringLiteral("art = ? AND familie = ?") + liste;
            // Keys whose anchor belongs to another family match nothing and are skipped silently.
            const QVariantList werte = QVariantList{AArt, FFamilie} + schluessel;
            AnkerSperren(eigene, werte);
            FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre_halter WHERE sitzung = ? AND art = ? AND schluessel IN "
                                          "(SELECT schluessel FROM zam_sperre WHERE ") +
                               eigene + u')',
                           QVariantList{FSitzung, AArt} + werte);
            FDb->Schreiben(QStringLiteral("DELETE FROM zam_sperre WHERE ") + eigene + COhneHalter, werte);
        });
    });
}

// True when a live holder of another family exists; dead holders are ignored here but, unlike in
// Sperren, not cleaned up.
bool TZAM_SperrService::IsLockedOtherObjekt(const QString& AArt, const QString& ASchluessel, QString* AHalter)
{
    return Geprueft([&] {
        for (const THalter& h : Halter(AArt, ASchluessel, false)) {
            if (h.Eigen || h.Tot)
                continue;
            if (AHalter)
                *AHalter = HalterText(h);
            return true;
        }
        return false;
    });
}

QSet<QString> TZAM_SperrService::FremdGesperrt(const QString& AArt)
{
    return Geprueft([&] {
        QSet<QString> schluessel;
        // The empty prefix makes Halter match every key of the kind, so the set holds all keys of
        // AArt with a live foreign holder.
        for (const THalter& h : Halter(AArt, QString(), true))
            if (!h.Eigen && !h.Tot)
                schluessel.insert(h.Schluessel);
        return schluessel;
    });
}

// True when this family holds the key or any holder is alive; a lock whose holders are all dead
// counts as free.
bool TZAM_SperrService::IsLockedObjekt(const QString& AArt, const QString& ASchluessel)
{
    return Geprueft([&] {
        for (const THalter& h : Halter(AArt, ASchluessel, false))
            if (h.Eigen || !h.Tot)
                return true;
        return false;
    });
}

QDateTime TZAM_SperrService::GesperrtSeit(const QString& AArt, const QString& ASchluessel)
{
    // Runs without Geprueft; no anchor gives an invalid QDateTime, and seit is on the corrected
    // clock of the program that created the anchor.
    const QVariant seit = FDb->LesenWert(QStringLiteral("SELECT seit FROM zam_sperre WHERE art = ? AND schluessel = ?"),
                                         {AArt, ASchluessel});
    return seit.isValid() ? QDateTime::fromSecsSinceEpoch(seit.toLongLong()) : QDateTime();
}

bool TZAM_SperrService::GPLockBeleg(const QString& AArt, const TIntPair& ABeleg, QString* AHalter)
{
    return Sperren(GPArt(AArt), ABeleg.ToTextUnformatted(9), FBenutzer.ToTextUnformatted(9), AHalter);
}

void TZAM_SperrService::GPUnlockBeleg(const QString& AArt, const TIntPair& ABeleg)
{
    UnlockObjekt(GPArt(AArt), ABeleg.ToTextUnformatted(9), false, false);
}

bool TZAM_SperrService::IsLockedOtherGPBeleg(const QString& AArt, const TIntPair& ABeleg, QString* AHalter)
{
    return IsLockedOtherObjekt(GPArt(AArt), ABeleg.ToTextUnformatted(9), AHalter);
}

QString TZAM_SperrService::AbsortPraefix(int AFiliale, const QString& ASchluessel)
{
    // Example: filiale 3 and key "A7" give "3|A7|"; the trailing separator stops this prefix from
    // matching keys of "3|A70".
    return QStringLiteral("%1|%2|").arg(AFiliale).arg(ASchluessel);
}

bool TZAM_SperrService::LockAbsort(int AFiliale, const QString& ASchluessel, const TIntPair& ABenutzer)
{
    // Shared: one row per holding session.
    const QString schluessel = AbsortPraefix(AFiliale, ASchluessel) + QString::number(FSitzung);
    // The holder row records ABenutzer rather than the service's user.
    return Sperren(CAbsort, schluessel, ABenutzer.ToTextUnformatted(9), nullptr);
}

void TZAM_SperrService::UnlockAbsort(int AFiliale, const QString& ASchluessel, const TIntPair& ABenutzer)
{
    // Finds only the row keyed with the current session's id; after Erneuern that id has changed,
    // so a row of the lost session is not found here.
    UnlockObjekt(CAbsort, AbsortPraefix(AFiliale, ASchluessel) + QString::number(FSitzung), false, false);
}

bool TZAM_SperrService::IsLockedOtherAbsort(int AFiliale, const QString& ASchluessel, const TIntPair& ABenutzer,
                                            QList<TIntPair>* AHalter, QStringList* AHalterNamen)
{
    return Geprueft([&] {
        bool fremd = false;
        // Dead rows are removed on the way and own rows are skipped; each remaining holder is
        // appended to the caller's lists without clearing them, so several entries can result.
        for (const THalter& h : Halter(CAbsort, AbsortPraefix(AFiliale, ASchluessel), true)) {
            // A holderless anchor is dropped directly; a dead session's row is dropped only when
            // SitzungEntfernen confirms the session is gone, otherwise it counts as foreign.
            if (h.Tot && (h.Sitzung == 0 || SitzungEntfernen(h))) {
                LeereEntfernen(QStringLiteral("art = ? AND schluessel = ?"), {CAbsort, h.Schluessel});
                continue;
            }
            if (h.Eigen)
                continue;
            fremd = true;
            if (AHalter)
                AHalter->append(TIntPair::FromTextSecure(h.Benutzer));
            if (AHalterNamen)
                AHalterNamen->append(HalterText(h));
        }
        return fremd;
    });
}

void TZAM_SperrService::AlleEigenenFreigeben()
{
    // A lost session has no holder rows left to release, so a fresh session is opened instead.
    if (SitzungWeg())
        Erneuern();
    else
        EigeneFreigeben();
}

void TZAM_SperrService::ArbeitsgangBeginnen()
{
    // Replaces a lost session, so the calls that follow pass the check in Geprueft instead of
    // throwing.
    if (SitzungWeg())
        Erneuern();
}

void TZAM_SperrService::Erneuern()
{
    // The lost session holds nothing any more: this program works on under a fresh one.
    LeereEntfernen(QStringLiteral("familie = ?"), {FFamilie});
    SitzungOeffnen();
    FHerzschlag->SetSitzung(FSitzung);
}
