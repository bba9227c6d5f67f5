#include "model/Ids.h"

#include <bitset>
#include <cstddef>

#include "platform/core/Uhr.h"

namespace korvintal {

namespace {

// Both generators derive their ids from a time term and a counter. Drawn straight from the clock,
// the term repeats within a second and after the wrap of (time mod m), and so would the ids. Here the
// term is a logical clock: it follows the real clock, moves on by one second as soon as the counter
// space of the current term is used up, and skips every term value already used in this run. It
// therefore never runs behind the real clock, and no value comes out twice until every term value
// has been used once (for NeueId at the earliest after 100,000 seconds with draws, for
// NeueEintragsId after 100,000,000 ids); only then may terms be used again, and the lists that take
// the ids still refuse a duplicate.
template <std::size_t Terme>
struct Zeitterm {
    std::int64_t zeit = 0;    // logical time of the current term, in seconds
    bool gesetzt = false;     // false until the first term of the run starts
    std::bitset<Terme> benutzt;

    static std::size_t Rest(std::int64_t t) {
        const auto m = static_cast<std::int64_t>(Terme);
        return static_cast<std::size_t>(((t % m) + m) % m);
    }

    // Starts a new term at the first unused term value at or after max(t, current term + 1).
    void Beginne(std::int64_t t) {
        const std::int64_t erster = (gesetzt && t <= zeit) ? zeit + 1 : t;
        std::int64_t kandidat = erster;
        for (std::size_t versuch = 0; versuch < Terme && benutzt[Rest(kandidat)]; ++versuch) {
            ++kandidat;
        }
        if (benutzt[Rest(kandidat)]) {
            // Every term value has been used: start over rather than fail.
            benutzt.reset();
            kandidat = erster;
        }
        benutzt[Rest(kandidat)] = true;
        zeit = kandidat;
        gesetzt = true;
    }

    std::uint32_t Wert() const { return static_cast<std::uint32_t>(Rest(zeit)); }
};

constexpr std::uint32_t kIdsJeSekunde = 999;
constexpr std::uint32_t kEintraegeJeBasis = 10000;

struct IdZustand {
    std::uint32_t zaehler = 0;        // the id counter
    std::uint32_t imTerm = 0;         // ids drawn in the current term
    Zeitterm<100000> term;
};

struct EintragsZustand {
    std::uint32_t zaehler = kEintraegeJeBasis;  // the entry counter; 10000 = start a new batch
    std::uint32_t basis = 0;                     // the entry base
    Zeitterm<10000> term;
};

IdZustand& Ids() {
    static IdZustand zustand;
    return zustand;
}

EintragsZustand& Eintraege() {
    static EintragsZustand zustand;
    return zustand;
}

FesteIds*& AktiveFesteIds() {
    static FesteIds* feste = nullptr;
    return feste;
}

}  // namespace

std::uint32_t NeueId() {
    if (FesteIds* feste = AktiveFesteIds()) {
        return feste->naechsteId_++;
    }
    IdZustand& z = Ids();
    ++z.zaehler;
    const std::int64_t t = Jetzt();
    if (!z.term.gesetzt || t > z.term.zeit || z.imTerm == kIdsJeSekunde) {
        z.term.Beginne(t);
        z.imTerm = 0;
    }
    ++z.imTerm;
    // Up to 999 consecutive counter values give distinct last three digits within one term.
    return z.term.Wert() * 1000 + (z.zaehler % kIdsJeSekunde) + 1;
}

std::uint32_t NeueEintragsId() {
    if (FesteIds* feste = AktiveFesteIds()) {
        return feste->naechsteEintragsId_++;
    }
    EintragsZustand& z = Eintraege();
    if (z.zaehler == kEintraegeJeBasis) {
        z.zaehler = 0;
        z.term.Beginne(Jetzt());
        z.basis = z.term.Wert() * kEintraegeJeBasis;
    }
    return z.basis + z.zaehler++ + 1;
}

void ErsetzePlatzhalter(std::string& text, char escape, int n, const char* codes, const std::string* ersatz,
                        bool doppelt) {
    // Signed position: an empty replacement moves it one before the removed pair, and the length
    // test must hold for empty texts.
    std::ptrdiff_t i = 0;
    while (i < static_cast<std::ptrdiff_t>(text.size()) - 1) {
        const auto pos = static_cast<std::size_t>(i);
        if (text[pos] == escape) {
            if (text[pos + 1] == escape) {
                if (doppelt) {
                    text.erase(pos + 1, 1);
                } else {
                    ++i;
                }
            } else if (codes != nullptr && ersatz != nullptr) {
                for (int j = 0; j < n; ++j) {
                    if (codes[j] == text[pos + 1]) {
                        text.replace(pos, 2, ersatz[j]);
                        // Continue behind the inserted text, so it is never scanned for codes.
                        i += static_cast<std::ptrdiff_t>(ersatz[j].size()) - 1;
                        break;
                    }
                }
            }
        }
        ++i;
    }
}

FesteIds::FesteIds(std::uint32_t erste, std::uint32_t ersteEintrag)
    : naechsteId_(erste), naechsteEintragsId_(ersteEintrag), vorherige_(AktiveFesteIds()) {
    AktiveFesteIds() = this;
}

FesteIds::~FesteIds() { AktiveFesteIds() = vorherige_; }

struct FrischeIdZaehler::Gesichert {
    IdZustand ids;
    EintragsZustand eintraege;
};

FrischeIdZaehler::FrischeIdZaehler() : gesichert_(std::make_unique<Gesichert>(Gesichert{Ids(), Eintraege()})) {
    Ids() = IdZustand{};
    Eintraege() = EintragsZustand{};
}

FrischeIdZaehler::~FrischeIdZaehler() {
    Ids() = gesichert_->ids;
    Eintraege() = gesichert_->eintraege;
}

}  // namespace korvintal
