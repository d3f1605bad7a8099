/*
 * A modal, frameless, fixed-size work form with a caption beside a scan field, a hint line, an
 * empty work-area panel, a message line and a row of buttons, each button optionally tied to a
 * key. A scan starts with the scan-prefix shortcut or with plain typing, and the field's Verlassen
 * signal passes the trimmed text to Gescannt. Focus returns to the scan field whenever it lands on
 * a widget of this form that is not an input. While shown, the form sits at the end of the Offene
 * list, and an application-wide event filter fits new windows into its area while it is the
 * innermost form.
 */
#include "TZAMArbeitsForm.h"

#include "IZAM_Info.h"
#include "TQIV_ScanFeld.h"
#include "TZAM_Hausregel.h"
#include "ZAMFarben.h"
#include "ZAMFormMitte.h"
#include "ZAMShortCut.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int CSchrift = -16;
constexpr int CSchriftKopf = -21;
constexpr int CSchriftMeldung = -18;
constexpr int CScanBreite = 280;
constexpr int CZeilenHoehe = 40;

// The work forms that are shown, innermost last.
QList<TZAMArbeitsForm*>& Offene()
{
    // A function-local static created on first use. setVisible moves a form to the end on show,
    // and the destructor removes it.
    static QList<TZAMArbeitsForm*> o;
    return o;
}

void Schrift(QWidget* AWidget, int AHoehe, bool AFett)
{
    QFont f = AWidget->font();
    ZAMSchriftHoeheSetzen(f, AHoehe);
    f.setBold(AFett);
    AWidget->setFont(f);
}

QLabel* Zeile(const QString& AName, int AHoehe, QWidget* AParent)
{
    auto* l = new QLabel(AParent);
    l->setObjectName(AName);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    Schrift(l, AHoehe, true);
    return l;
}

// A field the worker types into keeps a focus it was given.
bool IstEingabe(const QWidget* AWidget)
{
    if (auto* e = qobject_cast<const QLineEdit*>(AWidget))
        return !e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(AWidget))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(AWidget))
        return !t->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(AWidget))
        return c->isEditable();
    // Every spin box counts as an input, read-only or not, while a combo box counts only when it
    // is editable.
    return qobject_cast<const QAbstractSpinBox*>(AWidget) != nullptr;
}

// Fits every window shown while its form is the innermost work form (a message, the number pad).
class TEinpasser : public QObject
{
public:
    explicit TEinpasser(TZAMArbeitsForm* AForm) : QObject(AForm), FForm(AForm) {}

protected:
    bool eventFilter(QObject* AObjekt, QEvent* AEvent) override
    {
        // Acts only while this form is the innermost shown form. It always returns false, so the
        // Show event still reaches the window.
        if (AEvent->type() != QEvent::Show || Offene().isEmpty() || Offene().last() != FForm)
            return false;
        auto* w = qobject_cast<QWidget*>(AObjekt);
        if (!w || w == FForm || !w->isWindow())
            return false;
        const Qt::WindowType typ = w->windowType();
        // Popups, tool tips and splash screens stay where Qt puts them; every other top-level
        // window except the form itself is fitted.
        if (typ != Qt::Popup && typ != Qt::ToolTip && typ != Qt::SplashScreen)
            FForm->Einpassen(w);
        return false;
    }

private:
    TZAMArbeitsForm* FForm;
};
} // namespace

TZAMArbeitsForm::TZAMArbeitsForm(QWidget* AParent, const QString& AKomponentenName, const QString& ACaption)
    : TZAMForm(AParent, AKomponentenName)
{
    setWindowTitle(ACaption);
    setWindowFlag(Qt::FramelessWindowHint, true);
    setModal(true);
    setFixedSize(CBreite, CHoehe);
    Schrift(this, CSchrift, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* kopf = new QHBoxLayout;
    FlblCaption = Zeile(QStringLiteral("lblCaption"), CSchriftKopf, this);
    FlblCaption->setText(ACaption);
    FlblCaption->setWordWrap(false);
    FlblCaption->setFixedHeight(CZeilenHoehe);
    FlblCaption->setAlignment(Qt::AlignCenter);
    // The palette's Window colour is painted only with autoFillBackground on.
    FlblCaption->setAutoFillBackground(true);
    QPalette p = FlblCaption->palette();
    p.setColor(QPalette::Window, ZAMFarbe(CZAMFarbe_ButtonFlaeche));
    FlblCaption->setPalette(p);
    // Stretch 1: the caption takes whatever width the fixed-size scan field leaves.
    kopf->addWidget(FlblCaption, 1);
    FedtBarcode = new TQIV_ScanFeld(this);
    FedtBarcode->setObjectName(QStringLiteral("edtBarcode"));
    FedtBarcode->setMaxLength(50);
    FedtBarcode->setFixedSize(CScanBreite, CZeilenHoehe);
    Schrift(FedtBarcode, CSchriftMeldung, false);
    kopf->addWidget(FedtBarcode);
    layout->addLayout(kopf);

    FlblHinweis = Zeile(QStringLiteral("lblHinweis"), CSchriftKopf, this);
    layout->addWidget(FlblHinweis);
    FpnlArbeitsbereich = new QWidget(this);
    FpnlArbeitsbereich->setObjectName(QStringLiteral("pnlArbeitsbereich"));
    layout->addWidget(FpnlArbeitsbereich, 1);
    FlblMeldungen = Zeile(QStringLiteral("lblMeldungen"), CSchriftMeldung, this);
    FlblMeldungen->setMinimumHeight(CZeilenHoehe);
    layout->addWidget(FlblMeldungen);
    FKnopfZeile = new QHBoxLayout;
    FKnopfZeile->setSpacing(4);
    layout->addLayout(FKnopfZeile);

    KnopfHinzufuegen(QStringLiteral("btnZurueck"), QStringLiteral("Zurück"), QKeySequence(Qt::Key_Escape),
                     [this] { btnZurueckClick(); });
    auto* scan = new QAction(this);
    scan->setObjectName(QStringLiteral("actScan"));
    scan->setShortcut(ZAMScanPraefix());
    // WindowShortcut: the key works anywhere in this form's window but not in other windows.
    scan->setShortcutContext(Qt::WindowShortcut);
    connect(scan, &QAction::triggered, this, &TZAMArbeitsForm::actScanExecute);
    addAction(scan);

    connect(FedtBarcode, &TQIV_ScanFeld::Verlassen, this, &TZAMArbeitsForm::edtBarcodeExit);
    // Typing without the scan key (a scanner without prefix, the keyboard) is a scan too.
    connect(FedtBarcode, &QLineEdit::textEdited, this, [this] {
        if (!FedtBarcode->Aktiv())
            FedtBarcode->Starten();
    });
    // With the form as context, this connection ends when the form is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ANeu) { FokusPruefen(ANeu); });
    FEinpasser = new TEinpasser(this);
}

TZAMArbeitsForm::~TZAMArbeitsForm()
{
    // Keeps Offene from holding a destroyed form, which TEinpasser compares against.
    Offene().removeAll(this);
}

QPushButton* TZAMArbeitsForm::KnopfHinzufuegen(const QString& AName, const QString& ACaption,
                                               const QKeySequence& ATaste, const std::function<void()>& AKlick)
{
    auto* knopf = new QPushButton(ACaption, this);
    knopf->setObjectName(AName);
    KnopfEinrichten(knopf);
    knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FKnopfZeile->addWidget(knopf);
    connect(knopf, &QPushButton::clicked, this, [AKlick] { AKlick(); });
    if (!ATaste.isEmpty()) {
        auto* taste = new QAction(this);
        // The action is named after the button minus its first three characters: "btnZurueck"
        // becomes "actZurueck".
        taste->setObjectName(QStringLiteral("act") + AName.mid(3));
        taste->setShortcut(ATaste);
        taste->setShortcutContext(Qt::WindowShortcut);
        // The key is taken also while its button is away, so it reaches nothing else.
        connect(taste, &QAction::triggered, knopf, [knopf] {
            if (knopf->isVisible() && knopf->isEnabled())
                knopf->click();
        });
        addAction(taste);
        // FTasten is keyed by button name; reject() looks up "btnZurueck" there.
        FTasten.insert(AName, taste);
    }
    return knopf;
}

QPushButton* TZAMArbeitsForm::Knopf(const QString& AName) const
{
    return findChild<QPushButton*>(AName);
}

void TZAMArbeitsForm::KnopfEinrichten(QPushButton* AKnopf)
{
    // No focus and no default role, so focus stays on the scan field and Return never presses a
    // button.
    AKnopf->setFocusPolicy(Qt::NoFocus);
    AKnopf->setAutoDefault(false);
    AKnopf->setDefault(false);
    AKnopf->setMinimumHeight(CKnopfHoehe);
    Schrift(AKnopf, CSchrift, true);
}

void TZAMArbeitsForm::HinweisSetzen(const QString& AText)
{
    FlblHinweis->setText(QString(AText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QString TZAMArbeitsForm::Hinweis() const
{
    return FlblHinweis->text();
}

void TZAMArbeitsForm::MeldungSetzen(const QString& AText, bool AAblehnung)
{
    // An empty text never counts as a refusal, so clearing the message also resets the red colour.
    FAblehnung = AAblehnung && !AText.isEmpty();
    FlblMeldungen->setText(QString(AText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ZAMSchriftFarbeSetzen(FlblMeldungen, FAblehnung ? CZAMFarbe_Rot : CZAMFarbe_FensterText);
}

QString TZAMArbeitsForm::Meldung() const
{
    return FlblMeldungen->text();
}

void TZAMArbeitsForm::ScanFeldSichtbar(bool ASichtbar)
{
    // Shown with no size: Qt gives no keys to a hidden widget.
    FedtBarcode->setFixedSize(ASichtbar ? QSize(CScanBreite, CZeilenHoehe) : QSize(0, 0));
    FedtBarcode->setFrame(ASichtbar);
}

void TZAMArbeitsForm::Einpassen(QWidget* AFenster) const
{
    // The frame counts: the whole window stands inside the area.
    const QSize bereich = QSize(CBreite, CHoehe) - (AFenster->frameGeometry().size() - AFenster->size());
    // The maximum size is only ever lowered. Example: a window whose frame adds 8 pixels of width
    // and 30 of height may keep a client area of at most CBreite − 8 by CHoehe − 30.
    AFenster->setMaximumSize(AFenster->maximumSize().boundedTo(bereich));
    if (AFenster->width() > bereich.width() || AFenster->height() > bereich.height())
        AFenster->resize(AFenster->size().boundedTo(bereich));
    // A window whose frame does not lie fully inside the form's global rectangle is centred over
    // the form.
    if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(AFenster->frameGeometry()))
        ZAMFormMitte(AFenster, this);
}

void TZAMArbeitsForm::setVisible(bool AVisible)
{
    // Runs only on the change from hidden to shown. The form is centred over its parent, else over
    // the active window, never over itself, and focus policies are set before the show.
    if (AVisible && !isVisible()) {
        // Over the window that opens it: the menu, whose client area it fills.
        QWidget* ueber = parentWidget() ? parentWidget() : QApplication::activeWindow();
        ZAMFormMitte(this, ueber != this ? ueber : nullptr);
        FokusNurFuerEingaben();
    }
    TZAMForm::setVisible(AVisible);
    // Removing before appending moves a form that is shown again to the end without a duplicate
    // entry; on hide it simply drops out.
    Offene().removeAll(this);
    if (AVisible) {
        Offene().append(this);
        // Installed on the application, so the filter sees Show events of every window, not only
        // this form's children.
        qApp->installEventFilter(FEinpasser);
        FedtBarcode->setFocus(Qt::OtherFocusReason);
    } else {
        qApp->removeEventFilter(FEinpasser);
    }
}

void TZAMArbeitsForm::reject()
{
    // Escape and closing both go through the Zurück key action, which clicks the button only while
    // it is visible and enabled.
    if (QAction* zurueck = FTasten.value(QStringLiteral("btnZurueck")))
        zurueck->trigger();
}

void TZAMArbeitsForm::actScanExecute()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TZAMArbeitsForm.actScanExecute", [&] {
        FedtBarcode->clear();
        // The field is cleared before starting, so it holds only the characters of the new scan.
        FedtBarcode->Starten();
        FedtBarcode->setFocus(Qt::OtherFocusReason);
    });
}

void TZAMArbeitsForm::btnZurueckClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TZAMArbeitsForm.btnZurueckClick", [&] { SetModalResult(mrCancel); });
}

void TZAMArbeitsForm::edtBarcodeExit()
{
    // Whitespace around the scan is dropped, and an empty result calls nothing. The field is
    // cleared before Gescannt, so it is empty whatever the handler does.
    const QString barcode = FedtBarcode->text().trimmed();
    FedtBarcode->clear();
    if (!barcode.isEmpty())
        Gescannt(barcode);
}

void TZAMArbeitsForm::FokusPruefen(QWidget* ANeu)
{
    // Only focus moves inside this form's window are redirected. Input fields and the scan field
    // keep the focus, and nullptr means focus left the application.
    if (!ANeu || ANeu == FedtBarcode || ANeu->window() != this || IstEingabe(ANeu))
        return;
    FedtBarcode->setFocus(Qt::OtherFocusReason);
}

// Nothing but text fields takes the focus on a tap; the form's own widgets are made by now.
void TZAMArbeitsForm::FokusNurFuerEingaben()
{
    // Only widgets in this window; widgets of separate windows parented below the form keep their
    // policy.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->window() == this && !IstEingabe(w))
            w->setFocusPolicy(Qt::NoFocus);
}
