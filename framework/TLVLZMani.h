#pragma once

#include "TIntTrio.h"
#include "TQIV_Behaelter_Status.h"
#include "TZAM_Lagervorrichtung.h"
#include "TZAM_PersArt_ExtVerweis.h"

#include <QList>
#include <QString>
#include <memory>

class IZAM_BelegEditServer;
class TVRList;
class IZAM_LagerEditServer;
class IZAM_LVLZServer;
struct TZAM_Behaelter;

// The place-assignment manager: a place, usually a container, assigned to a customer-order
// document (reference kind 1, the document key, number 0) with a process combination, an order
// type and a container status. Every call reads or writes the assignments afresh (another
// device may assign a container meanwhile).
class TLVLZMani
{
public:
    TLVLZMani();
    ~TLVLZMani();

    // The assignment of the place; false (outs emptied) when it has none.
    bool ExtVerweis_u_VerfKombiId_4_Lagerort(TZAM_PersArt_ExtVerweis& AVerweis, TIntTrio& AVerfKombiId,
                                             int& AAuftragsTyp, int& AStatus, const TIntTrio& ALagerort);
    // Removes the place's assignment; nothing when it has none.
    void Lagerort_Verweis_Loeschen(const TIntTrio& ALagerort);
    // The container status of the place's assignment; bhsUnbekannt when it has none.
    TQIV_Behaelter_Status Lagerort_Status_Ermitteln(const TIntTrio& ALagerort);
    // Marks the assigned container finished (bhsFertig), keeping its document and combination;
    // false, writing nothing, when it has no assignment.
    bool Behaelter_Fertig_Setzten(const TIntTrio& ABehaelter);
    // Marks the container full (bhsVoll: its goods wait for their next processing step); false,
    // writing nothing, when it has no assignment or its assignment names no order, so that no
    // container is ever full without the order it belongs to.
    bool Behaelter_Voll_Setzten(const TIntTrio& ABehaelter);
    // The document whose goods the place holds: its formatted number, the process combination's
    // name, the order type and the document date as text ("dd.MM.yyyy"); false (texts empty)
    // when none.
    bool BelegDaten_4_Lagerort(QString& ABelegNr, QString& AVerfKombiText, int& AAuftragsTyp, QString& ADatumText,
                               const TIntTrio& ALagerort);
    // Assigns the place to the document (kind 1, number 0) with the process combination, order
    // type and container status, replacing an earlier assignment. False, writing nothing, for a
    // null place or document key.
    bool Behaelter_ZuordnenZu_Beleg(const TIntTrio& ALagerort, const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                    int AAuftragsTyp, int AStatus);

    // The container with the status that is assigned to the document of the position reference
    // (kind 1, order id and position number) and the process combination: its record and key.
    // False (both emptied) when the reference names no document or no such container exists.
    // Raises module-not-available without the document module.
    bool Behaelter_Exists_4_ExtVerweis_u_VerfKombiId(TZAM_Behaelter& ABehaelter, TIntTrio& ABehaelterId,
                                                     TQIV_Behaelter_Status AStatus, const TIntTrio& AVerfKombiId,
                                                     const TZAM_PersArt_ExtVerweis& AVerweis);
    // Assigns the container to the customer-order document ABelegId (kind 1, the document key,
    // number 0) with the process combination and order type, status bhsOffen with AOffen, else
    // bhsUnbekannt. AVerweisPruefen: the position reference AVerweis must lie in ABelegId
    // (false, writing nothing, when it does not); without it AVerweis is not read, the caller
    // took the document from it. False, writing nothing, for a null container or document and
    // for a container already assigned to another document or combination; assigning it again
    // to the same document and combination is true. Another device's assignment made meanwhile
    // is seen: of two devices only one can win a container.
    bool Behaelter_ZuordnenZu_KubeBelegId_u_VerfKombiId(const TZAM_PersArt_ExtVerweis& AVerweis, bool AVerweisPruefen,
                                                        const TIntTrio& ABehaelter, const TIntTrio& ABelegId,
                                                        const TIntTrio& AVerfKombiId, int AAuftragsTyp, bool AOffen);

    // Customer staging places (area 4) of a warehouse, assigned to a customer-order document (kind
    // 1, the document key, number 0, no combination, status 0); free and route order as the
    // service says (IZAM_LVLZServer).

    // The customer staging place of the order of the position reference AVerweis (kind 1, order id
    // and position number) in warehouse ALager: the one assigned to its document already
    // (AErsterArtikel false), else the first free one in route order, assigned now with the order
    // type AAuftragsTyp (AErsterArtikel true); a place another device took meanwhile is passed
    // over. ABelegId := the document (null when the reference names none). False, with the place
    // emptied and AErsterArtikel false, without document or free place. Raises
    // module-not-available without the document module.
    bool KundenVBS_4_ExtVerweis(const TZAM_PersArt_ExtVerweis& AVerweis, int ALager, int AAuftragsTyp,
                                TZAM_Lagervorrichtung& AKundenVBS, TIntTrio& ABelegId, bool& AErsterArtikel);
    // The same for the customer-order document ABelegId itself; AVerweis := (kind 1, the document
    // key, number 0). False, with the place emptied and AErsterArtikel false, for an unknown document
    // or without free place.
    bool KundenVBS_4_KubeBelegId(TZAM_Lagervorrichtung& AKundenVBS, TZAM_PersArt_ExtVerweis& AVerweis,
                                 bool& AErsterArtikel, const TIntTrio& ABelegId, int ALager, int AAuftragsTyp);
    // Whether the order of the position reference has a customer staging place already (in any
    // warehouse), and which; ABelegId := its document (null when the reference names none). Assigns
    // nothing.
    bool KundenVBS_Exists_4_ExtVerweis(TZAM_Lagervorrichtung& AKundenVBS, TIntTrio& ABelegId,
                                       const TZAM_PersArt_ExtVerweis& AVerweis);
    // Whether the warehouse has a free customer staging place.
    bool KundenVBS_FreieVorhanden(int ALager);
    // Assigns the customer staging place to the document ABelegId with the order type. False,
    // writing nothing, for a null place or document, a defined AVerweis that is no position of
    // ABelegId, and a place that is no free customer staging place; the place assigned to ABelegId
    // already is true (stock or not) and takes the order type.
    bool KundenVBS_ZuordnenZu_KubeBelegId(const TZAM_PersArt_ExtVerweis& AVerweis, int AAuftragsTyp,
                                          const TIntTrio& ABelegId, const TIntTrio& ALagerort);
    // Whether every ordered piece of the customer-order document AKubeBelegId lies on the place as
    // personalised stock of its position (kind 1, the position's reference), counting what stands
    // on the place; ABelegId := AKubeBelegId then, else null. False for a document without
    // positions.
    bool Bestand_Komplett_Auf_KundenVBS(TIntTrio& ABelegId, const TIntTrio& AKubeBelegId, const TIntTrio& ALagerort);
    // The same over several places together: every position of the order (not cancelled, with an
    // article) has its quantity on them.
    bool Bestand_Komplett_Auf_Lagerorten(TIntTrio& ABelegId, const TIntTrio& AKubeBelegId,
                                         const QList<TIntTrio>& ALagerorte);
    // Whether nothing of the order is still to be picked elsewhere: for each position, what its
    // customer-order movements still have open lies on the places (or on what stands on them) as its
    // personalised pieces. AArtikelAnzahl := the order's pieces (positions not cancelled, with an
    // article), 0 for a document without such positions, which is never complete.
    // The same for the one place (a container): ABelegId := the order when complete there.
    bool Bestellung_Komplett_Auf_Lagerort(TIntTrio& ABelegId, int& AArtikelAnzahl, const TIntTrio& ALagerort,
                                          const TIntTrio& ABestellung);
    bool Bestellung_Komplett_Auf_Lagerorten(const TIntTrio& ABelegId, int& AArtikelAnzahl,
                                            const QList<TIntTrio>& ALagerorte);
    // The pieces of the order still missing on the place (with what stands on it) as personalised
    // stock of their positions: 0 complete, -1 for a document without positions with an article.
    int Bestand_Fehlmenge_Auf_KundenVBS(const TIntTrio& ABelegId, const TIntTrio& ALagerort);
    // The customer staging places of warehouse ALager with their assigned orders, in route order:
    // AListe gets the columns of ZAMKuBeVBSListeSpalten.h (0 place, 1 formatted order number,
    // 2 order key, 3 customer, 4 pieces on the place) and one row per place. True when there is one.
    bool Zugeordnete_KVB_Ermitteln(TVRList& AListe, int ALager);

private:
    IZAM_LVLZServer& Server();
    IZAM_BelegEditServer& BelegServer();
    IZAM_LagerEditServer& LagerServer();
    // The document of a position reference of kind 1; null when it names none.
    TIntTrio BelegId_4_Verweis(const TZAM_PersArt_ExtVerweis& AVerweis);
    // The place of the document in the warehouse, else the first free one assigned now.
    bool KundenVBS_4_Beleg_Zuteilen(const TIntTrio& ABelegId, int ALager, int AAuftragsTyp,
                                    TZAM_Lagervorrichtung& AKundenVBS, bool& AErsterArtikel);
    // The missing pieces over the places; -1 for a document without positions with an article.
    int Fehlmenge_Auf_Lagerorten(const TIntTrio& ABelegId, const QList<TIntTrio>& ALagerorte);

    std::unique_ptr<IZAM_LVLZServer> FServer;
    std::unique_ptr<IZAM_BelegEditServer> FBelegServer;
    std::unique_ptr<IZAM_LagerEditServer> FLagerServer;
};
