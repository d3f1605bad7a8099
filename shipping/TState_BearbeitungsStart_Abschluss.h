#pragma once

#include "TAbstractMultipurposePanelState.h"
#include "TZAM_Lagerort_Info.h"

class TfrmMDE;

// The end of the processing start: the scanned article booked from the preparation place into
// the order's container; the order's last piece marks the container full and prints its list.
class TState_BearbeitungsStart_Abschluss : public TAbstractMultipurposePanelState
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsStart_Abschluss";
    using TAbstractMultipurposePanelState::TAbstractMultipurposePanelState;

    QString Caption_Get() override { return Kopf(FMaske); }
    void btnZurueckClick() override;

    // "ArtNr. <number>, Gr. <size>" of the scanned article.
    static QString ArtikelText(TfrmMDE* AMaske);
    // The preparation place's designation, else its key.
    static QString Kopf(TfrmMDE* AMaske);
    // The scan as a container that is not locked; false with the warning shown.
    static bool BehaelterScan(TAbstractState& AState, const QString& AText, TZAM_Lagerort_Info& ABehaelter);
    // The processing-preparation places of the current warehouse.
    static QList<TIntTrio> Vorbereitungsplaetze();
    // Releases the order and goes back to the article scan.
    static void Nacharbeiten(TfrmMDE* AMaske);

protected:
    // The article booked into Behaelter; false when the booking was refused (nothing booked).
    bool Do_ArtikelInBehaelterBuchen();
    // The booking, and "Buchen nicht möglichen!" when refused.
    void Buchen();
};
