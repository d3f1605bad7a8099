/*
 * Keeps the batch dialog's list of entries, each one an item together with its transaction info
 * and an opaque caller pointer. Add inserts entries, and every getter reads through Eintrag, which
 * raises for an index outside the list. Derived dialogs call NurImProgrammModus to refuse running
 * in display mode.
 */
#include "TItemBatchDlg.h"

#include "ZAMFehler.h"
#include "ZAMInfoKoords.h"

TItemBatchDlg::TItemBatchDlg() = default;
TItemBatchDlg::~TItemBatchDlg() = default;

void TItemBatchDlg::Vorbereiten()
{
    FEintraege.clear();
}

int TItemBatchDlg::Add(const TInt32Trio& AProdukt, const TVorgInfo& AVorgInfo, void* AZusatz, int AIndex,
                       const QString& ALieferungKeyText)
{
    TEintrag e;
    e.VorgInfo = AVorgInfo;
    e.Zusatz = AZusatz;
    e.Item.LieferungKeyText = ALieferungKeyText;
    e.Item.Lieferung.ProduktId = AProdukt;
    // The index is clamped. With 3 entries, -1 or 7 append at index 3, while 1 inserts before the
    // old second entry and moves the later entries up by one.
    const int index = AIndex < 0 || AIndex > FEintraege.size() ? int(FEintraege.size()) : AIndex;
    FEintraege.insert(index, e);
    return index;
}

const TItemBatchDlg::TEintrag& TItemBatchDlg::Eintrag(int AIndex) const
{
    // The error text names both the index and the count, for example "Index 5 von 3".
    if (AIndex < 0 || AIndex >= FEintraege.size())
        FehlerRaise(QStringLiteral("TItemBatchDlg.GetItem"), CZAM_Info_Fehler_Standard_IllegalerParameter,
                    QStringLiteral("Index %1 von %2").arg(AIndex).arg(FEintraege.size()));
    return FEintraege.at(AIndex);
}

const TGRItem& TItemBatchDlg::GetItem(int AIndex) const
{
    return Eintrag(AIndex).Item;
}

const TVorgInfo& TItemBatchDlg::GetVorgInfo(int AIndex) const
{
    return Eintrag(AIndex).VorgInfo;
}

void* TItemBatchDlg::GetZusatz(int AIndex) const
{
    return Eintrag(AIndex).Zusatz;
}

TGRItem& TItemBatchDlg::Item(int AIndex)
{
    // Eintrag is called only for its range check. The writable reference then comes from the
    // non-const operator[].
    Eintrag(AIndex); // raises for a wrong index
    return FEintraege[AIndex].Item;
}

void TItemBatchDlg::NurImProgrammModus(const QString& AMethode) const
{
    // Mode 0 means the shown dialog, which these classes do not implement.
    if (FProgrammModus == 0)
        FehlerRaise(AMethode, CZAM_Info_Fehler_Standard_FktNichtImplementiert, QStringLiteral("Anzeige des Dialogs"));
}
