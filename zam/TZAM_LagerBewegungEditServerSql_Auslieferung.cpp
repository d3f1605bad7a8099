// The delivery of a customer order: its pieces leave the warehouse, its movements are fulfilled,
// its customer staging places are released and its phase follows.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "EZAM_Exception.h"
#include "TZAM_Beleg.h"
#include "TZAM_Bestandsplan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Lagerort_Info.h"
#include "TZAM_Werteliste.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

#include <QMap>

namespace {

const int CBewTypKunde = CZAM_ArtBewTyp4BNEWert('K');   // the order movements of a customer order
const int CBewTypVersand = CZAM_ArtBewTyp4BNEWert('V'); // the journal's: shipped to the customer

// The places p (root w1..w3) under the roots: each root and what stands on it, at any depth.
QString Innen(const QString& AWurzeln)
{
    return QStringLiteral("innen (w1, w2, w3, id1, id2, id3) AS (SELECT id1, id2, id3, id1, id2, id3 FROM (") +
           AWurzeln +
           QStringLiteral(") wurzel UNION SELECT i.w1, i.w2, i.w3, o.id1, o.id2, o.id3 FROM zam_lagerort o JOIN "
                          "innen i ON o.auf_id1 = i.id1 AND o.auf_id2 = i.id2 AND o.auf_id3 = i.id3)");
}

// The pieces of the references (r, bound first, then the reference kind) on a staging place of the
// warehouse or in the container handed in, or in what stands on one: from each personalised-stock
// row the places it stands on are walked up (bind lager, the default customer-order place, the
// container).
const QString CStueck = QStringLiteral(
    "WITH RECURSIVE stueck AS (SELECT v.lo_id1, v.lo_id2, v.lo_id3, v.prod_id1, v.prod_id2, v.prod_id3, v.groesse, "
    "v.verweis_id1, v.verweis_id2, v.verweis_id3, v.verweis_nummer, v.filiale, v.menge FROM %1 r JOIN zam_lvpb v ON "
    "v.verweis_art = ? AND v.verweis_id1 = r.column1 AND v.verweis_id2 = r.column2 AND v.verweis_id3 = r.column3 AND "
    "v.verweis_nummer = r.column4 WHERE v.menge > 0), "
    "oben (lo1, lo2, lo3, id1, id2, id3) AS (SELECT DISTINCT lo_id1, lo_id2, lo_id3, lo_id1, lo_id2, lo_id3 FROM "
    "stueck UNION SELECT o.lo1, o.lo2, o.lo3, l.auf_id1, l.auf_id2, l.auf_id3 FROM oben o JOIN zam_lagerort l ON "
    "l.id1 = o.id1 AND l.id2 = o.id2 AND l.id3 = o.id3 WHERE l.auf_id1 IS NOT NULL), "
    "quelle AS (SELECT DISTINCT o.lo1, o.lo2, o.lo3 FROM oben o JOIN zam_lagerort l ON l.id1 = o.id1 AND "
    "l.id2 = o.id2 AND l.id3 = o.id3 WHERE (l.lager = ? AND l.art = %2 AND l.bereich IN (%3, %4) AND "
    "NOT (l.id1 = ? AND l.id2 = ?)) OR (l.id1 = ? AND l.id2 = ? AND l.id3 = ?)) "
    "SELECT s.* FROM stueck s JOIN quelle q ON q.lo1 = s.lo_id1 AND q.lo2 = s.lo_id2 AND q.lo3 = s.lo_id3 "
    "ORDER BY s.lo_id1, s.lo_id2, s.lo_id3, s.prod_id1, s.prod_id2, s.prod_id3, s.groesse, s.verweis_id1, "
    "s.verweis_id2, s.verweis_id3, s.verweis_nummer, s.filiale");

// The references as a joined table r (column1..4: key and number).
QVariantList VerweisWerte(const QList<TZAM_PersArt_ExtVerweis>& AVerweise)
{
    QVariantList w;
    for (const TZAM_PersArt_ExtVerweis& v : AVerweise)
        w << v.Id.Id1 << v.Id.Id2 << v.Id.Id3 << v.Nummer;
    return w;
}

// The references of the document's positions not cancelled (bind atk id1, id2).
const QString CBelegVerweise = QStringLiteral(
    "SELECT COALESCE(b.auftrag_id1, k.pos_id1) AS v1, COALESCE(b.auftrag_id2, k.pos_id2) AS v2, "
    "COALESCE(b.auftrag_id3, k.pos_id3) AS v3, COALESCE(b.auftrag_nr, k.pos_id4) AS nr FROM zam_atpk k "
    "LEFT JOIN zam_atpb b ON b.pos_id1 = k.pos_id1 AND b.pos_id2 = k.pos_id2 AND b.pos_id3 = k.pos_id3 AND "
    "b.auftrag_nr = k.pos_id4 WHERE k.atk_id1 = ? AND k.atk_id2 = ? AND (b.zustand IS NULL OR b.zustand <> 'T')");

// A movement of the delivery: the pieces of one place, product, size and branch.
struct TSchluessel
{
    TIntTrio Ort;
    TInt32Trio Produkt;
    int GrInd = 0;
    int Filiale = -1;
    auto operator<=>(const TSchluessel& A) const
    {
        if (auto c = Ort.Teile() <=> A.Ort.Teile(); c != 0)
            return c;
        if (auto c = Produkt.Teile() <=> A.Produkt.Teile(); c != 0)
            return c;
        if (auto c = GrInd <=> A.GrInd; c != 0)
            return c;
        return Filiale <=> A.Filiale;
    }
    bool operator==(const TSchluessel& A) const { return (*this <=> A) == 0; }
};

} // namespace

bool TZAM_LagerBewegungEditServerSql::Beleg_Ausliefern(const TIntTrio& ABelegId,
                                                       const QList<TZAM_PersArt_ExtVerweis>& AVerweise, int ALager,
                                                       const TIntTrio& ABehaelter, const TIntPair& AMitarbeiter,
                                                       TZAM_BelegLieferung& ALieferung,
                                                       TZAM_InfoMeldungListe& AMeldungen)
{
    ALieferung = TZAM_BelegLieferung();
    for (const TZAM_PersArt_ExtVerweis& v : AVerweise)
        if (v.Kennung != CZAM_PersArtExt_KuBe)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter, v.ToText(),
                                 QStringLiteral("TZAM_LagerBewegungEditServerSql.Beleg_Ausliefern"));
    const QVariantList atk = {ABelegId.Id1, ABelegId.Id2};
    const QString sperren = FDb.IstSQLite() ? QString() : QStringLiteral(" FOR UPDATE");
    TVorratAn vorrat(*this);
    TZAM_BelegLieferung lieferung;
    const bool ok = GanzOderGarNicht(QStringLiteral("Beleg_Ausliefern"), [&] {
        // The document's row first: two devices delivering the same order take turns.
        if (ABelegId.Id3 != 0 ||
            FDb.Lesen(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = ? AND id2 = ?") + sperren, atk).IsEmpty()) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_KundenbelegUnbekannt, {ABelegId.ToText()});
            return false;
        }
        QMap<TSchluessel, TZAM_LVPB_Daten_Array> bewegungen;
        if (!AVerweise.isEmpty()) {
            const TZAM_Zeilen z = FDb.Lesen(
                CStueck.arg(zam_Werteliste(AVerweise.size(), 4))
                    .arg(int(CZAM_Lagerort_Lagerplatz))
                    .arg(int(CZAM_Bereich_Versandbereitstellung))
                    .arg(int(CZAM_Bereich_KundenVBS)),
                VerweisWerte(AVerweise) +
                    QVariantList{int(CZAM_PersArtExt_KuBe), ALager, CZAM_Lagerverwaltung_DefaultKube.Id1,
                                 CZAM_Lagerverwaltung_DefaultKube.Id2, ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3});
            for (const QVariantList& r : z.Zeilen()) {
                TZAM_LVPB_Daten d;
                d.LagerortId = Trio(r, 0);
                d.VerweisArt = CZAM_PersArtExt_KuBe;
                d.VerweisId = Trio(r, 7);
                d.VerweisNummer = r.at(10).toInt();
                d.Filiale = r.at(11).toInt();
                d.Menge = r.at(12).toInt();
                d.Vorzeichen = -1;
                const TInt32Trio produkt(r.at(3).toInt(), r.at(4).toInt(), r.at(5).toInt());
                bewegungen[{d.LagerortId, produkt, r.at(6).toInt(), d.Filiale}].append(d);
            }
        }

        // Off their places and out of the warehouse, the reserving branch's stock with them.
        TZAM_Bestandsplan plan;
        QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>> journal;
        for (auto it = bewegungen.cbegin(); it != bewegungen.cend(); ++it) {
            TZAM_Lager_BEW bew;
            bew.ProduktId = it.key().Produkt;
            bew.GrInd = quint8(it.key().GrInd);
            bew.VonLagerortId = it.key().Ort;
            bew.Mitarbeiter = AMitarbeiter;
            bew.VerweisTyp = CZAM_PersArtExt_KuBe;
            bew.VerweisId = ABelegId;
            bew.VerweisBewTyp = quint8(CBewTypVersand);
            bew.LVPB = it.value();
            for (const TZAM_LVPB_Daten& d : bew.LVPB) {
                bew.Menge += d.Menge;
                lieferung.Stueck[TZAM_PersArt_ExtVerweis::Construct(d.VerweisArt, d.VerweisId, d.VerweisNummer)] +=
                    d.Menge;
            }
            if (!Planen(bew, nullptr, it.key().Filiale, plan, AMeldungen))
                return false;
            journal.append({bew, TZAM_Lager_BNE_Korrektur()});
        }
        if (!plan.Ausfuehren(FDb, AMeldungen))
            return false;
        if (!journal.isEmpty())
            Journal(journal);

        // Each reference's movements count what was delivered; fulfilled is at least that.
        for (auto it = lieferung.Stueck.cbegin(); it != lieferung.Stueck.cend(); ++it) {
            const TZAM_PersArt_ExtVerweis& v = it.key();
            const TZAM_Zeilen z = FDb.Lesen(
                QStringLiteral("SELECT id, menge - fehlmenge - geliefert FROM zam_bnep WHERE ext_kennung = ? AND "
                               "ext_id1 = ? AND ext_id2 = ? AND ext_id3 = ? AND ext_nummer = ? AND bewtyp = ? AND "
                               "menge - fehlmenge - geliefert > 0 ORDER BY id") +
                    sperren,
                {int(v.Kennung), v.Id.Id1, v.Id.Id2, v.Id.Id3, v.Nummer, CBewTypKunde});
            int rest = it.value();
            for (const QVariantList& r : z.Zeilen()) {
                const int teil = qMin(rest, r.at(1).toInt());
                if (teil <= 0)
                    break;
                FDb.Schreiben(QStringLiteral("UPDATE zam_bnep SET geliefert = geliefert + ?, erhalten = CASE WHEN "
                                             "erhalten > geliefert + ? THEN erhalten ELSE geliefert + ? END "
                                             "WHERE id = ?"),
                              {teil, teil, teil, r.at(0)});
                rest -= teil;
            }
        }

        // Its customer staging places go back once none of its pieces is left on them.
        const TZAM_Zeilen plaetze = FDb.Lesen(
            QStringLiteral("SELECT l.lo_id1, l.lo_id2, l.lo_id3 FROM zam_lvlz l JOIN zam_lagerort o ON "
                           "o.id1 = l.lo_id1 AND o.id2 = l.lo_id2 AND o.id3 = l.lo_id3 WHERE o.lager = ? AND "
                           "o.bereich = ? AND l.verweis_art = ? AND l.verweis_id1 = ? AND l.verweis_id2 = ? AND "
                           "l.verweis_id3 = 0 AND l.verweis_nummer = 0"),
            {ALager, int(CZAM_Bereich_KundenVBS), int(CZAM_PersArtExt_KuBe), ABelegId.Id1, ABelegId.Id2});
        // The place drives the personalised stock (CROSS JOIN): left to itself SQLite read every
        // reservation of the kind.
        for (const QVariantList& p : plaetze.Zeilen()) {
            const int liegt =
                FDb.LesenWert(
                       QStringLiteral("WITH RECURSIVE ") +
                           Innen(QStringLiteral("SELECT id1, id2, id3 FROM zam_lagerort WHERE id1 = ? AND "
                                                "id2 = ? AND id3 = ?")) +
                           QStringLiteral(", verweise AS (") + CBelegVerweise +
                           QStringLiteral(") SELECT COUNT(*) FROM innen i CROSS JOIN zam_lvpb v JOIN verweise r ON "
                                          "v.verweis_id1 = r.v1 AND v.verweis_id2 = r.v2 AND "
                                          "v.verweis_id3 = r.v3 AND v.verweis_nummer = r.nr WHERE "
                                          "v.lo_id1 = i.id1 AND v.lo_id2 = i.id2 AND v.lo_id3 = i.id3 AND "
                                          "v.verweis_art = ? AND v.menge > 0"),
                       QVariantList{p.at(0), p.at(1), p.at(2)} + atk + QVariantList{int(CZAM_PersArtExt_KuBe)}, 0)
                    .toInt();
            if (liegt == 0)
                FDb.Schreiben(QStringLiteral("DELETE FROM zam_lvlz WHERE lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ?"), p);
        }

        // Delivered once none of its movements stays open. Its references drive the order movements
        // (CROSS JOIN): left to itself SQLite read every movement of the kind.
        const int offen =
            FDb.LesenWert(QStringLiteral("WITH verweise AS (") + CBelegVerweise +
                              QStringLiteral(
                                  ") SELECT COUNT(*) FROM verweise r CROSS JOIN zam_bnep n WHERE n.ext_kennung = ? AND "
                                  "n.ext_id1 = r.v1 AND n.ext_id2 = r.v2 AND n.ext_id3 = r.v3 AND "
                                  "n.ext_nummer = r.nr AND n.bewtyp = ? AND "
                                  "n.menge - n.erhalten - n.fehlmenge > 0"),
                          atk + QVariantList{int(CZAM_PersArtExt_KuBe), CBewTypKunde}, 0)
                .toInt();
        lieferung.Geliefert = offen == 0;
        if (lieferung.Geliefert)
            FDb.Schreiben(QStringLiteral("UPDATE zam_atk SET phase = ? WHERE id1 = ? AND id2 = ?"),
                          QVariantList{CZAM_BelegPhase_Geliefert} + atk);
        return true;
    });
    if (ok)
        ALieferung = lieferung;
    return ok;
}
