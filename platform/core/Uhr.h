#pragma once

#include <chrono>
#include <cstdint>

namespace korvintal {

namespace uhr_detail {

/// A fixed time that replaces the real clock while a UhrFuerTests lives.
struct FesteZeit {
    std::int64_t sekunden = 0;
    FesteZeit* vorherige = nullptr;
};

inline FesteZeit*& AktiveFesteZeit() {
    static FesteZeit* zeit = nullptr;
    return zeit;
}

}  // namespace uhr_detail

/// The current calendar time in seconds since the epoch (like time()), or the test clock's time.
inline std::int64_t Jetzt() {
    if (const uhr_detail::FesteZeit* fest = uhr_detail::AktiveFesteZeit()) {
        return fest->sekunden;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// For tests: while it lives, Jetzt() returns the time it holds instead of the real time.
class UhrFuerTests {
public:
    explicit UhrFuerTests(std::int64_t t) {
        zeit_.sekunden = t;
        zeit_.vorherige = uhr_detail::AktiveFesteZeit();
        uhr_detail::AktiveFesteZeit() = &zeit_;
    }

    ~UhrFuerTests() { uhr_detail::AktiveFesteZeit() = zeit_.vorherige; }

    UhrFuerTests(const UhrFuerTests&) = delete;
    UhrFuerTests& operator=(const UhrFuerTests&) = delete;

    /// Sets the time that Jetzt() returns.
    void Setze(std::int64_t t) { zeit_.sekunden = t; }

    /// Moves the time that Jetzt() returns on by s seconds.
    void Vorruecken(std::int64_t s) { zeit_.sekunden += s; }

private:
    uhr_detail::FesteZeit zeit_;
};

}  // namespace korvintal
