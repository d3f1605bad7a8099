#pragma once

#include "TInt32Trio.h"
#include "TIntTrio.h"
#include "TZAMArbeitsForm.h"
#include "TZAM_LVLB_BF_Tester.h"
#include "TZAM_Lagerort_Info.h"

#include <QList>
#include <QString>
#include <memory>

class QLabel;
class TVRList;
class TVTVRList;
class Tfrmziffernblock;
struct TZAM_Inventur_SollZeile;

// What the terminal count form does: take a new place into operation, or count one again.
using TZAM_Modus_Inbetriebnahme_Inventur = quint8;
inline constexpr TZAM_Modus_Inbetriebnahme_Inventur CZAM_Modus_Inbetriebnahme_Inventur_Inbetriebnahme = 0;
inline constexpr TZAM_Modus_Inbetriebnahme_Inventur CZAM_Modus_Inbetriebnahme_Inventur_Inventur = 1;

// The terminal count of a storage place: commissioning of a place not yet in operation, or an
// inventory of one in operation (in an inventory a container may be counted on its own). The worker
// scans the place, then its containers and articles; the flat list holds a heading row per
// container ("Kein Behälter" for the loose goods) with the counted rows under it. The place and
// every listed container stay locked against other devices until the count is booked, deleted or
// abandoned.
class TfrmInbetriebnahme : public TZAMArbeitsForm
{
    Q_OBJECT
public:
    enum TScanModus : quint8
    {
        smLagerplatz = 0,
        smBehaelter = 1,
        smArtikel = 2,
    };

    TfrmInbetriebnahme();
    ~TfrmInbetriebnahme() override;

    // Chosen by the caller before the form is shown.
    TZAM_Modus_Inbetriebnahme_Inventur FMaskenModus = CZAM_Modus_Inbetriebnahme_Inventur_Inbetriebnahme;

    const TVRList& Artikelliste() const { return *FArtikelliste; }
    const TIntTrio& LagerplatzID() const { return FLagerplatzID; }
    const TIntTrio& BehaelterID() const { return FBeh_Id; }
    TScanModus ScanModus() const { return FScanModus; }

    // Column numbers of the list (the booking reads them).
    int FArtikellisteColBeh = -1;
    int FArtikellisteColArtikelNr = -1;
    int FArtikellisteColMenge = -1;
    int FArtikellisteColGroesse = -1;
    int FArtikellisteColGr_Idx = -1;
    int FArtikellisteColKennung = -1;
    int FArtikellisteColBeh_Id = -1;
    int FArtikellisteColInvAnf = -1;
    int FArtikellisteColInv_Id = -1;
    int FArtikellisteColProdId = -1;

protected:
    void Gescannt(const QString& ABarcode) override;
    void btnZurueckClick() override;
    void showEvent(QShowEvent* AEvent) override;

private:
    struct TGesperrt
    {
        TIntTrio Id;
        bool Behaelter = false;
    };

    // TfrmInbetriebnahme.cpp: phases, scans of place and container, locks, leaving.
    void Phase0_Clean();
    void ScanModusSetzen(TScanModus AModus, const QString& AHinweis = {});
    QString ModusName() const;
    bool Inventurmodus() const { return FMaskenModus == CZAM_Modus_Inbetriebnahme_Inventur_Inventur; }
    void Gescannt_Lagerplatz(const TZAM_Lagerort_Info& AInfo);
    // A container counted without its place (inventory only): it takes the place's role.
    void Gescannt_BehaelterAlsLagerplatz(const TZAM_Lagerort_Info& AInfo);
    void Gescannt_Behaelter(const TZAM_Lagerort_Info& AInfo);
    bool Behaelter_Test(const TZAM_Lagerort_Info& AInfo);
    bool Sperren(const TIntTrio& AId, bool ABehaelter);
    void Entsperren(const TIntTrio& AId);
    void Lagerorte_freigeben();
    // The count's object is chosen: a place, or in an inventory a container on its own.
    bool ZaehlungGewaehlt() const { return FLagerplatzID.Defined(); }
    void Anzeigen();

    // TfrmInbetriebnahme_Liste.cpp: the counted list, articles, quantities, deletion.
    void ListeAnlegen();
    // The first row of a container's group (null: the loose goods); -1 when it is not listed.
    int Kopfzeile(const TIntTrio& ABehId) const;
    int GruppenEnde(int AKopf) const;
    bool IstKopfzeile(int AZeile) const;
    int KopfzeileDazu(const TIntTrio& ABehId, const QString& ABez, const TIntTrio& AInventur);
    int LoseKopfzeile_GoC();
    // The loose goods' heading: "Kein Behälter", or the container counted on its own.
    QString LoseWareBez() const;
    void SollBestandEintragen(const TIntTrio& ABehId, const QList<TZAM_Inventur_SollZeile>& ASoll);
    int ArtikelzeileDazu(int AKopf, const TInt32Trio& AProduktId, int AGrInd, int AMenge);
    void Summieren();
    int AusgewaehlteZeile() const;
    void ZeileAuswaehlen(int AZeile);
    void ListeZeigen();
    void Gescannt_Artikel(const QString& ABarcode);
    void Artikel_Zaehlen(const TInt32Trio& AProduktId, int AGrInd);
    void FremdcodeSetzen(const QString& ACode, quint8 AModus);
    void btnEANCode_zuordnenClick();
    void btnMengeClick();
    void btnLoeschenClick();
    void btnBehaelterClick();
    void btnLagerplatzClick();
    // The loose goods become the current group again.
    void LoseWareAktuell();

    // TfrmInbetriebnahme_Buchen.cpp.
    void btnAbschliessenClick();

    TIntTrio FLagerplatzID;
    QString FLagerplatzBez;
    bool FLagerplatzIstBehaelter = false;
    TIntTrio FInventur_ID;
    QString FFremdcode;
    quint8 FModusCodeEAN_UPC = 0; // 0 EAN, 1 UPC
    TIntTrio FBeh_Id;
    QString FBeh_Bez;
    TScanModus FScanModus = smLagerplatz;
    std::unique_ptr<TVRList> FArtikelliste;
    std::unique_ptr<Tfrmziffernblock> FZiffernblock;
    QList<TGesperrt> FGesperrteLagerorte;
    // The framework's stock consistency tester, run by the shared inventory request on every
    // product of a target stock.
    TZAM_LVLB_BF_Tester FKonsistenzChecker;

    TVTVRList* FvtArtikelliste = nullptr;
    QLabel* FlblLagerplatz = nullptr;
    QLabel* FlblBehaelter = nullptr;
    bool FGezeigt = false;
};
