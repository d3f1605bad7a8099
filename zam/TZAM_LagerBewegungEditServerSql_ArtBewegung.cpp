// The booking of customer-order goods (TQIV_ArtBuchBewegung): pieces and their personalised stock
// moved for an order movement, its two movement types in the journal.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "TZAM_Bestandsplan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "ZAMInfoKoords.h"

// Sums the pieces of all movements, reads the order line's type and open pieces, then builds one
// stock movement per entry and plans it. With ABuchen false it only checks. With ABuchen true it
// runs the plan inside a bracket and writes the journal, and any false rolls every write back.
bool TZAM_LagerBewegungEditServerSql::ArtBewegung_Buchen(const TQIV_Bewegung_BuchRec& ARec, bool ABuchen,
                                                         const TArtBewegungPruefen& APruefen,
                                                         TZAM_InfoMeldungListe& AMeldungen)
{
    // Places, locks and article sizes are read once for the whole call. If a caller already holds
    // a store, this guard leaves that store in place.
    const TVorratAn vorrat(*this);
    // The order line's type names the reference in the journal; its positions for the target
    // branch must still be open for the pieces.
    int menge = 0;
    // The total is compared with the open pieces, not each movement on its own. Movements of 3 and
    // 3 give 6.
    for (const TZAM_ArtLager_Bewegung& l : ARec.Lagerbewegungen)
        menge += l.Menge;
    const auto bewegungOffen = [&](int& ATyp) {
        const TIntTrio& b = ARec.Bewegung;
        // Reads the zam_bne row's type and the sum of menge - erhalten - fehlmenge over its
        // positions for the target branch. COALESCE turns a line without such positions into 0
        // open pieces. For example, a position with 10 pieces, 4 received and 1 missing has 5
        // open. Against 6 pieces, that fails the check.
        const TZAM_Zeilen z = FDb.Lesen(
            QStringLiteral("SELECT n.typ, COALESCE((SELECT SUM(p.menge - p.erhalten - p.fehlmenge) FROM zam_bnep p "
                           "WHERE p.bne_id1 = n.id1 AND p.bne_id2 = n.id2 AND p.bne_id3 = n.id3 AND "
                           "p.ziel_filiale = ?), 0) FROM zam_bne n WHERE n.id1 = ? AND n.id2 = ? AND n.id3 = ?"),
            {int(ARec.ZielFiliale), b.Id1, b.Id2, b.Id3});
        // A missing zam_bne row yields type 0 and 0 open pieces. The open-pieces check then fails
        // for any positive total.
        ATyp = z.IsEmpty() ? 0 : z.Wert(0, 0).toInt();
        const int offen = z.IsEmpty() ? 0 : z.Wert(0, 1).toInt();
        if (APruefen.Bewegung && offen < menge) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_AuftragsbewegungOffen,
                                   {b.ToText(), QString::number(ARec.ZielFiliale), QString::number(qMax(offen, 0)),
                                    QString::number(menge)});
            return false;
        }
        return true;
    };
    const auto planen = [&](TZAM_Bestandsplan& APlan,
                            QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>>& AZeilen) {
        // Every reason is collected: the open pieces and the stock of each movement.
        int typ = 0;
        // A failed open-pieces check is held until the end, so the stock reasons are still
        // reported. An empty list or a non-positive quantity stops at once.
        bool ok = bewegungOffen(typ);
        if (ARec.Lagerbewegungen.isEmpty()) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QStringLiteral("0")});
            return false;
        }
        const QDateTime jetzt = QDateTime::currentDateTime();
        for (const TZAM_ArtLager_Bewegung& l : ARec.Lagerbewegungen) {
            TZAM_Lager_BEW bew;
            bew.ProduktId = ARec.ProduktId;
            bew.GrInd = l.GrInd;
            bew.VonLagerortId = l.VonLagerortId;
            bew.AnLagerortId = l.AnLagerortId;
            bew.Menge = l.Menge;
            bew.Buchungszeit = jetzt;
            bew.Mitarbeiter = ARec.Benutzer;
            // The zam_bne type becomes the journal's reference kind, narrowed to quint8.
            bew.VerweisTyp = quint8(typ);
            bew.VerweisId = ARec.Bewegung;
            bew.VerweisBewTyp = ARec.ArtBewTyp;
            bew.VerweisBewTyp2 = ARec.ArtBewTyp2;
            bew.Flag = ARec.Flag;
            if (APruefen.LVPB)
                bew.LVPB = l.LVPB;
            if (bew.Menge <= 0) {
                AMeldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QString::number(bew.Menge)});
                return false;
            }
            // Without the stock check the movement is left out of the plan altogether.
            if (APruefen.Bestand && !Planen(bew, nullptr, ARec.BuchFiliale, APlan, AMeldungen))
                return false;
            // Each movement is paired with a default correction in the form the journal writer
            // takes.
            AZeilen.append({bew, TZAM_Lager_BNE_Korrektur()});
        }
        return ok;
    };

    // This path only checks and writes nothing. plan.Pruefen runs even when planning failed, so
    // its messages are added as well.
    if (!ABuchen) {
        TZAM_Bestandsplan plan;
        QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>> zeilen;
        const bool geplant = planen(plan, zeilen);
        return plan.Pruefen(FDb, AMeldungen) && geplant;
    }
    return GanzOderGarNicht(QStringLiteral("ArtBewegung_Buchen"), [&] {
        TZAM_Bestandsplan plan;
        QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>> zeilen;
        // The journal is written only after the plan's stock changes succeeded. A failure here
        // rolls back the whole bracket.
        if (!planen(plan, zeilen) || !plan.Ausfuehren(FDb, AMeldungen))
            return false;
        Journal(zeilen);
        return true;
    });
}

namespace {
// Matches a position by reference kind, key, number and movement type. VerweisWerte binds the six
// values in exactly this order.
const QString CVerweisGleich = QStringLiteral("ext_kennung = ? AND ext_id1 = ? AND ext_id2 = ? AND ext_id3 = ? AND "
                                              "ext_nummer = ? AND bewtyp = ?");
QVariantList VerweisWerte(const TZAM_PersArt_ExtVerweis& AVerweis, int ABewTyp)
{
    return {int(AVerweis.Kennung), AVerweis.Id.Id1, AVerweis.Id.Id2, AVerweis.Id.Id3, AVerweis.Nummer, ABewTyp};
}
} // namespace

// Spreads AMenge over the reference's open positions in id order, raising erhalten. For example, 7
// pieces over positions with 5 and 4 open add 5 to the first and 2 to the second.
bool TZAM_LagerBewegungEditServerSql::Auftragsbewegung_Erfuellen(const TZAM_PersArt_ExtVerweis& AVerweis, int ABewTyp,
                                                                 int AMenge, TZAM_InfoMeldungListe& AMeldungen)
{
    if (AMenge <= 0) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QString::number(AMenge)});
        return false;
    }
    const auto fehlt = [&] {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_KeineAuftragsbewegung,
                               {AVerweis.ToText(), QString::number(ABewTyp), QString::number(AMenge)});
        return false;
    };
    return GanzOderGarNicht(QStringLiteral("Auftragsbewegung_Erfuellen"), [&] {
        // PostgreSQL: another device's fulfilment of the same movements waits for this bracket.
        const QString sperren = FDb.IstSQLite() ? QString() : QStringLiteral(" FOR UPDATE");
        const TZAM_Zeilen z =
            FDb.Lesen(QStringLiteral("SELECT id, menge - erhalten - fehlmenge FROM zam_bnep WHERE ") + CVerweisGleich +
                          QStringLiteral(" AND menge - erhalten - fehlmenge > 0 ORDER BY id") + sperren,
                      VerweisWerte(AVerweis, ABewTyp));
        int rest = AMenge;
        for (const QVariantList& r : z.Zeilen()) {
            if (rest == 0)
                break;
            const int teil = qMin(rest, r.at(1).toInt());
            // The WHERE repeats the open-pieces test at write time. If no row changes, the pieces
            // were taken meanwhile, and the false rolls back the updates already made.
            if (FDb.Schreiben(QStringLiteral("UPDATE zam_bnep SET erhalten = erhalten + ? WHERE id = ? AND "
                                             "menge - erhalten - fehlmenge >= ?"),
                              {teil, r.at(0), teil}) == 0)
                return fehlt();
            rest -= teil;
        }
        // Pieces left after every open position was used mean too few were open. The message is
        // added and the bracket is rolled back.
        return rest == 0 || fehlt();
    });
}

// Copies the first position (lowest id) of the reference with the template type into a new
// position. The copy gets the given branches, quantity and movement type. Its received count is
// the full quantity when AErfuellt is set, else 0.
bool TZAM_LagerBewegungEditServerSql::Auftragsbewegung_Anlegen(const TZAM_PersArt_ExtVerweis& AVerweis, int AVorlageTyp,
                                                               int ABewTyp, int AVonFiliale, int AAnFiliale, int AMenge,
                                                               bool AErfuellt, TZAM_InfoMeldungListe& AMeldungen)
{
    if (AMenge <= 0) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QString::number(AMenge)});
        return false;
    }
    return GanzOderGarNicht(QStringLiteral("Auftragsbewegung_Anlegen"), [&] {
        // The new movement belongs to the order line (and order) of the reference's template.
        const int n = FDb.Schreiben(
            QStringLiteral(
                "INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, quell_filiale, "
                "kennung, auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, ext_kennung, ext_id1, ext_id2, "
                "ext_id3, ext_nummer, menge, bewtyp, groesse, erhalten, auftr_filiale) SELECT bne_id1, "
                "bne_id2, bne_id3, bne_typ, ?, ?, kennung, auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, "
                "ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, ?, ?, groesse, ?, auftr_filiale FROM "
                "zam_bnep WHERE ") +
                CVerweisGleich + QStringLiteral(" ORDER BY id LIMIT 1"),
            QVariantList{AAnFiliale, AVonFiliale, AMenge, ABewTyp, AErfuellt ? AMenge : 0} +
                VerweisWerte(AVerweis, AVorlageTyp));
        // No inserted row means no position of the template type exists for the reference.
        if (n > 0)
            return true;
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_KeineAuftragsbewegung,
                               {AVerweis.ToText(), QString::number(AVorlageTyp), QString::number(AMenge)});
        return false;
    });
}
