#pragma once

#include "TQIV_ArtBewKette.h"
#include "TQIV_DialogCallbacks.h"

#include <QString>

#include <functional>

class TfrmMDE;
struct TIntTrio;
struct TZAM_Beleg;

// The print hint of a completed customer order: its texts, and the message that stays as the
// handheld option says (not at all, some seconds on the form's timer, or until confirmed).
class TBelegHinweis
{
public:
    // "Es werden gerade Belege für …" and the wait panel's "Belege für … werden gedruckt.".
    static QString Lang(const TZAM_Beleg& ABeleg);
    static QString Kurz(const TZAM_Beleg& ABeleg);
    // The goods slip's hint for an order leaving for a branch outside the warehouse.
    static QString WBS(const TZAM_Beleg& ABeleg);

    // Opens the hint with ACallback (with the timer for a timed option); false without a hint,
    // when the caller runs the callback itself.
    static bool Zeigen(TfrmMDE& AMaske, const QString& AText, TQIV_Sicherheitsabfrage_callback ACallback);

    // A state's print under the hint: the hint with ACallback (or the callback at once), the
    // print (ADrucken answers whether it failed) with ADruckLaeuft set, then a timed hint closed
    // that its timer already let go, and the wait panel a callback showed hidden again; after a
    // print that did not fail, hiding it leads to ARueckkehr (when given).
    static void Drucken(TfrmMDE& AMaske, const TZAM_Beleg& ABeleg, bool& ADruckLaeuft, bool& AWartemaskeSichtbar,
                        const std::function<void()>& ACallback, const std::function<bool()>& ADrucken,
                        const std::function<void()>& ARueckkehr);
    // The common start of the hint callbacks: the timer stops; while the print runs the wait
    // panel shows the short text (true), otherwise nothing (false: the caller goes on).
    static bool CallbackWaehrendDruck(TfrmMDE& AMaske, const TZAM_Beleg& ABeleg, bool ADruckLaeuft,
                                      bool& AWartemaskeSichtbar);
    // The timer of the hint: once the print has ended the hint closes as by OK; the timer stops.
    static void Timer(TfrmMDE& AMaske, bool ADruckLaeuft);

    // The order's documents with the handheld's document options (printers, shipping papers), the
    // container and chain going to the delivery; true when every step succeeded (ANichtOK empty).
    static bool MitOptionenDrucken(const TfrmMDE& AMaske, TIntTrio& ABehaelter, TQIV_ArtBewKette& AKette,
                                   const TZAM_Beleg& ABeleg, QString& ANichtOK);
    // The documents of an order that became complete on its customer staging place by putaway:
    // the hint, the print under "Belege werden gedruckt."; false with the problem's text (the hint
    // gone). AHinweisOffen tells whether the hint still stands after the print: ANachHinweis runs
    // when it closes (OK or its time), never while the print runs.
    static bool KomplettenBelegDrucken(TfrmMDE& AMaske, const TIntTrio& ABelegId, QString& AProblem,
                                       bool& AHinweisOffen, std::function<void()> ANachHinweis);

    // Between an order's documents pending events run, so the hint's OK and its timer act while
    // the print goes on (every other handler is busy-guarded); a test sets what happens there.
    static void ZwischenDokumenten();
    static void ZwischenDokumentenErsetzen(std::function<void()> AAktion);

private:
    static bool Zeitgesteuert(const TfrmMDE& AMaske);
};
