// The terminal count's list: heading rows per container, counted articles, the code assignment on
// the way, typed quantities and deletion.
#include "TfrmInbetriebnahme.h"

#include "EZAM_Exception.h"
#include "IZAM_LagerInventurServer.h"
#include "TArtikelTools.h"
#include "TDM_Torvik.h"
#include "TQIV_ArtvLesenTools.h"
#include "TQIV_Intv100_Sortiment_QIV_GG.h"
#include "TVRList.h"
#include "TVTVRList.h"
#include "TZAM_ArtBarcodeMani.h"
#include "TZAM_ArtikelInformationen.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TZAM_InfoMeldungListe.h"
#include "TfrmArtNrGrPopup.h"
#include "Tfrmziffernblock.h"
#include "Vrtools.h"
#include "ZAMFarben.h"
#include "ZAMGlobal.h"
#include "ZAMInfoKoords.h"

#include <QPushButton>

namespace {

// The row kinds of the list's "Kennung" column.
const QString CKopf = QStringLiteral("K");
// Article rows carry "A" as their kind. CAngefordert in "Inv. angefordert?" marks a group whose
// content is counted in an inventory.
const QString CArtikel = QStringLiteral("A");
const QString CAngefordert = QStringLiteral("J");
const QString CKeineZeile = QStringLiteral("Bitte wählen Sie zunächst eine Zeile aus.");

} // namespace

// The column numbers go into the public fields the booking reads. The width-0 columns hold the
// data the code works with: size index, row kind, container id, inventory id and product id.
void TfrmInbetriebnahme::ListeAnlegen()
{
    FArtikelliste = std::make_unique<TVRList>();
    TVRList& l = *FArtikelliste;
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    FArtikellisteColBeh = l.ColumnAdd(QStringLiteral("Beh."), vrtString, 115);
    FArtikellisteColArtikelNr = l.ColumnAdd(QStringLiteral("Art.-Nr."), vrtString, 85);
    // These four columns and Preis must follow Art.-Nr. directly, because ArtikelzeileDazu writes
    // them at FArtikellisteColArtikelNr + 1 to + 5. A column inserted between them would shift
    // those writes.
    l.ColumnAdd(QStringLiteral("Hersteller"), vrtString, 125);
    l.ColumnAdd(QStringLiteral("H.-Art.-Nr."), vrtString, 105);
    l.ColumnAdd(QStringLiteral("Material"), vrtString, 95);
    l.ColumnAdd(QStringLiteral("Farbe"), vrtString, 80);
    TVRColumn preis{QStringLiteral("Preis"), vrtDouble, 80, true, rechts};
    preis.Anzeigeformat = QStringLiteral("%n");
    l.ColumnAdd(preis);
    FArtikellisteColMenge = l.ColumnAdd(QStringLiteral("Menge"), vrtInteger, 70, true, rechts);
    FArtikellisteColGroesse = l.ColumnAdd(QStringLiteral("Größe"), vrtString, 75, true, Qt::AlignCenter);
    FArtikellisteColGr_Idx = l.ColumnAdd(QStringLiteral("Gr_Idx"), vrtInteger, 0, false);
    FArtikellisteColKennung = l.ColumnAdd(QStringLiteral("Kennung"), vrtString, 0, false);
    FArtikellisteColBeh_Id = l.ColumnAdd(QStringLiteral("Behälter_Id"), vrtIntTrio, 0, false);
    // Added with a width, but showEvent sets its visibility by the mode, so only an inventory
    // shows it.
    FArtikellisteColInvAnf = l.ColumnAdd(QStringLiteral("Inv. angefordert?"), vrtString, 150);
    FArtikellisteColInv_Id = l.ColumnAdd(QStringLiteral("Inventur-Id"), vrtIntTrio, 0, false);
    FArtikellisteColProdId = l.ColumnAdd(QString(), vrtInt32Trio, 0, false);

    TVTVRListOptionen o;
    o.Optionen = CVTVRList_KopfSichtbar;
    o.Zeilenhoehe = 28;
    o.Kopfhoehe = 26;
    o.KopfSchriftgroesse = 10;
    o.ListSchriftgroesse = 11;
    FvtArtikelliste->Optionen_Set(o);
    // Heading rows stand out from the counted rows under them.
    const int kennung = FArtikellisteColKennung;
    // The column number is captured by value, and each row's background is decided from its
    // Kennung cell alone.
    FvtArtikelliste->Hintergrund_Set([kennung](const TVRList& AListe, int AZeile, int) {
        return AListe.GetCellValueAsString(AZeile, kennung) == CKopf ? ZAMFarbe(CZAMFarbe_ButtonFlaeche) : QColor();
    });
    FvtArtikelliste->VRList_Set(FArtikelliste.get());
}

bool TfrmInbetriebnahme::IstKopfzeile(int AZeile) const
{
    return FArtikelliste->GetCellValueAsString(AZeile, FArtikellisteColKennung) == CKopf;
}

// A linear search over all rows. It matches the row kind as well as the container id, since
// article rows carry their heading's container id too. A null id finds the loose goods' heading.
int TfrmInbetriebnahme::Kopfzeile(const TIntTrio& ABehId) const
{
    for (int z = 0; z < FArtikelliste->GetRowCount(); ++z)
        if (IstKopfzeile(z) && FArtikelliste->GetCellValueAsIntTrio(z, FArtikellisteColBeh_Id) == ABehId)
            return z;
    return -1;
}

// Returns the row after the group's last row, which is the next heading or the row count. Example:
// with headings at 0 and 3 in 5 rows, GruppenEnde(0) is 3 and GruppenEnde(3) is 5.
int TfrmInbetriebnahme::GruppenEnde(int AKopf) const
{
    int z = AKopf + 1;
    while (z < FArtikelliste->GetRowCount() && !IstKopfzeile(z))
        ++z;
    return z;
}

QString TfrmInbetriebnahme::LoseWareBez() const
{
    return FLagerplatzIstBehaelter ? FLagerplatzBez : QStringLiteral("Kein Behälter");
}

// The heading's Menge starts at 0 and is filled by Summieren, and Gr_Idx gets the no-size value. A
// defined inventory id marks the group "J", which in inventory mode decides whether articles may
// be counted under it.
int TfrmInbetriebnahme::KopfzeileDazu(const TIntTrio& ABehId, const QString& ABez, const TIntTrio& AInventur)
{
    TVRArray a = FArtikelliste->VRArray_ForRowAdd_Generate();
    String2VRItem(ABez, a[FArtikellisteColBeh]);
    Integer2VRItem(0, a[FArtikellisteColMenge]);
    Integer2VRItem(CZAM_Intv100_OhneGroesse, a[FArtikellisteColGr_Idx]);
    String2VRItem(CKopf, a[FArtikellisteColKennung]);
    IntTrio2VRItem(ABehId, a[FArtikellisteColBeh_Id]);
    String2VRItem(AInventur.Defined() ? CAngefordert : QString(), a[FArtikellisteColInvAnf]);
    IntTrio2VRItem(AInventur, a[FArtikellisteColInv_Id]);
    // The loose goods come first, the containers in the order they were scanned.
    return ABehId.IsNull() ? FArtikelliste->RowInsert(0, a) : FArtikelliste->RowAdd(a);
}

// Returns the loose goods' heading or creates it at row 0 with LoseWareBez and FInventur_ID. In a
// place inventory it therefore carries that inventory and is marked requested; in commissioning
// FInventur_ID is empty.
int TfrmInbetriebnahme::LoseKopfzeile_GoC()
{
    const int kopf = Kopfzeile({});
    return kopf >= 0 ? kopf : KopfzeileDazu({}, LoseWareBez(), FInventur_ID);
}

void TfrmInbetriebnahme::SollBestandEintragen(const TIntTrio& ABehId, const QList<TZAM_Inventur_SollZeile>& ASoll)
{
    // The target shows what to look for: each line starts at 0, the scans and typed quantities
    // are the count (a line not found stays 0 and is booked as a loss).
    for (const TZAM_Inventur_SollZeile& s : ASoll)
        ArtikelzeileDazu(ABehId.IsNull() ? LoseKopfzeile_GoC() : Kopfzeile(ABehId), s.ProduktId, s.GrInd, 0);
}

// Searches only inside the group for the same product and size. A match gets AMenge added: a
// second scan of an article raises its row from 1 to 2, and a target line of 0 scanned once
// becomes 1. Otherwise a new row is built and its index returned.
int TfrmInbetriebnahme::ArtikelzeileDazu(int AKopf, const TInt32Trio& AProduktId, int AGrInd, int AMenge)
{
    TVRList& l = *FArtikelliste;
    const int ende = GruppenEnde(AKopf);
    for (int z = AKopf + 1; z < ende; ++z)
        if (l.GetCellValueAsInt32Trio(z, FArtikellisteColProdId) == AProduktId &&
            l.GetCellValueAsInteger(z, FArtikellisteColGr_Idx) == AGrInd) {
            l.SetCellValueAsInteger(z, FArtikellisteColMenge,
                                    l.GetCellValueAsInteger(z, FArtikellisteColMenge) + AMenge);
            return z;
        }
    TZAM_ArtikelInformationen info;
    // Article data is fetched only for a row that is new to the group.
    DM_Torvik->ArtikelInformationen_Besorgen(AProduktId, AGrInd, info);
    TQIV_Intv100_Sortiment_QIV_GG raster;
    TArtikelTools::GetGG_4_ProdId(AProduktId, raster);
    TVRArray a = l.VRArray_ForRowAdd_Generate();
    String2VRItem(TArtikelTools::ProduktID_2_ArtNr_Formatted(AProduktId), a[FArtikellisteColArtikelNr]);
    String2VRItem(info.Hersteller, a[FArtikellisteColArtikelNr + 1]);
    String2VRItem(info.HerstellerArtNr, a[FArtikellisteColArtikelNr + 2]);
    String2VRItem(info.Material, a[FArtikellisteColArtikelNr + 3]);
    String2VRItem(info.Farbe, a[FArtikellisteColArtikelNr + 4]);
    Double2VRItem(info.Preis, a[FArtikellisteColArtikelNr + 5]);
    Integer2VRItem(AMenge, a[FArtikellisteColMenge]);
    String2VRItem(raster.Groesse(AGrInd), a[FArtikellisteColGroesse]);
    Integer2VRItem(AGrInd, a[FArtikellisteColGr_Idx]);
    String2VRItem(CArtikel, a[FArtikellisteColKennung]);
    // A row belongs to its heading's container and inventory.
    a[FArtikellisteColBeh_Id] = l.GetCell(AKopf, FArtikellisteColBeh_Id);
    a[FArtikellisteColInvAnf] = l.GetCell(AKopf, FArtikellisteColInvAnf);
    a[FArtikellisteColInv_Id] = l.GetCell(AKopf, FArtikellisteColInv_Id);
    Int32Trio2VRItem(AProduktId, a[FArtikellisteColProdId]);
    // Inserting at the group's end rather than appending keeps the group together when later
    // groups follow it.
    return l.RowInsert(ende, a);
}

void TfrmInbetriebnahme::Summieren()
{
    // A heading row shows the pieces counted in its group.
    TVRList& l = *FArtikelliste;
    // Each round jumps to the next heading. Example: a heading at 0 with rows of 2 and 1, then a
    // heading at 3 with no rows, gives 3 and 0.
    for (int kopf = 0; kopf < l.GetRowCount();) {
        const int ende = GruppenEnde(kopf);
        int summe = 0;
        for (int z = kopf + 1; z < ende; ++z)
            summe += l.GetCellValueAsInteger(z, FArtikellisteColMenge);
        l.SetCellValueAsInteger(kopf, FArtikellisteColMenge, summe);
        kopf = ende;
    }
}

void TfrmInbetriebnahme::ListeZeigen()
{
    Summieren();
    FvtArtikelliste->Refresh();
}

// A selection at or beyond the row count, as after a deletion, counts as none.
int TfrmInbetriebnahme::AusgewaehlteZeile() const
{
    const TVTVRKnoten k = FvtArtikelliste->GetFirstSelectedNode();
    return k.IsValid() && k.Row < FArtikelliste->GetRowCount() ? k.Row : -1;
}

// Sums and redraws first so the heading totals match. A row out of range clears the selection,
// which is how -1 is used to deselect.
void TfrmInbetriebnahme::ZeileAuswaehlen(int AZeile)
{
    ListeZeigen();
    if (AZeile < 0 || AZeile >= FArtikelliste->GetRowCount()) {
        FvtArtikelliste->clearSelection();
        return;
    }
    FvtArtikelliste->SetFocusedNode({AZeile, -1});
    FvtArtikelliste->scrollTo(FvtArtikelliste->currentIndex());
}

// Only codes are looked up. The first entry is counted when its size index is a real size. An EAN
// or UPC that matched nothing is offered for assignment. Anything else, including an article found
// without a size, gets a dialog and a message.
void TfrmInbetriebnahme::Gescannt_Artikel(const QString& ABarcode)
{
    TQIV_ArtvLesenTools* leser = DM_Torvik->ArtvLesenTools_GoC();
    if (!leser)
        return; // registered by the data module
    TZAM_ArtikelScanListe liste;
    if (leser->Artikel_4_Text(ABarcode, TQIV_ArtvLesenTools::almNurCodes, liste) &&
        zam_Intv100_IstGroesse(liste.Eintraege.first().GroessenIndex)) {
        Artikel_Zaehlen(liste.Eintraege.first().ProduktId, liste.Eintraege.first().GroessenIndex);
        return;
    }
    if (liste.IsEmpty() && (liste.IstEAN || liste.IstUPC)) {
        FremdcodeSetzen(ABarcode, liste.IstEAN ? 0 : 1);
        return;
    }
    const QString text = QStringLiteral("Dieser Artikel wurde nicht erkannt!");
    ZAMInfo().ShowMeldung(0, CZAM_Info_Standard_Text994, {text});
    MeldungSetzen(text, true);
}

// Counts one piece under the current group. With FBeh_Id null that is the loose goods, whose
// heading is created if needed; otherwise it is the container's heading, which must already be
// listed.
void TfrmInbetriebnahme::Artikel_Zaehlen(const TInt32Trio& AProduktId, int AGrInd)
{
    int kopf = FBeh_Id.IsNull() ? LoseKopfzeile_GoC() : Kopfzeile(FBeh_Id);
    // A current container without a heading throws instead of counting.
    if (kopf < 0)
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_UnmoeglicherZustand, FBeh_Id.ToText());
    // Pieces under a container whose content is not counted would not be booked.
    if (Inventurmodus() && FArtikelliste->GetCellValueAsString(kopf, FArtikellisteColInvAnf) != CAngefordert) {
        MeldungSetzen(QStringLiteral("Für aktuellen Behälter wurde keine Inventur angefordert!"), true);
        return;
    }
    // The counted row is selected and shown with the new totals.
    ZeileAuswaehlen(ArtikelzeileDazu(kopf, AProduktId, AGrInd, 1));
    ScanModusSetzen(smArtikel, QStringLiteral("Der Artikel wurde hinzugefügt. Bitte scannen Sie den nächsten."));
}

// Stores the pending code and its kind (0 EAN, else UPC). The assign button is shown only while a
// code is pending. An empty code hides it and sets no message, as every new scan does.
void TfrmInbetriebnahme::FremdcodeSetzen(const QString& ACode, quint8 AModus)
{
    FFremdcode = ACode;
    FModusCodeEAN_UPC = AModus;
    QPushButton* knopf = Knopf(QStringLiteral("btnEANCode_zuordnen"));
    knopf->setVisible(!ACode.isEmpty());
    if (ACode.isEmpty())
        return;
    const bool ean = AModus == 0;
    knopf->setText(ean ? QStringLiteral("EAN-Code zuordnen") : QStringLiteral("UPC-Code zuordnen"));
    MeldungSetzen(ean ? QStringLiteral("Unbekannter EAN-Code! Wollen Sie\r\nden EAN zur WWS-Artikelnummer zuordnen?")
                      : QStringLiteral("Unbekannter UPC-Code! Wollen Sie\r\nden UPC zur WWS-Artikelnummer zuordnen?"),
                  true);
}

// Lets the worker choose the article and size, adds the pending code to that size's barcodes and
// books it, then counts one piece. If the choice is cancelled or the booking fails, the pending
// code stays; a failure shows the messages joined by "; ".
void TfrmInbetriebnahme::btnEANCode_zuordnenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnEANCode_zuordnenClick", [&] {
        if (FFremdcode.isEmpty() || !ZaehlungGewaehlt())
            return;
        TInt32Trio produkt;
        TZAM_Intv100_IndErw grInd = CZAM_Intv100_OhneGroesse;
        if (!DM_Torvik->ArtNrGrPopup_GoC()->ProduktIDManuell(produkt, grInd, true))
            return; // the question stays for another try
        TZAM_ArtBarcodeMani* mani = DM_Torvik->ArtBarCodeMani_GoC();
        if (!mani)
            return;
        // An article chosen in the popup that cannot be read for booking throws.
        if (!mani->Lesen4Buchen(produkt))
            throw EZAM_Exception(CZAM_Info_Fehler_Standard_IllegalerParameter,
                                 QStringLiteral("kein Artikel %1").arg(produkt.ToText()));
        TZAM_ArtBarcodeSet& codes = mani->Barcodes(grInd);
        // A code the size holds already books nothing.
        if (!codes.BarCode_IsIn(FFremdcode)) {
            codes.AddBarcode(FFremdcode);
            TZAM_InfoMeldungListe meldungen;
            if (!mani->Validate(meldungen) || !mani->Buchen(true, &meldungen)) {
                MeldungSetzen(meldungen.Meldungen_AlsText(QStringLiteral("; ")), true);
                return;
            }
        }
        FremdcodeSetzen({}, 0);
        MeldungSetzen({});
        Artikel_Zaehlen(produkt, grInd);
    });
}

// Only article rows can be edited. The typed number replaces the quantity rather than adding to
// it, and the heading's total follows through ZeileAuswaehlen. The keypad is created once and kept
// with the form.
void TfrmInbetriebnahme::btnMengeClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnMengeClick", [&] {
        const int z = AusgewaehlteZeile();
        if (z < 0 || IstKopfzeile(z)) {
            MeldungSetzen(CKeineZeile, true);
            return;
        }
        if (!FZiffernblock)
            FZiffernblock = std::make_unique<Tfrmziffernblock>(this);
        FZiffernblock->Clear();
        FZiffernblock->Menge_anzeigen(FArtikelliste->GetCellValueAsInteger(z, FArtikellisteColMenge));
        if (FZiffernblock->exec() != mrOk)
            return;
        FArtikelliste->SetCellValueAsInteger(z, FArtikellisteColMenge, FZiffernblock->Menge());
        MeldungSetzen({});
        ZeileAuswaehlen(z);
    });
}

void TfrmInbetriebnahme::btnLoeschenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnLoeschenClick", [&] {
        const int z = AusgewaehlteZeile();
        if (z < 0) {
            MeldungSetzen(CKeineZeile, true);
            return;
        }
        if (ZAMInfo().ShowMeldung(4, CZAM_Info_Standard_Text981,
                                  {QStringLiteral("Wollen Sie die ausgewählte Zeile wirklich löschen?")}) != mrYes)
            return;
        MeldungSetzen({});
        // An article row is deleted alone; its container stays listed and locked.
        if (!IstKopfzeile(z)) {
            FArtikelliste->RowDelete(z);
            ZeileAuswaehlen(-1);
            return;
        }
        // A heading goes with its rows; a container taken off the list is free for other devices.
        const TIntTrio behaelter = FArtikelliste->GetCellValueAsIntTrio(z, FArtikellisteColBeh_Id);
        // Deletes from the group's end back to the heading so the indices still to be deleted do
        // not shift.
        for (int i = GruppenEnde(z) - 1; i >= z; --i)
            FArtikelliste->RowDelete(i);
        ZeileAuswaehlen(-1);
        // The loose goods have no lock of their own; the place lock stays until Phase0_Clean or
        // leaving.
        if (behaelter.IsNull())
            return;
        // If the deleted container was current, its id and name are cleared, but the scan mode
        // stays as it was.
        if (behaelter == FBeh_Id) {
            FBeh_Id.Clear();
            FBeh_Bez = LoseWareBez();
            Anzeigen();
        }
        Entsperren(behaelter);
    });
}

// Needs a chosen count. It only switches the scanner to containers; the current group is not
// changed.
void TfrmInbetriebnahme::btnBehaelterClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnBehaelterClick", [&] {
        if (!ZaehlungGewaehlt()) {
            MeldungSetzen(QStringLiteral("Bitte scannen Sie den Lagerplatz!"), true);
            return;
        }
        MeldungSetzen({});
        ScanModusSetzen(smBehaelter, QStringLiteral("Bitte scannen Sie den Behälter!"));
    });
}

// Does not ask for a new place: with a count chosen, it makes the loose goods the current group.
void TfrmInbetriebnahme::btnLagerplatzClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TfrmInbetriebnahme.btnLagerplatzClick", [&] {
        if (!ZaehlungGewaehlt()) {
            MeldungSetzen(QStringLiteral("Bitte scannen Sie den Lagerplatz!"), true);
            return;
        }
        MeldungSetzen({});
        LoseWareAktuell();
    });
}

// Kopfzeile({}) is -1 before any loose goods are listed, as in commissioning, which clears the
// selection. The heading is then created by the next article counted.
void TfrmInbetriebnahme::LoseWareAktuell()
{
    FBeh_Id.Clear();
    FBeh_Bez = LoseWareBez();
    ZeileAuswaehlen(Kopfzeile({}));
    ScanModusSetzen(smArtikel, QStringLiteral("Bitte scannen Sie den Artikel!"));
}
