/*
 * Fills the connection settings from section [Datenbank] of the ini file, keeping the struct's
 * defaults for keys that are absent. It also derives the settings for the lock connection and a
 * description that leaves out the password.
 */
#include "TZAM_DBKonfig.h"

#include "TZAM_IniDatei.h"

#include <QFileInfo>

namespace {
const QString CSektion = QStringLiteral("Datenbank");
}

bool TZAM_DBKonfig::IstKonfiguriert(const TZAM_IniDatei& AIni)
{
    // Only Treiber or Datei count as naming a database; Host, Name and the rest alone do not.
    return !AIni.Wert(CSektion, QStringLiteral("Treiber")).isEmpty() ||
           !AIni.Wert(CSektion, QStringLiteral("Datei")).isEmpty();
}

TZAM_DBKonfig TZAM_DBKonfig::AusIni(const TZAM_IniDatei& AIni)
{
    TZAM_DBKonfig k;
    // Any driver but QPSQL is treated as SQLite by IstSQLite.
    k.Treiber = AIni.Wert(CSektion, QStringLiteral("Treiber"), k.Treiber).toUpper();
    k.Datei = AIni.Wert(CSektion, QStringLiteral("Datei"));
    k.Host = AIni.Wert(CSektion, QStringLiteral("Host"), k.Host);
    k.Port = AIni.Wert(CSektion, QStringLiteral("Port"), QString::number(k.Port)).toInt();
    k.Name = AIni.Wert(CSektion, QStringLiteral("Name"));
    k.Benutzer = AIni.Wert(CSektion, QStringLiteral("Benutzer"));
    k.Passwort = AIni.Wert(CSektion, QStringLiteral("Passwort"));
    bool ok = false;
    const int sekunden = AIni.Wert(CSektion, QStringLiteral("Wartezeit")).toInt(&ok);
    // Only whole seconds from 1 to 60 are taken: 12 gives 12000 ms, while 0, 90 or text keep 5000
    // ms.
    if (ok && sekunden >= 1 && sekunden <= 60)
        k.WartezeitMs = sekunden * 1000;
    return k;
}

TZAM_DBKonfig TZAM_DBKonfig::FuerSperren() const
{
    TZAM_DBKonfig k = *this;
    k.Fluechtig = true;
    if (IstSQLite()) {
        // One data file reached under two names (a symbolic link) must find one lock file. The
        // data file exists by the time the lock service starts.
        const QString kanonisch = QFileInfo(Datei).canonicalFilePath();
        // canonicalFilePath is empty when the file is missing, so the path as given is used then,
        // e.g. lager.db becomes lager.db.sperren.
        k.Datei = (kanonisch.isEmpty() ? Datei : kanonisch) + QStringLiteral(".sperren");
    }
    return k;
}

QString TZAM_DBKonfig::Beschreibung() const
{
    if (IstSQLite())
        return QStringLiteral("SQLite %1").arg(Datei);
    return QStringLiteral("PostgreSQL %1@%2:%3/%4").arg(Benutzer, Host).arg(Port).arg(Name);
}
