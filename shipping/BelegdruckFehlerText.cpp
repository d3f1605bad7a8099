/*
 * Builds the print-failure message; an empty ANichtOK is replaced by "Belege".
 */
#include "BelegdruckFehlerText.h"

QString BelegdruckFehlerText(const QString& ANichtOK)
{
    const QString was = ANichtOK.isEmpty() ? QStringLiteral("Belege") : ANichtOK;
    return QStringLiteral("Es gab ein Problem beim\r\nBuchen/Drucken der ") + was +
           QStringLiteral("!\r\n\r\nNachträgliche Erstellung ist\r\nim Kavrel möglich.");
}
