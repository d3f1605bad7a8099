// What the goods-slip choices offer: the containers and shipping staging places of a warehouse
// with their branch, and the task type a container's slip printer follows.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "TZAM_Datenbank.h"
#include "TZAM_Lager_BEW.h"
#include "TZAM_Lagerort_Info.h"

TZAM_Gitterbox_Filialzuordnung_Array TZAM_LagerBewegungEditServerSql::Gitterbox_Filialzuordnungen(int ALager)
{
    // The pieces of an entry are those its slip would carry: on it and in the containers standing
    // on it at any depth, leaving out a container that travels on a slip of its own (on transport or
    // printed). A container's branch is its delivery branch, else its place assignment. The places
    // drive the join into the stock (SQLite would scan the stock for the grouping's order).
    const QString ohneSchein = QStringLiteral("COALESCE(b.auf_transport, 0) = 0 AND COALESCE(b.wbs_gedruckt, 0) = 0");
    const TZAM_Zeilen z = FDb.Lesen(
        FDb.Sql(
            QStringLiteral(
                "WITH RECURSIVE wurzel (id1, id2, id3, filiale, behaelter, name) AS (SELECT l.id1, l.id2, "
                "l.id3, CASE WHEN l.art = ? AND COALESCE(b.filiale, -1) >= 0 THEN b.filiale ELSE l.filiale "
                "END, CASE WHEN l.art = ? THEN 1 ELSE 0 END, l.name FROM zam_lagerort l LEFT JOIN zam_behaelter b "
                "ON b.id1 = l.id1 AND b.id2 = l.id2 AND b.id3 = l.id3 WHERE l.lager = ? AND (l.art = ? OR "
                "l.bereich = ?) AND ") +
            ohneSchein +
            QStringLiteral("), inhalt (w1, w2, w3, id1, id2, id3, tiefe) AS (SELECT id1, id2, id3, id1, id2, id3, 0 "
                           "FROM wurzel WHERE filiale >= 0 UNION ALL SELECT i.w1, i.w2, i.w3, l.id1, l.id2, l.id3, "
                           "i.tiefe + 1 FROM inhalt i JOIN zam_lagerort l ON l.auf_id1 = i.id1 AND l.auf_id2 = i.id2 "
                           "AND l.auf_id3 = i.id3 LEFT JOIN zam_behaelter b ON b.id1 = l.id1 AND b.id2 = l.id2 AND "
                           "b.id3 = l.id3 WHERE i.tiefe < 32 AND ") +
            ohneSchein +
            QStringLiteral(") SELECT w.id1, w.id2, w.id3, w.filiale, w.behaelter, SUM(s.menge) FROM inhalt i CROSS "
                           "JOIN zam_bestand s JOIN wurzel w ON w.id1 = i.w1 AND w.id2 = i.w2 AND w.id3 = i.w3 "
                           "WHERE s.lo_id1 = i.id1 AND s.lo_id2 = i.id2 AND s.lo_id3 = i.id3 AND s.menge > 0 "
                           "GROUP BY w.id1, w.id2, w.id3, w.filiale, w.behaelter, w.name "
                           "ORDER BY w.filiale, w.name {BINAER}, w.id1, w.id2, w.id3")),
        {int(CZAM_Lagerort_Behaelter), int(CZAM_Lagerort_Behaelter), ALager, int(CZAM_Lagerort_Behaelter),
         int(CZAM_Bereich_Versandbereitstellung)});
    TZAM_Gitterbox_Filialzuordnung_Array ergebnis;
    ergebnis.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen()) {
        TZAM_Gitterbox_Filialzuordnung e;
        e.LagerortId = TIntTrio(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt());
        e.Filiale = qint16(r.at(3).toInt());
        e.IstBehaelter = r.at(4).toInt() != 0;
        e.Anzahl = r.at(5).toInt();
        ergebnis.append(e);
    }
    return ergebnis;
}

int TZAM_LagerBewegungEditServerSql::Behaelter_AufgabenTyp(const TIntTrio& ABehaelter)
{
    // A task booked into the container since its last slip: the journal row into it and the
    // task's fulfilment share the bracket's protocol key (and the product).
    const QVariantList id{ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3};
    const bool automatisch =
        !FDb.Lesen(QStringLiteral("SELECT 1 FROM zam_bewegung j JOIN zam_aufgabe_erfuellung f ON f.prot_id1 = "
                                  "j.prot_id1 AND f.prot_id2 = j.prot_id2 AND f.prot_id3 = j.prot_id3 JOIN zam_auko a "
                                  "ON a.id1 = f.auf_id1 AND a.id2 = f.auf_id2 AND a.id3 = f.auf_id3 WHERE j.an_id1 = ? "
                                  "AND j.an_id2 = ? AND j.an_id3 = ? AND a.automatisch = 1 AND a.prod_id1 = j.prod_id1 "
                                  "AND a.prod_id2 = j.prod_id2 AND a.prod_id3 = j.prod_id3 AND j.id > COALESCE(("
                                  "SELECT MAX(s.id) FROM zam_bewegung s WHERE s.von_id1 = ? AND s.von_id2 = ? AND "
                                  "s.von_id3 = ? AND s.korrekturart = ?), 0) LIMIT 1"),
                   id + id + QVariantList{int(CZAM_Korrektur_AufTransport)})
             .IsEmpty();
    return automatisch ? 2 : 1;
}
