#pragma once

// What a load of a customer-order document reads besides its key. Keine() is the framework's
// "none": the key alone.
struct TZAM_BelegLadenOptionen
{
    bool Kopf = false;              // number, date, origin, company, phase, delivery
    bool Positionen = false;        // the position groups with their article positions
    bool PartnerMitAdresse = false; // the customer with name and address
    bool Preise = false;            // each position's price
    bool Filialen = false;          // booking and delivery branch with their names

    static TZAM_BelegLadenOptionen Keine() { return {}; }
    bool operator==(const TZAM_BelegLadenOptionen&) const = default;
};
