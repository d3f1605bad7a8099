// The customer staging places of the place assignments (see IZAM_LVLZServer).
#include "TZAM_Datenbank.h"
#include "TZAM_LVLZServerSql.h"
#include "TZAM_Lagerort_Info.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMLagerKonstanten.h"

namespace {

// Splits a three-part key into three bind values in the order Id1, Id2, Id3. That is the order of
// every three-column key comparison in these statements.
QVariantList Schluessel(const TIntTrio& A)
{
    return {A.Id1, A.Id2, A.Id3};
}

// A customer staging place o: a place of area 4, not the default customer-order place (bind
// KeinStandard()).
const QString CKundenVBS = QStringLiteral("o.art = %1 AND o.bereich = %2 AND NOT (o.id1 = ? AND o.id2 = ?)")
                               .arg(int(CZAM_Lagerort_Lagerplatz))
                               .arg(int(CZAM_Bereich_KundenVBS));

// These two values fill the two placeholders of CKundenVBS, so they must follow in the bind list
// wherever that condition stands. Where CKundenVBS is copied with cast placeholders, the count
// stays two.
QVariantList KeinStandard()
{
    return {CZAM_Lagerverwaltung_DefaultKube.Id1, CZAM_Lagerverwaltung_DefaultKube.Id2};
}

// The place o's position on a walking route r (bind the route's key): its first position there,
// looked up for the place alone (a route may cross the whole site).
const QString CLaufwegPos = QStringLiteral(
    " LEFT JOIN zam_laufweg_platz r ON r.laufweg_id1 = ? AND r.laufweg_id2 = ? AND r.laufweg_id3 = ? AND "
    "r.lo_id1 = o.id1 AND r.lo_id2 = o.id2 AND r.lo_id3 = o.id3 AND NOT EXISTS (SELECT 1 FROM zam_laufweg_platz f "
    "WHERE f.laufweg_id1 = r.laufweg_id1 AND f.laufweg_id2 = r.laufweg_id2 AND f.laufweg_id3 = r.laufweg_id3 AND "
    "f.lo_id1 = r.lo_id1 AND f.lo_id2 = r.lo_id2 AND f.lo_id3 = r.lo_id3 AND f.pos < r.pos)");
// Route order: places on the route by position, then the others by name.
const QString CLaufwegOrdnung =
    QStringLiteral(" ORDER BY CASE WHEN r.pos IS NULL THEN 1 ELSE 0 END, r.pos, o.name {BINAER}, o.id1, o.id2, o.id3");

// The places innen (root w1..w3, place id1..id3): each root and everything standing on it, at any
// depth. The roots are the rows of the statement ARoots (columns id1, id2, id3).
QString Innen(const QString& AWurzeln)
{
    // The anchor row maps each root to itself. Each recursive step adds the places whose auf_id
    // names a place already found, carrying the root along, and UNION drops repeated rows.
    // Example: C stands on B and B on root A, giving (A,A), (A,B), (A,C). Because the WITH part
    // leads the statement, the placeholders of AWurzeln are bound first.
    return QStringLiteral("innen (w1, w2, w3, id1, id2, id3) AS (SELECT id1, id2, id3, id1, id2, id3 FROM (") +
           AWurzeln +
           QStringLiteral(") wurzel UNION SELECT i.w1, i.w2, i.w3, o.id1, o.id2, o.id3 FROM zam_lagerort o JOIN "
                          "innen i ON o.auf_id1 = i.id1 AND o.auf_id2 = i.id2 AND o.auf_id3 = i.id3)");
}

// Whether the root o holds stock, itself or in what stands on it.
const QString CHatBestand =
    QStringLiteral("EXISTS (SELECT 1 FROM innen i JOIN zam_bestand b ON b.lo_id1 = i.id1 AND b.lo_id2 = i.id2 AND "
                   "b.lo_id3 = i.id3 WHERE i.w1 = o.id1 AND i.w2 = o.id2 AND i.w3 = o.id3 AND b.menge > 0)");

// Expects the row's columns in the order id1, id2, id3, name, kurz, which is how every SELECT here
// starts.
TZAM_Lagervorrichtung Platz(const QVariantList& AZeile)
{
    return {Trio(AZeile, 0), AZeile.at(3).toString(), AZeile.at(4).toString()};
}

} // namespace

// Picks the route with the lowest stored order, with ties broken by key, and returns an empty trio
// when the query finds no route. The result is bound into CLaufwegPos. A place without a matching
// route row gets a null position and sorts after the routed places by name.
TIntTrio TZAM_LVLZServerSql::ErsterLaufweg(int ALager)
{
    // The order of the route service: the stored order, equal orders by key.
    const TZAM_Zeilen z = FDb.Lesen(QStringLiteral("SELECT id1, id2, id3 FROM zam_laufweg WHERE lager = ? "
                                                   "ORDER BY reihenfolge, id1, id2, id3 LIMIT 1"),
                                    {ALager});
    return z.IsEmpty() ? TIntTrio() : Trio(z.Zeilen().first(), 0);
}

bool TZAM_LVLZServerSql::KundenVBS_4_Beleg(int ALager, const TIntTrio& ABelegId, TZAM_Lagervorrichtung& AKundenVBS)
{
    // Cleared first, so a false return leaves no earlier place in the output.
    AKundenVBS.Clear();
    // A warehouse of zero or less searches every warehouse: both the lager condition and its bind
    // value are left out.
    const bool einLager = ALager > 0;
    // Binds follow the text: the route key of the LEFT JOIN, the warehouse if any, the two
    // KeinStandard values, the reference kind, then the document key. verweis_nummer is fixed at
    // 0. If several places are assigned to the document, LIMIT 1 keeps the first in route order.
    const TZAM_Zeilen z = FDb.Lesen(
        FDb.Sql(QStringLiteral("SELECT o.id1, o.id2, o.id3, o.name, o.kurz FROM zam_lvlz l JOIN zam_lagerort o ON "
                               "o.id1 = l.lo_id1 AND o.id2 = l.lo_id2 AND o.id3 = l.lo_id3") +
                CLaufwegPos + (einLager ? QStringLiteral(" WHERE o.lager = ? AND ") : QStringLiteral(" WHERE ")) +
                CKundenVBS +
                QStringLiteral(" AND l.verweis_art = ? AND l.verweis_id1 = ? AND l.verweis_id2 = ? AND "
                               "l.verweis_id3 = ? AND l.verweis_nummer = 0") +
                CLaufwegOrdnung + QStringLiteral(" LIMIT 1")),
        Schluessel(ErsterLaufweg(ALager)) + (einLager ? QVariantList{ALager} : QVariantList()) + KeinStandard() +
            QVariantList{int(CZAM_PersArtExt_KuBe)} + Schluessel(ABelegId));
    if (z.IsEmpty())
        return false;
    AKundenVBS = Platz(z.Zeilen().first());
    return true;
}

QList<TZAM_Lagervorrichtung> TZAM_LVLZServerSql::KundenVBS_Freie(int ALager, int AHoechstens)
{
    // Every placeholder of CKundenVBS is wrapped in a cast, which keeps their count at two. The
    // roots are all staging places of the warehouse, free or not, so CHatBestand can look up any
    // candidate o.
    const QString wurzeln = QStringLiteral("SELECT o.id1, o.id2, o.id3 FROM zam_lagerort o WHERE "
                                           "o.lager = CAST(? AS INTEGER) AND ") +
                            QString(CKundenVBS).replace(u'?', QStringLiteral("CAST(? AS INTEGER)"));
    // A place counts as free only when it is not locked, has no row in zam_lvlz and holds no
    // stock, neither itself nor on anything standing on it.
    QString sql = QStringLiteral("WITH RECURSIVE ") + Innen(wurzeln) +
                  QStringLiteral(" SELECT o.id1, o.id2, o.id3, o.name, o.kurz FROM zam_lagerort o") + CLaufwegPos +
                  QStringLiteral(" WHERE o.lager = ? AND o.gesperrt = 0 AND ") + CKundenVBS +
                  QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM zam_lvlz l WHERE l.lo_id1 = o.id1 AND "
                                 "l.lo_id2 = o.id2 AND l.lo_id3 = o.id3) AND NOT ") +
                  CHatBestand + CLaufwegOrdnung;
    // Zero or a negative count means no limit; 5 keeps the first five places in route order.
    if (AHoechstens > 0)
        sql += QStringLiteral(" LIMIT %1").arg(AHoechstens);
    // Binds follow the text: warehouse and KeinStandard for the roots, the route key for the join,
    // then warehouse and KeinStandard again for the outer WHERE.
    const TZAM_Zeilen z =
        FDb.Lesen(FDb.Sql(sql), QVariantList{ALager} + KeinStandard() + Schluessel(ErsterLaufweg(ALager)) +
                                    QVariantList{ALager} + KeinStandard());
    QList<TZAM_Lagervorrichtung> ergebnis;
    ergebnis.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen())
        ergebnis.append(Platz(r));
    return ergebnis;
}

bool TZAM_LVLZServerSql::KundenVBS_Zuordnen(const TIntTrio& ALagerort, const TZAM_LVLZ_Zuordnung& AZuordnung,
                                            bool ANurFrei)
{
    // The conditions are read in the statement that writes: another device's row written
    // meanwhile makes the insert conflict, and the conflict is decided under the row's lock.
    // Stock is no refusal when the place is the same reference's already.
    const QVariantList werte = Werte(AZuordnung);
    // One cast placeholder per value, appended after the place key in the SELECT list. The
    // selected columns are therefore the place key followed by werte in order, and they must line
    // up with CSpalten.
    QString werteText;
    for (qsizetype i = 0; i < werte.size(); ++i)
        werteText += QStringLiteral(", CAST(? AS INTEGER)");
    // innen is rooted at the single place ALagerort. The SELECT yields a row, and so an insert,
    // only when that place exists, is not locked, is a staging place and passes the stock test
    // completed below.
    QString sql = QStringLiteral("WITH RECURSIVE ") +
                  Innen(QStringLiteral("SELECT CAST(? AS INTEGER) AS id1, CAST(? AS INTEGER) AS id2, "
                                       "CAST(? AS INTEGER) AS id3")) +
                  QStringLiteral(" INSERT INTO zam_lvlz ") + CSpalten + QStringLiteral(" SELECT o.id1, o.id2, o.id3") +
                  werteText +
                  QStringLiteral(" FROM zam_lagerort o WHERE o.id1 = ? AND o.id2 = ? AND o.id3 = ? AND "
                                 "o.gesperrt = 0 AND ") +
                  CKundenVBS + QStringLiteral(" AND (NOT ") + CHatBestand;
    // The place key binds the root of innen, werte binds the SELECT list, the place key binds the
    // WHERE again, and KeinStandard binds the staging condition. The else branch appends eight
    // more values.
    QVariantList binden = Schluessel(ALagerort) + werte + Schluessel(ALagerort) + KeinStandard();
    if (ANurFrei) {
        // Stock on the place refuses, and an existing row for the place is kept unchanged; either
        // case writes nothing.
        sql += QStringLiteral(") ON CONFLICT (lo_id1, lo_id2, lo_id3) DO NOTHING");
    } else {
        // Stock is accepted when the place's row already carries the same reference and vk key. On
        // conflict only auftragstyp and status are overwritten, and only where CGleicherVerweis
        // holds.
        sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM zam_lvlz l WHERE l.lo_id1 = o.id1 AND l.lo_id2 = o.id2 AND "
                              "l.lo_id3 = o.id3 AND l.verweis_art = ? AND l.verweis_id1 = ? AND l.verweis_id2 = ? AND "
                              "l.verweis_id3 = ? AND l.verweis_nummer = ? AND l.vk_id1 = ? AND l.vk_id2 = ? AND "
                              "l.vk_id3 = ?)) ON CONFLICT (lo_id1, lo_id2, lo_id3) DO UPDATE SET "
                              "auftragstyp = excluded.auftragstyp, status = excluded.status WHERE ") +
               CGleicherVerweis;
        // The eight placeholders of the EXISTS take the first eight entries of werte. So werte
        // must begin with verweis_art, the three reference ids, verweis_nummer and the three vk
        // ids, in that order.
        binden += werte.mid(0, 8);
    }
    // The row count is 0 when the SELECT found nothing, the conflict did nothing or the update's
    // WHERE failed, and that gives false.
    return FDb.Schreiben(sql, binden) > 0;
}

QList<TZAM_LVLZ_PositionsStand> TZAM_LVLZServerSql::Beleg_Auf_Lagerorten(const TIntTrio& ABelegId,
                                                                         const QList<TIntTrio>& ALagerorte)
{
    // Only a two-part order key is accepted: a null key, or one with Id3 set, returns an empty
    // list without reading.
    if (ABelegId.IsNull() || ABelegId.Id3 != 0)
        return {};
    // The places as a list of values; without places nothing lies there.
    QStringList orte;
    // The place values are bound first because w leads the WITH part. Then come the order's two
    // ids, the reference kind twice (for the pieces and for the open deliveries) and the movement
    // type.
    QVariantList werte;
    for (const TIntTrio& o : ALagerorte) {
        orte << QStringLiteral("(CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER))");
        werte << Schluessel(o);
    }
    // VALUES needs at least one row, so an empty list gets a literal row that binds nothing.
    if (orte.isEmpty())
        orte << QStringLiteral("(0, 0, 0)");
    // From the order's pieces up through what they stand on: a few rows per order, however many
    // places are asked about. A position's reference is the order id and number of its state row,
    // without one its own key (as the document service reads them); a cancelled position ("T") is
    // not ordered.
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("WITH RECURSIVE w (id1, id2, id3) AS (VALUES ") + orte.join(QStringLiteral(", ")) +
            QStringLiteral(
                "), pos (r1, r2, r3, rn, q1, q2, q3, groesse, menge) AS (SELECT COALESCE(b.auftrag_id1, k.pos_id1), "
                "COALESCE(b.auftrag_id2, k.pos_id2), COALESCE(b.auftrag_id3, k.pos_id3), "
                "COALESCE(b.auftrag_nr, k.pos_id4), k.prod_id1, k.prod_id2, k.prod_id3, k.groesse, k.menge "
                "FROM zam_atpk k LEFT JOIN zam_atpb b ON b.pos_id1 = k.pos_id1 AND b.pos_id2 = k.pos_id2 AND "
                "b.pos_id3 = k.pos_id3 AND b.auftrag_nr = k.pos_id4 WHERE k.atk_id1 = CAST(? AS INTEGER) AND "
                "k.atk_id2 = CAST(? AS INTEGER) AND (b.zustand IS NULL OR b.zustand <> 'T') AND "
                "NOT (k.prod_id1 = 0 AND k.prod_id2 = 0 AND k.prod_id3 = 0)), "
                "stueck (s1, s2, s3, r1, r2, r3, rn, q1, q2, q3, groesse, menge) AS (SELECT v.lo_id1, v.lo_id2, "
                "v.lo_id3, p.r1, p.r2, p.r3, p.rn, p.q1, p.q2, p.q3, p.groesse, v.menge FROM pos p JOIN zam_lvpb v "
                "ON v.verweis_art = CAST(? AS INTEGER) AND v.verweis_id1 = p.r1 AND v.verweis_id2 = p.r2 AND "
                "v.verweis_id3 = p.r3 AND v.verweis_nummer = p.rn AND v.prod_id1 = p.q1 AND v.prod_id2 = p.q2 AND "
                "v.prod_id3 = p.q3 AND v.groesse = p.groesse WHERE v.menge > 0), "
                "oben (s1, s2, s3, o1, o2, o3) AS (SELECT s1, s2, s3, s1, s2, s3 FROM stueck UNION SELECT u.s1, "
                "u.s2, u.s3, o.auf_id1, o.auf_id2, o.auf_id3 FROM oben u JOIN zam_lagerort o ON o.id1 = u.o1 AND "
                "o.id2 = u.o2 AND o.id3 = u.o3 WHERE o.auf_id1 IS NOT NULL), "
                "drin (s1, s2, s3) AS (SELECT DISTINCT u.s1, u.s2, u.s3 FROM oben u JOIN w ON w.id1 = u.o1 AND "
                "w.id2 = u.o2 AND w.id3 = u.o3), "
                "liegt (r1, r2, r3, rn, menge) AS (SELECT s.r1, s.r2, s.r3, s.rn, SUM(s.menge) FROM stueck s "
                "JOIN drin d ON d.s1 = s.s1 AND d.s2 = s.s2 AND d.s3 = s.s3 GROUP BY s.r1, s.r2, s.r3, s.rn) "
                "SELECT p.menge, COALESCE(l.menge, 0), (SELECT COALESCE(SUM(n.menge - n.erhalten - n.fehlmenge), 0) "
                "FROM zam_bnep n WHERE n.ext_kennung = CAST(? AS INTEGER) AND n.ext_id1 = p.r1 AND "
                "n.ext_id2 = p.r2 AND n.ext_id3 = p.r3 AND n.ext_nummer = p.rn AND n.bewtyp = CAST(? AS INTEGER) "
                "AND n.menge - n.erhalten - n.fehlmenge > 0) FROM pos p LEFT JOIN liegt l ON l.r1 = p.r1 AND "
                "l.r2 = p.r2 AND l.r3 = p.r3 AND l.rn = p.rn ORDER BY p.r1, p.r2, p.r3, p.rn"),
        werte + QVariantList{ABelegId.Id1, ABelegId.Id2, int(CZAM_PersArtExt_KuBe), int(CZAM_PersArtExt_KuBe),
                             CZAM_ArtBewTyp4BNEWert('K')});
    // Each row is one position, in reference order, with three columns. First, its ordered
    // quantity. Second, its reserved pieces lying on an asked place or on anything standing on it:
    // oben climbs from each piece's place through auf_id, and drin keeps the piece places whose
    // chain reaches an asked place, so a piece in container C on asked place P counts. Third, the
    // positive open rest of its deliveries. Each value is 0 when nothing is found.
    QList<TZAM_LVLZ_PositionsStand> stand;
    stand.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen())
        stand.append({r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt()});
    return stand;
}

QList<TZAM_KundenVBS_Beleg> TZAM_LVLZServerSql::KundenVBS_Zugeordnete(int ALager)
{
    // The assigned places are the roots; their pieces include what stands on them.
    const QString zugeordnet =
        QStringLiteral(" JOIN zam_lvlz l ON l.lo_id1 = o.id1 AND l.lo_id2 = o.id2 AND l.lo_id3 = o.id3 AND "
                       "l.verweis_art = %1 AND l.verweis_nummer = 0")
            .arg(int(CZAM_PersArtExt_KuBe));
    // The roots are the assigned staging places of the warehouse, with the same casts and
    // placeholder count as in KundenVBS_Freie. The insert in KundenVBS_Zuordnen uses (lo_id1,
    // lo_id2, lo_id3) as its conflict key, so each place joins at most one assignment row.
    const QString wurzeln = QStringLiteral("SELECT o.id1, o.id2, o.id3 FROM zam_lagerort o") + zugeordnet +
                            QStringLiteral(" WHERE o.lager = CAST(? AS INTEGER) AND ") +
                            QString(CKundenVBS).replace(u'?', QStringLiteral("CAST(? AS INTEGER)"));
    // Locked places are listed too. The document number and g.name come only for a reference whose
    // third id is 0; otherwise they stay null. The last column sums every stock row on the place
    // and on what stands on it. Binds follow the same order as in KundenVBS_Freie.
    const TZAM_Zeilen z = FDb.Lesen(
        FDb.Sql(QStringLiteral("WITH RECURSIVE ") + Innen(wurzeln) +
                QStringLiteral(" SELECT o.id1, o.id2, o.id3, o.name, o.kurz, l.verweis_id1, l.verweis_id2, "
                               "l.verweis_id3, a.belegnr, g.name, (SELECT COALESCE(SUM(b.menge), 0) FROM innen i "
                               "JOIN zam_bestand b ON b.lo_id1 = i.id1 AND b.lo_id2 = i.id2 AND b.lo_id3 = i.id3 "
                               "WHERE i.w1 = o.id1 AND i.w2 = o.id2 AND i.w3 = o.id3) FROM zam_lagerort o") +
                zugeordnet +
                QStringLiteral(" LEFT JOIN zam_atk a ON a.id1 = l.verweis_id1 AND a.id2 = l.verweis_id2 AND "
                               "l.verweis_id3 = 0 LEFT JOIN zam_gp g ON g.id1 = a.glaeubiger1 AND "
                               "g.id2 = a.glaeubiger2") +
                CLaufwegPos + QStringLiteral(" WHERE o.lager = ? AND ") + CKundenVBS + CLaufwegOrdnung),
        QVariantList{ALager} + KeinStandard() + Schluessel(ErsterLaufweg(ALager)) + QVariantList{ALager} +
            KeinStandard());
    QList<TZAM_KundenVBS_Beleg> ergebnis;
    ergebnis.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen())
        ergebnis.append({Platz(r), Trio(r, 5), r.at(8).toString(), r.at(9).toString(), r.at(10).toInt()});
    return ergebnis;
}
