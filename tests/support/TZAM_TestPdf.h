#pragma once

#include <QProcess>
#include <QString>

// The text of a printed PDF as pdftotext reads it, laid out; ligatures of the font (ﬁ) read as
// their letters.
inline QString PdfText(const QString& ADatei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ADatei, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}
