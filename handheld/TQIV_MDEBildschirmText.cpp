/*
 * Writes the handheld screen as plain text lines for the script runner's dump: size, state,
 * visible panel, header, the panel's content, the visible buttons and the footer tip. Registrieren
 * hands Zeilen to TZAM_SkriptLaeufer once, guarded by a function-local static. Zeilen picks the
 * last visible display panel and chooses its renderer: menu buttons, one or two lists through
 * Liste, the multipurpose labels, the detail pairs, or the generic element lines. Rows, buttons
 * and labels are written only when inside their visible rectangle, so the text follows what is on
 * screen. For list rows the current state supplies the row kind and any extra text.
 */
#include "TQIV_MDEBildschirmText.h"

#include "TAbstractState.h"
#include "TVRList.h"
#include "TZAM_BildschirmText.h"
#include "TZAM_BtnMenu.h"
#include "TZAM_SkriptLaeufer.h"
#include "TZAM_SkriptListenText.h"
#include "TZAM_SkriptSichtbar.h"
#include "TVTVRListModel.h"
#include "TfrmMDE.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// zaNormal breaks out to the shared return, which also covers any value without a case.
QString Art(TQIV_ZeilenArt AArt)
{
    switch (AArt) {
    case zaMarkiert:
        return QStringLiteral("markiert");
    case zaKomplett:
        return QStringLiteral("komplett");
    case zaNormal:
        break;
    }
    return QStringLiteral("normal");
}

// With AMitNamen the heading names the list and its row count; without it only "Liste:" is
// written.
void Liste(TfrmMDE* AMaske, TVTVRList* AListe, QStringList& AZeilen, bool AMitNamen)
{
    const TVRList* liste = AListe->VRList_Get();
    if (AMitNamen)
        AZeilen << QStringLiteral("Liste %1: %2 Zeilen")
                       .arg(AListe->objectName())
                       .arg(liste ? liste->GetRowCount() : 0);
    else
        AZeilen << QStringLiteral("Liste:");
    // A view with no bound list gets only its heading line.
    if (!liste)
        return;
    const QRect sichtfeld = TZAM_SkriptListenText::Sichtfeld(AListe);
    // A row is on screen when a shown cell of it is: the first column may be hidden.
    int erste = 0;
    // Stops at the last column even when that one is hidden: with columns 0 and 1 hidden and 2
    // shown, erste is 2.
    while (erste + 1 < liste->GetColumnCount() && !liste->GetColumn(erste).Visible)
        ++erste;
    // A row of AEbene (the bound list or a row's child list), indented by its depth.
    auto zeile = [&](const TVRList& AEbene, int AZeile, const TVTVRKnoten& AKnoten, const QString& AEinzug) {
        // A row whose cell lies outside the list's viewport is skipped and writes no line.
        if (!TZAM_SkriptListenText::ZeileSichtbar(AListe, AListe->Model_Get()->Index_4_Knoten(AKnoten, erste),
                                                  sichtfeld))
            return;
        QStringList zellen;
        // A list with check boxes shows each row's tick first.
        const QVariant haken =
            AListe->Model_Get()->Index_4_Knoten(AKnoten, AListe->Hauptspalte_Get()).data(Qt::CheckStateRole);
        // Rows without a check state get no mark; otherwise "[x] " or "[ ] " precedes the cells.
        const QString mark = !haken.isValid()                  ? QString()
                             : haken.toInt() == Qt::Checked ? QStringLiteral("[x] ")
                                                            : QStringLiteral("[ ] ");
        for (int s = 0; s < AEbene.GetColumnCount(); ++s)
            if (AEbene.GetColumn(s).Visible)
                zellen << AEbene.GetCellValueAsString(AZeile, s);
        int zaehler = 0;
        TAbstractState* state = AMaske->AktState();
        // The state decides whether the row is marked or complete; zaehler starts at 0 for every
        // row, and without a state the row is normal with no extra text.
        const TQIV_ZeilenArt art = state ? state->ZeilenArt(AEbene, AZeile, AZeile, zaehler) : zaNormal;
        const QString zusatz = state ? state->ZeilenZusatz(AEbene, AZeile) : QString();
        // For example an indented marked row could read "  Zeile (markiert): [x] A | B [extra]".
        AZeilen << QStringLiteral("%1Zeile (%2): %3%4")
                       .arg(AEinzug, Art(art), mark + zellen.join(QStringLiteral(" | ")),
                            zusatz.isEmpty() ? QString() : QStringLiteral(" [") + zusatz + u']');
    };
    int anzahl = 0;
    // At most 200 rows per list are visited, children included; anzahl also counts rows skipped as
    // off screen.
    for (int z = 0; z < liste->GetRowCount() && anzahl < 200; ++z, ++anzahl) {
        zeile(*liste, z, {z, -1}, QStringLiteral("  "));
        // The rows of an expanded row follow it, one level deeper.
        const TVRList* kinder = liste->GetRowChild(z);
        // Children are written only when the row has a child list and its node is expanded in the
        // view.
        if (!kinder || !AListe->isExpanded(AListe->Model_Get()->Index_4_Knoten({z, -1})))
            continue;
        for (int k = 0; k < kinder->GetRowCount() && anzahl < 200; ++k, ++anzahl)
            zeile(*kinder, k, {z, k}, QStringLiteral("    "));
    }
}

} // namespace

void TQIV_MDEBildschirmText::Registrieren()
{
    // The lambda runs once per process, so repeated calls register the extension only once.
    static const bool GRegistriert = [] {
        TZAM_SkriptLaeufer::DumpErweiterungRegistrieren(&TQIV_MDEBildschirmText::Zeilen);
        return true;
    }();
    Q_UNUSED(GRegistriert);
}

bool TQIV_MDEBildschirmText::Zeilen(QWidget* AFenster, QStringList& AZeilen, bool AMitNamen)
{
    // Any other window gets false and no lines, leaving it to other dump extensions.
    auto* maske = qobject_cast<TfrmMDE*>(AFenster);
    if (!maske)
        return false;
    AZeilen << QStringLiteral("Handgerät: %1 x %2").arg(maske->width()).arg(maske->height());
    AZeilen << QStringLiteral("State: %1").arg(maske->AktStateName());
    QWidget* panel = nullptr;
    // When several panels are visible the last one in the list is taken.
    for (QWidget* p : maske->AnzeigePanels())
        if (p->isVisibleTo(maske))
            panel = p;
    AZeilen << QStringLiteral("Panel: %1").arg(panel ? panel->objectName() : QString());
    // A hidden header or footer shows nothing.
    auto gezeigt = [maske](const QWidget* AWidget, const QString& AText) {
        return AWidget->isVisibleTo(maske) ? AText : QString();
    };
    AZeilen << QStringLiteral("Kopf: %1")
                   .arg(gezeigt(maske->pnlHeader, TZAM_BildschirmText::LabelText(maske->pnlHeader)));

    if (panel == maske->pnlBtnMenu) {
        TZAM_BtnMenu* menu = maske->btnmButtons;
        const QRect sicht = TZAM_SkriptSichtbar::Rechteck(menu);
        for (int i = 0; i < menu->Count(); ++i) {
            // Buttons scrolled out of the menu are not on screen.
            if (menu->ButtonBottom(i) <= sicht.top() || menu->ButtonTop(i) > sicht.bottom())
                continue;
            AZeilen << QStringLiteral("Menü: %1 | %2%3")
                           .arg(TZAM_BildschirmText::EineZeile(menu->LeftCaptionAnzeige(i)),
                                TZAM_BildschirmText::EineZeile(menu->RightCaptionAnzeige(i)),
                                menu->Item(i).Enabled ? QString() : QStringLiteral(" [aus]"));
        }
    } else if (panel == maske->pnlVRList) {
        Liste(maske, maske->vtVRList, AZeilen, AMitNamen);
    } else if (panel == maske->pnlDoppelVRList) {
        Liste(maske, maske->vtVRListOben, AZeilen, AMitNamen);
        Liste(maske, maske->vtVRListUnten, AZeilen, AMitNamen);
    } else if (panel == maske->pnlMultipurpose) {
        // Hidden labels and labels clipped to an empty rectangle are left out; with names each
        // line carries the label's object name.
        for (QLabel* z : maske->FMultipurposeZeilen)
            if (z->isVisibleTo(maske) && !TZAM_SkriptSichtbar::Rechteck(z).isEmpty())
                AZeilen << QStringLiteral("Zeile%1: %2")
                               .arg(AMitNamen ? u' ' + z->objectName() : QString(),
                                    TZAM_BildschirmText::LabelText(z) + TZAM_BildschirmText::Farbe(z));
    } else if (panel == maske->pnlDetailanzeige) {
        // The six panels in reading order, the highlighted one marked, then quantity and container.
        for (size_t i = 0; i < maske->FDetailZellen.size(); i += 2) {
            // FDetailZellen alternates caption and value labels, so i steps by 2 and i / 2 + 1
            // numbers the pairs from 1.
            QLabel* caption = maske->FDetailZellen[i];
            QLabel* wert = maske->FDetailZellen[i + 1];
            AZeilen << QStringLiteral("Detail%1: %2 = %3%4")
                           .arg(i / 2 + 1)
                           .arg(TZAM_BildschirmText::EineZeile(caption->text()),
                                TZAM_BildschirmText::EineZeile(wert->text()),
                                caption->property("zamHervorgehoben").toBool() ? QStringLiteral(" [hervorgehoben]")
                                                                               : QString());
        }
        // The quantity label is looked up by object name; when it is absent no line is written.
        if (auto* menge = maske->findChild<QLabel*>(QStringLiteral("lblMengeIstSoll")))
            AZeilen << QStringLiteral("Menge: %1").arg(menge->text());
        AZeilen << QStringLiteral("Behälter: %1")
                       .arg(TZAM_BildschirmText::EineZeile(maske->pnlKommissionierbehaelter->text()));
    } else if (panel) {
        // Any other visible panel goes to the generic element routine; with no visible panel
        // nothing is written here.
        TZAM_BildschirmText::ElementZeilen(panel, AZeilen, AMitNamen);
    }

    QStringList knoepfe;
    // Buttons are listed in this fixed order and only when their visibility getter is true.
    const std::pair<const char*, bool> sichtbar[] = {
        {"Zurück", maske->BtnZurueckVisible()},
        {"Buchen", maske->BtnBuchenVisible()},
        {"WBS Drucken", maske->BtnWBSDruckVisible()},
        {"Artikelnummer-Handeingabe", maske->BtnArtNrHandEinVisible()},
        {"Benutzer abmelden", maske->BtnBenutzerAbmeldenVisible()},
        {"Artikel nicht gefunden", maske->BtnArtikelNichtGefundenVisible()},
        {"Artikelbild anzeigen", maske->BtnArtikelbildAnzVisible()},
        {"Etikettendruck", maske->BtnEtikDruckVisible()},
        {"Anderer Lagerplatz für Artikel", maske->BtnLPSkippenVisible()},
        {"Behälter/VBS wechseln", maske->BtnBehaelterWechselVisible()},
        {"Behälter/VBS-Info", maske->BtnBehaelterInfoVisible()}};
    for (const auto& [name, an] : sichtbar)
        if (an)
            knoepfe << QString::fromUtf8(name);
    AZeilen << QStringLiteral("Knöpfe: %1").arg(knoepfe.join(QStringLiteral(", ")));
    bool lang = false, warnung = false;
    // Fills both flags: lang chooses the multi-line memo over the label, warnung adds the warning
    // mark.
    maske->FussTipLesen(lang, warnung);
    const QString tip = lang ? gezeigt(maske->memFusstip, TZAM_SkriptSichtbar::FeldText(maske->memFusstip))
                             : gezeigt(maske->lblFussTip, TZAM_BildschirmText::LabelText(maske->lblFussTip));
    AZeilen << QStringLiteral("Fuß%1: %2")
                   .arg(warnung ? QStringLiteral(" [Warnung]") : QString(), TZAM_BildschirmText::EineZeile(tip));
    // true tells the runner that this window was written.
    return true;
}
