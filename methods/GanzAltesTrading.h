#pragma once

#include <cstdint>
#include <vector>

#include "methods/Handelsverfahren.h"
#include "methods/TraderIV.h"

namespace korvintal {

class Gruppenstruktur;
class Stundenplan;

/// The planning method "Ganz altes Trading", the older form of the trading simulation: the same
/// market of items (time slot, resource) with one trader per requirement, but simpler money rules,
/// no record of highest bids, at most two auction rounds per step with the traders planning before
/// each, and owners that set the asking prices of what they hold. At the end the complete slots
/// the traders hold become timetable entries with the resources they bought; the lessons not
/// placed go into the timetable's copy buffer. No time slot is optimised afterwards.
///
/// Hours that protected entries already place are not planned again; a requirement the market
/// cannot serve goes to the copy buffer whole.
class GanzAltesTrading : public Handelsverfahren<TraderIV> {
public:
    /// The method object of the method list (the list registers it); holds no working data.
    GanzAltesTrading();
    ~GanzAltesTrading() override;

    /// Builds the market and one trader per requirement with its budget; working data of an earlier
    /// run is dropped first.
    void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) override;

    /// One step: at most two auction rounds, the traders planning before each; a second round only
    /// when the first sold something. Logs and returns the summed utility; 0 without items, then
    /// nothing is logged.
    std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt) override;

    /// Deletes the unprotected timetable entries and empties the timetable's history and copy
    /// buffer, then writes the traders' complete slots as entries and buffers the lessons not placed.
    void Uebernehmen() override;

    /// Frees the market and the traders; harmless when nothing was built and when called twice.
    void Aufraeumen() override;
};

}  // namespace korvintal
