#pragma once

#include "IZAM_LagerInventurServer.h"
#include "TIntTrio.h"

#include <QList>
#include <QString>

// Requests the count of a place or container, for the terminal form and the handheld: a container
// not yet in operation that stands on a place is taken into operation now, its open inventory is
// found or requested (bracket kind 74, the bracket's protocol key as the inventory key), the
// inventory's target stock is loaded into ASoll and each of its products must pass the stock
// consistency test. False with AMeldung when the inventory cannot be loaded or a product is
// inconsistent (the caller releases the place); a failing step is registered under its own name
// and answers false with an empty AMeldung.
bool Lagerort_Inventur_Anfordern_Einstellen_SollBestandKopieren(const TIntTrio& ALagerort, TIntTrio& AInventurId,
                                                                QList<TZAM_Inventur_SollZeile>& ASoll,
                                                                QString& AMeldung);
