// Whether products' place stock and their branches' stock (BF) agree, per warehouse and size.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "TZAM_Datenbank.h"
#include "ZAMBestandsarten.h"

namespace {
constexpr int CProAnweisung = 200; // products per statement, well below every engine's limit of bound values
}

QList<TZAM_LVLB_BF_Abweichung> TZAM_LagerBewegungEditServerSql::LVLB_BF_Abweichungen(const QList<TInt32Trio>& AProdukte,
                                                                                   const QList<int>& AGroessen)
{
    const bool jeGroesse = AGroessen.size() == AProdukte.size() && !AProdukte.isEmpty();
    // A size's rows only, through the product-and-size index.
    const auto groesse = [jeGroesse](QLatin1String ATabelle) {
        return jeGroesse ? QStringLiteral(" AND %1.groesse = p.g").arg(ATabelle) : QString();
    };
    QList<TZAM_LVLB_BF_Abweichung> ergebnis;
    for (qsizetype von = 0; von < AProdukte.size(); von += CProAnweisung) {
        // Goods on places are free stock or, in the blocked-goods area, blocked goods (the
        // bookings' rule); a warehouse without branches keeps no branch stock and is not compared.
        QStringList liste;
        QVariantList werte;
        for (qsizetype i = von; i < qMin(von + CProAnweisung, AProdukte.size()); ++i) {
            const TInt32Trio& p = AProdukte.at(i);
            liste << (jeGroesse ? QStringLiteral("(CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), "
                                                 "CAST(? AS INTEGER))")
                                : QStringLiteral("(CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER))"));
            werte << p.Id1 << p.Id2 << p.Id3;
            if (jeGroesse)
                werte << AGroessen.at(i);
        }
        werte << CZAM_ArtBestTyp_Frei << CZAM_ArtBestTyp_Geblockt << CZAM_ArtBestTyp_Frei << CZAM_ArtBestTyp_Geblockt;
        // The products drive both readings (CROSS JOIN: each product's rows through its index).
        const TZAM_Zeilen z = FDb.Lesen(
            QStringLiteral("WITH p (%1) AS (VALUES ")
                    .arg(jeGroesse ? QStringLiteral("q1, q2, q3, g") : QStringLiteral("q1, q2, q3")) +
                liste.join(QStringLiteral(", ")) +
                QStringLiteral(
                    ") SELECT p1, p2, p3, lager, groesse, SUM(platz), SUM(bf) FROM (SELECT b.prod_id1 AS p1, "
                    "b.prod_id2 AS p2, b.prod_id3 AS p3, o.lager AS lager, b.groesse AS groesse, b.menge AS platz, "
                    "0 AS bf FROM p CROSS JOIN zam_bestand b JOIN zam_lagerort o ON o.id1 = b.lo_id1 AND "
                    "o.id2 = b.lo_id2 AND o.id3 = b.lo_id3 WHERE b.prod_id1 = p.q1 AND b.prod_id2 = p.q2 AND "
                    "b.prod_id3 = p.q3%1 AND b.bestandsart IN (?, ?) UNION ALL SELECT f.prod_id1, f.prod_id2, "
                    "f.prod_id3, g.lager, f.groesse, 0, f.menge FROM p CROSS JOIN zam_bf f JOIN "
                    "zam_lagergruppe_filiale g ON g.filiale = f.filiale WHERE f.prod_id1 = p.q1 AND "
                    "f.prod_id2 = p.q2 AND f.prod_id3 = p.q3%2 AND f.bestandsart IN (?, ?)) x WHERE lager IN "
                    "(SELECT lager FROM zam_lagergruppe_filiale) GROUP BY p1, p2, p3, lager, groesse HAVING "
                    "SUM(platz) <> SUM(bf) ORDER BY p1, p2, p3, lager, groesse")
                    .arg(groesse(QLatin1String("b")), groesse(QLatin1String("f"))),
            werte);
        for (const QVariantList& r : z.Zeilen())
            ergebnis.append({TInt32Trio(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt()), r.at(3).toInt(),
                             r.at(4).toInt(), r.at(5).toLongLong(), r.at(6).toLongLong()});
    }
    return ergebnis;
}
