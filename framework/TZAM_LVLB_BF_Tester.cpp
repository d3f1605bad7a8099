/*
 * Checks products for differences between warehouse stock and branch stock as the movement server
 * reports them. Every difference is written to the info log. The result is false when a given
 * product has one, and that product is named in AErster.
 */
#include "TZAM_LVLB_BF_Tester.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_Info.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "ZAMGlobal.h"

bool TZAM_LVLB_BF_Tester::KonsistenzTest(const TInt32Trio& AProduktId, IZAM_LagerBewegungEditServer* AServer)
{
    TInt32Trio erster;
    return KonsistenzTest(QList<TInt32Trio>{AProduktId}, erster, AServer);
}

bool TZAM_LVLB_BF_Tester::KonsistenzTest(const QList<TInt32Trio>& AProdukte, TInt32Trio& AErster,
                                         IZAM_LagerBewegungEditServer* AServer, const QList<int>& AGroessen)
{
    // Cleared first, so a true result leaves AErster empty.
    AErster = TInt32Trio();
    std::unique_ptr<IZAM_LagerBewegungEditServer> eigener;
    // Without a server one is created for this call only and freed on return.
    if (!AServer) {
        eigener = Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>();
        AServer = eigener.get();
    }
    const QList<TZAM_LVLB_BF_Abweichung> abweichungen = AServer->LVLB_BF_Abweichungen(AProdukte, AGroessen);
    for (const TZAM_LVLB_BF_Abweichung& a : abweichungen)
        ZAMInfo().WriteStamp(QStringLiteral("TZAM_LVLB_BF_Tester.KonsistenzTest: Artikel %1, Lager %2, Größe %3: "
                                            "Lagerbestand %4, Filialbestand %5")
                                 .arg(a.ProduktId.ToText())
                                 .arg(a.Lager)
                                 .arg(a.GrInd)
                                 .arg(a.Lagerbestand)
                                 .arg(a.Filialbestand));
    // The product named is the first in the order of AProdukte, not in the order the differences
    // came back.
    for (const TInt32Trio& p : AProdukte)
        for (const TZAM_LVLB_BF_Abweichung& a : abweichungen)
            if (a.ProduktId == p) {
                AErster = p;
                return false;
            }
    return true;
}
