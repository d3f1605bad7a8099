// Scan and key input of the handheld screen: every key goes to the active state.
#include "TAbstractState.h"
#include "TDM_Torvik.h"
#include "TQIV_MDEEreignisFilter.h"
#include "TQIV_ScanFeld.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_Hausregel.h"
#include "TQIV_OptionenSeiten.h"
#include "TfrmMDE.h"

#include "TState_Menue.h"
#include "ZAMGlobal.h"
#include "ZAMShortCut.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int CGruppeNumpad = 1;
}

// Creates the window's key actions, connects the scan field, the button menu, the three lists and
// the detail cells, and creates five timers. Each of the five gets its timeout handler here, but
// none is started here. It dereferences edtScannFeld, btnmButtons, the lists and FDetailZellen, so
// it needs LayoutErstellen to have built them.
void TfrmMDE::AktionenErstellen()
{
    // Each action gets the WindowShortcut context, so its key fires while any widget of this
    // window has focus. The "zamGruppe" and "zamTag" properties let NumpadActions_Enabled and
    // actZifferExecute tell the actions apart without keeping a pointer to each one. AGruppe and
    // ATag default to 0, which is outside the numpad group.
    auto aktion = [this](const QString& AName, const QKeySequence& AKurz, void (TfrmMDE::*ASlot)(), int AGruppe = 0,
                         int ATag = 0) {
        auto* a = new QAction(this);
        a->setObjectName(AName);
        a->setShortcut(AKurz);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setProperty("zamGruppe", AGruppe);
        a->setProperty("zamTag", ATag);
        connect(a, &QAction::triggered, this, ASlot);
        addAction(a);
        return a;
    };
    actScan = aktion(QStringLiteral("actScan"), ZAMShortCut2KeySequence(122), &TfrmMDE::DoActScanExecute);
    // Key_0 + i relies on Qt's digit keys having consecutive codes. For i = 7 this gives Key_7, an
    // action named "act7" and tag 7, which actZifferExecute reads back as the digit.
    for (int i = 0; i <= 9; ++i)
        FZiffern << aktion(QStringLiteral("act%1").arg(i), QKeySequence(Qt::Key(Qt::Key_0 + i)),
                           &TfrmMDE::actZifferExecute, CGruppeNumpad, i);
    // Enter gets tag 10, past the digits. The setShortcuts call below replaces the single Return
    // shortcut, so both Return and the keypad's Enter trigger it.
    actEnter =
        aktion(QStringLiteral("actEnter"), QKeySequence(Qt::Key_Return), &TfrmMDE::actEnterExecute, CGruppeNumpad, 10);
    actEnter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Backspace keeps tag 0 but belongs to the numpad group, so it is switched off and on together
    // with the digits.
    actBackspace = aktion(QStringLiteral("actBackspace"), QKeySequence(Qt::Key_Backspace),
                          &TfrmMDE::actBackspaceExecute, CGruppeNumpad);
    // The remaining actions stay in group 0, so a running scan leaves them enabled.
    aktion(QStringLiteral("actF14"), QKeySequence(Qt::Key_F14), &TfrmMDE::actF14Execute);
    aktion(QStringLiteral("actF15"), QKeySequence(Qt::Key_F15), &TfrmMDE::actF15Execute);
    aktion(QStringLiteral("actAufgOhneLP"), QKeySequence(Qt::CTRL | Qt::Key_A), &TfrmMDE::actAufgOhneLPExecute);
    aktion(QStringLiteral("actScanUeberspringen"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U),
           &TfrmMDE::actScanUeberspringenExecute);
    aktion(QStringLiteral("actESC"), QKeySequence(Qt::Key_Escape), &TfrmMDE::actESCExecute);
    aktion(QStringLiteral("actF5"), QKeySequence(Qt::Key_F5), &TfrmMDE::actF5Execute);

    // A finished or abandoned scan arrives here through Verlassen and is handled by
    // edtScannFeldExit.
    connect(edtScannFeld, &TQIV_ScanFeld::Verlassen, this, &TfrmMDE::edtScannFeldExit);
    connect(btnmButtons, &TZAM_BtnMenu::ButtonClick, this, &TfrmMDE::btnmButtonsClick);

    // Lists: cell clicks, header clicks and Enter on a node.
    const std::tuple<TVTVRList*, void (TAbstractState::*)(int, const TVTVRKnoten&), void (TAbstractState::*)(int),
                     const char*>
        listen[] = {
            {vtVRList, &TAbstractState::vtVRListColumnNodeClick, &TAbstractState::vtVRListHeaderClick, "vtVRList"},
            {vtVRListOben, &TAbstractState::vtVRListObenColumnNodeClick, &TAbstractState::vtVRListObenHeaderClick,
             "vtVRListOben"},
            {vtVRListUnten, &TAbstractState::vtVRListUntenColumnNodeClick, &TAbstractState::vtVRListUntenHeaderClick,
             "vtVRListUnten"}};
    // Structured bindings cannot be captured by lambdas before C++20. The member pointers are
    // therefore copied into plain locals, which the lambdas capture by value.
    for (const auto& [liste, knoten, kopf, name] : listen) {
        auto knotenOp = knoten;
        auto kopfOp = kopf;
        // A cell click calls the state method that belongs to this list. For example, a click in
        // column 2 of vtVRListOben becomes vtVRListObenColumnNodeClick(2, node) on the active
        // state.
        connect(liste, &TVTVRList::ColumnNodeClick, this, [this, knotenOp](const TVTVRKnoten& AKnoten, int ASpalte) {
            AnState("TfrmMDE.vtVRListColumnNodeClick", [&](TAbstractState& S) { (S.*knotenOp)(ASpalte, AKnoten); });
        });
        connect(liste, &TVTVRList::HeaderClick, this, [this, kopfOp](int ASpalte) {
            AnState("TfrmMDE.vtVRListHeaderClick", [&](TAbstractState& S) { (S.*kopfOp)(ASpalte); });
        });
        // Enter on a node goes to the same node method as a click, with -1 passed where a clicked
        // column would be.
        connect(liste, &TVTVRList::KeyEnter, this, [this, knotenOp](const TVTVRKnoten& AKnoten) {
            AnState("TfrmMDE.vtVRListKeyAction", [&](TAbstractState& S) { (S.*knotenOp)(-1, AKnoten); });
        });
    }
    // Only vtVRList gets its row backgrounds from ZeilenFarbe; the upper and lower lists keep
    // their default colouring.
    vtVRList->Hintergrund_Set(
        [this](const TVRList& AListe, int AZeile, int ALevel) { return ZeilenFarbe(AListe, AZeile, ALevel); });

    // The detail cells' presses and releases are routed through eventFilter below.
    for (QLabel* zelle : FDetailZellen)
        zelle->installEventFilter(this);

    auto timer = [this](const QString& AName, int AIntervall) {
        auto* t = new QTimer(this);
        t->setObjectName(AName);
        t->setInterval(AIntervall);
        return t;
    };
    // Intervals are in milliseconds: 300000 is five minutes for refreshing the menu counts, 800 is
    // the hold time on a detail cell, and 10000 is ten seconds.
    tiMenuAnz = timer(QStringLiteral("tiMenuAnz"), 300000);
    tiMausHalten = timer(QStringLiteral("tiMausHalten"), 800);
    tiBelegHinweis = timer(QStringLiteral("tiBelegHinweis"), 1000);
    tiFensterGroesse = timer(QStringLiteral("tiFensterGroesse"), 10000);
    tiUmlagHLPrio = timer(QStringLiteral("tiUmlagHLPrio"), 10000);
    connect(tiUmlagHLPrio, &QTimer::timeout, this, &TfrmMDE::tiUmlagHLPrioTimer);
    // The counts are refreshed only while the active state is a TState_Menue; in any other state
    // the timeout does nothing.
    connect(tiMenuAnz, &QTimer::timeout, this, [this] {
        if (auto* menue = dynamic_cast<TState_Menue*>(FAktState))
            menue->AnzahlenAktualisieren();
    });
    // The window-size question unanswered: as "Nein", the old size comes back.
    connect(tiFensterGroesse, &QTimer::timeout, this, [this] {
        // Stopping first makes each start yield at most one answer. The click happens only if the
        // question panel is still shown when the time runs out.
        tiFensterGroesse->stop();
        if (pnlSicherheitsAbfrage->isVisibleTo(this))
            btnNein->click();
    });
    connect(tiMausHalten, &QTimer::timeout, this, [this] {
        // The state receives the timer itself together with the tick.
        AnState("TfrmMDE.tiMausHaltenTimer", [this](TAbstractState& S) { S.DetailPanelMausHaltenTimer(tiMausHalten); });
    });
    connect(tiBelegHinweis, &QTimer::timeout, this, [this] {
        // This handler checks FAktState itself because it does not go through AnState.
        TZAM_Hausregel::OhneBusy("TfrmMDE.tiBelegHinweisTimer", [this] {
            if (FAktState)
                FAktState->BelegHinweisTimer(tiBelegHinweis);
        });
    });
}

// Only the header, the picture label and the cells of pnlMeEinSHMeEinWerte consume their release
// by returning true. Focus-out on the option fields and the detail-cell events are handled here
// and then still passed on to TZAMForm::eventFilter.
bool TfrmMDE::eventFilter(QObject* AObjekt, QEvent* AEvent)
{
    // Leaving either of the two option fields runs the same exit handler. The event is not
    // consumed.
    if (AEvent->type() == QEvent::FocusOut && FOptionenSeiten &&
        (AObjekt == FOptionenSeiten->edtUmlagHLPrioTimerInterval || AObjekt == FOptionenSeiten->edtFertigeLoeschen))
        edtUmlagHLPrioTimerIntervalExit();
    if (AObjekt == pnlHeader && AEvent->type() == QEvent::MouseButtonRelease) {
        pnlHeaderClick();
        return true;
    }
    if (AObjekt == lblBild && AEvent->type() == QEvent::MouseButtonRelease) {
        lblBildClick();
        return true;
    }
    // Any release on a direct child of pnlMeEinSHMeEinWerte counts as a click on that cell.
    if (AEvent->type() == QEvent::MouseButtonRelease && AObjekt->parent() == pnlMeEinSHMeEinWerte) {
        MeEinSHZelleGeklickt(AObjekt);
        return true;
    }
    for (QLabel* zelle : FDetailZellen) {
        if (AObjekt != zelle)
            continue;
        // The cast is used only in the press and release cases below, where the event really is a
        // QMouseEvent.
        auto* maus = static_cast<QMouseEvent*>(AEvent);
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress:
            AnState("TfrmMDE.DetailPanelMouseDown", [&](TAbstractState& S) {
                S.DetailPanelMouseDown(zelle, maus->button(), maus->modifiers(), maus->position().toPoint().x(),
                                       maus->position().toPoint().y());
            });
            break;
        case QEvent::MouseButtonRelease:
            // A release gives the state a mouse-up and then a click, in that order.
            AnState("TfrmMDE.DetailPanelMouseUp", [&](TAbstractState& S) {
                S.DetailPanelMouseUp(zelle, maus->button(), maus->modifiers(), maus->position().toPoint().x(),
                                     maus->position().toPoint().y());
                S.DetailPanelClick(zelle);
            });
            break;
        default:
            break;
        }
    }
    return TZAMForm::eventFilter(AObjekt, AEvent);
}

// Walks every action of the window and switches those whose group property is the numpad group:
// the ten digits, Enter and Backspace.
void TfrmMDE::NumpadActions_Enabled(bool AEnabled)
{
    for (QAction* a : actions())
        if (a->property("zamGruppe").toInt() == CGruppeNumpad)
            a->setEnabled(AEnabled);
}

// Reports Enter's state as the state of the whole group, since NumpadActions_Enabled always sets
// all of them alike.
bool TfrmMDE::NumpadActions_Enabled_Get() const
{
    return actEnter->isEnabled();
}

// Disables the numpad actions while FScanning is set, so digit keys do not reach
// NummernBlockEingabe. They come back in edtScannFeldExit.
void TfrmMDE::DoActScanExecute()
{
    TZAM_Hausregel::OhneBusy("TfrmMDE.DoActScanExecute", [&] {
        edtScannFeld->clear();
        edtScannFeld->Starten();
        edtScannFeld->setFocus(Qt::OtherFocusReason);
        FScanning = true;
        NumpadActions_Enabled(false);
    });
}

// Returns true when a scan must be dropped: an open message set to ignore scans, a pending article
// choice, or any of the six listed panels shown. isVisibleTo(this) judges visibility relative to
// this window, not the screen.
bool TfrmMDE::ScanNichtDurchlassen() const
{
    if (pnlSicherheitsAbfrage->isVisibleTo(this) && FIgnoreScanBeiMeldung == istJa)
        return true;
    if (FArtikelAuswahlCallback)
        return true; // an article choice waits for its answer
    for (QWidget* p : {pnlButtonHilfe, pnlEingabe, pnlEingabeAuswahl, pnlBenuAnmeldung, pnlFrageButtonsUntereinander,
                       pnlBildanzeige})
        if (p->isVisibleTo(this))
            return true;
    return false;
}

void TfrmMDE::edtScannFeldExit()
{
    // The numpad is re-enabled before any early return, and only if the active state uses it. With
    // no state, it stays off.
    ZAMProgramm().PreventAutoTermination();
    // First of all: a dropped scan must not leave the digit keys dead.
    FScanning = false;
    NumpadActions_Enabled(FAktState && FAktState->UseNumPad());
    // A scan that is dropped, or that arrives while FBusy is set, is discarded here unread.
    if (ScanNichtDurchlassen() || FBusy)
        return;
    // The text is copied once, so every branch below sees the same scan.
    const QString text = edtScannFeld->text();
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.edtScannFeldExit", [&] {
        // istNeinMitCallback ends the handling with the OK click. istNeinOhneCallback clears the
        // callback, closes the message and lets the scan continue to the panels and the state
        // below.
        if (pnlSicherheitsAbfrage->isVisibleTo(this)) {
            // The message's callback reads the scan field itself.
            if (FIgnoreScanBeiMeldung == istNeinMitCallback) {
                MeldungBtnOKClick();
                return;
            }
            if (FIgnoreScanBeiMeldung == istNeinOhneCallback) {
                FSicherheitsabfrageCallback = nullptr;
                MeldungBtnOKClick();
            }
        }
        // The article and quantity panels take their scans with their own parts.
        if (pnlArtNrHandEin->isVisibleTo(this)) {
            // Every receiver gets a fresh, empty scanDaten.
            TZAM_UmgesetztUArtikelScanDaten scanDaten;
            ArtNrHandEingabeGescannt(text, scanDaten);
            return;
        }
        if (pnlMengeneingabeSH->isVisibleTo(this)) {
            TZAM_UmgesetztUArtikelScanDaten scanDaten;
            MengeneingabeSHGescannt(text, scanDaten);
            return;
        }
        // The blank check comes after the two panels, so those panels still receive an empty or
        // whitespace-only scan.
        if (text.trimmed().isEmpty()) {
            ZAMInfo().WriteStamp(QStringLiteral("TfrmMDE.edtScannFeldExit: Leerer Scan abgefangen"), 1);
            return;
        }
        if (FAktState) {
            TZAM_UmgesetztUArtikelScanDaten scanDaten;
            FAktState->Gescannt(text, scanDaten);
        }
    });
}

void TfrmMDE::actZifferExecute()
{
    auto* a = qobject_cast<QAction*>(sender());
    // sender() is the action that fired. A direct call gives null and returns, and digits that
    // arrive during a scan are ignored.
    if (!a || FScanning)
        return;
    const int ziffer = a->property("zamTag").toInt();
    // A button of the menu whose caption carries "&" before the digit is pressed, as on the device;
    // its click is an input of its own.
    if (!FBusy && FAktState && FAktState->ActivePanel() == pnlBtnMenu && pnlBtnMenu->isVisible() &&
        btnmButtons->ZifferDruecken(ziffer))
        return;
    // When no menu button took the digit, or another panel is active, the state receives it as
    // numpad input.
    AnState("TfrmMDE.actZifferExecute", [&](TAbstractState& S) { S.NummernBlockEingabe(ziffer); });
}

void TfrmMDE::actEnterExecute()
{
    AnState("TfrmMDE.actEnterExecute", [](TAbstractState& S) { S.KeyEnter(); });
}

void TfrmMDE::actBackspaceExecute()
{
    AnState("TfrmMDE.actBackspaceExecute", [](TAbstractState& S) { S.KeyBackSpace(); });
}

// F14 acts as the forward key. The first visible case wins: quantity correction, then
// article-number entry, then an open question, then opening the article-number entry.
void TfrmMDE::actF14Execute()
{
    AnState("TfrmMDE.actF14Execute", [&](TAbstractState& S) {
        if (pnlMengenkorrekturSH->isVisibleTo(this)) {
            ClickBtnMeKorrSH_WeiterOderZurueck(true);
            return;
        }
        if (pnlArtNrHandEin->isVisibleTo(this)) {
            ClickbtnArtNrHandEin_Weiter();
            return;
        }
        // Ja is preferred over OK. If neither is visible, the press is swallowed and the state is
        // not reached.
        if (pnlSicherheitsAbfrage->isVisibleTo(this)) {
            if (btnJa->isVisibleTo(this))
                ClickBtnJaNein(btnJa->text(), tsTrue);
            else if (btnOK->isVisibleTo(this))
                ClickBtnJaNein(btnOK->text(), tsTrue);
            return;
        }
        if (BtnArtNrHandEinVisible() && BtnArtNrHandEinEnabled())
            S.ArtNrHandEin_An();
    });
}

// F15 acts as the back key, in the same priority order as F14 but choosing the backward answer of
// each panel.
void TfrmMDE::actF15Execute()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.actF15Execute", [&] {
        if (!FAktState)
            return;
        if (pnlMengenkorrekturSH->isVisibleTo(this)) {
            ClickBtnMeKorrSH_WeiterOderZurueck(false);
            return;
        }
        if (pnlArtNrHandEin->isVisibleTo(this)) {
            ClickBtnArtNrHandEin_Zurueck();
            return;
        }
        // With a question open only its "Nein" answers; with a message F15 does nothing.
        if (pnlSicherheitsAbfrage->isVisibleTo(this)) {
            if (btnNein->isVisibleTo(this))
                ClickBtnJaNein(btnNein->text(), tsFalse);
            return;
        }
        // Zurück has priority over "Artikel nicht gefunden". A replacement handler set in
        // FBtnZurueckOnClick takes the place of the state's own method.
        if (BtnZurueckVisible() && BtnZurueckEnabled()) {
            if (FBtnZurueckOnClick) {
                const THandler h = FBtnZurueckOnClick; // a copy: the handler may replace itself
                h();
            } else
                FAktState->btnZurueckClick();
        } else if (BtnArtikelNichtGefundenVisible() && BtnArtikelNichtGefundenEnabled()) {
            FAktState->BtnArtNichtGefundenClick();
        }
    });
}

void TfrmMDE::actAufgOhneLPExecute()
{
    AnState("TfrmMDE.actAufgOhneLPExecute", [](TAbstractState& S) { S.AufgOhneLP(); });
}

void TfrmMDE::actScanUeberspringenExecute()
{
    // The skip is refused under exactly the conditions that drop a real scan.
    AnState("TfrmMDE.actScanUeberspringenExecute", [&](TAbstractState& S) {
        if (!ScanNichtDurchlassen())
            S.ScanUeberspringen();
    });
}

void TfrmMDE::actESCExecute()
{
    // The back button's current handler, only while the logical back button can be used.
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.actESCExecute", [&] {
        // The article-number entry's own key: Esc presses its "Abbrechen".
        if (pnlArtNrHandEin->isVisibleTo(this)) {
            ClickBtnArtNrHandEin_Zurueck();
            return;
        }
        // Without a state, or with the back button hidden or disabled, Esc does nothing.
        if (!FAktState || !BtnZurueckVisible() || !BtnZurueckEnabled())
            return;
        if (FBtnZurueckOnClick) {
            const THandler h = FBtnZurueckOnClick; // a copy: the handler may replace itself
            h();
        } else
            FAktState->btnZurueckClick();
    });
}

// F5 prefers Buchen over WBS printing. The busy handling is left to each button's own handler.
void TfrmMDE::actF5Execute()
{
    if (BtnBuchenVisible() && BtnBuchenEnabled())
        btnBuchenClick();
    else if (BtnWBSDruckVisible() && BtnWBSDruckEnabled())
        btnWBSDruckClick();
}

void TfrmMDE::btnBuchenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.btnBuchenClick", [&] {
        // A replacement handler in FBtnBuchenOnClick takes precedence over the state's own
        // booking.
        if (FBtnBuchenOnClick) {
            const THandler h = FBtnBuchenOnClick; // a copy: the handler may replace itself
            h();
        } else if (FAktState)
            FAktState->btnBuchenClick();
    });
}

void TfrmMDE::btnWBSDruckClick()
{
    AnState("TfrmMDE.btnWBSDruckClick", [](TAbstractState& S) { S.btnWBSDruckClick(); });
}

void TfrmMDE::btnBuchenFussClick()
{
    AnState("TfrmMDE.btnBuchenFussClick", [](TAbstractState& S) { S.btnBuchenFussClick(); });
}

void TfrmMDE::btnmButtonsClick(int AIndex)
{
    // While an article choice waits, the button menu holds the articles.
    if (FArtikelAuswahlCallback) {
        // The tag of the clicked menu item is passed as the chosen article.
        TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.btnmButtonsClick",
                                   [&] { ArtikelAusgewaehlt(btnmButtons->Item(AIndex).Tag, false); });
        return;
    }
    AnState("TfrmMDE.btnmButtonsClick", [&](TAbstractState& S) { S.btnmButtonsClick(AIndex); });
}

void TfrmMDE::EventHandlingPruefen()
{
    // The filter is needed when either scanner option is set or the data module is in its
    // UmlagHLPrio mode. With both options off and DM_Torvik null, for example, noetig is false and
    // any existing filter is destroyed.
    const bool noetig = FOptionen.Scanner.WMCharAuswerten || FOptionen.Scanner.MessageDebugAusgabe ||
                        (DM_Torvik && DM_Torvik->FUmlagHLPrioModus);
    // The filter is created only once and kept while it is needed; its protocol flag is updated on
    // every call.
    if (noetig && !FApplicationEvents)
        FApplicationEvents = std::make_unique<TQIV_MDEEreignisFilter>(this);
    else if (!noetig)
        FApplicationEvents.reset();
    if (FApplicationEvents)
        FApplicationEvents->SetProtokoll(FOptionen.Scanner.MessageDebugAusgabe);
    // The device's scanner prefix: the framework's message windows drop it with the scan, and the
    // script runner's scan lines send it.
    ZAMScanPraefixSetzen(actScan->shortcut());
}
