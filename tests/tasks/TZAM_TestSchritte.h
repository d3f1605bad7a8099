/*
 * Sets up a real handheld screen standing on one task row, for the task-step tests. Starten must
 * run first: it builds the test environment, the articles, the warehouse with its pick places and
 * a route whose place rows list P1, then P3, and sets the PWSCHUTZ parameter to N. Liste then
 * creates the data module and screen and sets the warehouse and mode on the screen. It fills the
 * re-sorting data carrier, loads the branch-11 tasks into the task server and points the carrier
 * at that server's list before switching to TState_VonPlatzScan. The other members feed scans and
 * keypad digits, read the screen's state, tip and question panel, and query stock and fulfilment
 * sums; Beenden tears down the screen, the data module and the environment in that order.
 */
#pragma once

// The step states of a task row on a real screen: the stock tests' warehouse with a route over P1
// and P3, the re-sorting tasks for branch 11 loaded as the pick list does, the first row current.
#include "IZAM_AufgabenEditServer.h"
#include "TDM_Torvik.h"
#include "TQIV_Aufgaben_Suchkriterien_Options.h"
#include "TState_Aufgabe.h"
#include "TState_VonPlatzScan.h"
#include "TZAM_Datenbank.h"
#include "TZAM_TestHandgeraet.h"
#include "TZAM_TestArtikel.h"
#include "TZAM_TestAufgaben.h"
#include "TZAM_TestLager.h"
#include "TZAM_TestUmgebung.h"
#include "TfrmMDE.h"
#include "ZAMGlobal.h"
#include "ZAMUtils.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Owns the environment, data module and screen through unique_ptr, so Beenden can destroy them in
// a set order; Liste needs the database that Starten creates.
struct TZAM_TestSchritte
{
    std::unique_ptr<TZAM_TestUmgebung> Umg;
    std::unique_ptr<TDM_Torvik> DM;
    std::unique_ptr<TfrmMDE> Maske;
    const TInt32Trio Schuh = TZAM_TestArtikel::A(TZAM_TestArtikel::Schuh).Id();
    // Equals the id of the route row that Starten inserts, and Liste hands it to the carrier as
    // LaufwegID.
    static inline const TIntTrio Laufweg{1, 1, 1};

    TZAM_Datenbank& Db() { return Umg->Backend().Datenbank(); }
    void Starten(TZAM_TestUmgebung::TMotor AMotor)
    {
        Umg = std::make_unique<TZAM_TestUmgebung>(AMotor);
        TZAM_TestArtikel::Anlegen(Db());
        TZAM_TestLager::Anlegen(Db());
        TZAM_TestLager::PickOrte(Db());
        Db().Schreiben(
            QStringLiteral("INSERT INTO zam_laufweg (id1, id2, id3, lager, name) VALUES (1, 1, 1, 1, 'Weg')"));
        // Pre-incremented inside the loop, so P1 is stored at position 1 and P3 at position 2.
        int pos = 0;
        for (const TIntTrio& p : {TZAM_TestLager::P1, TZAM_TestLager::P3})
            Db().Schreiben(QStringLiteral("INSERT INTO zam_laufweg_platz (laufweg_id1, laufweg_id2, laufweg_id3, pos, "
                                          "lo_id1, lo_id2, lo_id3) VALUES (1, 1, 1, ?, ?, ?, ?)"),
                           {++pos, p.Id1, p.Id2, p.Id3});
        Umg->ParameterSetzen(QStringLiteral("PWSCHUTZ"), QStringLiteral("N"));
    }
    // The pick list of branch 11 with the picking container, its first row current, the source step.
    void Liste(const TQIV_ZPMDE_Nachsort_KomBeh& ABehaelter, int AModus = CZPMDEM_FilNachsort)
    {
        // No terminal options are stored: the screen opens on them, and the warehouse is set here.
        DM = std::make_unique<TDM_Torvik>(QStringList{QStringLiteral("prog"), QStringLiteral("-mde")});
        Maske = std::make_unique<TfrmMDE>();
        Maske->show();
        // With no stored terminal options, the screen first shows TState_Optionen; the QTRY waits
        // for that state before any option is written.
        QTRY_COMPARE(Maske->AktStateName(), QStringLiteral("TState_Optionen"));
        Maske->FOptionen.Allgemein.AktLager = 1;
        // Applies the AktLager set on the line above; the value alone is only a field.
        Maske->LagerAnwenden();
        Maske->FModus = TZPMDEModus_erw(AModus);
        TQIV_ZPMDE_Datentraeger& d = Maske->Datentraeger_Get();
        d.Nachsort.FilNummer = 11;
        d.Nachsort.LagNummer = 0;
        d.Nachsort.LaufwegID = Laufweg;
        d.Nachsort.KommBeh = ABehaelter;
        TQIV_Aufgaben_Suchkriterien_Options o;
        // The criteria come from options initialised for CZAM_Filialnachsortierung and narrowed to
        // branch 11, the same branch as the carrier.
        Aufgaben_Suchkriterien_Options_Init(o, CZAM_Filialnachsortierung);
        o.FilNr = 11;
        TZAM_Aufgaben_Suchkriterien k;
        Aufgaben_Suchkriterien_Get(o, k);
        IZAM_AufgabenEditServer* server = DM->AufgabenEditServer_GoC();
        // On failure, QVERIFY only returns from Liste; the calling test keeps running unless it
        // checks for a failure itself.
        QVERIFY(server->Aufgabenliste_Laden(k, false, true, false, true, true));
        // The carrier keeps a pointer into the server's list, which lives as long as DM, so Maske
        // is reset before DM in Beenden.
        d.Nachsort.AufgabenVRListe_Verweis = &server->AufgabenVRListe();
        TState_Aufgabe* a = Aufgabe();
        // Copies the loaded tasks into the state's own row list; ZeilenAnzahl counts those rows.
        a->DoAufgabenListe_2_AufgabenLagerListe(-1);
        QVERIFY(a->ZeilenAnzahl() > 0);
        // The index is set before GiveIntTrio(10) is read, so the current id is taken from row 0.
        a->FAufgabenIdx = 0;
        a->FAktAufgId = a->GiveIntTrio(10);
        // Switched last, after the current row and id are set, which the source step relies on.
        Maske->ChangeState<TState_VonPlatzScan>();
    }
    void Beenden()
    {
        // Reverse order of creation: the screen goes first because its carrier points into the
        // data module's server list.
        Maske.reset();
        DM.reset();
        Umg.reset();
    }
    // GiveState is asked for the state object of that class; the static_cast does not check the
    // type.
    TState_Aufgabe* Aufgabe() { return static_cast<TState_Aufgabe*>(Maske->GiveState(StateKlasse<TState_Aufgabe>())); }
    TState_VonPlatzScan* VonPlatz()
    {
        return static_cast<TState_VonPlatzScan*>(Maske->GiveState(StateKlasse<TState_VonPlatzScan>()));
    }
    QString State() { return Maske->AktStateName(); }
    void Scan(const QString& AText)
    {
        TZAM_UmgesetztUArtikelScanDaten d;
        Maske->AktState()->Gescannt(AText, d);
    }
    // Same form as ZAM_Barcode: the place key text followed by five zeros, sent as a plain scan
    // without article data.
    void OrtScan(const TIntTrio& AOrt) { Scan(zam_TIntTrio2String(AOrt) + QStringLiteral("00000")); }
    void ArtikelScan(const TInt32Trio& AProdukt, int AGrInd) { ZAM_ArtikelScan(*Maske, AProdukt, AGrInd); }
    void Tippen(const QString& AZiffern)
    {
        // Each character goes to the keypad as its digitValue; a character that is not a digit
        // gives -1.
        for (QChar c : AZiffern)
            Maske->AktState()->NummernBlockEingabe(c.digitValue());
    }
    QString Tip()
    {
        // FussTipLesen fills these two flags as well, but only the text is returned.
        bool lang = false, warnung = false;
        return Maske->FussTipLesen(lang, warnung);
    }
    bool Frage() { return Maske->pnlSicherheitsAbfrage->isVisible(); }
    QString FrageText() { return Maske->findChild<QLabel*>(QStringLiteral("lblSicherheitsAbfrage"))->text(); }
    void Klicken(const char* AName) { Maske->findChild<QPushButton*>(QString::fromLatin1(AName))->click(); }
    qint64 Wert(const QString& ASql, const QVariantList& AWerte = {})
    {
        // A NULL result or an empty read turns into 0 through toLongLong.
        return Db().LesenWert(ASql, AWerte).toLongLong();
    }
    qint64 Bestand(const TIntTrio& AOrt)
    {
        // COALESCE makes an empty place read 0 instead of NULL.
        return Wert(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_bestand WHERE lo_id1 = ? AND lo_id2 = ? "
                                   "AND lo_id3 = ?"),
                    {AOrt.Id1, AOrt.Id2, AOrt.Id3});
    }
    qint64 Erfuellt(int ANr)
    {
        // Sums the fulfilled quantity of task (1, 1, ANr) over all its fulfilment rows.
        return Wert(QStringLiteral("SELECT COALESCE(SUM(menge), 0) FROM zam_aufgabe_erfuellung WHERE auf_id1 = 1 AND "
                                   "auf_id2 = 1 AND auf_id3 = ?"),
                    {ANr});
    }
};
