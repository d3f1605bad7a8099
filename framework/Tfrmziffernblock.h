#pragma once

#include "TZAMForm.h"

class QLabel;

// The framework's number pad: a quantity of at most five digits, typed on its keys (at least 50
// pixels high, no focus on a tap) or the keyboard (digits, Backspace, Enter, Esc). Modal; OK answers
// mrOk and the entered value stays readable, "Abbrechen" and Esc answer mrCancel. A scan is no input.
class Tfrmziffernblock : public TZAMForm
{
    Q_OBJECT
public:
    static constexpr int CMaxStellen = 5;

    explicit Tfrmziffernblock(QWidget* AParent = nullptr);

    // Empties the entry and the message line.
    void Clear();
    // Shows a quantity (a row's count); the first digit typed replaces it, "←" shortens it.
    void Menge_anzeigen(int AMenge);
    // The entered value; 0 while empty.
    int Menge() const { return FEingabe.toInt(); }
    QString Eingabe() const { return FEingabe; }

public Q_SLOTS:
    void reject() override;

private:
    void Ziffer(int AZiffer);
    void LetzteZifferEntfernen();
    void btnOKClick();
    void Anzeigen(const QString& AEingabe, const QString& AMeldung = {});

    QLabel* FlblMenge = nullptr;
    QLabel* FlblMeldung = nullptr;
    QString FEingabe;
    bool FErsetzen = false;
    bool FBusy = false;
};
