// The processing overview (zam_baub): the pieces of processed positions on the preparation
// places and in their containers.
#include "TZAM_WerkstattServerSql.h"

#include "TZAM_Datenbank.h"
#include "TZAM_Werteliste.h"

namespace {

// Turns the three parts of a key into query parameters in column order, so one key fills three
// consecutive placeholders.
QVariantList Werte(const TIntTrio& A)
{
    return {A.Id1, A.Id2, A.Id3};
}

} // namespace

// Lists the loose pieces of one product and size on a place, meaning the rows whose container key
// is 0, 0, 0, in id order. Each row becomes its primary key, its position (order key from columns
// 1 to 3 plus the number in column 4) and its quantity.
QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge> TZAM_WerkstattServerSql::BearbVorbereitungsSaetze(
    const TInt32Trio& AProduktId, int AGrIdx, const TIntTrio& APlatz)
{
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT id, auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, menge FROM zam_baub WHERE "
                       "lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? AND prod_id1 = ? AND prod_id2 = ? AND prod_id3 = ? "
                       "AND groesse = ? AND beh_id1 = 0 AND beh_id2 = 0 AND beh_id3 = 0 ORDER BY id"),
        {APlatz.Id1, APlatz.Id2, APlatz.Id3, AProduktId.Id1, AProduktId.Id2, AProduktId.Id3, AGrIdx});
    QList<TQIV_BearbUebersicht_PrimschluesselArtposUMenge> saetze;
    for (const QVariantList& r : z.Zeilen())
        saetze.append({r.at(0).toLongLong(), QuadAusTrio(Trio(r, 1), r.at(4).toInt()), r.at(5).toInt()});
    return saetze;
}

TIntTrio TZAM_WerkstattServerSql::VerfKombi_4_Satz(qint64 APrimSchluessel)
{
    const TZAM_Zeilen z =
        FDb.Lesen(QStringLiteral("SELECT vk_id1, vk_id2, vk_id3 FROM zam_baub WHERE id = ?"), {APrimSchluessel});
    // Gives a default key when no row has that id, otherwise the first row's combination columns.
    return z.IsEmpty() ? TIntTrio() : Trio(z.Zeilen().first(), 0);
}

// Sums the loose quantity of one combination for one order over the given places.
int TZAM_WerkstattServerSql::Menge_Auf_Plaetzen(const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                                const QList<TIntTrio>& APlaetze)
{
    // An empty place list returns 0 at once, so no value list without rows is ever built.
    if (APlaetze.isEmpty())
        return 0;
    // An order's id is its head's (zam_atk id1, id2).
    QVariantList werte{ABelegId.Id1, ABelegId.Id2};
    werte << Werte(AVerfKombiId);
    for (const TIntTrio& p : APlaetze)
        werte << Werte(p);
    // COALESCE turns a sum over no rows into 0 instead of NULL.
    return FDb
        .LesenWert(QStringLiteral("SELECT COALESCE(SUM(b.menge), 0) FROM zam_baub b JOIN zam_atpk p ON "
                                  "p.pos_id1 = b.auftrag_id1 AND p.pos_id2 = b.auftrag_id2 AND p.pos_id3 = "
                                  "b.auftrag_id3 AND p.pos_id4 = b.auftrag_nr WHERE p.atk_id1 = ? AND p.atk_id2 = ? "
                                  "AND b.vk_id1 = ? AND b.vk_id2 = ? AND b.vk_id3 = ? AND b.beh_id1 = 0 AND "
                                  "b.beh_id2 = 0 AND b.beh_id3 = 0 AND (b.lo_id1, b.lo_id2, b.lo_id3) IN "
                                  "(SELECT * FROM ") +
                       zam_Werteliste(APlaetze.size(), 3) + QStringLiteral(" o)"),
                   werte, 0)
        .toInt();
}

// Moves AMenge pieces of a loose row on APlatz into a container. It returns false if the row is
// missing, lies elsewhere or is already in a container, if AMenge is not positive, or if the row
// holds fewer pieces.
bool TZAM_WerkstattServerSql::Satz_In_Behaelter(qint64 APrimSchluessel, const TIntTrio& APlatz, int AMenge,
                                                const TIntTrio& ABehaelter)
{
    const TZAM_Zeilen z = FDb.Lesen(QStringLiteral("SELECT menge FROM zam_baub WHERE id = ? AND lo_id1 = ? AND "
                                                   "lo_id2 = ? AND lo_id3 = ? AND beh_id1 = 0 AND beh_id2 = 0 AND "
                                                   "beh_id3 = 0"),
                                    {APrimSchluessel, APlatz.Id1, APlatz.Id2, APlatz.Id3});
    if (z.IsEmpty() || AMenge <= 0 || z.Wert(0, 0).toInt() < AMenge)
        return false;
    QVariantList behaelter = Werte(ABehaelter);
    // A full move puts the container key on the row itself. For example, a row of 10 with AMenge
    // 10 is updated in place.
    if (z.Wert(0, 0).toInt() == AMenge)
        return FDb.Schreiben(QStringLiteral("UPDATE zam_baub SET beh_id1 = ?, beh_id2 = ?, beh_id3 = ? WHERE id = ?"),
                             behaelter << APrimSchluessel) == 1;
    // A partial move copies the row with the moved quantity and the container key. For example, a
    // row of 10 with AMenge 4 gives a new row of 4.
    FDb.Schreiben(QStringLiteral("INSERT INTO zam_baub (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, prod_id1, "
                                 "prod_id2, prod_id3, groesse, menge, vk_id1, vk_id2, vk_id3, lo_id1, lo_id2, lo_id3, "
                                 "beh_id1, beh_id2, beh_id3) SELECT auftrag_id1, auftrag_id2, auftrag_id3, "
                                 "auftrag_nr, prod_id1, prod_id2, prod_id3, groesse, ?, vk_id1, vk_id2, vk_id3, lo_id1, "
                                 "lo_id2, lo_id3, ?, ?, ? FROM zam_baub WHERE id = ?"),
                  QVariantList{AMenge} << behaelter << APrimSchluessel);
    // The original row keeps the rest (6 in that example); the result reports whether this
    // decrement hit exactly one row.
    return FDb.Schreiben(QStringLiteral("UPDATE zam_baub SET menge = menge - ? WHERE id = ?"),
                         {AMenge, APrimSchluessel}) == 1;
}

// Sets the step on every row in the container. It is true when at least one row changed, and false
// for an empty container.
bool TZAM_WerkstattServerSql::Behaelter_Schritt_Setzen(const TIntTrio& ABehaelter, const TIntTrio& ASchritt)
{
    // The step's ids come first because the SET placeholders precede the WHERE ones.
    QVariantList werte = Werte(ASchritt);
    werte << Werte(ABehaelter);
    return FDb.Schreiben(QStringLiteral("UPDATE zam_baub SET schritt_id1 = ?, schritt_id2 = ?, schritt_id3 = ? WHERE "
                                        "beh_id1 = ? AND beh_id2 = ? AND beh_id3 = ?"),
                         werte) > 0;
}

// Creates a loose row; the container and step columns are not given here.
void TZAM_WerkstattServerSql::Satz_Anlegen(const TIntQuad& APosition, const TInt32Trio& AProduktId, int AGrIdx,
                                           int AMenge, const TIntTrio& AVerfKombiId, const TIntTrio& APlatz)
{
    QVariantList werte{APosition.Id1, APosition.Id2, APosition.Id3, APosition.Id4,
                       AProduktId.Id1, AProduktId.Id2, AProduktId.Id3, AGrIdx, AMenge};
    werte << Werte(AVerfKombiId) << Werte(APlatz);
    FDb.Schreiben(QStringLiteral("INSERT INTO zam_baub (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, prod_id1, "
                                 "prod_id2, prod_id3, groesse, menge, vk_id1, vk_id2, vk_id3, lo_id1, lo_id2, lo_id3) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  werte);
}

// A combination's steps are place keys, read in the order of their pos column.
QList<TIntTrio> TZAM_WerkstattServerSql::Schritte(const TIntTrio& AVerfKombiId)
{
    QList<TIntTrio> schritte;
    for (const QVariantList& r :
         FDb.Lesen(QStringLiteral("SELECT lo_id1, lo_id2, lo_id3 FROM zam_verfkombi_schritt WHERE vk_id1 = ? AND "
                                  "vk_id2 = ? AND vk_id3 = ? ORDER BY pos"),
                   Werte(AVerfKombiId))
             .Zeilen())
        schritte << Trio(r, 0);
    return schritte;
}
