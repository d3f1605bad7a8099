// The shipping help's searches: the open personalised movement of a waiting piece, the open order
// movements of a customer-order reference, the order type of a customer order.
#include "TDM_Torvik.h"

#include "EZAM_Exception.h"
#include "IZAM_AuftragsDateien.h"
#include "IZAM_BelegEditServer.h"
#include "TQIV_BewLesTools.h"
#include "TZAM_Hausregel.h"
#include "ZAMAufgabenCodes.h"
#include "ZAMBestandsarten.h"
#include "ZAMInfoKoords.h"

namespace {

// A record's time as the number "YYYYMMDDhhnnsszzz". A record from before times were kept is
// older than every one with a time.
qint64 Zeitzahl(const QDateTime& AZeit)
{
    // 17 digits fit in a qint64, so the number orders the same way as the time itself. An invalid
    // time gives 0 and so counts as the oldest.
    return AZeit.isValid() ? AZeit.toString(QStringLiteral("yyyyMMddhhmmsszzz")).toLongLong() : 0;
}

} // namespace

bool TDM_Torvik::PersBewSuchen(TIntTrio& AVorgId, qint16& AVonFilNr, qint16& AAnFilNr, TIntTrio& AExtVerwiesID,
                               const TInt32Trio& AProduktId, int AGrInd, int ABestTyp)
{
    // All outputs are reset first, with -1 for the branches, so a false result never leaves stale
    // values behind.
    AVorgId = AExtVerwiesID = TIntTrio();
    AVonFilNr = AAnFilNr = -1;
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.PersBewSuchen", false, [&] {
        IZAM_AuftragsDateien* dateien = AuftragsDateien_GoC();
        if (!dateien)
            return false;
        QList<TBFPSatz> saetze;
        // The records are gathered from every branch of the current warehouse.
        for (const int filiale : GetAktLagerFilialen())
            saetze += dateien->BFP_4_Produkt(AProduktId, filiale, CZAM_ArtBestTyp_BFWert(ABestTyp));
        if (saetze.isEmpty())
            return false;
        // Every record must carry the first one's external key; any other key throws.
        const QString kennung = saetze.first().ExtKennung;
        for (const TBFPSatz& s : std::as_const(saetze))
            if (s.ExtKennung != kennung)
                throw EZAM_Exception::Text(QStringLiteral("TDM_Torvik.PersBewSuchen: Externe Kennung ungleich ") +
                                           kennung + QStringLiteral(" <> ") + s.ExtKennung);
        // Of equal times the first read stays.
        const qsizetype frueheste =
            TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.PersBewSuchen.FindMinDate", qsizetype(-1), [&] {
                // A minimum search: a strict "<" keeps the earlier index on equal times.
                qsizetype beste = 0;
                for (qsizetype i = 1; i < saetze.size(); ++i)
                    if (Zeitzahl(saetze.at(i).Zeit) < Zeitzahl(saetze.at(beste).Zeit))
                        beste = i;
                return beste;
            });
        // -1 comes only from the inner call's default result.
        if (frueheste < 0)
            return false;
        int bewTyp = 0;
        // Only the customer and post-sort stock types map to a movement type; any other type
        // throws.
        switch (ABestTyp) {
        case CZAM_ArtBestTyp_PersoKunde:
            bewTyp = CZAM_ArtBewTyp4BNEWert('K');
            break;
        case CZAM_ArtBestTyp_PersoNachsort:
            bewTyp = CZAM_ArtBewTyp4BNEWert('N');
            break;
        default:
            throw EZAM_Exception::Text(QStringLiteral("TDM_Torvik.PersBewSuchen: Unerwarteter Bestandstyp ") +
                                       CZAM_ArtBestTyp_2_String(ABestTyp));
        }
        AExtVerwiesID = saetze.at(frueheste).ExtId;
        return REXXSuchen(AVorgId, AVonFilNr, AAnFilNr, kennung, AExtVerwiesID, AGrInd, bewTyp);
    });
}

bool TDM_Torvik::REXXSuchen(TIntTrio& AVorgId, qint16& AVonFilNr, qint16& AAnFilNr, const QString& AExt_Kennung,
                            const TIntTrio& AExtId, int AGrInd, int ABewTyp)
{
    AVorgId = TIntTrio();
    AVonFilNr = AAnFilNr = -1;
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.REANSuchen", false, [&] {
        IZAM_AuftragsDateien* dateien = AuftragsDateien_GoC();
        const quint8 kennung = Kuerzel_2_PersArt_ExtVerweis_Kennung(AExt_Kennung);
        // A key that maps to 0 means there is nothing to search.
        if (!dateien || kennung == 0)
            return false;
        bool gefunden = false;
        // Every record with an open quantity overwrites the outputs, so the last open record read
        // wins.
        for (const TBNEPSatz& s : dateien->BNEP_4_ExtId(kennung, AExtId, ABewTyp, -1))
            if (TQIV_BewLesTools::ErmittleOffeneMenge(s, AGrInd) > 0) {
                AVorgId = s.VorgId;
                AVonFilNr = s.VonFiliale;
                AAnFilNr = s.AnFiliale;
                gefunden = true;
            }
        return gefunden;
    });
}

bool TDM_Torvik::Bewegung_OffenPruefen_Und_ExtverwErmittlen(QList<TBNEPSatz>& ABNEPSatzArr, const TIntTrio& AVorgId,
                                                            qint16 AAnFilNr, int AGrInd0)
{
    ABNEPSatzArr.clear();
    return TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.Bewegung_OffenPruefen_Und_ExtverwErmittlen", false, [&] {
        IZAM_AuftragsDateien* dateien = AuftragsDateien_GoC();
        // A null procedure id returns false without reading anything.
        if (!dateien || AVorgId.IsNull())
            return false;
        // Keeps each record with an open quantity, filtered by movement type 0 and the to-branch
        // AAnFilNr.
        for (const TBNEPSatz& s : dateien->BNEP_4_ExtId(CZAM_PersArtExt_KuBe, AVorgId, 0, AAnFilNr))
            if (TQIV_BewLesTools::ErmittleOffeneMenge(s, AGrInd0) > 0)
                ABNEPSatzArr.append(s);
        return !ABNEPSatzArr.isEmpty();
    });
}

bool TDM_Torvik::Ermittle_Bestelltyp_Aus_AktLagerFilialen(int& ABestellTyp, QString& AFehler, const TIntTrio& ABelegId)
{
    ABestellTyp = 0;
    AFehler.clear();
    const bool ok = TZAM_Hausregel::ErgebnisOhneBusy("TDM_Torvik.Ermittle_Bestelltyp_Aus_AktLagerFilialen", false, [&] {
        IZAM_BelegEditServer* belege = BelegEditServer_GoC();
        if (!belege)
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("BelegEditServer"),
                                 QStringLiteral("TDM_Torvik.Ermittle_Bestelltyp_Aus_AktLagerFilialen"));
        TZAM_Beleg beleg;
        // Loaded with no options, because only the delivery branch is needed.
        if (!belege->Beleg_Lesen(ABelegId, TZAM_BelegLadenOptionen::Keine(), beleg)) {
            AFehler = QStringLiteral("Beleg ") + ABelegId.ToText() + QStringLiteral(" nicht gerunden!");
            return false;
        }
        // As the kinds of goods: only a real branch outside the warehouse makes it a branch's order.
        const qint16 ziel = beleg.Auslieferung.Filiale;
        // For example, a target branch 12 that is not among the current warehouse's branches gives
        // 2; a target of 0 or below, or an own branch, gives 1.
        ABestellTyp = ziel > 0 && !GetAktLagerFilialen().contains(ziel) ? 2 : 1;
        return true;
    });
    // A failure that wrote no text of its own takes the last recorded error instead.
    if (!ok && AFehler.isEmpty())
        AFehler = TZAM_Hausregel::LetzterFehler();
    return ok;
}
