/*
 * Lays out the papers of a customer order. The invoice, the return slip and the container
 * processing list are HTML tables that QTextDocument renders onto a TZAM_Druckjob device. The
 * shipping paper is drawn directly with a QPainter in millimetre rectangles. Absender builds the
 * sender lines through the server factory, and the callers pass them into the papers. Each job's
 * print kind is built by zam_Druckart from a code and the document number.
 */
#include "TZAM_BelegDruck.h"

#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_DruckerKonfig.h"
#include "IZAM_FilialTabelle.h"
#include "IZAM_GPListenServer.h"
#include "EZAM_Exception.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_LVLZServer.h"
#include "IZAM_LagerBewegungEditServer.h"
#include "IZAM_LagerEditServer.h"
#include "TVRList.h"
#include "TZAM_Lagerort_Info.h"
#include "TZAM_Code128.h"
#include "TZAM_CodeForm.h"
#include "TZAM_Druckjob.h"
#include "ZAMUtils.h"

#include <QPainter>
#include <QTextDocument>

namespace {

// Builds one table row and HTML-escapes every cell. Cell indexes listed in ARechts are
// right-aligned and all others left-aligned; for example, Zeile({"A","1"}, {1}) gives a left cell
// "A" and a right cell "1".
QString Zeile(const QStringList& AZellen, const QList<int>& ARechts = {})
{
    QString z = QStringLiteral("<tr>");
    for (int i = 0; i < AZellen.size(); ++i)
        z += QStringLiteral("<td align=\"%1\">%2</td>")
                 .arg(ARechts.contains(i) ? QStringLiteral("right") : QStringLiteral("left"),
                      AZellen.at(i).toHtmlEscaped());
    return z + QStringLiteral("</tr>");
}

// The amount is converted from cents: 1999 cents become zam_ZahlText(19.99, 2) followed by " EUR".
QString Betrag(qint64 ACent)
{
    return zam_ZahlText(double(ACent) / 100.0, 2) + QStringLiteral(" EUR");
}

QString ArtNr(const TZAM_BelegPosition& P)
{
    // A positive article number is formatted through TZAM_CodeForm; otherwise the product id's
    // text is used.
    return P.ArtNr > 0 ? TZAM_CodeForm::ArtNr_Text(P.ArtNr) : P.ProduktId.ToText();
}

QStringList Anschrift(const TZAM_BelegPartner& AKunde)
{
    // An empty name falls back to the partner number. The street is added only when set.
    QStringList a{AKunde.Name.isEmpty() ? AKunde.GepNr.ToText() : AKunde.Name};
    if (!AKunde.Strasse.isEmpty())
        a << AKunde.Strasse;
    // The trim removes the joining space when PLZ or Ort is missing; with both missing, the line
    // is left out.
    const QString ort = (AKunde.PLZ + u' ' + AKunde.Ort).trimmed();
    if (!ort.isEmpty())
        a << ort;
    return a;
}

// The head both A4 papers share: title, sender, customer, order number and the dates.
QString Kopf(const QString& ATitel, const TZAM_Beleg& ABeleg, const QStringList& AAbsender)
{
    QString html = QStringLiteral("<h2>%1</h2><table cellspacing=\"0\" cellpadding=\"3\">").arg(ATitel.toHtmlEscaped());
    if (!AAbsender.isEmpty())
        html += Zeile({QStringLiteral("Absender:"), AAbsender.join(QStringLiteral(", "))});
    html += Zeile({QStringLiteral("Kunde:"), Anschrift(ABeleg.Kunde).join(QStringLiteral(", "))});
    html += Zeile({QStringLiteral("Beleg-Nr.:"), ABeleg.BelegNr});
    // An invalid order date leaves the cell empty, while the "Datum" row always shows today
    // through zam_Date.
    html += Zeile({QStringLiteral("Bestelldatum:"),
                   ABeleg.Datum.isValid() ? ABeleg.Datum.date().toString(QStringLiteral("dd.MM.yyyy")) : QString()});
    html += Zeile({QStringLiteral("Datum:"), zam_Date().toString(QStringLiteral("dd.MM.yyyy"))});
    return html + QStringLiteral("</table><br/>");
}

TZAM_DruckErgebnis HtmlDrucken(const QString& AHtml, const QString& AArt, const QString& ADrucker)
{
    QTextDocument doc;
    doc.setHtml(AHtml);
    TZAM_Druckjob job(ADrucker, AArt);
    // The document is printed onto the job's device, and the job's own completion result is
    // returned.
    doc.print(&job.Geraet());
    return job.Abschliessen();
}

} // namespace

QStringList TZAM_BelegDruck::Absender(const TIntPair& AFirma, const TOrgeIdKompl& AFirmaOrge)
{
    auto& fabrik = Glob_WWSServerFactoryClass();
    QStringList a;
    // The name lookup is skipped for a null company, and an empty name adds no line.
    if (!AFirma.IsNull())
        if (const QString name = fabrik.Create<IZAM_GPListenServer>()->Name(AFirma); !name.isEmpty())
            a << name;
    // The branch search stops at the first branch whose organisation id matches. With no match and
    // no name, the list stays empty.
    if (!AFirmaOrge.OrgeId.IsNull())
        for (const TZAM_Filiale& f : fabrik.Create<IZAM_LagerEditServer>()->Filialstamm().Filialen())
            if (f.OrgeId.OrgeId == AFirmaOrge.OrgeId) {
                a << QStringLiteral("Filiale %1 %2").arg(f.Nummer).arg(f.Name);
                break;
            }
    return a;
}

TZAM_DruckErgebnis TZAM_BelegDruck::Rechnung(const TZAM_Beleg& ABeleg, const QList<TZAM_BelegPosition>& AZeilen,
                                             const QStringList& AAbsender, const QString& ADrucker)
{
    QString html = Kopf(QStringLiteral("Rechnung"), ABeleg, AAbsender);
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    const QList<int> rechts{3, 4, 5};
    html += Zeile({QStringLiteral("Artikel-Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Größe"),
                   QStringLiteral("Menge"), QStringLiteral("Einzelpreis"), QStringLiteral("Betrag")},
                  rechts);
    qint64 summe = 0;
    for (const TZAM_BelegPosition& p : AZeilen) {
        // The line amount is computed in qint64 cents: 1250 cents times 3 pieces gives 3750,
        // printed as 37.50 EUR. Every line of AZeilen adds to the total.
        const qint64 betrag = p.PreisCent * p.Menge;
        summe += betrag;
        html +=
            Zeile({ArtNr(p), p.Bezeichnung, p.Groesse, QString::number(p.Menge), Betrag(p.PreisCent), Betrag(betrag)},
                  rechts);
    }
    // The total row leaves the middle cells empty so the sum stands under the amount column.
    html += Zeile({QStringLiteral("Summe"), {}, {}, {}, {}, Betrag(summe)}, rechts) + QStringLiteral("</table>");
    return HtmlDrucken(html, zam_Druckart(QStringLiteral("ARE"), ABeleg.BelegNr), ADrucker);
}

TZAM_DruckErgebnis TZAM_BelegDruck::Werkstattabwicklung_drucken_Behaelter(const TIntTrio& ABehaelter,
                                                                         const TIntTrio& ABelegId, int AAnzahl,
                                                                         const QString& ADrucker, bool ANachdruck)
{
    auto& fabrik = Glob_WWSServerFactoryClass();
    // Only the head and the customer with address are loaded; the header of the paper needs
    // nothing else.
    TZAM_BelegLadenOptionen o = TZAM_BelegLadenOptionen::Keine();
    o.Kopf = o.PartnerMitAdresse = true;
    TZAM_Beleg beleg;
    // A failed read raises before any paper is laid out.
    if (!Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>()->Beleg_Lesen(ABelegId, o, beleg))
        throw EZAM_Exception::Text(QStringLiteral("Beleg %1 kann nicht gelesen werden.").arg(ABelegId.ToText()),
                                   QStringLiteral("TZAM_BelegDruck.Werkstattabwicklung_drucken_Behaelter"));
    TZAM_Lagerort_Info ort;
    // The container's name, its process-combination data and its stock list are all read by the
    // container id.
    fabrik.Create<IZAM_LagerEditServer>()->LagerortInfo_Lesen(ABehaelter, ort, TQIV_Lagerort_Info_Optionen::Defaults());
    TZAM_LVLZ_BelegDaten daten;
    fabrik.Create<IZAM_LVLZServer>()->BelegDaten_Lesen(ABehaelter, daten);
    TVRList inhalt;
    fabrik.Create<IZAM_LagerBewegungEditServer>()->Bestandsliste_4_Lagerort(ABehaelter, inhalt);

    QString html = Kopf(ANachdruck ? QStringLiteral("Werkstattabwicklung (Nachdruck)")
                                   : QStringLiteral("Werkstattabwicklung"),
                        beleg, {});
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    // The container id is printed when the location has no name.
    html += Zeile({QStringLiteral("Behälter:"), ort.Name.isEmpty() ? ABehaelter.ToText() : ort.Name});
    html += Zeile({QStringLiteral("Verfahrenskombination:"), daten.VerfKombiName});
    html += QStringLiteral("</table><br/><table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    html += Zeile({QStringLiteral("Artikel-Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Größe"),
                   QStringLiteral("Menge")},
                  {3});
    // Columns 8, 11, 9 and 10 of the stock list fill the article number, description, size and
    // quantity cells in that order.
    for (int r = 0; r < inhalt.GetRowCount(); ++r)
        html += Zeile({inhalt.GetCellValueAsString(r, 8), inhalt.GetCellValueAsString(r, 11),
                       inhalt.GetCellValueAsString(r, 9), QString::number(inhalt.GetCellValueAsInteger(r, 10))},
                      {3});
    html += QStringLiteral("</table>");
    TZAM_DruckErgebnis e;
    // At least one copy is printed, so AAnzahl 0 or below gives one. Each copy is a separate job,
    // and only the last copy's result is returned.
    for (int i = 0; i < qMax(1, AAnzahl); ++i)
        e = HtmlDrucken(html, zam_Druckart(QStringLiteral("LZV"), beleg.BelegNr), ADrucker);
    return e;
}

TZAM_DruckErgebnis TZAM_BelegDruck::Versandpapier(const TZAM_Beleg& ABeleg, int AStueck, const QStringList& AAbsender,
                                                  bool ARuecksendung, const QString& ADrucker)
{
    const QStringList kunde = Anschrift(ABeleg.Kunde);
    const QString art = ARuecksendung ? QStringLiteral("RueckVersPap") : QStringLiteral("VersPap");
    // The job gets a page size of 150 x 105; every later rectangle is given in millimetres through
    // job.Mm.
    TZAM_Druckjob job(ADrucker, zam_Druckart(art, ABeleg.BelegNr), QSizeF(150, 105));
    QPainter& p = job.Painter();
    QFont f = p.font();
    f.setPointSizeF(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(job.Mm(8, 5, 134, 8), Qt::AlignLeft | Qt::AlignVCenter,
               ARuecksendung ? QStringLiteral("Rücksende-Versandpapier") : QStringLiteral("Versandpapier"));
    f.setPointSizeF(9);
    f.setBold(false);
    p.setFont(f);
    // For a return, sender and recipient swap, so the customer becomes the sender and AAbsender
    // the recipient.
    const QList<QPair<QString, QString>> felder = {
        {QStringLiteral("Absender:"), (ARuecksendung ? kunde : AAbsender).join(QStringLiteral(", "))},
        {QStringLiteral("Empfänger:"), (ARuecksendung ? AAbsender : kunde).join(QStringLiteral(", "))},
        {QStringLiteral("Beleg-Nr.:"), ABeleg.BelegNr},
        {QStringLiteral("Stück:"), QString::number(AStueck)},
        {QStringLiteral("Datum:"), zam_Date().toString(QStringLiteral("dd.MM.yyyy"))}};
    // The five rows stand at y = 16, 23, 30, 37 and 44. y ends at 51, so the barcode spans 55 to
    // 81, inside the 105 mm page.
    double y = 16;
    for (const auto& [name, wert] : felder) {
        p.drawText(job.Mm(8, y, 30, 6), Qt::AlignLeft | Qt::AlignVCenter, name);
        p.drawText(job.Mm(38, y, 104, 6), Qt::AlignLeft | Qt::AlignVCenter, wert);
        y += 7;
    }
    // The barcode is drawn only when there is a document number to encode.
    if (!ABeleg.BelegNr.isEmpty())
        TZAM_Code128::Zeichnen(p, job.Mm(8, y + 4, 134, 26), ABeleg.BelegNr, true);
    return job.Abschliessen();
}

TZAM_DruckErgebnis TZAM_BelegDruck::Retourenschein(const TZAM_Beleg& ABeleg, const QList<TZAM_BelegPosition>& AZeilen,
                                                   const QString& ADrucker)
{
    // The return slip carries no sender lines.
    QString html = Kopf(QStringLiteral("Retourenschein"), ABeleg, {});
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    const QList<int> rechts{3, 4};
    html += Zeile({QStringLiteral("Artikel-Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Größe"),
                   QStringLiteral("Menge"), QStringLiteral("zurück")},
                  rechts);
    for (const TZAM_BelegPosition& p : AZeilen)
        html += Zeile({ArtNr(p), p.Bezeichnung, p.Groesse, QString::number(p.Menge), {}}, rechts);
    html += QStringLiteral("</table><p>Bitte tragen Sie die zurückgesandten Stück ein und legen Sie diesen Schein "
                           "der Sendung bei.</p>");
    return HtmlDrucken(html, zam_Druckart(QStringLiteral("RetSchein"), ABeleg.BelegNr), ADrucker);
}
