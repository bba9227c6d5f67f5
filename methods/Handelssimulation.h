#pragma once

#include <cstdint>
#include <vector>

#include "methods/Handelsverfahren.h"
#include "methods/Trader.h"

namespace korvintal {

class Gruppenstruktur;
class Stundenplan;

/// The planning method "Handelssimulation": plans the timetable as a market of items (time slot,
/// resource). Every requirement is a trader with money that wishes for slots with resources; each
/// step lets every trader plan once, then auctions all items in up to 20 rounds with a second-price
/// rule and a falling reserve price, and returns the summed utility of the traders. At the end the
/// complete slots the traders hold become timetable entries, the lessons not placed go into the
/// timetable's copy buffer, and every time slot is optimised anew.
///
/// Hours that protected entries already place are not planned again; a requirement the market
/// cannot serve goes to the copy buffer whole.
class Handelssimulation : public Handelsverfahren<Trader> {
public:
    /// The most auction rounds of one step.
    static constexpr std::uint32_t kMaxRunden = 20;

    /// The method object of the method list (the list registers it); holds no working data.
    Handelssimulation();
    ~Handelssimulation() override;

    /// Checks the traders and that the owner of every item holds it.
    void AssertValid() const override;

    /// Builds the market and one trader per requirement with its budget; working data of an earlier
    /// run is dropped first.
    void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) override;

    /// One step: Versteigere.
    std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt) override;

    /// The take-over: UebertrageErgebnis.
    void Uebernehmen() override;

    /// Releases the working data: GibArbeitsdatenFrei.
    void Aufraeumen() override;

    /// Every trader plans, then the items are auctioned in rounds until one sells nothing (at most
    /// 20); after each round the reserve falls. Logs and returns the summed utility, at least 1 per
    /// trader; 0 without items, then nothing is logged.
    std::int32_t Versteigere(std::int32_t aktuell, std::int32_t gesamt);

    /// Deletes the unprotected timetable entries, writes the traders' complete slots as entries,
    /// buffers the lessons not placed and optimises every time slot.
    void UebertrageErgebnis();

    /// Frees the market and the traders; harmless when nothing was built and when called twice.
    void GibArbeitsdatenFrei();
};

}  // namespace korvintal
