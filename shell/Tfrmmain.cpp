/*
 * Main menu window for a warehouse device: it logs a user in when created, insists on a chosen
 * warehouse once shown, and sends each menu button through one shared routine before opening its
 * work form. The constructor builds layout and actions and then runs FormCreate. Showing the
 * window defers FormShow to the event loop, while Starten calls it directly in MDE mode, where
 * only the MDE form runs and the application then ends. Funktion checks rights and the user,
 * begins a work step and rereads customer orders if the opened form asks for it. A timer started
 * by FormShow repeats that reread, and the handlers wrapped by Ausfuehren share the FBusy flag.
 */
#include "Tfrmmain.h"

#include "EZAM_Exception.h"
#include "TDM_Torvik.h"
#include "TMandDialog.h"
#include "TQIV_Aufgaben_Suchkriterien_Options.h"
#include "TZAM_Anwendung.h"
#include "TZAM_Hausregel.h"
#include "TfrmInbetriebnahme.h"
#include "TfrmMDE.h"
#include "TfrmOptionen.h"
#include "TfrmWarenbegleitschein.h"
#include "Tfrmlpzuzaehlen.h"
#include "ZAMFarben.h"
#include "ZAMFehler.h"
#include "ZAMFormMitte.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMLagerKonstanten.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

// A menu entry whose work form is built with a later part of the program.
[[noreturn]] void NichtImplementiert(const char* AHandler, const QString& AForm)
{
    throw EZAM_Exception(CZAM_Info_Fehler_Standard_FktNichtImplementiert, AForm, QString::fromUtf8(AHandler));
}

// The count form in its mode, modal; freed when it closes.
bool InbetriebnahmeZeigen(TZAM_Modus_Inbetriebnahme_Inventur AModus)
{
    // The form lives on the stack, so it is destroyed as soon as exec returns.
    TfrmInbetriebnahme form;
    form.FMaskenModus = AModus;
    form.exec();
    // Always true, so every caller whose refresh flag is set rereads customer orders after the
    // count form closes.
    return true;
}

const QString CProgrammOhneLagerBeenden =
    QStringLiteral("Ohne Lager kann das Kommissioniergerät nicht arbeiten.\r\nProgramm beenden?");

} // namespace

Tfrmmain::Tfrmmain(QWidget* AParent) : TZAMForm(AParent, QStringLiteral("frmmain"))
{
    LayoutErstellen();
    AktionenErstellen();
    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer"));
    // 900000 ms is 15 minutes between customer-order refreshes. The timer only starts in FormShow,
    // so nothing refreshes before the menu is shown.
    FTimer->setInterval(900000);
    connect(FTimer, &QTimer::timeout, this, &Tfrmmain::TimerTimer);
    // FormCreate runs last because it uses FTimer, which must exist by then.
    FormCreate();
}

Tfrmmain::~Tfrmmain()
{
    TZAM_Hausregel::Zerstoeren("Tfrmmain.FormDestroy", [&] {
        // Deleting the lazily made dialog here also removes it from this window's children, so the
        // QObject destructor does not free it again.
        delete FMandDialog;
        FMandDialog = nullptr;
    });
}

void Tfrmmain::FormCreate()
{
    TZAM_Hausregel::OhneBusy(
        "Tfrmmain.FormCreate",
        [&] {
            FBusy = false;
            // Centres the window on the primary screen; with no screen the position is left as it
            // is.
            if (QScreen* s = QGuiApplication::primaryScreen())
                move(s->geometry().center() - rect().center());
            // Tells the first FormShow to size the outer panel once.
            FBeforeShow = true;
            // Must be null before anything calls MandDialog_CiN, which creates the dialog only
            // when this is null.
            FMandDialog = nullptr;
            Benutzer_abmelden();
            // A failed login ends the application before the menu is ever shown.
            if (!Benutzer_anmelden())
                TZAM_Anwendung::Terminate();
            // The timer stays off until FormShow starts it, so no refresh runs during login.
            FTimer->stop();
        },
        false);
}

void Tfrmmain::Starten()
{
    if (DM_Torvik->FMDEModus) {
        // Set before FormShow so that a later showEvent does not run the start-up steps a second
        // time.
        FFormShowGelaufen = true;
        FormShow();
        return;
    }
    show();
}

void Tfrmmain::showEvent(QShowEvent* AEvent)
{
    TZAMForm::showEvent(AEvent);
    if (!FFormShowGelaufen) {
        // The flag limits the steps to the first show; hiding and showing the window again does
        // not repeat them.
        FFormShowGelaufen = true;
        // After the window is on screen: the steps may open modal forms.
        QTimer::singleShot(0, this, &Tfrmmain::FormShow);
    }
}

void Tfrmmain::FormShow()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmmain.FormShow", [&] {
        if (DM_Torvik->FMDEModus) {
            MDE();
            // In MDE mode the menu itself is never used: the application ends once the MDE form
            // closes.
            TZAM_Anwendung::Terminate();
            return;
        }
        FTimer->start();
        if (FBeforeShow) {
            // Leaves a 4-pixel margin on every side; for example, an 800x600 window gives the
            // panel x=4, y=4, width 792, height 592.
            FpnlOuter->setGeometry(4, 4, width() - 8, height() - 8);
            FBeforeShow = false;
        }
        // Loops until the options set a warehouse above zero or the application is ending; each
        // pass shows a hint and then opens the options.
        while (DM_Torvik->FOptionen.AktLager <= 0 && !TZAM_Anwendung::Terminated()) {
            ZAMInfo().ShowMeldung(0, CZAM_Info_Standard_Text994, {QStringLiteral("Bitte wählen Sie ein Lager aus.")});
            if (TZAM_Anwendung::Terminated())
                break;
            ClickBtnOptionen();
            // The menu's "Beenden" cannot be reached from here: whoever leaves the options without a
            // warehouse may leave the program instead.
            if (DM_Torvik->FOptionen.AktLager <= 0 && !TZAM_Anwendung::Terminated() &&
                ZAMInfo().ShowMeldung(4, CZAM_Info_Standard_Text994, {CProgrammOhneLagerBeenden}) == mrYes)
                TZAM_Anwendung::Terminate();
        }
        // The loop may have ended by termination instead of by a chosen warehouse; in that case
        // nothing below may touch the menu.
        if (TZAM_Anwendung::Terminated())
            return;
        FilialeAnzeigen();
        FpgcMain->setCurrentIndex(0);
        Kundenbestellungen_Lesen();

        const TIntTrio halle = TrioAusPair(CZAM_Lagerverwaltung_Halle, DM_Torvik->FOptionen.AktLager);
        IZAM_LagerInventurServer* inventur = DM_Torvik->LagerInventurServer_GoC();
        // The start-up button is shown only when an inventory server exists and the hall location
        // built from the current warehouse is not yet in operation.
        Knopf(QStringLiteral("btnInbetriebnahme"))->setVisible(inventur && !inventur->LagerortInBetrieb(halle));

        // With this parameter off, the goods-in panel is hidden and two captions change so the
        // menu offers the non-voucher flow.
        const bool ewaBeleg = ZAMParameter().GetBooleanValueByName(QStringLiteral("EWABELEG"));
        Knopf(QStringLiteral("btnEinlagerung"))->setVisible(ewaBeleg);
        FpnlDataHeaderFilialeZL->setVisible(ewaBeleg);
        if (!ewaBeleg) {
            FpnlDataHeaderHerstellungVerkaufsbereitschaft->setText(QStringLiteral("Einlagerung"));
            Knopf(QStringLiteral("btnWarenannahme_Filiale"))->setText(QStringLiteral("Wareneingang / WBS"));
        }
    });
}

QPushButton* Tfrmmain::Knopf(const QString& AName) const
{
    // Returns null when no child has this objectName; callers use the result unchecked, so each
    // name they pass must match an existing button.
    return findChild<QPushButton*>(AName);
}

void Tfrmmain::reject()
{
    // A dialog rejection goes through rbtnAbbrClick, so it ends the application by the same
    // guarded path instead of only closing the window.
    rbtnAbbrClick();
}

void Tfrmmain::MDE()
{
    TZAM_Hausregel::OhneBusy("Tfrmmain.MDE", [] {
        TfrmMDE mde;
        mde.exec();
    });
}

void Tfrmmain::ClickBtnOptionen()
{
    TZAM_Hausregel::OhneBusy("Tfrmmain.ClickBtnOptionen", [&] {
        {
            TfrmOptionen form;
            ZAMFormMitte(&form, this); // over the menu, whose area it fills
            form.exec();
        }
        FilialeAnzeigen();
    });
}

void Tfrmmain::FilialeAnzeigen()
{
    // Reads FAktLager, not FOptionen.AktLager, which is the value the start-up loop tests.
    FpnlDataHeader->setText(QStringLiteral("Menü, Lager %1").arg(DM_Torvik->FAktLager));
}

TMandDialog* Tfrmmain::MandDialog_CiN()
{
    // Created once with this window as parent and reused by later calls, so settings made on it
    // stay between uses.
    if (!FMandDialog)
        FMandDialog = new TMandDialog(this);
    return FMandDialog;
}

void Tfrmmain::Kundenbestellungen_Lesen()
{
    TZAM_Hausregel::OhneBusy(
        "Tfrmmain.Kundenbestellungen_Lesen",
        [&] {
            TQIV_Aufgaben_Suchkriterien_Options optionen;
            Aufgaben_Suchkriterien_Options_Init(optionen, CZAM_Kundenbestellung);
            TZAM_Aufgaben_Suchkriterien kriterien;
            Aufgaben_Suchkriterien_Get(optionen, kriterien);
            IZAM_AufgabenEditServer* server = DM_Torvik->AufgabenEditServer_Temp_GoC();
            // Without a server the result counts as "no open orders", and the button gets its
            // normal colour.
            const bool offen = server && server->AufgabenVorhanden(kriterien);
            QPushButton* b = Knopf(QStringLiteral("btnKundenbestellungen"));
            b->setText(QStringLiteral("Kundenbestellungen"));
            // When open orders exist, the button gets the fixed colour 32768 instead of
            // CKnopfFarbe; the same value is stored in the zamFarbe property.
            const int farbe = offen ? 32768 : CKnopfFarbe;
            b->setStyleSheet(KnopfStil(farbe, 16, offen));
            b->setProperty("zamFarbe", farbe);
            b->ensurePolished();
        },
        false);
}

void Tfrmmain::TimerTimer()
{
    // No busy test: the refresh also runs while a modal form is open; it keeps nobody awake.
    TZAM_Hausregel::OhneBusy(
        "Tfrmmain.TimerTimer",
        [&] {
            // In MDE mode no customer-order button is shown or used, so the reread is skipped.
            if (!DM_Torvik->FMDEModus)
                Kundenbestellungen_Lesen();
        },
        false);
}

void Tfrmmain::Funktion(const char* AName, const QList<TQIV_WPF_Recht>& ARechte, bool ABenutzerPruefen,
                        bool AAktualisieren, const std::function<bool()>& AOeffnen)
{
    TZAM_Hausregel::Ausfuehren(FBusy, AName, [&] {
        // An empty rights list skips the check. Otherwise the list goes in with the index of its
        // last element; for {380, 385} that index is 1.
        if (!ARechte.isEmpty() && !Recht_Pruefen(ARechte, int(ARechte.size()) - 1))
            return;
        if (ABenutzerPruefen && !Benutzer_Pruefen())
            return;
        // The work step begins only after both checks pass, so a refused right or user never
        // starts one.
        CommonLock().ArbeitsgangBeginnen();
        // The refresh needs both a true return from the opener and AAktualisieren. Printing
        // returns false, so it never refreshes; the count forms return true and refresh.
        if (AOeffnen() && AAktualisieren)
            Kundenbestellungen_Lesen();
    });
}

void Tfrmmain::tbtnArtikelsucheClick()
{
    Funktion("Tfrmmain.tbtnArtikelsucheClick", {}, false, false, []() -> bool {
        NichtImplementiert("Tfrmmain.tbtnArtikelsucheClick", QStringLiteral("Tfrmlagerbezshow"));
    });
}

void Tfrmmain::btnDruckenClick()
{
    Funktion("Tfrmmain.btnDruckenClick", {}, false, false, [] {
        TfrmWarenbegleitschein form;
        form.exec();
        // False: printing a delivery slip does not change customer orders, so no reread follows.
        return false;
    });
}

void Tfrmmain::btnOptionenClick()
{
    Funktion("Tfrmmain.btnOptionenClick", {}, false, false, [&] {
        ClickBtnOptionen();
        return false;
    });
}

void Tfrmmain::btnlpzuzaehlenClick()
{
    Funktion("Tfrmmain.btnlpzuzaehlenClick", {380, 385}, false, false, [&] {
        Tfrmlpzuzaehlen form;
        // The count form gets the current warehouse before exec, so it works on the warehouse
        // shown in the header.
        form.SetLager(DM_Torvik->FAktLager);
        form.exec();
        return false;
    });
}

void Tfrmmain::btnFilialnachsortierungClick()
{
    Funktion("Tfrmmain.btnFilialnachsortierungClick", {380, 381}, true, true, []() -> bool {
        NichtImplementiert("Tfrmmain.btnFilialnachsortierungClick", QStringLiteral("TfrmNachsortierung"));
    });
}

void Tfrmmain::btnEinlagerungClick()
{
    Funktion("Tfrmmain.btnEinlagerungClick", {380, 381}, false, true, []() -> bool {
        NichtImplementiert("Tfrmmain.btnEinlagerungClick", QStringLiteral("Tfrmfilialeinlagerung"));
    });
}

void Tfrmmain::btnWarenannahme_EinlagerungClick()
{
    Funktion("Tfrmmain.btnWarenannahme_EinlagerungClick", {380, 381}, false, true, []() -> bool {
        // Same parameter FormShow uses to set the captions, so the chosen target matches the
        // captions the menu shows.
        const bool ewaBeleg = ZAMParameter().GetBooleanValueByName(QStringLiteral("EWABELEG"));
        NichtImplementiert("Tfrmmain.btnWarenannahme_EinlagerungClick",
                           ewaBeleg ? QStringLiteral("Einlagerungsmaske") : QStringLiteral("Tfrmsammeleinlagerung"));
    });
}

void Tfrmmain::btnKundenbestellungenClick()
{
    Funktion("Tfrmmain.btnKundenbestellungenClick", {380, 381}, true, true, []() -> bool {
        NichtImplementiert("Tfrmmain.btnKundenbestellungenClick", QStringLiteral("TfrmNachsortierung"));
    });
}

void Tfrmmain::btnRetoureOnlineshopClick()
{
    Funktion("Tfrmmain.btnRetoureOnlineshopClick", {380, 381}, false, true, [&]() -> bool {
        TMandDialog* dlg = MandDialog_CiN();
        // Set before each Execute because the dialog is reused between calls.
        dlg->SetShowOneMand(false);
        // Cancelling the client choice returns false, so no customer-order reread follows.
        if (!dlg->Execute(nullptr))
            return false;
        NichtImplementiert("Tfrmmain.btnRetoureOnlineshopClick", QStringLiteral("Einlagerungsmaske"));
    });
}

void Tfrmmain::btnAusstattungFilialeClick()
{
    Funktion("Tfrmmain.btnAusstattungFilialeClick", {380, 383}, false, true, []() -> bool {
        NichtImplementiert("Tfrmmain.btnAusstattungFilialeClick", QStringLiteral("Einlagerungsmaske"));
    });
}

void Tfrmmain::btnEntnahmeDekoClick()
{
    Funktion("Tfrmmain.btnEntnahmeDekoClick", {380, 382}, false, true, []() -> bool {
        NichtImplementiert("Tfrmmain.btnEntnahmeDekoClick", QStringLiteral("Einlagerungsmaske"));
    });
}

void Tfrmmain::btnUmlagerungClick()
{
    Funktion("Tfrmmain.btnUmlagerungClick", {380, 384}, true, true,
             []() -> bool { NichtImplementiert("Tfrmmain.btnUmlagerungClick", QStringLiteral("TfrmUmlagerung")); });
}

void Tfrmmain::btnInventurClick()
{
    // Inventory and start-up open the same form, and only the mode differs; both need the same
    // rights and a user check.
    Funktion("Tfrmmain.btnInventurClick", {380, 385}, true, true,
             [] { return InbetriebnahmeZeigen(CZAM_Modus_Inbetriebnahme_Inventur_Inventur); });
}

void Tfrmmain::btnInbetriebnahmeClick()
{
    Funktion("Tfrmmain.btnInbetriebnahmeClick", {380, 385}, true, true,
             [] { return InbetriebnahmeZeigen(CZAM_Modus_Inbetriebnahme_Inventur_Inbetriebnahme); });
}

void Tfrmmain::actNachSortNacharbeitExecute()
{
    Funktion("Tfrmmain.actNachSortNacharbeitExecute", {380, 381}, true, true, []() -> bool {
        NichtImplementiert("Tfrmmain.actNachSortNacharbeitExecute", QStringLiteral("TfrmNachsortierung"));
    });
}

void Tfrmmain::btnBenutzerAbmeldenClick()
{
    // Runs under FBusy like the other handlers, so a logout cannot start while another handler is
    // running.
    TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmmain.btnBenutzerAbmeldenClick", [&] { Benutzer_abmelden(); });
}

void Tfrmmain::rbtnAbbrClick()
{
    // Ends the application under the busy guard, so a close request made while another handler
    // runs does not cut into it.
    TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmmain.rbtnAbbrClick", [] { TZAM_Anwendung::Terminate(); });
}
