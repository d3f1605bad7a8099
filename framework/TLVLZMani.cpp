/*
 * Manages which storage places and containers belong to which customer order. Assignments are read
 * and written through IZAM_LVLZServer, customer references are turned into order keys through the
 * document service, and container master data come from the warehouse service. Each service is
 * created on first use and kept in the object, so one instance reuses its services across calls.
 * Most methods clear their out-parameters first and answer false for null keys. BelegId_4_Verweis
 * is the shared step from a reference to an order, and KundenVBS_4_Beleg_Zuteilen hands out
 * customer places.
 */
#include "TLVLZMani.h"

#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_LVLZServer.h"
#include "IZAM_LagerEditServer.h"
#include "TIntQuad.h"
#include "TVRList.h"
#include "ZAMInfoKoords.h"
#include "ZAMKuBeVBSListeSpalten.h"

TLVLZMani::TLVLZMani() = default;
TLVLZMani::~TLVLZMani() = default;

// The service is created on the first call and reused afterwards.
IZAM_LVLZServer& TLVLZMani::Server()
{
    if (!FServer)
        FServer = Glob_WWSServerFactoryClass().Create<IZAM_LVLZServer>();
    return *FServer;
}

IZAM_BelegEditServer& TLVLZMani::BelegServer()
{
    // The documents are an optional module: without it a lookup cannot answer at all.
    if (!FBelegServer && Glob_ServerFactoryClass().Verfuegbar<IZAM_BelegEditServer>())
        FBelegServer = Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>();
    // While the module is absent, every call checks availability again and raises.
    if (!FBelegServer)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("BelegEditServer"),
                             QStringLiteral("TLVLZMani.BelegServer"));
    return *FBelegServer;
}

IZAM_LagerEditServer& TLVLZMani::LagerServer()
{
    if (!FLagerServer)
        FLagerServer = Glob_WWSServerFactoryClass().Create<IZAM_LagerEditServer>();
    return *FLagerServer;
}

// Only KuBe references with an id resolve; any other reference answers the null key. The position
// key is built from the reference's Id and Nummer.
TIntTrio TLVLZMani::BelegId_4_Verweis(const TZAM_PersArt_ExtVerweis& AVerweis)
{
    TIntTrio beleg;
    if (AVerweis.Kennung != CZAM_PersArtExt_KuBe || AVerweis.Id.IsNull())
        return beleg;
    // The key is reset, so a failed lookup always answers null.
    if (!BelegServer().BelegId_4_Position(QuadAusTrio(AVerweis.Id, AVerweis.Nummer), 0, beleg, 0))
        beleg = TIntTrio();
    return beleg;
}

bool TLVLZMani::ExtVerweis_u_VerfKombiId_4_Lagerort(TZAM_PersArt_ExtVerweis& AVerweis, TIntTrio& AVerfKombiId,
                                                    int& AAuftragsTyp, int& AStatus, const TIntTrio& ALagerort)
{
    AVerweis.Clear();
    AVerfKombiId = TIntTrio();
    AAuftragsTyp = AStatus = 0;
    TZAM_LVLZ_Zuordnung z;
    // A null place, or a place without an assignment, answers false with every output cleared.
    if (ALagerort.IsNull() || !Server().Zuordnung_Lesen(ALagerort, z))
        return false;
    AVerweis = z.Verweis;
    AVerfKombiId = z.VerfKombiId;
    AAuftragsTyp = z.AuftragsTyp;
    AStatus = z.Status;
    return true;
}

void TLVLZMani::Lagerort_Verweis_Loeschen(const TIntTrio& ALagerort)
{
    if (!ALagerort.IsNull())
        Server().Zuordnung_Loeschen(ALagerort);
}

TQIV_Behaelter_Status TLVLZMani::Lagerort_Status_Ermitteln(const TIntTrio& ALagerort)
{
    TZAM_LVLZ_Zuordnung z;
    // A null place or a place without an assignment reports bhsUnbekannt. Otherwise the stored
    // status is cast to the enum.
    if (ALagerort.IsNull() || !Server().Zuordnung_Lesen(ALagerort, z))
        return bhsUnbekannt;
    return TQIV_Behaelter_Status(z.Status);
}

bool TLVLZMani::Behaelter_Fertig_Setzten(const TIntTrio& ABehaelter)
{
    // This is a read-modify-write: only the status changes, and the reference, combination and
    // order type are kept.
    TZAM_LVLZ_Zuordnung z;
    if (ABehaelter.IsNull() || !Server().Zuordnung_Lesen(ABehaelter, z))
        return false;
    z.Status = bhsFertig;
    Server().Zuordnung_Schreiben(ABehaelter, z);
    return true;
}

bool TLVLZMani::Behaelter_Voll_Setzten(const TIntTrio& ABehaelter)
{
    TZAM_LVLZ_Zuordnung z;
    // Unlike Behaelter_Fertig_Setzten, this also needs an assignment whose reference has an id.
    if (ABehaelter.IsNull() || !Server().Zuordnung_Lesen(ABehaelter, z) || z.Verweis.Id.IsNull())
        return false;
    z.Status = bhsVoll;
    Server().Zuordnung_Schreiben(ABehaelter, z);
    return true;
}

bool TLVLZMani::BelegDaten_4_Lagerort(QString& ABelegNr, QString& AVerfKombiText, int& AAuftragsTyp,
                                      QString& ADatumText, const TIntTrio& ALagerort)
{
    ABelegNr.clear();
    AVerfKombiText.clear();
    ADatumText.clear();
    AAuftragsTyp = 0;
    TZAM_LVLZ_BelegDaten d;
    if (ALagerort.IsNull() || !Server().BelegDaten_Lesen(ALagerort, d))
        return false;
    ABelegNr = d.BelegNr;
    AVerfKombiText = d.VerfKombiName;
    AAuftragsTyp = d.AuftragsTyp;
    // Only the date part is shown, as dd.MM.yyyy.
    ADatumText = d.Datum.date().toString(QStringLiteral("dd.MM.yyyy"));
    return true;
}

bool TLVLZMani::Behaelter_ZuordnenZu_Beleg(const TIntTrio& ALagerort, const TIntTrio& ABelegId,
                                           const TIntTrio& AVerfKombiId, int AAuftragsTyp, int AStatus)
{
    if (ALagerort.IsNull() || ABelegId.IsNull())
        return false;
    // This overwrites any earlier assignment of the place. It stores an order-level KuBe reference
    // with number 0, not a position reference.
    Server().Zuordnung_Schreiben(ALagerort, {TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, ABelegId, 0),
                                             AVerfKombiId, AAuftragsTyp, AStatus});
    return true;
}

bool TLVLZMani::Behaelter_Exists_4_ExtVerweis_u_VerfKombiId(TZAM_Behaelter& ABehaelter, TIntTrio& ABehaelterId,
                                                            TQIV_Behaelter_Status AStatus, const TIntTrio& AVerfKombiId,
                                                            const TZAM_PersArt_ExtVerweis& AVerweis)
{
    ABehaelter = TZAM_Behaelter();
    ABehaelterId = TIntTrio();
    // The container is looked up by the order's own reference, so the reference of any position of
    // the same order finds the same container.
    const TIntTrio beleg = BelegId_4_Verweis(AVerweis);
    if (beleg.IsNull())
        return false;
    TIntTrio id;
    if (!Server().Behaelter_4_Verweis(TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, beleg, 0), AVerfKombiId,
                                      int(AStatus), id))
        return false;
    // The record as the master data hold it; a place without container record still has its
    // key and name.
    TZAM_Lagerort_Info info;
    // When the place info reads but has no container record, the key and the place name are filled
    // in here.
    if (LagerServer().LagerortInfo_Lesen(id, info, TQIV_Lagerort_Info_Optionen::Defaults()) &&
        !LagerServer().Behaelter_Lesen(info, ABehaelter)) {
        ABehaelter.Id = id;
        ABehaelter.Name = info.Name;
    }
    // If the place info could not be read either, only the key is filled and the name stays empty.
    if (ABehaelter.Id.IsNull())
        ABehaelter.Id = id;
    ABehaelterId = id;
    return true;
}

bool TLVLZMani::Behaelter_ZuordnenZu_KubeBelegId_u_VerfKombiId(const TZAM_PersArt_ExtVerweis& AVerweis,
                                                               bool AVerweisPruefen, const TIntTrio& ABehaelter,
                                                               const TIntTrio& ABelegId, const TIntTrio& AVerfKombiId,
                                                               int AAuftragsTyp, bool AOffen)
{
    if (ABehaelter.IsNull() || ABelegId.IsNull())
        return false;
    // With AVerweisPruefen set, the reference must lead to this very order.
    if (AVerweisPruefen && BelegId_4_Verweis(AVerweis) != ABelegId)
        return false;
    // The service's answer is returned. The status is bhsOffen when AOffen is set and bhsUnbekannt
    // otherwise.
    return Server().Zuordnung_Anlegen(ABehaelter,
                                      {TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, ABelegId, 0),
                                       AVerfKombiId, AAuftragsTyp, int(AOffen ? bhsOffen : bhsUnbekannt)});
}

bool TLVLZMani::KundenVBS_4_ExtVerweis(const TZAM_PersArt_ExtVerweis& AVerweis, int ALager, int AAuftragsTyp,
                                       TZAM_Lagervorrichtung& AKundenVBS, TIntTrio& ABelegId, bool& AErsterArtikel)
{
    AKundenVBS.Clear();
    AErsterArtikel = false;
    ABelegId = BelegId_4_Verweis(AVerweis);
    // A reference that resolves to no order never reaches the allocation.
    return !ABelegId.IsNull() && KundenVBS_4_Beleg_Zuteilen(ABelegId, ALager, AAuftragsTyp, AKundenVBS, AErsterArtikel);
}

bool TLVLZMani::KundenVBS_4_KubeBelegId(TZAM_Lagervorrichtung& AKundenVBS, TZAM_PersArt_ExtVerweis& AVerweis,
                                        bool& AErsterArtikel, const TIntTrio& ABelegId, int ALager, int AAuftragsTyp)
{
    AKundenVBS.Clear();
    AErsterArtikel = false;
    // AVerweis is set even when the call then answers false.
    AVerweis = TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, ABelegId, 0);
    // A place is never handed to a document that does not exist.
    if (ABelegId.IsNull() || BelegServer().Beleg_Phase(ABelegId) == 0)
        return false;
    return KundenVBS_4_Beleg_Zuteilen(ABelegId, ALager, AAuftragsTyp, AKundenVBS, AErsterArtikel);
}

bool TLVLZMani::KundenVBS_4_Beleg_Zuteilen(const TIntTrio& ABelegId, int ALager, int AAuftragsTyp,
                                           TZAM_Lagervorrichtung& AKundenVBS, bool& AErsterArtikel)
{
    // A place this order already holds in ALager is returned first, and AErsterArtikel stays
    // false.
    if (Server().KundenVBS_4_Beleg(ALager, ABelegId, AKundenVBS))
        return true;
    const TZAM_LVLZ_Zuordnung zuordnung{TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, ABelegId, 0),
                                        TIntTrio(), AAuftragsTyp, 0};
    // Free places are tried in list order. The first successful claim makes this the order's first
    // article.
    for (const TZAM_Lagervorrichtung& platz : Server().KundenVBS_Freie(ALager, 0)) {
        if (Server().KundenVBS_Zuordnen(platz.Id, zuordnung, true)) {
            AKundenVBS = platz;
            AErsterArtikel = true;
            return true;
        }
        // Another device was faster; it may have given this very order a place.
        if (Server().KundenVBS_4_Beleg(ALager, ABelegId, AKundenVBS))
            return true;
    }
    // No place was free, or every claim and recheck failed.
    return false;
}

bool TLVLZMani::KundenVBS_Exists_4_ExtVerweis(TZAM_Lagervorrichtung& AKundenVBS, TIntTrio& ABelegId,
                                              const TZAM_PersArt_ExtVerweis& AVerweis)
{
    AKundenVBS.Clear();
    ABelegId = BelegId_4_Verweis(AVerweis);
    // This only looks up a place and never allocates one.
    return !ABelegId.IsNull() && Server().KundenVBS_4_Beleg(0, ABelegId, AKundenVBS);
}

bool TLVLZMani::KundenVBS_FreieVorhanden(int ALager)
{
    // True as soon as the service lists any free place in ALager.
    return !Server().KundenVBS_Freie(ALager, 1).isEmpty();
}

bool TLVLZMani::KundenVBS_ZuordnenZu_KubeBelegId(const TZAM_PersArt_ExtVerweis& AVerweis, int AAuftragsTyp,
                                                 const TIntTrio& ABelegId, const TIntTrio& ALagerort)
{
    if (ALagerort.IsNull() || ABelegId.IsNull())
        return false;
    // An undefined reference skips the check. A defined one must resolve to ABelegId.
    if (AVerweis.Defined() && BelegId_4_Verweis(AVerweis) != ABelegId)
        return false;
    return Server().KundenVBS_Zuordnen(
        ALagerort, {TZAM_PersArt_ExtVerweis::Construct(CZAM_PersArtExt_KuBe, ABelegId, 0), TIntTrio(), AAuftragsTyp, 0},
        false);
}

bool TLVLZMani::Bestand_Komplett_Auf_KundenVBS(TIntTrio& ABelegId, const TIntTrio& AKubeBelegId,
                                               const TIntTrio& ALagerort)
{
    return Bestand_Komplett_Auf_Lagerorten(ABelegId, AKubeBelegId, {ALagerort});
}

int TLVLZMani::Fehlmenge_Auf_Lagerorten(const TIntTrio& ABelegId, const QList<TIntTrio>& ALagerorte)
{
    // Answers -1 when the service returns no positions. Otherwise it sums each position's
    // shortfall, with surplus never offsetting another position. For example, ordered 5 with 3 on
    // the places and ordered 2 with 4 give 2 + 0 = 2.
    const QList<TZAM_LVLZ_PositionsStand> stand = Server().Beleg_Auf_Lagerorten(ABelegId, ALagerorte);
    if (stand.isEmpty())
        return -1;
    int fehlt = 0;
    for (const TZAM_LVLZ_PositionsStand& p : stand)
        fehlt += qMax(0, p.Bestellt - p.AufLagerorten);
    return fehlt;
}

bool TLVLZMani::Bestand_Komplett_Auf_Lagerorten(TIntTrio& ABelegId, const TIntTrio& AKubeBelegId,
                                                const QList<TIntTrio>& ALagerorte)
{
    ABelegId = TIntTrio();
    QList<TIntTrio> orte;
    // Null places are dropped. If none remain, the answer is false without asking the service.
    for (const TIntTrio& o : ALagerorte)
        if (!o.IsNull())
            orte.append(o);
    // Only a shortfall of exactly 0 counts, so the unknown -1 is false as well.
    if (AKubeBelegId.IsNull() || orte.isEmpty() || Fehlmenge_Auf_Lagerorten(AKubeBelegId, orte) != 0)
        return false;
    ABelegId = AKubeBelegId;
    return true;
}

bool TLVLZMani::Bestellung_Komplett_Auf_Lagerort(TIntTrio& ABelegId, int& AArtikelAnzahl, const TIntTrio& ALagerort,
                                                  const TIntTrio& ABestellung)
{
    ABelegId = TIntTrio();
    if (ALagerort.IsNull() || !Bestellung_Komplett_Auf_Lagerorten(ABestellung, AArtikelAnzahl, {ALagerort}))
        return false;
    ABelegId = ABestellung;
    return true;
}

bool TLVLZMani::Bestellung_Komplett_Auf_Lagerorten(const TIntTrio& ABelegId, int& AArtikelAnzahl,
                                                   const QList<TIntTrio>& ALagerorte)
{
    AArtikelAnzahl = 0;
    if (ABelegId.IsNull())
        return false;
    const QList<TZAM_LVLZ_PositionsStand> stand = Server().Beleg_Auf_Lagerorten(ABelegId, ALagerorte);
    // The order is complete when the service returns positions and no position's open quantity
    // exceeds what lies on the places; this compares Offen, not Bestellt. AArtikelAnzahl sums
    // Bestellt even when the order is incomplete. For example, ordered 4 with 1 open and 1 on the
    // places, plus ordered 2 with 2 open and none on the places, give a count of 6 and false.
    bool komplett = !stand.isEmpty();
    for (const TZAM_LVLZ_PositionsStand& p : stand) {
        AArtikelAnzahl += p.Bestellt;
        if (p.Offen > p.AufLagerorten)
            komplett = false;
    }
    return komplett;
}

int TLVLZMani::Bestand_Fehlmenge_Auf_KundenVBS(const TIntTrio& ABelegId, const TIntTrio& ALagerort)
{
    // Null keys answer -1, the same as an unknown order.
    if (ABelegId.IsNull() || ALagerort.IsNull())
        return -1;
    return Fehlmenge_Auf_Lagerorten(ABelegId, {ALagerort});
}

bool TLVLZMani::Zugeordnete_KVB_Ermitteln(TVRList& AListe, int ALager)
{
    // Read first: a failed read leaves the list as it was.
    const QList<TZAM_KundenVBS_Beleg> plaetze = Server().KundenVBS_Zugeordnete(ALager);
    // Columns are rebuilt from the shared column table, and then "Kunde" and "Stück" are appended.
    AListe.ColumnsClear();
    for (const TQIV_KuBeVBSListe_SpaltenInfo& s : CQIV_KuBeVBSListe_SpaltenInfo)
        AListe.ColumnAdd(s.Caption, s.Typ, s.Breite, s.Sichtbar);
    AListe.ColumnAdd(QStringLiteral("Kunde"), vrtString, 140);
    AListe.ColumnAdd(QStringLiteral("Stück"), vrtInteger, 50, true, Qt::AlignRight | Qt::AlignVCenter);
    for (const TZAM_KundenVBS_Beleg& p : plaetze) {
        // Each row array comes from the list's columns and is filled by the shared column
        // constants.
        TVRArray zeile = AListe.VRArray_ForRowAdd_Generate();
        zeile[CQIV_KuBeVBSListe_Lagerort].Setzen(vrtString, p.Platz.Name);
        zeile[CQIV_KuBeVBSListe_BelegNr].Setzen(vrtString, p.BelegNr);
        zeile[CQIV_KuBeVBSListe_BelegId].Setzen(vrtIntTrio, p.BelegId);
        zeile[CQIV_KuBeVBSListe_Kunde].Setzen(vrtString, p.KundeName);
        zeile[CQIV_KuBeVBSListe_Stueck].Setzen(vrtInteger, p.Stueck);
        AListe.RowAdd(std::move(zeile));
    }
    // With no assigned places the answer is false, and the list keeps its fresh columns with no
    // rows.
    return !plaetze.isEmpty();
}
