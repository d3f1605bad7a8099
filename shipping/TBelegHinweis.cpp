/*
 * Builds the hint texts for an order's document print and drives the message that goes with the
 * print on the handheld form. Zeigen opens the message as the form's Belegdruck.HinweisZeigen
 * option says, and for a timed value it also arms the form's tiBelegHinweis timer. Drucken and
 * KomplettenBelegDrucken wrap a print in that message. CallbackWaehrendDruck and Timer react to
 * the message's OK and to its timer, using the print-running and wait-panel flags that the caller
 * keeps. ZwischenDokumenten runs between document groups, so OK and the timer can act while the
 * print is still going.
 */
#include "TBelegHinweis.h"

#include "BelegdruckFehlerText.h"
#include "TBelegHelper.h"
#include "TDM_Torvik.h"
#include "TQIV_Wartemaske.h"
#include "TQIV_Meldung_Options.h"
#include "TZAM_Beleg.h"
#include "TZAM_Herkunftskennzeichen.h"
#include "TfrmMDE.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {

// "für <customer>\r\n(<origin>; \r\n<booking branch>)\r\n"
QString Fuer(const TZAM_Beleg& ABeleg)
{
    // Ends with a line break, so each text built on it appends its closing words on a line of
    // their own.
    return QStringLiteral("für ") + TBelegHelper::Get_GepName_Spezial(ABeleg) + QStringLiteral("\r\n(") +
           CZAM_Herkunftskennzeichen_2_string(ABeleg.Herkunft) + QStringLiteral("; \r\n") +
           TBelegHelper::BuchFilName_4_Beleg(ABeleg) + QStringLiteral(")\r\n");
}

// The seconds a timed hint stays; 0 for the others.
int Sekunden(TQIV_HinweisZeigen_Erw AWert)
{
    // Any value not listed, hizNein included, gives 0; Zeigen and Zeitgesteuert read 0 as "not
    // timed".
    switch (AWert) {
    case hiz1Sekunde: return 1;
    case hiz2Sekunden: return 2;
    case hiz3Sekunden: return 3;
    case hiz5Sekunden: return 5;
    case hiz10Sekunden: return 10;
    case hiz15Sekunden: return 15;
    case hiz20Sekunden: return 20;
    case hiz30Sekunden: return 30;
    default: return 0;
    }
}

} // namespace

QString TBelegHinweis::Lang(const TZAM_Beleg& ABeleg)
{
    return QStringLiteral("Es werden gerade Belege\r\n") + Fuer(ABeleg) + QStringLiteral("gedruckt!");
}

QString TBelegHinweis::Kurz(const TZAM_Beleg& ABeleg)
{
    return QStringLiteral("Belege ") + Fuer(ABeleg) + QStringLiteral("werden gedruckt.");
}

QString TBelegHinweis::WBS(const TZAM_Beleg& ABeleg)
{
    return QStringLiteral("Es wird gerade ein WBS\r\n") + Fuer(ABeleg) + QStringLiteral("gedruckt!");
}

namespace {
std::function<void()>& Zwischenaktion()
{
    // A single action for the whole process, empty until ZwischenDokumentenErsetzen sets it;
    // setting an empty function brings back the processEvents default.
    static std::function<void()> GAktion;
    return GAktion;
}
} // namespace

void TBelegHinweis::ZwischenDokumenten()
{
    // A set action takes the place of processEvents entirely, so pending events only run if the
    // action runs them.
    if (Zwischenaktion())
        Zwischenaktion()();
    else
        QCoreApplication::processEvents();
}

void TBelegHinweis::ZwischenDokumentenErsetzen(std::function<void()> AAktion)
{
    Zwischenaktion() = std::move(AAktion);
}

bool TBelegHinweis::Zeitgesteuert(const TfrmMDE& AMaske)
{
    return Sekunden(AMaske.FOptionen.Belegdruck.HinweisZeigen) > 0;
}

bool TBelegHinweis::Zeigen(TfrmMDE& AMaske, const QString& AText, TQIV_Sicherheitsabfrage_callback ACallback)
{
    const TQIV_HinweisZeigen_Erw wert = AMaske.FOptionen.Belegdruck.HinweisZeigen;
    // With no hint the callback is never registered; the false tells the caller to run it itself.
    if (wert == hizNein)
        return false;
    // Only timed values arm the timer, for example hiz5Sekunden gives an interval of 5000 ms; an
    // untimed hint stays open until it is confirmed.
    if (const int sekunden = Sekunden(wert); sekunden > 0) {
        AMaske.tiBelegHinweis->setInterval(sekunden * 1000);
        AMaske.tiBelegHinweis->start();
    }
    AMaske.MeldungAn(TQIV_Meldung_Options::Kurz(AText, true, std::move(ACallback)));
    return true;
}

void TBelegHinweis::Drucken(TfrmMDE& AMaske, const TZAM_Beleg& ABeleg, bool& ADruckLaeuft, bool& AWartemaskeSichtbar,
                            const std::function<void()>& ACallback, const std::function<bool()>& ADrucken,
                            const std::function<void()>& ARueckkehr)
{
    // The answer arguments of the message are dropped; only the caller's callback matters.
    const bool hinweis = Zeigen(AMaske, Lang(ABeleg), [ACallback](TZAM_TriState_Enum, bool) { ACallback(); });
    // CallbackWaehrendDruck and Timer read this flag. While it is true, OK shows the wait panel
    // and the timer leaves the hint open.
    ADruckLaeuft = true;
    // Without a hint the callback runs here, before the print, while ADruckLaeuft is already true.
    if (!hinweis)
        ACallback();
    bool fehler = true;
    {
        // The guard clears ADruckLaeuft even when ADrucken throws.
        const auto ende = qScopeGuard([&] { ADruckLaeuft = false; });
        // ADrucken returns true on failure.
        fehler = ADrucken();
    }
    // A failed print's problem message stands in the hint's place: it is not confirmed here.
    if (!fehler && hinweis && Zeitgesteuert(AMaske) && !AMaske.tiBelegHinweis->isActive() && !AWartemaskeSichtbar)
        AMaske.MeldungBestaetigen();
    // The wait panel that a callback opened during the print is closed here. ARueckkehr follows
    // only after a print that did not fail.
    if (AWartemaskeSichtbar) {
        AMaske.Wartemaske_Hide();
        AWartemaskeSichtbar = false;
        if (!fehler && ARueckkehr)
            ARueckkehr();
    }
}

bool TBelegHinweis::CallbackWaehrendDruck(TfrmMDE& AMaske, const TZAM_Beleg& ABeleg, bool ADruckLaeuft,
                                          bool& AWartemaskeSichtbar)
{
    // The timer stops in every case, so a hint that has already closed cannot be confirmed again
    // later by its timer.
    AMaske.tiBelegHinweis->stop();
    if (!ADruckLaeuft)
        return false;
    AWartemaskeSichtbar = true;
    AMaske.Wartemaske_Show({}, Kurz(ABeleg));
    return true;
}

void TBelegHinweis::Timer(TfrmMDE& AMaske, bool ADruckLaeuft)
{
    AMaske.tiBelegHinweis->stop();
    // While the print runs the hint stays open. Once the print is over, Drucken confirms it,
    // because the timer is no longer active.
    if (!ADruckLaeuft)
        AMaske.MeldungBestaetigen();
}

bool TBelegHinweis::MitOptionenDrucken(const TfrmMDE& AMaske, TIntTrio& ABehaelter, TQIV_ArtBewKette& AKette,
                                       const TZAM_Beleg& ABeleg, QString& ANichtOK)
{
    const auto& o = AMaske.FOptionen.Belegdruck;
    // Printers and paper switches come from the form's options. The result is true only if
    // BelegeDrucken succeeds and no step left a problem name.
    return DM_Torvik->BelegeDrucken(ANichtOK, ABehaelter, AKette, ABeleg, o.DruckerARE, o.VPDrucken,
                                    o.RuecksendeVPDrucken, o.DruckerRetScheine) &&
           ANichtOK.isEmpty();
}

bool TBelegHinweis::KomplettenBelegDrucken(TfrmMDE& AMaske, const TIntTrio& ABelegId, QString& AProblem,
                                            bool& AHinweisOffen, std::function<void()> ANachHinweis)
{
    AProblem.clear();
    AHinweisOffen = false;
    TZAM_Beleg beleg;
    QString nichtOK;
    // The hint closed while the print ran leaves its continuation to the end of the print.
    enum TLauf { lDruck, lZuWaehrendDruck, lDruckEnde };
    // Shared because the message keeps the callback and may call it after this method has
    // returned.
    const auto lauf = std::make_shared<TLauf>(lDruck);
    bool gedruckt = DM_Torvik->BelegZumDruckLaden(beleg, ABelegId);
    if (gedruckt) {
        // A close during the print only records it. A close after the print's end runs
        // ANachHinweis.
        AHinweisOffen = Zeigen(AMaske, Lang(beleg), [&AMaske, lauf, ANachHinweis](TZAM_TriState_Enum, bool) {
            AMaske.tiBelegHinweis->stop();
            if (*lauf == lDruck)
                *lauf = lZuWaehrendDruck;
            else if (*lauf == lDruckEnde && ANachHinweis)
                ANachHinweis();
        });
        // The wait panel object lives only for this block, so its lifetime ends with the print.
        const TQIV_Wartemaske warten(&AMaske, QStringLiteral("Belege werden gedruckt."));
        TIntTrio keinBehaelter;
        TQIV_ArtBewKette kette = TQIV_ArtBewKette::abkKeine;
        // With no container and chain abkKeine, BelegeDrucken books no movements before printing.
        gedruckt = MitOptionenDrucken(AMaske, keinBehaelter, kette, beleg, nichtOK);
    }
    // A hint closed during the print no longer stands, and the caller goes on by itself.
    // ANachHinweis is left for a later close only.
    if (*lauf == lZuWaehrendDruck)
        AHinweisOffen = false;
    *lauf = lDruckEnde;
    // A failed load also lands here, with nichtOK still empty.
    if (!gedruckt) {
        AMaske.tiBelegHinweis->stop();
        AHinweisOffen = false;
        AProblem = BelegdruckFehlerText(nichtOK);
    }
    return gedruckt;
}
