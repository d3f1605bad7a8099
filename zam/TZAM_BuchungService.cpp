/*
 * Runs nested booking brackets over one database transaction, using a stack of bracket names. The
 * first Oeffnen on an empty stack writes the bracket's row in zam_buchung and begins the
 * transaction, and each Schliessen must name the innermost open bracket. Closing the outermost
 * bracket commits. A bracket is either normal, given up (rolled back, and every close raises) or
 * cancelled (rolled back, and closes stay quiet); in both latter states the database refuses
 * writes until the stack is empty again. The database calls Verdorben when a write inside the
 * transaction fails, so that failure also gives the bracket up.
 */
#include "TZAM_BuchungService.h"

#include "EZAM_Exception.h"
#include "TZAM_Datenbank.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

TZAM_BuchungService::TZAM_BuchungService(TZAM_Datenbank& ADb, const QString& ATerminal) : FDb(ADb), FTerminal(ATerminal)
{
    // A failed write inside the bracket has already rolled the transaction back.
    FDb.SetBeiFehlerInTransaktion([this] { Verdorben(); });
}

TZAM_BuchungService::~TZAM_BuchungService()
{
    // The callback captures this, so it is detached before anything else; then any open
    // transaction is rolled back and writes are allowed again.
    FDb.SetBeiFehlerInTransaktion({});
    FDb.TransaktionZuruecksetzen();
    FDb.SetSchreibenGesperrt(false);
}

void TZAM_BuchungService::Oeffnen(int AOperationsArt, const QString& AName)
{
    // While inner brackets of a given-up or cancelled bracket are still open, no further bracket
    // may be opened; once the stack is empty a fresh bracket starts.
    if (FZustand == bzAufgegeben && !FStapel.isEmpty())
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_Aufgegeben, AName);
    if (FZustand == bzAbgebrochen && !FStapel.isEmpty())
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_Abgebrochen, AName);
    if (FStapel.isEmpty()) {
        FZustand = bzNormal;
        FId = Beginnen(AOperationsArt, AName);
        // The key is split into millions and remainder, e.g. id 1234567890 gives (1, 1234,
        // 567890).
        FProtId = TIntTrio(1, qint32(FId / 1000000), qint32(FId % 1000000));
    }
    FStapel.append(AName);
}

void TZAM_BuchungService::Schliessen(const QString& AName)
{
    if (FStapel.isEmpty())
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_NichtOffen, AName);
    switch (FZustand) {
    case bzAbgebrochen:
        // A cancelled bracket only pops on each close; the last close resets the state without an
        // error.
        FStapel.removeLast();
        if (FStapel.isEmpty())
            Zuruecksetzen();
        return;
    case bzAufgegeben:
        FStapel.removeLast();
        if (FStapel.isEmpty()) {
            // Every close of a given-up bracket raises.
            FAufgegebenMelden = false; // this raise reports it
            Zuruecksetzen();
        }
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_Aufgegeben, AName);
    case bzNormal:
        break;
    }
    // A close that names the wrong bracket rolls back and gives up the whole bracket, so its
    // remaining closes raise as well.
    if (FStapel.last() != AName) {
        const QString offen = FStapel.last();
        FDb.TransaktionZuruecksetzen();
        Verdorben();
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_KlammerFalsch,
                             QStringLiteral("'%1' geschlossen, '%2' ist offen").arg(AName, offen));
    }
    // Only the outermost close commits. On failure the stack is emptied and reset first; a lost
    // connection is resolved by NachVerlorenerAntwort, which returns normally only if the row
    // proves the commit was stored.
    if (FStapel.size() == 1) {
        const qint64 id = FId;
        try {
            FDb.TransaktionFestschreiben();
        } catch (const EZAM_Exception& E) {
            FStapel.clear();
            Zuruecksetzen();
            if (E.Koord() != CZAM_Info_Fehler_DB_Verbindung_Verloren)
                throw;
            NachVerlorenerAntwort(id, AName);
            return;
        } catch (...) {
            FStapel.clear();
            Zuruecksetzen();
            throw;
        }
    }
    FStapel.removeLast();
    if (FStapel.isEmpty())
        Zuruecksetzen();
}

void TZAM_BuchungService::Abbrechen()
{
    if (FStapel.isEmpty())
        return;
    FDb.TransaktionZuruecksetzen();
    // An already given-up bracket stays given up, so its closes still raise.
    if (FZustand == bzNormal)
        FZustand = bzAbgebrochen;
    FDb.SetSchreibenGesperrt(true);
}

bool TZAM_BuchungService::IstOffen()
{
    if (!FStapel.isEmpty())
        return true;
    // After a give-up has emptied the stack, IstOffen answers true exactly once so the caller
    // learns of it.
    if (FAufgegebenMelden) {
        FAufgegebenMelden = false;
        return true;
    }
    return false;
}

void TZAM_BuchungService::Aufgeben(int ATiefe)
{
    // Pops down to ATiefe open brackets, with a negative value treated as 0. Example: with 3 open
    // brackets, Aufgeben(1) pops 2 and the last bracket becomes given up; Aufgeben(0) empties the
    // stack and resets, but leaves the report flag set.
    if (FStapel.size() <= ATiefe)
        return;
    FDb.TransaktionZuruecksetzen();
    if (FZustand != bzAbgebrochen)
        FAufgegebenMelden = true;
    while (FStapel.size() > qMax(ATiefe, 0))
        FStapel.removeLast();
    if (FStapel.isEmpty()) {
        Zuruecksetzen();
    } else if (FZustand == bzNormal) {
        FZustand = bzAufgegeben;
        FDb.SetSchreibenGesperrt(true);
    }
}

TIntTrio TZAM_BuchungService::GetProtId()
{
    // The key exists only while a normal bracket is open.
    if (FStapel.isEmpty() || FZustand != bzNormal)
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_NichtOffen, QStringLiteral("GetProtId"));
    return FProtId;
}

void TZAM_BuchungService::LeseSicherung(bool AAn) { FDb.LeseSicherung(AAn); }

void TZAM_BuchungService::Verdorben()
{
    if (FStapel.isEmpty())
        return;
    FZustand = bzAufgegeben;
    FAufgegebenMelden = true;
    FDb.SetSchreibenGesperrt(true);
}

qint64 TZAM_BuchungService::Beginnen(int AOperationsArt, const QString& AName)
{
    const QString insert = FDb.Sql(QStringLiteral("INSERT INTO zam_buchung (operationsart, name, terminal, zeit, gebucht) "
                                                  "VALUES (?, ?, ?, {JETZT}, ?) RETURNING id"));
    // On PostgreSQL the row is inserted inside the transaction and already marked booked.
    if (!FDb.IstSQLite()) {
        FDb.TransaktionBeginnen();
        return FDb.SchreibenMitErgebnis(insert, {AOperationsArt, AName, FTerminal, 1}).Wert(0, 0).toLongLong();
    }
    // SQLite hands the key of a rolled-back row out again: the row is stored before the
    // transaction and marked booked inside it.
    const qint64 id = FDb.SchreibenMitErgebnis(insert, {AOperationsArt, AName, FTerminal, 0}).Wert(0, 0).toLongLong();
    FDb.TransaktionBeginnen();
    FDb.Schreiben(QStringLiteral("UPDATE zam_buchung SET gebucht = 1 WHERE id = ?"), {id});
    return id;
}

// The COMMIT was sent but its answer lost: the bracket's row tells whether the server stored it.
void TZAM_BuchungService::NachVerlorenerAntwort(qint64 AId, const QString& AName)
{
    const QString buchung = QStringLiteral("%1 (%2)").arg(AName).arg(AId);
    bool gespeichert = false;
    try {
        // Only a row marked booked counts; on SQLite the row exists from before the transaction
        // with gebucht 0. If the check itself fails, the outcome is reported as uncertain.
        gespeichert = FDb.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_buchung WHERE id = ? AND gebucht = 1"),
                                    {AId}, 0)
                          .toInt() > 0;
    } catch (const EZAM_Exception& E) {
        Protokoll(QStringLiteral("Buchung %1: Verbindung beim Abschluss verloren, ob gespeichert ist unbekannt (%2)")
                      .arg(buchung, E.Meldungstext()));
        throw EZAM_Exception(CZAM_Info_Fehler_Buchung_Ungewiss, buchung);
    }
    if (gespeichert) {
        Protokoll(QStringLiteral("Buchung %1: Verbindung beim Abschluss verloren, die Buchung ist gespeichert").arg(buchung));
        return;
    }
    Protokoll(QStringLiteral("Buchung %1: Verbindung beim Abschluss verloren, die Buchung ist nicht gespeichert").arg(buchung));
    throw EZAM_Exception(CZAM_Info_Fehler_Buchung_NichtGespeichert, buchung);
}

void TZAM_BuchungService::Protokoll(const QString& AText)
{
    // Nothing is logged when no info service is registered.
    if (IZAM_Info* info = ZAMDienste().Info)
        info->WriteStamp(AText, 1);
}

void TZAM_BuchungService::Zuruecksetzen()
{
    // Neither the stack nor the report flag is touched here.
    FZustand = bzNormal;
    FProtId = TIntTrio();
    FId = 0;
    FDb.SetSchreibenGesperrt(false);
}
