#include "TZAM_BelegdruckMessung.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_BelegEditServer.h"
#include "TBedarfeDataModule.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CLager = TZAM_DemoGross::CLager;

// Order 91-n with three positions of one piece each, on the customer staging place (9, 900, n),
// owned by a branch of the warehouse and assigned to the order; each position's open movement.
void Bestellung(TZAM_Datenbank& ADb, int n)
{
    const TIntTrio platz(CLager, 900, n);
    ADb.Schreiben(
        QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, kurz, bereich, "
                       "in_betrieb) VALUES (?, ?, ?, ?, 0, ?, ?, 4, 1)"),
        {platz.Id1, platz.Id2, platz.Id3, CLager, QStringLiteral("KVB-%1").arg(n), QStringLiteral("KVB%1").arg(n)});
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_atk (id1, id2, belegnr, glaeubiger1, glaeubiger2, glaeubiger_orge1, "
                                 "glaeubiger_orge2) VALUES (91, ?, ?, 4, 501, 100, 901)"),
                  {n, QStringLiteral("91-%1").arg(n)});
    for (int nr = 1; nr <= 3; ++nr) {
        const TInt32Trio produkt(2, 500000 + (n * 3 + nr) % TZAM_DemoGross::TUmfang().Artikel, 0);
        const int filiale = 901 + (n + nr) % TZAM_DemoGross::TUmfang().Filialen;
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_atpk (pos_id1, pos_id2, pos_id3, pos_id4, atk_id1, atk_id2, "
                                     "prod_id1, prod_id2, prod_id3, groesse, menge, preis_cent) VALUES (91, ?, 0, ?, "
                                     "91, ?, ?, ?, ?, 1, 1, 1999)"),
                      {n, nr, n, produkt.Id1, produkt.Id2, produkt.Id3});
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_bnep (bne_id1, bne_id2, bne_id3, bne_typ, ziel_filiale, "
                                     "ext_kennung, ext_id1, ext_id2, ext_id3, ext_nummer, menge, bewtyp) "
                                     "VALUES (91, 1, ?, 75, ?, 1, 91, ?, 0, ?, 1, 24)"),
                      {n, filiale, n, nr});
        TZAM_TestLager::Bestand(ADb, platz, produkt, 1, 1, 1, filiale);
        ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvpb (lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                                     "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, "
                                     "filiale, menge) VALUES (?, ?, ?, ?, ?, ?, 1, 1, 91, ?, 0, ?, ?, 1)"),
                      {platz.Id1, platz.Id2, platz.Id3, produkt.Id1, produkt.Id2, produkt.Id3, n, nr, filiale});
    }
    ADb.Schreiben(QStringLiteral("INSERT INTO zam_lvlz (lo_id1, lo_id2, lo_id3, verweis_art, verweis_id1, verweis_id2, "
                                 "verweis_id3, verweis_nummer, auftragstyp) VALUES (?, ?, ?, 1, 91, ?, 0, 0, 1)"),
                  {platz.Id1, platz.Id2, platz.Id3, n});
}

} // namespace

void TZAM_BelegdruckMessung::Messen(TZAM_TestUmgebung& AUmgebung, int ALaeufe)
{
    TZAM_Datenbank& db = AUmgebung.Backend().Datenbank();
    const int laeufe = qMin(ALaeufe, 200);
    auto belege = Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>();
    TZAM_BelegLadenOptionen optionen = TZAM_BelegLadenOptionen::Keine();
    optionen.Kopf = optionen.Positionen = true;
    QList<double> ms;
    int geliefert = 0;
    QElapsedTimer uhr;
    for (int n = 1; n <= laeufe; ++n) {
        Bestellung(db, n);
        TZAM_Beleg beleg;
        belege->Beleg_Lesen(TIntTrio(91, n, 0), optionen, beleg);
        QStringList nichtOK;
        uhr.start();
        const bool ok =
            TBedarfeDataModule::BelegeErzeugenUDrucken(beleg.Firma, beleg.FirmaOrge, beleg, 0, {}, CLager,
                                                       TIntPair(1, 1), false, false, false, false, {}, {}, nichtOK);
        ms << double(uhr.nsecsElapsed()) / 1e6;
        if (ok &&
            db.LesenWert(QStringLiteral("SELECT phase FROM zam_atk WHERE id1 = 91 AND id2 = ?"), {n}).toInt() == 2)
            ++geliefert;
    }
    TZAM_Messung::ZeileMitVerhaeltnis(db.IstSQLite(),
                                      QStringLiteral("Belegdruck: Auslieferung von 3 Stück auf "
                                                     "Kunden-VBS (ohne Druck)"),
                                      ms, 50);
    std::printf("(%d von %d Bestellungen geliefert)\n", geliefert, laeufe);
}
