/*
 * Collects the stock of a place and of every container nested on it into an in-memory list, locks
 * the listed products and prints goods slips from it. WBS_Vorbereiten, WBS_VorbereitenNachLagerort
 * or Sammelliste_Hinzufuegen fill FListe through Zeilen_Lesen. WBS_Drucken then groups the
 * unprinted rows into one slip per source place and pair of branches and books each slip through
 * Slip_Buchen inside a zam_GanzOderGarNicht bracket. Product locks are counted in FGesperrt, so a
 * product taken twice must be released twice before the common lock is freed. The locks taken by
 * the collective list are kept in FSammelSperren until Sammelliste_Zuruecksetzen.
 */
#include "TZAM_ListDruckEditServerSql.h"

#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_CommonLock.h"
#include "IZAM_EingangsbelegServer.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_NummernkreisServer.h"
#include "IZAM_Parameter.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_GanzOderGarNicht.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Korrektur.h"
#include "TdmBeli.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QHash>
#include <QMap>
#include <utility>

namespace {

const QString CKlasse = QStringLiteral("TZAM_ListDruckEditServerSql.");
constexpr int COperationsArt = 69;
constexpr int CTabellenArtWBS = 70; // number ranges of goods slips, one per from-branch

// Bind values of an id trio in the order Id1, Id2, Id3, matching the queries' "id1 = ? AND id2 = ?
// AND id3 = ?" pattern.
QVariantList Werte(const TIntTrio& AId)
{
    return {AId.Id1, AId.Id2, AId.Id3};
}

// Zeilen_Lesen fills rows by position, so this column order must stay as it is; frei9 and frei10
// sit at indices 9 and 10. FListe and the scratch list in Sammelliste_Hinzufuegen both get these
// columns, so their rows can be copied between them.
void SpaltenAnlegen(TVRList& AListe)
{
    const QList<QPair<QString, TVRValueType>> spalten = {
        {QStringLiteral("Produkt"), vrtInt32Trio}, {QStringLiteral("Größe"), vrtInteger},
        {QStringLiteral("Menge"), vrtInteger},     {QStringLiteral("Lagerort"), vrtIntTrio},
        {QStringLiteral("ArtNr"), vrtInteger},     {QStringLiteral("Quelle"), vrtIntTrio},
        {QStringLiteral("VonFil"), vrtInteger},    {QStringLiteral("AnFil"), vrtInteger},
        {QStringLiteral("Verweis"), vrtInteger},   {QStringLiteral("frei9"), vrtInteger},
        {QStringLiteral("frei10"), vrtInteger},    {QStringLiteral("WBS"), vrtIntPair}};
    for (const auto& [name, typ] : spalten)
        AListe.ColumnAdd(name, typ);
}

TVRItem Zelle(TVRValueType ATyp, TVRItem::TWert AWert)
{
    TVRItem i(ATyp);
    i.Setzen(ATyp, std::move(AWert));
    return i;
}

} // namespace

TZAM_ListDruckEditServerSql::TZAM_ListDruckEditServerSql(TZAM_Datenbank& ADb)
    : FDb(ADb), FListe(std::make_unique<TVRList>())
{
    SpaltenAnlegen(*FListe);
}

TZAM_ListDruckEditServerSql::~TZAM_ListDruckEditServerSql() = default;

// Only the first lock of a product goes to the common lock; later calls only count up. Example:
// lock, lock, unlock leaves the count at 1 and the product still locked.
bool TZAM_ListDruckEditServerSql::Produkt_Sperren(const TInt32Trio& AProdukt, bool& AKonsistenzTest)
{
    // Every product is tested: the booking compares place stock and branch stock anyway.
    AKonsistenzTest = true;
    const auto it = FGesperrt.find(AProdukt);
    if (it != FGesperrt.end()) {
        ++*it;
        return true;
    }
    if (!CommonLock().LockObjekt(CZAM_Sperre_ListDruckProdukt, AProdukt.ToTextUnformatted()))
        return false;
    FGesperrt.insert(AProdukt, 1);
    return true;
}

// The entry is removed and the common lock released only when the count reaches zero. A product
// this service does not hold still reaches UnlockObjekt.
void TZAM_ListDruckEditServerSql::Produkt_Entsperren(const TInt32Trio& AProdukt)
{
    const auto it = FGesperrt.find(AProdukt);
    if (it != FGesperrt.end() && --*it > 0)
        return;
    FGesperrt.remove(AProdukt);
    CommonLock().UnlockObjekt(CZAM_Sperre_ListDruckProdukt, AProdukt.ToTextUnformatted());
}

bool TZAM_ListDruckEditServerSql::Produkte_Sperren(const QList<TInt32Trio>& AProdukte, QList<bool>& AKonsistenzTest,
                                                  int& AGescheitert)
{
    AKonsistenzTest = QList<bool>(AProdukte.size(), true);
    AGescheitert = -1;
    // What this program holds already only counts up; the others are taken at once.
    QStringList neu;
    QList<int> neuIndex;
    // Each product not held yet is collected once: indexOf gives the first position of that
    // product, so a repeat later in the list is skipped. Example: [A, B, A] with nothing held
    // gives neu = A, B and neuIndex = 0, 1.
    for (int i = 0; i < AProdukte.size(); ++i)
        if (!FGesperrt.contains(AProdukte.at(i)) && !neuIndex.contains(AProdukte.indexOf(AProdukte.at(i)))) {
            neu << AProdukte.at(i).ToTextUnformatted();
            neuIndex << i;
        }
    int gescheitert = -1;
    if (!neu.isEmpty() && !CommonLock().LockObjekte(CZAM_Sperre_ListDruckProdukt, neu, gescheitert)) {
        // gescheitert indexes neu and is mapped back to a position in AProdukte; an unknown index
        // gives 0. Nothing is counted up on failure. Example: B fails at 1, so AGescheitert =
        // neuIndex[1] = 1.
        AGescheitert = gescheitert >= 0 ? neuIndex.at(gescheitert) : 0;
        return false;
    }
    // Every entry counts up, repeats included, so [A, B, A] leaves A at 2. Releasing with the same
    // list through Produkte_Entsperren brings the counts back down.
    for (const TInt32Trio& p : AProdukte)
        ++FGesperrt[p];
    return true;
}

// Each entry counts down once. A product reaches the common lock only at zero, and duplicates
// among those freed are removed first.
void TZAM_ListDruckEditServerSql::Produkte_Entsperren(const QList<TInt32Trio>& AProdukte)
{
    QStringList frei;
    for (const TInt32Trio& p : AProdukte) {
        const auto it = FGesperrt.find(p);
        if (it != FGesperrt.end() && --*it > 0)
            continue;
        FGesperrt.remove(p);
        frei << p.ToTextUnformatted();
    }
    frei.removeDuplicates();
    if (!frei.isEmpty())
        CommonLock().UnlockObjekte(CZAM_Sperre_ListDruckProdukt, frei);
}

// An explicit booking branch (0 or more) wins. Otherwise the store's first branch is taken, by
// reihenfolge and then by branch number, or -1 if there is none.
int TZAM_ListDruckEditServerSql::VonFiliale(int ALager, int ABuchungsFiliale)
{
    if (ABuchungsFiliale >= 0)
        return ABuchungsFiliale;
    return FDb
        .LesenWert(QStringLiteral("SELECT filiale FROM zam_lagergruppe_filiale WHERE lager = ? "
                                  "ORDER BY reihenfolge, filiale LIMIT 1"),
                   {ALager}, -1)
        .toInt();
}

// Replaces the list's contents and takes no locks. It is false for an unknown place or a missing
// branch; AEtwasZuTun is true only when rows were read.
bool TZAM_ListDruckEditServerSql::WBS_Vorbereiten(const TIntTrio& ALagerort, int AZielFiliale, int ABuchungsFiliale,
                                                  bool& AEtwasZuTun)
{
    AEtwasZuTun = false;
    FListe->RowsClear();
    if (!Zeilen_Lesen(ALagerort, AZielFiliale, ABuchungsFiliale, *FListe))
        return false;
    AEtwasZuTun = FListe->GetRowCount() > 0;
    return true;
}

bool TZAM_ListDruckEditServerSql::Zeilen_Lesen(const TIntTrio& ALagerort, int AZielFiliale, int ABuchungsFiliale,
                                               TVRList& AListe)
{
    // One row: the place's store, the container's delivery branch (-1 if the place is no
    // container), and a sum that is positive once the container is on transport or its slip has
    // been printed.
    const TZAM_Zeilen ort = FDb.Lesen(
        QStringLiteral("SELECT l.lager, COALESCE(b.filiale, -1), COALESCE(b.auf_transport, 0) + "
                       "COALESCE(b.wbs_gedruckt, 0) FROM zam_lagerort l LEFT JOIN zam_behaelter b ON b.id1 = l.id1 "
                       "AND b.id2 = l.id2 AND b.id3 = l.id3 WHERE l.id1 = ? AND l.id2 = ? AND l.id3 = ?"),
        Werte(ALagerort));
    if (ort.IsEmpty())
        return false;
    const int lager = ort.Wert(0, 0).toInt();
    // Without a target the container's delivery branch is the slip's.
    const int an = AZielFiliale >= 0 ? AZielFiliale : ort.Wert(0, 1).toInt();
    const int von = VonFiliale(lager, ABuchungsFiliale);
    if (an < 0 || von < 0)
        return false;
    // A container that already travels on a slip gives nothing: never a second slip.
    if (ort.Wert(0, 2).toInt() > 0)
        return true;

    // Every piece on the place and in the containers standing on it, at any depth, but those in a
    // container on a slip of its own; the pieces reserved for another branch than the target are
    // counted for the caller's warning. The places drive the join (CROSS JOIN: SQLite would scan
    // all stock for the grouping's order).
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral(
            "WITH RECURSIVE orte (id1, id2, id3, tiefe) AS (SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), "
            "CAST(? AS INTEGER), 0 UNION ALL SELECT l.id1, l.id2, l.id3, o.tiefe + 1 FROM zam_lagerort l "
            "JOIN orte o ON l.auf_id1 = o.id1 AND l.auf_id2 = o.id2 AND l.auf_id3 = o.id3 LEFT JOIN zam_behaelter c "
            "ON c.id1 = l.id1 AND c.id2 = l.id2 AND c.id3 = l.id3 WHERE o.tiefe < 32 AND "
            "COALESCE(c.auf_transport, 0) = 0 AND COALESCE(c.wbs_gedruckt, 0) = 0) "
            "SELECT b.prod_id1, b.prod_id2, b.prod_id3, b.groesse, SUM(b.menge), b.lo_id1, b.lo_id2, b.lo_id3, "
            "COALESCE(MAX(a.artnr), 0), COALESCE((SELECT SUM(v.menge) FROM zam_lvpb v WHERE v.lo_id1 = b.lo_id1 "
            "AND v.lo_id2 = b.lo_id2 AND v.lo_id3 = b.lo_id3 AND v.prod_id1 = b.prod_id1 AND v.prod_id2 = "
            "b.prod_id2 AND v.prod_id3 = b.prod_id3 AND v.groesse = b.groesse AND v.filiale <> ?), 0) "
            "FROM orte o CROSS JOIN zam_bestand b LEFT JOIN zam_artikel a ON a.prod_id1 = b.prod_id1 AND "
            "a.prod_id2 = b.prod_id2 AND a.prod_id3 = b.prod_id3 WHERE o.id1 = b.lo_id1 AND o.id2 = b.lo_id2 AND "
            "o.id3 = b.lo_id3 AND b.menge > 0 GROUP BY b.prod_id1, b.prod_id2, b.prod_id3, b.groesse, "
            "b.lo_id1, b.lo_id2, b.lo_id3 ORDER BY b.lo_id1, b.lo_id2, b.lo_id3, b.prod_id1, b.prod_id2, "
            "b.prod_id3, b.groesse"),
        Werte(ALagerort) + QVariantList{an});
    // Columns: 0–2 product, 3 size, 4 the amount summed per product size and actual place, 5–7 the
    // place the stock lies on (this place or a nested container), 8 article number or 0, 9 the
    // amount reserved for branches other than an. The recursion stops at depth 32.
    for (const QVariantList& r : z.Zeilen()) {
        TVRArray zeile(cldAnzahl);
        zeile[cldProdukt] = Zelle(vrtInt32Trio, TInt32Trio(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt()));
        zeile[cldGroesse] = Zelle(vrtInteger, r.at(3).toInt());
        zeile[cldMenge] = Zelle(vrtInteger, r.at(4).toInt());
        zeile[cldLagerort] = Zelle(vrtIntTrio, TIntTrio(r.at(5).toInt(), r.at(6).toInt(), r.at(7).toInt()));
        zeile[cldArtNr] = Zelle(vrtInteger, r.at(8).toInt());
        // Quelle is the prepared place, not the row's own place. WBS_Drucken groups by it and
        // Sammelliste_Hinzufuegen replaces by it.
        zeile[cldQuelle] = Zelle(vrtIntTrio, ALagerort);
        zeile[cldVonFiliale] = Zelle(vrtInteger, von);
        zeile[cldAnFiliale] = Zelle(vrtInteger, an);
        // A positive amount here makes Produkte_Sperren report the product as AFremdProdukt.
        zeile[cldVerweis] = Zelle(vrtInteger, r.at(9).toInt());
        zeile[9] = TVRItem(vrtInteger);
        zeile[10] = TVRItem(vrtInteger);
        // An undefined pair marks the row as unprinted; WBS_Drucken sets it to the slip number.
        zeile[cldWBS] = TVRItem(vrtIntPair);
        AListe.RowAdd(std::move(zeile));
    }
    return true;
}

// Each product is locked once per call, however often it appears. On the first failure, the locks
// taken in this call are released, so the counts end as they were. AFremdProdukt is not reset
// here, and only its first value is kept.
bool TZAM_ListDruckEditServerSql::Produkte_Sperren(const TVRList& AListe, TInt32Trio& AFremdProdukt,
                                                   TInt32Trio& AGesperrtProdukt, QList<TInt32Trio>& AGesperrt)
{
    AGesperrt.clear();
    for (int i = 0; i < AListe.GetRowCount(); ++i) {
        const TInt32Trio p = AListe.GetCellValueAsInt32Trio(i, cldProdukt);
        if (AListe.GetCellValueAsInteger(i, cldVerweis) > 0 && !AFremdProdukt.Defined())
            AFremdProdukt = p;
        if (AGesperrt.contains(p))
            continue;
        bool test = false;
        if (!Produkt_Sperren(p, test)) {
            AGesperrtProdukt = p;
            for (const TInt32Trio& q : AGesperrt)
                Produkt_Entsperren(q);
            AGesperrt.clear();
            return false;
        }
        AGesperrt.append(p);
    }
    return true;
}

// An unknown place reads -1 and so never matches ALager. If locking fails, the list is emptied so
// that nothing from this place can print.
bool TZAM_ListDruckEditServerSql::WBS_VorbereitenNachLagerort(const TIntTrio& ALagerort, int AFiliale, int ALager,
                                                              TInt32Trio& AFremdProdukt, TInt32Trio& AGesperrtProdukt)
{
    AFremdProdukt = TInt32Trio();
    AGesperrtProdukt = TInt32Trio();
    const int lager =
        FDb.LesenWert(QStringLiteral("SELECT lager FROM zam_lagerort WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                      Werte(ALagerort), -1)
            .toInt();
    bool etwas = false;
    if (lager != ALager || !WBS_Vorbereiten(ALagerort, AFiliale, -1, etwas))
        return false;
    QList<TInt32Trio> gesperrt;
    if (Produkte_Sperren(*FListe, AFremdProdukt, AGesperrtProdukt, gesperrt))
        return true;
    FListe->RowsClear();
    return false;
}

bool TZAM_ListDruckEditServerSql::Sammelmodus()
{
    return ZAMParameter().GetBooleanValueByName(CParameterSammelmodus);
}

// std::exchange empties the member before releasing. Each entry is released once for each time it
// was added, matching the counts.
void TZAM_ListDruckEditServerSql::Sammelliste_Zuruecksetzen()
{
    FListe->RowsClear();
    const QList<TInt32Trio> sperren = std::exchange(FSammelSperren, {});
    for (const TInt32Trio& p : sperren)
        Produkt_Entsperren(p);
}

// Reads into a separate list, so a failed read or lock leaves FListe unchanged.
bool TZAM_ListDruckEditServerSql::Sammelliste_Hinzufuegen(const TIntTrio& ALagerort, int AZielFiliale,
                                                          int ABuchungsFiliale, TInt32Trio& AFremdProdukt,
                                                          TInt32Trio& AGesperrtProdukt)
{
    AFremdProdukt = TInt32Trio();
    AGesperrtProdukt = TInt32Trio();
    TVRList neu;
    SpaltenAnlegen(neu);
    if (!Zeilen_Lesen(ALagerort, AZielFiliale, ABuchungsFiliale, neu))
        return false;
    QList<TInt32Trio> gesperrt;
    if (!Produkte_Sperren(neu, AFremdProdukt, AGesperrtProdukt, gesperrt))
        return false;
    // These locks are held until Sammelliste_Zuruecksetzen.
    FSammelSperren += gesperrt;
    // The place's earlier rows not yet printed give way to the new ones.
    for (int i = FListe->GetRowCount() - 1; i >= 0; --i)
        if (FListe->GetCellValueAsIntTrio(i, cldQuelle) == ALagerort &&
            !FListe->GetCellValueAsIntPair(i, cldWBS).Defined())
            FListe->RowDelete(i);
    for (int i = 0; i < neu.GetRowCount(); ++i)
        FListe->RowAdd(neu.GetRow(i));
    return true;
}

bool TZAM_ListDruckEditServerSql::WBS_Drucken(int AArt, int AOptionen, TIntPair& AListenNr, qint16& AVonFiliale,
                                              qint16& AAnFiliale, QString& ABoutName, QString& ABoulName,
                                              TZAM_InfoMeldungListe& AMeldungen)
{
    AListenNr = TIntPair();
    AVonFiliale = AAnFiliale = -1;
    ABoutName.clear();
    ABoulName.clear();
    // Only this kind and option pair is accepted; any other throws.
    if (AArt != CZAM_ListDruck_WBS || AOptionen != CZAM_ListDruck_WBSOptionen)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter,
                             QStringLiteral("WBS_Drucken(%1, %2)").arg(AArt).arg(AOptionen),
                             CKlasse + QStringLiteral("WBS_Drucken"));
    // One slip per prepared place and pair of branches, in the list's order.
    QMap<QString, QList<int>> slips;
    QStringList reihenfolge;
    for (int i = 0; i < FListe->GetRowCount(); ++i) {
        if (FListe->GetCellValueAsIntPair(i, cldWBS).Defined())
            continue; // printed already
        // The key is the place text, the from-branch and the to-branch. The QMap iterates by key,
        // so reihenfolge keeps the order in which keys first appear. Example: rows P 5→12, P 5→12,
        // Q 5→12 give P/5/12 with rows [0, 1], then Q/5/12 with row [2].
        const QString k = FListe->GetCellValueAsIntTrio(i, cldQuelle).ToText() + u'/' +
                          QString::number(FListe->GetCellValueAsInteger(i, cldVonFiliale)) + u'/' +
                          QString::number(FListe->GetCellValueAsInteger(i, cldAnFiliale));
        if (!slips.contains(k))
            reihenfolge.append(k);
        slips[k].append(i);
    }
    // With no unprinted rows the reset outputs are returned with true.
    if (reihenfolge.isEmpty())
        return true;

    QStringList jobs;
    QList<std::pair<QList<int>, TIntPair>> gedruckt;
    // All slips are booked inside one bracket, and the lambda returns false at the first slip
    // whose booking fails.
    const bool ok = zam_GanzOderGarNicht(FDb, COperationsArt, CKlasse + QStringLiteral("WBS_Drucken"),
                                         QStringLiteral("zam_listdruck_"), [&] {
                                             for (const QString& k : reihenfolge) {
                                                 TIntPair nr;
                                                 if (!Slip_Buchen(slips.value(k), nr, AMeldungen))
                                                     return false;
                                                 gedruckt.append({slips.value(k), nr});
                                             }
                                             return true;
                                         });
    if (!ok)
        return false;
    // Rows are marked only after the bracket succeeds, so a failed print leaves every row
    // unprinted. The branch and number outputs end with the last slip's values; ABoutName holds
    // one print-job text per slip, separated by newlines.
    for (const auto& [zeilen, nr] : gedruckt) {
        for (int i : zeilen)
            FListe->SetCellValue(i, cldWBS, Zelle(vrtIntPair, nr));
        const int z = zeilen.first();
        jobs.append(TdmBeli::Druckjob_Text(nr, FListe->GetCellValueAsIntTrio(z, cldQuelle)));
        AListenNr = nr;
        AVonFiliale = qint16(FListe->GetCellValueAsInteger(z, cldVonFiliale));
        AAnFiliale = qint16(FListe->GetCellValueAsInteger(z, cldAnFiliale));
    }
    ABoutName = jobs.join(u'\n');
    return true;
}

bool TZAM_ListDruckEditServerSql::Slip_Buchen(const QList<int>& AZeilen, TIntPair& AListenNr,
                                              TZAM_InfoMeldungListe& AMeldungen)
{
    auto& fabrik = Glob_WWSServerFactoryClass();
    std::unique_ptr<IZAM_LagerBewegungEditServer> bewegung = fabrik.Create<IZAM_LagerBewegungEditServer>();
    std::unique_ptr<IZAM_EingangsbelegServer> belege = fabrik.Create<IZAM_EingangsbelegServer>();
    std::unique_ptr<IZAM_NummernkreisServer> nummern = fabrik.Create<IZAM_NummernkreisServer>();

    const int z0 = AZeilen.first();
    const int von = FListe->GetCellValueAsInteger(z0, cldVonFiliale);
    const int an = FListe->GetCellValueAsInteger(z0, cldAnFiliale);
    const TIntTrio quelle = FListe->GetCellValueAsIntTrio(z0, cldQuelle);
    // The highest second id of this from-branch's slips is passed with the branch to the number
    // range. The slip id is the pair (from-branch, number).
    const int hoechste =
        FDb.LesenWert(QStringLiteral("SELECT COALESCE(MAX(id2), 0) FROM zam_wbs WHERE id1 = ?"), {von}, 0).toInt();
    AListenNr = TIntPair(von, nummern->NaechsteNummer(CTabellenArtWBS, von, hoechste));

    QList<TZAM_Eingangsbewegung> positionen;
    // Holds the prepared place and each row's actual place, so nested containers are marked as
    // well. A place with no zam_behaelter row matches no row in the update.
    QSet<TIntTrio> behaelter{quelle};
    for (int i : AZeilen) {
        TZAM_Lager_BEW bew;
        bew.ProduktId = FListe->GetCellValueAsInt32Trio(i, cldProdukt);
        bew.GrInd = quint8(FListe->GetCellValueAsInteger(i, cldGroesse));
        bew.VonLagerortId = FListe->GetCellValueAsIntTrio(i, cldLagerort);
        bew.Menge = FListe->GetCellValueAsInteger(i, cldMenge);
        behaelter.insert(bew.VonLagerortId);
        // The reservations leave the place with the pieces.
        const TZAM_Zeilen lvpb = FDb.Lesen(
            QStringLiteral("SELECT verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, filiale, menge "
                           "FROM zam_lvpb WHERE lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? AND prod_id1 = ? AND "
                           "prod_id2 = ? AND prod_id3 = ? AND groesse = ? AND menge > 0"),
            Werte(bew.VonLagerortId) +
                QVariantList{bew.ProduktId.Id1, bew.ProduktId.Id2, bew.ProduktId.Id3, int(bew.GrInd)});
        for (const QVariantList& r : lvpb.Zeilen()) {
            TZAM_LVPB_Daten d;
            d.LagerortId = bew.VonLagerortId;
            d.VerweisArt = quint8(r.at(0).toInt());
            d.VerweisId = TIntTrio(r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
            d.VerweisNummer = r.at(4).toInt();
            d.Filiale = r.at(5).toInt();
            // Each reservation record is capped at the row's amount. Example: 5 reserved and 3
            // moving give 3.
            d.Menge = qMin(r.at(6).toInt(), bew.Menge);
            d.Vorzeichen = -1;
            bew.LVPB.append(d);
        }
        TZAM_Lager_BNE_Korrektur korr = zam_Korrektur(bew, CZAM_Korrektur_AufTransport, von, an);
        // A failed correction returns before the slip is stored.
        if (!bewegung->Bestandskorrektur_Buchen(bew, korr, true, &AMeldungen))
            return false;

        TZAM_Eingangsbewegung p;
        p.ProduktId = bew.ProduktId;
        p.GrIdx = bew.GrInd;
        p.Menge = bew.Menge;
        p.VonFiliale = qint16(von);
        p.AnFiliale = qint16(an);
        positionen.append(p);
    }

    // The correction raised the to-branch's transport stock: the store keeps the slip only.
    TZAM_Eingangsbeleg beleg;
    beleg.Art = ebaWBS;
    beleg.WBSId = AListenNr;
    beleg.VonFiliale = qint16(von);
    beleg.AnFiliale = qint16(an);
    // One position per row, with the same branches.
    belege->WBS_Anlegen(beleg, positionen, false);

    // The containers that travel: on transport with their slip.
    for (const TIntTrio& b : behaelter)
        FDb.Schreiben(QStringLiteral("UPDATE zam_behaelter SET wbs_gedruckt = 1, wbs_liste1 = ?, wbs_liste2 = ?, "
                                     "auf_transport = 1 WHERE id1 = ? AND id2 = ? AND id3 = ?"),
                      QVariantList{AListenNr.Id1, AListenNr.Id2} + Werte(b));
    return true;
}
