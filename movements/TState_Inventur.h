#pragma once

#include "TAbstractVRListState.h"
#include "TInt32Trio.h"
#include "TIntTrio.h"
#include "TZAM_Lagerort_Info.h"

#include <QList>
#include <QString>

struct TZAM_Inventur_SollZeile;

// The handheld count of a storage place: an inventory of a place in operation, the commissioning
// of one that is not yet. The list is a tree: the counted place is the root row, the containers on
// it its children, the articles under the place or under a container; a place or container row
// carries the sum of its children. The place and every listed container stay locked against other
// devices until the count is booked or abandoned.
class TState_Inventur : public TAbstractVRListState
{
public:
    static constexpr const char* CKlassenName = "TState_Inventur";

    enum TSpalte : int
    {
        CBez = 0,          // place or container name, or the formatted article number
        CProduktId = 1,    // TInt32Trio (article rows)
        CId = 2,           // TIntTrio: the place or container (empty for article rows)
        CGroesse = 3,      // size text
        CGrInd = 4,        // size index (255 on place and container rows)
        CMenge = 5,        // quantity; a place or container row's is the sum of its children
        CZaelen = 6,       // a container's content is counted
        CMengeManuell = 7, // the quantity was typed
        CSpaltenAnzahl = 8
    };

    explicit TState_Inventur(TfrmMDE* AMaske);
    ~TState_Inventur() override;

    void StateAnfangVariablenClear() override;
    void StateAnfangMaskeMalen() override;
    void ButtonsSchalten_Speziell() override;
    QString Caption_Get() override;
    bool UseNumPad() override { return true; }
    QString FussTip(bool& ALang) override;
    void NummernBlockEingabe(int AInt) override;
    void KeyBackSpace() override;
    void btnZurueckClick() override;
    void vtVRListColumnNodeClick(int ACol, const TVTVRKnoten& ANode) override;
    void Gescannt(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten) override;
    void btnBuchenClick() override;
    void ZeileLoeschenClick() override;

    const TVRList* Liste() const { return FVRListe.get(); }
    const TIntTrio& LagerplatzID() const { return FLagerplatzID; }
    // An inventory (the place is in operation) rather than a commissioning.
    bool Inventurmodus() const { return FInventur; }

private:
    struct TGesperrt
    {
        TIntTrio Id;
        bool Behaelter = false;
    };

    void GescanntIntern(const QString& AText, TZAM_UmgesetztUArtikelScanDaten& AScanndaten);
    void Gescannt_Lagerplatz(const TZAM_Lagerort_Info& AInfo);
    void Lagerplatz_Uebernehmen(const TZAM_Lagerort_Info& AInfo);
    void Gescannt_Behaelter(const TZAM_Lagerort_Info& AInfo);
    void Behaelter_Uebernehmen(const TZAM_Lagerort_Info& AInfo);
    void Gescannt_Artikel(const TInt32Trio& AProduktId, int AGrInd);
    bool Sperren(const TZAM_Lagerort_Info& AInfo);
    void AlleEntsperren();

    // The list: the row of a node (nullptr when the list does not hold it), the place row's children.
    TVRList* Zeile(const TVTVRKnoten& ANode, int& AZeile) const;
    bool IstArtikelZeile(const TVTVRKnoten& ANode) const;
    TVTVRKnoten AktuelleZeile_Get() const;
    void AktuelleZeile_Set(const TVTVRKnoten& ANode);
    void ListeZeigen();
    // The place or container row articles are counted under: the selected one, or the selected
    // article row's parent; the place row when nothing is selected.
    TVTVRKnoten Zaehlziel() const;
    // A row with its cells; the article's number and size text when it is an article.
    TVRArray NeueZeile(const QString& ABez, const TInt32Trio& AProduktId, const TIntTrio& AId, int AGrInd, int AMenge,
                       bool AZaelen);
    void ArtikelZeileDazu(const TVTVRKnoten& AZiel, const TInt32Trio& AProduktId, int AGrInd, int AMenge);
    void SollBestandEintragen(const QList<TZAM_Inventur_SollZeile>& ASoll);
    // Every place and container row gets the sum of its children again.
    void NachObenSummieren();
    QString Hinweis(const QString& AName) const;
    void ZeileLoeschen_nach_Frage(const TVTVRKnoten& ANode);
    void Buchen_nach_Frage();
    void Verlassen();

    TIntTrio FLagerplatzID;
    QString FLagerplatzName;
    QList<TGesperrt> FGesperrte_LOs;
    TZAM_Lagerort_Info FBehaelterInfo;
    bool FInventur = false;
};
