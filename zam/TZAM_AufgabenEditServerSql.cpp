/*
 * Edits tasks kept in SQL tables: a header per task in zam_auko keyed by three ids, its execution
 * data in zam_auae, its fulfilments in zam_aufgabe_erfuellung and a status kept under a lock in
 * zam_aufgabe_sperrstatus. A loaded list is held in FZeilen with FListe's rows beside it, and
 * Zeile checks an index before ZeileLoeschen removes from both. Locks go through CommonLock with
 * the kind "AUFGABE" and the id's text as key; a status set under a lock is stored with the status
 * it replaced, so that unlocking, or a fresh lock after a holder vanished, puts it back through
 * StatusZuruecksetzen. Deleting and fulfilling write inside a ZAMBuchung bracket opened with
 * operation kind 72, closed by name on success and given up to the saved depth when anything
 * throws.
 */
#include "TZAM_AufgabenEditServerSql.h"

#include "EZAM_Exception.h"
#include "IZAM_Buchung.h"
#include "IZAM_CommonLock.h"
#include "TZAM_AufgabenFilterSql.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_SperrService.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

namespace {
// Prefix of the bracket names, so each bracket is opened and closed under
// "TZAM_AufgabenEditServerSql." plus the method's name.
const QString CKlasse = QStringLiteral("TZAM_AufgabenEditServerSql.");
constexpr int COperationsArt = 72; // task fulfilments

// Binds the three ids in the order the placeholders of CKopfGleich and CAufgabeGleich expect them.
QVariantList Werte(const TIntTrio& AId)
{
    return {AId.Id1, AId.Id2, AId.Id3};
}

// The header and sperrstatus tables name the task by id1..id3, the execution and fulfilment tables
// by auf_id1..auf_id3.
const QString CKopfGleich = QStringLiteral("id1 = ? AND id2 = ? AND id3 = ?");
const QString CAufgabeGleich = QStringLiteral("auf_id1 = ? AND auf_id2 = ? AND auf_id3 = ?");
} // namespace

const QString TZAM_AufgabenEditServerSql::CSperrArt = QStringLiteral("AUFGABE");

bool TZAM_AufgabenEditServerSql::AufgabenVorhanden(const TZAM_Aufgaben_Suchkriterien& AKriterien)
{
    const TZAM_AufgabenFilterSql filter(AKriterien);
    // LIMIT 1 lets the database stop at the first match; the result is true when at least one row
    // meets the criteria.
    return !FDb.Lesen(QStringLiteral("SELECT 1") + TZAM_AufgabenFilterSql::Von() + filter.Where() +
                          QStringLiteral(" LIMIT 1"),
                      filter.Werte())
                .IsEmpty();
}

bool TZAM_AufgabenEditServerSql::Aufgabenliste_Laden(const TZAM_Aufgaben_Suchkriterien& AKriterien,
                                                     const TQIVAufgabenlisteLaden_Options& AOptionen)
{
    // Whatever Laden filled before throwing is released, so a failed load never leaves a half list
    // behind, and the exception still reaches the caller.
    try {
        Laden(AKriterien, AOptionen);
        return true;
    } catch (...) {
        Aufgabenliste_Freigeben();
        throw;
    }
}

const TQIV_AufgabenZeile& TZAM_AufgabenEditServerSql::Zeile(int AIndex) const
{
    // The valid range is 0 to size minus 1; index 5 in a list of 5 rows throws with the text
    // "Aufgabenzeile 5 von 5".
    if (AIndex < 0 || AIndex >= FZeilen.size())
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter,
                             QStringLiteral("Aufgabenzeile %1 von %2").arg(AIndex).arg(FZeilen.size()));
    return FZeilen.at(AIndex);
}

void TZAM_AufgabenEditServerSql::ZeileLoeschen(int AIndex)
{
    // Called only for its range check, so a bad index throws before either list is touched.
    Zeile(AIndex);
    if (FListe.GetRowCount() == ZeilenAnzahl()) // a count-only load has no list rows
        FListe.RowDelete(AIndex);
    // FZeilen always loses the row, whether or not FListe had one to delete.
    FZeilen.removeAt(AIndex);
}

void TZAM_AufgabenEditServerSql::Aufgabenliste_Freigeben()
{
    // Both stores are emptied together so ZeileLoeschen finds their counts in step again after the
    // next load.
    FZeilen.clear();
    FListe.RowsClear();
}

bool TZAM_AufgabenEditServerSql::Aufgabe_Sperren(const TIntTrio& AId, QString& AHalter, QDateTime& ASeit)
{
    // The same key text from the id is built in Aufgabe_Entsperren, Aufgabe_Gesperrt and
    // Aufgabe_Loeschen, so all of them address one lock.
    const QString schluessel = AId.ToTextUnformatted(9);
    // Outputs are reset first, so a successful lock always returns an empty holder and a null
    // time.
    AHalter.clear();
    ASeit = QDateTime();
    // Only a kept status asks whose the lock was: most tasks have none.
    const bool statusGemerkt =
        !FDb.Lesen(QStringLiteral("SELECT 1 FROM zam_aufgabe_sperrstatus WHERE ") + CKopfGleich, Werte(AId)).IsEmpty();
    // A kept status plus a lock that no other holds means this program already holds it; then the
    // status set under that lock must stay. With a kept status but no lock at all, schonEigen is
    // false and the status is reset once the lock is taken.
    const bool schonEigen =
        statusGemerkt && Aufgabe_Gesperrt(AId) && !CommonLock().IsLockedOtherObjekt(CSperrArt, schluessel);
    // A holder that lets go between the refusal and the question gets a second try.
    for (int versuch = 0; versuch < 2; ++versuch) {
        // Taking a lock that is already this program's own also succeeds here, which is why
        // schonEigen decides whether to reset.
        if (CommonLock().LockObjekt(CSperrArt, schluessel)) {
            // A status kept for a lock taken anew is the one a program that died left behind.
            if (statusGemerkt && !schonEigen)
                StatusZuruecksetzen(AId);
            return true;
        }
        // The refusal came from another holder, whose name goes to AHalter.
        if (CommonLock().IsLockedOtherObjekt(CSperrArt, schluessel, &AHalter)) {
            // Only the lock service can tell since when the lock is held; with any other lock
            // implementation ASeit stays null.
            if (auto* sperren = dynamic_cast<TZAM_SperrService*>(&CommonLock()))
                ASeit = sperren->GesperrtSeit(CSperrArt, schluessel);
            return false;
        }
    }
    // Both tries refused while no other holder was found: false with an empty holder.
    return false;
}

void TZAM_AufgabenEditServerSql::Aufgabe_Entsperren(const TIntTrio& AId)
{
    // The kept status goes back while the lock is still held; unlocking first would let another
    // program take the task before its status is restored.
    StatusZuruecksetzen(AId);
    CommonLock().UnlockObjekt(CSperrArt, AId.ToTextUnformatted(9));
}

bool TZAM_AufgabenEditServerSql::Aufgabe_Gesperrt(const TIntTrio& AId)
{
    const QString schluessel = AId.ToTextUnformatted(9);
    // The lock service answers for any holder, this program included; the fallback only sees a
    // lock of another, so an own lock reads as not locked there.
    if (auto* sperren = dynamic_cast<TZAM_SperrService*>(&CommonLock()))
        return sperren->IsLockedObjekt(CSperrArt, schluessel);
    return CommonLock().IsLockedOtherObjekt(CSperrArt, schluessel);
}

void TZAM_AufgabenEditServerSql::StatusZuruecksetzen(const TIntTrio& AId)
{
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT status_vorher, status_gesetzt FROM zam_aufgabe_sperrstatus WHERE ") + CKopfGleich,
        Werte(AId));
    // No kept status, nothing to restore.
    if (z.IsEmpty())
        return;
    // Reverts only while the header still shows the status set under the lock: set B over A gives
    // A again, but a status changed to C since stays C.
    FDb.Schreiben(QStringLiteral("UPDATE zam_auko SET status = ? WHERE status = ? AND ") + CKopfGleich,
                  QVariantList{z.Wert(0, 0), z.Wert(0, 1)} + Werte(AId));
    // The kept row goes in every case, so the same status is never restored twice.
    FDb.Schreiben(QStringLiteral("DELETE FROM zam_aufgabe_sperrstatus WHERE ") + CKopfGleich, Werte(AId));
}

bool TZAM_AufgabenEditServerSql::Aufgabe_StatusUnterSperreSetzen(const TIntTrio& AId, int AStatus)
{
    // An invalid value means no header row was read; then nothing is written and the result is
    // false.
    const QVariant vorher = FDb.LesenWert(QStringLiteral("SELECT status FROM zam_auko WHERE ") + CKopfGleich, Werte(AId));
    if (!vorher.isValid())
        return false;
    // Kept first: a program that ends between the two writes leaves nothing to restore wrongly.
    // A second status under the same lock keeps the first one's "before".
    const QString gesetzt(CZAM_Aufgabe_Status_2_Char(AStatus));
    // Updating first keeps status_vorher from the first status set under this lock: A, then B,
    // then C leaves before A and set C; zero rows updated means no row yet, so one is inserted.
    if (FDb.Schreiben(QStringLiteral("UPDATE zam_aufgabe_sperrstatus SET status_gesetzt = ? WHERE ") + CKopfGleich,
                      QVariantList{gesetzt} + Werte(AId)) == 0)
        FDb.Schreiben(QStringLiteral("INSERT INTO zam_aufgabe_sperrstatus (id1, id2, id3, status_vorher, "
                                     "status_gesetzt) VALUES (?, ?, ?, ?, ?)"),
                      Werte(AId) + QVariantList{vorher, gesetzt});
    // True only when the header row took the new status.
    return Aufgabe_StatusAendern(AId, AStatus);
}

bool TZAM_AufgabenEditServerSql::Aufgabe_Lesen(const TIntTrio& AId, TZAM_AufgabenStand& AStand)
{
    // Reset first, so a false return leaves a default state behind.
    AStand = TZAM_AufgabenStand();
    // One row per header: status, kind, the ordered amount (0 without an execution row) and the
    // sum of all fulfilments (0 without any).
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT k.status, k.art, COALESCE(e.menge, 0), (SELECT COALESCE(SUM(f.menge), 0) "
                       "FROM zam_aufgabe_erfuellung f WHERE f.auf_id1 = k.id1 AND f.auf_id2 = k.id2 AND "
                       "f.auf_id3 = k.id3) FROM zam_auko k LEFT JOIN zam_auae e ON e.auf_id1 = k.id1 AND "
                       "e.auf_id2 = k.id2 AND e.auf_id3 = k.id3 WHERE k.id1 = ? AND k.id2 = ? AND k.id3 = ?"),
        Werte(AId));
    if (z.IsEmpty())
        return false;
    const QString status = z.Wert(0, 0).toString();
    // An empty status column gives -1 instead of a status value.
    AStand.Status = status.isEmpty() ? -1 : Char_2_TZAM_Aufgabe_Status_Erw(status.at(0));
    AStand.Art = Kuerzel_2_TZAM_Aufgabe_Art_Erw(z.Wert(0, 1).toString());
    AStand.Bestellt = z.Wert(0, 2).toInt();
    AStand.Erfuellt = z.Wert(0, 3).toInt();
    return true;
}

bool TZAM_AufgabenEditServerSql::Aufgabe_Loeschen(const TIntTrio& AId, int APruefungen)
{
    const QString schluessel = AId.ToTextUnformatted(9);
    // Each check runs only when its bit is set in APruefungen; this one refuses a task locked by
    // another.
    if ((APruefungen & CZAM_Aufgabe_LoeschPruefung_NichtGesperrt) && CommonLock().IsLockedOtherObjekt(CSperrArt, schluessel))
        return false;
    TZAM_AufgabenStand stand;
    // A task without a header row is not deleted.
    if (!Aufgabe_Lesen(AId, stand))
        return false;
    // Open, in-work and partly fulfilled tasks are refused under this check.
    if ((APruefungen & CZAM_Aufgabe_LoeschPruefung_NichtOffen) &&
        (stand.Status == CZAM_Aufgabe_Status_Offen || stand.Status == CZAM_Aufgabe_Status_InArbeit ||
         stand.Status == CZAM_Aufgabe_Status_Teilerfuellt))
        return false;
    // Any single fulfilment row refuses the delete under this check.
    if ((APruefungen & CZAM_Aufgabe_LoeschPruefung_OhneErfuellung) &&
        !FDb.Lesen(QStringLiteral("SELECT 1 FROM zam_aufgabe_erfuellung WHERE ") + CAufgabeGleich, Werte(AId)).IsEmpty())
        return false;
    // Every file that names the task, explicitly: the task leaves nothing behind whether or not
    // the database enforces its foreign keys.
    const QString name = CKlasse + QStringLiteral("Aufgabe_Loeschen");
    IZAM_Buchung& buchung = ZAMBuchung();
    // The depth before opening lets Aufgeben unwind exactly this bracket and any opened inside it.
    const int tiefe = buchung.Tiefe();
    buchung.Oeffnen(COperationsArt, name);
    try {
        // Rows that name the task go first, the header last.
        FDb.Schreiben(QStringLiteral("DELETE FROM zam_aufgabe_erfuellung WHERE ") + CAufgabeGleich, Werte(AId));
        FDb.Schreiben(QStringLiteral("DELETE FROM zam_auae WHERE ") + CAufgabeGleich, Werte(AId));
        FDb.Schreiben(QStringLiteral("DELETE FROM zam_aufgabe_sperrstatus WHERE ") + CKopfGleich, Werte(AId));
        const bool geloescht = FDb.Schreiben(QStringLiteral("DELETE FROM zam_auko WHERE ") + CKopfGleich, Werte(AId)) > 0;
        // The bracket is closed even when no header row was deleted; then the result is false and
        // the lock is left alone.
        buchung.Schliessen(name);
        if (!geloescht)
            return false;
    } catch (...) {
        buchung.Aufgeben(tiefe);
        throw;
    }
    // A lock outlives no task (locks are written outside the bracket, so only after it).
    CommonLock().UnlockObjekt(CSperrArt, schluessel, true);
    return true;
}

bool TZAM_AufgabenEditServerSql::Aufgabe_StatusAendern(const TIntTrio& AId, int AStatus)
{
    // Only 0 up to CZAM_Aufgabe_Status_Max inclusive are accepted; any other value throws before a
    // write.
    if (AStatus < 0 || AStatus > CZAM_Aufgabe_Status_Max)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter,
                             QStringLiteral("Aufgabenstatus %1").arg(AStatus));
    // True when at least one header row was changed, false for an unknown id.
    return FDb.Schreiben(QStringLiteral("UPDATE zam_auko SET status = ? WHERE ") + CKopfGleich,
                         QVariantList{QString(CZAM_Aufgabe_Status_2_Char(AStatus))} + Werte(AId)) > 0;
}

TIntTrio TZAM_AufgabenEditServerSql::BelegId_4_ExtVerweis(const TZAM_PersArt_ExtVerweis& AVerweis)
{
    // Only a customer-order reference maps to a document; every other kind gives a null trio.
    if (AVerweis.Kennung != CZAM_PersArtExt_KuBe)
        return {};
    const bool da = !FDb.Lesen(QStringLiteral("SELECT 1 FROM zam_atk WHERE id1 = ? AND id2 = ?"),
                               {AVerweis.Id.Id1, AVerweis.Id.Id2})
                         .IsEmpty();
    // A document id has Id3 0: a reference with ids (7, 3, …) gives (7, 3, 0) when zam_atk holds
    // (7, 3), else a null trio.
    return da ? TIntTrio(AVerweis.Id.Id1, AVerweis.Id.Id2, 0) : TIntTrio();
}

bool TZAM_AufgabenEditServerSql::Aufgabe_Erfuellen(const TZAM_Aufgabe_Erfuellen_Daten& ADaten,
                                                   const TIntPair& AMitarbeiter, const TIntTrio& AKey,
                                                   TZAM_InfoMeldungListe* AMeldungen, int AMenge)
{
    TZAM_InfoMeldungListe eigene;
    // Without a caller's list the messages land in a local list and are dropped on return.
    TZAM_InfoMeldungListe& meldungen = AMeldungen ? *AMeldungen : eigene;
    // The callers pass the task in the fulfilment data and an empty key.
    const TIntTrio id = ADaten.AufgabenId.IsNull() ? AKey : ADaten.AufgabenId;
    // A non-null employee argument wins over the one in the fulfilment data.
    const TIntPair mitarbeiter = AMitarbeiter.IsNull() ? ADaten.Mitarbeiter : AMitarbeiter;
    // Zero and negative amounts are refused before any bracket is opened.
    if (AMenge <= 0) {
        meldungen.Meldung_Add(CZAM_Info_Aufgabe_MengeUngueltig, {QString::number(AMenge)});
        return false;
    }
    const QString name = CKlasse + QStringLiteral("Aufgabe_Erfuellen");
    IZAM_Buchung& buchung = ZAMBuchung();
    const int tiefe = buchung.Tiefe();
    buchung.Oeffnen(COperationsArt, name);
    try {
        // Erfuellen returns -1 for a refusal (after writing nothing), else the rest still open.
        const int offen = Erfuellen(id, mitarbeiter, AMenge, meldungen);
        buchung.Schliessen(name);
        // A refusal still closes the bracket normally and returns false; a rest of 0 or more
        // returns true.
        return offen >= 0;
    } catch (...) {
        buchung.Aufgeben(tiefe);
        throw;
    }
}

int TZAM_AufgabenEditServerSql::Erfuellen(const TIntTrio& AId, const TIntPair& AMitarbeiter, int AMenge,
                                          TZAM_InfoMeldungListe& AMeldungen)
{
    // PostgreSQL (read committed): the header stays locked until the bracket ends, so another
    // device's fulfilment of the task waits here and then reads this one's row. SQLite's bracket
    // holds the whole file.
    const QString sperren = FDb.IstSQLite() ? QString() : QStringLiteral(" FOR UPDATE");
    // The header lock is taken before the open amount is read, so two fulfilments of one task
    // cannot both read the same amount.
    if (FDb.Lesen(QStringLiteral("SELECT 1 FROM zam_auko WHERE ") + CKopfGleich + sperren, Werte(AId)).IsEmpty()) {
        AMeldungen.Meldung_Add(CZAM_Info_Aufgabe_Unbekannt, {AId.ToText()});
        return -1;
    }
    // Open amount is the ordered amount minus the sum of all fulfilments so far.
    const TZAM_Zeilen z = FDb.Lesen(QStringLiteral("SELECT e.menge - COALESCE((SELECT SUM(f.menge) FROM "
                                                   "zam_aufgabe_erfuellung f WHERE f.auf_id1 = e.auf_id1 AND "
                                                   "f.auf_id2 = e.auf_id2 AND f.auf_id3 = e.auf_id3), 0) "
                                                   "FROM zam_auae e WHERE ") +
                                        CAufgabeGleich,
                                    Werte(AId));
    // A task without an execution row has nothing to fulfil and is reported as unknown as well.
    if (z.IsEmpty()) {
        AMeldungen.Meldung_Add(CZAM_Info_Aufgabe_Unbekannt, {AId.ToText()});
        return -1;
    }
    const int offen = z.Wert(0, 0).toInt();
    // Ordered 10 with 7 fulfilled leaves 3 open, so 4 is refused with the numbers 3 and 4; an
    // over-fulfilled task (open -2) shows 0 as open.
    if (AMenge > offen) {
        AMeldungen.Meldung_Add(CZAM_Info_Aufgabe_MengeZuGross,
                               {AId.ToText(), QString::number(qMax(offen, 0)), QString::number(AMenge)});
        return -1;
    }
    // The fulfilment row records the protocol id of the booking in progress.
    const TIntTrio prot = ZAMBuchung().GetProtId();
    FDb.Schreiben(QStringLiteral("INSERT INTO zam_aufgabe_erfuellung (auf_id1, auf_id2, auf_id3, mita_id1, mita_id2, "
                                 "menge, zeit, prot_id1, prot_id2, prot_id3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  Werte(AId) + QVariantList{AMitarbeiter.Id1, AMitarbeiter.Id2, AMenge, QDateTime::currentDateTime(),
                                            prot.Id1, prot.Id2, prot.Id3});
    const int rest = offen - AMenge;
    // Open 3 with amount 3 leaves rest 0 and the task done; amount 2 leaves rest 1 and the task
    // partly fulfilled.
    const int status = rest == 0 ? CZAM_Aufgabe_Status_Erledigt : CZAM_Aufgabe_Status_Teilerfuellt;
    FDb.Schreiben(QStringLiteral("UPDATE zam_auko SET status = ? WHERE ") + CKopfGleich,
                  QVariantList{QString(CZAM_Aufgabe_Status_2_Char(status))} + Werte(AId));
    return rest;
}

QList<TZAM_AufgabenKopf> TZAM_AufgabenEditServerSql::Aufgabenkoepfe_Lesen(const TZAM_AufgabenKopfFilter& AFilter)
{
    const TZAM_AufgabenFilterSql filter(AFilter);
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT a.id1, a.id2, a.id3, a.art, a.gv, a.status, a.erstellt, a.bearbeitung, a.ext_kennung, "
                       "a.ext_id1, a.ext_id2, a.ext_id3, a.ext_nummer, a.automatisch FROM zam_auko a") +
            filter.Where() + QStringLiteral(" ORDER BY a.id1, a.id2, a.id3"),
        filter.Werte());
    QList<TZAM_AufgabenKopf> koepfe;
    // Reserved for the row count so appending never reallocates.
    koepfe.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen()) {
        TZAM_AufgabenKopf k;
        k.Id = TIntTrio(r[0].toInt(), r[1].toInt(), r[2].toInt());
        k.ArtKuerzel = r[3].toString();
        k.GVKuerzel = r[4].toString();
        const QString status = r[5].toString();
        // An empty status column gives a null QChar.
        k.Status = status.isEmpty() ? QChar() : status.at(0);
        k.Erstellt = TZAM_Datenbank::ZeitpunktLesen(r[6]);
        k.Bearbeitung = TZAM_Datenbank::ZeitpunktLesen(r[7]);
        k.ExtVerweis = TZAM_PersArt_ExtVerweis::Construct(
            quint8(r[8].toInt()), TIntTrio(r[9].toInt(), r[10].toInt(), r[11].toInt()), r[12].toInt());
        // Any non-zero value in the column counts as automatic.
        k.Automatisch = r[13].toInt() != 0;
        koepfe << k;
    }
    return koepfe;
}

bool TZAM_AufgabenEditServerSql::Ausfuehrung_Lesen(const TIntTrio& AId, TZAM_AufgabenAusfuehrung& AAusfuehrung)
{
    // Reset first, so a false return leaves a default execution behind.
    AAusfuehrung = TZAM_AufgabenAusfuehrung();
    const TZAM_Zeilen z =
        FDb.Lesen(QStringLiteral("SELECT quell_filiale, ziel_filiale, menge, bne_id1, bne_id2, bne_id3, bne_typ, "
                                 "kube_id1, kube_id2, kube_id3, kube_nr FROM zam_auae WHERE ") +
                      CAufgabeGleich,
                  Werte(AId));
    if (z.IsEmpty())
        return false;
    // Only the first execution row of the task is read.
    const QVariantList& r = z.Zeilen().first();
    AAusfuehrung.QuellFiliale = qint16(r[0].toInt());
    AAusfuehrung.ZielFiliale = qint16(r[1].toInt());
    AAusfuehrung.Menge = r[2].toInt();
    AAusfuehrung.VorgangsKey = TIntTrio(r[3].toInt(), r[4].toInt(), r[5].toInt());
    AAusfuehrung.VorgangsTyp = r[6].toInt();
    AAusfuehrung.KubeId = TIntTrio(r[7].toInt(), r[8].toInt(), r[9].toInt());
    AAusfuehrung.KubeNr = r[10].toInt();
    return true;
}
