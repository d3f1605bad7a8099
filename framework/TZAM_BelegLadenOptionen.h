#pragma once

// What a load of a customer-order document reads besides its key and the head's own number, date,
// phase and delivery. Keine() is the framework's "none": nothing more.
struct TZAM_BelegLadenOptionen
{
    bool Kopf = false;              // origin and company
    bool Positionen = false;        // the position groups with their article positions
    bool PartnerMitAdresse = false; // the customer with name and address
    bool Preise = false;            // each position's price
    bool Filialen = false;          // booking and delivery branch with their names

    static TZAM_BelegLadenOptionen Keine() { return {}; }
    bool operator==(const TZAM_BelegLadenOptionen&) const = default;
};
