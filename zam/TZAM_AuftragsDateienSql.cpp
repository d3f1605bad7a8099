/*
 * Reads the order files through FDb: the date of an order line, a position's reference and
 * amounts, and the branch stock reservations. Each query is fixed text, and optional conditions
 * are appended together with their bound values in the same order, so placeholders and values stay
 * in step. Positions are matched on their stored reference through CBnepVerweis with the values
 * from Verweis; sums use COALESCE, so no matching rows give 0.
 */
#include "TZAM_AuftragsDateienSql.h"

#include "TZAM_Datenbank.h"

namespace {
// The condition on a position's stored reference and its values.
const QString CBnepVerweis =
    QStringLiteral("ext_kennung = ? AND ext_id1 = ? AND ext_id2 = ? AND ext_id3 = ? AND ext_nummer = ?");

QVariantList Verweis(const TZAM_PersArt_ExtVerweis& V)
{
    // The order of these values matches the placeholders of CBnepVerweis; the kind is bound as its
    // number.
    return {int(V.Kennung), V.Id.Id1, V.Id.Id2, V.Id.Id3, V.Nummer};
}
} // namespace

bool TZAM_AuftragsDateienSql::BNE_Datum(const TIntTrio& AVorgang, QDateTime& ADatum)
{
    ADatum = QDateTime();
    // The date comes as text and ZeitpunktLesen turns it into a time.
    const TZAM_Zeilen z = FDb.Lesen(QStringLiteral("SELECT CAST(datum AS TEXT) FROM zam_bne "
                                                   "WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                                    {AVorgang.Id1, AVorgang.Id2, AVorgang.Id3});
    if (z.IsEmpty())
        return false;
    ADatum = TZAM_Datenbank::ZeitpunktLesen(z.Wert(0, 0));
    return true;
}

bool TZAM_AuftragsDateienSql::BNEP_ExtVerweis(const TIntTrio& AVorgang, qint16 AZielFiliale, int AMenge,
                                              TZAM_PersArt_ExtVerweis& AVerweis)
{
    AVerweis.Clear();
    // AMenge is bound twice: 0 or less makes "? <= 0" true and any amount matches; ORDER BY p.id
    // LIMIT 1 takes the earliest matching position.
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT p.ext_kennung, p.ext_id1, p.ext_id2, p.ext_id3, p.ext_nummer, p.auftrag_id1, "
                       "p.auftrag_id2, p.auftrag_id3, p.auftrag_nr, "
                       "(SELECT COUNT(*) FROM zam_exbi e WHERE e.kennung = p.kennung AND e.auftrag_id1 = p.auftrag_id1 "
                       "AND e.auftrag_id2 = p.auftrag_id2 AND e.auftrag_id3 = p.auftrag_id3 "
                       "AND e.auftrag_nr = p.auftrag_nr) "
                       "FROM zam_bnep p WHERE p.bne_id1 = ? AND p.bne_id2 = ? AND p.bne_id3 = ? "
                       "AND p.ziel_filiale = ? AND (p.menge = ? OR ? <= 0) ORDER BY p.id LIMIT 1"),
        {AVorgang.Id1, AVorgang.Id2, AVorgang.Id3, int(AZielFiliale), AMenge, AMenge});
    if (z.IsEmpty())
        return false;
    const QVariantList& r = z.Zeilen().first();
    // A stored reference, any non-zero kind, wins over the order columns.
    if (const int kennung = r.at(0).toInt(); kennung != 0) {
        AVerweis = TZAM_PersArt_ExtVerweis::Construct(
            quint8(kennung), TIntTrio(r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt()), r.at(4).toInt());
        return true;
    }
    const TIntTrio auftrag(r.at(5).toInt(), r.at(6).toInt(), r.at(7).toInt());
    // Neither a stored reference nor an order id: false, with AVerweis still cleared.
    if (auftrag.IsNull())
        return false;
    // At least one zam_exbi row for the source and order makes it an external order, else a
    // customer order; the number is auftrag_nr.
    AVerweis = TZAM_PersArt_ExtVerweis::Construct(r.at(9).toInt() > 0 ? CZAM_PersArtExt_EXBI : CZAM_PersArtExt_KuBe,
                                                  auftrag, r.at(8).toInt());
    return true;
}

int TZAM_AuftragsDateienSql::BFP_Summe(const TZAM_PersArt_ExtVerweis& AVerweis, int AFiliale,
                                       const QString& ABestandsartCode)
{
    QString sql = QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bfp WHERE verweis_art = ? AND "
                                 "verweis_id1 = ? AND verweis_id2 = ? AND verweis_id3 = ? AND verweis_nummer = ?");
    // The reservation table stores the kind as its short code, not as the number the position
    // table uses.
    QVariantList werte = {CZAM_PersArtExtKennung_2_Kuerzel(AVerweis.Kennung), AVerweis.Id.Id1, AVerweis.Id.Id2,
                          AVerweis.Id.Id3, AVerweis.Nummer};
    // A branch of 0 or less sums over all branches.
    if (AFiliale > 0) {
        sql += QStringLiteral(" AND filiale = ?");
        werte << AFiliale;
    }
    // The code of free stock is one blank: only an empty code means "every type".
    if (!ABestandsartCode.isEmpty()) {
        sql += QStringLiteral(" AND bestandsart = ?");
        werte << ABestandsartCode;
    }
    return FDb.LesenWert(sql, werte, 0).toInt();
}

int TZAM_AuftragsDateienSql::BNEP_Summe(const TZAM_PersArt_ExtVerweis& AVerweis, int AZielFiliale, int AQuellFiliale,
                                        int ABewTyp)
{
    QString sql = QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bnep WHERE ") + CBnepVerweis;
    QVariantList werte = Verweis(AVerweis);
    // Each filter is added only for a value above 0: (5, 0, 2) adds target branch 5 and movement
    // type 2 and leaves the source branch open.
    const std::pair<const char*, int> filter[] = {{" AND ziel_filiale = ?", AZielFiliale},
                                                  {" AND quell_filiale = ?", AQuellFiliale},
                                                  {" AND bewtyp = ?", ABewTyp}};
    for (const auto& [bedingung, wert] : filter)
        if (wert > 0) {
            sql += QLatin1String(bedingung);
            werte << wert;
        }
    return FDb.LesenWert(sql, werte, 0).toInt();
}

int TZAM_AuftragsDateienSql::BNEP_Menge(const TIntTrio& AVorgang, int AZielFiliale, int AQuellFiliale, int ABewTyp,
                                        const TZAM_PersArt_ExtVerweis& AVerweis)
{
    // Here every filter is required; without a matching row the default 0 is returned.
    return FDb
        .LesenWert(QStringLiteral("SELECT menge FROM zam_bnep WHERE bne_id1 = ? AND bne_id2 = ? AND bne_id3 = ? AND "
                                  "ziel_filiale = ? AND quell_filiale = ? AND bewtyp = ? AND ") +
                       CBnepVerweis + QStringLiteral(" ORDER BY id LIMIT 1"),
                   QVariantList{AVorgang.Id1, AVorgang.Id2, AVorgang.Id3, AZielFiliale, AQuellFiliale, ABewTyp} +
                       Verweis(AVerweis),
                   0)
        .toInt();
}

QList<TBFPSatz> TZAM_AuftragsDateienSql::BFP_4_Produkt(const TInt32Trio& AProduktId, int AFiliale,
                                                       const QString& ABestandsartCode)
{
    // Branch and stock type must match exactly, an empty code included, unlike the optional
    // filters of BFP_Summe.
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, bestandsart, "
                       "menge, CAST(zeit AS TEXT) FROM zam_bfp WHERE prod_id1 = ? AND prod_id2 = ? AND "
                       "prod_id3 = ? AND filiale = ? AND bestandsart = ? ORDER BY id"),
        {AProduktId.Id1, AProduktId.Id2, AProduktId.Id3, AFiliale, ABestandsartCode});
    QList<TBFPSatz> saetze;
    saetze.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen())
        saetze.append({r.at(0).toString(), Trio(r, 1), r.at(4).toInt(), AProduktId, qint16(AFiliale),
                       r.at(5).toString(), r.at(6).toInt(), TZAM_Datenbank::ZeitpunktLesen(r.at(7))});
    return saetze;
}

QList<TBNEPSatz> TZAM_AuftragsDateienSql::BNEP_4_ExtId(quint8 AKennung, const TIntTrio& AExtId, int ABewTyp,
                                                       int AAnFiliale)
{
    QString sql = QStringLiteral("SELECT bne_id1, bne_id2, bne_id3, ziel_filiale, quell_filiale, bne_typ, ext_id1, "
                                 "ext_id2, ext_id3, ext_nummer, groesse, menge, erhalten, fehlmenge FROM zam_bnep "
                                 "WHERE ext_kennung = ? AND ext_id1 = ? AND ext_id2 = ? AND ext_id3 = ?");
    QVariantList werte = {int(AKennung), AExtId.Id1, AExtId.Id2, AExtId.Id3};
    // Movement type filters only above 0, but the branch already from 0 on: -1 means every branch,
    // while 0 asks for branch 0.
    if (ABewTyp > 0) {
        sql += QStringLiteral(" AND bewtyp = ?");
        werte << ABewTyp;
    }
    if (AAnFiliale >= 0) {
        sql += QStringLiteral(" AND ziel_filiale = ?");
        werte << AAnFiliale;
    }
    const TZAM_Zeilen z = FDb.Lesen(sql + QStringLiteral(" ORDER BY id"), werte);
    // The kind's short code is the same for every row, so it is built once.
    const QString kuerzel = CZAM_PersArtExtKennung_2_Kuerzel(AKennung);
    QList<TBNEPSatz> saetze;
    saetze.reserve(z.Anzahl());
    for (const QVariantList& r : z.Zeilen())
        saetze.append({Trio(r, 0), qint16(r.at(3).toInt()), qint16(r.at(4).toInt()), r.at(5).toInt(), kuerzel,
                       Trio(r, 6), r.at(9).toInt(), r.at(10).toInt(), r.at(11).toInt(), r.at(12).toInt(),
                       r.at(13).toInt()});
    return saetze;
}
