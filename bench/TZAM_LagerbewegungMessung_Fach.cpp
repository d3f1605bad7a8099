// The handheld's heavy movements on the large site: a whole bin of 200 rows with five containers,
// and a parcel of ten rows booked with its slip.
#include "TZAM_LagerbewegungMessung.h"

#include "TBedarfeDataModule.h"
#include "TDM_Torvik.h"
#include "TQIV_ScanFeld.h"
#include "TState_ManuelleLagerbewegung.h"
#include "TState_PaketVersand.h"
#include "TState_ReineLagerBewegungGes_VonLOScan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_DemoGross.h"
#include "TZAM_Messung.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TdmBeli.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMUtils.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int CLager = TZAM_DemoGross::CLager;
constexpr int CArtikel = 500000;

// Place n of the site; the whole bins use places from 30000 on, clear of the relocation runs.
TIntTrio Ort(int n)
{
    // Bin 1 + n / 1000 and slot 1 + n % 1000, so place 30000 is (CLager, 31, 1).
    return TIntTrio(CLager, 1 + n / 1000, 1 + n % 1000);
}

// The site's containers (19, n / 1000, 1 + n % 1000); the runs use those from 4000 on.
TIntTrio Behaelter(int n)
{
    // Unlike in Ort the bin is not offset, so container 4000 is (19, 4, 1) and 4004 is (19, 4, 5).
    return TIntTrio(19, n / 1000, 1 + n % 1000);
}

QString Barcode(const TIntTrio& AOrt)
{
    // A place or container scan is its id string followed by five zeros.
    return zam_TIntTrio2String(AOrt) + QStringLiteral("00000");
}

double Ms(const QElapsedTimer& AUhr)
{
    return double(AUhr.nsecsElapsed()) / 1e6;
}

void Scannen(TfrmMDE& AMaske, const QString& ACode)
{
    AMaske.edtScannFeld->setText(ACode);
    AMaske.edtScannFeldExit();
    AMaske.repaint();
}

} // namespace

void TZAM_LagerbewegungMessung::GanzesFach(TZAM_Datenbank& ADb, TfrmMDE& AMaske, int ALaeufe)
{
    const TZAM_DemoGross::TUmfang u;
    QList<double> zeiten;
    for (int n = 0; n < ALaeufe; ++n) {
        // Two places per run: the source 30000 + 2n and the target 30001 + 2n.
        const int platz = 30000 + 2 * n;
        const TIntTrio von = Ort(platz), an = Ort(platz + 1);
        // 190 rows beside the generated ten (other articles than those), and five containers.
        for (int k = 0; k < 19; ++k) {
            // Nineteen articles of ten sizes with ten pieces each; the indices are offset by 1000
            // from the place number and folded into the article range.
            const int artikel = CArtikel + (platz + 1000 + k) % u.Artikel;
            for (int gr = 1; gr <= 10; ++gr)
                TZAM_TestLager::Bestand(ADb, von, TInt32Trio(2, artikel, 0), gr, 1, 10, 901 + artikel % u.Filialen);
        }
        for (int c = 0; c < 5; ++c) {
            // Containers 4000 + 5n to 4004 + 5n get the source place as their auf_id.
            const TIntTrio b = Behaelter(4000 + 5 * n + c);
            ADb.Schreiben(QStringLiteral("UPDATE zam_lagerort SET auf_id1 = ?, auf_id2 = ?, auf_id3 = ? WHERE "
                                         "id1 = ? AND id2 = ? AND id3 = ?"),
                          {von.Id1, von.Id2, von.Id3, b.Id1, b.Id2, b.Id3});
        }
        AMaske.ChangeState<TState_ManuelleLagerbewegung>();
        // The whole-bin mode is chosen in the mode menu before the state that expects the source
        // scan is entered.
        AMaske.Datentraeger_Get().Manuell.Modus = CZAM_LB_Modus_GesamtesFach;
        AMaske.ChangeState<TState_ReineLagerBewegungGes_VonLOScan>();
        // Both place scans stay untimed, so only the booking is measured.
        Scannen(AMaske, Barcode(von));
        Scannen(AMaske, Barcode(an));
        QElapsedTimer uhr;
        uhr.start();
        AMaske.AktState()->btnBuchenClick();
        AMaske.repaint();
        const double zeit = Ms(uhr);
        // A run counts only if the booking returned to the mode menu, and the printout reports how
        // many bins moved.
        if (AMaske.AktStateName() == QLatin1String("TState_ManuelleLagerbewegung"))
            zeiten << zeit;
    }
    TZAM_Messung::ZeileMitVerhaeltnis(ADb.IstSQLite(), QStringLiteral("Gesamtes Fach: 200 Zeilen, 5 Behälter buchen"),
                                      zeiten, 0);
    std::printf("(%lld von %d Fächern umgelagert)\n", qlonglong(zeiten.size()), ALaeufe);
}

void TZAM_LagerbewegungMessung::Paket(TZAM_Datenbank& ADb, TfrmMDE& AMaske, int ALaeufe)
{
    // The slip books from the warehouse's first branch, 901: its articles are those with a
    // number divisible by ten. The picking container is delivered to 902.
    const TZAM_DemoGross::TUmfang u;
    constexpr int CVon = 901, CAn = 902;
    // Slip printing is set to PDF and DruckerWBSAuto is emptied before any run.
    AMaske.FOptionen.Allgemein.DruckerWBS = CZAM_Drucker_PDF;
    AMaske.FOptionen.Allgemein.DruckerWBSAuto.clear();
    auto& m = AMaske.Datentraeger_Get().Manuell;
    QList<double> buchung, druck;
    for (int n = 0; n < ALaeufe; ++n) {
        // Two containers per run: the source 4500 + 2n and the parcel 4501 + 2n.
        const TIntTrio quelle = Behaelter(4500 + 2 * n), paket = Behaelter(4501 + 2 * n);
        // The source container gets branch 902 and the site as its warehouse before its stock is
        // booked.
        ADb.Schreiben(QStringLiteral("UPDATE zam_behaelter SET filiale = ?, lager = ? WHERE id1 = ? AND id2 = ? AND "
                                     "id3 = ?"),
                      {CAn, CLager, quelle.Id1, quelle.Id2, quelle.Id3});
        QList<TInt32Trio> artikel;
        for (int k = 0; k < 10; ++k) {
            // For n = 0 and k = 3 the article is CArtikel + 30, with one piece in size 1 owned by
            // 901 and a scan code of the same 9-prefixed form.
            const TInt32Trio p(2, CArtikel + (10 * (10 * n + k)) % u.Artikel, 0);
            artikel << p;
            TZAM_TestLager::Bestand(ADb, quelle, p, 1, 1, 1, CVon);
            ADb.Schreiben(QStringLiteral("INSERT INTO zam_artikel_code (code, art, prod_id1, prod_id2, prod_id3, "
                                         "groesse) VALUES (?, 1, 2, ?, 0, 1) ON CONFLICT DO NOTHING"),
                          {QStringLiteral("9%1").arg(p.Id2, 9, 10, QLatin1Char('0')), p.Id2});
        }
        AMaske.ChangeState<TState_ManuelleLagerbewegung>();
        AMaske.ChangeState<TState_PaketVersand>();
        Scannen(AMaske, Barcode(quelle));
        Scannen(AMaske, Barcode(paket));
        for (const TInt32Trio& p : artikel) {
            // This is set before every article scan, not once per parcel.
            m.FFilZuordQuelle = qint16(CAn); // as the branch choice hands it back
            Scannen(AMaske, QStringLiteral("9%1").arg(p.Id2, 9, 10, QLatin1Char('0')));
        }
        QElapsedTimer uhr;
        uhr.start();
        // The slip button books and prints in one go, so its whole time is taken first.
        AMaske.AktState()->btnWBSDruckClick();
        AMaske.repaint();
        const double gesamt = Ms(uhr);
        const TZAM_Zeilen wbs = ADb.Lesen(QStringLiteral("SELECT wbs_liste1, wbs_liste2 FROM zam_behaelter WHERE "
                                                         "id1 = ? AND id2 = ? AND id3 = ? AND auf_transport = 1"),
                                          {paket.Id1, paket.Id2, paket.Id3});
        // Without the parcel marked in transport with slip numbers, the run adds no figure to
        // either row.
        if (wbs.IsEmpty())
            continue;
        // The same prints once more on their own: the booking is the button's time without them.
        const TIntPair nr(wbs.Wert(0, 0).toInt(), wbs.Wert(0, 1).toInt());
        uhr.start();
        // The slip and the shipping papers are printed again, with the same numbers and the same
        // printer.
        TdmBeli::WBSDrucken(TdmBeli::Druckjob_Text(nr, paket), QString(), 0, CZAM_Drucker_PDF);
        TBedarfeDataModule::VersPapFuerWBSErstellen(CVon, CAn, nr);
        const double d = Ms(uhr);
        druck << d;
        // The booking figure is the button's time minus this reprint; for example, 180 ms in total
        // and 60 ms of printing give 120 ms.
        buchung << gesamt - d;
    }
    AMaske.ChangeState<TState_ManuelleLagerbewegung>();
    TZAM_Messung::ZeileMitVerhaeltnis(ADb.IstSQLite(), QStringLiteral("Paketversand: WBS-Buchung, 10 Zeilen (ohne Druck)"),
                                      buchung, 50);
    TZAM_Messung::ZeileMitVerhaeltnis(ADb.IstSQLite(), QStringLiteral("Paketversand: Druck WBS und Versandpapiere (PDF)"),
                                      druck, 0);
    std::printf("(%lld von %d Paketen gebucht)\n", qlonglong(buchung.size()), ALaeufe);
}
