/*
 * Builds the demo installation as an ordered list of numbered steps and hands them to the
 * migration runner under the name "demo". Each step carries a number, a German description, two
 * lists and a callback. In step 26 the first list holds an UPDATE statement and there is no
 * callback; in every other step both lists are empty and the callback does the work. The callbacks
 * either fill tables through the TZAM_Demo* builders, write parameters through the shared
 * parameter service, or both. The warehouse count LAGERANZ is written in three places so that it
 * matches the warehouses created so far: 1 in step 1, 2 in step 6 and 3 in step 10.
 */
#include "TZAM_DemoSite.h"

#include "TZAM_Datenbank.h"
#include "TZAM_DemoArtikel.h"
#include "TZAM_DemoBearbeitung.h"
#include "TZAM_DemoAufgaben.h"
#include "TZAM_DemoBilder.h"
#include "TZAM_DemoEingangsbelege.h"
#include "TZAM_DemoLager.h"
#include "TZAM_DemoOptionen.h"
#include "TZAM_DemoStamm.h"
#include "TZAM_DemoWareneingang.h"
#include "TZAM_Migrationen.h"
#include "TZAM_ParameterService.h"
#include "TZAM_RechteServerSql.h"

namespace {

// Writes the base parameters as key, value and description. LAGERANZ starts at 1 here, and the
// later steps overwrite it with 2 and then 3 as they add warehouses.
void Parameter(TZAM_ParameterService& P)
{
    P.Speichern(QStringLiteral("LAGERANZ"), QStringLiteral("1"), QStringLiteral("Anzahl der Lager"));
    P.Speichern(QStringLiteral("PWSCHUTZ"), QStringLiteral("J"), QStringLiteral("Anmeldung mit Passwort"));
    P.Speichern(QStringLiteral("ANMEFORC"), QStringLiteral("N"), QStringLiteral("Anmeldung erzwingen"));
    P.Speichern(QStringLiteral("EWABELEG"), QStringLiteral("J"), QStringLiteral("Warenannahmescheine"));
    P.Speichern(QStringLiteral("WEPLUS"), QStringLiteral("J"), QStringLiteral("Wareneingang PLUS"));
    P.Speichern(QStringLiteral("ZPSVOWBS"), QStringLiteral("N"), QStringLiteral("Sofortvollzug ohne WBS"));
    P.Speichern(QStringLiteral("RESBELDR"), QStringLiteral("N"), QStringLiteral("Reservierungsbeleg drucken"));
    P.Speichern(QStringLiteral("WEMODE_PARAM"), QStringLiteral("0"), QStringLiteral("Wareneingangsmodus"));
    P.Speichern(QStringLiteral("ARTMERKM"), QStringLiteral("201-202"), QStringLiteral("Merkmalsfelder der Artikel"));
}

} // namespace

// Step numbers run from 1 to 28 in list order. The callbacks rely on rows that earlier steps
// created, such as the warehouses, branches and articles from steps 2 and 5, so the order of the
// entries matters.
QList<TZAM_Migration> TZAM_DemoSite::Schritte(TZAM_ParameterService& AParameter)
{
    // The lambdas capture this pointer instead of the reference. AParameter must therefore outlive
    // every use of the returned list. Aktualisieren applies the steps within the same call, which
    // meets this.
    TZAM_ParameterService* p = &AParameter;
    return {
        {1, QStringLiteral("Parameter"), {}, {}, [p](TZAM_Datenbank&) { Parameter(*p); }},
        {2,
         QStringLiteral("Lager, Filialen, Partner, Benutzer, Drucker, Lagerorte, Aufgaben"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoStamm::Anlegen(ADb); }},
        {3,
         QStringLiteral("Parameter des Handgeräts"),
         {},
         {},
         [p](TZAM_Datenbank&) {
             // Stock reserved on customer staging places: the demo keeps it off.
             p->Speichern(QStringLiteral("RESAUFKUBELP"), QStringLiteral("N"), QStringLiteral("Reservierung auf KuBe-LP"));
         }},
        {4, QStringLiteral("Artikelbilder"), {}, {}, [](TZAM_Datenbank& ADb) { TZAM_DemoBilder::Anlegen(ADb); }},
        {5,
         QStringLiteral("Artikel mit Größen, Codes und Bestand"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoArtikel::Anlegen(ADb); }},
        {6,
         QStringLiteral("Zweites Lager, Standardsätze der Optionen"),
         {},
         {},
         [p](TZAM_Datenbank& ADb) {
             // The second warehouse is created first, and only then is LAGERANZ raised to 2 and
             // are the default option sets written for two warehouses.
             TZAM_DemoStamm::ZweitesLager(ADb);
             p->Speichern(QStringLiteral("LAGERANZ"), QStringLiteral("2"), QStringLiteral("Anzahl der Lager"));
             // Two warehouses: without a default set every new terminal would first have to choose one.
             TZAM_DemoOptionen::Anlegen(ADb);
         }},
        {7,
         QStringLiteral("Lagerbereiche, Behälter, Bestand mit Filialbestand"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoLager::Anlegen(ADb); }},
        {8,
         QStringLiteral("Aufgaben mit Bestellungen, Anforderungsgründe, Laufwege, Verkaufspreise"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoAufgaben::Anlegen(ADb); }},
        {9,
         QStringLiteral("Parameter GDBCONFIG"),
         {},
         {},
         [p](TZAM_Datenbank&) {
             // Not 1: the task counts run through the customer-order statement.
             p->Speichern(QStringLiteral("GDBCONFIG"), QStringLiteral("0"), QStringLiteral("Datenbankkonfiguration"));
         }},
        {10,
         QStringLiteral("Teamsport-Lager mit Bearbeitungs-Vorbereitung"),
         {},
         {},
         [p](TZAM_Datenbank& ADb) {
             // The team-sport warehouse comes first, and then the count is raised to 3.
             TZAM_DemoStamm::TeamsportLager(ADb);
             p->Speichern(QStringLiteral("LAGERANZ"), QStringLiteral("3"), QStringLiteral("Anzahl der Lager"));
         }},
        {11,
         QStringLiteral("Abarbeitungsreihenfolge (ausgeschaltet)"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoAufgaben::Abarbeitung(ADb); }},
        {12,
         QStringLiteral("Filiale ohne Lagerverwaltung"),
         {},
         {},
         [](TZAM_Datenbank& ADb) {
             // Branch 21, the neighbour of branch 17, keeps no warehouse management: its re-sorting
             // goes into the pseudo container.
             ADb.Schreiben(QStringLiteral("UPDATE zam_filiale SET lv_benutzen = 0 WHERE nummer = 21"));
         }},
        {13,
         QStringLiteral("Kommissionierung: Plätze außerhalb des Laufwegs, freie Behälter, Aufgaben, Rechte"),
         {},
         {},
         [](TZAM_Datenbank& ADb) {
             // The storage part (D-01-01 and the free containers BEH-0007 and BEH-0008) is built
             // before the picking tasks, which are created by the second call.
             TZAM_DemoLager::Kommissionierung(ADb);
             TZAM_DemoAufgaben::Kommissionierung(ADb);
             // The shortfall booking of the picking steps asks for 452 and 453 besides 380.
             TZAM_RechteServerSql::RechteVergeben(ADb, {2, 1}, {452, 453});
         }},
        {14,
         QStringLiteral("Wareneingang: Lieferanten, Etiketten, Dispositionen, Kundenbestellungen zur Bearbeitung, "
                        "Einweg-Behälter"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoWareneingang::Anlegen(ADb); }},
        {15,
         QStringLiteral("Wareneingangsbuchung: Disposition mit Kundenanteil, gesperrter und quellausgezeichneter "
                        "Artikel, Auftragsfilialen, Etikettendruck-Einstellung"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoWareneingang::Buchung(ADb); }},
        {16,
         QStringLiteral("WE-Plus: Bestellungen mit eigenen Nummern, Nummernkreise 45 und 46"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoWareneingang::Bestellungen(ADb); }},
        {17,
         QStringLiteral("Kunden-Versandbereitstellungen im Laufweg, eine mit Kundenbestellung 7001"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoLager::KundenVBS(ADb); }},
        {18,
         QStringLiteral("Eingangsbelege: Warenbegleitscheine aus Filiale 21, WE-Avise, Fremdnummer, Ware auf dem "
                        "WE-Platz"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoEingangsbelege::Anlegen(ADb); }},
        {19,
         QStringLiteral("Manuelle Lagerbewegungen: Paketbehälter, Ware auf VBS-14-B und A-01-03, Behälter auf "
                        "Bearbeitungsplätzen, Behälter im Lager Süd"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoLager::ManuelleBewegungen(ADb); }},
        {20,
         QStringLiteral("Warenbegleitscheine: sofortige Annahme durch die Filiale (aus)"),
         {},
         {},
         [p](TZAM_Datenbank&) {
             // Sets the parameter for immediate acceptance by the branch to "N", as the step's own
             // description says it is off.
             p->Speichern(QStringLiteral("NipPfuShortCut_FA"), QStringLiteral("N"),
                          QStringLiteral("WBS sofort in der Filiale annehmen"));
         }},
        {21,
         QStringLiteral("Inventur und Inbetriebnahme: Plätze E-01-01 bis E-01-05, Behälter BEH-0020 bis "
                        "BEH-0023, Stirnband mit abweichendem Filialbestand"),
         {},
         {},
         [](TZAM_Datenbank& ADb) {
             // The inventory articles come first, and then row E of warehouse 1 whose places and
             // containers hold them.
             TZAM_DemoArtikel::Inventur(ADb);
             TZAM_DemoLager::Inventur(ADb);
         }},
        {22,
         QStringLiteral("Warenbegleitscheine: Kommissionierbehälter BEH-0040 (automatische Aufgabe) und BEH-0041, "
                        "VBS-17 mit Ware, leerer BEH-0042, Warenbegleitschein 1-1; Sammeldruck aus"),
         {},
         {},
         [p](TZAM_Datenbank& ADb) {
             // The slip data comes first, and then collective printing of slips is switched off
             // with "N".
             TZAM_DemoLager::Warenbegleitscheine(ADb);
             p->Speichern(QStringLiteral("WBSSAMMEL"), QStringLiteral("N"),
                          QStringLiteral("WBS im Sammelmodus drucken"));
         }},
        {23,
         QStringLiteral("Belegdruck: Adressen der Kunden, Firma und Preise der Belege, Kundenbestellung 6010 auf "
                        "KVBS-06"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoLager::Belegdruck(ADb); }},
        {24,
         QStringLiteral("Versandhilfe: Kundenbestellungen 6101 bis 6103 mit Ware auf VBS-LAGER, "
                        "Retourenware auf WE-Retouren, Kundenbestellung 6104 auf dem Kunden-Standardplatz"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoLager::Versandhilfe(ADb); }},
        {25,
         QStringLiteral("Versandhilfe mit Reservierung: Filialaustausch aus Lager Süd für Filiale 25 "
                        "(VBS-25), Teamsport für Kundenbestellung 6106, Ware auf WE-Freigabe"),
         {},
         {},
         [](TZAM_Datenbank& ADb) {
             // The goods on the goods-receipt places are laid first, and then the tasks of the
             // shipping help that ask for them.
             TZAM_DemoLager::VersandhilfeAufgaben(ADb);
             TZAM_DemoAufgaben::Versandhilfe(ADb);
         }},
        {26,
         QStringLiteral("Belegdruck der Versandhilfe: Prüfschärfe 1 für den Fußball (Kundenbestellung 6102)"),
         {QStringLiteral("UPDATE zam_artikel SET pruefschaerfe = 1 WHERE prod_id1 = 1 AND prod_id2 = 100005 AND "
                         "prod_id3 = 0")},
         {},
         {}},
        {27,
         QStringLiteral("Einlagerung mit Belegdruck: Kundenbestellung 6107, ein Stück auf KVBS-07, das zweite "
                        "mit WBS 21-1004"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoLager::KundeKomplettDurchEinlagerung(ADb); }},
        {28,
         QStringLiteral("Bearbeitung im Teamsport-Lager: Start, Schritte, Abschlussplätze, Bestellungen 7101 und 7102 "
                        "auf der Bearbeitungs-Vorbereitung, leere und fertige Behälter"),
         {},
         {},
         [](TZAM_Datenbank& ADb) { TZAM_DemoBearbeitung::Anlegen(ADb); }},
    };
}

void TZAM_DemoSite::Aktualisieren(TZAM_Datenbank& ADb, TZAM_ParameterService& AParameter)
{
    // Builds the step list with this parameter service and applies it under the name "demo". The
    // service must stay alive for this call, because the step callbacks write through it.
    TZAM_Migrationen::Anwenden(ADb, QStringLiteral("demo"), Schritte(AParameter));
}
