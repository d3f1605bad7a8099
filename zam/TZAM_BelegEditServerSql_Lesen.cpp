// A customer-order document read for its papers, as far as the load options ask.
#include "TZAM_BelegEditServerSql.h"

#include "TZAM_Datenbank.h"

namespace {

// First character of the value's text, a null QChar for an empty or null value.
QChar Zeichen(const QVariant& AWert)
{
    const QString s = AWert.toString();
    return s.isEmpty() ? QChar() : s.at(0);
}

// The head with its company, partner and branches: the booking branch is the branch of the
// company organisation (the lowest number when several share it).
const QString CKopf = QStringLiteral(
    "SELECT a.belegnr, CAST(a.datum AS TEXT), a.herkunftskz, a.firma_id1, a.firma_id2, m.name, "
    "a.glaeubiger_orge1, a.glaeubiger_orge2, f.orge_ebene1, f.orge_ebene2, a.phase, a.auslieferung_art, "
    "a.auslieferung_filiale, a.glaeubiger1, a.glaeubiger2, g.name, g.strasse, g.plz, g.ort, f.nummer, f.name, "
    "l.name FROM zam_atk a LEFT JOIN zam_gp m ON m.id1 = a.firma_id1 AND m.id2 = a.firma_id2 "
    "LEFT JOIN zam_gp g ON g.id1 = a.glaeubiger1 AND g.id2 = a.glaeubiger2 "
    "LEFT JOIN zam_filiale f ON f.orge_id1 = a.glaeubiger_orge1 AND f.orge_id2 = a.glaeubiger_orge2 "
    "LEFT JOIN zam_filiale l ON l.nummer = a.auslieferung_filiale "
    "WHERE a.id1 = ? AND a.id2 = ? ORDER BY f.nummer LIMIT 1");

// A position's reference is its state row's order id and number, without one its own key.
const QString CPositionen = QStringLiteral(
    "SELECT k.pos_id1, k.pos_id2, k.pos_id3, k.pos_id4, COALESCE(b.auftrag_id1, k.pos_id1), "
    "COALESCE(b.auftrag_id2, k.pos_id2), COALESCE(b.auftrag_id3, k.pos_id3), COALESCE(b.auftrag_nr, k.pos_id4), "
    "b.zustand, k.prod_id1, k.prod_id2, k.prod_id3, r.artnr, r.bezeichnung, k.groesse, g.name, k.menge, "
    "k.preis_cent FROM zam_atpk k LEFT JOIN zam_atpb b ON b.pos_id1 = k.pos_id1 AND b.pos_id2 = k.pos_id2 AND "
    "b.pos_id3 = k.pos_id3 AND b.auftrag_nr = k.pos_id4 LEFT JOIN zam_artikel r ON r.prod_id1 = k.prod_id1 AND "
    "r.prod_id2 = k.prod_id2 AND r.prod_id3 = k.prod_id3 LEFT JOIN zam_artikel_groesse g ON "
    "g.prod_id1 = k.prod_id1 AND g.prod_id2 = k.prod_id2 AND g.prod_id3 = k.prod_id3 AND g.groesse = k.groesse "
    "WHERE k.atk_id1 = ? AND k.atk_id2 = ? ORDER BY k.pos_id1, k.pos_id2, k.pos_id3, k.pos_id4");

} // namespace

bool TZAM_BelegEditServerSql::Beleg_Lesen(const TIntTrio& ABelegId, const TZAM_BelegLadenOptionen& AOptionen,
                                          TZAM_Beleg& ABeleg)
{
    ABeleg = TZAM_Beleg();
    // Only a document id with Id3 0 names a zam_atk header; any other gives false and an empty
    // document.
    if (ABelegId.IsNull() || ABelegId.Id3 != 0)
        return false;
    // Header and positions are both found by these two ids.
    const QVariantList atk = {ABelegId.Id1, ABelegId.Id2};
    const TZAM_Zeilen kopf = FDb.Lesen(CKopf, atk);
    if (kopf.IsEmpty())
        return false;
    const QVariantList& k = kopf.Zeilen().first();
    ABeleg.BelegId = ABelegId;
    // The document records which parts this load filled.
    ABeleg.Geladen = AOptionen;
    // The head's own columns come with every load: a load with no options still tells what state
    // the document is in and where it goes.
    ABeleg.BelegNr = k.at(0).toString();
    ABeleg.Datum = TZAM_Datenbank::ZeitpunktLesen(k.at(1));
    ABeleg.Phase = k.at(10).toInt();
    ABeleg.Auslieferung.Art = k.at(11).toInt();
    ABeleg.Auslieferung.Filiale = qint16(k.at(12).toInt());
    if (AOptionen.Kopf) {
        ABeleg.Herkunft = Zeichen(k.at(2));
        ABeleg.Firma = TIntPair(k.at(3).toInt(), k.at(4).toInt());
        ABeleg.FirmaName = k.at(5).toString();
        ABeleg.FirmaOrge.OrgeId = TIntPair(k.at(6).toInt(), k.at(7).toInt());
        ABeleg.FirmaOrge.OrgeEbene = TIntPair(k.at(8).toInt(), k.at(9).toInt());
    }
    if (AOptionen.PartnerMitAdresse)
        ABeleg.Kunde = {TIntPair(k.at(13).toInt(), k.at(14).toInt()), k.at(15).toString(), k.at(16).toString(),
                        k.at(17).toString(), k.at(18).toString()};
    if (AOptionen.Filialen) {
        // No matching branch gives a null column and -1 as the branch, not 0.
        ABeleg.BuchFiliale = k.at(19).isNull() ? qint16(-1) : qint16(k.at(19).toInt());
        ABeleg.BuchFilialName = k.at(20).toString();
        ABeleg.LieferFilialName = k.at(21).toString();
    }
    if (!AOptionen.Positionen)
        return true;

    // Rows come sorted by the position ids, which the grouping below relies on.
    const TZAM_Zeilen pos = FDb.Lesen(CPositionen, atk);
    for (const QVariantList& r : pos.Zeilen()) {
        TZAM_BelegPosition p;
        p.PosId = TIntQuad(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
        // Every position gets a customer-order reference, built from the order id and number that
        // CPositionen chose.
        p.Verweis = TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, Trio(r, 4), r.at(7).toInt());
        // Only the state "T" marks cancelled; a missing state row reads as not cancelled.
        p.Storniert = r.at(8).toString() == QLatin1String("T");
        p.ProduktId = TInt32Trio(r.at(9).toInt(), r.at(10).toInt(), r.at(11).toInt());
        p.ArtNr = r.at(12).toInt();
        p.Bezeichnung = r.at(13).toString();
        p.GrInd = r.at(14).toInt();
        p.Groesse = r.at(15).toString();
        p.Menge = r.at(16).toInt();
        // Without the price option PreisCent keeps its default.
        if (AOptionen.Preise)
            p.PreisCent = r.at(17).toLongLong();
        const TIntTrio gruppe = TrioAusQuad(p.PosId);
        // Sorted rows keep positions with the same trio together, so a new group starts only when
        // the trio differs from the last group's.
        if (ABeleg.Gruppen.isEmpty() || ABeleg.Gruppen.last().Id != gruppe)
            ABeleg.Gruppen.append({gruppe, {}});
        ABeleg.Gruppen.last().Positionen.append(p);
    }
    return true;
}

int TZAM_BelegEditServerSql::Beleg_Phase(const TIntTrio& ABelegId)
{
    // An invalid id and an unknown document both give phase 0.
    if (ABelegId.IsNull() || ABelegId.Id3 != 0)
        return 0;
    return FDb
        .LesenWert(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = ? AND id2 = ?"), {ABelegId.Id1, ABelegId.Id2},
                   0)
        .toInt();
}
