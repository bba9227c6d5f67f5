#pragma once

#include <cstdint>
#include <stdexcept>

namespace korvintal::test {

/// Counts kept by Zaehlobjekt.
struct Zaehlerstand {
    int konstruiert = 0;
    int zerstoert = 0;
    int zugewiesen = 0;
    int wirfBeiZuweisung = 0;  // 0 = never; k = the k-th assignment from now throws
    int lebend() const { return konstruiert - zerstoert; }
};

/// Element type for container tests: counts constructions, destructions and assignments, and can
/// be told to fail the n-th assignment from now.
struct Zaehlobjekt {
    static inline Zaehlerstand z;

    /// Starts every count at zero.
    static void Neustart() { z = Zaehlerstand(); }

    int wert = -1;

    Zaehlobjekt() { ++z.konstruiert; }
    explicit Zaehlobjekt(int w) : wert(w) { ++z.konstruiert; }
    Zaehlobjekt(const Zaehlobjekt& o) : wert(o.wert) { ++z.konstruiert; }
    ~Zaehlobjekt() { ++z.zerstoert; }

    Zaehlobjekt& operator=(const Zaehlobjekt& o) {
        if (z.wirfBeiZuweisung > 0 && --z.wirfBeiZuweisung == 0) {
            throw std::runtime_error("assignment fails on purpose");
        }
        ++z.zugewiesen;
        wert = o.wert;
        return *this;
    }
};

}  // namespace korvintal::test
