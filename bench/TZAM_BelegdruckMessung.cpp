/*
 * Times two steps on orders that are written fresh for each run. Bestellung writes one order with
 * its own customer staging place, positions, stock, reservations and open movements, and assigns
 * the place to the order. Auslieferung creates and reads such an order, then times only
 * TBedarfeDataModule::BelegeErzeugenUDrucken; it counts the order as delivered when the call
 * succeeds and the order's phase reads 2 afterwards. Pruefliste loads each order into the mask's
 * Versandhilfe data and times the change to the article-scan state together with its repaint. The
 * order families 91, 95 and 96 keep ids and places apart, and each run writes order n within its
 * family.
 */
#include "TZAM_BelegdruckMessung.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_BelegEditServer.h"
#include "TBedarfeDataModule.h"
#include "TDM_Torvik.h"
#include "TState_BelegartikelScan.h"
#include "TState_EinlagerungVersandhilfe.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TZAM_Beleg.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CLager = TZAM_DemoGross::CLager;

// Order AId1-n with APositionen positions of one piece each, on the customer staging place
// (9, 900 + AId1 - 91, n), owned by a branch of the warehouse and assigned to the order; each
// position's open movement.
void Bestellung(TZAM_Datenbank& ADb, int AId1, int n, int APositionen)
{
    // The place's id2 depends on the family: 91 gives 900, 95 gives 904 and 96 gives 905. Its id3
    // is the order number, so every order gets its own place.
    const TIntTrio platz(CLager, 900 + AId1 - 91, n);
    ADb.Schreiben(
        QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, "
                       "in_betrieb) VALUES (?, ?, ?, ?, 0, ?, ?, 4, 1)"),
        {platz.Id1, platz.Id2, platz.Id3, CLager, QStringLiteral("KVB-%1-%2").arg(AId1).arg(n),
         QStringLiteral("KVB%1%2").arg(AId1).arg(n)});
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, glaeubiger1, glaeubiger2, glaeubiger_orge1, "
                                 "glaeubiger_orge2) VALUES (?, ?, ?, 4, 501, 100, 901)"),
                  {AId1, n, QStringLiteral("%1-%2").arg(AId1).arg(n)});
    // Positions are numbered from 1, and each has size 1 and one piece.
    for (int nr = 1; nr <= APositionen; ++nr) {
        // Articles cycle through the site's article count: with three positions, order 1 takes
        // offsets 4, 5 and 6 (modulo that count), and order 2 takes offsets 7 to 9.
        const TInt32Trio produkt(2, 500000 + (n * APositionen + nr) % TZAM_DemoGross::TUmfang().Artikel, 0);
        // The owning branch shifts with the order and the position, wrapping over the site's
        // branch count from 901.
        const int filiale = 901 + (n + nr) % TZAM_DemoGross::TUmfang().Filialen;
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                     "prod_id1, prod_id2, prod_id3, groesse, menge, preis_cent) VALUES (?, ?, 0, ?, "
                                     "?, ?, ?, ?, ?, 1, 1, 1999)"),
                      {AId1, n, nr, AId1, n, produkt.Id1, produkt.Id2, produkt.Id3});
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, "
                                     "ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp) "
                                     "VALUES (?, 1, ?, 75, ?, 1, ?, ?, 0, ?, 1, 24)"),
                      {AId1, n, filiale, AId1, n, nr});
        TZAM_TestLager::Bestand(ADb, platz, produkt, 1, 1, 1, filiale);
        // The piece lying on the order's place for the position's branch is reserved there for
        // position nr of the order.
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                     "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                     "filiale, menge) VALUES (?, ?, ?, ?, ?, ?, 1, 1, ?, ?, 0, ?, ?, 1)"),
                      {platz.Id1, platz.Id2, platz.Id3, produkt.Id1, produkt.Id2, produkt.Id3, AId1, n, nr, filiale});
    }
    // Written after all positions: the place is assigned to the order as a whole, with reference
    // number 0.
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                 "verweis_id3, verweis_nummer, auftragstyp) VALUES (?, ?, ?, 1, ?, ?, 0, 0, 1)"),
                  {platz.Id1, platz.Id2, platz.Id3, AId1, n});
}

// The delivery of orders AId1-n of APositionen pieces, timed without their printing.
void Auslieferung(TZAM_Datenbank& ADb, int AId1, int APositionen, int ALaeufe)
{
    auto belege = Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>();
    TZAM_BelegLadenOptionen optionen = TZAM_BelegLadenOptionen::Keine();
    // Only the head and the positions are loaded into the document.
    optionen.Kopf = optionen.Positionen = true;
    QList<double> ms;
    int geliefert = 0;
    QElapsedTimer uhr;
    // Orders start at 1. Each run writes and reads its order before the timer starts, so neither
    // is part of the measured time.
    for (int n = 1; n <= ALaeufe; ++n) {
        Bestellung(ADb, AId1, n, APositionen);
        TZAM_Beleg beleg;
        belege->Beleg_Lesen(TIntTrio(AId1, n, 0), optionen, beleg);
        QStringList nichtOK;
        uhr.start();
        const bool ok =
            TBedarfeDataModule::BelegeErzeugenUDrucken(beleg.Firma, beleg.FirmaOrge, beleg, 0, {}, CLager,
                                                       TIntPair(1, 1), false, false, false, false, {}, {}, nichtOK);
        // The time is kept whether or not the delivery succeeded; only the delivered count depends
        // on success.
        ms << double(uhr.nsecsElapsed()) / 1e6;
        if (ok && ADb.LesenWert(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = ? AND id2 = ?"), {AId1, n})
                          .toInt() == 2)
            ++geliefert;
    }
    TZAM_Messung::ZeileMitVerhaeltnis(ADb.IstSQLite(),
                                      QStringLiteral("Belegdruck: Auslieferung von %1 Stück auf Kunden-VBS (ohne Druck)")
                                          .arg(APositionen),
                                      ms, 50);
    std::printf("(%d von %d Bestellungen geliefert)\n", geliefert, ALaeufe);
}

} // namespace

void TZAM_BelegdruckMessung::Messen(TZAM_TestUmgebung& AUmgebung, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    // Two families with different piece counts; the caps 200 and 100 bound how many orders each
    // family writes.
    Auslieferung(db, 91, 3, qMin(ALaeufe, 200));
    Auslieferung(db, 95, 20, qMin(ALaeufe, 100));
}

void TZAM_BelegdruckMessung::Pruefliste(TZAM_TestUmgebung& AUmgebung, TDM_Torvik& ADm, int ALaeufe)
{
    // Orders 96-n of 100 positions lying complete: the verification list built and painted.
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    TfrmMDE maske;
    TZAM_Messung::HandgeraetImLager(maske, ADm, CLager);
    QList<double> ms;
    QElapsedTimer uhr;
    // At most 50 orders of 100 positions each.
    for (int n = 1; n <= qMin(ALaeufe, 50); ++n) {
        Bestellung(db, 96, n, 100);
        // The Versandhilfe data is filled after entering EinlagerungVersandhilfe and before the
        // timed change, so BelegartikelScan starts with this order, its first position's product
        // and size index 1, matching the size written by Bestellung.
        auto& v = maske.Datentraeger_Get().Versandhilfe;
        maske.ChangeState<TState_EinlagerungVersandhilfe>();
        auto beleg = std::make_shared<TZAM_Beleg>();
        // An order that cannot be loaded adds no time.
        if (!ADm.BelegZumDruckLaden(*beleg, TIntTrio(96, n, 0)))
            continue;
        v.Beleg = beleg;
        v.Produkt_ID = beleg->Gruppen.first().Positionen.first().ProduktId;
        v.GroeInd0 = 1;
        uhr.start();
        maske.ChangeState<TState_BelegartikelScan>();
        maske.repaint();
        const double zeit = double(uhr.nsecsElapsed()) / 1e6;
        // A time counts only when the list exists and has rows.
        if (maske.vtVRList->VRList_Get() && maske.vtVRList->VRList_Get()->GetRowCount() > 0)
            ms << zeit;
    }
    maske.ChangeState<TState_EinlagerungVersandhilfe>();
    TZAM_Messung::ZeileMitVerhaeltnis(db.IstSQLite(), QStringLiteral("Belegprüfung: Liste von 100 Positionen"), ms,
                                      50);
}
