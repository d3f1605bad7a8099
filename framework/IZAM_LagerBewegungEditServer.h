#pragma once

#include "EZAM_Exception.h"
#include "IZAM_Server.h"
#include "TInt32Trio.h"
#include "TQIV_AufgabenZeile.h"
#include "TQIV_Bewegung_BuchRec.h"
#include "TQIV_Lager_Sammeleinlagerung.h"
#include "TZAM_AufgabenAllokation.h"
#include "TZAM_BelegLieferung.h"
#include "TZAM_Gitterbox_Filialzuordnung.h"
#include "TZAM_Lager_BEW.h"
#include "TZAM_PersArt_ExtVerweis.h"
#include "ZAMInfoKoords.h"

class IZAM_LagerInventurServer;
class TVRList;
class TZAM_InfoMeldungListe;

// Stock movements. Every booking call is stored whole or not at all: it opens a booking bracket
// of its own (nested inside the caller's) and books under a savepoint, so a refusal found part
// way rolls back to it and answers false with the reasons in the message list, never cancelling
// the caller's bracket. A booking refuses goods from or onto a place or container (or one that
// stands on it) whose lock another program holds. Quantities of 0 or below are refused; no stock
// goes below zero. Every booking writes one journal row per movement with the bracket's key.
// A container offered for a pick target.
struct TZAM_BehaelterFuerZiel
{
    TIntTrio Id;
    QString Name;
    bool operator==(const TZAM_BehaelterFuerZiel&) const = default;
};

// Pieces of one product for one branch, by size: a line of a stock receipt or issue.
struct TZAM_Intv100_Sortiment_MeMitProduktIdMitFil
{
    TInt32Trio ProduktId;
    qint16 Filiale = -1;
    TZAM_Intv100_Sortiment_Me Menge;
};

// Where a product's stock on a warehouse's places disagrees with its branches' stock (BF).
struct TZAM_LVLB_BF_Abweichung
{
    TInt32Trio ProduktId;
    int Lager = 0;
    int GrInd = 0;
    qint64 Lagerbestand = 0;  // on the places and in the containers of the warehouse
    qint64 Filialbestand = 0; // of the warehouse group's branches
    bool operator==(const TZAM_LVLB_BF_Abweichung&) const = default;
};

// The modes of LagerZuAbgang_Buchen.
constexpr int CZAM_LagerZugang = 2;
constexpr int CZAM_LagerAbgang = 3;

class IZAM_LagerBewegungEditServer : public IZAM_Server
{
public:
    // A plain relocation (also into or out of the warehouse: an empty place on one side).
    virtual bool Lagerbewegung_Buchen(TZAM_Lager_BEW& ABew, bool ABuchen, TZAM_InfoMeldungListe* AMeldungen = nullptr) = 0;
    // A relocation with the change of owner it brings (relocation kinds 1, 5 to 8).
    virtual bool UmlagerBewegung_Buchen(TZAM_Lager_BEW& ABew, TZAM_Lager_BNE_Korrektur& AKorrektur, int AUmlagerungsArt,
                                        int ABuchungsFiliale, int AAktLager, bool ABuchen,
                                        TZAM_InfoMeldungListe* AMeldungen) = 0;
    // A stock correction (inventory differences 62 and 66); ABuchen false only tests.
    virtual bool Bestandskorrektur_Buchen(TZAM_Lager_BEW& ABew, TZAM_Lager_BNE_Korrektur& AKorrektur, bool ABuchen,
                                          TZAM_InfoMeldungListe* AMeldungen) = 0;

    // The collective putaway of one product (see TQIV_Lager_Sammeleinlagerung): each place entry's
    // pieces per size go from the source onto the container, else the place. The source is the
    // document's open movements of that product (ARec.BelegId, ARec.BewByte; taken in their order,
    // for kinds 2 and 4 with ARec.Verweis only those of that reference): a movement naming a place
    // is a relocation from it (owner kept), one without comes off the to-branch's transport stock
    // (correction 71). Without document the stock of ARec.VonLagerort. The movements' open
    // quantities fall; unless ARec.AufFehlmengeWarten the rest of the movements the record names is
    // closed as missing (off the transport stock for goods on none, correction 72). Excess entries
    // are a gain of the owner on their place (correction 66). Kinds 2 to 4 reserve the pieces for
    // the movements' references on the target (zam_lvpb). Refused with a message and nothing
    // stored: an unknown document or product, more than is open, a target unknown, of another
    // warehouse or locked by another program, a size outside 0 to 99, no warehouse or employee,
    // quantities not positive; and when another device took the open pieces first. ABuchen false
    // only tests.
    virtual bool Sammeleinlagerung_Buchen(TQIV_Lager_Sammeleinlagerung& ARec, TZAM_InfoMeldungListe& AMeldungen,
                                          bool ABuchen) = 0;

    // Stock lists in the search-list columns (ZAMSucheListeSpalten.h; 0 the group column, 1..20):
    // 1 warehouse, 2 branch (the container's delivery branch, else the place's), 3/4 place name and
    // key, 5/6 container name and key, 7/8 product and article number, 9 size name, 10 quantity,
    // 11 to 13 description, maker and colour, 20 size index; one row per place or container,
    // product and size. False when the stock cannot be read (the list is then empty).
    // The stock of a place with the containers standing on it, at any depth.
    virtual bool Bestandsliste_4_Lagerort(const TIntTrio& ALagerort, TVRList& AListe) = 0;
    // The stock of a product on the places and in the containers of a warehouse; a container's
    // goods name the container in 5/6 and the place it stands on in 3/4. AJeLagerort: one row per
    // place or container with the sum of all sizes (size columns of the smallest size).
    virtual bool Bestandsliste_4_Produkt(const TInt32Trio& AProduktId, int ALager, TVRList& AListe,
                                         bool AJeLagerort = false) = 0;
    // A search-list row of a product size in the same columns (a list without columns gets them):
    // article columns 7 to 9 and 11 to 13, ASoll in 10, 0 in 1, the target branch in 2, the size
    // index in 20; answers its row number.
    virtual int SucheListe_ZeileAnhaengen(TVRList& AListe, const TInt32Trio& AProduktId, int AGrInd, int ASoll,
                                          int AZielFiliale)
    {
        NichtImplementiert("SucheListe_ZeileAnhaengen");
    }

    // A place's branch: kind 0 a container's delivery branch, 2 the ordinary assignment, 3 a
    // wormhole's branch; -1 when none.
    virtual int FilialZuordnung_Lesen(const TIntTrio& ALagerort, int AArt) = 0;
    // A place's warehouse assignment (kind 2); -1 when none.
    virtual int LagerZuordnung_Lesen(const TIntTrio& ALagerort, int AArt) = 0;
    // The reservations on the source that a relocation of AMenge takes along (oldest first),
    // with the matching entries for the target. AFilialFilter -1: every branch.
    virtual void LVPBDaten_Ermitteln(const TInt32Trio& AProduktId, int AGrInd, TZAM_LVPB_Daten_Array& ADaten, int AArt,
                                     int AMenge, const TIntTrio& AAnLagerort, const TIntTrio& AVonLagerort,
                                     const TZAM_PersArt_ExtVerweis& AExtVerweis, int AVonFiliale,
                                     int AFilialFilter) = 0;
    // The branch stock (BF) of a product size in a branch, of one stock type (the framework's
    // number: type 1 is the file's free stock " "); 0 when the branch holds no record.
    virtual int Filialbestand(const TInt32Trio& AProduktId, int AFiliale, int ABestandsart, int AGrInd) = 0;
    // The stock of a product size on a place (free stock and blocked goods).
    virtual int Lagerplatzbestand(const TInt32Trio& AProduktId, int AGrInd, const TIntTrio& ALagerort) = 0;
    virtual void LVPBSaetze_4_Behaelter(const TIntTrio& ABehaelter, TZAM_LVPB_Satz_Info_List& AListe, int AFiliale,
                                        int AArt) = 0;
    // The personalised-stock entries (pieces above 0) of a product size lying on the place itself,
    // by reference and branch; sign 0. True when there is one.
    virtual bool LVPBDaten_4_Lagerort(const TIntTrio& ALagerort, const TInt32Trio& AProduktId,
                                      QList<TZAM_LVPB_Daten>& ADaten, int AGrInd) = 0;
    // The same for several places in one read: the entries place by place in the given order.
    virtual QList<TZAM_LVPB_Daten> LVPBDaten_4_Lagerorte(const QList<TIntTrio>& ALagerorte,
                                                         const TInt32Trio& AProduktId, int AGrInd)
    {
        QList<TZAM_LVPB_Daten> alle;
        for (const TIntTrio& ort : ALagerorte) {
            QList<TZAM_LVPB_Daten> eintraege;
            LVPBDaten_4_Lagerort(ort, AProduktId, eintraege, AGrInd);
            alle += eintraege;
        }
        return alle;
    }

    // Containers.
    virtual bool Behaelter_Zuordnung_Lesen(const TIntTrio& ABehaelter, TZAM_Lager_Gitterwagen_Zuordnungsdaten& ADaten) = 0;
    virtual bool Behaelter_Zuordnung_Loeschen(const TIntTrio& ABehaelter, bool ABuchen) = 0;
    // The place the container stands on; false when it stands on none.
    virtual bool Lagerort_4_Behaelter(const TIntTrio& ABehaelter, TIntTrio& ALagerort) = 0;
    // The outermost container (or the container itself) holding ABehaelter.
    virtual bool Vater_4_Behaelter(const TIntTrio& ABehaelter, TIntTrio& AVater) = 0;
    // Whether the container holds pieces reserved for another branch than its assignment's.
    virtual bool Behaelter_HatFremdeArtikel(const TIntTrio& ABehaelter, int AArt, qint64 AMenge) = 0;
    // Pieces lie in the container or in a container inside it.
    bool Behaelter_HatWare(const TIntTrio& ABehaelter) { return Lagerort_HatBestand(ABehaelter); }
    // Stock lies on the place (or in the container) or in a container standing on it, at any depth.
    virtual bool Lagerort_HatBestand(const TIntTrio& ALagerort) = 0;
    // Whether containers stand on the place (or container), empty ones too.
    virtual bool Lagerort_HatUnterbehaelter(const TIntTrio& ALagerort)
    {
        NichtImplementiert("Lagerort_HatUnterbehaelter");
    }
    // Assigns the container to a branch (AFiliale, with its warehouse) or, with AFiliale -1, to
    // the warehouse ALager alone; false for an unknown container.
    virtual bool Behaelter_Zuordnen(const TIntTrio& ABehaelter, int AFiliale, int ALager) = 0;
    // The containers of ALager a pick for a target may go into: those assigned to the branch
    // AFiliale (below 1: to the warehouse itself) and those assigned to nobody; none on transport
    // or with its goods slip printed. In name order.
    virtual QList<TZAM_BehaelterFuerZiel> Behaelter_4_Ziel(int ALager, int AFiliale) = 0;
    // Forgets what the service has read of places and articles (after containers moved).
    virtual void Cache_Leeren() = 0;
    // While held, the service reads each place, its locks by other programs and an article's sizes
    // once: for a booking of many movements that moves no place or container. Calls pair up.
    virtual void Vorrat_Halten(bool AHalten) = 0;

    // A stock receipt (CZAM_LagerZugang: each line's pieces onto AAn, a gain (correction 66) of
    // the line's branch in BF) or issue (CZAM_LagerAbgang: off AVon, a loss (correction 62) of the
    // branch). One journal row per size. Refused with the reason and nothing stored: less stock
    // on the source or less free stock of the branch than the quantity, a branch outside the
    // warehouse group of ALager, a place of another warehouse, a quantity below 0 or none at all,
    // an issue of pieces reserved on the place (zam_lvpb). A mode other than 2 or 3 raises.
    // ABuchen false only tests.
    virtual bool LagerZuAbgang_Buchen(int AModus, const TIntTrio& AVon, const TIntTrio& AAn,
                                      const QList<TZAM_Intv100_Sortiment_MeMitProduktIdMitFil>& AMengen, int ALager,
                                      const TIntPair& AMitarbeiter, TZAM_InfoMeldungListe& AMeldungen, bool ABuchen)
    {
        NichtImplementiert("LagerZuAbgang_Buchen");
    }
    // The content of a place in the stock-list layout (Bestandsliste_4_Lagerort's columns;
    // 10 quantity, 20 size index, 7 product, 2 branch): one row per product and size of its
    // loose goods and branch and one row per container standing on it (its key in column 6, no
    // product, quantity 0). Column 2: the branch of reserved pieces, else the container's or place's
    // assignment, else the warehouse's only branch, else -1. False for an unknown place.
    virtual bool Lagerortinhalt_Lesen(const TIntTrio& ALagerort, TVRList& AListe)
    {
        NichtImplementiert("Lagerortinhalt_Lesen");
    }
    // Whether the container may be put onto the target: not onto itself or anything standing on
    // it, not into another warehouse, neither locked by another program, a target container
    // neither on transport nor with its slip printed. The reasons go to AMeldungen.
    virtual bool Behaelter_Zuordnung_Pruefen(const TIntTrio& ABehaelter, const TIntTrio& AZiel,
                                             TZAM_InfoMeldungListe& AMeldungen)
    {
        NichtImplementiert("Behaelter_Zuordnung_Pruefen");
    }
    // Moves the container with everything in and on it onto the target (after the test above);
    // whether it moved. The journal gets a row per product and size it carries (relocation kind 9).
    // ABuchen false only tests; ASchluessel is kept for callers (empty).
    virtual bool Behaelter_Umsetzen(const TIntTrio& ABehaelter, const TIntTrio& AZiel,
                                    TZAM_InfoMeldungListe& AMeldungen, bool ABuchen, const QString& ASchluessel)
    {
        NichtImplementiert("Behaelter_Umsetzen");
    }
    // Assigns the place (or container) to the branch (kind 0 and 2 of FilialZuordnung_Lesen); -1
    // removes it. Raises for an unknown place or a branch outside the place's warehouse.
    virtual void Lagerort_FilialeZuordnen(int AFiliale, const TIntTrio& ALagerort)
    {
        NichtImplementiert("Lagerort_FilialeZuordnen");
    }

    // The booking of a count of the place ALagerort (inventory or commissioning), stored whole or
    // not at all. The counted quantities per product and size replace the stock of the place's
    // loose goods and of every container whose content is counted; a product or size lying there
    // that was not counted counts as 0. Differences are taken against the stock read inside the
    // booking and booked as gains (66) or losses (62) with the branch stock in step: the branch of
    // the place's (a container's) assignment when it belongs to the warehouse, else losses from
    // the warehouse's branches in group order as far as their stock goes and gains to its first
    // branch; reserved pieces go last. Every listed container ends standing on the place (those
    // not listed stay where they are). A commissioning marks the place and every counted container
    // in operation; an inventory is closed with time and worker. The count lines are stored; the
    // journal rows carry the inventory key and the bracket's protocol key. Refused with the
    // reasons in AMeldungen and nothing stored: a place of another warehouse than ALager, a
    // commissioning of a place in operation, an inventory of a place not in operation or without
    // an open inventory, a place or container locked by another program, a quantity below 0 or
    // above 99999, a size outside 0 to 99, pieces under a container whose content is not counted.
    // Every counted container is in operation afterwards and its open inventories are closed too;
    // one listed but not counted keeps its stock and its open inventory. The journal's reference
    // type is 74, its key the place's inventory (null for a commissioning).
    //
    // The terminal form's list (flat): each container has a heading row (its key in AColBehId, no
    // product) and "J" in AColInvAnf when its content is counted; loose goods have an empty key.
    // AInventur: inventory (the place must be in operation) or commissioning (every container is
    // counted). In an inventory ALagerort may be a container counted on its own.
    virtual bool Inventur_Buchen_Form(bool AInventur, const TIntTrio& ALagerort, TZAM_InfoMeldungListe& AMeldungen,
                                      IZAM_LagerInventurServer& AInventurServer, const TIntPair& AMitarbeiter,
                                      int ALager, int AColBehId, int AColMenge, int AColGrIdx, int AColProdId,
                                      int AColInvAnf, const TVRList& AListe) = 0;
    // The handheld's tree: AKinder are the place row's children: article rows (no key) and
    // container rows (key in AColId, AColZaehlen true when its content is counted, its articles
    // as the row's children). Inventory or commissioning follows the place's operation state; a
    // counted container is booked under the place's inventory.
    virtual bool Inventur_Buchen_MDE(const TIntTrio& ALagerort, const TVRList& AKinder,
                                     TZAM_InfoMeldungListe& AMeldungen, IZAM_LagerInventurServer& AInventurServer,
                                     const TIntPair& AMitarbeiter, int ALager, int AColZaehlen, int AColId,
                                     int AColMenge, int AColGrIdx, int AColProdId) = 0;

    // Per warehouse with branches and per size: each product's stock on the warehouse's places and
    // containers against the sum of its branches' stock of the types goods keep on places (free
    // and blocked); where they differ, by product, warehouse and size. Read at once for the list.
    // With AGroessen (one per product of the list, a product listed once per size) only those
    // sizes are compared: a booking checks the sizes it moved.
    virtual QList<TZAM_LVLB_BF_Abweichung> LVLB_BF_Abweichungen(const QList<TInt32Trio>& AProdukte,
                                                                const QList<int>& AGroessen = {})
    {
        NichtImplementiert("LVLB_BF_Abweichungen");
    }

    // Every container and shipping staging place of the warehouse with a branch assignment, no
    // slip yet and at least one piece.
    virtual TZAM_Gitterbox_Filialzuordnung_Array Gitterbox_Filialzuordnungen(int ALager)
    {
        NichtImplementiert("Gitterbox_Filialzuordnungen");
    }
    // A container's task type: 2 when a task booked into it was created automatically, else 1.
    virtual int Behaelter_AufgabenTyp(const TIntTrio& ABehaelter) { NichtImplementiert("Behaelter_AufgabenTyp"); }

    // The checks of a customer-order booking (TQIV_ArtBuchBewegung), each when set.
    struct TArtBewegungPruefen
    {
        bool Bestand = true;  // the pieces lie on the source
        bool LVPB = true;     // so do their personalised entries (-1 on the source)
        bool Bewegung = true; // the order movement has that many open pieces for the target branch
    };
    // The booking of customer-order goods: every storage movement of the record moves its pieces
    // and personalised entries (owner kept); one journal row each with the order movement as
    // reference (its order line's type) and the record's two movement types. ABuchen false only
    // tests and writes nothing; the booking checks again and is stored whole. The reasons of a
    // refusal go to AMeldungen.
    virtual bool ArtBewegung_Buchen(const TQIV_Bewegung_BuchRec& ARec, bool ABuchen,
                                    const TArtBewegungPruefen& APruefen, TZAM_InfoMeldungListe& AMeldungen)
    {
        NichtImplementiert("ArtBewegung_Buchen");
    }

    // Order movements: the positions of an order line (zam_bnep) of a reference by movement type.
    // Fulfils AMenge pieces of the reference's open movements of the type, oldest first; false
    // (nothing written) with the reason when fewer are open.
    virtual bool Auftragsbewegung_Erfuellen(const TZAM_PersArt_ExtVerweis& AVerweis, int ABewTyp, int AMenge,
                                            TZAM_InfoMeldungListe& AMeldungen)
    {
        NichtImplementiert("Auftragsbewegung_Erfuellen");
    }
    // A movement of the type for the reference, under the order line of its movement of type
    // AVorlageTyp, from one branch to another; AErfuellt: passed through at once. False (nothing
    // written) with the reason when the reference has no movement of AVorlageTyp.
    virtual bool Auftragsbewegung_Anlegen(const TZAM_PersArt_ExtVerweis& AVerweis, int AVorlageTyp, int ABewTyp,
                                          int AVonFiliale, int AAnFiliale, int AMenge, bool AErfuellt,
                                          TZAM_InfoMeldungListe& AMeldungen)
    {
        NichtImplementiert("Auftragsbewegung_Anlegen");
    }

    // Allocation of stock to tasks for a pick list. A run begins with Allokation_Zuruecksetzen;
    // within it no piece is allocated twice. Free stock that no personalised entry holds, on
    // ordinary places of ALager, in containers on them and on the hall, none of them locked (also
    // by another program) nor prohibited for the article; at most ATask.Rest pieces. Route places
    // first in route order (position = route index from 1), then, unless ANurLaufweg, other places
    // (CZAM_LaufwegPos_AusserhalbLaufweg), the hall last (CZAM_LaufwegPos_Halle); by name within
    // a position.
    virtual void Allokation_Zuruecksetzen() = 0;
    // A hint before the tasks of a run: their article sizes' stock may be read at once.
    virtual void Allokation_Vorbereiten(const QList<QPair<TInt32Trio, int>>& AArtikel, int ALager) {}
    virtual QList<TZAM_AllokationsEintrag> Aufgabe_Allokieren(const TZAM_AufgabenAllokation& AAufgabe, int ALager,
                                                             bool ANurLaufweg,
                                                             const TZAM_LaufwegVerbotDict* AVerbote) = 0;

    // The delivery of positions of the customer-order document ABelegId, stored whole or not at
    // all. Every piece reserved for one of the references AVerweise (kind 1) that lies on a
    // shipping or customer staging place of ALager (areas 2 and 4, never the default
    // customer-order place), in the container ABehaelter (null: none), or in anything standing on
    // them, leaves the warehouse with its personalised stock: one movement and journal row per
    // place, product, size and branch the pieces are reserved for, whose stock (BF) falls. Each
    // reference's open order movements (type 24) count the pieces as delivered and are fulfilled
    // up to what was delivered, so a movement a chain fulfilled before closes nothing again.
    // The document's customer staging places in ALager that hold none of its pieces afterwards
    // lose their assignment; its phase becomes delivered once no movement of a position not
    // cancelled stays open (ALieferung.Geliefert). Refused with the reason and nothing stored: an
    // unknown document, a place locked by another program, stock that another device took first.
    virtual bool Beleg_Ausliefern(const TIntTrio& ABelegId, const QList<TZAM_PersArt_ExtVerweis>& AVerweise, int ALager,
                                  const TIntTrio& ABehaelter, const TIntPair& AMitarbeiter,
                                  TZAM_BelegLieferung& ALieferung, TZAM_InfoMeldungListe& AMeldungen)
    {
        NichtImplementiert("Beleg_Ausliefern");
    }

    // The booking of a task (re-sorting and customer orders): the physical movement, the
    // shortfall and the order-line correction, each when its switch is set, and the task's
    // fulfilment. ADruckAufgabeBenoetigt asks for a print task; AAufgabeGeloescht tells whether
    // the task went with it.
    virtual bool Aufgabe_Buchen(TZAM_Lager_BEW& ALagerbewegung_physisch, TQIV_AufgabenZeile& AAufgabenzeile,
                                TZAM_Lager_BEW& ALagerbewegung_Fehlmenge,
                                TZAM_Aufgabe_Erfuellen_Daten& AErfuellungsdaten_Fehlmenge,
                                bool AMitAufgaben_Erfuellung_Fehl, TZAM_Lager_BNE_Korrektur& ALagerBNE_physisch,
                                TZAM_Lager_BNE_Korrektur& ALagerBNE_Korrektur, bool AMitFehlmenge,
                                bool AMitLagerbewegung_physisch, bool AMitBNEKorrektur, bool AAufgabe_Nicht_Loeschen,
                                bool ADruckAufgabeBenoetigt, TZAM_InfoMeldungListe* AMeldungen,
                                bool& AAufgabeGeloescht) = 0;

private:
    [[noreturn]] static void NichtImplementiert(const char* AName)
    {
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_FktNichtImplementiert, {},
                             QStringLiteral("IZAM_LagerBewegungEditServer.") + QLatin1String(AName));
    }
};

// Holds the movement service's readings for the life of one booking (Vorrat_Halten).
class TZAM_BewegungsVorrat
{
public:
    explicit TZAM_BewegungsVorrat(IZAM_LagerBewegungEditServer& AServer) : S(AServer) { S.Vorrat_Halten(true); }
    ~TZAM_BewegungsVorrat() { S.Vorrat_Halten(false); }
    TZAM_BewegungsVorrat(const TZAM_BewegungsVorrat&) = delete;
    TZAM_BewegungsVorrat& operator=(const TZAM_BewegungsVorrat&) = delete;

private:
    IZAM_LagerBewegungEditServer& S;
};
