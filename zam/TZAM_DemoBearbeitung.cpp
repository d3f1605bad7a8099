/*
 * Writes the demo's processing site in warehouse 3 for branch 40: the step and completion places,
 * a neighbour link to branch 25, empty containers on the preparation place, the step order of two
 * process combinations, pieces waiting on the preparation place with their workshop records, and
 * containers of processed goods bound to customer orders. Rows go through the helpers Platz,
 * Behaelter and TZAM_DemoLager::Kundenbestellung. Every container is written twice: first as a
 * place of kind 3 standing on another place, then as a container row with the same id. Each
 * container of processed goods also gets an assignment row (zam_lvlz) and one processing record
 * (zam_baub).
 */
#include "TZAM_DemoBearbeitung.h"

#include "TZAM_Datenbank.h"
#include "TZAM_DemoLager.h"
#include "TZAM_DemoLagerHilfen.h"
#include "TZAM_PersArt_ExtVerweis.h"
#include "TZAM_WerkstattServerSql.h"
#include "ZAMLagerKonstanten.h"

using namespace ZAMDemo;

namespace {

// CFiliale is both the owner passed to Kundenbestellung and the test in Zuordnen's order type: a
// target equal to it means type 1.
constexpr int CLager = 3, CFiliale = 40;
// Place ids of warehouse 3. CStick and CDruck differ only in the third part. CVorbereitung is only
// referenced here, as the place the containers and pieces stand on and as the lo_id of the
// processing records.
const TIntTrio CVorbereitung{4, 7, 1}, CStart{4, 8, 1}, CStick{4, 6, 1}, CDruck{4, 6, 2}, CKvbs{4, 4, 1};
// The two combinations differ only in their third part; they key zam_verfkombi_schritt, the
// workshop records and the assignments.
const TIntTrio CLogo{1, 1, 1}, CNameNummer{1, 1, 2};

// The container's assignment to the order and its combination (order type 1: branch of this
// warehouse, 2 another).
void Zuordnen(TZAM_Datenbank& ADb, const TIntTrio& ABehaelter, int ABeleg, const TIntTrio& AKombi, int ATyp,
              int AStatus)
{
    // The reference is the customer order (1, ABeleg, 0) with number 0, so it names the whole
    // order, not a position. Status is 3 for the finished containers and 2 for the one still on a
    // step.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                 "verweis_id3, verweis_nummer, vk_id1, vk_id2, vk_id3, auftragstyp, status) "
                                 "VALUES (?, ?, ?, ?, 1, ?, 0, 0, ?, ?, ?, ?, ?)"),
                  {ABehaelter.Id1, ABehaelter.Id2, ABehaelter.Id3, int(CZAM_PersArtExt_KuBe), ABeleg, AKombi.Id1,
                   AKombi.Id2, AKombi.Id3, ATyp, AStatus});
}

} // namespace

void TZAM_DemoBearbeitung::Anlegen(TZAM_Datenbank& ADb)
{
    // Derived from the warehouse's default completion constant and warehouse 3. The same trio is
    // later both the place four containers stand on and the step of their processing records.
    const TIntTrio abschluss = TrioAusPair(CZAM_Lagerverwaltung_DefBaAbschl, CLager);
    // The area values match warehouse 1's comparable places: 8 for the start place, 6 for steps
    // and completion places, 2 for shipping, 4 for customer staging.
    const TPlatz plaetze[] = {
        {CStart, CLager, 0, "TS-BSTART-01", 8},
        {CStick, CLager, 0, "TS-STICK-01", 6},
        {CDruck, CLager, 0, "TS-DRUCK-01", 6},
        {abschluss, CLager, 0, "TS-BA-ABSCHLUSS", 6},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbBenF, CLager), CLager, 0, "TS-BA-BENACHBART", 6},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbAndF, CLager), CLager, 0, "TS-BA-ANDERE", 6},
        {TrioAusPair(CZAM_Lagerverwaltung_DefBaAbVers, CLager), CLager, 0, "TS-BA-VERSAND", 2},
        {CKvbs, CLager, 0, "TS-KVBS-01", 4},
    };
    for (const TPlatz& p : plaetze)
        Platz(ADb, p);
    // Branch 25 neighbours the workshop.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_filiale_nachbar (filiale1, filiale2) VALUES (?, 25)"), {CFiliale});
    // Container ids use id1 5 and id2 0, as in warehouse 1; only the third part differs.
    const TIntTrio beh[] = {{5, 0, 60}, {5, 0, 61}, {5, 0, 62}};
    const char* behName[] = {"TS-BEH-01", "TS-BEH-02", "TS-BEH-03"};
    for (int i = 0; i < 3; ++i) {
        Platz(ADb, {beh[i], CLager, 3, behName[i], 0, -1, -1, -1, CVorbereitung});
        // Branch -1 leaves the container unassigned to any branch.
        Behaelter(ADb, {beh[i], -1, CLager});
    }
    // pos counts over all three rows, not per combination: logo/stick gets 1, name-number/stick 2,
    // name-number/print 3. Within a combination the ascending pos still gives stick before print.
    int pos = 0;
    for (const auto& [kombi, schritt] : {std::pair{CLogo, CStick}, std::pair{CNameNummer, CStick},
                                         std::pair{CNameNummer, CDruck}})
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_verfkombi_schritt (vk_id1, vk_id2, vk_id3, pos, lo_id1, lo_id2, "
                                     "lo_id3) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {kombi.Id1, kombi.Id2, kombi.Id3, ++pos, schritt.Id1, schritt.Id2, schritt.Id3});

    // On the preparation place: the pieces of 7101 and 7102 with their processing records.
    TZAM_WerkstattServerSql werkstatt(ADb);
    // Document and movement number are both ABeleg, dated two days back. The workshop records are
    // numbered 1, 2, … in list order, the same numbering Kundenbestellung gives the positions, so
    // record n belongs to position n.
    const auto vorbereitet = [&](int ABeleg, std::initializer_list<TZAM_DemoLager::TKubePosition> APositionen) {
        TZAM_DemoLager::Kundenbestellung(ADb, ABeleg, ABeleg, -2, APositionen, CFiliale);
        int nr = 0;
        for (const TZAM_DemoLager::TKubePosition& p : APositionen)
            werkstatt.Satz_Anlegen(TIntQuad(1, ABeleg, 0, ++nr), Produkt(p.Artikel), p.Groesse, 1, CLogo,
                                   CVorbereitung);
    };
    // Two positions, so records (1, 7101, 0, 1) and (1, 7101, 0, 2) are written.
    vorbereitet(7101, {{100002, 3, CVorbereitung}, {100008, 4, CVorbereitung}});
    vorbereitet(7102, {{100002, 3, CVorbereitung}});

    // Containers with processed goods: finished on the completion place, full on a step.
    const struct
    {
        TIntTrio Id;
        const char* Name;
        TIntTrio Auf;
        int Beleg;
        int Ziel; // the branch the order goes to
        TIntTrio Kombi;
        int Status;
        TIntTrio Schritt;
        bool Komplett;
    } behaelter[] = {
        {{5, 0, 70}, "TS-BEH-10", abschluss, 7104, CFiliale, CLogo, 3, abschluss, false},
        {{5, 0, 71}, "TS-BEH-11", abschluss, 7105, CFiliale, CLogo, 3, abschluss, true},
        {{5, 0, 72}, "TS-BEH-12", abschluss, 7108, 25, CLogo, 3, abschluss, true},
        {{5, 0, 73}, "TS-BEH-13", abschluss, 7107, 17, CLogo, 3, abschluss, true},
        {{5, 0, 74}, "TS-BEH-14", CStick, 7106, CFiliale, CNameNummer, 2, CStick, true},
    };
    for (const auto& b : behaelter) {
        Platz(ADb, {b.Id, CLager, 3, b.Name, 0, -1, -1, -1, b.Auf});
        Behaelter(ADb, {b.Id, -1, CLager});
        // A partial container's order gets a second position without a place. Kundenbestellung
        // writes no stock or reservation for it, so 7104 has one of its two pieces in the
        // container.
        if (b.Komplett)
            TZAM_DemoLager::Kundenbestellung(ADb, b.Beleg, b.Beleg, -5, {{100003, 2, b.Id}}, CFiliale);
        else
            TZAM_DemoLager::Kundenbestellung(ADb, b.Beleg, b.Beleg, -5, {{100003, 2, b.Id}, {100003, 3, {}}},
                                             CFiliale);
        // The update runs after Kundenbestellung has inserted the header, so it finds the row.
        ADb.Schreiben(QStringLiteral("UPDATE zam_atk SET auslieferung_art = 2, auslieferung_filiale = ? WHERE id1 = 1 "
                                     "AND id2 = ?"),
                      {b.Ziel, b.Beleg});
        // With CFiliale 40: 7104, 7105 and 7106 get type 1; 7108 (target 25) and 7107 (target 17)
        // get type 2.
        Zuordnen(ADb, b.Id, b.Beleg, b.Kombi, b.Ziel == CFiliale ? 1 : 2, b.Status);
        // Only position 1 (article 100003, size 2, quantity 1) gets a processing record, even for
        // 7104's two positions. The preparation place goes into lo_id, the container into beh_id
        // and the current step into schritt_id.
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_baub (auftrag_id1, auftrag_id2, auftrag_id3, auftrag_nr, "
                                     "prod_id1, prod_id2, prod_id3, groesse, menge, vk_id1, vk_id2, vk_id3, lo_id1, "
                                     "lo_id2, lo_id3, beh_id1, beh_id2, beh_id3, schritt_id1, schritt_id2, "
                                     "schritt_id3) VALUES (1, ?, 0, 1, 1, 100003, 0, 2, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?)"),
                      {b.Beleg, b.Kombi.Id1, b.Kombi.Id2, b.Kombi.Id3, CVorbereitung.Id1, CVorbereitung.Id2,
                       CVorbereitung.Id3, b.Id.Id1, b.Id.Id2, b.Id.Id3, b.Schritt.Id1, b.Schritt.Id2, b.Schritt.Id3});
    }
}
