/*
 * Reads and writes the inventory state of places: whether a place is in operation, its counting
 * date, its open inventory requests, the target stock a count is compared with, the closing of
 * requests and the storing of counted lines. Methods that take a key first check with Vorhanden
 * that it exists, and throw before any write starts. Their writes then run inside Klammer or
 * TZAM_SchreibklammerSql. Abschliessen and Zeilen_Speichern instead write through the database the
 * caller passes in.
 */
#include "TZAM_LagerInventurServerSql.h"

#include "EZAM_Exception.h"
#include "IZAM_Buchung.h"
#include "TZAM_Datenbank.h"
#include "TZAM_GanzOderGarNicht.h"
#include "TZAM_SchreibklammerSql.h"
#include "TZAM_Werteliste.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"
#include "ZAMUtils.h"

namespace {

constexpr int CProAnweisung = 100; // places per UPDATE, well below every engine's limit of bound values
constexpr int COperationsArt = 74; // inventory requests
const QString CKlasse = QStringLiteral("TZAM_LagerInventurServerSql.");
const QString CIdGleich = QStringLiteral("id1 = ? AND id2 = ? AND id3 = ?");

// Binds a key's three parts in the order CIdGleich names them: id1, id2, id3.
QVariantList Werte(const TIntTrio& AId)
{
    return {AId.Id1, AId.Id2, AId.Id3};
}

// Refusals are raised before a bracket is opened: the caller's booking is not spoilt by them.
bool Vorhanden(TZAM_Datenbank& ADb, const QString& ATabelle, const TIntTrio& AId)
{
    // True when at least one row carries the key. The table name is spliced into the SQL text, and
    // the callers in this file pass literal names.
    return !ADb.Lesen(QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(ATabelle) + CIdGleich, Werte(AId)).IsEmpty();
}

// Writes in a bracket of their own, nested in the caller's.
void Klammer(TZAM_Datenbank& ADb, const QString& AName, const std::function<void()>& ARumpf)
{
    // The body always reports true, so the bracket's outcome rests only on what ARumpf itself
    // does.
    zam_GanzOderGarNicht(ADb, COperationsArt, CKlasse + AName, QStringLiteral("zam_inventur_"), [&] {
        ARumpf();
        return true;
    });
}

} // namespace

bool TZAM_LagerInventurServerSql::LagerortInBetrieb(const TIntTrio& ALagerort)
{
    // A place without a row yields the fallback 0 and counts as not in operation. Any nonzero
    // value counts as in operation.
    return FDb.LesenWert(QStringLiteral("SELECT in_betrieb FROM zam_lagerort WHERE ") + CIdGleich, Werte(ALagerort), 0)
               .toInt() != 0;
}

QList<TZAM_Zaehlplatz> TZAM_LagerInventurServerSql::Zaehlplaetze(int ALager)
{
    QList<TZAM_Zaehlplatz> ergebnis;
    // Sorted by name with the {BINAER} placeholder that FDb.Sql rewrites, then by key, so places
    // with equal names keep a fixed order.
    const TZAM_Zeilen z = FDb.Lesen(FDb.Sql(QStringLiteral("SELECT id1, id2, id3, name, zaehldatum FROM zam_lagerort "
                                                           "WHERE lager = ? ORDER BY name {BINAER}, id1, id2, id3")),
                                    {ALager});
    for (const QVariantList& zeile : z.Zeilen()) {
        TZAM_Zaehlplatz p;
        p.LagerortId = Trio(zeile, 0);
        p.Name = zeile.at(3).toString();
        // SQLite answers the ISO text, PostgreSQL a date.
        p.Zaehldatum = zeile.at(4).isNull() ? QDate() : zeile.at(4).toDate();
        ergebnis.append(p);
    }
    return ergebnis;
}

void TZAM_LagerInventurServerSql::ZaehldatumSetzen(const QList<TIntTrio>& ALagerorte, const QDate& ADatum)
{
    if (ALagerorte.isEmpty())
        return;
    // An invalid date binds NULL, which clears the counting date of every listed place.
    const QVariant datum = ADatum.isValid() ? QVariant(ADatum) : QVariant();
    TZAM_SchreibklammerSql::Ausfuehren(FDb, CKlasse + QStringLiteral("ZaehldatumSetzen"), [&] {
        // The places go out in chunks: 250 places give three UPDATEs of 100, 100 and 50 places.
        for (qsizetype von = 0; von < ALagerorte.size(); von += CProAnweisung) {
            QStringList oder;
            // The date comes first to match the placeholder in SET. Each place then adds its three
            // key values, in the order of the OR terms.
            QVariantList werte = {datum};
            for (qsizetype i = von; i < qMin(von + CProAnweisung, ALagerorte.size()); ++i) {
                oder << QLatin1Char('(') + CIdGleich + QLatin1Char(')');
                werte << Werte(ALagerorte.at(i));
            }
            FDb.Schreiben(QStringLiteral("UPDATE zam_lagerort SET zaehldatum = ? WHERE ") +
                              oder.join(QStringLiteral(" OR ")),
                          werte);
        }
    });
}

void TZAM_LagerInventurServerSql::InBetriebSetzen(const TIntTrio& ALagerort, const TZAM_ArtInv_ZaehlDatum& ADatum)
{
    // Checked before the bracket opens, so an unknown place throws without anything having been
    // written.
    if (!Vorhanden(FDb, QStringLiteral("zam_lagerort"), ALagerort))
        throw EZAM_Exception(CZAM_Info_Lagbew_LagerortUnbekannt, ALagerort.ToText(),
                             CKlasse + QStringLiteral("InBetriebSetzen"));
    // A null date stands for today.
    const QDate datum = ADatum.IsNull() ? TZAM_ArtInv_ZaehlDatum::Heute().Datum() : ADatum.Datum();
    Klammer(FDb, QStringLiteral("InBetriebSetzen"), [&] {
        FDb.Schreiben(QStringLiteral("UPDATE zam_lagerort SET in_betrieb = 1, zaehldatum = ? WHERE ") + CIdGleich,
                      QVariantList{datum} + Werte(ALagerort));
    });
}

void TZAM_LagerInventurServerSql::Inventur_Suchen(const TIntTrio& ALagerort, TIntTrio& AInventur, int& AAnzahlOffen)
{
    const TZAM_Zeilen z =
        FDb.Lesen(QStringLiteral("SELECT id1, id2, id3 FROM zam_inventur WHERE lo_id1 = ? AND lo_id2 = ? AND "
                                 "lo_id3 = ? AND offen = 1 ORDER BY angefordert, id1, id2, id3"),
                  Werte(ALagerort));
    // Counts every open request of the place, while AInventur gets the oldest one by request time,
    // with ties broken by key. With no open request, AInventur is left undefined and the count is
    // 0.
    AAnzahlOffen = z.Anzahl();
    AInventur = z.IsEmpty() ? TIntTrio() : Trio(z.Zeilen().first(), 0);
}

void TZAM_LagerInventurServerSql::Inventur_Anlegen(const TIntTrio& AInventur, const TIntTrio& ALagerort, int, int,
                                                   const TIntPair& AMitarbeiter, const TZAM_ArtInv_ZaehlDatum& ADatum)
{
    const QString name = CKlasse + QStringLiteral("Inventur_Anlegen");
    // The checks run in this order before any write: undefined key, unknown place, key already
    // used. Each one throws with the key it failed on.
    if (!AInventur.Defined())
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter, AInventur.ToText(), name);
    if (!Vorhanden(FDb, QStringLiteral("zam_lagerort"), ALagerort))
        throw EZAM_Exception(CZAM_Info_Lagbew_LagerortUnbekannt, ALagerort.ToText(), name);
    if (Vorhanden(FDb, QStringLiteral("zam_inventur"), AInventur))
        throw EZAM_Exception(CZAM_Info_Lagbew_InventurVorhanden, AInventur.ToText(), name);
    Klammer(FDb, QStringLiteral("Inventur_Anlegen"), [&] {
        // A null date stores NULL. angefordert takes the current time, which Inventur_Suchen
        // orders by.
        FDb.Schreiben(QStringLiteral("INSERT INTO zam_inventur (id1, id2, id3, lo_id1, lo_id2, lo_id3, mita_id1, "
                                     "mita_id2, zaehldatum, angefordert) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      Werte(AInventur) + Werte(ALagerort) +
                          QVariantList{AMitarbeiter.Id1, AMitarbeiter.Id2,
                                       ADatum.IsNull() ? QVariant() : QVariant(ADatum.Datum()), zam_Now()});
    });
}

bool TZAM_LagerInventurServerSql::Inventur_SollBestand_Laden(const TIntTrio& AInventur, TIntTrio& ALagerort,
                                                             QList<TZAM_Inventur_SollZeile>& ASoll)
{
    // Both outputs are reset first, so a false return leaves an empty list and an undefined place.
    ASoll.clear();
    ALagerort = TIntTrio();
    const TZAM_Zeilen inv =
        FDb.Lesen(QStringLiteral("SELECT lo_id1, lo_id2, lo_id3 FROM zam_inventur WHERE offen = 1 AND ") + CIdGleich,
                  Werte(AInventur));
    // Only an open request counts: a closed or unknown key returns false.
    if (inv.IsEmpty())
        return false;
    ALagerort = Trio(inv.Zeilen().first(), 0);
    // Only what lies on it directly: containers standing on a place are counted on their own.
    const TZAM_Zeilen z =
        FDb.Lesen(QStringLiteral("SELECT prod_id1, prod_id2, prod_id3, groesse, SUM(menge) FROM zam_bestand "
                                 "WHERE lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? AND menge > 0 "
                                 "GROUP BY prod_id1, prod_id2, prod_id3, groesse "
                                 "ORDER BY prod_id1, prod_id2, prod_id3, groesse"),
                  Werte(ALagerort));
    // Rows with zero or negative quantity are dropped before summing, so stock rows of 5 and -2
    // for one size give 5, not 3. The sum is read as 64-bit and narrowed to int.
    for (const QVariantList& r : z.Zeilen())
        ASoll.append({TInt32Trio(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt()), r.at(3).toInt(),
                      int(r.at(4).toLongLong())});
    return true;
}

void TZAM_LagerInventurServerSql::Abschliessen(TZAM_Datenbank& ADb, const QList<TIntTrio>& ALagerorte,
                                               const TIntPair& AMitarbeiter, const QDateTime& AZeit)
{
    // Closes every open request of each listed place, not one request by key. Requests already
    // closed are untouched because of offen = 1. The writes use the caller's ADb and open no
    // bracket here.
    for (const TIntTrio& lo : ALagerorte)
        ADb.Schreiben(
            QStringLiteral("UPDATE zam_inventur SET offen = 0, gebucht = ?, gebucht_mita_id1 = ?, "
                           "gebucht_mita_id2 = ? WHERE lo_id1 = ? AND lo_id2 = ? AND lo_id3 = ? AND offen = 1"),
            QVariantList{AZeit, AMitarbeiter.Id1, AMitarbeiter.Id2} + Werte(lo));
}

void TZAM_LagerInventurServerSql::Zeilen_Speichern(TZAM_Datenbank& ADb, const TIntTrio& AInventur,
                                                   const TIntTrio& ALagerort,
                                                   const QList<TZAM_Inventur_Zaehlzeile>& AZeilen)
{
    // The column order must match the values built below: request key, place key, protocol key,
    // container, product, size, then the counted, expected and difference values.
    static const QStringList spalten = {
        QStringLiteral("inv_id1"),  QStringLiteral("inv_id2"),  QStringLiteral("inv_id3"),  QStringLiteral("lo_id1"),
        QStringLiteral("lo_id2"),   QStringLiteral("lo_id3"),   QStringLiteral("prot_id1"), QStringLiteral("prot_id2"),
        QStringLiteral("prot_id3"), QStringLiteral("beh_id1"),  QStringLiteral("beh_id2"),  QStringLiteral("beh_id3"),
        QStringLiteral("prod_id1"), QStringLiteral("prod_id2"), QStringLiteral("prod_id3"), QStringLiteral("groesse"),
        QStringLiteral("gezaehlt"), QStringLiteral("erwartet"), QStringLiteral("differenz")};
    // The protocol key is taken once from the current booking and shared by every line of this
    // call.
    const QVariantList kopf = Werte(AInventur) + Werte(ALagerort) + Werte(ZAMBuchung().GetProtId());
    QList<QVariantList> zeilen;
    for (const TZAM_Inventur_Zaehlzeile& z : AZeilen)
        zeilen << kopf + Werte(z.Behaelter) +
                      QVariantList{z.ProduktId.Id1, z.ProduktId.Id2, z.ProduktId.Id3,        z.GrInd,
                                   z.Gezaehlt,      z.Erwartet,      z.Gezaehlt - z.Erwartet};
    zam_ZeilenEinfuegen(ADb, QStringLiteral("zam_inventur_zeile"), spalten, zeilen);
}
