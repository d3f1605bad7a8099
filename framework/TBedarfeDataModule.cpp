/*
 * Prints the shipping paper of a transfer slip, delivers one position group of a customer order
 * and then prints that order's papers, and loads a customer order to test whether it may ship from
 * here. Every method takes its services fresh from the server factories and keeps no state between
 * calls. VersPapFuerWBSErstellen draws one page in millimetre boxes and finishes the print job.
 * BelegeErzeugenUDrucken works in two stages: first a guarded delivery that fills the print lines,
 * then up to four separately guarded papers that share those lines, one piece total and a sender
 * read at most once. Beleg_testen_Und_laden turns the document date into a day number through
 * Tageszahl.
 */
#include "TBedarfeDataModule.h"

#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_Buchung.h"
#include "IZAM_DruckerKonfig.h"
#include "IZAM_EingangsbelegServer.h"
#include "IZAM_FilialTabelle.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TZAM_BelegDruck.h"
#include "TZAM_Code128.h"
#include "TZAM_DruckStatusKlammer.h"
#include "TZAM_Druckjob.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TdmBeli.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QDate>
#include <QPainter>
#include <algorithm>
#include <optional>

TZAM_DruckErgebnis TBedarfeDataModule::VersPapFuerWBSErstellen(int AVonFiliale, int AAnFiliale,
                                                               const TIntPair& AListenNr)
{
    // The factory is held by reference for the three services created below.
    auto& fabrik = Glob_WWSServerFactoryClass();
    // An empty movement list is treated as an unknown slip, and the exception carries the slip's
    // text.
    const QList<TZAM_Eingangsbewegung> pos = fabrik.Create<IZAM_EingangsbelegServer>()->Bewegungen_4_WBS(AListenNr);
    if (pos.isEmpty())
        throw EZAM_Exception(TInfoKoord{QStringLiteral("ZEPHRAN"), 1006}, AListenNr.ToText(),
                             QStringLiteral("TBedarfeDataModule.VersPapFuerWBSErstellen"));
    // Sums the pieces over all movements. For example, movements of 3 and 5 print "Stück: 8".
    int stueck = 0;
    for (const TZAM_Eingangsbewegung& b : pos)
        stueck += b.Menge;
    std::unique_ptr<IZAM_LagerEditServer> lager = fabrik.Create<IZAM_LagerEditServer>();
    TZAM_Filiale von, an;
    lager->Filialstamm().Filiale(AVonFiliale, von);
    lager->Filialstamm().Filiale(AAnFiliale, an);

    // The job name carries the slip text. The page is 150 by 105 in the same units that job.Mm
    // converts.
    const QString drucker = fabrik.Create<IZAM_DruckerKonfig>()->DruckerFuerTyp(CZAM_DruckerTyp_Belege);
    TZAM_Druckjob job(drucker, QStringLiteral("VersPap_%1").arg(AListenNr.ToText()), QSizeF(150, 105));
    QPainter& p = job.Painter();
    // The title is drawn in 12 pt bold. The font is then set back to 9 pt regular for the field
    // rows.
    QFont f = p.font();
    f.setPointSizeF(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(job.Mm(8, 5, 134, 8), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Versandpapier"));
    f.setPointSizeF(9);
    f.setBold(false);
    p.setFont(f);
    // These are label and value pairs. The sender's warehouse prints as "-" when von.Lager is 0 or
    // less. For example, warehouse 2 and branch 5 print "Lager 2, Filiale 5" followed by the
    // branch name.
    const QList<QPair<QString, QString>> felder = {
        {QStringLiteral("Absender:"), QStringLiteral("Lager %1, Filiale %2 %3")
                                          .arg(von.Lager > 0 ? QString::number(von.Lager) : QStringLiteral("-"))
                                          .arg(AVonFiliale)
                                          .arg(von.Name)},
        {QStringLiteral("Empfänger:"), QStringLiteral("Filiale %1 %2").arg(AAnFiliale).arg(an.Name)},
        {QStringLiteral("WBS-Nr.:"), AListenNr.ToText()},
        {QStringLiteral("Stück:"), QString::number(stueck)},
        {QStringLiteral("Datum:"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))}};
    // Rows start at 16 and advance by 7. The five rows sit at 16, 23, 30, 37 and 44, so y ends at
    // 51 and the barcode box runs from 55 to 81, inside the 105-high page.
    double y = 16;
    for (const auto& [name, wert] : felder) {
        // The label column spans 8 to 38 and the value column spans 38 to 142, so the two never
        // overlap.
        p.drawText(job.Mm(8, y, 30, 6), Qt::AlignLeft | Qt::AlignVCenter, name);
        p.drawText(job.Mm(38, y, 104, 6), Qt::AlignLeft | Qt::AlignVCenter, wert);
        y += 7;
    }
    // The bars encode the slip's barcode text as TdmBeli builds it, so scanning the paper gives
    // the same slip key.
    TZAM_Code128::Zeichnen(p, job.Mm(8, y + 4, 134, 26), TdmBeli::WBSBarcode(AListenNr), true);
    return job.Abschliessen();
}

bool TBedarfeDataModule::BelegeErzeugenUDrucken(const TIntPair& AFirma, const TOrgeIdKompl& AFirmaOrge,
                                                const TZAM_Beleg& ABeleg, int AGruppe, const TIntTrio& ABehaelter,
                                                int ALager, const TIntPair& AMitarbeiter, bool ARechnung,
                                                bool AVersandpapiere, bool ARuecksendeVP, bool ARetourenscheine,
                                                const QString& ADruckerARE, const QString& ADruckerRetScheine,
                                                QStringList& ANichtOK)
{
    // Cleared first, so the list names only this call's failures.
    ANichtOK.clear();
    // The print-state bracket is held by this object for the whole call, delivery and papers
    // alike.
    const TZAM_DruckStatusKlammer druckStatus;
    QList<TZAM_BelegPosition> zeilen;
    // The delivery runs inside ErgebnisOhneBusy with false as its fallback result. An exception
    // inside it is therefore reported just like a false return, and geliefert is false either way.
    const bool geliefert = TZAM_Hausregel::ErgebnisOhneBusy("TBedarfeDataModule.BelegeErzeugenUDrucken", false, [&] {
        // Papers stand for a stored delivery: the delivery must commit before anything prints.
        if (ZAMBuchung().Tiefe() > 0)
            throw EZAM_Exception::Text(
                QStringLiteral("TBedarfeDataModule.BelegeErzeugenUDrucken: Buchung schon offen."));
        // AGruppe must lie between -1 and the group count minus 1, and a real group also needs
        // positions loaded. For example, with two groups, 0 and 1 pass, while -2 and 2 raise.
        if (AGruppe < -1 || AGruppe >= ABeleg.Gruppen.size() || (AGruppe >= 0 && !ABeleg.Geladen.Positionen))
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter, QString::number(AGruppe),
                                 QStringLiteral("TBedarfeDataModule.BelegeErzeugenUDrucken"));
        // With AGruppe -1 both lists stay empty. Beleg_Ausliefern then gets no references, and no
        // paper gets any line.
        QList<TZAM_BelegPosition> positionen;
        QList<TZAM_PersArt_ExtVerweis> verweise;
        // Cancelled positions are skipped. positionen and verweise are filled in the same order,
        // so each reference matches its position.
        if (AGruppe >= 0)
            for (const TZAM_BelegPosition& p : ABeleg.Gruppen.at(AGruppe).Positionen)
                if (!p.Storniert) {
                    positionen.append(p);
                    verweise.append(p.Verweis);
                }
        TZAM_BelegLieferung lieferung;
        TZAM_InfoMeldungListe meldungen;
        // On refusal the service's messages are shown here and the lambda answers false, so the
        // caller reports "Bewegungen".
        if (!Glob_WWSServerFactoryClass().Create<IZAM_LagerBewegungEditServer>()->Beleg_Ausliefern(
                ABeleg.BelegId, verweise, ALager, ABehaelter, AMitarbeiter, lieferung, meldungen)) {
            meldungen.ShowMeldung();
            return false;
        }
        // Each position is copied, so ABeleg itself is never changed. If the delivery took any
        // pieces, each line takes the count delivered for its reference (0 when absent); otherwise
        // the ordered quantity stays. Lines of 0 are dropped. For example, positions ordered 4 and
        // 2, with 3 of the first delivered, give one line of 3.
        for (TZAM_BelegPosition p : positionen) {
            if (lieferung.Gesamt() > 0)
                p.Menge = lieferung.Stueck.value(p.Verweis);
            if (p.Menge > 0)
                zeilen.append(p);
        }
        return true;
    });
    // When the delivery failed, no paper is attempted.
    if (!geliefert) {
        ANichtOK << QStringLiteral("Bewegungen");
        return false;
    }

    // Read for the papers, after the booking: a failure here is one of the papers'.
    std::optional<QStringList> absenderGelesen;
    // The sender is read lazily, only when a paper needs it, and at most once on success. A failed
    // read throws inside that paper's guard and leaves the optional empty, so the next paper tries
    // again. The return slips never read it.
    const auto absender = [&] {
        if (!absenderGelesen)
            absenderGelesen = TZAM_BelegDruck::Absender(AFirma, AFirmaOrge);
        return *absenderGelesen;
    };
    // This is the piece total over the delivered lines, which both kinds of shipping paper print.
    int stueck = 0;
    for (const TZAM_BelegPosition& p : zeilen)
        stueck += p.Menge;
    // Each paper gets its own guard, so one failing paper does not stop the others. A switched-off
    // paper is neither run nor reported.
    const auto drucken = [&](bool ASchalter, const char* AName, const QString& ATeil, auto&& ADruck) {
        if (ASchalter && !TZAM_Hausregel::ErgebnisOhneBusy(AName, false, [&] {
                ADruck();
                return true;
            }))
            ANichtOK << ATeil;
    };
    drucken(ARechnung, "TBedarfeDataModule.RechnungDrucken", QStringLiteral("Rechnung"),
            [&] { TZAM_BelegDruck::Rechnung(ABeleg, zeilen, absender(), ADruckerARE); });
    // The document printer is asked again for each paper that uses it.
    const auto belegDrucker = [] {
        return Glob_WWSServerFactoryClass().Create<IZAM_DruckerKonfig>()->DruckerFuerTyp(CZAM_DruckerTyp_Belege);
    };
    drucken(AVersandpapiere, "TBedarfeDataModule.VersandpapiereDrucken", QStringLiteral("Versandpapiere"),
            [&] { TZAM_BelegDruck::Versandpapier(ABeleg, stueck, absender(), false, belegDrucker()); });
    drucken(ARuecksendeVP, "TBedarfeDataModule.RuecksendeVersandpapiereDrucken",
            QStringLiteral("Rücksende-Versandpapiere"),
            [&] { TZAM_BelegDruck::Versandpapier(ABeleg, stueck, absender(), true, belegDrucker()); });
    drucken(ARetourenscheine, "TBedarfeDataModule.RetourenscheineDrucken", QStringLiteral("Retourenscheine"),
            [&] { TZAM_BelegDruck::Retourenschein(ABeleg, zeilen, ADruckerRetScheine); });
    // True only when none of the switched-on papers failed.
    return ANichtOK.isEmpty();
}

double TBedarfeDataModule::Tageszahl(const QDateTime& AZeit)
{
    // An invalid time, such as a default-constructed QDateTime, answers 0.
    if (!AZeit.isValid())
        return 0;
    // The result is the whole days from the fixed epoch plus the milliseconds of the day over
    // 86,400,000. For example, 18:00 adds 64,800,000 / 86,400,000 = 0.75 to the day count.
    return double(QDate(1899, 12, 30).daysTo(AZeit.date())) + AZeit.time().msecsSinceStartOfDay() / 86400000.0;
}

bool TBedarfeDataModule::Beleg_testen_Und_laden(const TIntTrio& ABelegId, bool ATesten, bool,
                                                const QList<TZAM_BelegSelektionsKriterien>& AKrits, const TIntPair&,
                                                int& AAnzahl, int& AArtikelAnzahl, double& AZeitstempel,
                                                QString& AMeldung)
{
    // All outputs are reset first, so any false answer or exception leaves them at zero or empty.
    AAnzahl = AArtikelAnzahl = 0;
    AZeitstempel = 0;
    AMeldung.clear();
    // Without the document module this raises instead of answering false.
    if (!Glob_ServerFactoryClass().Verfuegbar<IZAM_BelegEditServer>())
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("BelegEditServer"),
                             QStringLiteral("TBedarfeDataModule.Beleg_testen_Und_laden"));
    // Only positions and branches are loaded. The branches supply BuchFiliale for the criteria
    // test.
    TZAM_BelegLadenOptionen optionen = TZAM_BelegLadenOptionen::Keine();
    optionen.Positionen = optionen.Filialen = true;
    TZAM_Beleg beleg;
    if (!Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>()->Beleg_Lesen(ABelegId, optionen, beleg)) {
        AMeldung = QStringLiteral("Beleg %1 nicht gefunden.").arg(ABelegId.ToText());
        return false;
    }
    // Messages name the document number, or the key text when the document has none.
    const QString nummer = beleg.BelegNr.isEmpty() ? ABelegId.ToText() : beleg.BelegNr;
    if (ATesten) {
        // Delivered is the only phase after "Auftrag": its goods have left the warehouse.
        if (beleg.Phase != CZAM_BelegPhase_Auftrag) {
            AMeldung = QStringLiteral("Beleg %1 ist bereits geliefert.").arg(nummer);
            return false;
        }
        // One matching criterion is enough. An empty AKrits matches nothing, so every tested order
        // is refused.
        const bool passt = std::any_of(AKrits.begin(), AKrits.end(), [&](const TZAM_BelegSelektionsKriterien& k) {
            return k.Filiale == -1 || k.Filiale == beleg.BuchFiliale;
        });
        if (!passt) {
            // A booking branch below 0 prints as "unbekannt".
            AMeldung = QStringLiteral("Beleg %1 gehört zu Filiale %2 und wird nicht aus diesem Lager versandt.")
                           .arg(nummer, beleg.BuchFiliale >= 0 ? QString::number(beleg.BuchFiliale)
                                                               : QStringLiteral("unbekannt"));
            return false;
        }
    }
    // The counts run over every group, whether or not ATesten is set. For example, positions of 2
    // and 3 plus a cancelled 5 give AAnzahl 2 and AArtikelAnzahl 5.
    for (const TZAM_BelegPositionsGruppe& g : std::as_const(beleg.Gruppen))
        for (const TZAM_BelegPosition& p : g.Positionen)
            if (!p.Storniert && !p.ProduktId.IsNull()) {
                ++AAnzahl;
                AArtikelAnzahl += p.Menge;
            }
    // The creation time is converted with the same day-number rule that Tageszahl states.
    AZeitstempel = Tageszahl(beleg.Datum);
    return true;
}
