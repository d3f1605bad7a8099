#pragma once

#include "TZAMForm.h"

#include <QKeySequence>
#include <QMap>
#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TQIV_ScanFeld;

// Base of the terminal work forms: the main menu's client area of 1016 x 566 pixels, frameless and
// centred over the window that opens it; the caption, a hint line, the form's own area, a message
// line and a row of buttons whose keys are window actions of the form. The scan field keeps the
// focus: the scan key (F11) empties and focuses it, the scanner's terminator runs Gescannt once per
// scan. Esc and closing the window run "Zurück" and nothing else. Windows opened while the form is
// the innermost work form are fitted into its area.
class TZAMArbeitsForm : public TZAMForm
{
    Q_OBJECT
public:
    static constexpr int CBreite = 1016;
    static constexpr int CHoehe = 566;
    static constexpr int CKnopfHoehe = 50;

    TZAMArbeitsForm(QWidget* AParent, const QString& AKomponentenName, const QString& ACaption);
    ~TZAMArbeitsForm() override;

    // The area between hint and message line (pnlArbeitsbereich); the form gives it its layout.
    QWidget* Arbeitsbereich() const { return FpnlArbeitsbereich; }

    // A button of the button row, after those added before; its key (none when empty) works while
    // the button is visible and enabled. AKlick is the form's handler under the house convention.
    QPushButton* KnopfHinzufuegen(const QString& AName, const QString& ACaption, const QKeySequence& ATaste,
                                  const std::function<void()>& AKlick);
    QPushButton* Knopf(const QString& AName) const;
    // The look of every key of a terminal form: at least 50 pixels high, no focus on a tap, no
    // default button.
    static void KnopfEinrichten(QPushButton* AKnopf);

    void HinweisSetzen(const QString& AText);
    QString Hinweis() const;
    // The message line; a refusal is red (255).
    void MeldungSetzen(const QString& AText, bool AAblehnung = false);
    QString Meldung() const;
    bool MeldungIstAblehnung() const { return FAblehnung; }

    TQIV_ScanFeld* ScanFeld() const { return FedtBarcode; }
    // A "hidden" scan field still takes the focus and the keys, out of sight.
    void ScanFeldSichtbar(bool ASichtbar);

    // At most 1016 x 566, centred over the form when it would stand outside it.
    void Einpassen(QWidget* AFenster) const;

    void setVisible(bool AVisible) override;

public Q_SLOTS:
    // Esc and closing the window: "Zurück".
    void reject() override;
    // The scan key: empties and focuses the scan field.
    void actScanExecute();

protected:
    // A scan ended with text; the form's handler under the house convention.
    virtual void Gescannt(const QString& ABarcode) = 0;
    // "Zurück" (Esc); the default closes the form with mrCancel.
    virtual void btnZurueckClick();

    bool FBusy = false;

private:
    void edtBarcodeExit();
    // The focus goes back to the scan field when it lands on anything of the form but a text field.
    void FokusPruefen(QWidget* ANeu);
    void FokusNurFuerEingaben();

    QLabel* FlblCaption = nullptr;
    QLabel* FlblHinweis = nullptr;
    QLabel* FlblMeldungen = nullptr;
    QWidget* FpnlArbeitsbereich = nullptr;
    QHBoxLayout* FKnopfZeile = nullptr;
    TQIV_ScanFeld* FedtBarcode = nullptr;
    QMap<QString, QAction*> FTasten;
    QObject* FEinpasser = nullptr;
    bool FAblehnung = false;
};
