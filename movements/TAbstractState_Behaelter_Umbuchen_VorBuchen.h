#pragma once

#include "TAbstractMultipurposePanelState.h"

#include <QString>

// Container rebooking, last step: the worker confirms with the disk button; the container moves
// onto the target, with the processing bookings its places ask for, in one booking.
class TAbstractState_Behaelter_Umbuchen_VorBuchen : public TAbstractMultipurposePanelState
{
public:
    static constexpr const char* CKlassenName = "TAbstractState_Behaelter_Umbuchen_VorBuchen";
    using TAbstractMultipurposePanelState::TAbstractMultipurposePanelState;

    void StateAnfangVariablenClear() override {}
    void StateAnfangMaskeMalen() override;
    void ButtonsSchalten_Speziell() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void btnBuchenClick() override;
    void btnZurueckClick() override;

    virtual bool IstWechsel() const = 0;

private:
    void DoBtnBuchenClick();
    // After a stored booking: the next container of a step change, else the menu the chain
    // belongs to.
    void ChangeStateAfterBuchen();
    // The processing pieces of the bookings; AStelle names the step in the bracket's error texts.
    void BearbSchritt_Aktualisieren(const QString& AStelle);
    // A container from a processing start is full: marked so and its list printed.
    void Behaelter_VollSetzten_u_LVZDrucken(const QString& AStelle);
    // The container's order movements fulfilled (abkANAF) and the container finished.
    void ANAFFuerBeahelterBuchen(const QString& AStelle);
    // The container's content booked for its order's branch (abkANREuREFR) and its slip stored in
    // the caller's booking; AJob: the slip's print job, printed once the booking is stored.
    void WBSFuerBehaelterDrucken(const QString& AStelle, QString& AJob);
    // The order document the container is assigned to, loaded: its key, branch and formatted number.
    static QString BelegDesBehaelters(const QString& AStelle, const TIntTrio& ABehaelter, TIntTrio& ABeleg,
                                      qint16& AFiliale);
};
