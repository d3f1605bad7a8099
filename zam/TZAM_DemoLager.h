#pragma once

#include "TIntTrio.h"

#include <initializer_list>

class TZAM_Datenbank;

// The demo's storage structure for stock movements: places in every area, staging places,
// wormholes, the special places, containers on places and in containers, and stock on them with
// the branches' stock (BF) in agreement.
class TZAM_DemoLager
{
public:
    static void Anlegen(TZAM_Datenbank& ADb);
    struct TKubePosition
    {
        qint32 Artikel;
        int Groesse;
        TIntTrio Platz; // where its piece lies reserved for it; null: still to pick
    };
    // A customer order of Dieter Dahl (booked by branch 12, shipped, paid) with its order movement
    // (2, 2, ABne) open for every position, made ATage days from today; a picked piece lies on its
    // place reserved for its position, owned by branch 1. With AFiliale that branch books, owns
    // and ships it.
    static void Kundenbestellung(TZAM_Datenbank& ADb, int ABeleg, int ABne, int ATage,
                                 std::initializer_list<TKubePosition> APositionen, int AFiliale = -1);
    // For the picking workflows: D-01-01 in warehouse 1, off the walking routes, with stock of its
    // own; two free containers BEH-0007 (holding goods, on A-01-03) and BEH-0008 (empty, on no
    // place: a container to pick into); goods
    // only on the hall place.
    static void Kommissionierung(TZAM_Datenbank& ADb);
    // Customer staging places of warehouse 1: KVBS-02 (holding customer order 7001), KVBS-03 and
    // KVBS-04 at the end of its first walking route, KVBS-05 like KVBS-01 off the routes.
    static void KundenVBS(TZAM_Datenbank& ADb);
    // For the manual movements: the empty parcel containers PAKET-01 and PAKET-02 (no place, no
    // branch), goods for branch 14 on its staging place VBS-14-B, containers on the processing place
    // BEARB-01 and the processing start BSTART-01, and in warehouse 2 a container S-BEH-01 on
    // S-01-02 with stock of branch 30. (A-01-03 already holds loose goods beside two containers.)
    static void ManuelleBewegungen(TZAM_Datenbank& ADb);
    // For the inventory and the commissioning, row E of warehouse 1 (off the walking routes, goods
    // no task asks for): E-01-01 and E-01-02 not yet in operation (a second device may lock E-01-02),
    // the empty container BEH-0020 not in operation either; E-01-03 in operation with training
    // jackets loose and in BEH-0021; E-01-04 with BEH-0022 (holding a jacket) and BEH-0023 (assigned
    // to branch 0); E-01-05, the only place of the headband 100012, whose four pieces branch 1's
    // stock counts as three.
    static void Inventur(TZAM_Datenbank& ADb);
    // For the order documents: the customers' addresses, the documents' company (Sporthaus Mitte)
    // and prices, and customer order 6010 of Dieter Dahl (booked by branch 12, shipped), whose
    // three pieces lie on KVBS-06 (off the routes, assigned to it) reserved for their positions,
    // owned by branch 1, each position with its open order movement.
    static void Belegdruck(TZAM_Datenbank& ADb);
    // For the shipping help of warehouse 1: customer orders of Dieter Dahl whose picked pieces lie
    // on the warehouse's own staging place VBS-LAGER: 6101 of one article (the away shirt L), 6102
    // of three all picked, 6103 of three with one picked (the
    // sports bag, size M) and two still to pick; returned goalkeeper shirts on the return
    // place; order 6104's rowing machine on the default customer-order place, reserved for it in
    // branch 1's stock (the reservation on the customer-order place).
    static void Versandhilfe(TZAM_Datenbank& ADb);
    // Goods on the goods-receipt places wanted by tasks: a football boot on warehouse 2's new
    // goods-receipt place (branch exchange; branch 25's staging place VBS-25 there) and a rain jacket
    // on warehouse 1's (team sport, order 6106 of one position).
    static void VersandhilfeAufgaben(TZAM_Datenbank& ADb);
    // For the goods slips of warehouse 1: the re-sorting containers BEH-0040 (branch 12, filled by a
    // task the system created, now done) and BEH-0041 (branch 14) with goods, the staging place
    // VBS-17 of branch 17 with goods, the empty BEH-0042 assigned to branch 12, and the slip 1-1
    // printed yesterday from branch 1 to branch 17 (its goods on transport).
    static void Warenbegleitscheine(TZAM_Datenbank& ADb);
    // Customer order 6107 of two articles, processed and shipped by branch 12: the football lies on
    // its customer staging place KVBS-07 (off the routes) already, the home shirt M comes with
    // WBS 21-1004 (branch 21 to 12); its putaway onto KVBS-07 completes the order, whose
    // documents then print.
    static void KundeKomplettDurchEinlagerung(TZAM_Datenbank& ADb);
};
