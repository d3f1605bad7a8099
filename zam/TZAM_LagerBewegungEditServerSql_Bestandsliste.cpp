// The movement service's stock lists, in the columns of the storage-information lists: the stock
// of a place (with the containers on it) and the stock of a product in a warehouse.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "TVRList.h"
#include "TZAM_CodeForm.h"
#include "TZAM_Datenbank.h"
#include "TZAM_Hausregel.h"
#include "TZAM_Lagerort_Info.h"
#include "Vrtools.h"
#include "ZAMSucheListeSpalten.h"

#include <QMap>

namespace {

// The place a container stands on (through containers standing in containers); null when it
// stands on none.
struct TPlatz
{
    // Undefined when the container stands on no place, in which case the place cells stay empty.
    TIntTrio Id;
    QString Name;
};

// Climbs the parent links with one query per level and returns the first parent that is not a
// container. It returns an empty result when a container has no parent, or after 32 levels.
TPlatz Platz_4_Behaelter(TZAM_Datenbank& ADb, const TIntTrio& ABehaelter)
{
    TIntTrio id = ABehaelter;
    for (int tiefe = 0; tiefe < 32; ++tiefe) { // a cycle in the data ends the walk
        const TZAM_Zeilen z = ADb.Lesen(
            QStringLiteral("SELECT p.id1, p.id2, p.id3, p.art, p.name FROM zam_lagerort c JOIN zam_lagerort p "
                           "ON p.id1 = c.auf_id1 AND p.id2 = c.auf_id2 AND p.id3 = c.auf_id3 "
                           "WHERE c.id1 = ? AND c.id2 = ? AND c.id3 = ?"),
            {id.Id1, id.Id2, id.Id3});
        if (z.IsEmpty())
            return {};
        const QVariantList& r = z.Zeilen().first();
        // The parent's key, from columns 0 to 2, becomes the next level's child.
        id = Trio(r, 0);
        if (r.at(3).toInt() != CZAM_Lagerort_Behaelter)
            return {id, r.at(4).toString()};
    }
    return {};
}

void Setzen(TVRList& AListe, int AZeile, int ASpalte, const TVRItem& AWert)
{
    AListe.SetCellValue(AZeile, ASpalte, AWert);
}

// Lets a value and its converter function build a cell in one expression.
template <class T, class F> TVRItem Zelle(const T& AWert, F AKonverter)
{
    TVRItem i;
    AKonverter(AWert, i);
    return i;
}

// Column 0 groups; 1..20 are the catalogue's columns, the ones never shown hidden.
void Spalten(TVRList& AListe)
{
    // Column 0 has no caption, zero width and is not usable. The catalogue's columns then take
    // indexes 1 up to CSucheListeCol_Letzte, in order.
    AListe.ColumnsClear();
    AListe.ColumnAdd(QString(), vrtString, 0, false);
    for (int s = 1; s <= CSucheListeCol_Letzte; ++s) {
        const TSucheListeColInfo& info = CQIV_SucheListeCols(s);
        AListe.ColumnAdd(info.Caption, info.Typ, info.Breite, info.Verwendbar);
    }
}

// The article columns of a row: product, article number (its key without article record), size
// name, quantity, description, maker and colour, size index.
void ArtikelZellen(TVRList& AListe, int AZeile, const TInt32Trio& AProdukt, const QVariant& AArtNr,
                   const QString& AGroesse, int AMenge, const QStringList& ATexte, int AGrInd)
{
    // Column layout: 7 product key, 8 article number, 9 size name, 10 quantity, 11 to 13 texts, 20
    // size index.
    Setzen(AListe, AZeile, 7, Zelle(AProdukt, Int32Trio2VRItem));
    // A null article number shows the product key's text instead, as happens when there is no
    // article row.
    Setzen(AListe, AZeile, 8,
           Zelle(AArtNr.isNull() ? AProdukt.ToText() : TZAM_CodeForm::ArtNr_Text(AArtNr.toInt()), String2VRItem));
    Setzen(AListe, AZeile, 9, Zelle(AGroesse, String2VRItem));
    Setzen(AListe, AZeile, 10, Zelle(AMenge, Integer2VRItem));
    // QStringList::value gives an empty string past the end, so a shorter text list leaves the
    // remaining cells empty.
    for (int s = 11; s <= 13; ++s)
        Setzen(AListe, AZeile, s, Zelle(ATexte.value(s - 11), String2VRItem));
    Setzen(AListe, AZeile, 20, Zelle(AGrInd, Integer2VRItem));
}

} // namespace

// AMit is an optional WITH prefix that AFilter may refer to. AWerte binds the placeholders of
// both, in text order. Rows are grouped per place and article size, or per place alone when
// AJeLagerort is set.
void TZAM_LagerBewegungEditServerSql::Bestandsliste(const QString& AMit, const QString& AFilter,
                                                    const QVariantList& AWerte, TVRList& AListe, bool AJeLagerort)
{
    Spalten(AListe);
    // Per place the article and size columns are those of the smallest size (the filter names one
    // product).
    const QString artikel = AJeLagerort
                                ? QStringLiteral("MIN(b.prod_id1), MIN(b.prod_id2), MIN(b.prod_id3), "
                                                 "MIN(b.groesse), SUM(b.menge), MIN(a.artnr), MIN(a.bezeichnung), "
                                                 "MIN(a.hersteller), MIN(a.farbe), MIN(g.name)")
                                : QStringLiteral("b.prod_id1, b.prod_id2, b.prod_id3, b.groesse, SUM(b.menge), "
                                                 "a.artnr, a.bezeichnung, a.hersteller, a.farbe, g.name");
    // Ends with a comma so it joins the u columns of the GROUP BY. It is empty per place, where
    // the article columns are aggregates instead.
    const QString artikelGruppe = AJeLagerort
                                      ? QString()
                                      : QStringLiteral("b.prod_id1, b.prod_id2, b.prod_id3, b.groesse, "
                                                       "a.artnr, a.bezeichnung, a.hersteller, a.farbe, g.name, ");
    // Result columns: 0 to 2 place key, 3 kind, 4 name, 5 warehouse, 6 place branch, 7 container
    // branch or -1, 8 to 10 product, 11 size, 12 summed quantity, 13 article number, 14 to 16
    // texts, 17 size name, 18 to 20 parent key, 21 parent kind, 22 parent name.
    const TZAM_Zeilen z = FDb.Lesen(
        AMit +
            QStringLiteral("SELECT o.id1, o.id2, o.id3, o.art, o.name, o.lager, o.filiale, COALESCE(c.filiale, -1), ") +
            artikel +
            QStringLiteral(", u.id1, u.id2, u.id3, u.art, u.name FROM zam_bestand b JOIN zam_lagerort o ON "
                           "o.id1 = b.lo_id1 AND o.id2 = b.lo_id2 AND o.id3 = b.lo_id3 LEFT JOIN zam_lagerort u ON "
                           "u.id1 = o.auf_id1 AND u.id2 = o.auf_id2 AND u.id3 = o.auf_id3 "
                           "LEFT JOIN zam_behaelter c ON c.id1 = o.id1 AND c.id2 = o.id2 AND c.id3 = o.id3 "
                           "LEFT JOIN zam_artikel a ON a.prod_id1 = b.prod_id1 AND a.prod_id2 = b.prod_id2 "
                           "AND a.prod_id3 = b.prod_id3 LEFT JOIN zam_artikel_groesse g ON g.prod_id1 = b.prod_id1 "
                           "AND g.prod_id2 = b.prod_id2 AND g.prod_id3 = b.prod_id3 AND g.groesse = b.groesse "
                           "WHERE b.menge > 0 AND ") +
            AFilter + QStringLiteral(" GROUP BY o.id1, o.id2, o.id3, o.art, o.name, o.lager, o.filiale, c.filiale, ") +
            artikelGruppe + QStringLiteral("u.id1, u.id2, u.id3, u.art, u.name"),
        AWerte);
    // Keyed by the parent's key text, so each parent container is walked at most once per call.
    QMap<QString, TPlatz> plaetze; // containers in containers already walked
    for (const QVariantList& r : z.Zeilen()) {
        const TIntTrio ort = Trio(r, 0);
        TPlatz platz{ort, r.at(4).toString()};
        const bool behaelter = r.at(3).toInt() == CZAM_Lagerort_Behaelter;
        if (behaelter) {
            // Mostly a container stands on a place; one standing in another is walked up.
            const TIntTrio auf = Trio(r, 18);
            // A container with no parent stands nowhere, so its place cells stay empty.
            if (r.at(18).isNull())
                platz = {};
            else if (r.at(21).toInt() != CZAM_Lagerort_Behaelter)
                platz = {auf, r.at(22).toString()};
            else {
                const QString schluessel = auf.ToText();
                if (!plaetze.contains(schluessel))
                    plaetze.insert(schluessel, Platz_4_Behaelter(FDb, auf));
                platz = plaetze.value(schluessel);
            }
        }
        // A container's own branch assignment wins when it is 0 or more, else the place's branch
        // is used. Example: column 7 is -1 and column 6 is 3, giving 3. A plain place always gets
        // -1 in column 7 through COALESCE, so its own branch applies.
        const int filiale = r.at(7).toInt() >= 0 ? r.at(7).toInt() : r.at(6).toInt();
        const int i = AListe.RowAdd(AListe.VRArray_ForRowAdd_Generate());
        Setzen(AListe, i, 1, Zelle(r.at(5).toInt(), Integer2VRItem));
        // A negative branch leaves column 2 empty.
        if (filiale >= 0)
            Setzen(AListe, i, 2, Zelle(filiale, Integer2VRItem));
        // For loose goods, platz is the place itself. For a container, it is the place it stands
        // on.
        if (platz.Id.Defined()) {
            Setzen(AListe, i, 3, Zelle(platz.Name, String2VRItem));
            Setzen(AListe, i, 4, Zelle(platz.Id, IntTrio2VRItem));
        }
        if (behaelter) {
            Setzen(AListe, i, 5, Zelle(r.at(4).toString(), String2VRItem));
            Setzen(AListe, i, 6, Zelle(ort, IntTrio2VRItem));
        }
        // The summed quantity is read as a 64-bit value, then narrowed to int.
        ArtikelZellen(AListe, i, TInt32Trio(r.at(8).toInt(), r.at(9).toInt(), r.at(10).toInt()), r.at(13),
                      r.at(17).toString(), int(r.at(12).toLongLong()),
                      {r.at(14).toString(), r.at(15).toString(), r.at(16).toString()}, r.at(11).toInt());
    }
    // By place, its own goods before its containers', then by article and size.
    AListe.Sort({{3, srAufsteigend},
                 {4, srAufsteigend},
                 {5, srAufsteigend},
                 {6, srAufsteigend},
                 {8, srAufsteigend},
                 {20, srAufsteigend}});
}

// The list is built inside Kern. When Kern reports failure, the rows are cleared so the caller
// never gets a partial list, and Kern's result is returned.
bool TZAM_LagerBewegungEditServerSql::Bestandsliste_4_Lagerort(const TIntTrio& ALagerort, TVRList& AListe)
{
    // The place and everything standing on it, at any depth.
    const bool ok = TZAM_Hausregel::Kern(nullptr, "TZAM_LagerBewegungEditServerSql.Bestandsliste_4_Lagerort", 0, [&] {
        // The three place keys bind the CTE's CAST placeholders. The filter then refers to the
        // collected set named innen.
        Bestandsliste(QStringLiteral("WITH RECURSIVE innen (id1, id2, id3) AS (SELECT CAST(? AS INTEGER), "
                                     "CAST(? AS INTEGER), CAST(? AS INTEGER) UNION SELECT u.id1, u.id2, u.id3 "
                                     "FROM zam_lagerort u JOIN innen i ON u.auf_id1 = i.id1 AND u.auf_id2 = i.id2 "
                                     "AND u.auf_id3 = i.id3) "),
                      // A list of keys the place lookup can start from (an EXISTS would read every place).
                      QStringLiteral("(o.id1, o.id2, o.id3) IN (SELECT id1, id2, id3 FROM innen)"),
                      {ALagerort.Id1, ALagerort.Id2, ALagerort.Id3}, AListe);
    });
    if (!ok)
        AListe.RowsClear();
    return ok;
}

bool TZAM_LagerBewegungEditServerSql::Bestandsliste_4_Produkt(const TInt32Trio& AProduktId, int ALager, TVRList& AListe,
                                                              bool AJeLagerort)
{
    const bool ok = TZAM_Hausregel::Kern(nullptr, "TZAM_LagerBewegungEditServerSql.Bestandsliste_4_Produkt", 0, [&] {
        // There is no WITH prefix, so the four values bind the filter alone: the product key and
        // the warehouse.
        Bestandsliste({}, QStringLiteral("b.prod_id1 = ? AND b.prod_id2 = ? AND b.prod_id3 = ? AND o.lager = ?"),
                      {AProduktId.Id1, AProduktId.Id2, AProduktId.Id3, ALager}, AListe, AJeLagerort);
    });
    if (!ok)
        AListe.RowsClear();
    return ok;
}

// Appends one row for a wanted quantity and returns its index. Columns are created only when the
// list has none yet. The row shows warehouse 0, the target branch in column 2, and ASoll as its
// quantity.
int TZAM_LagerBewegungEditServerSql::SucheListe_ZeileAnhaengen(TVRList& AListe, const TInt32Trio& AProduktId,
                                                              int AGrInd, int ASoll, int AZielFiliale)
{
    if (AListe.GetColumnCount() == 0)
        Spalten(AListe);
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT a.artnr, g.name, a.bezeichnung, a.hersteller, a.farbe FROM zam_artikel a LEFT JOIN "
                       "zam_artikel_groesse g ON g.prod_id1 = a.prod_id1 AND g.prod_id2 = a.prod_id2 AND "
                       "g.prod_id3 = a.prod_id3 AND g.groesse = ? WHERE a.prod_id1 = ? AND a.prod_id2 = ? AND "
                       "a.prod_id3 = ?"),
        {AGrInd, AProduktId.Id1, AProduktId.Id2, AProduktId.Id3});
    // An unknown product yields five null values. The article number then falls back to the
    // product key's text, and the size name and texts stay empty.
    const QVariantList r = z.IsEmpty() ? QVariantList(5) : z.Zeilen().first();
    const int i = AListe.RowAdd(AListe.VRArray_ForRowAdd_Generate());
    Setzen(AListe, i, 1, Zelle(0, Integer2VRItem));
    Setzen(AListe, i, 2, Zelle(AZielFiliale, Integer2VRItem));
    ArtikelZellen(AListe, i, AProduktId, r.at(0), r.at(1).toString(), ASoll,
                  {r.at(2).toString(), r.at(3).toString(), r.at(4).toString()}, AGrInd);
    return i;
}
