// Messages, yes/no questions and questions with stacked answers on the handheld screen.
#include "EZAM_Exception.h"
#include "TAbstractState.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

// Sets the widget's font to the given point size but never below 6: a size of 0 or 4 becomes 6,
// while 12 stays 12.
void Schrift(QWidget* AWidget, int AGroesse)
{
    QFont f = AWidget->font();
    f.setPointSize(qMax(6, AGroesse));
    AWidget->setFont(f);
}

// Turns a signal sender into its button, or throws EZAM_Exception with the illegal-parameter code
// and the handler's name. A slot called directly rather than through a signal has a null sender
// and so throws here.
QAbstractButton* Knopf(QObject* ASender, const char* AHandler)
{
    auto* b = qobject_cast<QAbstractButton*>(ASender);
    if (!b)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter, QStringLiteral("kein Knopf"),
                             QString::fromLatin1(AHandler));
    return b;
}

} // namespace

// True while any of the seven overlay panels is shown relative to the form; isVisibleTo ignores
// whether the form itself is on screen.
bool TfrmMDE::DialogOffen() const
{
    for (QWidget* p : {pnlSicherheitsAbfrage, pnlFrageButtonsUntereinander, pnlEingabe, pnlEingabeAuswahl,
                       pnlBenuAnmeldung, pnlButtonHilfe, pnlBildanzeige})
        if (p->isVisibleTo(this))
            return true;
    return false;
}

// Numpad actions stay off while a dialog panel is up. DialogSchliessen switches them on again, and
// then only if the active state uses the numpad.
void TfrmMDE::DialogOeffnen(QWidget* APanel)
{
    PanelZeigen(APanel);
    NumpadActions_Enabled(false);
}

// Hides the panel and returns to the active state's panel, or to none when there is no state. With
// ATexteZurueck, the header and footer saved by TexteMerkenUndLeeren come back.
void TfrmMDE::DialogSchliessen(QWidget* APanel, bool ATexteZurueck)
{
    APanel->setVisible(false);
    PanelZeigen(FAktState ? FAktState->ActivePanel() : nullptr);
    NumpadActions_Enabled(FAktState && FAktState->UseNumPad());
    if (ATexteZurueck) {
        HeaderCaption_Set(FMerkCaption);
        FussTipSetzen(FMerkFussText, FMerkFussLang, FMerkFussWarnung);
    }
    // Undoes ZurueckBinden: the state's own back handler returns and the flag drops, so the next
    // dialog saves that handler again rather than a dialog's one.
    if (FZurueckGebunden) {
        FBtnZurueckOnClick = FBtnZurueckOnClickMerk;
        FBtnZurueckOnClickMerk = nullptr;
        FZurueckGebunden = false;
    }
}

// Must run before the dialog sets its own caption, or the saved caption would be the dialog's and
// DialogSchliessen would restore the wrong text.
void TfrmMDE::TexteMerkenUndLeeren(bool AFussLeeren)
{
    TexteKopfUndFussMerken();
    HeaderCaption_Set(QString());
    if (AFussLeeren)
        FussTipSetzen(QString(), false, false);
}

void TfrmMDE::ZurueckBinden(THandler AHandler)
{
    // Only the first binding saves the state's handler; a second dialog opened on top replaces the
    // handler but keeps the original for restoring.
    if (!FZurueckGebunden)
        FBtnZurueckOnClickMerk = FBtnZurueckOnClick;
    FZurueckGebunden = true;
    FBtnZurueckOnClick = std::move(AHandler);
    // The back button is enabled even where the state had it off, so a bound dialog can always be
    // left with it.
    BtnZurueckEnabled_Set(true);
}

void TfrmMDE::MeldungAn(const TQIV_Meldung_Options& AOptionen)
{
    // A message is the non-question case: yes, no and cancel stay hidden, and OK shows only with
    // MitOK.
    FrageOderMeldungAn(false, AOptionen.Text, AOptionen.FontSize, {}, {}, AOptionen.CaptionOK, {}, AOptionen.MitOK,
                       false, AOptionen.Caption, AOptionen.FussTipLeeren, AOptionen.ZurueckEnabled,
                       AOptionen.IgnoreScan, AOptionen.Callback, AOptionen.IgnoreBusy);
}

void TfrmMDE::MeldungBestaetigen()
{
    // Lets code outside the panel confirm a message. It does nothing unless both the message panel
    // and its OK button are visible, so it never answers a yes/no question.
    if (pnlSicherheitsAbfrage->isVisibleTo(this) && btnOK->isVisibleTo(this))
        ClickBtnJaNein(btnOK->text(), tsTrue);
}

void TfrmMDE::SicherheitsAbfrageAn(const TQIV_SicherheitsAbfrage_Options& AOptionen)
{
    // Questions never show OK, always clear the footer, always ignore scans with istJa and never
    // skip the busy check.
    FrageOderMeldungAn(true, AOptionen.Text, AOptionen.FontSize, AOptionen.CaptionJa, AOptionen.CaptionNein, {},
                       AOptionen.CaptionAbbrechen, false, AOptionen.MitAbbrechen, AOptionen.Caption, true,
                       AOptionen.ZurueckEnabled, istJa, AOptionen.Callback, false);
}

void TfrmMDE::FrageOderMeldungAn(bool AFrage, const QString& AText, int AFontSize, const QString& ACaptionJa,
                                 const QString& ACaptionNein, const QString& ACaptionOK,
                                 const QString& ACaptionAbbrechen, bool AMitOK, bool AMitAbbrechen,
                                 const QString& ACaption, bool AFussTipLeeren, bool AZurueckEnabled,
                                 TQIV_IgnoreScanType AIgnoreScan, TQIV_Sicherheitsabfrage_callback ACallback,
                                 bool AIgnoreBusy)
{
    ZAMInfo().WriteStamp((AFrage ? QStringLiteral("Frage:\r\n") : QStringLiteral("Meldung:\r\n")) + AText, 1);
    // QLabel breaks lines on LF, so each CRLF of the logged text becomes a single LF.
    lblSicherheitsAbfrage->setText(QString(AText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Schrift(lblSicherheitsAbfrage, AFontSize);
    DialogOeffnen(pnlSicherheitsAbfrage);
    // A hidden button is also disabled so keys cannot trigger it. An empty caption falls back to
    // the default: a question with no CaptionJa shows "Ja".
    auto einstellen = [](QPushButton* AKnopf, bool ASichtbar, const QString& ACaption, const QString& AStandard) {
        AKnopf->setVisible(ASichtbar);
        AKnopf->setEnabled(ASichtbar);
        AKnopf->setText(ACaption.isEmpty() ? AStandard : ACaption);
    };
    einstellen(btnJa, AFrage, ACaptionJa, QStringLiteral("Ja"));
    einstellen(btnNein, AFrage, ACaptionNein, QStringLiteral("Nein"));
    einstellen(btnOK, !AFrage && AMitOK, ACaptionOK, QStringLiteral("OK"));
    einstellen(btnAbbrechen, AFrage && AMitAbbrechen, ACaptionAbbrechen, QStringLiteral("Abbrechen"));
    ButtonsKopfUndFussEnabledSetzen(false, true);
    // Back then answers through ClickBtnJaNein with tsUndefined, as the cancel button does, and
    // logs "Zurück" as the caption.
    if (AZurueckEnabled)
        ZurueckBinden([this] { ClickBtnJaNein(QStringLiteral("Zurück"), tsUndefined); });
    // Questions always clear the footer; messages clear it only when asked to.
    TexteMerkenUndLeeren(AFussTipLeeren || AFrage);
    HeaderCaption_Set(ACaption);
    FIgnoreScanBeiMeldung = AFrage ? istJa : AIgnoreScan;
    FSicherheitsabfrageCallback = std::move(ACallback);
    FIgnoreBusy = AIgnoreBusy;
    // Lets pending non-input events such as repaints run so the panel appears at once, while
    // clicks and keys keep waiting for the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmMDE::btnJaNeinClick()
{
    ZAMProgramm().PreventAutoTermination();
    // Only these clicks test the busy flag, once skipped under IgnoreBusy.
    const bool ohneBusy = FIgnoreBusy;
    // Cleared before the answer runs, so the flag covers this one click only.
    FIgnoreBusy = false;
    QObject* sender = this->sender();
    auto antworten = [&] {
        QAbstractButton* b = Knopf(sender, "TfrmMDE.btnJaNeinClick");
        // Ja and OK answer tsTrue, Nein answers tsFalse, and any other button of the panel, i.e.
        // Abbrechen, answers tsUndefined.
        const TZAM_TriState_Enum antwort = b == btnJa || b == btnOK ? tsTrue : b == btnNein ? tsFalse : tsUndefined;
        ClickBtnJaNein(b->text(), antwort);
    };
    if (ohneBusy)
        TZAM_Hausregel::OhneBusy("TfrmMDE.btnJaNeinClick", antworten);
    else
        TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.btnJaNeinClick", antworten);
}

void TfrmMDE::MeldungBtnOKClick()
{
    ClickBtnJaNein(btnOK->text(), tsTrue);
}

void TfrmMDE::ClickBtnJaNein(const QString& ACaption, TZAM_TriState_Enum AAntwort)
{
    // A late second click, or a key after the panel has closed, finds the panel hidden and is
    // dropped, so each question is answered once.
    if (!pnlSicherheitsAbfrage->isVisibleTo(this))
        return;
    ZAMInfo().WriteStamp(QStringLiteral("Antwort: ") + ACaption, 1);
    DialogSchliessen(pnlSicherheitsAbfrage, true);
    // Enabled again, whatever they were before the panel (kept so on purpose).
    ButtonsKopfUndFussEnabledSetzen(true, true);
    // Scans are ignored again until the next message sets its own rule.
    FIgnoreScanBeiMeldung = istJa;
    // The callback is moved out and the member emptied before the call, so a callback that opens a
    // new question can store its new callback without it being cleared afterwards.
    TQIV_Sicherheitsabfrage_callback callback;
    callback.swap(FSicherheitsabfrageCallback);
    if (callback)
        callback(AAntwort, true);
}

void TfrmMDE::FrageButtonsUntereinanderAn(const QString& AText, TQIV_FrageButtonsUntereinander_Callback ACallback,
                                          const QList<TQIV_MDE_InfoButtonProperties>& AButtons, int ASize,
                                          const QString& ACaption)
{
    // The log lists the text and then every answer caption in brackets, one per line.
    QString protokoll = QStringLiteral("Frage:\r\n") + AText;
    for (const TQIV_MDE_InfoButtonProperties& b : AButtons)
        protokoll += QStringLiteral("\r\n[ ") + b.Caption + QStringLiteral(" ]");
    ZAMInfo().WriteStamp(protokoll, 1);
    lblFrageButtonsUntereinander->setText(QString(AText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Schrift(lblFrageButtonsUntereinander, ASize);

    // Exactly one row per answer: copies of the first button are added, surplus ones removed.
    QPushButton* vorlage = FFrageKnoepfe.first();
    while (FFrageKnoepfe.size() < AButtons.size()) {
        auto* b = new QPushButton(pnlFrageButtonsUntereinander);
        b->setAutoDefault(false);
        b->setFocusPolicy(vorlage->focusPolicy());
        b->setMinimumHeight(vorlage->minimumHeight());
        b->setStyleSheet(vorlage->styleSheet());
        b->setFont(vorlage->font());
        connect(b, &QPushButton::clicked, this, &TfrmMDE::btnFrageButtonsUntereinanderClick);
        gplFrageButtonsUntereinander->addWidget(b);
        FFrageKnoepfe << b;
    }
    // A callback of the previous question may run inside the click of a button removed here.
    while (FFrageKnoepfe.size() > qMax<qsizetype>(1, AButtons.size())) {
        // Removed buttons leave the layout and are hidden at once but are deleted only through
        // deleteLater. E.g. five rows for two answers drop rows three to five; with no answers,
        // one row stays.
        QPushButton* weg = FFrageKnoepfe.takeLast();
        gplFrageButtonsUntereinander->removeWidget(weg);
        weg->hide();
        weg->deleteLater();
    }
    for (int i = 0; i < FFrageKnoepfe.size(); ++i) {
        QPushButton* b = FFrageKnoepfe.at(i);
        // zamTag holds the row index, which the click handler passes to the callback as the chosen
        // answer.
        b->setProperty("zamTag", i);
        b->setObjectName(QStringLiteral("btnFrageButtonsUntereinander%1").arg(i));
        // A row beyond the answers exists only when there are no answers; it is then the kept
        // template row, which is hidden.
        const bool da = i < AButtons.size();
        b->setVisible(da);
        if (da) {
            b->setText(AButtons.at(i).Caption);
            b->setEnabled(AButtons.at(i).Enabled);
        }
    }
    DialogOeffnen(pnlFrageButtonsUntereinander);
    ButtonsKopfUndFussEnabledSetzen(false, true);
    // Back closes the panel itself and answers -1, an index no row has.
    ZurueckBinden([this] {
        ZAMInfo().WriteStamp(QStringLiteral("Antwort: Zurück (btnZurueck)"), 1);
        DialogSchliessen(pnlFrageButtonsUntereinander, true);
        ButtonsKopfUndFussEnabledSetzen(true, true);
        TQIV_FrageButtonsUntereinander_Callback callback;
        callback.swap(FFrageButtonsCallback);
        if (callback)
            callback(-1, true);
    });
    TexteMerkenUndLeeren(true);
    HeaderCaption_Set(ACaption);
    // Set last, after the rows and the back binding are in place.
    FFrageButtonsCallback = std::move(ACallback);
}

void TfrmMDE::btnFrageButtonsUntereinanderClick()
{
    QObject* sender = this->sender();
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmMDE.btnFrageButtonsUntereinanderClick", [&] {
        QAbstractButton* b = Knopf(sender, "TfrmMDE.btnFrageButtonsUntereinanderClick");
        ZAMInfo().WriteStamp(QStringLiteral("Antwort: ") + b->text(), 1);
        DialogSchliessen(pnlFrageButtonsUntereinander, true);
        ButtonsKopfUndFussEnabledSetzen(true, true);
        TQIV_FrageButtonsUntereinander_Callback callback;
        callback.swap(FFrageButtonsCallback);
        if (callback)
            callback(b->property("zamTag").toInt(), true);
    });
}

// Built on first use and owned by the form; later calls return the same list.
TZAM_InfoMeldungListe* TfrmMDE::InfoMeldungListe_AufbauenWennNichtDa()
{
    if (!FInfoMeldungListe)
        FInfoMeldungListe = std::make_unique<TZAM_InfoMeldungListe>();
    return FInfoMeldungListe.get();
}
