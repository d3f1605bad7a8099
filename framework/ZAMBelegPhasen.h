#pragma once

#include <QString>

// The text of a customer-order document's phase, index phase - 1 (the kind its order locks are
// taken under); empty outside the phases the documents know.
QString CPhase(int AIndex);
