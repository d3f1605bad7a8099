// The booking of a count of a place (inventory or commissioning) from the terminal form's list or
// the handheld's tree. Everything happens in one bracket under a savepoint: the listed containers
// are put onto the place, then the stock of the place's loose goods and of every counted container
// is read (locked on PostgreSQL) and each difference planned as a gain (66) or loss (62) by the
// ownership rule of the bookings (Planen, Eigentuemer, Empfaenger), the plan carried out, the
// journal, the count lines and the inventory's close written.
#include "TZAM_LagerBewegungEditServerSql.h"

#include "IZAM_LagerInventurServer.h"
#include "TVRList.h"
#include "TZAM_Bestandsplan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_InfoMeldungListe.h"
#include "TZAM_Korrektur.h"
#include "TZAM_LagerInventurServerSql.h"
#include "TZAM_Lagerort_Info.h"
#include "ZAMInfoKoords.h"

#include <QMap>

namespace {

// The journal's reference type of a count's movements (the operation kind of inventory requests);
// the reference key is the inventory (null for a commissioning).
constexpr quint8 CVerweis_Inventur = 74;
constexpr int CMaxZaehlmenge = 99999;

using TArtikelGroesse = QPair<TInt32Trio, int>;
using TMengen = QMap<TArtikelGroesse, int>;

} // namespace

class TZAM_LagerBewegungEditServerSql::TInventur
{
public:
    TInventur(TZAM_LagerBewegungEditServerSql& AServer, const TIntTrio& APlatz, TZAM_InfoMeldungListe& AMeldungen)
        : S(AServer), FPlatz(APlatz), M(AMeldungen), FZeit(QDateTime::currentDateTime())
    {
    }

    // A listed container; its content counted when any of its rows says so.
    void Behaelter(const TIntTrio& ABehaelter, bool AGezaehlt)
    {
        if (ABehaelter == FPlatz)
            return; // a container counted on its own: its own goods are the place's
        if (!FBehaelter.contains(ABehaelter))
            FBehaelter.append(ABehaelter);
        if (AGezaehlt)
            FGezaehlt.insert(ABehaelter);
    }

    // Counted pieces in a container (null: the place's loose goods).
    void Artikel(const TIntTrio& ABehaelter, const TInt32Trio& AProdukt, int AGrInd, int AMenge)
    {
        const auto fehler = [&](const TInfoKoord& AKoord, const QStringList& AEinfuegungen) {
            M.Meldung_Add(AKoord, AEinfuegungen);
            FLesefehler = true;
        };
        if (AMenge < 0 || AMenge > CMaxZaehlmenge)
            fehler(CZAM_Info_Lagbew_ZaehlmengeUngueltig, {QString::number(AMenge)});
        if (AGrInd < 0 || AGrInd > 99)
            fehler(CZAM_Info_Lagbew_GroesseAusserhalb, {QString::number(AGrInd)});
        if (!AProdukt.Defined())
            fehler(CZAM_Info_Lagbew_GroesseUnbekannt, {AProdukt.ToText(), QString::number(AGrInd)});
        const TIntTrio ort = ABehaelter.IsNull() ? FPlatz : ABehaelter;
        if (ort != FPlatz)
            Behaelter(ort, false);
        if (!FLesefehler)
            FMengen[ort][{AProdukt, AGrInd}] += AMenge;
    }

    // AInventur empty: the place's operation state decides.
    bool Buchen(const QString& AName, std::optional<bool> AInventur, IZAM_LagerInventurServer& AServer,
                const TIntPair& AMitarbeiter, int ALager)
    {
        if (FLesefehler)
            return false;
        FMitarbeiter = AMitarbeiter;
        return S.GanzOderGarNicht(AName, [&] {
            if (!Pruefen(AInventur, AServer, ALager) || !Umsetzen() || !Differenzen())
                return false;
            // Counted is counted: the place and every counted container are in operation from now
            // on, their last count today, and whatever inventory of them was open is done.
            const QList<TIntTrio> orte = GezaehlteOrte();
            for (const TIntTrio& ort : orte)
                AServer.InBetriebSetzen(ort, TZAM_ArtInv_ZaehlDatum::Heute());
            TZAM_LagerInventurServerSql::Abschliessen(S.FDb, orte, FMitarbeiter, FZeit);
            TZAM_LagerInventurServerSql::Zeilen_Speichern(S.FDb, FInventur, FPlatz, FZeilen);
            return true;
        });
    }

private:
    bool Pruefen(std::optional<bool> AInventur, IZAM_LagerInventurServer& AServer, int ALager)
    {
        TOrt platz;
        if (!FPlatz.Defined() || !S.Ort_Lesen(FPlatz, platz)) {
            M.Meldung_Add(CZAM_Info_Lagbew_LagerortUnbekannt, {FPlatz.ToText()});
            return false;
        }
        if (platz.Lager != ALager) {
            M.Meldung_Add(CZAM_Info_Lagbew_FremdesLager, {FPlatz.ToText(), QString::number(ALager)});
            return false;
        }
        const bool inBetrieb = AServer.LagerortInBetrieb(FPlatz);
        const bool inventur = AInventur.value_or(inBetrieb);
        if (inventur != inBetrieb) {
            M.Meldung_Add(inBetrieb ? CZAM_Info_Lagbew_BereitsInBetrieb : CZAM_Info_Lagbew_NichtInBetrieb,
                          {FPlatz.ToText()});
            return false;
        }
        if (inventur) {
            int offen = 0;
            AServer.Inventur_Suchen(FPlatz, FInventur, offen);
            if (!FInventur.Defined()) {
                M.Meldung_Add(CZAM_Info_Lagbew_KeineOffeneInventur, {FPlatz.ToText()});
                return false;
            }
        } else {
            // A commissioning counts every container on the place.
            for (const TIntTrio& b : FBehaelter)
                FGezaehlt.insert(b);
        }
        if (S.FremdGesperrt(platz, M))
            return false;
        for (const TIntTrio& b : FBehaelter) {
            TOrt beh;
            if (!S.Ort_Lesen(b, beh)) {
                M.Meldung_Add(CZAM_Info_Lagbew_LagerortUnbekannt, {b.ToText()});
                return false;
            }
            if (beh.Kennung != CZAM_Lagerort_Behaelter) {
                M.Meldung_Add(CZAM_Info_Lagbew_KeinBehaelter, {b.ToText()});
                return false;
            }
            if (beh.Lager != ALager) {
                M.Meldung_Add(CZAM_Info_Lagbew_FremdesLager, {b.ToText(), QString::number(ALager)});
                return false;
            }
            if (S.FremdGesperrt(beh, M))
                return false;
        }
        // Pieces in a container whose content is not counted would be lost without a word.
        for (auto it = FMengen.cbegin(); it != FMengen.cend(); ++it)
            if (it.key() != FPlatz && !FGezaehlt.contains(it.key()))
                for (int menge : *it)
                    if (menge > 0) {
                        M.Meldung_Add(CZAM_Info_Lagbew_BehaelterNichtGezaehlt, {it.key().ToText()});
                        return false;
                    }
        return true;
    }

    // Every listed container ends on the place, with its journal rows under the count.
    bool Umsetzen()
    {
        for (const TIntTrio& b : FBehaelter) {
            TOrt beh;
            S.Ort_Lesen(b, beh);
            if (beh.Auf != FPlatz && !S.Behaelter_Setzen(b, FPlatz, M, Vorlage()))
                return false;
        }
        return true;
    }

    // The counted quantities against the stock read now, not the target loaded at the start: what
    // another device booked meanwhile is counted against, never undone or doubled.
    bool Differenzen()
    {
        TVorratAn vorrat(S); // no place moves any more
        const QList<TIntTrio> orte = GezaehlteOrte();
        const QMap<TIntTrio, TMengen> bestand = Bestand(orte);
        const QMap<TIntTrio, QMap<TArtikelGroesse, QList<TZAM_LVPB_Daten>>> reserviert = Reservierungen(orte);
        TZAM_Bestandsplan plan;
        for (const TIntTrio& id : orte) {
            TOrt ort;
            S.Ort_Lesen(id, ort);
            TMengen alle = bestand.value(id);
            const TMengen& gezaehlt = FMengen[id];
            for (auto it = gezaehlt.cbegin(); it != gezaehlt.cend(); ++it)
                alle.insert(it.key(), alle.value(it.key()));
            for (auto it = alle.cbegin(); it != alle.cend(); ++it) {
                const int ist = gezaehlt.value(it.key());
                FZeilen.append({id == FPlatz ? TIntTrio() : id, it.key().first, it.key().second, ist, it.value()});
                const bool ok = ist < it.value() ? Abgang(ort, it.key(), it.value() - ist, it.value(),
                                                          reserviert.value(id).value(it.key()), plan)
                                                 : ist == it.value() || Zugang(ort, it.key(), ist - it.value(), plan);
                if (!ok)
                    return false;
            }
        }
        if (!plan.Ausfuehren(S.FDb, M))
            return false;
        if (!FSchritte.isEmpty())
            S.Journal(FSchritte);
        return true;
    }

    // A loss of the owning branches; pieces reserved on the place go last.
    bool Abgang(const TOrt& AOrt, const TArtikelGroesse& AArtikel, int AMenge, int ABestand,
                const QList<TZAM_LVPB_Daten>& AReserviert, TZAM_Bestandsplan& APlan)
    {
        TZAM_Lager_BEW bew = Vorlage();
        bew.ProduktId = AArtikel.first;
        bew.GrInd = quint8(AArtikel.second);
        bew.VonLagerortId = AOrt.Id;
        int reserviert = 0;
        for (const TZAM_LVPB_Daten& d : AReserviert)
            reserviert += d.Menge;
        for (int mehr = AMenge - qMax(ABestand - reserviert, 0); mehr > 0 && bew.LVPB.size() < AReserviert.size();) {
            TZAM_LVPB_Daten d = AReserviert.at(bew.LVPB.size());
            d.Menge = qMin(d.Menge, mehr);
            mehr -= d.Menge;
            bew.LVPB.append(d);
        }
        TEigentuemer eigentuemer = S.Eigentuemer(AOrt, Bestandstyp(AOrt.Bereich), AMenge, -1, bew, APlan);
        if (eigentuemer.isEmpty())
            eigentuemer.append({-1, AMenge}); // a warehouse without branches keeps no branch stock
        for (const auto& [filiale, menge] : eigentuemer) {
            bew.Menge = menge;
            if (!Schritt(bew, filiale, CZAM_Korrektur_InventurMinus, APlan))
                return false;
            bew.LVPB.clear(); // the reservations go with the first share
        }
        return true;
    }

    bool Zugang(const TOrt& AOrt, const TArtikelGroesse& AArtikel, int AMenge, TZAM_Bestandsplan& APlan)
    {
        TZAM_Lager_BEW bew = Vorlage();
        bew.ProduktId = AArtikel.first;
        bew.GrInd = quint8(AArtikel.second);
        bew.AnLagerortId = AOrt.Id;
        bew.Menge = AMenge;
        return Schritt(bew, S.Empfaenger(AOrt, -1), CZAM_Korrektur_InventurPlus, APlan);
    }

    bool Schritt(const TZAM_Lager_BEW& ABew, int AFiliale, int AArt, TZAM_Bestandsplan& APlan)
    {
        const TZAM_Lager_BNE_Korrektur k =
            zam_Korrektur(ABew, AFiliale < 0 ? CZAM_Korrektur_Keine : AArt, AFiliale, AFiliale);
        if (!S.Planen(ABew, &k, AFiliale, APlan, M))
            return false;
        FSchritte.append({ABew, k});
        return true;
    }

    // The stock of the counted places of their stock type, in key order (locked on PostgreSQL).
    QMap<TIntTrio, TMengen> Bestand(const QList<TIntTrio>& AOrte)
    {
        QVariantList werte;
        const TZAM_Zeilen z = S.FDb.Lesen(
            QStringLiteral(
                "SELECT lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, groesse, menge FROM zam_bestand "
                "WHERE menge > 0 AND (%1) ORDER BY lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                "groesse, bestandsart%2")
                .arg(Bedingung(AOrte, true, werte), S.FDb.IstSQLite() ? QString() : QStringLiteral(" FOR UPDATE")),
            werte);
        QMap<TIntTrio, TMengen> bestand;
        for (const QVariantList& r : z.Zeilen())
            bestand[Trio(r, 0)][{TInt32Trio(r.at(3).toInt(), r.at(4).toInt(), r.at(5).toInt()), r.at(6).toInt()}] +=
                r.at(7).toInt();
        return bestand;
    }

    QMap<TIntTrio, QMap<TArtikelGroesse, QList<TZAM_LVPB_Daten>>> Reservierungen(const QList<TIntTrio>& AOrte)
    {
        QVariantList werte;
        const TZAM_Zeilen z = S.FDb.Lesen(
            QStringLiteral("SELECT lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, groesse, verweis_art, "
                           "verweis_id1, verweis_id2, verweis_id3, verweis_nummer, filiale, menge FROM zam_lvpb "
                           "WHERE menge > 0 AND (%1) ORDER BY lo_id1, lo_id2, lo_id3, prod_id1, prod_id2, prod_id3, "
                           "groesse, verweis_art, verweis_id1, verweis_id2, verweis_id3, verweis_nummer, filiale")
                .arg(Bedingung(AOrte, false, werte)),
            werte);
        QMap<TIntTrio, QMap<TArtikelGroesse, QList<TZAM_LVPB_Daten>>> ergebnis;
        for (const QVariantList& r : z.Zeilen()) {
            const TZAM_LVPB_Daten d{Trio(r, 0), quint8(r.at(7).toInt()), Trio(r, 8), r.at(11).toInt(), r.at(13).toInt(),
                                    -1,         r.at(12).toInt()};
            ergebnis[d.LagerortId][{TInt32Trio(r.at(3).toInt(), r.at(4).toInt(), r.at(5).toInt()), r.at(6).toInt()}]
                .append(d);
        }
        return ergebnis;
    }

    // The rows of the places (with their stock type), as a condition with its values.
    QString Bedingung(const QList<TIntTrio>& AOrte, bool AMitTyp, QVariantList& AWerte)
    {
        QStringList oder;
        for (const TIntTrio& id : AOrte) {
            TOrt ort;
            S.Ort_Lesen(id, ort);
            oder << QStringLiteral("(lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ?%1)")
                        .arg(AMitTyp ? QStringLiteral(" AND bestandsart = ?") : QString());
            AWerte << id.Id1 << id.Id2 << id.Id3;
            if (AMitTyp)
                AWerte << Bestandstyp(ort.Bereich);
        }
        return oder.join(QStringLiteral(" OR "));
    }

    QList<TIntTrio> GezaehlteOrte() const
    {
        QList<TIntTrio> orte{FPlatz};
        for (const TIntTrio& b : FBehaelter)
            if (FGezaehlt.contains(b))
                orte.append(b);
        return orte;
    }

    TZAM_Lager_BEW Vorlage() const
    {
        TZAM_Lager_BEW bew;
        bew.Buchungszeit = FZeit;
        bew.Mitarbeiter = FMitarbeiter;
        bew.VerweisTyp = CVerweis_Inventur;
        bew.VerweisId = FInventur;
        return bew;
    }

    TZAM_LagerBewegungEditServerSql& S;
    const TIntTrio FPlatz;
    TZAM_InfoMeldungListe& M;
    const QDateTime FZeit;
    TIntPair FMitarbeiter;
    TIntTrio FInventur; // null for a commissioning
    QList<TIntTrio> FBehaelter;
    QSet<TIntTrio> FGezaehlt;
    QMap<TIntTrio, TMengen> FMengen;
    bool FLesefehler = false;
    QList<std::pair<TZAM_Lager_BEW, TZAM_Lager_BNE_Korrektur>> FSchritte;
    QList<TZAM_Inventur_Zaehlzeile> FZeilen;
};

bool TZAM_LagerBewegungEditServerSql::Inventur_Buchen_Form(bool AInventur, const TIntTrio& ALagerort,
                                                           TZAM_InfoMeldungListe& AMeldungen,
                                                           IZAM_LagerInventurServer& AInventurServer,
                                                           const TIntPair& AMitarbeiter, int ALager, int AColBehId,
                                                           int AColMenge, int AColGrIdx, int AColProdId, int AColInvAnf,
                                                           const TVRList& AListe)
{
    TInventur zaehlung(*this, ALagerort, AMeldungen);
    for (int i = 0; i < AListe.GetRowCount(); ++i) {
        // A row without product is a container's heading (or the loose goods').
        const TIntTrio beh = AListe.GetCellValueAsIntTrio(i, AColBehId);
        if (!beh.IsNull())
            zaehlung.Behaelter(beh, AListe.GetCellValueAsString(i, AColInvAnf) == QLatin1String("J"));
        if (const TInt32Trio produkt = AListe.GetCellValueAsInt32Trio(i, AColProdId); !produkt.IsNull())
            zaehlung.Artikel(beh, produkt, AListe.GetCellValueAsInteger(i, AColGrIdx),
                             AListe.GetCellValueAsInteger(i, AColMenge));
    }
    return zaehlung.Buchen(QStringLiteral("Inventur_Buchen_Form"), AInventur, AInventurServer, AMitarbeiter, ALager);
}

bool TZAM_LagerBewegungEditServerSql::Inventur_Buchen_MDE(const TIntTrio& ALagerort, const TVRList& AKinder,
                                                          TZAM_InfoMeldungListe& AMeldungen,
                                                          IZAM_LagerInventurServer& AInventurServer,
                                                          const TIntPair& AMitarbeiter, int ALager, int AColZaehlen,
                                                          int AColId, int AColMenge, int AColGrIdx, int AColProdId)
{
    TInventur zaehlung(*this, ALagerort, AMeldungen);
    // Container rows carry their articles (and any container put into them) as children.
    const std::function<void(const TVRList&, const TIntTrio&)> lesen = [&](const TVRList& AListe,
                                                                           const TIntTrio& ABehaelter) {
        for (int i = 0; i < AListe.GetRowCount(); ++i) {
            const TIntTrio id = AListe.GetCellValueAsIntTrio(i, AColId);
            if (id.IsNull()) {
                zaehlung.Artikel(ABehaelter, AListe.GetCellValueAsInt32Trio(i, AColProdId),
                                 AListe.GetCellValueAsInteger(i, AColGrIdx),
                                 AListe.GetCellValueAsInteger(i, AColMenge));
                continue;
            }
            zaehlung.Behaelter(id, AListe.GetCellValueAsBoolean(i, AColZaehlen));
            if (const TVRList* kinder = AListe.GetRowChild(i))
                lesen(*kinder, id);
        }
    };
    lesen(AKinder, TIntTrio());
    return zaehlung.Buchen(QStringLiteral("Inventur_Buchen_MDE"), std::nullopt, AInventurServer, AMitarbeiter, ALager);
}
