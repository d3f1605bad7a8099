#pragma once

#include "TAbstractState_EinlagerungVersandhilfe.h"
#include "TIntQuad.h"
#include "TQIV_Beleg_Verfahren_List.h"
#include "TZAM_Lagerort_Info.h"

// Processing start: an article scanned on the preparation place finds the order (with its
// process combination) it waits for; among several orders the worker chooses, and the piece then
// goes into the order's container. A scanned container may be marked full, which prints its list.
// With several preparation places in the warehouse the worker scans the one he works at.
class TState_BearbeitungsStart_ArtikelScan : public TAbstractState_EinlagerungVersandhilfe
{
public:
    static constexpr const char* CKlassenName = "TState_BearbeitungsStart_ArtikelScan";
    using TAbstractState_EinlagerungVersandhilfe::TAbstractState_EinlagerungVersandhilfe;

    void Vor_Anfang(bool& AWeiter) override;
    void StateAnfangVariablenClear() override;
    QString Caption_Get() override;
    QString FussTip(bool& ALang) override;
    void Gescannt_VersandhilfeHilfe(const TInt32Trio& AProduktId, int AGrInd) override;
    void Gescannt_KeinArtikelGefunden(const QString& AText) override;

    // After a booking or the back of a container state: the order worked on is released and the
    // article scan entered again.
    void Nacharbeiten();

protected:
    const TStateKlasse* EigeneKlasse() const override;
    bool ReservierungsVariante() const override { return false; }

private:
    // The processing record an article scan chose.
    struct TWahl
    {
        bool Gewaehlt = false;
        qint64 PrimSchluessel = 0;
        TIntQuad ArtposSchluessel;
        TIntTrio Behaelter;
        TIntTrio BelegId;
        QString Phase;
    };
    // Collect-all or chosen-order mode; a scan changes mode at most once each way.
    void ArtikelScan(const TInt32Trio& AProduktId, int AGrInd, bool ZumSammelnGewechselt, bool ZurWahlGewechselt);
    bool BelegPosIdAusScanndaten(const TInt32Trio& AProduktId, int AGrInd, bool ASammeln, TWahl& AWahl,
                                 TQIV_Beleg_Verfahren_List& AListe, QString& AMeldung);
    void Vorbereitung_Voreinstellen();
    bool Vorbereitung_Gescannt(const TZAM_Lagerort_Info& AOrt);
    void FrageBehaelterVoll_Callback(TZAM_TriState_Enum AAntwort);

    TIntTrio FBehaelterId;
    TIntTrio FSollBelegId;
    TIntTrio FSollVerfKombiId;
    int FListeLaden = 0; // 2: the next search collects all orders of the article
};
