#pragma once

class TZAM_Datenbank;

// The articles of the demo site: the products of the demo tasks and a few more, with size grids,
// till sizes, label barcodes, GTINs, manufacturer numbers, prices, and free stock on the places of
// warehouse 1.
class TZAM_DemoArtikel
{
public:
    static void Anlegen(TZAM_Datenbank& ADb);
    // For the inventory: the headband 100012 (one size, an EAN-13) of the supplier "Textil Nord",
    // kept on a place of its own (TZAM_DemoLager::Inventur).
    static void Inventur(TZAM_Datenbank& ADb);
};
