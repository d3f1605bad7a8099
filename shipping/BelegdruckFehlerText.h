#pragma once

#include <QString>

// The message after a failed print of an order's documents: ANichtOK names what failed
// ("Rechnung, Versandpapiere", as BelegeDrucken joins it); empty speaks of the documents.
QString BelegdruckFehlerText(const QString& ANichtOK);
