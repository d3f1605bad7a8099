/*
 * Text conversions shared by the framework: integers, German number texts, fixed-width texts of
 * two- and three-part keys, protocol numbers, padding, print-kind names, J/N flags and stored
 * timestamps. The key conversions split a key into parts through Teile/SetTeile and pass them with
 * a per-part width table to ZAMSchluesselText, which does the writing and reading. The timestamp
 * reader first tries a hand parse of the fixed "yyyy-MM-dd HH:mm:ss[.zzz]" layouts. It falls back
 * to Qt's ISO parser for anything else.
 */
#include "ZAMUtils.h"

#include "EZAM_Exception.h"

#include <QLocale>

#include <cmath>

namespace {
// Digit widths per part: 5 + 6 + 6 = 17 for a trio, 5 + 8 = 13 for a pair; writing and reading use
// the same table, so changing one changes both.
constexpr int CTrioBreiten[3] = {5, 6, 6};
constexpr int CPairBreiten[2] = {5, 8};
} // namespace

QString zam_inttostr(qint64 AWert) { return QString::number(AWert); }

int zam_StrToInt(const QString& AText)
{
    bool ok = false;
    // Surrounding blanks are tolerated, so " 42 " reads as 42; a text outside the int range fails
    // like a non-number and raises.
    const int v = AText.trimmed().toInt(&ok);
    if (!ok)
        throw EZAM_KonvertFehler(QStringLiteral("'%1' ist keine ganze Zahl").arg(AText));
    return v;
}

int zam_StrToIntDef(const QString& AText, int ADefault)
{
    bool ok = false;
    const int v = AText.trimmed().toInt(&ok);
    // For example "abc" with ADefault -1 gives -1 instead of raising.
    return ok ? v : ADefault;
}

QString zam_ZahlText(double AWert, int ADezimalen)
{
    // The German locale of Qt's own data, never the system's: a terminal set to English still
    // writes "1.234,56".
    static const QLocale GDeutsch(QLocale::German, QLocale::Germany);
    // With 0 decimals the factor is 1, so 1234.5 rounds to 1235 and is written "1.235".
    const double faktor = std::pow(10.0, ADezimalen);
    // Rounded here, half away from zero, so "-0,004" comes out as the zero it shows.
    return GDeutsch.toString(std::round(AWert * faktor) / faktor, 'f', ADezimalen);
}

QString zam_TIntTrio2String(const TIntTrio& AKey)
{
    const auto t = AKey.Teile();
    return ZAMSchluesselText::FesteBreite(t.data(), CTrioBreiten, 3);
}

TIntTrio zam_String2TIntTrio(const QString& AText)
{
    // The parts start at zero so any the reader leaves unset stay 0; the key is then built through
    // SetTeile.
    TIntTrio::TTeile t{};
    ZAMSchluesselText::LesenFesteBreite(AText, t.data(), CTrioBreiten, 3);
    TIntTrio k;
    k.SetTeile(t);
    return k;
}

QString zam_TIntPair2String(const TIntPair& AKey)
{
    const auto t = AKey.Teile();
    return ZAMSchluesselText::FesteBreite(t.data(), CPairBreiten, 2);
}

TIntPair zam_String2TIntPair(const QString& AText)
{
    TIntPair::TTeile t{};
    ZAMSchluesselText::LesenFesteBreite(AText, t.data(), CPairBreiten, 2);
    TIntPair k;
    k.SetTeile(t);
    return k;
}

QString zam_FormatProtNr(const TIntTrio& AProtId)
{
    // Id1 is unpadded, Id2 and Id3 are zero-padded to 6 digits: parts 1, 42 and 17 give
    // "1/000042/000017".
    return QStringLiteral("%1/%2/%3")
        .arg(AProtId.Id1)
        .arg(AProtId.Id2, 6, 10, QLatin1Char('0'))
        .arg(AProtId.Id3, 6, 10, QLatin1Char('0'));
}

QString zam_padright_char(const QString& AText, int ALaenge, QChar AZeichen)
{
    // With truncate false a text already longer than ALaenge is returned whole.
    return AText.leftJustified(ALaenge, AZeichen, false);
}

QString zam_Druckart(const QString& AWort, const QString& ANummer)
{
    QString nr;
    // After trimming only ASCII letters, digits, '-' and '_' are kept: word "Lief" and number "
    // 12/3 " give "Lief-12_3".
    for (QChar c : ANummer.trimmed()) {
        const bool ok =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        nr += ok ? c : QChar(u'_');
    }
    return nr.isEmpty() ? AWort : AWort + u'-' + nr;
}

QDateTime zam_Now() { return QDateTime::currentDateTime(); }
QDate zam_Date() { return QDate::currentDate(); }

QString BoolToJN(bool AWert) { return AWert ? QStringLiteral("J") : QStringLiteral("N"); }
// Exact comparison: "j" or " J" both read as false.
bool JNToBool(const QString& AText) { return AText == QLatin1String("J"); }

QDateTime zam_ZeitpunktAusText(const QString& AText)
{
    // Reads ALaenge digits starting at AVon into AZahl and fails on the first non-digit; the
    // callers test the length first, so every index exists.
    const auto zahl = [&](int AVon, int ALaenge, int& AZahl) {
        AZahl = 0;
        for (int i = AVon; i < AVon + ALaenge; ++i) {
            const char16_t c = AText.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            AZahl = AZahl * 10 + (c - u'0');
        }
        return true;
    };
    const int n = int(AText.size());
    // ms starts at 0 so the 19-character form gets zero milliseconds; the other fields are set by
    // zahl before use.
    int j, mo, t, h, mi, s, ms = 0;
    // The length is tested before any at(), and && stops at the first failure, so no fixed
    // position is read in a shorter text; separators sit at 4, 7, 10, 13 and 16, with an optional
    // dot at 19 and three digits after it.
    if ((n == 19 || (n == 23 && AText.at(19) == QLatin1Char('.'))) && AText.at(4) == QLatin1Char('-') &&
        AText.at(7) == QLatin1Char('-') && (AText.at(10) == QLatin1Char('T') || AText.at(10) == QLatin1Char(' ')) &&
        AText.at(13) == QLatin1Char(':') && AText.at(16) == QLatin1Char(':') && zahl(0, 4, j) && zahl(5, 2, mo) &&
        zahl(8, 2, t) && zahl(11, 2, h) && zahl(14, 2, mi) && zahl(17, 2, s) && (n == 19 || zahl(20, 3, ms))) {
        const QDate datum(j, mo, t);
        const QTime zeit(h, mi, s, ms);
        // Fields that are digits but form no real day or time, such as month 13, give an invalid
        // result without trying the ISO parser.
        return datum.isValid() && zeit.isValid() ? QDateTime(datum, zeit) : QDateTime();
    }
    // Other layouts go to Qt's ISO parser with milliseconds, a blank at position 10 first turned
    // into 'T'.
    QString iso = AText;
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}
