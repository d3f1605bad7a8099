/*
 * Product lookups through the article service, each returning an empty or default result for an
 * undefined key or a missing record. The undefined-key checks run before Server() is called, so no
 * service object is created for them.
 */
#include "TArtikelTools.h"

#include "Glob_WWSServerFactoryClass.h"
#include "TZAM_CodeForm.h"

namespace {
// Each call builds a new service from the factory, which lives only for the one lookup that uses
// it.
std::unique_ptr<IZAM_ArtikelServer> Server()
{
    return Glob_WWSServerFactoryClass().Create<IZAM_ArtikelServer>();
}
} // namespace

QString TArtikelTools::ProduktID_2_ArtNr_Formatted(const TInt32Trio& AProduktId, bool ALeerWennUnbekannt)
{
    TZAM_ArtikelSatz satz;
    if (AASatz_4_ProduktID(AProduktId, satz))
        return TZAM_CodeForm::ArtNr_Text(satz.ArtNr);
    return ALeerWennUnbekannt ? QString() : AProduktId.ToText();
}

bool TArtikelTools::AASatz_4_ProduktID(const TInt32Trio& AProduktId, TZAM_ArtikelSatz& ASatz)
{
    // Reset first, so an undefined or unknown product leaves an empty record behind.
    ASatz = TZAM_ArtikelSatz{};
    return AProduktId.Defined() && Server()->Artikel_Lesen(AProduktId, ASatz);
}

bool TArtikelTools::GetGG_4_ProdId(const TInt32Trio& AProduktId, TQIV_Intv100_Sortiment_QIV_GG& AGG)
{
    AGG.Clear();
    return AProduktId.Defined() && Server()->Groessen_Lesen(AProduktId, AGG);
}

TZAM_Intv100_IndErw TArtikelTools::GetGGIndex4ProdIdKassenGroesse(const TInt32Trio& AProduktId, int AKassenGroesse)
{
    TQIV_Intv100_Sortiment_QIV_GG gg;
    if (!GetGG_4_ProdId(AProduktId, gg))
        return CZAM_Intv100_Ungueltig;
    return gg.Index4KassenGroesse(AKassenGroesse);
}

TInt32Trio TArtikelTools::ArtNr_2_ProduktID(const QString& AText)
{
    const int artNr = TZAM_CodeForm::ArtNr_Lesen(AText);
    TZAM_ArtikelSatz satz;
    // An article number read as zero or below is rejected without asking the service.
    if (artNr <= 0 || !Server()->Artikel_4_ArtNr(artNr, satz))
        return {};
    return satz.ProduktId;
}

TIntPair TArtikelTools::Lieferant_4_ProdID(const TInt32Trio& AProduktId)
{
    TZAM_ArtikelWEDaten daten;
    if (!AProduktId.Defined() || !Server()->WEDaten_Lesen(AProduktId, daten))
        return {};
    return daten.Lieferant;
}

int TArtikelTools::Pruefschaerfe_4_Prodid(const TInt32Trio& AProduktId)
{
    TZAM_ArtikelSatz satz;
    // A product without article record answers 0 rather than raising.
    return AASatz_4_ProduktID(AProduktId, satz) ? satz.Pruefschaerfe : 0;
}
