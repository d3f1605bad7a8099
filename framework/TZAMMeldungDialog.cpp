/*
 * Builds a modal message window with a scrollable plain-text body and either Ja/Nein or OK
 * buttons. Every way of ending it passes through Antwort: button clicks, Esc, a call of done() and
 * a hide without done(). exec() therefore returns only mrYes or mrNo for a question and only mrOk
 * for the other kinds. Zeigen is the one-call entry and parents the window to the active window.
 */
#include "TZAMMeldungDialog.h"

#include "IZAM_Info.h"
#include "TZAM_ScanSperre.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int CMaxBreite = 316;
constexpr int CMaxHoehe = 316;
} // namespace

TZAMMeldungDialog::TZAMMeldungDialog(TArt AArt, const QString& ATitel, const QString& AText, QWidget* AParent)
    : QDialog(AParent), FArt(AArt)
{
    setObjectName(QStringLiteral("dlgZAMMeldung"));
    setWindowTitle(ATitel);
    setModal(true);
    // The cap of 316 x 316 works with the resize at the end of the constructor, so a long text
    // scrolls inside the scroll area instead of growing the window.
    setMaximumSize(CMaxBreite, CMaxHoehe);
    new TZAM_ScanSperre(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // "\r\n" becomes "\n" so each Windows line end gives one break. Plain text format shows
    // markup-like text literally.
    FText = new QLabel(QString(AText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    FText->setObjectName(QStringLiteral("lblMeldung"));
    FText->setWordWrap(true);
    FText->setTextFormat(Qt::PlainText);
    auto* scroll = new QScrollArea;
    scroll->setWidget(FText);
    // A resizable widget lets the label follow the viewport width, which word wrap needs.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    // Each button ends the window through done() with its own result, so clicks are mapped by
    // Antwort like any other close.
    auto knopf = [&](const QString& ACaption, const QString& AName, int AErgebnis) {
        auto* b = new QPushButton(ACaption);
        b->setObjectName(AName);
        b->setMinimumHeight(32);
        connect(b, &QPushButton::clicked, this, [this, AErgebnis] { done(AErgebnis); });
        knoepfe->addWidget(b);
        return b;
    };
    if (FArt == maFrage) {
        // Ja is the default button, so Enter answers yes.
        knopf(QStringLiteral("Ja"), QStringLiteral("btnJa"), mrYes)->setDefault(true);
        knopf(QStringLiteral("Nein"), QStringLiteral("btnNein"), mrNo);
    } else {
        knopf(QStringLiteral("OK"), QStringLiteral("btnOK"), mrOk)->setDefault(true);
    }
    knoepfe->addStretch();
    layout->addLayout(knoepfe);
    // Full width, and the height of the size hint up to the cap: a hint 120 px high gives 316 x
    // 120, and one 500 px high gives 316 x 316.
    resize(CMaxBreite, qMin(CMaxHoehe, sizeHint().height()));
}

int TZAMMeldungDialog::Zeigen(TArt AArt, const QString& ATitel, const QString& AText)
{
    // The window lives on the stack for the duration of exec(); the active window may be null, and
    // the dialog then has no parent.
    TZAMMeldungDialog dlg(AArt, ATitel, AText, QApplication::activeWindow());
    return dlg.exec();
}

QString TZAMMeldungDialog::Text() const { return FText->text(); }

int TZAMMeldungDialog::Antwort(int AErgebnis) const
{
    return Antwort(FArt, AErgebnis);
}

int TZAMMeldungDialog::Antwort(TArt AArt, int AErgebnis)
{
    // A question keeps only mrYes or mrNo; anything else, such as Rejected, becomes mrNo. Info and
    // warning always give mrOk.
    if (AArt == maFrage)
        return AErgebnis == mrYes || AErgebnis == mrNo ? AErgebnis : int(mrNo);
    return mrOk;
}

// A window hidden without done() leaves exec()'s own result; one deleted meanwhile is gone.
int TZAMMeldungDialog::exec()
{
    // The kind is copied before the nested event loop because the dialog may be deleted during it.
    // The QPointer then tells whether setResult may still touch this object.
    const TArt art = FArt;
    QPointer<TZAMMeldungDialog> wache(this);
    const int ergebnis = Antwort(art, QDialog::exec());
    if (wache)
        setResult(ergebnis);
    return ergebnis;
}

// The result is mapped before QDialog::done, so result() already holds the answer when finished()
// is emitted.
void TZAMMeldungDialog::done(int AErgebnis) { QDialog::done(Antwort(AErgebnis)); }

// Esc, and every other way to close without an answer.
void TZAMMeldungDialog::reject() { done(QDialog::Rejected); }
