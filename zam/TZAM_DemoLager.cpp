/*
 * Writes the demo's warehouse 1 (and parts of warehouse 2): places, containers, stock, customer
 * orders with their reservations, and the extra rows of single scenarios. The free helpers in
 * ZAMDemo do the row writes: Platz and Behaelter insert places and containers, and Bestand books
 * place stock and the owning branch's stock together. Kundenbestellung writes an order's header,
 * positions, open movements and, for placed positions, stock and a reservation. The TZAM_DemoLager
 * methods call these helpers per scenario. Anlegen's bulk insert totals all of zam_bestand into
 * branch 1's stock, so place stock booked through Bestand before that call would be counted twice.
 */
#include "TZAM_DemoLager.h"
#include "TZAM_DemoLagerHilfen.h"

#include "TInt32Trio.h"
#include "TIntTrio.h"
#include "TZAM_BestandServerSql.h"
#include "TZAM_Datenbank.h"
#include "TZAM_EingangsbelegServerSql.h"
#include "TZAM_PersArt_ExtVerweis.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMBestandsarten.h"
#include "ZAMLagerKonstanten.h"

#include <QDateTime>

#include <utility>

namespace ZAMDemo {

// The short name is the name with every hyphen removed: "VBS-14-A" gives "VBS14A".
void Platz(TZAM_Datenbank& ADb, const TPlatz& P)
{
    const QString name = QString::fromUtf8(P.Name);
    // A place whose Auf is undefined gets NULL in all three auf columns; a defined Auf records the
    // place it stands on, such as a container on a shelf place or in another container.
    const bool steht = P.Auf.Defined();
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, "
                                 "in_betrieb, filiale, zuord_lager, wurmloch_filiale, auf_id1, auf_id2, auf_id3) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {P.Id.Id1, P.Id.Id2, P.Id.Id3, P.Lager, P.Art, name, QString(name).remove(u'-'), P.Bereich,
                   P.InBetrieb ? 1 : 0, P.Filiale, P.ZuordLager, P.Wurmloch, steht ? QVariant(P.Auf.Id1) : QVariant(),
                   steht ? QVariant(P.Auf.Id2) : QVariant(), steht ? QVariant(P.Auf.Id3) : QVariant()});
}


// wbs_liste1 is 1 whenever WBSListe is nonzero, and wbs_liste2 holds the number itself: BEH-0005
// with 4711 writes 1 and 4711.
void Behaelter(TZAM_Datenbank& ADb, const TBehaelter& B)
{
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_behaelter (id1, id2, id3, filiale, lager, wbs_gedruckt, wbs_liste1, "
                                 "wbs_liste2, auf_transport) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {B.Id.Id1, B.Id.Id2, B.Id.Id3, B.Filiale, B.Lager, B.WBSGedruckt ? 1 : 0, B.WBSListe ? 1 : 0,
                   B.WBSListe, B.AufTransport ? 1 : 0});
}

// Every article number here goes into id2, with id1 1 and id3 0.
TInt32Trio Produkt(qint32 AArtikel)
{
    return TInt32Trio(1, AArtikel, 0);
}

// Stock on a place and the same pieces in the owning branch's stock.
void Bestand(TZAM_Datenbank& ADb, const TIntTrio& APlatz, qint32 AArtikel, int AGroesse, int AArt, int AMenge,
             int AEigentuemer)
{
    const TInt32Trio p = Produkt(AArtikel);
    TZAM_BestandServerSql::Zubuchen(ADb, APlatz, p, AGroesse, AArt, AMenge);
    // Branch-stock key: product, owning branch, stock kind and size.
    const QVariantList schluessel = {p.Id1, p.Id2, p.Id3, AEigentuemer, AArt, AGroesse};
    // The row is created at 0 only if missing. The later quantity change then adds AMenge, so
    // repeated calls for one key add up instead of failing on the duplicate.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_bf (prod_id1, prod_id2, prod_id3, filiale, bestandsart, groesse, "
                                 "menge) VALUES (?, ?, ?, ?, ?, ?, 0) ON CONFLICT DO NOTHING"),
                  schluessel);
    ADb.MengeAendern(QStringLiteral("zam_bf"), QStringLiteral("menge"),
                     QStringLiteral("prod_id1 = ? AND prod_id2 = ? AND prod_id3 = ? AND filiale = ? AND "
                                    "bestandsart = ? AND groesse = ?"),
                     schluessel, AMenge);
}

} // namespace ZAMDemo

using namespace ZAMDemo;

void TZAM_DemoLager::Anlegen(TZAM_Datenbank& ADb)
{
    // Rows A to C are ordinary storage; each branch names its warehouse (21 and 25 have none).
    ADb.Schreiben(QStringLiteral("UPDATE zam_lagerort SET bereich = 0 WHERE lager = 1 AND id1 = 1 AND art = 0"));
    ADb.Schreiben(QStringLiteral("UPDATE zam_filiale SET lager = 1 WHERE nummer IN (1, 12, 14, 17)"));
    ADb.Schreiben(QStringLiteral("UPDATE zam_filiale SET lager = 2 WHERE nummer = 30"));
    // The stock of the earlier steps lies on warehouse 1's places and belongs to branch 1.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_bf (prod_id1, prod_id2, prod_id3, filiale, bestandsart, groesse, menge) "
                                 "SELECT prod_id1, prod_id2, prod_id3, 1, bestandsart, groesse, SUM(menge) "
                                 "FROM zam_bestand GROUP BY prod_id1, prod_id2, prod_id3, bestandsart, groesse"));

    // id1 1 marks the row places (A-01-01, A-01-03, B-02-01), id1 2 the special places, id1 5 the
    // containers.
    const TIntTrio a0101{1, 1, 1}, a0103{1, 1, 3}, b0201{1, 2, 1};
    const TIntTrio vbs12{2, 2, 1}, vbs14a{2, 2, 2}, we01{2, 1, 1}, sperr{2, 5, 1};
    const TIntTrio beh1{5, 0, 1}, beh2{5, 0, 2}, beh3{5, 0, 3}, beh4{5, 0, 4}, beh5{5, 0, 5}, beh6{5, 0, 6};
    // Shipping staging places: one each for branch 12 and for branch 21 (outside every warehouse,
    // supplied from here), two for branch 14, and the warehouse's own.
    const TPlatz plaetze[] = {
        {we01, 1, 0, "WE-01", 1},
        {vbs12, 1, 0, "VBS-12", 2, 12},
        {vbs14a, 1, 0, "VBS-14-A", 2, 14},
        {{2, 2, 3}, 1, 0, "VBS-14-B", 2, 14},
        {{2, 2, 4}, 1, 0, "VBS-LAGER", 2, -1, 1},
        {{2, 2, 5}, 1, 0, "VBS-21", 2, 21},
        {{2, 3, 1}, 1, 0, "WL-21", 3, -1, -1, 21},
        {{2, 3, 2}, 1, 0, "WL-25", 3, -1, -1, 25},
        {{2, 4, 1}, 1, 0, "KVBS-01", 4},
        {sperr, 1, 0, "SPERR-01", 5},
        {{2, 6, 1}, 1, 0, "BEARB-01", 6},
        {{2, 7, 1}, 1, 0, "BVORB-01", 7},
        {{2, 8, 1}, 1, 0, "BSTART-01", 8},
        {TrioAusPair(CZAM_Lagerverwaltung_DefaultKube, 1), 1, 0, "Kunden-Standard", 4},
        {TrioAusPair(CZAM_Lagerverwaltung_DefaultWEFR, 1), 1, 0, "WE-Freigabe", 1},
        {TrioAusPair(CZAM_Lagerverwaltung_DefaultWERE, 1), 1, 0, "WE-Retouren", 1},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbschl, 1), 1, 0, "Bearbeitungs-Abschluss", 6},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbBenF, 1), 1, 0, "für benachbarte Fil.", 6},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbAndF, 1), 1, 0, "für andere Fil.", 6},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbVers, 1), 1, 0, "für Versand", 2},
        {TrioAusPair(CZAM_Lagerverwaltung_Halle, 2), 2, 1, "Halle Süd", 0},
        {{3, 1, 1}, 2, 0, "S-01-01", 0},
        {{3, 1, 2}, 2, 0, "S-01-02", 0},
        // Containers: on places, on a staging place, and one in another.
        {beh1, 1, 3, "BEH-0001", 0, -1, -1, -1, a0101},
        {beh2, 1, 3, "BEH-0002", 0, -1, -1, -1, b0201},
        {beh3, 1, 3, "BEH-0003", 0, -1, -1, -1, a0103},
        {beh4, 1, 3, "BEH-0004", 2, -1, -1, -1, vbs12},
        {beh5, 1, 3, "BEH-0005", 2, -1, -1, -1, vbs14a},
        {beh6, 1, 3, "BEH-0006", 0, -1, -1, -1, beh2},
    };
    for (const TPlatz& p : plaetze)
        Platz(ADb, p);
    // Values left out of an initializer take TBehaelter's defaults; the filled ones are id,
    // branch, warehouse, slip printed, slip list and on transport, in that order.
    const TBehaelter behaelter[] = {
        {beh1, 12},                         // for branch 12
        {beh2, -1, 1},                      // the warehouse's own
        {beh3},                             // unassigned, holding pieces for branch 14
        {beh4, 12, -1, false, 0, true},     // on transport
        {beh5, 14, -1, true, 4711},         // its goods slip printed
        {beh6},                             // empty, in BEH-0002
    };
    for (const TBehaelter& b : behaelter)
        Behaelter(ADb, b);

    // Warehouse 1's hall place, derived from the hall constant.
    const TIntTrio halle1 = TrioAusPair(CZAM_Lagerverwaltung_Halle, 1);
    // Size 0, free stock, owned by branch 1.
    Bestand(ADb, halle1, 100006, 0, CZAM_ArtBestTyp_Frei, 12, 1);
    Bestand(ADb, we01, 100003, 4, CZAM_ArtBestTyp_Frei, 6, 1);
    Bestand(ADb, beh1, 100002, 3, CZAM_ArtBestTyp_Frei, 2, 1);
    Bestand(ADb, beh3, 100005, 1, CZAM_ArtBestTyp_Frei, 4, 1);
    Bestand(ADb, beh4, 100001, 4, CZAM_ArtBestTyp_Frei, 1, 1);
    // Blocked goods of two branches on one place.
    Bestand(ADb, sperr, 100001, 3, CZAM_ArtBestTyp_Geblockt, 2, 12);
    Bestand(ADb, sperr, 100001, 3, CZAM_ArtBestTyp_Geblockt, 1, 14);
    // S-01-01 lies in warehouse 2, and the owner is branch 30, whose warehouse was set to 2 above.
    Bestand(ADb, {3, 1, 1}, 100009, 4, CZAM_ArtBestTyp_Frei, 5, 30);
    // The pieces in BEH-0003 are set aside for branch 14 (a reservation without an order).
    const TInt32Trio p5 = Produkt(100005);
    // Reference kind 1 with ids and number all 0 ties the reservation to no order; branch 14, size
    // 1 and quantity 4 equal the four pieces booked into BEH-0003.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, groesse, "
                                 "verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, filiale, menge) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 1, 1, 0, 0, 0, 0, 14, 4)"),
                  {beh3.Id1, beh3.Id2, beh3.Id3, p5.Id1, p5.Id2, p5.Id3});
}

void TZAM_DemoLager::Kommissionierung(TZAM_Datenbank& ADb)
{
    // BEH-0007 stands on A-01-03, the same place as BEH-0003; BEH-0008 has no place under it.
    const TIntTrio d0101{1, 4, 1}, a0103{1, 1, 3}, beh7{5, 0, 7}, beh8{5, 0, 8};
    Platz(ADb, {d0101, 1, 0, "D-01-01", 0});
    Platz(ADb, {beh7, 1, 3, "BEH-0007", 0, -1, -1, -1, a0103});
    Platz(ADb, {beh8, 1, 3, "BEH-0008", 0});
    Behaelter(ADb, {beh7});
    Behaelter(ADb, {beh8});
    // Free stock of branch 1 on the new row-D place.
    Bestand(ADb, d0101, 100001, 6, CZAM_ArtBestTyp_Frei, 2, 1);
    Bestand(ADb, beh7, 100004, 3, CZAM_ArtBestTyp_Frei, 2, 1);
    Bestand(ADb, TrioAusPair(CZAM_Lagerverwaltung_Halle, 1), 100008, 1, CZAM_ArtBestTyp_Frei, 3, 1);
}

// Adds four customer staging places, puts three of them on warehouse 1's first route and binds one
// to an order.
void TZAM_DemoLager::KundenVBS(TZAM_Datenbank& ADb)
{
    const TIntTrio kvbs02{2, 4, 2}, kvbs03{2, 4, 3}, kvbs04{2, 4, 4}, kvbs05{2, 4, 5};
    for (const TPlatz& p : {TPlatz{kvbs02, 1, 0, "KVBS-02", 4}, TPlatz{kvbs03, 1, 0, "KVBS-03", 4},
                            TPlatz{kvbs04, 1, 0, "KVBS-04", 4}, TPlatz{kvbs05, 1, 0, "KVBS-05", 4}})
        Platz(ADb, p);
    // KVBS-02 to KVBS-04 end warehouse 1's first route, after row C.
    int pos = ADb.LesenWert(QStringLiteral("SELECT MAX(pos) FROM zam_laufweg_platz WHERE laufweg_id1 = 1 AND "
                                           "laufweg_id2 = 1 AND laufweg_id3 = 1"))
                  .toInt();
    // Each place gets the route's maximum plus 10: a maximum of 120 gives 130, 140 and 150. With
    // no route rows MAX is NULL, which toInt turns into 0, giving 10, 20 and 30. KVBS-05 stays off
    // the route.
    for (const TIntTrio& p : {kvbs02, kvbs03, kvbs04})
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_laufweg_platz (laufweg_id1, laufweg_id2, laufweg_id3, pos, "
                                     "lo_id1, lo_id2, lo_id3) VALUES (1, 1, 1, ?, ?, ?, ?)"),
                      {pos += 10, p.Id1, p.Id2, p.Id3});
    // KVBS-02 collects customer order 7001 (order type 1: branch 12 is warehouse 1's).
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                 "verweis_id3, verweis_nummer, auftragstyp) VALUES (?, ?, ?, ?, 1, 7001, 0, 0, 1)"),
                  {kvbs02.Id1, kvbs02.Id2, kvbs02.Id3, int(CZAM_PersArtExt_KuBe)});
}

void TZAM_DemoLager::ManuelleBewegungen(TZAM_Datenbank& ADb)
{
    // sued is a container of warehouse 2; the other four are warehouse 1's.
    const TIntTrio paket1{5, 0, 13}, paket2{5, 0, 14}, bearb{5, 0, 15}, bstart{5, 0, 16}, sued{5, 0, 30};
    const TIntTrio vbs14b{2, 2, 3}, s0102{3, 1, 2};
    const TPlatz plaetze[] = {
        {paket1, 1, 3, "PAKET-01", 0},
        {paket2, 1, 3, "PAKET-02", 0},
        {bearb, 1, 3, "BEH-0015", 6, -1, -1, -1, {2, 6, 1}},
        {bstart, 1, 3, "BEH-0016", 8, -1, -1, -1, {2, 8, 1}},
        {sued, 2, 3, "S-BEH-01", 0, -1, -1, -1, s0102},
    };
    for (const TPlatz& p : plaetze)
        Platz(ADb, p);
    // BEH-0015 and BEH-0016 belong to branch 1, S-BEH-01 to branch 30; the two parcels stay
    // unassigned.
    for (const TBehaelter& b :
         {TBehaelter{paket1}, TBehaelter{paket2}, TBehaelter{bearb, 1}, TBehaelter{bstart, 1}, TBehaelter{sued, 30}})
        Behaelter(ADb, b);
    // Free stock on VBS-14-B owned by branch 14, not by branch 1.
    Bestand(ADb, vbs14b, 100003, 2, CZAM_ArtBestTyp_Frei, 3, 14);
    // VBS-12 and VBS-14-B lie in their branch's structure element, which names the branch that
    // parcels packed from them go to (VBS-14-A lies in none).
    for (const auto& [platz, filiale] : {std::pair{TIntTrio{2, 2, 1}, 12}, std::pair{vbs14b, 14}})
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_strukturelement (lo_id1, lo_id2, lo_id3, art, orge_id1, "
                                     "orge_id2, orge_ebene1, orge_ebene2) VALUES (?, ?, ?, 8, 100, ?, 10, 1)"),
                      {platz.Id1, platz.Id2, platz.Id3, filiale});
    Bestand(ADb, bearb, 100004, 3, CZAM_ArtBestTyp_Frei, 2, 1);
    // Stock in S-BEH-01, owned by branch 30 like the container.
    Bestand(ADb, sued, 100009, 4, CZAM_ArtBestTyp_Frei, 3, 30);
}

void TZAM_DemoLager::Inventur(TZAM_Datenbank& ADb)
{
    const TIntTrio e0101{1, 5, 1}, e0102{1, 5, 2}, e0103{1, 5, 3}, e0104{1, 5, 4}, e0105{1, 5, 5};
    const TIntTrio beh20{5, 0, 20}, beh21{5, 0, 21}, beh22{5, 0, 22}, beh23{5, 0, 23};
    // The trailing false is written as in_betrieb 0, so E-01-01, E-01-02 and BEH-0020 are stored
    // out of service.
    const TPlatz plaetze[] = {
        {e0101, 1, 0, "E-01-01", 0, -1, -1, -1, {}, false},
        {e0102, 1, 0, "E-01-02", 0, -1, -1, -1, {}, false},
        {e0103, 1, 0, "E-01-03", 0},
        {e0104, 1, 0, "E-01-04", 0},
        {e0105, 1, 0, "E-01-05", 0},
        {beh20, 1, 3, "BEH-0020", 0, -1, -1, -1, {}, false},
        {beh21, 1, 3, "BEH-0021", 0, -1, -1, -1, e0103},
        {beh22, 1, 3, "BEH-0022", 0, -1, -1, -1, e0104},
        {beh23, 1, 3, "BEH-0023", 0, -1, -1, -1, e0104},
    };
    for (const TPlatz& p : plaetze)
        Platz(ADb, p);
    // BEH-0023 carries branch 0 and warehouse 1.
    for (const TBehaelter& b : {TBehaelter{beh20}, TBehaelter{beh21}, TBehaelter{beh22}, TBehaelter{beh23, 0, 1}})
        Behaelter(ADb, b);
    // Training jackets of branch 1: S and M loose, XS in BEH-0021, L in BEH-0022.
    Bestand(ADb, e0103, 100011, 2, CZAM_ArtBestTyp_Frei, 3, 1);
    Bestand(ADb, e0103, 100011, 3, CZAM_ArtBestTyp_Frei, 2, 1);
    Bestand(ADb, beh21, 100011, 1, CZAM_ArtBestTyp_Frei, 2, 1);
    Bestand(ADb, beh22, 100011, 4, CZAM_ArtBestTyp_Frei, 1, 1);
    // The headband's place stock and branch stock disagree: its count stops at the consistency test.
    Bestand(ADb, e0105, 100012, 0, CZAM_ArtBestTyp_Frei, 4, 1);
    // Bestand booked 4 on the place and 4 in branch 1's stock. Taking 1 off the branch stock alone
    // leaves 3 against 4.
    ADb.MengeAendern(QStringLiteral("zam_bf"), QStringLiteral("menge"),
                     QStringLiteral("prod_id1 = 1 AND prod_id2 = 100012 AND prod_id3 = 0 AND filiale = 1 AND "
                                    "bestandsart = ? AND groesse = 0"),
                     {int(CZAM_ArtBestTyp_Frei)}, -1);
}

void TZAM_DemoLager::Belegdruck(TZAM_Datenbank& ADb)
{
    const struct
    {
        int Nr;
        const char* Strasse;
        const char* PLZ;
        const char* Ort;
    } adressen[] = {{501, "Lindenweg 4", "20095", "Hamburg"},
                    {502, "Am Markt 12", "28195", "Bremen"},
                    {503, "Hafenstraße 7", "24103", "Kiel"}};
    // Gives the business partners (4, 501) to (4, 503) a street, postcode and town.
    for (const auto& a : adressen)
        ADb.Schreiben(QStringLiteral("UPDATE zam_gp SET strasse = ?, plz = ?, ort = ? WHERE id1 = 4 AND id2 = ?"),
                      {QString::fromUtf8(a.Strasse), QString::fromUtf8(a.PLZ), QString::fromUtf8(a.Ort), a.Nr});
    // No WHERE clause: every customer-order header present at this point gets company (3, 1), not
    // only 6010's.
    ADb.Schreiben(QStringLiteral("UPDATE zam_atk SET firma_id1 = 3, firma_id2 = 1"));
    // Refreshes every position's price from its article; a position without a matching article row
    // gets 0 through COALESCE.
    ADb.Schreiben(QStringLiteral("UPDATE zam_atpk SET preis_cent = COALESCE((SELECT a.preis_cent FROM zam_artikel a "
                                 "WHERE a.prod_id1 = zam_atpk.prod_id1 AND a.prod_id2 = zam_atpk.prod_id2 AND "
                                 "a.prod_id3 = zam_atpk.prod_id3), 0)"));

    const TIntTrio kvbs06{2, 4, 6};
    Platz(ADb, {kvbs06, 1, 0, "KVBS-06", 4});
    // Document 6010 with movement number 10, dated one day back; all three pieces lie on KVBS-06.
    Kundenbestellung(ADb, 6010, 10, -1, {{100001, 4, kvbs06}, {100002, 3, kvbs06}, {100005, 1, kvbs06}});
    // The assignment names the whole order (number 0) with order type 1.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                 "verweis_id3, verweis_nummer, auftragstyp) VALUES (?, ?, ?, ?, 1, ?, 0, 0, 1)"),
                  {kvbs06.Id1, kvbs06.Id2, kvbs06.Id3, int(CZAM_PersArtExt_KuBe), 6010});
}

void TZAM_DemoLager::Kundenbestellung(TZAM_Datenbank& ADb, int ABeleg, int ABne, int ATage,
                                      std::initializer_list<TKubePosition> APositionen, int AFiliale)
{
    // A negative branch makes branch 1 the owner and branch 12 the booking branch; a branch of 0
    // or more sets both. Bearbeitung's 40 gives owner 40 and booking branch 40.
    const int eigentuemer = AFiliale >= 0 ? AFiliale : 1, buchung = AFiliale >= 0 ? AFiliale : 12;
    // ATage counts from now: -2 dates the order two days back.
    const QDateTime datum = QDateTime::currentDateTime().addDays(ATage);
    // The header is (1, ABeleg), and its document number is the same number as text.
    ADb.Schreiben(
        QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, datum, auslieferungtyp, zahlungsart, "
                       "herkunftskz, glaeubiger1, glaeubiger2, glaeubiger_orge1, glaeubiger_orge2, firma_id1, "
                       "firma_id2) VALUES (1, ?, ?, ?, 'V', 'V', 'O', 4, 501, 100, ?, 3, 1)"),
        {ABeleg, QString::number(ABeleg), datum, buchung});
    // The movement header (2, 2, ABne) of type 'K' carries the order's date.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_bne (id1, id2, id3, typ, datum) VALUES (2, 2, ?, ?, ?)"),
                  {ABne, int('K'), datum});
    // Positions are numbered 1, 2, … in list order. That number links the position, its state row,
    // its movement line and its reservation.
    int nr = 0;
    for (const TKubePosition& p : APositionen) {
        ++nr;
        const TInt32Trio produkt = Produkt(p.Artikel);
        // Written as INSERT … SELECT from zam_artikel, so the price comes from the article. An
        // unknown article yields no position row, while the state and movement rows below are
        // still written.
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                     "prod_id1, prod_id2, prod_id3, groesse, menge, preis_cent) SELECT 1, ?, 0, ?, 1, "
                                     "?, prod_id1, prod_id2, prod_id3, ?, 1, preis_cent FROM zam_artikel WHERE "
                                     "prod_id1 = ? AND prod_id2 = ? AND prod_id3 = ?"),
                      {ABeleg, nr, ABeleg, p.Groesse, produkt.Id1, produkt.Id2, produkt.Id3});
        // Each position is stored as paid ('J') with an empty state.
        ADb.Schreiben(
            QStringLiteral("INSERT INTO zam_atpb (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, pos_id1, "
                           "pos_id2, pos_id3, zustand, bezahlt) VALUES (1, ?, 0, ?, 1, ?, 0, '', 'J')"),
            {ABeleg, nr, ABeleg});
        // The order movement the shipping to the customer still has open for the piece.
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, "
                                     "quell_filiale, kennung, auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, "
                                     "ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp, groesse) "
                                     "VALUES (2, 2, ?, ?, ?, ?, 'KUBE', 1, ?, 0, ?, ?, 1, ?, 0, ?, 1, ?, ?)"),
                      {ABne, int('K'), eigentuemer, eigentuemer, ABeleg, nr, int(CZAM_PersArtExt_KuBe), ABeleg, nr,
                       CZAM_ArtBewTyp4BNEWert('K'), p.Groesse});
        // A position without a place gets only its order rows: no stock and no reservation.
        if (!p.Platz.Defined())
            continue;
        // One piece booked on the place and into the owner's branch stock.
        Bestand(ADb, p.Platz, p.Artikel, p.Groesse, CZAM_ArtBestTyp_Frei, 1, eigentuemer);
        // Reserves that piece on its place for the order's position, in the owner's branch.
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                     "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                     "filiale, menge) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 0, ?, ?, 1)"),
                      {p.Platz.Id1, p.Platz.Id2, p.Platz.Id3, produkt.Id1, produkt.Id2, produkt.Id3, p.Groesse,
                       int(CZAM_PersArtExt_KuBe), ABeleg, nr, eigentuemer});
    }
}

void TZAM_DemoLager::Versandhilfe(TZAM_Datenbank& ADb)
{
    const TIntTrio vbsLager{2, 2, 4};
    // Three orders dated three, two and one days back; every placed piece lies on VBS-LAGER.
    Kundenbestellung(ADb, 6101, 6101, -3, {{100008, 4, vbsLager}});
    Kundenbestellung(ADb, 6102, 6102, -2, {{100001, 4, vbsLager}, {100002, 3, vbsLager}, {100005, 1, vbsLager}});
    // Only the first of 6103's three positions has a place, so two pieces are still missing.
    Kundenbestellung(ADb, 6103, 6103, -1, {{100004, 3, vbsLager}, {100001, 2, {}}, {100006, 0, {}}});
    // Goods returned to the warehouse wait on its return place for their putaway.
    Bestand(ADb, TrioAusPair(CZAM_Lagerverwaltung_DefaultWERE, 1), 100009, 4, CZAM_ArtBestTyp_Frei, 2, 1);
    // With reservation on the customer-order place: order 6104's rowing machine waits on the
    // default place, branch 1's stock holds it reserved for the order's position.
    Kundenbestellung(ADb, 6104, 6104, -1, {{100010, 0, TrioAusPair(CZAM_Lagerverwaltung_DefaultKube, 1)}});
    const TInt32Trio ruder = Produkt(100010);
    // Besides the place reservation that Kundenbestellung wrote, the branch stock of branch 1
    // reserves one rowing machine for position 1 of 6104 under the customer stock kind, in its
    // branch-stock encoding.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_bfp (verweis_art, verweis_id1, verweis_id2, verweis_id3, "
                                 "verweis_nummer, filiale, bestandsart, menge, prod_id1, prod_id2, prod_id3, zeit) "
                                 "VALUES (?, 1, 6104, 0, 1, 1, ?, 1, ?, ?, ?, ?)"),
                  {CZAM_PersArtExtKennung_2_Kuerzel(CZAM_PersArtExt_KuBe),
                   CZAM_ArtBestTyp_BFWert(CZAM_ArtBestTyp_PersoKunde), ruder.Id1, ruder.Id2, ruder.Id3,
                   QDateTime::currentDateTime()});
}

void TZAM_DemoLager::VersandhilfeAufgaben(TZAM_Datenbank& ADb)
{
    // Warehouse 2 gets a goods-receipt place and branch 25 its one staging place there; no free
    // container stands in warehouse 2, so the staging place is where branch 25's goods go.
    const TIntTrio weSued = TrioAusPair(CZAM_Lagerverwaltung_DefaultWEFR, 2);
    Platz(ADb, {weSued, 2, 0, "WE-Freigabe Süd", 1});
    Platz(ADb, {{3, 2, 1}, 2, 0, "VBS-25", 2, 25});
    // One piece on warehouse 2's receipt place, owned by branch 30.
    Bestand(ADb, weSued, 100007, 3, CZAM_ArtBestTyp_Frei, 1, 30);
    // 6106's only position has no place: nothing lies ready for it.
    Kundenbestellung(ADb, 6106, 6106, -1, {{100002, 1, {}}});
    // One piece of the same article and size as 6106's position, on warehouse 1's receipt place,
    // owned by branch 1.
    Bestand(ADb, TrioAusPair(CZAM_Lagerverwaltung_DefaultWEFR, 1), 100002, 1, CZAM_ArtBestTyp_Frei, 1, 1);
}

void TZAM_DemoLager::Warenbegleitscheine(TZAM_Datenbank& ADb)
{
    const TIntTrio beh40{5, 0, 40}, beh41{5, 0, 41}, beh42{5, 0, 42}, vbs17{2, 2, 6}, a0101{1, 1, 1};
    const TPlatz plaetze[] = {
        {beh40, 1, 3, "BEH-0040", 0},
        {beh41, 1, 3, "BEH-0041", 0},
        {beh42, 1, 3, "BEH-0042", 0},
        {vbs17, 1, 0, "VBS-17", 2, 17},
    };
    for (const TPlatz& p : plaetze)
        Platz(ADb, p);
    // BEH-0040 and BEH-0042 are assigned to branch 12, BEH-0041 to branch 14.
    for (const TBehaelter& b : {TBehaelter{beh40, 12}, TBehaelter{beh41, 14}, TBehaelter{beh42, 12}})
        Behaelter(ADb, b);
    // The two pieces of 100002 size 2 are the ones the journal row below moves from A-01-01 into
    // BEH-0040.
    Bestand(ADb, beh40, 100002, 2, CZAM_ArtBestTyp_Frei, 2, 1);
    Bestand(ADb, beh41, 100005, 1, CZAM_ArtBestTyp_Frei, 1, 1);
    Bestand(ADb, vbs17, 100009, 3, CZAM_ArtBestTyp_Frei, 2, 1);

    // BEH-0040 was filled by the task (1, 3, 1) the system created: its journal row into the
    // container and its fulfilment carry the protocol key of one booking.
    const qint64 id = ADb.SchreibenMitErgebnis(
                             ADb.Sql(QStringLiteral("INSERT INTO zam_buchung (operationsart, name, terminal, zeit, "
                                                    "gebucht) VALUES (69, 'Demo', 'Demo', {JETZT}, 1) RETURNING id")))
                          .Wert(0, 0)
                          .toLongLong();
    // The booking id is split at one million: id 2000123 gives the key (1, 2, 123).
    const QVariantList prot{1, qint32(id / 1000000), qint32(id % 1000000)};
    // Yesterday at 15:00, used for the task, its fulfilment and the movement.
    const QDateTime gestern = QDateTime(QDate::currentDate().addDays(-1), QTime(15, 0));
    // Standard task (1, 3, 1) in warehouse 1, created and processed yesterday, for article 100002
    // size 2, marked automatic, stored with the deleted status.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_auko (id1, id2, id3, art, erstellt, bearbeitung, gv, status, lager, "
                                 "prod_id1, prod_id2, prod_id3, groesse, automatisch) VALUES (1, 3, 1, ?, ?, ?, ?, ?, "
                                 "1, 1, 100002, 0, 2, 1)"),
                  {CZAM_Aufgabe_Art_2_Kuerzel(CZAM_Aufgabe_Art_Standard), gestern, gestern,
                   CZAM_Aufgabe_Geschaeftsvorfall_2_Kuerzel(0),
                   QString(CZAM_Aufgabe_Status_2_Char(CZAM_Aufgabe_Status_Geloescht))});
    // The task's branch pair: from branch 1 to branch 12, two pieces.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_auae (auf_id1, auf_id2, auf_id3, quell_filiale, ziel_filiale, menge) "
                                 "VALUES (1, 3, 1, 1, 12, 2)"));
    // Fulfilled by employee (1, 1001) with two pieces under the booking's protocol key.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_aufgabe_erfuellung (auf_id1, auf_id2, auf_id3, mita_id1, mita_id2, "
                                 "menge, zeit, prot_id1, prot_id2, prot_id3) VALUES (1, 3, 1, 1, 1001, 2, ?, ?, ?, ?)"),
                  QVariantList{gestern} + prot);
    // The movement's time is written as milliseconds since the epoch, while the fulfilment above
    // takes the date-time itself.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_bewegung (prot_id1, prot_id2, prot_id3, zeit, mita_id1, mita_id2, "
                                 "prod_id1, prod_id2, prod_id3, groesse, von_id1, von_id2, von_id3, an_id1, an_id2, "
                                 "an_id3, menge) VALUES (?, ?, ?, ?, 1, 1001, 1, 100002, 0, 2, ?, ?, ?, ?, ?, ?, 2)"),
                  prot + QVariantList{gestern.toMSecsSinceEpoch(), a0101.Id1, a0101.Id2, a0101.Id3, beh40.Id1,
                                      beh40.Id2, beh40.Id3});

    // Slip 1-1 left yesterday for branch 17: its pieces are branch 17's transport stock.
    TZAM_Eingangsbeleg wbs;
    wbs.Art = ebaWBS;
    wbs.WBSId = TIntPair(1, 1);
    wbs.VonFiliale = 1;
    wbs.AnFiliale = 17;
    wbs.Datum = gestern;
    // Two pieces of article 100001 at size index 4.
    TZAM_Eingangsbewegung bew;
    bew.ProduktId = Produkt(100001);
    bew.GrIdx = 4;
    bew.Menge = 2;
    bew.BewByte = 1;
    TZAM_EingangsbelegServerSql(ADb).Schreiben(wbs, {bew}, true);
}

void TZAM_DemoLager::KundeKomplettDurchEinlagerung(TZAM_Datenbank& ADb)
{
    const TIntTrio kvbs07{2, 4, 7};
    Platz(ADb, {kvbs07, 1, 0, "KVBS-07", 4});
    // The first position lies on KVBS-07; the second (100002, size 3) has no place yet.
    Kundenbestellung(ADb, 6107, 6107, -1, {{100005, 1, kvbs07}, {100002, 3, {}}});
    // The order is delivered to branch 12, and its positions are processed there.
    ADb.Schreiben(QStringLiteral("UPDATE zam_atk SET auslieferung_art = 2, auslieferung_filiale = 12 WHERE id1 = 1 "
                                 "AND id2 = 6107"));
    ADb.Schreiben(QStringLiteral("UPDATE zam_atpk SET bearb_filiale = 12 WHERE atk_id1 = 1 AND atk_id2 = 6107"));
    // KVBS-07 collects the whole order 6107 with order type 1.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                 "verweis_id3, verweis_nummer, auftragstyp) VALUES (?, ?, ?, ?, 1, 6107, 0, 0, 1)"),
                  {kvbs07.Id1, kvbs07.Id2, kvbs07.Id3, int(CZAM_PersArtExt_KuBe)});
    TZAM_Eingangsbeleg wbs;
    wbs.Art = ebaWBS;
    wbs.AnFiliale = 12;
    wbs.VonFiliale = 21;
    // Slip 21-1004 from branch 21 to branch 12, dated now.
    wbs.WBSId = TIntPair(21, 1004);
    wbs.Datum = QDateTime::currentDateTime();
    TZAM_Eingangsbewegung hemd;
    hemd.ProduktId = Produkt(100002);
    hemd.GrIdx = 3;
    hemd.Menge = 1;
    hemd.BewByte = 1;
    // The slip's one piece is tied to position 2 of customer order (1, 6107, 0), the position that
    // has no place yet.
    hemd.Verweis = TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, TIntTrio(1, 6107, 0), 2);
    TZAM_EingangsbelegServerSql(ADb).Schreiben(wbs, {hemd}, true);
}
