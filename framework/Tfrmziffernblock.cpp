/*
 * Builds a modal number pad whose on-screen keys and keyboard shortcuts run the same handlers. The
 * entry lives in FEingabe, and every change goes through Anzeigen, which also replaces the message
 * line; any key press therefore clears an earlier message. FErsetzen, set by Menge_anzeigen and
 * cleared by the next digit or "←", makes that digit start a new entry instead of appending.
 */
#include "Tfrmziffernblock.h"

#include "IZAM_Info.h"
#include "TZAMArbeitsForm.h"
#include "TZAM_Hausregel.h"
#include "TZAM_ScanSperre.h"
#include "ZAMDialogKnoepfe.h"
#include "ZAMFarben.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int CSchrift = -20;
constexpr int CSchriftMenge = -36;
constexpr int CKnopfBreite = 90;
constexpr int CKnopfHoehe = 60;
} // namespace

Tfrmziffernblock::Tfrmziffernblock(QWidget* AParent) : TZAMForm(AParent, QStringLiteral("frmziffernblock"))
{
    setWindowTitle(QStringLiteral("Menge"));
    setModal(true);
    QFont f = font();
    ZAMSchriftHoeheSetzen(f, CSchrift);
    setFont(f);
    new TZAM_ScanSperre(this);

    auto* layout = new QVBoxLayout(this);
    FlblMenge = new QLabel;
    FlblMenge->setObjectName(QStringLiteral("lblMenge"));
    FlblMenge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FlblMenge->setFrameShape(QFrame::Box);
    FlblMenge->setMinimumHeight(CKnopfHoehe);
    QFont fm = FlblMenge->font();
    ZAMSchriftHoeheSetzen(fm, CSchriftMenge);
    fm.setBold(true);
    FlblMenge->setFont(fm);
    layout->addWidget(FlblMenge);
    FlblMeldung = new QLabel;
    FlblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    FlblMeldung->setWordWrap(true);
    FlblMeldung->setMinimumHeight(48);
    ZAMSchriftFarbeSetzen(FlblMeldung, CZAMFarbe_Rot);
    layout->addWidget(FlblMeldung);

    auto* tasten = new QGridLayout;
    // Creates one key button and places it in the grid. It also adds a form-wide shortcut action
    // that clicks the button, so a typed key runs the same handler as a tap.
    auto taste = [&](const QString& AName, const QString& ACaption, const QKeySequence& AKurz, int AZeile, int ASpalte,
                     const std::function<void()>& AKlick) {
        auto* b = new QPushButton(ACaption);
        b->setObjectName(AName);
        TZAMArbeitsForm::KnopfEinrichten(b);
        b->setMinimumSize(CKnopfBreite, CKnopfHoehe);
        tasten->addWidget(b, AZeile, ASpalte);
        connect(b, &QPushButton::clicked, this, AKlick);
        auto* a = new QAction(this);
        a->setShortcuts({AKurz});
        connect(a, &QAction::triggered, b, &QPushButton::click);
        addAction(a);
        return a;
    };
    for (int z = 0; z <= 9; ++z) {
        // Digits 1 to 9 fill rows 2 to 0 from the bottom up, three per row, with 0 below them in
        // the middle: 5 lands at row 1, column 1, and 7 at row 0, column 0.
        const int zeile = z == 0 ? 3 : 2 - (z - 1) / 3;
        const int spalte = z == 0 ? 1 : (z - 1) % 3;
        taste(QStringLiteral("btn%1").arg(z), QString::number(z), QKeySequence(Qt::Key(Qt::Key_0 + z)), zeile, spalte,
              [this, z] { TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmziffernblock.btnZifferClick", [&] { Ziffer(z); }); });
    }
    // The backspace key sits left of 0 in row 3.
    taste(QStringLiteral("btnLoeschen"), QStringLiteral("←"), QKeySequence(Qt::Key_Backspace), 3, 0, [this] {
        TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmziffernblock.btnLoeschenClick", [&] { LetzteZifferEntfernen(); });
    });
    layout->addLayout(tasten);

    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
    layout->addLayout(ZAMDialogKnoepfe(ok, abbrechen));
    for (QPushButton* b : {ok, abbrechen}) {
        TZAMArbeitsForm::KnopfEinrichten(b);
        b->setMinimumWidth(CKnopfBreite);
    }
    connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] {
        TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmziffernblock.btnAbbrechenClick", [&] { SetModalResult(mrCancel); });
    });
    // Return and the keypad Enter both click OK, so an empty entry is refused for them just as for
    // a tap.
    auto* enter = new QAction(this);
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(enter, &QAction::triggered, ok, &QPushButton::click);
    addAction(enter);
    // Starts with an empty entry in appending mode.
    Clear();
}

void Tfrmziffernblock::Clear()
{
    FErsetzen = false;
    Anzeigen({});
}

void Tfrmziffernblock::Menge_anzeigen(int AMenge)
{
    FErsetzen = true;
    Anzeigen(QString::number(AMenge));
}

void Tfrmziffernblock::reject()
{
    // Esc clicks the cancel button found by its object name; if no button has that name, Esc does
    // nothing.
    if (QPushButton* b = findChild<QPushButton*>(QStringLiteral("btnAbbrechen")))
        b->click();
}

void Tfrmziffernblock::Ziffer(int AZiffer)
{
    // The length check counts the entry the digit would extend, so a shown quantity being replaced
    // never blocks the first digit. At five digits the entry stays, only the message appears, and
    // FErsetzen is left as it is.
    QString neu = FErsetzen ? QString() : FEingabe;
    if (neu.size() >= CMaxStellen) {
        Anzeigen(FEingabe, QStringLiteral("Es sind höchstens %1 Stellen möglich!").arg(CMaxStellen));
        return;
    }
    FErsetzen = false;
    // A leading 0 is no digit of its own.
    if (neu == QLatin1String("0"))
        neu.clear();
    Anzeigen(neu + QString::number(AZiffer));
}

void Tfrmziffernblock::LetzteZifferEntfernen()
{
    FErsetzen = false;
    // On an empty entry left(-1) gives back the empty string, so the entry stays empty. After
    // Menge_anzeigen it shortens the shown quantity, for example 12 to 1.
    Anzeigen(FEingabe.left(FEingabe.size() - 1));
}

void Tfrmziffernblock::btnOKClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "Tfrmziffernblock.btnOKClick", [&] {
        // Only an empty entry is refused; "0" is accepted, and Menge then answers 0.
        if (FEingabe.isEmpty()) {
            Anzeigen(FEingabe, QStringLiteral("Bitte geben Sie eine Menge ein!"));
            return;
        }
        SetModalResult(mrOk);
    });
}

void Tfrmziffernblock::Anzeigen(const QString& AEingabe, const QString& AMeldung)
{
    FEingabe = AEingabe;
    FlblMenge->setText(AEingabe);
    FlblMeldung->setText(AMeldung);
}
