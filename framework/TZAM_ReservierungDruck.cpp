/*
 * Prints a reservation document. Drucken reads the reservation through the document edit service,
 * Html turns its header data and lines into HTML tables, and a QTextDocument prints that HTML onto
 * the device of a print job whose print type carries the document number. The printer is the one
 * passed in, else the configured printer for documents, else the standard printer. A missing
 * service or a missing document throws an EZAM_Exception before any print job exists.
 */
#include "TZAM_ReservierungDruck.h"

#include "EZAM_Exception.h"
#include "Glob_WWSServerFactoryClass.h"
#include "IZAM_BelegEditServer.h"
#include "IZAM_DruckerKonfig.h"
#include "TZAM_CodeForm.h"
#include "TZAM_Druckjob.h"
#include "ZAMInfoKoords.h"
#include "ZAMUtils.h"

#include <QTextDocument>

namespace {

// The method name attached to every exception thrown here.
const QString CMethode = QStringLiteral("TZAM_ReservierungDruck.Drucken");

// The text is HTML-escaped, so a name or article number containing < or & shows as written instead
// of breaking the table; AAusrichtung goes into the align attribute unescaped.
QString Zelle(const QString& AText, const char* AAusrichtung = "left")
{
    return QStringLiteral("<td align=\"%1\">%2</td>").arg(QLatin1String(AAusrichtung), AText.toHtmlEscaped());
}

// Only a blank or whitespace-only name falls back to the configuration; any other name is returned
// as given, untrimmed.
QString Drucker(const QString& ADrucker)
{
    if (!ADrucker.trimmed().isEmpty())
        return ADrucker;
    std::unique_ptr<IZAM_DruckerKonfig> konfig = Glob_WWSServerFactoryClass().Create<IZAM_DruckerKonfig>();
    const QString belege = konfig->DruckerFuerTyp(CZAM_DruckerTyp_Belege);
    // An empty documents printer falls back to the standard printer, which may itself be empty.
    return belege.isEmpty() ? konfig->DruckerFuerTyp(CZAM_DruckerTyp_Standard) : belege;
}

} // namespace

QString TZAM_ReservierungDruck::Druckart(const QString& ABelegNr)
{
    return zam_Druckart(CZAM_Druckart_Reservierung, ABelegNr);
}

QString TZAM_ReservierungDruck::Html(const TZAM_ReservierungsDaten& ADaten)
{
    // A blank customer name shows the customer id as text; a non-blank one is trimmed.
    const QString kunde = ADaten.KundeName.trimmed().isEmpty() ? ADaten.Kunde.ToText() : ADaten.KundeName.trimmed();
    // A negative branch means none and prints "-"; branch 0 prints as "0".
    const QString filiale = ADaten.LieferFiliale >= 0 ? QString::number(ADaten.LieferFiliale) : QStringLiteral("-");
    QString html = QStringLiteral("<h2>Reservierung</h2><table cellspacing=\"0\" cellpadding=\"3\">");
    // Appends one label and value row to html, which it captures by reference.
    const auto kopf = [&](const QString& AName, const QString& AWert) {
        html += QStringLiteral("<tr>") + Zelle(AName) + Zelle(AWert) + QStringLiteral("</tr>");
    };
    kopf(QStringLiteral("Beleg-Nr.:"), ADaten.BelegNr);
    // An invalid date leaves the cell empty.
    kopf(QStringLiteral("Datum:"),
         ADaten.Datum.isValid() ? ADaten.Datum.date().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    kopf(QStringLiteral("Kunde:"), kunde);
    kopf(QStringLiteral("Lieferfiliale:"), filiale);
    html += QStringLiteral("</table><br/><table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                           "<tr><th align=\"left\">Artikel-Nr.</th><th align=\"left\">Hersteller-Art.-Nr.</th>"
                           "<th align=\"left\">Größe</th><th align=\"right\">Menge</th></tr>");
    // Sums the quantities of all lines, e.g. lines of 2 and 3 pieces give a Summe row of 5.
    int summe = 0;
    for (const TZAM_ReservierungsPosition& p : ADaten.Positionen) {
        // An article number of 0 or less leaves the cell empty instead of formatting it.
        html += QStringLiteral("<tr>") + Zelle(p.ArtNr > 0 ? TZAM_CodeForm::ArtNr_Text(p.ArtNr) : QString()) +
                Zelle(p.HerstellerArtNr) + Zelle(p.Groesse) + Zelle(QString::number(p.Menge), "right") +
                QStringLiteral("</tr>");
        summe += p.Menge;
    }
    // The label spans the three text columns, so the sum stands under Menge.
    html += QStringLiteral("<tr><td colspan=\"3\"><b>Summe</b></td>") + Zelle(QString::number(summe), "right") +
            QStringLiteral("</tr></table>");
    return html;
}

TZAM_DruckErgebnis TZAM_ReservierungDruck::Drucken(const TIntTrio& ABelegId, const QString& ADrucker)
{
    // Everything is read before the printer is asked, so a failure prints nothing.
    if (!Glob_ServerFactoryClass().Verfuegbar<IZAM_BelegEditServer>())
        throw EZAM_Exception(CZAM_Info_Fehler_Standard_ModulNichtVerfuegbar, QStringLiteral("BelegEditServer"),
                             CMethode);
    TZAM_ReservierungsDaten daten;
    // A false return means the document cannot be read; its id goes into the exception.
    if (!Glob_ServerFactoryClass().Create<IZAM_BelegEditServer>()->Reservierung_Lesen(ABelegId, daten))
        throw EZAM_Exception(CZAM_Info_Druck_BelegFehlt, ABelegId.ToText(), CMethode);

    QTextDocument doc;
    doc.setHtml(Html(daten));
    TZAM_Druckjob job(Drucker(ADrucker), Druckart(daten.BelegNr));
    doc.print(&job.Geraet());
    // The finished job's result goes to the caller.
    return job.Abschliessen();
}
