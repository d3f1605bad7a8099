/*
 * Runs ARumpf inside a booking bracket and a savepoint named by APraefix plus the bracket depth,
 * so nested calls get distinct savepoints. If ARumpf returns false, the savepoint is rolled back.
 * Either way it is then released and the bracket closed. An exception gives up the bracket at its
 * depth and rethrows.
 */
#include "TZAM_GanzOderGarNicht.h"

#include "IZAM_Buchung.h"
#include "TZAM_Datenbank.h"
#include "ZAMGlobal.h"

bool zam_GanzOderGarNicht(TZAM_Datenbank& ADb, int AOperationsArt, const QString& AName, const QString& APraefix,
                          const std::function<bool()>& ARumpf)
{
    IZAM_Buchung& buchung = ZAMBuchung();
    const int tiefe = buchung.Tiefe();
    buchung.Oeffnen(AOperationsArt, AName);
    try {
        const QString savepoint = APraefix + QString::number(tiefe);
        ADb.Schreiben(QStringLiteral("SAVEPOINT ") + savepoint);
        bool ok = false;
        {
            // A failed read ends the call with an exception, which abandons the bracket anyway.
            const TZAM_Datenbank::TLesenOhneSicherung lesen(ADb);
            ok = ARumpf();
        }
        if (!ok)
            ADb.Schreiben(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
        ADb.Schreiben(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        buchung.Schliessen(AName);
        return ok;
    } catch (...) {
        buchung.Aufgeben(tiefe);
        throw;
    }
}
