#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace korvintal {

/// The id of a new object type, object, set or criterion, or of a copy put into a copy buffer:
/// (time mod 100000) x 1000 + (counter mod 999) + 1, between 1 and 99,999,999, never twice in one run.
std::uint32_t NeueId();

/// The id of a new requirement or timetable entry: batches of 10,000 consecutive ids on a base of
/// (time mod 10000) x 10000, between 1 and 100,000,000, never twice in one run.
std::uint32_t NeueEintragsId();

/// Replaces, in place, every escape character followed by one of the n code letters by the matching
/// replacement text; with doppelt a doubled escape character becomes a single one. Inserted text is
/// never scanned again. codes and ersatz may both be null (then only doubled escapes are handled).
void ErsetzePlatzhalter(std::string& text, char escape, int n, const char* codes, const std::string* ersatz,
                        bool doppelt);

/// For tests: while it lives, NeueId and NeueEintragsId count up from fixed start values instead of
/// using the clock, so that plans and files come out the same in every run. Restores the previous
/// mode (and leaves the clock-based generators untouched) on destruction; may be nested.
class FesteIds {
public:
    /// The first NeueId is erste, the first NeueEintragsId ersteEintrag; both then count up by one.
    explicit FesteIds(std::uint32_t erste = 1, std::uint32_t ersteEintrag = 100001);
    ~FesteIds();

    FesteIds(const FesteIds&) = delete;
    FesteIds& operator=(const FesteIds&) = delete;

    /// The value the next NeueId will return.
    std::uint32_t NaechsteId() const { return naechsteId_; }

    /// The value the next NeueEintragsId will return.
    std::uint32_t NaechsteEintragsId() const { return naechsteEintragsId_; }

private:
    friend std::uint32_t NeueId();
    friend std::uint32_t NeueEintragsId();

    std::uint32_t naechsteId_;
    std::uint32_t naechsteEintragsId_;
    FesteIds* vorherige_;
};

/// For tests of the generators themselves: while it lives, NeueId and NeueEintragsId behave as at the
/// start of a run (counters at their start values, no time term used yet); the state of the run is
/// restored on destruction. Combine with UhrFuerTests to fix the time.
class FrischeIdZaehler {
public:
    FrischeIdZaehler();
    ~FrischeIdZaehler();

    FrischeIdZaehler(const FrischeIdZaehler&) = delete;
    FrischeIdZaehler& operator=(const FrischeIdZaehler&) = delete;

private:
    struct Gesichert;
    std::unique_ptr<Gesichert> gesichert_;
};

}  // namespace korvintal
