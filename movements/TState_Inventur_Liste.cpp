// The handheld count's tree: rows, sums, counted articles, typed quantities, taps and deletion.
#include "TState_Inventur.h"

#include "IZAM_LagerInventurServer.h"
#include "TArtikelTools.h"
#include "TDM_Torvik.h"
#include "TQIV_Intv100_Sortiment_QIV_GG.h"
#include "TVRList.h"
#include "TVTVRListUpdate.h"
#include "TZAM_BewegungsDienste.h"
#include "TZAM_Hausregel.h"
#include "TfrmMDE.h"
#include "Vrtools.h"

#include <QHash>

namespace {

// The article number and the size text of a product, read once per product of a list.
class TArtikelTexte
{
public:
    // Builds and keeps the count tree. Zeile resolves a node of up to three levels to the list
    // that holds the row, and every other method goes through it, so a stale node yields nothing
    // instead of a bad index. A scan reaches ArtikelZeileDazu under the target Zaehlziel picks,
    // where it either raises a matching article row or inserts a new one at the top. Typed digits
    // and backspace edit the selected article row. After any change to quantities or rows,
    // NachObenSummieren recomputes the container and place sums inside a TVTVRListUpdate, before
    // the view is refreshed. Deletion asks first and unlocks a removed container.
    QString ArtNr(const TInt32Trio& AProdukt) { return Eintrag(AProdukt).ArtNr; }
    QString Groesse(const TInt32Trio& AProdukt, int AGrInd) { return Eintrag(AProdukt).Raster.LangGroesse(AGrInd); }

private:
    struct TEintrag
    {
        QString ArtNr;
        TQIV_Intv100_Sortiment_QIV_GG Raster;
    };
    // The article number and size grid are read through TArtikelTools on the first request for a
    // product and served from the hash afterwards, so many rows of one product cost one read per
    // TArtikelTexte instance.
    const TEintrag& Eintrag(const TInt32Trio& AProdukt)
    {
        auto it = FEintraege.find(AProdukt);
        if (it == FEintraege.end()) {
            TEintrag e;
            e.ArtNr = TArtikelTools::ProduktID_2_ArtNr_Formatted(AProdukt, false);
            TArtikelTools::GetGG_4_ProdId(AProdukt, e.Raster);
            it = FEintraege.insert(AProdukt, e);
        }
        return *it;
    }
    QHash<TInt32Trio, TEintrag> FEintraege;
};

} // namespace

TVRList* TState_Inventur::Zeile(const TVTVRKnoten& ANode, int& AZeile) const
{
    if (!FVRListe || !ANode.IsValid() || ANode.Row >= FVRListe->GetRowCount())
        return nullptr;
    TVRList* l = FVRListe.get();
    int z = ANode.Row;
    // Descends one level for each non-negative index: ChildRow picks a row among the top row's
    // children, EnkelRow one among that row's children, and a negative index ends the walk. For
    // example, {0, 2, 1} returns container 2's child list with AZeile = 1, while {0, -1} returns
    // the top list with AZeile = 0.
    for (int kind : {ANode.ChildRow, ANode.EnkelRow}) {
        if (kind < 0)
            break;
        l = l->GetRowChild(z);
        if (!l || kind >= l->GetRowCount())
            return nullptr;
        z = kind;
    }
    AZeile = z;
    return l;
}

bool TState_Inventur::IstArtikelZeile(const TVTVRKnoten& ANode) const
{
    int z = 0;
    const TVRList* l = Zeile(ANode, z);
    // Article rows are recognised by an undefined CId; place and container rows carry their
    // IntTrio there.
    return l && !l->GetCellValueAsIntTrio(z, CId).Defined();
}

TVTVRKnoten TState_Inventur::AktuelleZeile_Get() const
{
    // When the view shows another list, no row of this tree is current.
    if (FMaske->vtVRList->VRList_Get() != FVRListe.get())
        return {};
    const TVTVRKnoten k = FMaske->vtVRList->GetFocusedNode();
    int z = 0;
    // A focused node counts only while something is selected and the node still resolves, so focus
    // left on a deleted row gives an invalid node.
    return Zeile(k, z) && FMaske->vtVRList->selectionModel()->hasSelection() ? k : TVTVRKnoten{};
}

void TState_Inventur::AktuelleZeile_Set(const TVTVRKnoten& ANode)
{
    int z = 0;
    if (Zeile(ANode, z))
        FMaske->vtVRList->SetFocusedNode(ANode);
    else
        FMaske->vtVRList->clearSelection();
}

void TState_Inventur::ListeZeigen()
{
    TVTVRList* anzeige = FMaske->vtVRList;
    if (anzeige->IsUpdating())
        return;
    // Refreshing is skipped while the view is inside an update bracket; expandAll keeps container
    // contents visible after each refresh.
    anzeige->Refresh();
    anzeige->expandAll();
}

TVTVRKnoten TState_Inventur::Zaehlziel() const
{
    TVTVRKnoten k = AktuelleZeile_Get();
    // With no selection, articles go to the place row, {0, -1}.
    if (!k.IsValid())
        return {0, -1};
    if (!IstArtikelZeile(k))
        return k;
    // The article row's parent.
    if (k.EnkelRow >= 0)
        return {k.Row, k.ChildRow};
    return {k.Row, -1};
}

TVRArray TState_Inventur::NeueZeile(const QString& ABez, const TInt32Trio& AProduktId, const TIntTrio& AId,
                                    int AGrInd, int AMenge, bool AZaelen)
{
    // CGroesse is left empty here; callers fill it only for article rows.
    TVRArray a = FVRListe->VRArray_ForRowAdd_Generate();
    String2VRItem(ABez, a[CBez]);
    Int32Trio2VRItem(AProduktId, a[CProduktId]);
    IntTrio2VRItem(AId, a[CId]);
    Integer2VRItem(AGrInd, a[CGrInd]);
    Integer2VRItem(AMenge, a[CMenge]);
    Boolean2VRItem(AZaelen, a[CZaelen]);
    Boolean2VRItem(false, a[CMengeManuell]);
    return a;
}

void TState_Inventur::SollBestandEintragen(const QList<TZAM_Inventur_SollZeile>& ASoll)
{
    // The target shows what to look for: each line starts at 0, the scans and typed quantities
    // are the count (a line not found stays 0 and is booked as a loss).
    TArtikelTexte texte;
    // Target lines go directly under the place row, whose child list is created if it is missing.
    TVRList& kinder = FVRListe->RowChild_GoC(0);
    for (const TZAM_Inventur_SollZeile& s : ASoll) {
        TVRArray a = NeueZeile(texte.ArtNr(s.ProduktId), s.ProduktId, {}, s.GrInd, 0, false);
        String2VRItem(texte.Groesse(s.ProduktId, s.GrInd), a[CGroesse]);
        kinder.RowAdd(a);
    }
}

void TState_Inventur::ArtikelZeileDazu(const TVTVRKnoten& AZiel, const TInt32Trio& AProduktId, int AGrInd, int AMenge)
{
    int z = 0;
    TVRList* l = Zeile(AZiel, z);
    if (!l)
        return;
    // The child list is created on demand, so an empty container gets its first article row here.
    TVRList& kinder = l->RowChild_GoC(z);
    // Builds the node of child AKind one level below the target: {Row, AKind} under the place,
    // {Row, ChildRow, AKind} under a container.
    const auto knoten = [&](int AKind) {
        return AZiel.ChildRow < 0 ? TVTVRKnoten{AZiel.Row, AKind} : TVTVRKnoten{AZiel.Row, AZiel.ChildRow, AKind};
    };
    TVTVRKnoten neu;
    {
        const TVTVRListUpdate update(FMaske->vtVRList);
        for (int k = 0; k < kinder.GetRowCount() && !neu.IsValid(); ++k) {
            // Only article rows with the same product and size match; container rows are skipped.
            if (kinder.GetCellValueAsIntTrio(k, CId).Defined() || kinder.GetCellValueAsInt32Trio(k, CProduktId) != AProduktId ||
                kinder.GetCellValueAsInteger(k, CGrInd) != AGrInd)
                continue;
            // A scan adds to the row and clears the manual flag. For example, a row typed as 5 and
            // then scanned once holds 6 and is no longer marked manual.
            kinder.SetCellValueAsInteger(k, CMenge, kinder.GetCellValueAsInteger(k, CMenge) + AMenge);
            TVRItem manuell;
            Boolean2VRItem(false, manuell);
            kinder.SetCellValue(k, CMengeManuell, manuell);
            neu = knoten(k);
        }
        if (!neu.IsValid()) {
            TArtikelTexte texte;
            TVRArray a = NeueZeile(texte.ArtNr(AProduktId), AProduktId, {}, AGrInd, AMenge, false);
            String2VRItem(texte.Groesse(AProduktId, AGrInd), a[CGroesse]);
            // New rows go to the top, so the newest article is listed first.
            kinder.RowInsert(0, a);
            neu = knoten(0);
        }
        // The sums are recomputed inside the bracket, before ListeZeigen refreshes the view.
        NachObenSummieren();
    }
    ListeZeigen();
    // The raised or new row becomes the selection, so the next typed number applies to it.
    AktuelleZeile_Set(neu);
}

void TState_Inventur::Gescannt_Artikel(const TInt32Trio& AProduktId, int AGrInd)
{
    TZAM_Hausregel::OhneBusy("TState_Inventur.Gescannt_Artikel", [&] {
        // An undefined product is ignored without a message.
        if (!AProduktId.Defined())
            return;
        if (!FLagerplatzID.Defined()) {
            Warnung_Anzeigen();
            return;
        }
        // Every counted row names its size: an article number alone cannot be booked.
        if (!zam_Intv100_IstGroesse(AGrInd)) {
            FussTipSet(QStringLiteral("Bitte wählen Sie die Größe des Artikels!"), true, true);
            return;
        }
        const TVTVRKnoten ziel = Zaehlziel();
        int z = 0;
        const TVRList* l = Zeile(ziel, z);
        if (!l)
            return;
        // Pieces under a container whose content is not counted would not be booked.
        if (FInventur && ziel.ChildRow >= 0 && !l->GetCellValueAsBoolean(z, CZaelen)) {
            FussTipSet(QStringLiteral("Für aktuellen Behälter wurde keine Inventur angefordert!"), true, true);
            return;
        }
        // Each scan counts one piece.
        ArtikelZeileDazu(ziel, AProduktId, AGrInd, 1);
    });
}

void TState_Inventur::NachObenSummieren()
{
    // Only the place row (row 0) and its direct children are summed; each container's value is
    // taken from its own children, so exactly two levels are recomputed.
    TVRList* kinder = FVRListe && FVRListe->GetRowCount() > 0 ? FVRListe->GetRowChild(0) : nullptr;
    if (!kinder)
        return;
    int summe = 0;
    for (int z = 0; z < kinder->GetRowCount(); ++z) {
        if (const TVRList* inhalt = kinder->GetRowChild(z)) {
            int behaelter = 0;
            for (int e = 0; e < inhalt->GetRowCount(); ++e)
                behaelter += inhalt->GetCellValueAsInteger(e, CMenge);
            // A row with a child list takes that list's sum, and an empty list gives 0; a loose
            // article keeps its own quantity. For example, a container with 2 and 3 gets 5, a
            // loose article holds 4, and the place gets 9.
            kinder->SetCellValueAsInteger(z, CMenge, behaelter);
        }
        summe += kinder->GetCellValueAsInteger(z, CMenge);
    }
    FVRListe->SetCellValueAsInteger(0, CMenge, summe);
}

void TState_Inventur::NummernBlockEingabe(int AInt)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.NummernBlockEingabe", [&] {
        const TVTVRKnoten k = AktuelleZeile_Get();
        // Digits and backspace only touch article rows, because the quantity of a place or
        // container row would be overwritten by the next sum.
        if (!IstArtikelZeile(k))
            return;
        NummernBlockEingabe_2_Liste(AInt, CMenge, CMengeManuell, k);
        const TVTVRListUpdate update(FMaske->vtVRList);
        // Summing after every digit keeps the container and place rows showing the running total.
        NachObenSummieren();
    });
}

void TState_Inventur::KeyBackSpace()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.KeyBackSpace", [&] {
        const TVTVRKnoten k = AktuelleZeile_Get();
        if (!IstArtikelZeile(k))
            return;
        KeyBackSpace_2_Liste(CMenge, CMengeManuell, k);
        const TVTVRListUpdate update(FMaske->vtVRList);
        NachObenSummieren();
    });
}

void TState_Inventur::vtVRListColumnNodeClick(int ACol, const TVTVRKnoten& ANode)
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.vtVRListColumnNodeClick", [&] {
        int z = 0;
        if (!Zeile(ANode, z))
            return;
        // The tap selects the row before Zaehlziel reads the selection.
        AktuelleZeile_Set(ANode);
        // The name of the place or container the row counts on.
        const TVTVRKnoten ziel = Zaehlziel();
        const TVRList* l = Zeile(ziel, z);
        // When the target does not resolve, the stored place name is shown.
        FussTipSet(Hinweis(l ? l->GetCellValueAsString(z, CBez) : FLagerplatzName), true, false);
    });
}

void TState_Inventur::ZeileLoeschenClick()
{
    TZAM_Hausregel::Ausfuehren(FBusy, "TState_Inventur.ZeileLoeschenClick", [&] {
        const TVTVRKnoten k = AktuelleZeile_Get();
        int z = 0;
        const TVRList* l = Zeile(k, z);
        // The place row is not deleted: back abandons the count.
        if (!l || k.ChildRow < 0) {
            FussTipSet(QStringLiteral("Bitte wählen Sie zunächst eine zu löschende Zeile!"), true, true);
            return;
        }
        QString frage;
        // A container row deletes the container with its content; otherwise the question names the
        // article, its size and its parent.
        if (!IstArtikelZeile(k)) {
            frage = QStringLiteral("Wollen Sie Behälter ") + l->GetCellValueAsString(z, CBez) +
                    QStringLiteral(" und seinen Inhalt aus der Liste entfernen?");
        } else {
            int e = 0;
            // Zaehlziel reads the selection, which is k, so for an article it yields the row that
            // holds it.
            const TVRList* eltern = Zeile(Zaehlziel(), e);
            frage = QStringLiteral("Wollen Sie Artikel ") + l->GetCellValueAsString(z, CBez) +
                    QStringLiteral(" in Größe ") + l->GetCellValueAsString(z, CGroesse) + QStringLiteral(" von ") +
                    (eltern ? eltern->GetCellValueAsString(e, CBez) : FLagerplatzName) + QStringLiteral(" entfernen?");
        }
        FMaske->SicherheitsAbfrageAn(
            TQIV_SicherheitsAbfrage_Options::Kurz(frage, [this, k](TZAM_TriState_Enum AAntwort, bool) {
                if (AAntwort == tsTrue)
                    ZeileLoeschen_nach_Frage(k);
            }));
    });
}

void TState_Inventur::ZeileLoeschen_nach_Frage(const TVTVRKnoten& ANode)
{
    TZAM_Hausregel::OhneBusy("TState_Inventur.ZeileLoeschen_nach_Frage", [&] {
        int z = 0;
        TVRList* l = Zeile(ANode, z);
        if (!l)
            return;
        // The id is read before the row and its children are removed by RowDelete.
        const TIntTrio behaelter = l->GetCellValueAsIntTrio(z, CId);
        {
            const TVTVRListUpdate update(FMaske->vtVRList);
            l->RowDelete(z);
            NachObenSummieren();
        }
        // A container taken off the list is free for other devices again.
        if (behaelter.Defined()) {
            TZAM_BewegungsDienste::Lager(*DM_Torvik).Behaelter_Entsperren(behaelter);
            // Dropping the container from the lock list keeps AlleEntsperren from unlocking it a
            // second time.
            FGesperrte_LOs.removeIf([&](const TGesperrt& G) { return G.Id == behaelter; });
        }
        ListeZeigen();
        // The selection returns to the place row.
        AktuelleZeile_Set({0, -1});
    });
}
