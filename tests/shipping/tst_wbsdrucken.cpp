// The slips of a container list on the demo site, on both engines: with an alternative printer
// the containers a system task filled go to it and the others to the printer; a container
// another program holds is named and not printed while the others print; in collective mode one
// call prints every ticked container. No container or product stays locked.
#include "Behaelter_2_VRList.h"
#include "IZAM_Buchung.h"
#include "IZAM_Info.h"
#include "IZAM_ListDruckEditServer.h"
#include "TDM_Torvik.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DruckZiel.h"
#include "TZAM_Helferprozess.h"
#include "TZAM_TestUmgebung.h"
#include "TZAM_WBSBehaelterListe.h"
#include "ZAMGlobal.h"

#include <QTest>

namespace {
const TIntTrio CBeh1{5, 0, 1}, CBeh40{5, 0, 40};
const QString CDrucker = QStringLiteral("WBS-Drucker");
const QString CAltDrucker = QStringLiteral("Etikettendrucker Lager"); // a printer the configuration knows
} // namespace

class TestWBSDrucken : public QObject
{
    Q_OBJECT

    std::unique_ptr<TZAM_TestUmgebung> FUmg;
    std::unique_ptr<TDM_Torvik> FDM;
    std::unique_ptr<TZAM_Helferprozess> FHelfer;
    TVRList FListe;
    std::unique_ptr<TVTVRList> FAnsicht;

    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        TZAM_DruckZiel::SystemDruckerErsetzen([] {
            return TZAM_DruckZiel::TSystemDrucker{{CDrucker, CAltDrucker}, CDrucker};
        });
        FUmg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        FUmg->DemoAnlegen();
        FDM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog")});
        FDM->SetAktLager(1);
        FDM->AktLagerFilialen_Aus_AktLager();
        FHelfer = std::make_unique<TZAM_Helferprozess>(QStringLiteral(ZAM_SPERRHELFER), FUmg->IniPfad());
        QVERIFY(FHelfer->Gestartet());
        ZAMInfo().GezeigteMeldungenHolen();
    }
    // The branch's list as the forms fill it, the rows of AOrte ticked.
    void Liste(qint16 AFiliale, const QList<TIntTrio>& AOrte)
    {
        Behaelter_2_VRList(*FDM->LagerEditServer_GoC(),
                           FDM->LagerBewegungEditServer_GoC()->Gitterbox_Filialzuordnungen(1), AFiliale, FListe);
        FAnsicht = std::make_unique<TVTVRList>();
        FAnsicht->OptionSetzen(CVTVRList_CheckSupport);
        FAnsicht->VRList_Set(&FListe);
        for (int i = 0; i < FListe.GetRowCount(); ++i)
            FAnsicht->Checked_Set({i, -1}, AOrte.contains(FListe.GetCellValueAsIntTrio(i, cwbLOId)));
        QCOMPARE(FAnsicht->GetCheckedNodes().size(), AOrte.size());
    }
    // The printer the place's slip went to; empty without slip.
    QString Drucker(const TIntTrio& AOrt)
    {
        const TZAM_Zeilen z = FUmg->Backend().Datenbank().Lesen(
            QStringLiteral("SELECT wbs_liste1, wbs_liste2 FROM zam_behaelter WHERE id1 = ? AND id2 = ? AND id3 = ? AND "
                           "wbs_gedruckt = 1"),
            {AOrt.Id1, AOrt.Id2, AOrt.Id3});
        if (z.IsEmpty())
            return {};
        const TIntPair nr(z.Wert(0, 0).toInt(), z.Wert(0, 1).toInt());
        return FUmg->Backend()
            .Datenbank()
            .LesenWert(QStringLiteral("SELECT drucker FROM zam_druckauftrag WHERE art = ?"),
                       {QStringLiteral("WBS_") + nr.ToText()})
            .toString();
    }
    int Stueck(const TIntTrio& AOrt)
    {
        return FUmg->Zahl(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bestand WHERE lo_id1 = ? AND "
                                         "lo_id2 = ? AND lo_id3 = ?"),
                          {AOrt.Id1, AOrt.Id2, AOrt.Id3});
    }
    // Another program takes and gives back the lock at once: nothing of this program holds it.
    bool Frei(const QString& AArt, const QString& ASchluessel)
    {
        if (FHelfer->Befehl(QStringLiteral("lock %1 %2").arg(AArt, ASchluessel)) != QLatin1String("1"))
            return false;
        FHelfer->Befehl(QStringLiteral("unlock %1 %2").arg(AArt, ASchluessel));
        return true;
    }
    bool Frei(const TIntTrio& ABehaelter) { return Frei(QStringLiteral("BEHAELTER"), ABehaelter.ToTextUnformatted(9)); }
    bool ProdukteFrei()
    {
        const TZAM_Zeilen z = FUmg->Backend().Datenbank().Lesen(
            QStringLiteral("SELECT DISTINCT prod_id1, prod_id2, prod_id3 FROM zam_bewegung WHERE korrekturart = 70"));
        for (const QVariantList& r : z.Zeilen())
            if (!Frei(CZAM_Sperre_ListDruckProdukt,
                      TInt32Trio(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt()).ToTextUnformatted()))
                return false;
        return !z.IsEmpty();
    }

private Q_SLOTS:
    void cleanup()
    {
        FAnsicht.reset();
        FHelfer.reset();
        FDM.reset();
        FUmg.reset();
        TZAM_DruckZiel::SystemDruckerErsetzen({});
    }

    // BEH-0040 was filled by a task the system created: its slip goes to the alternative printer.
    void alternativerDrucker_data() { ZAM_MotorenDaten(); }
    void alternativerDrucker()
    {
        ZAM_MOTOR(m);
        Starten(m);
        Liste(12, {CBeh1, CBeh40});
        QString fehler;
        QVERIFY2(FDM->WBSDrucken_do(fehler, *FAnsicht, 12, CAltDrucker, CDrucker), qPrintable(fehler));
        QVERIFY(fehler.isEmpty());
        QCOMPARE(Drucker(CBeh1), CDrucker);
        QCOMPARE(Drucker(CBeh40), CAltDrucker);
        QCOMPARE(Stueck(CBeh1) + Stueck(CBeh40), 0);
        QVERIFY(!ZAMBuchung().IstOffen());
        QVERIFY(Frei(CBeh1) && Frei(CBeh40) && ProdukteFrei());
        // Printed again: the containers travel on their slips, nothing is booked a second time.
        QVERIFY(!FDM->WBSDrucken_do(fehler, *FAnsicht, 12, CAltDrucker, CDrucker));
        QCOMPARE(FUmg->Zahl(QStringLiteral("SELECT COUNT(*) FROM zam_wbs WHERE von_filiale = 1 AND an_filiale = 12")),
                 2);
        QVERIFY(!ZAMBuchung().IstOffen());
    }

    // BEH-0040 is held by another program: it keeps its goods, BEH-0001 still prints.
    void gesperrterBehaelter_data() { ZAM_MotorenDaten(); }
    void gesperrterBehaelter()
    {
        ZAM_MOTOR(m);
        Starten(m);
        QCOMPARE(FHelfer->Befehl(QStringLiteral("lock BEHAELTER ") + CBeh40.ToTextUnformatted(9)), QStringLiteral("1"));
        Liste(12, {CBeh1, CBeh40});
        QString fehler;
        QVERIFY(!FDM->WBSDrucken_do(fehler, *FAnsicht, 12, QString(), CDrucker));
        QCOMPARE(fehler, QStringLiteral("Gesperrt: BEH0040"));
        QCOMPARE(Stueck(CBeh40), 2);
        QCOMPARE(Drucker(CBeh40), QString());
        QCOMPARE(Stueck(CBeh1), 0);
        QCOMPARE(Drucker(CBeh1), CDrucker);
        QVERIFY(Frei(CBeh1) && ProdukteFrei());
    }

    // Collective mode: both containers of branch 12 on their slips from one call, nothing left held.
    void sammelmodus_data() { ZAM_MotorenDaten(); }
    void sammelmodus()
    {
        ZAM_MOTOR(m);
        Starten(m);
        FUmg->ParameterSetzen(QStringLiteral("WBSSAMMEL"), QStringLiteral("J"));
        Liste(12, {CBeh1, CBeh40});
        QString fehler;
        QVERIFY2(FDM->WBSDrucken_do(fehler, *FAnsicht, 12, QString(), CDrucker), qPrintable(fehler));
        QCOMPARE(Drucker(CBeh1), CDrucker);
        QCOMPARE(Drucker(CBeh40), CDrucker);
        QCOMPARE(FUmg->Zahl(QStringLiteral("SELECT COUNT(DISTINCT wbs_liste2) FROM zam_behaelter WHERE id3 IN (1, 40) "
                                           "AND wbs_gedruckt = 1")),
                 2);
        QCOMPARE(FDM->ListDruckEditServer_GoC()->ListDruckListe().GetRowCount(), 0);
        QVERIFY(Frei(CBeh1) && Frei(CBeh40) && ProdukteFrei());
        QVERIFY(ZAMInfo().GezeigteMeldungenHolen().isEmpty());
    }
};

QTEST_MAIN(TestWBSDrucken)
#include "tst_wbsdrucken.moc"
