// The movement service's manual movements on one place: a stock receipt or issue, the move of a
// container with everything in and on it, and the branch assignment of a place.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "EZAM_Exception.h"
#include "TZAM_Bestandsplan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Korrektur.h"
#include "TZAM_Lagerort_Info.h"
#include "ZAMInfoKoords.h"

namespace {

// Prefix for the exception source names, e.g.
// "TZAM_LagerBewegungEditServerSql.LagerZuAbgang_Buchen".
const QString CKlasse = QStringLiteral("TZAM_LagerBewegungEditServerSql.");
// The journal's relocation kind of goods that moved with their container (their stock rows stay
// on the container).
constexpr int CUmlagerung_MitBehaelter = 9;

// Expands a three-part id into three bound values in the order id1, id2, id3, which is the order
// the statements' "id1 = ? AND id2 = ? AND id3 = ?" expect.
QVariantList Werte(const TIntTrio& AId)
{
    return {AId.Id1, AId.Id2, AId.Id3};
}

} // namespace

// Gives the branch only when the warehouse has exactly one. No branches or several branches give
// -1; for example, branches {4, 7} give -1.
int TZAM_LagerBewegungEditServerSql::Einzige_Filiale(int ALager)
{
    const QList<int> filialen = Filialen_4_Lager(ALager);
    return filialen.size() == 1 ? filialen.first() : -1;
}

// Checks the mode, place, warehouse, branches and quantities, and builds one movement with an
// inventory correction for each line and size. When ABuchen is false it only plans and checks.
// Otherwise it plans, executes and writes the journal inside GanzOderGarNicht. The first failing
// input adds one message and returns false.
bool TZAM_LagerBewegungEditServerSql::LagerZuAbgang_Buchen(
    int AModus, const TIntTrio& AVon, const TIntTrio& AAn,
    const QList<TZAM_Intv100_Sortiment_MeMitProduktIdMitFil>& AMengen, int ALager, const TIntPair& AMitarbeiter,
    TZAM_InfoMeldungListe& AMeldungen, bool ABuchen)
{
    // Only receipts and issues are accepted. Any other mode is thrown as an illegal parameter
    // instead of being reported in AMeldungen.
    if (AModus != CZAM_LagerZugang && AModus != CZAM_LagerAbgang)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter, QStringLiteral("Modus = %1").arg(AModus),
                             CKlasse + QStringLiteral("LagerZuAbgang_Buchen"));
    const bool zugang = AModus == CZAM_LagerZugang;
    // A receipt books onto AAn and an issue books off AVon. The other id is not read at all.
    const TIntTrio ortId = zugang ? AAn : AVon;
    TVorratAn vorrat(*this);
    TOrt ort;
    // An undefined id is reported as an unknown place, the same as an id with no row.
    if (!ortId.Defined() || !Ort_Lesen(ortId, ort)) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_LagerortUnbekannt, {ortId.ToText()});
        return false;
    }
    // The place must lie in the warehouse the caller names. Otherwise its branches could differ
    // from those checked below.
    if (ort.Lager != ALager) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_FremdesLager, {ortId.ToText(), QString::number(ALager)});
        return false;
    }

    // One movement per line and size: onto the place with a gain of the line's branch, or off it
    // with a loss of the branch.
    const QList<int> filialen = Filialen_4_Lager(ALager);
    const QDateTime jetzt = QDateTime::currentDateTime();
    QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>> schritte;
    QMap<QPair<TInt32Trio, int>, int> abgaenge;
    for (const TZAM_Intv100_Sortiment_MeMitProduktIdMitFil& zeile : AMengen) {
        // A line for a branch that this warehouse lacks aborts the whole booking, not just that
        // line.
        if (!filialen.contains(zeile.Filiale)) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_FilialeFremd,
                                   {QString::number(zeile.Filiale), QString::number(ALager)});
            return false;
        }
        // The direction comes from the mode, never from the sign. That is why zero sizes are
        // skipped and negative sizes are rejected.
        for (int gr = 0; gr < CZAM_Intv100_Anzahl; ++gr) {
            const int menge = zeile.Menge.Menge(gr);
            if (menge == 0)
                continue;
            if (menge < 0) {
                AMeldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QString::number(menge)});
                return false;
            }
            TZAM_Lager_BEW bew;
            bew.ProduktId = zeile.ProduktId;
            bew.GrInd = quint8(gr);
            (zugang ? bew.AnLagerortId : bew.VonLagerortId) = ortId;
            bew.Menge = menge;
            bew.Buchungszeit = jetzt;
            bew.Mitarbeiter = AMitarbeiter;
            // The line's branch is both the from and the to branch of the correction. Plus or
            // minus follows the mode.
            schritte.append({bew, zam_Korrektur(bew, zugang ? CZAM_Korrektur_InventurPlus : CZAM_Korrektur_InventurMinus,
                                                zeile.Filiale, zeile.Filiale)});
            // Sums the quantity per product and size across lines. For example, two lines of
            // product P, size 3, with 2 and 5 give 7, which is checked at once against unreserved
            // stock. The map is filled for receipts too but used only for issues.
            abgaenge[{zeile.ProduktId, gr}] += menge;
        }
    }
    // All quantities were zero, so there is nothing to book. This is reported as invalid quantity
    // "0".
    if (schritte.isEmpty()) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QStringLiteral("0")});
        return false;
    }

    // One plan for every line: two lines of the same article size are checked together.
    const auto planen = [&](TZAM_Bestandsplan& APlan) {
        // Each step is planned with its correction and the correction's from branch, and the first
        // failure stops planning.
        for (const auto& [bew, k] : schritte)
            if (!Planen(bew, &k, k.VonFiliale, APlan, AMeldungen))
                return false;
        // Receipts skip the reservation check. Issues must leave the reserved pieces on the place.
        return zugang || Unreserviert_Reicht(ortId, abgaenge, AMeldungen);
    };
    // Dry run: the plan is only checked against the database, and nothing is executed or
    // journalled.
    if (!ABuchen) {
        TZAM_Bestandsplan plan;
        return planen(plan) && plan.Pruefen(FDb, AMeldungen);
    }
    // The journal is written only after the plan has executed successfully. A false from planning
    // or execution is what the lambda returns to GanzOderGarNicht.
    return GanzOderGarNicht(QStringLiteral("LagerZuAbgang_Buchen"), [&] {
        TZAM_Bestandsplan plan;
        if (!planen(plan) || !plan.Ausfuehren(FDb, AMeldungen))
            return false;
        Journal(schritte);
        return true;
    });
}

// Checks each product size of an issue against the place's stock minus its reservations in
// zam_lvpb, and stops at the first shortfall. For example, stock 10 with 4 reserved leaves 6, so
// an issue of 7 fails and the message shows 6 and 7. A negative remainder is shown as 0.
bool TZAM_LagerBewegungEditServerSql::Unreserviert_Reicht(const TIntTrio& AOrt,
                                                          const QMap<QPair<TInt32Trio, int>, int>& AMengen,
                                                          TZAM_InfoMeldungListe& AMeldungen)
{
    for (auto it = AMengen.cbegin(); it != AMengen.cend(); ++it) {
        const TInt32Trio& p = it.key().first;
        // The place id comes first, then product and size, matching the placeholders' order.
        const QVariantList schluessel = Werte(AOrt) + QVariantList{p.Id1, p.Id2, p.Id3, it.key().second};
        const qint64 reserviert =
            FDb.LesenWert(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_lvpb WHERE lo_id1 = ? AND lo_id2 = ? "
                                         "AND lo_id3 = ? AND prod_id1 = ? AND prod_id2 = ? AND prod_id3 = ? "
                                         "AND groesse = ?"),
                          schluessel, 0)
                .toLongLong();
        // With nothing reserved there is no limit to check here, so the stock itself is not
        // compared with the quantity.
        if (reserviert == 0)
            continue;
        const qint64 frei = Lagerplatzbestand(p, it.key().second, AOrt) - reserviert;
        if (frei < it.value()) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_Reserviert,
                                   {p.ToText(), QString::number(it.key().second), AOrt.ToText(),
                                    QString::number(qMax<qint64>(frei, 0)), QString::number(it.value())});
            return false;
        }
    }
    return true;
}

// The container must exist and be a container, and the target must exist; these fail at once.
// After that, every further problem (foreign warehouse, cycle, transport or printed slip up the
// chain, locks) adds its own message. The result is false if any of them occurred.
bool TZAM_LagerBewegungEditServerSql::Behaelter_Zuordnung_Pruefen(const TIntTrio& ABehaelter, const TIntTrio& AZiel,
                                                                  TZAM_InfoMeldungListe& AMeldungen)
{
    TOrt beh, ziel;
    if (!ABehaelter.Defined() || !Ort_Lesen(ABehaelter, beh)) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_LagerortUnbekannt, {ABehaelter.ToText()});
        return false;
    }
    if (beh.Kennung != CZAM_Lagerort_Behaelter) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_KeinBehaelter, {ABehaelter.ToText()});
        return false;
    }
    if (!AZiel.Defined() || !Ort_Lesen(AZiel, ziel)) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_LagerortUnbekannt, {AZiel.ToText()});
        return false;
    }
    bool ok = true;
    if (ziel.Lager != beh.Lager) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_FremdesLager, {AZiel.ToText(), QString::number(beh.Lager)});
        ok = false;
    }
    // The target and everything it stands on: not the container itself (a cycle), no container on
    // transport or with its slip printed (its goods are gone on paper).
    TOrt o = ziel;
    // Walks from the target up through what it stands on, for at most 32 levels, so cyclic data
    // cannot loop forever. For example, if box D stands on container C and D is the target for C,
    // the walk reaches C and reports a cycle.
    for (int tiefe = 0; tiefe < 32; ++tiefe) {
        if (o.Id == ABehaelter) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_BehaelterZyklus, {ABehaelter.ToText(), AZiel.ToText()});
            ok = false;
            break;
        }
        if (o.Kennung == CZAM_Lagerort_Behaelter) {
            TZAM_Lager_Gitterwagen_Zuordnungsdaten d;
            // A container without a zam_behaelter row passes this check.
            if (Behaelter_Zuordnung_Lesen(o.Id, d)) {
                if (d.AufTransport) {
                    AMeldungen.Meldung_Add(CZAM_Info_Lagbew_BehaelterAufTransport, {o.Id.ToText()});
                    ok = false;
                }
                // Either the printed flag or a defined list number counts as printed.
                if (d.WBSGedruckt || d.WBSListenNr.Defined()) {
                    AMeldungen.Meldung_Add(CZAM_Info_Lagbew_BehaelterWBSGedruckt, {o.Id.ToText()});
                    ok = false;
                }
            }
        }
        // Auf is copied first because Ort_Lesen overwrites o, which would change an argument taken
        // by reference.
        const TIntTrio auf = o.Auf;
        if (!auf.Defined() || !Ort_Lesen(auf, o))
            break;
    }
    // Locks: the container with what it stands on now, the target with what it stands on.
    if (FremdGesperrt(beh, AMeldungen))
        ok = false;
    if (FremdGesperrt(ziel, AMeldungen))
        ok = false;
    return ok;
}

// The dry run only checks. Booking runs Behaelter_Setzen, which checks again inside
// GanzOderGarNicht, with an empty template movement.
bool TZAM_LagerBewegungEditServerSql::Behaelter_Umsetzen(const TIntTrio& ABehaelter, const TIntTrio& AZiel,
                                                         TZAM_InfoMeldungListe& AMeldungen, bool ABuchen,
                                                         const QString& /*ASchluessel*/)
{
    if (!ABuchen)
        return Behaelter_Zuordnung_Pruefen(ABehaelter, AZiel, AMeldungen);
    return GanzOderGarNicht(QStringLiteral("Behaelter_Umsetzen"),
                            [&] { return Behaelter_Setzen(ABehaelter, AZiel, AMeldungen, TZAM_Lager_BEW()); });
}

// Checks the move, re-points the container's auf ids at the target, and journals every positive
// stock row in the container and in all containers nested in it. The stock rows themselves are not
// moved.
bool TZAM_LagerBewegungEditServerSql::Behaelter_Setzen(const TIntTrio& ABehaelter, const TIntTrio& AZiel,
                                                       TZAM_InfoMeldungListe& AMeldungen,
                                                       const TZAM_Lager_BEW& AVorlage)
{
    if (!Behaelter_Zuordnung_Pruefen(ABehaelter, AZiel, AMeldungen))
        return false;
    TOrt beh;
    // This read comes before the UPDATE, so beh.Auf still holds the old place, which becomes each
    // movement's from-place. The result is not checked because the check above has just read the
    // same row.
    Ort_Lesen(ABehaelter, beh);
    FDb.Schreiben(QStringLiteral("UPDATE zam_lagerort SET auf_id1 = ?, auf_id2 = ?, auf_id3 = ? "
                                 "WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                  Werte(AZiel) + Werte(ABehaelter));
    // The goods stay on their containers; the journal says where they went with them. The
    // containers drive the join (CROSS JOIN keeps SQLite from scanning all stock for the order).
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("WITH RECURSIVE innen (id1, id2, id3) AS (SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), "
                       "CAST(? AS INTEGER) UNION SELECT o.id1, o.id2, o.id3 FROM zam_lagerort o JOIN innen i ON "
                       "o.auf_id1 = i.id1 AND o.auf_id2 = i.id2 AND o.auf_id3 = i.id3) "
                       "SELECT b.prod_id1, b.prod_id2, b.prod_id3, b.groesse, SUM(b.menge) FROM innen i "
                       "CROSS JOIN zam_bestand b WHERE b.lo_id1 = i.id1 AND b.lo_id2 = i.id2 AND "
                       "b.lo_id3 = i.id3 AND b.menge > 0 GROUP BY b.prod_id1, b.prod_id2, b.prod_id3, b.groesse "
                       "ORDER BY b.prod_id1, b.prod_id2, b.prod_id3, b.groesse"),
        Werte(ABehaelter));
    // The recursive CTE uses UNION, which drops rows already produced, so a cycle in auf ids ends
    // the recursion. Each result row is one product size summed over the container and everything
    // inside it.
    QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>> schritte;
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (const QVariantList& r : z.Zeilen()) {
        // The template supplies the remaining fields. Its booking time is kept when valid;
        // otherwise the current time is used.
        TZAM_Lager_BEW bew = AVorlage;
        bew.ProduktId = TInt32Trio(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt());
        bew.GrInd = quint8(r.at(3).toInt());
        // Goods of nested containers also get the moved container's old place and the target as
        // from and to, not their own container.
        bew.VonLagerortId = beh.Auf;
        bew.AnLagerortId = AZiel;
        // The 64-bit sum is narrowed to int.
        bew.Menge = int(r.at(4).toLongLong());
        if (!bew.Buchungszeit.isValid())
            bew.Buchungszeit = jetzt;
        // An empty correction means no branch stock changes with the move.
        schritte.append({bew, TZAM_Lager_BNE_Korrektur()});
    }
    // A container without goods moves without a journal entry and still returns true.
    if (!schritte.isEmpty())
        Journal(schritte, CUmlagerung_MitBehaelter);
    return true;
}

// Sets a place's branch. A negative AFiliale means no branch. A branch of zero or more must belong
// to the place's warehouse. An unknown place or a foreign branch throws before anything is
// written. For a container, its zam_behaelter branch follows as well.
void TZAM_LagerBewegungEditServerSql::Lagerort_FilialeZuordnen(int AFiliale, const TIntTrio& ALagerort)
{
    const QString name = CKlasse + QStringLiteral("Lagerort_FilialeZuordnen");
    TOrt ort;
    if (!ALagerort.Defined() || !Ort_Lesen(ALagerort, ort))
        throw EZAM_Exception(CZAM_Info_Lagbew_LagerortUnbekannt, ALagerort.ToText(), name);
    // Every negative input is normalised, e.g. -5 becomes -1, so only -1 is stored for no branch.
    const int filiale = AFiliale < 0 ? -1 : AFiliale;
    if (filiale >= 0 && !Filialen_4_Lager(ort.Lager).contains(filiale))
        throw EZAM_Exception(CZAM_Info_Lagbew_FilialeFremd, QString::number(filiale), name);
    // The result of GanzOderGarNicht is ignored, and the lambda itself always returns true.
    GanzOderGarNicht(QStringLiteral("Lagerort_FilialeZuordnen"), [&] {
        FDb.Schreiben(QStringLiteral("UPDATE zam_lagerort SET filiale = ? WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                      QVariantList{filiale} + Werte(ALagerort));
        // A container's delivery branch is its assignment, with the branch's warehouse.
        if (ort.Kennung == CZAM_Lagerort_Behaelter) {
            if (filiale >= 0)
                Behaelter_Zuordnen(ALagerort, filiale, ort.Lager);
            else
                FDb.Schreiben(QStringLiteral("UPDATE zam_behaelter SET filiale = -1 WHERE id1 = ? AND id2 = ? "
                                             "AND id3 = ?"),
                              Werte(ALagerort));
        }
        return true;
    });
}
