#include "methods/Zuordnung.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <vector>

namespace korvintal {

namespace {

using u32 = std::uint32_t;

// Potentials, reduced weights and slacks are kept in 64 bits with a true infinity: with 32 bits and
// 2^30 - 1 as infinity, weights more than about 2^30 apart overflow or leave a column at
// "infinity" without a predecessor, which then ends a path at row -1. Wherever the 32-bit form
// works, the comparisons come out the same, and so does the assignment.
constexpr std::int64_t kUnendlich = std::numeric_limits<std::int64_t>::max();

// A caller that passes fewer columns than rows gets the zero padding it should have added.
int Gewicht(const Matrix<int>& gewichte, u32 r, u32 c) {
    return c < gewichte.cols() ? gewichte(r, c) : 0;
}

}  // namespace

void KehrePfadUm(int spalte, u32* zeilenPartner, u32* spaltenPartner, const u32* vorgaenger) {
    assert(spalte >= 0 && "the path ends at a real column");
    u32 c = static_cast<u32>(spalte);
    for (;;) {
        const u32 r = vorgaenger[c];
        assert(r != kKeinPartner && "every column on the path was reached from a row");
        spaltenPartner[c] = r;
        const u32 naechste = zeilenPartner[r];
        zeilenPartner[r] = c;
        if (naechste == kKeinPartner) {
            return;
        }
        c = naechste;
    }
}

void BerechneZuordnung(const Matrix<int>& gewichte, u32* zuordnung) {
    const u32 n = gewichte.rows();
    std::vector<std::int64_t> zeilenPotential(n);
    std::vector<std::int64_t> spaltenPotential(n, 0);
    std::vector<std::int64_t> schlupf(n);
    std::vector<u32> vorgaenger(n);
    std::vector<u32> zeilenPartner(n, kKeinPartner);
    std::vector<u32> spaltenPartner(n, kKeinPartner);
    std::vector<u32> stapel;
    stapel.reserve(n);
    std::vector<std::uint8_t> besucht(n);

    for (u32 r = 0; r < n; ++r) {
        int groesstes = 0;  // a row of negative weights starts at 0
        for (u32 c = 0; c < n; ++c) {
            groesstes = std::max(groesstes, Gewicht(gewichte, r, c));
        }
        zeilenPotential[r] = groesstes;
    }

    const auto lege = [&](u32 r) {
        assert(stapel.size() < n && "each row waits on the stack at most once");
        stapel.push_back(r);
    };

    u32 offen = n;
    while (offen > 0) {
        // A phase that ended at once in the scan leaves rows on the stack; they belong to the old
        // tree, and exploring them now would lower potentials of rows outside the new one.
        std::fill(besucht.begin(), besucht.end(), std::uint8_t{0});
        std::fill(vorgaenger.begin(), vorgaenger.end(), kKeinPartner);
        std::fill(schlupf.begin(), schlupf.end(), kUnendlich);
        stapel.clear();
        for (u32 r = 0; r < n; ++r) {
            if (zeilenPartner[r] == kKeinPartner) {
                lege(r);
            }
        }

        bool erweitert = false;
        while (!erweitert) {
            while (!stapel.empty() && !erweitert) {
                const u32 r = stapel.back();
                stapel.pop_back();
                // The potential update pushes the rows of all tight columns again, explored ones
                // included. For an explored row every slack is already at most its reduced weight,
                // so scanning it again changes nothing; skipping it keeps the phase at O(n^2).
                if (besucht[r] != 0) {
                    continue;
                }
                besucht[r] = 1;
                for (u32 c = 0; c < n; ++c) {
                    if (c == zeilenPartner[r]) {
                        continue;
                    }
                    const std::int64_t d = zeilenPotential[r] - Gewicht(gewichte, r, c) + spaltenPotential[c];
                    if (d >= schlupf[c]) {
                        continue;
                    }
                    schlupf[c] = d;
                    vorgaenger[c] = r;
                    if (d != 0) {
                        continue;
                    }
                    if (spaltenPartner[c] == kKeinPartner) {
                        KehrePfadUm(static_cast<int>(c), zeilenPartner.data(), spaltenPartner.data(),
                                    vorgaenger.data());
                        --offen;
                        erweitert = true;
                        break;
                    }
                    lege(spaltenPartner[c]);
                }
            }
            if (erweitert) {
                break;
            }

            std::int64_t delta = kUnendlich;
            for (u32 c = 0; c < n; ++c) {
                if (schlupf[c] != 0) {
                    delta = std::min(delta, schlupf[c]);
                }
            }
            // Every free column was scanned by the roots and is not tight, so its slack is finite.
            assert(delta != kUnendlich && "a free column always has a finite slack");

            u32 ende = kKeinPartner;
            for (u32 i = 0; i < n; ++i) {
                if (besucht[i] != 0) {
                    zeilenPotential[i] -= delta;
                }
                bool eng = false;
                if (schlupf[i] == 0) {
                    spaltenPotential[i] += delta;
                    eng = true;
                } else {
                    schlupf[i] -= delta;
                    eng = schlupf[i] == 0;
                }
                if (eng) {
                    if (spaltenPartner[i] == kKeinPartner) {
                        ende = i;  // the highest free column wins
                    } else {
                        lege(spaltenPartner[i]);
                    }
                }
            }
            if (ende != kKeinPartner) {
                KehrePfadUm(static_cast<int>(ende), zeilenPartner.data(), spaltenPartner.data(), vorgaenger.data());
                --offen;
                erweitert = true;
            }
        }
    }

    std::copy(zeilenPartner.begin(), zeilenPartner.end(), zuordnung);
}

bool BerechnePaarung(const Matrix<int>& passt, u32* zuordnung, int n, int bereits, const u32* gesperrt) {
    const u32 zeilen = n > 0 ? static_cast<u32>(n) : 0;
    const u32 spalten = passt.cols();
    std::vector<u32> zeilenPartner(zuordnung, zuordnung + zeilen);
    std::vector<u32> spaltenPartner(spalten, kKeinPartner);
    std::vector<u32> vorgaenger(spalten);
    std::vector<u32> stapel;
    stapel.reserve(zeilen);

    for (u32 r = 0; r < zeilen; ++r) {
        // A partner outside the matrix would be written past the column array; such a row keeps
        // its value and, reached through no column, is never moved.
        if (zeilenPartner[r] < spalten) {
            spaltenPartner[zeilenPartner[r]] = r;
        }
    }

    // In 64 bits, so that extreme arguments cannot overflow the difference.
    std::int64_t noetig = static_cast<std::int64_t>(n) - bereits;
    const auto lege = [&](u32 r) {
        assert(stapel.size() < zeilen && "each row waits on the stack at most once");
        stapel.push_back(r);
    };

    while (noetig > 0) {
        std::fill(vorgaenger.begin(), vorgaenger.end(), kKeinPartner);
        stapel.clear();
        for (u32 r = 0; r < zeilen; ++r) {
            if (zeilenPartner[r] == kKeinPartner && (gesperrt == nullptr || gesperrt[r] == 0)) {
                lege(r);
            }
        }
        if (stapel.empty()) {
            break;
        }

        bool erweitert = false;
        while (!stapel.empty() && !erweitert) {
            const u32 r = stapel.back();
            stapel.pop_back();
            if (r >= passt.rows()) {
                continue;  // a row the matrix does not have fits no column
            }
            for (u32 c = 0; c < spalten; ++c) {
                if (c == zeilenPartner[r] || passt(r, c) == 0 || vorgaenger[c] != kKeinPartner) {
                    continue;
                }
                vorgaenger[c] = r;
                if (spaltenPartner[c] == kKeinPartner) {
                    KehrePfadUm(static_cast<int>(c), zeilenPartner.data(), spaltenPartner.data(), vorgaenger.data());
                    --noetig;
                    erweitert = true;
                    break;
                }
                lege(spaltenPartner[c]);
            }
        }
        if (!erweitert) {
            break;
        }
    }

    std::copy(zeilenPartner.begin(), zeilenPartner.end(), zuordnung);
    return noetig <= 0;
}

}  // namespace korvintal
