// The movement service's bookings. Each runs in a bracket of its own under a savepoint: a refusal
// rolls back to the savepoint and answers false, the caller's bracket goes on.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "EZAM_Exception.h"
#include "IZAM_Buchung.h"
#include "TZAM_Bestandsplan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_GanzOderGarNicht.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Lagerort_Info.h"
#include "TZAM_Lagersperren.h"
#include "TZAM_Werteliste.h"
#include "ZAMBestandsarten.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

namespace {

constexpr int COperationsArt = 69; // movement bookings
// Prefix of the operation names handed to the bracket, joined with the method's name.
const QString CKlasse = QStringLiteral("TZAM_LagerBewegungEditServerSql.");

// Three bind values in the order of CIdGleich.
QVariantList Werte(const TIntTrio& AId)
{
    return {AId.Id1, AId.Id2, AId.Id3};
}

const QString CIdGleich = QStringLiteral("id1 = ? AND id2 = ? AND id3 = ?");

// Key of a tbBestand change: place, product, size, then stock type.
QList<int> BestandSchluessel(const TIntTrio& AOrt, const TZAM_Lager_BEW& ABew, int ATyp)
{
    return {AOrt.Id1, AOrt.Id2, AOrt.Id3, ABew.ProduktId.Id1, ABew.ProduktId.Id2, ABew.ProduktId.Id3, ABew.GrInd, ATyp};
}

// Key of a tbBF change. Here the size comes last, after branch and type, unlike in
// BestandSchluessel.
QList<int> BFSchluessel(const TZAM_Lager_BEW& ABew, int AFiliale, int ATyp)
{
    return {ABew.ProduktId.Id1, ABew.ProduktId.Id2, ABew.ProduktId.Id3, AFiliale, ATyp, ABew.GrInd};
}

// Returns false so that a check can add its message and refuse in a single return. The text is the
// message's only argument.
bool KorrekturFehler(TZAM_InfoMeldungListe& AMeldungen, const QString& AText)
{
    AMeldungen.Meldung_Add(CZAM_Info_Lagbew_KorrekturUngueltig, {AText});
    return false;
}

} // namespace

bool TZAM_LagerBewegungEditServerSql::Lagerbewegung_Buchen(TZAM_Lager_BEW& ABew, bool ABuchen,
                                                           TZAM_InfoMeldungListe* AMeldungen)
{
    // A plain movement: no correction, relocation kind 0, and branch -1, which no check in
    // Eigentuemer or Empfaenger accepts as a branch.
    return Buchung(QStringLiteral("Lagerbewegung_Buchen"), ABew, nullptr, 0, -1, ABuchen, AMeldungen);
}

bool TZAM_LagerBewegungEditServerSql::UmlagerBewegung_Buchen(TZAM_Lager_BEW& ABew, TZAM_Lager_BNE_Korrektur& AKorrektur,
                                                             int AUmlagerungsArt, int ABuchungsFiliale,
                                                             int /*AAktLager*/, bool ABuchen,
                                                             TZAM_InfoMeldungListe* AMeldungen)
{
    // AAktLager goes unused. The booking branch becomes the branch that Eigentuemer and Empfaenger
    // try first.
    return Buchung(QStringLiteral("UmlagerBewegung_Buchen"), ABew, &AKorrektur, AUmlagerungsArt, ABuchungsFiliale,
                   ABuchen, AMeldungen);
}

bool TZAM_LagerBewegungEditServerSql::Bestandskorrektur_Buchen(TZAM_Lager_BEW& ABew,
                                                               TZAM_Lager_BNE_Korrektur& AKorrektur, bool ABuchen,
                                                               TZAM_InfoMeldungListe* AMeldungen)
{
    return Buchung(QStringLiteral("Bestandskorrektur_Buchen"), ABew, &AKorrektur, 0, -1, ABuchen, AMeldungen);
}

bool TZAM_LagerBewegungEditServerSql::Buchung(const QString& AName, TZAM_Lager_BEW& ABew,
                                              const TZAM_Lager_BNE_Korrektur* AKorrektur, int AUmlagerungsArt,
                                              int AFiliale, bool ABuchen, TZAM_InfoMeldungListe* AMeldungen)
{
    // A caller passing no list gets a local one, so the refusals below always have a list to write
    // to.
    TZAM_InfoMeldungListe eigene;
    TZAM_InfoMeldungListe& meldungen = AMeldungen ? *AMeldungen : eigene;
    // A quantity of zero or less is refused before anything is read.
    if (ABew.Menge <= 0) {
        meldungen.Meldung_Add(CZAM_Info_Lagbew_MengeUngueltig, {QString::number(ABew.Menge)});
        return false;
    }
    // Check only: the plan is built and tested with Pruefen. Nothing is executed and no journal
    // row is written.
    if (!ABuchen) {
        TZAM_Bestandsplan plan;
        return Planen(ABew, AKorrektur, AFiliale, plan, meldungen) && plan.Pruefen(FDb, meldungen);
    }

    // The journal row is written only after the plan has executed, inside the same bracket.
    return GanzOderGarNicht(AName, [&] {
        TZAM_Bestandsplan plan;
        const bool ok = Planen(ABew, AKorrektur, AFiliale, plan, meldungen) && plan.Ausfuehren(FDb, meldungen);
        if (ok)
            Journal(ABew, AKorrektur, AUmlagerungsArt);
        return ok;
    });
}

bool TZAM_LagerBewegungEditServerSql::GanzOderGarNicht(const QString& AName, const std::function<bool()>& ARumpf)
{
    // Hands the operation kind, the class-qualified name and the prefix zam_bewegung_ to
    // zam_GanzOderGarNicht together with the body.
    return zam_GanzOderGarNicht(FDb, COperationsArt, CKlasse + AName, QStringLiteral("zam_bewegung_"), ARumpf);
}

// Records each change in APlan and refuses with a message at the first failed check. The order is:
// read both places and check them for foreign locks, check the target size, then place stock,
// reservations, and finally branch stock according to the correction kind.
bool TZAM_LagerBewegungEditServerSql::Planen(const TZAM_Lager_BEW& ABew, const TZAM_Lager_BNE_Korrektur* AKorrektur,
                                             int AFiliale, TZAM_Bestandsplan& APlan, TZAM_InfoMeldungListe& AMeldungen)
{
    const bool von = ABew.VonLagerortId.Defined();
    const bool an = ABew.AnLagerortId.Defined();
    const int art = AKorrektur ? AKorrektur->KorrekturArt : CZAM_Korrektur_Keine;
    // Only a slip accepted at once, or its missing rest written off, books without any place.
    if (!von && !an && art != CZAM_Korrektur_AusTransport && art != CZAM_Korrektur_TransportFehlmenge)
        return KorrekturFehler(AMeldungen, QStringLiteral("weder Von- noch An-Lagerort"));
    TOrt vonOrt, anOrt;
    // Each side that is given is read and lock-checked in turn, the from side first. The tuple
    // copies the flag and id and points at the TOrt to fill.
    for (auto [gesetzt, id, ort] :
         {std::tuple(von, ABew.VonLagerortId, &vonOrt), std::tuple(an, ABew.AnLagerortId, &anOrt)}) {
        if (!gesetzt)
            continue;
        if (!Ort_Lesen(id, *ort)) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_LagerortUnbekannt, {id.ToText()});
            return false;
        }
        if (FremdGesperrt(*ort, AMeldungen))
            return false;
    }

    // Stock rows name an article size: goods of a size that does not exist are refused, not raised.
    if (an && !Groesse_Vorhanden(ABew.ProduktId, ABew.GrInd)) {
        AMeldungen.Meldung_Add(CZAM_Info_Lagbew_GroesseUnbekannt,
                               {ABew.ProduktId.ToText(), QString::number(ABew.GrInd)});
        return false;
    }

    const int menge = ABew.Menge;
    const QString artikel = ABew.ProduktId.ToText();
    const QString groesse = QString::number(ABew.GrInd);
    // The stock type follows the place's area. Example: 3 pieces from A to B change A's key by -3
    // and B's key by +3, each under its own type.
    const int vonTyp = von ? Bestandstyp(vonOrt.Bereich) : 0;
    const int anTyp = an ? Bestandstyp(anOrt.Bereich) : 0;
    // The from side carries a refusal message for too little stock. The to side's change carries
    // none.
    if (von)
        APlan.Aendern(TZAM_Bestandsplan::tbBestand, BestandSchluessel(vonOrt.Id, ABew, vonTyp), -menge,
                      CZAM_Info_Lagbew_BestandReichtNicht,
                      {QString::number(menge), artikel, groesse, vonOrt.Id.ToText()});
    // Pieces into a pseudo container leave the warehouse: the container keeps nothing.
    if (an && art != CZAM_Korrektur_PseudoBehaelter)
        APlan.Aendern(TZAM_Bestandsplan::tbBestand, BestandSchluessel(anOrt.Id, ABew, anTyp), menge, {}, {});

    for (const TZAM_LVPB_Daten& d : ABew.LVPB) {
        // Zero lines are skipped before the checks, so their sign and place are never tested.
        if (d.Menge == 0)
            continue;
        // Reservations move only between the movement's own places.
        const bool eigenerOrt = (von && d.LagerortId == vonOrt.Id) || (an && d.LagerortId == anOrt.Id);
        if (d.Menge < 0 || (d.Vorzeichen != 1 && d.Vorzeichen != -1) || !eigenerOrt)
            return KorrekturFehler(
                AMeldungen, QStringLiteral("Reservierung mit Menge %1, Vorzeichen %2").arg(d.Menge).arg(d.Vorzeichen));
        const TZAM_PersArt_ExtVerweis verweis =
            TZAM_PersArt_ExtVerweis::Construct(d.VerweisArt, d.VerweisId, d.VerweisNummer);
        // The delta is the sign times the quantity, widened to 64 bits. Example: sign -1 with
        // quantity 2 gives -2 on the reservation of that reference, product, size and branch at
        // that place.
        APlan.Aendern(TZAM_Bestandsplan::tbLVPB,
                      {d.LagerortId.Id1, d.LagerortId.Id2, d.LagerortId.Id3, ABew.ProduktId.Id1, ABew.ProduktId.Id2,
                       ABew.ProduktId.Id3, ABew.GrInd, d.VerweisArt, d.VerweisId.Id1, d.VerweisId.Id2, d.VerweisId.Id3,
                       d.VerweisNummer, d.Filiale},
                      qint64(d.Vorzeichen) * d.Menge, CZAM_Info_Lagbew_ReservierungReichtNicht,
                      {verweis.ToText(), QString::number(d.Menge), artikel, groesse, d.LagerortId.ToText()});
    }

    // The branches' stock. A correction names the branches whose stock changes; without one the
    // owner stays, and only goods entering or leaving the warehouse (or changing their stock
    // type) change the stock of their owning branches.
    const auto bf = [&](int AFil, int ATyp, qint64 ADelta) {
        APlan.Aendern(TZAM_Bestandsplan::tbBF, BFSchluessel(ABew, AFil, ATyp), ADelta,
                      CZAM_Info_Lagbew_FilialbestandReichtNicht,
                      {QString::number(menge), artikel, groesse, QString::number(AFil)});
    };
    // -1 without a correction; the checks below treat any negative value as no branch.
    const int vonFil = AKorrektur ? AKorrektur->VonFiliale : -1;
    const int anFil = AKorrektur ? AKorrektur->AnFiliale : -1;
    switch (art) {
    case CZAM_Korrektur_Keine: {
        // Within one warehouse ownership stays as it is. Only a type change between the two places
        // moves each owner's part from vonTyp to anTyp; equal types change no branch stock.
        if (von && an && vonOrt.Lager == anOrt.Lager) {
            if (vonTyp != anTyp)
                for (const auto& [fil, n] : Eigentuemer(vonOrt, vonTyp, menge, AFiliale, ABew, APlan)) {
                    bf(fil, vonTyp, -n);
                    bf(fil, anTyp, n);
                }
            break;
        }
        // Across warehouses, or with only one side given, the from side's owners lose their parts
        // and the target's receiving branch gains all of menge. Empfaenger returns -1 for a
        // warehouse without branches, and then nothing is added.
        if (von)
            for (const auto& [fil, n] : Eigentuemer(vonOrt, vonTyp, menge, AFiliale, ABew, APlan))
                bf(fil, vonTyp, -n);
        if (an)
            if (const int fil = Empfaenger(anOrt, AFiliale); fil >= 0)
                bf(fil, anTyp, menge);
        break;
    }
    case CZAM_Korrektur_Filialtransfer: {
        // A side the booking leaves open is the warehouse's: goods into a wormhole leave their
        // owners (as any booking from the place finds them), goods out of one reach the branch
        // the target place stands for.
        TEigentuemer abgeber{{vonFil, menge}};
        // Without a from branch, the owners of the free stock at the from place are found as in
        // any booking, with no preferred branch.
        if (vonFil < 0 && von)
            abgeber = Eigentuemer(vonOrt, CZAM_ArtBestTyp_Frei, menge, -1, ABew, APlan);
        const int empfaenger = anFil < 0 && an ? Empfaenger(anOrt, -1) : anFil;
        // Example: no from branch and no from place leave {(-1, menge)}, which is refused here. A
        // warehouse without branches gives an empty owner list, which is refused too.
        if (abgeber.isEmpty() || abgeber.first().first < 0 || empfaenger < 0)
            return KorrekturFehler(AMeldungen, QStringLiteral("Filialtransfer ohne Von- oder An-Filiale"));
        for (const auto& [fil, n] : abgeber)
            bf(fil, CZAM_ArtBestTyp_Frei, -n);
        bf(empfaenger, CZAM_ArtBestTyp_Frei, menge);
        break;
    }
    case CZAM_Korrektur_PseudoBehaelter:
        // The from branch loses stock of the place's type and the to branch gains free stock. The
        // target place itself was given no stock above.
        if (vonFil < 0 || anFil < 0 || !von)
            return KorrekturFehler(AMeldungen, QStringLiteral("Pseudobehälter braucht Von-Lagerort und beide Filialen"));
        bf(vonFil, vonTyp, -menge);
        bf(anFil, CZAM_ArtBestTyp_Frei, menge);
        break;
    case CZAM_Korrektur_InGeblockt:
    case CZAM_Korrektur_AusGeblockt: {
        if (vonFil < 0)
            return KorrekturFehler(AMeldungen, QStringLiteral("geblockte Ware ohne Filiale"));
        // Both changes hit the from branch: InGeblockt moves menge from free to blocked stock,
        // AusGeblockt moves it back.
        const bool hinein = art == CZAM_Korrektur_InGeblockt;
        bf(vonFil, hinein ? CZAM_ArtBestTyp_Frei : CZAM_ArtBestTyp_Geblockt, -menge);
        bf(vonFil, hinein ? CZAM_ArtBestTyp_Geblockt : CZAM_ArtBestTyp_Frei, menge);
        break;
    }
    case CZAM_Korrektur_FehlmengeErfuellt:
    case CZAM_Korrektur_FehlmengeErfuellt24:
    case CZAM_Korrektur_InventurMinus:
        // These three kinds only take stock from the from branch, under the from place's type.
        if (vonFil < 0 || !von || an)
            return KorrekturFehler(AMeldungen, QStringLiteral("Inventurabgang braucht Filiale und nur Von-Lagerort"));
        bf(vonFil, vonTyp, -menge);
        break;
    case CZAM_Korrektur_InventurPlus:
        // The gain goes to the branch named in VonFiliale, under the target place's type.
        if (vonFil < 0 || !an || von)
            return KorrekturFehler(AMeldungen, QStringLiteral("Inventurzugang braucht Filiale und nur An-Lagerort"));
        bf(vonFil, anTyp, menge);
        break;
    case CZAM_Korrektur_AufTransport:
        if (vonFil < 0 || anFil < 0 || an)
            return KorrekturFehler(AMeldungen,
                                   QStringLiteral("Transport braucht Von- und An-Filiale, kein An-Lagerort"));
        // Without a from place the from branch gives up free stock. The to branch receives the
        // goods as transport stock.
        bf(vonFil, von ? vonTyp : CZAM_ArtBestTyp_Frei, -menge);
        bf(anFil, CZAM_ArtBestTyp_Transport, menge);
        break;
    case CZAM_Korrektur_AusTransport:
        if (anFil < 0 || von)
            return KorrekturFehler(AMeldungen, QStringLiteral("Empfang braucht die An-Filiale, keinen Von-Lagerort"));
        bf(anFil, CZAM_ArtBestTyp_Transport, -menge);
        // Received goods leave the to branch's transport stock. They become stock of the target
        // place's type, or InFiliale stock when there is no target place.
        bf(anFil, an ? anTyp : CZAM_ArtBestTyp_InFiliale, menge);
        break;
    case CZAM_Korrektur_TransportFehlmenge:
        if (anFil < 0 || von || an)
            return KorrekturFehler(AMeldungen,
                                   QStringLiteral("Transportfehlmenge braucht die An-Filiale, keinen Lagerort"));
        // Only the transport stock shrinks; no stock is added anywhere.
        bf(anFil, CZAM_ArtBestTyp_Transport, -menge);
        break;
    default:
        // An unknown correction kind is refused with its number in the message.
        return KorrekturFehler(AMeldungen, QStringLiteral("Korrekturart %1").arg(art));
    }
    return true;
}

int TZAM_LagerBewegungEditServerSql::Bestandstyp(int ABereich)
{
    return ABereich == CZAM_Bereich_GeblockteWare ? CZAM_ArtBestTyp_Geblockt : CZAM_ArtBestTyp_Frei;
}

void TZAM_LagerBewegungEditServerSql::Cache_Leeren()
{
    // Empties the cached contents but keeps the object, so the hold count and the holds already
    // taken stay valid.
    if (FVorrat)
        *FVorrat = TVorrat();
}

void TZAM_LagerBewegungEditServerSql::Vorrat_Halten(bool AHalten)
{
    // Holds nest. Each true adds one and creates the cache if it is absent; each false removes
    // one, and the cache is dropped when the count reaches zero. Two holds and one release keep
    // the cache.
    FVorratGehalten += AHalten ? 1 : -1;
    if (AHalten && !FVorrat)
        FVorrat = std::make_unique<TVorrat>();
    else if (FVorratGehalten == 0)
        FVorrat.reset();
}

bool TZAM_LagerBewegungEditServerSql::Groesse_Vorhanden(const TInt32Trio& AProdukt, int AGroesse)
{
    const QVariantList produkt = {AProdukt.Id1, AProdukt.Id2, AProdukt.Id3};
    // Without a cache, each call counts matching rows. With one, all sizes of the product are read
    // once and later sizes of the same product are answered from the set. An article without sizes
    // is cached as an empty set, so it answers false.
    if (!FVorrat)
        return FDb.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_artikel_groesse WHERE prod_id1 = ? "
                                            "AND prod_id2 = ? AND prod_id3 = ? AND groesse = ?"),
                             produkt + QVariantList{AGroesse}, 0)
                   .toInt() > 0;
    auto it = FVorrat->Groessen.find(AProdukt);
    if (it == FVorrat->Groessen.end()) {
        QSet<int> groessen;
        const TZAM_Zeilen z = FDb.Lesen(QStringLiteral("SELECT groesse FROM zam_artikel_groesse WHERE prod_id1 = ? "
                                                       "AND prod_id2 = ? AND prod_id3 = ?"),
                                        produkt);
        for (const QVariantList& r : z.Zeilen())
            groessen.insert(r.at(0).toInt());
        it = FVorrat->Groessen.insert(AProdukt, groessen);
    }
    return it->contains(AGroesse);
}

bool TZAM_LagerBewegungEditServerSql::Ort_Lesen(const TIntTrio& AId, TOrt& AOrt)
{
    // With the cache, a missing place is stored too, as an empty optional, so an unknown id is
    // read only once. AOrt is left untouched when the answer is false.
    if (!FVorrat) {
        const std::optional<TOrt> ort = Ort_Datenbank(AId);
        if (ort)
            AOrt = *ort;
        return ort.has_value();
    }
    auto it = FVorrat->Orte.constFind(AId);
    if (it == FVorrat->Orte.cend())
        it = FVorrat->Orte.insert(AId, Ort_Datenbank(AId));
    if (*it)
        AOrt = **it;
    return it->has_value();
}

std::optional<TZAM_LagerBewegungEditServerSql::TOrt> TZAM_LagerBewegungEditServerSql::Ort_Datenbank(const TIntTrio& AId)
{
    // Because of the LEFT JOIN, a place without a container row reads BehFiliale as -1. Auf keeps
    // its default when auf_id1 is null.
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT l.lager, l.bereich, l.filiale, b.filiale, l.auf_id1, l.auf_id2, l.auf_id3, l.art "
                       "FROM zam_lagerort l LEFT JOIN zam_behaelter b "
                       "ON b.id1 = l.id1 AND b.id2 = l.id2 AND b.id3 = l.id3 "
                       "WHERE l.id1 = ? AND l.id2 = ? AND l.id3 = ?"),
        Werte(AId));
    if (z.IsEmpty())
        return std::nullopt;
    const QVariantList& r = z.Zeilen().first();
    TOrt ort;
    ort.Id = AId;
    ort.Lager = r.at(0).toInt();
    ort.Bereich = r.at(1).toInt();
    ort.Filiale = r.at(2).toInt();
    ort.BehFiliale = r.at(3).isNull() ? -1 : r.at(3).toInt();
    if (!r.at(4).isNull())
        ort.Auf = TIntTrio(r.at(4).toInt(), r.at(5).toInt(), r.at(6).toInt());
    ort.Kennung = r.at(7).toInt();
    return ort;
}

// Returns true with a message when another holder locks the place or anything it stands on. With a
// cache, a place once found unlocked goes into Frei, and later calls return false for it without
// any lookup.
bool TZAM_LagerBewegungEditServerSql::FremdGesperrt(const TOrt& AOrt, TZAM_InfoMeldungListe& AMeldungen)
{
    // The place itself and everything it stands on: a locked place keeps the containers on it.
    if (FVorrat && FVorrat->Frei.contains(AOrt.Id))
        return false;
    // A null result means no bracket is open, or reading all foreign locks failed. In both cases
    // the lock table is asked for each key of the chain.
    const QSet<QString>* fremde = FremdeSperren();
    // No other program holds a place: nothing up the chain can be locked.
    if (fremde && fremde->isEmpty())
        return false;
    TIntTrio id = AOrt.Id;
    // At most 32 levels are walked. Example: for C on B on A, the first pass checks C and takes B
    // from C's own reading, the next checks B and reads A, and the next checks A and finds nothing
    // below it.
    for (int tiefe = 0; tiefe < 32 && id.Defined(); ++tiefe) {
        QString halter;
        // The lock table itself is asked only for a key the booking's reading names (its holder).
        if ((!fremde || fremde->contains(TZAM_Lagersperren::Schluessel(id))) && TZAM_Lagersperren::Fremd(id, &halter)) {
            AMeldungen.Meldung_Add(CZAM_Info_Lagbew_LagerortGesperrt, {id.ToText(), halter});
            return true;
        }
        if (tiefe == 0) { // the place's own reading names what it stands on
            id = AOrt.Auf;
            continue;
        }
        const TZAM_Zeilen z = FDb.Lesen(QStringLiteral("SELECT auf_id1, auf_id2, auf_id3 FROM zam_lagerort WHERE ") +
                                            CIdGleich + QStringLiteral(" AND auf_id1 IS NOT NULL"),
                                        Werte(id));
        // A place that is gone, or whose auf_id1 is null, ends the walk.
        if (z.IsEmpty())
            break;
        id = TIntTrio(z.Wert(0, 0).toInt(), z.Wert(0, 1).toInt(), z.Wert(0, 2).toInt());
    }
    // The place is recorded only after its whole chain was found unlocked.
    if (FVorrat)
        FVorrat->Frei.insert(AOrt.Id);
    return false;
}

const QSet<QString>* TZAM_LagerBewegungEditServerSql::FremdeSperren()
{
    IZAM_Buchung& buchung = ZAMBuchung();
    // Outside any bracket there is no reading to use.
    if (buchung.Tiefe() == 0)
        return nullptr;
    const TIntTrio prot = buchung.GetProtId();
    // The reading is kept per protocol id and reread when the id changes. A failed read returns
    // null and leaves the previous state as it was.
    if (!FSperrStand || FSperrStand->ProtId != prot) {
        TSperrStand stand{prot, {}};
        if (!TZAM_Lagersperren::AlleFremden(stand.Fremd))
            return nullptr;
        FSperrStand = std::move(stand);
    }
    return &FSperrStand->Fremd;
}

QList<int> TZAM_LagerBewegungEditServerSql::Filialen_4_Lager(int ALager)
{
    // Sorted by group order, then branch number. Eigentuemer and Empfaenger fall back to the first
    // branch in this order.
    QList<int> filialen;
    const TZAM_Zeilen z = FDb.Lesen(
        QStringLiteral("SELECT filiale FROM zam_lagergruppe_filiale WHERE lager = ? ORDER BY reihenfolge, filiale"),
        {ALager});
    for (const QVariantList& r : z.Zeilen())
        filialen.append(r.at(0).toInt());
    return filialen;
}

// The first of booking branch, place branch and container branch that belongs to the warehouse
// owns all of the quantity. Otherwise the quantity is split over the branches by their stock as
// the plan reads it, counting negative stock as zero.
TZAM_LagerBewegungEditServerSql::TEigentuemer
TZAM_LagerBewegungEditServerSql::Eigentuemer(const TOrt& AOrt, int ATyp, int AMenge, int AFiliale,
                                             const TZAM_Lager_BEW& ABew, const TZAM_Bestandsplan& APlan)
{
    const QList<int> filialen = Filialen_4_Lager(AOrt.Lager);
    if (filialen.isEmpty())
        return {}; // a warehouse without branches keeps no branch stock
    for (int fil : {AFiliale, AOrt.Filiale, AOrt.BehFiliale})
        if (fil >= 0 && filialen.contains(fil))
            return {{fil, AMenge}};
    // The warehouse's branches in group order, each as far as its stock goes; what none covers
    // stays with the first, whose stock then refuses the booking.
    TEigentuemer ergebnis;
    int offen = AMenge;
    for (int fil : filialen) {
        const qint64 stand = APlan.Stand(FDb, TZAM_Bestandsplan::tbBF, BFSchluessel(ABew, fil, ATyp));
        const int teil = int(qMin<qint64>(offen, qMax<qint64>(stand, 0)));
        if (teil > 0) {
            ergebnis.append({fil, teil});
            offen -= teil;
        }
        if (offen == 0)
            return ergebnis;
    }
    // Example: branches [2, 5] holding 1 and 4, menge 6. The parts are (2,1) and (5,4), and the
    // rest of 1 is added to branch 2, giving (2,2). If branch 2 had held nothing, (2,2) would be
    // prepended to (5,4).
    if (!ergebnis.isEmpty() && ergebnis.first().first == filialen.first())
        ergebnis.first().second += offen;
    else
        ergebnis.prepend({filialen.first(), offen});
    return ergebnis;
}

// Same preference as in Eigentuemer, then the warehouse's first branch. Returns -1 only when the
// warehouse has no branches.
int TZAM_LagerBewegungEditServerSql::Empfaenger(const TOrt& AOrt, int AFiliale)
{
    const QList<int> filialen = Filialen_4_Lager(AOrt.Lager);
    for (int fil : {AFiliale, AOrt.Filiale, AOrt.BehFiliale})
        if (fil >= 0 && filialen.contains(fil))
            return fil;
    return filialen.isEmpty() ? -1 : filialen.first();
}

namespace {
// 27 names in the same order as the values JournalZeile returns; changing one list means changing
// the other.
const QStringList CJournalSpalten = {
    QStringLiteral("prot_id1"),     QStringLiteral("prot_id2"),       QStringLiteral("prot_id3"),
    QStringLiteral("zeit"),         QStringLiteral("mita_id1"),       QStringLiteral("mita_id2"),
    QStringLiteral("prod_id1"),     QStringLiteral("prod_id2"),       QStringLiteral("prod_id3"),
    QStringLiteral("groesse"),      QStringLiteral("von_id1"),        QStringLiteral("von_id2"),
    QStringLiteral("von_id3"),      QStringLiteral("an_id1"),         QStringLiteral("an_id2"),
    QStringLiteral("an_id3"),       QStringLiteral("menge"),          QStringLiteral("umlagerungsart"),
    QStringLiteral("korrekturart"), QStringLiteral("von_filiale"),    QStringLiteral("an_filiale"),
    QStringLiteral("verweis_typ"),  QStringLiteral("verweis_id1"),    QStringLiteral("verweis_id2"),
    QStringLiteral("verweis_id3"),  QStringLiteral("verweis_bewtyp"), QStringLiteral("verweis_bewtyp2")};
} // namespace

// Without a correction, the correction kind is stored as 0 and both branches as -1.
QVariantList TZAM_LagerBewegungEditServerSql::JournalZeile(const TZAM_Lager_BEW& ABew,
                                                           const TZAM_Lager_BNE_Korrektur* AKorrektur,
                                                           int AUmlagerungsArt)
{
    const TIntTrio prot = ZAMBuchung().GetProtId();
    // The booking time is used when valid, otherwise the current time; it is stored as
    // milliseconds since the epoch.
    const QDateTime zeit = ABew.Buchungszeit.isValid() ? ABew.Buchungszeit : QDateTime::currentDateTime();
    return {prot.Id1,
            prot.Id2,
            prot.Id3,
            zeit.toMSecsSinceEpoch(),
            ABew.Mitarbeiter.Id1,
            ABew.Mitarbeiter.Id2,
            ABew.ProduktId.Id1,
            ABew.ProduktId.Id2,
            ABew.ProduktId.Id3,
            int(ABew.GrInd),
            ABew.VonLagerortId.Id1,
            ABew.VonLagerortId.Id2,
            ABew.VonLagerortId.Id3,
            ABew.AnLagerortId.Id1,
            ABew.AnLagerortId.Id2,
            ABew.AnLagerortId.Id3,
            ABew.Menge,
            AUmlagerungsArt,
            AKorrektur ? int(AKorrektur->KorrekturArt) : 0,
            AKorrektur ? int(AKorrektur->VonFiliale) : -1,
            AKorrektur ? int(AKorrektur->AnFiliale) : -1,
            int(ABew.VerweisTyp),
            ABew.VerweisId.Id1,
            ABew.VerweisId.Id2,
            ABew.VerweisId.Id3,
            int(ABew.VerweisBewTyp),
            int(ABew.VerweisBewTyp2)};
}

void TZAM_LagerBewegungEditServerSql::Journal(const TZAM_Lager_BEW& ABew, const TZAM_Lager_BNE_Korrektur* AKorrektur,
                                              int AUmlagerungsArt)
{
    zam_ZeilenEinfuegen(FDb, QStringLiteral("zam_bewegung"), CJournalSpalten,
                        {JournalZeile(ABew, AKorrektur, AUmlagerungsArt)});
}

void TZAM_LagerBewegungEditServerSql::Journal(
    const QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>>& ASchritte, int AUmlagerungsArt)
{
    QList<QVariantList> zeilen;
    // One insert covers all steps: each row carries its own correction and the shared relocation
    // kind.
    for (const auto& [bew, korrektur] : ASchritte)
        zeilen << JournalZeile(bew, &korrektur, AUmlagerungsArt);
    zam_ZeilenEinfuegen(FDb, QStringLiteral("zam_bewegung"), CJournalSpalten, zeilen);
}

bool TZAM_LagerBewegungEditServerSql::Behaelter_Zuordnung_Loeschen(const TIntTrio& ABehaelter, bool ABuchen)
{
    // Check mode only answers whether the container row exists and writes nothing.
    if (!ABuchen)
        return FDb.LesenWert(QStringLiteral("SELECT COUNT(*) FROM zam_behaelter WHERE ") + CIdGleich, Werte(ABehaelter),
                             0)
                   .toInt() > 0;
    const QString name = CKlasse + QStringLiteral("Behaelter_Zuordnung_Loeschen");
    IZAM_Buchung& buchung = ZAMBuchung();
    // The depth before opening lets Aufgeben unwind exactly this bracket on an exception before
    // the exception is rethrown.
    const int tiefe = buchung.Tiefe();
    buchung.Oeffnen(COperationsArt, name);
    try {
        // The single-use flag belongs to the container, not to its assignment.
        const bool ok = FDb.Schreiben(QStringLiteral("UPDATE zam_behaelter SET filiale = -1, lager = -1, "
                                                     "wbs_gedruckt = 0, wbs_liste1 = 0, wbs_liste2 = 0, "
                                                     "auf_transport = 0 WHERE ") +
                                          CIdGleich,
                                      Werte(ABehaelter)) > 0;
        // The bracket is closed even when no row changed, so false comes back from a completed
        // bracket with nothing written.
        buchung.Schliessen(name);
        return ok;
    } catch (...) {
        buchung.Aufgeben(tiefe);
        throw;
    }
}
