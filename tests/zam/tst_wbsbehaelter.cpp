// What the goods-slip choices offer, on both engines: the containers and staging places of a
// warehouse with branch, no slip and goods (a container's slip carries what stands in it, one on
// a slip of its own counts nowhere), and a container's task type from the tasks booked into it
// since its last slip.
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_Buchung.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_ListDruckEditServer.h"
#include "TVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestAufgaben.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "ZAMGlobal.h"

#include <QTest>

using TL = TZAM_TestLager;

namespace {

const TIntTrio CVbs{1, 2, 1}, CLeer{1, 9, 3}, CGedruckt{1, 9, 4}, CUnterwegs{1, 9, 5};

// A place of warehouse 1: a container (kind 3) or a staging place (area 2) of the branch.
void Ort(TZAM_Datenbank& ADb, const TIntTrio& AId, bool ABehaelter, int AFiliale, const TIntTrio& AAuf = {})
{
    ADb.Schreiben(
        QStringLiteral("INSERT INTO zam_lagerort (id1, id2, id3, lager, art, name, bereich, filiale, auf_id1, "
                       "auf_id2, auf_id3) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
        {AId.Id1, AId.Id2, AId.Id3, ABehaelter ? 3 : 0, AId.ToText(), ABehaelter ? 0 : 2, ABehaelter ? -1 : AFiliale,
         AAuf.Defined() ? QVariant(AAuf.Id1) : QVariant(), AAuf.Defined() ? QVariant(AAuf.Id2) : QVariant(),
         AAuf.Defined() ? QVariant(AAuf.Id3) : QVariant()});
    if (ABehaelter)
        ADb.Schreiben(
            QStringLiteral("INSERT INTO zam_behaelter (id1, id2, id3, filiale, lager) VALUES (?, ?, ?, ?, 1)"),
            {AId.Id1, AId.Id2, AId.Id3, AFiliale});
}

} // namespace

class TestWBSBehaelter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eintraegeUndAufgabentyp_data() { ZAM_MotorenDaten(); }
    void eintraegeUndAufgabentyp()
    {
        ZAM_MOTOR(m);
        TZAM_TestUmgebung umg(m);
        TZAM_Datenbank& db = umg.Backend().Datenbank();
        TZAM_TestArtikel::Anlegen(db);
        TL::Anlegen(db);
        const TInt32Trio schuh = TZAM_TestArtikel::A(TZAM_TestArtikel::Schuh).Id();
        // VBS (branch 10) with two loose pieces and the printed container on it; C2 (in C, delivery
        // branch 11) with three; an empty container and one on transport, both of branch 10.
        Ort(db, CVbs, false, 10);
        Ort(db, CLeer, true, 10);
        Ort(db, CGedruckt, true, 10, CVbs);
        Ort(db, CUnterwegs, true, 10);
        db.Schreiben(QStringLiteral("UPDATE zam_behaelter SET wbs_gedruckt = 1 WHERE id3 = 4"));
        db.Schreiben(QStringLiteral("UPDATE zam_behaelter SET auf_transport = 1 WHERE id3 = 5"));
        TL::Bestand(db, CVbs, schuh, 1, 1, 2, 10);
        TL::Bestand(db, CGedruckt, schuh, 1, 1, 4, 10);
        TL::Bestand(db, CUnterwegs, schuh, 1, 1, 5, 10);
        TL::Bestand(db, TL::C2, schuh, 1, 1, 3, 11);
        TL::Bestand(db, TL::P1, schuh, 1, 1, 6, 10);

        auto bew = Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>();
        QCOMPARE(bew->Gitterbox_Filialzuordnungen(1),
                 (TZAM_Gitterbox_Filialzuordnung_Array{{CVbs, 10, 2, false}, {TL::C2, 11, 3, true}}));
        QVERIFY(bew->Gitterbox_Filialzuordnungen(2).isEmpty());
        // The printed container's pieces are not the staging place's: its slip finds only the two.
        auto druck = Glob_WWSServerFactoryClass().Create<IZAM_ListDruckEditServer>();
        bool etwas = false;
        QVERIFY(druck->WBS_Vorbereiten(CVbs, 10, 10, etwas));
        QCOMPARE(druck->ListDruckListe().GetRowCount(), 1);
        QCOMPARE(druck->ListDruckListe().GetCellValueAsInteger(0, cldMenge), 2);
        QVERIFY(druck->WBS_Vorbereiten(CUnterwegs, 10, 10, etwas));
        QVERIFY(!etwas);

        // A task the system created, booked into the empty container, makes it type 2; a task of a
        // person booked into C2 leaves it at 1.
        TZAM_TestAufgaben::Nachsortierung(db, 1, schuh, 1, 2);
        TZAM_TestAufgaben::Nachsortierung(db, 2, schuh, 1, 1);
        db.Schreiben(QStringLiteral("UPDATE zam_auko SET automatisch = 1 WHERE id3 = 1"));
        for (const auto& [nr, ziel, menge] : {std::tuple{1, CLeer, 2}, {2, TL::C2, 1}}) {
            TZAM_Lager_BEW physisch, keine;
            physisch.ProduktId = schuh;
            physisch.GrInd = 1;
            physisch.VonLagerortId = TL::P1;
            physisch.AnLagerortId = ziel;
            physisch.Menge = menge;
            TQIV_AufgabenZeile zeile;
            zeile.AufgabenId = TIntTrio(1, 1, nr);
            TZAM_Aufgabe_Erfuellen_Daten daten;
            daten.AufgabenId = zeile.AufgabenId;
            daten.Mitarbeiter = TIntPair(1, 1001);
            TZAM_Lager_BNE_Korrektur ohne;
            TZAM_InfoMeldungListe meldungen;
            bool geloescht = false;
            ZAMBuchung().Oeffnen(69, QStringLiteral("Aufgabe"));
            QVERIFY2(bew->Aufgabe_Buchen(physisch, zeile, keine, daten, false, ohne, ohne, false, true, false, false,
                                         false, &meldungen, geloescht),
                     qPrintable(meldungen.Meldungen_AlsText()));
            ZAMBuchung().Schliessen(QStringLiteral("Aufgabe"));
        }
        QCOMPARE(umg.Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_bewegung j JOIN zam_aufgabe_erfuellung f ON "
                                         "f.prot_id1 = j.prot_id1 AND f.prot_id2 = j.prot_id2 AND f.prot_id3 = "
                                         "j.prot_id3 WHERE j.an_id3 = 3 AND f.auf_id3 = 1")),
                 1);
        QCOMPARE(bew->Behaelter_AufgabenTyp(CLeer), 2);
        QCOMPARE(bew->Behaelter_AufgabenTyp(TL::C2), 1);
        QCOMPARE(bew->Behaelter_AufgabenTyp(CUnterwegs), 1);
        QCOMPARE(bew->Gitterbox_Filialzuordnungen(1).size(), 3);

        // Once its slip took the goods away, a container is type 1 again for its next filling.
        QVERIFY(druck->WBS_Vorbereiten(CLeer, 11, 10, etwas) && etwas);
        TIntPair nr;
        qint16 von = -1, an = -1;
        QString job, job2;
        TZAM_InfoMeldungListe meldungen;
        ZAMBuchung().Oeffnen(69, QStringLiteral("WBS"));
        QVERIFY(druck->WBS_Drucken(CZAM_ListDruck_WBS, CZAM_ListDruck_WBSOptionen, nr, von, an, job, job2, meldungen));
        ZAMBuchung().Schliessen(QStringLiteral("WBS"));
        QCOMPARE(bew->Behaelter_AufgabenTyp(CLeer), 1);
        QCOMPARE(bew->Gitterbox_Filialzuordnungen(1),
                 (TZAM_Gitterbox_Filialzuordnung_Array{{CVbs, 10, 2, false}, {TL::C2, 11, 4, true}}));
    }
};

QTEST_MAIN(TestWBSBehaelter)
#include "tst_wbsbehaelter.moc"
