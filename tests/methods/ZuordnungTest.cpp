/*
 * Tests a solver for the assignment of rows to columns with the greatest weight sum, a solver for
 * the largest matching of rows to fitting columns, and the path flip on partner arrays. Both
 * solvers are checked in two ways: fixed cases pin the exact result, including the choice among
 * equally good ones, and random matrices are compared with a brute-force optimum. The random tests
 * compare sums or counts, because several results can be equally good. Results are arrays with one
 * column index per row.
 */
#include "methods/Zuordnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace korvintal {
namespace {

using u32 = std::uint32_t;
using Zeilen = std::vector<std::vector<int>>;
// Marks a row or column without a partner, both in the starting matchings handed in and in the
// results.
constexpr u32 X = kKeinPartner;

// The width is a parameter of its own so that a test can build a matrix with fewer columns than
// rows. Each row needs at least that many entries, since they are read unchecked.
std::unique_ptr<Matrix<int>> MatrixAus(const Zeilen& zeilen, u32 spalten) {
    auto m = std::make_unique<Matrix<int>>(static_cast<u32>(zeilen.size()), spalten);
    for (u32 r = 0; r < zeilen.size(); ++r) {
        for (u32 c = 0; c < spalten; ++c) {
            (*m)(r, c) = zeilen[r][c];
        }
    }
    return m;
}

// The first row sets the width for all rows; no rows give a 0 x 0 matrix without touching
// zeilen[0].
std::unique_ptr<Matrix<int>> MatrixAus(const Zeilen& zeilen) {
    return MatrixAus(zeilen, zeilen.empty() ? 0 : static_cast<u32>(zeilen[0].size()));
}

std::vector<u32> Zuordnung(const Matrix<int>& m) {
    // The filler is larger than any column index used here, so a row the solver fails to write
    // shows up in the comparison.
    std::vector<u32> ergebnis(m.rows(), 0xABCDu);
    BerechneZuordnung(m, ergebnis.data());
    return ergebnis;
}

// ---------------------------------------------------------------- assignment, pinned cases

struct ZuordnungsFall {
    // Becomes part of the generated test name, so it must be unique and hold only characters
    // allowed in an identifier.
    std::string name;
    Zeilen gewichte;
    std::vector<u32> erwartet;
};

class BerechneZuordnungFall : public ::testing::TestWithParam<ZuordnungsFall> {};

TEST_P(BerechneZuordnungFall, ReturnsTheExpectedPermutation) {
    const ZuordnungsFall& fall = GetParam();
    EXPECT_EQ(Zuordnung(*MatrixAus(fall.gewichte)), fall.erwartet);
}

// Where several permutations share the best sum, the expected one follows the exploration order
// (free rows pushed in increasing order, columns scanned in increasing order, the highest newly
// free column winning after a potential update); these were traced by hand.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BerechneZuordnungFall,
    ::testing::Values(
        ZuordnungsFall{"OneByOnePositive", {{5}}, {0}},
        ZuordnungsFall{"OneByOneNegative", {{-7}}, {0}},
        ZuordnungsFall{"SumFiveBeatsSumFour", {{3, 1}, {3, 2}}, {0, 1}},
        ZuordnungsFall{"AllZeroTwoExploresRowOneFirst", {{0, 0}, {0, 0}}, {1, 0}},
        ZuordnungsFall{"AllZeroThree", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {2, 1, 0}},
        ZuordnungsFall{"EqualRowsNeedPotentialUpdates", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {0, 1, 2}},
        ZuordnungsFall{"GreedyRowByRowIsWrong", {{5, 4, 0}, {4, 0, 0}, {0, 0, 1}}, {1, 0, 2}},
        ZuordnungsFall{"NegativeRows", {{-5, -1}, {-3, -4}}, {1, 0}},
        ZuordnungsFall{"ColumnsBeyondTheRowCountAreIgnored", {{1, 1, 9}, {2, 1, 9}}, {1, 0}},
        ZuordnungsFall{"WeightsFarApartDoNotOverflow", {{2000000000, -2000000000}, {-2000000000, 0}}, {0, 1}},
        // 1.2e9 is more than 2^30 - 1: a column must not stay "infinite" without a predecessor.
        ZuordnungsFall{"ReducedWeightAboveTwoToTheThirty", {{0, -1200000000}, {0, -1200000000}}, {1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(BerechneZuordnung, TreatsMissingColumnsAsZeroWeight) {
    // Two rows but one column: the second column is the zero padding the caller left out.
    EXPECT_EQ(Zuordnung(*MatrixAus({{5}, {7}}, 1)), (std::vector<u32>{1, 0}));
    // Row 1 takes the zero column here because -5 + 0 beats 0 - 7. With the positive weights
    // above, 0 + 7 beats 5 + 0 and row 0 takes it.
    EXPECT_EQ(Zuordnung(*MatrixAus({{-5}, {-7}}, 1)), (std::vector<u32>{0, 1}));
}

TEST(BerechneZuordnung, EmptyMatrixWritesNothing) {
    Matrix<int> leer(0, 0);
    // The solver gets a valid address, so a stray write would change the 42 instead of going
    // unnoticed.
    u32 unberuehrt = 42;
    BerechneZuordnung(leer, &unberuehrt);
    EXPECT_EQ(unberuehrt, 42u);
}

// ---------------------------------------------------------------- assignment against brute force

std::int64_t Summe(const Matrix<int>& m, const std::vector<u32>& perm) {
    std::int64_t summe = 0;
    for (u32 r = 0; r < perm.size(); ++r) {
        summe += m(r, perm[r]);
    }
    return summe;
}

// Tries every assignment of a square matrix. The start must be the ascending order, because
// next_permutation stops after the last one in lexicographic order and would skip all those before
// the start.
std::int64_t BesteSumme(const Matrix<int>& m) {
    std::vector<u32> perm(m.rows());
    std::iota(perm.begin(), perm.end(), 0u);
    std::int64_t beste = Summe(m, perm);
    while (std::next_permutation(perm.begin(), perm.end())) {
        beste = std::max(beste, Summe(m, perm));
    }
    return beste;
}

TEST(BerechneZuordnung, FindsTheMaximumSumOnRandomMatrices) {
    // A narrow range forces many ties, a wide one exercises long potential chains.
    const std::vector<std::pair<int, int>> bereiche = {{-3, 3}, {0, 1}, {-1000, 1000}, {-100000000, 100000000}};
    // The fixed seed repeats the same sequence of generator values in each run, so a failure can
    // be reproduced.
    std::mt19937 zufall(20261219u);
    for (const auto& [von, bis] : bereiche) {
        std::uniform_int_distribution<int> wert(von, bis);
        // The size stays small because the brute force grows with the factorial: 7 rows already
        // mean 5040 permutations per matrix.
        for (u32 n = 1; n <= 7; ++n) {
            for (int runde = 0; runde < 60; ++runde) {
                Matrix<int> m(n, n);
                for (u32 r = 0; r < n; ++r) {
                    for (u32 c = 0; c < n; ++c) {
                        m(r, c) = wert(zufall);
                    }
                }
                const std::vector<u32> ergebnis = Zuordnung(m);
                // Sorted, a permutation reads 0 to n - 1. This must be asserted before the sums
                // are compared, because Summe uses the result as column indices and would read
                // outside the matrix for a bad one.
                std::vector<u32> sortiert = ergebnis;
                std::sort(sortiert.begin(), sortiert.end());
                std::vector<u32> identitaet(n);
                std::iota(identitaet.begin(), identitaet.end(), 0u);
                ASSERT_EQ(sortiert, identitaet) << "not a permutation, n = " << n << ", range " << von << ".." << bis;
                ASSERT_EQ(Summe(m, ergebnis), BesteSumme(m)) << "n = " << n << ", range " << von << ".." << bis;
            }
        }
    }
}

// ---------------------------------------------------------------- path flip

TEST(KehrePfadUm, FlipsAThreeEdgePathBackToItsFreeRow) {
    // Row 0 is free, row 1 holds column 0, row 2 holds column 1; the search went
    // row 0 -> column 0 -> row 1 -> column 1 -> row 2 -> free column 2.
    std::vector<u32> zeilenPartner = {X, 0, 1};
    std::vector<u32> spaltenPartner = {1, 2, X};
    const std::vector<u32> vorgaenger = {0, 1, 2};
    // The walk starts at column 2. Row 2 takes it and gives up column 1, row 1 takes that and
    // gives up column 0, and row 0, which held nothing, takes column 0 and ends the walk. Both
    // partner arrays have to change together to stay inverse to each other.
    KehrePfadUm(2, zeilenPartner.data(), spaltenPartner.data(), vorgaenger.data());
    EXPECT_EQ(zeilenPartner, (std::vector<u32>{0, 1, 2}));
    EXPECT_EQ(spaltenPartner, (std::vector<u32>{0, 1, 2}));
}

// ---------------------------------------------------------------- matching, pinned cases

struct PaarungsFall {
    std::string name;
    Zeilen passt;
    std::vector<u32> vorher;
    // Number of rows counted as served on entry. It is taken as given, not recounted from vorher:
    // with two rows, one of them blocked, a value of 1 plus the one row newly matched makes 2 and
    // succeeds, while 0 fails with the same matching.
    int bereits;
    // One flag per row, where non-zero means that no partner is sought for this row.
    std::vector<u32> gesperrt;  // empty: no blocked rows (null pointer)
    bool erwartetOk;
    std::vector<u32> erwartet;
};

class BerechnePaarungFall : public ::testing::TestWithParam<PaarungsFall> {};

TEST_P(BerechnePaarungFall, GivesTheExpectedMatching) {
    const PaarungsFall& fall = GetParam();
    const auto passt = MatrixAus(fall.passt);
    // The call updates the matching in place, so it works on a copy of the shared, constant
    // parameter.
    std::vector<u32> zuordnung = fall.vorher;
    const bool ok = BerechnePaarung(*passt, zuordnung.data(), static_cast<int>(zuordnung.size()), fall.bereits,
                                    fall.gesperrt.empty() ? nullptr : fall.gesperrt.data());
    EXPECT_EQ(ok, fall.erwartetOk);
    EXPECT_EQ(zuordnung, fall.erwartet);
}

// Some cases pin the search order as well as the size of the matching. With three rows that fit
// both columns, any two rows could be served, yet {X, 1, 0} is expected.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BerechnePaarungFall,
    ::testing::Values(
        PaarungsFall{"AllRowsServed", {{1, 1}, {1, 0}}, {X, X}, 0, {}, true, {1, 0}},
        PaarungsFall{"RowWithoutCandidateFailsOthersStayMatched", {{1, 1}, {0, 0}, {1, 0}}, {X, X, X}, 0, {}, false,
                     {1, X, 0}},
        PaarungsFall{"PrematchedRowMovesToMakeRoom", {{1, 1}, {1, 0}}, {0, X}, 1, {}, true, {1, 0}},
        PaarungsFall{"NothingNeededCopiesBackUnchanged", {{1, 1}, {1, 1}}, {X, 1}, 2, {}, true, {X, 1}},
        PaarungsFall{"MoreServedThanRowsIsTrue", {{1}}, {X}, 5, {}, true, {X}},
        PaarungsFall{"BlockedRowCountedInBereitsStillTrue", {{1, 1}, {1, 1}}, {X, X}, 1, {0, 1}, true, {0, X}},
        PaarungsFall{"BlockedRowNotCountedFails", {{1, 1}, {1, 1}}, {X, X}, 0, {0, 1}, false, {0, X}},
        PaarungsFall{"ZeroFlagsBlockNothing", {{1, 1}, {1, 0}}, {X, X}, 0, {0, 0}, true, {1, 0}},
        PaarungsFall{"MoreRowsThanColumns", {{1, 1}, {1, 1}, {1, 1}}, {X, X, X}, 0, {}, false, {X, 1, 0}},
        PaarungsFall{"AnyNonZeroCellFits", {{-4, 0}, {0, 7}}, {X, X}, 0, {}, true, {0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(BerechnePaarung, BlockedRowKeepsItsPartnerButMayMove) {
    // Row 0 is blocked and matched to column 0; row 1 fits only column 0, so row 0 must move.
    const auto passt = MatrixAus({{1, 1}, {1, 0}});
    std::vector<u32> zuordnung = {0, X};
    const std::vector<u32> gesperrt = {1, 0};
    // The 1 stands for row 0, which is already matched, so only row 1 needs a partner. The path
    // runs row 1, column 0, row 0, column 1, and flipping it serves both.
    EXPECT_TRUE(BerechnePaarung(*passt, zuordnung.data(), 2, 1, gesperrt.data()));
    EXPECT_EQ(zuordnung, (std::vector<u32>{1, 0}));
}

TEST(BerechnePaarung, ZeroRowsIsTrue) {
    Matrix<int> leer(0, 3);
    // With no rows nothing is read or written, so null pointers are accepted for both arrays.
    EXPECT_TRUE(BerechnePaarung(leer, nullptr, 0, 0, nullptr));
}

// ---------------------------------------------------------------- matching against brute force

// Largest matching of rows r.. into the columns not in belegt, memoised per (r, belegt).
int GroessteRest(const Matrix<int>& m, u32 r, u32 belegt, std::vector<std::vector<int>>& memo) {
    if (r == m.rows()) {
        return 0;
    }
    // The reference stays valid through the recursion because the table is never resized, and
    // deeper calls write only to later rows.
    int& ergebnis = memo[r][belegt];
    if (ergebnis >= 0) {
        return ergebnis;
    }
    // Starts with row r left unmatched; this can be the best choice when it frees a column for a
    // later row.
    ergebnis = GroessteRest(m, r + 1, belegt, memo);
    for (u32 c = 0; c < m.cols(); ++c) {
        // Bit c of the mask stands for column c. With belegt 01 and column 1 free, the recursion
        // goes on with 11. The mask has 32 bits, which limits the number of columns.
        if (m(r, c) != 0 && (belegt & (1u << c)) == 0) {
            ergebnis = std::max(ergebnis, 1 + GroessteRest(m, r + 1, belegt | (1u << c), memo));
        }
    }
    return ergebnis;
}

int GroessteDurchprobiert(const Matrix<int>& m) {
    // One entry per row and set of used columns, so 7 columns need 128 entries per row. The marker
    // for "not computed" is -1 because 0 is a valid result.
    std::vector<std::vector<int>> memo(m.rows(), std::vector<int>(1u << m.cols(), -1));
    return GroessteRest(m, 0, 0, memo);
}

// Checks that zuordnung is a matching of fitting cells and returns how many rows it serves.
int PruefeUndZaehle(const Matrix<int>& m, const std::vector<u32>& zuordnung) {
    std::vector<bool> benutzt(m.cols(), false);
    int anzahl = 0;
    for (u32 r = 0; r < zuordnung.size(); ++r) {
        const u32 c = zuordnung[r];
        if (c == X) {
            continue;
        }
        EXPECT_LT(c, m.cols());
        // EXPECT_LT records a failure but lets the function go on, so this check is needed to keep
        // the bad index away from the matrix and benutzt.
        if (c >= m.cols()) {
            continue;
        }
        EXPECT_NE(m(r, c), 0) << "row " << r << " took a column it does not fit";
        EXPECT_FALSE(benutzt[c]) << "column " << c << " given twice";
        benutzt[c] = true;
        ++anzahl;
    }
    return anzahl;
}

TEST(BerechnePaarung, ReachesAMaximumMatchingOnRandomMatrices) {
    std::mt19937 zufall(4711u);
    std::bernoulli_distribution dicht(0.35);
    // The shapes include more rows than columns, where the optimum is below the row count and the
    // solver has to return false while still reaching that optimum.
    for (u32 zeilen = 1; zeilen <= 7; ++zeilen) {
        for (u32 spalten = 1; spalten <= 7; ++spalten) {
            for (int runde = 0; runde < 20; ++runde) {
                Matrix<int> m(zeilen, spalten);
                for (u32 r = 0; r < zeilen; ++r) {
                    for (u32 c = 0; c < spalten; ++c) {
                        m(r, c) = dicht(zufall) ? 1 : 0;
                    }
                }
                const int beste = GroessteDurchprobiert(m);

                std::vector<u32> leer(zeilen, X);
                const bool ok = BerechnePaarung(m, leer.data(), static_cast<int>(zeilen), 0, nullptr);
                ASSERT_EQ(PruefeUndZaehle(m, leer), beste) << zeilen << " x " << spalten << ", round " << runde;
                EXPECT_EQ(ok, beste == static_cast<int>(zeilen));

                // A greedy partial matching as the starting point: its rows must stay matched.
                std::vector<u32> vorher(zeilen, X);
                std::vector<bool> belegt(spalten, false);
                int bereits = 0;
                for (u32 r = 0; r < zeilen; ++r) {
                    for (u32 c = 0; c < spalten; ++c) {
                        // Taking a fitting free column only about half the time leaves a partial
                        // matching that often can still be extended. The random number is drawn
                        // only for such cells, because the conditions before it short-circuit.
                        if (m(r, c) != 0 && !belegt[c] && zufall() % 2 == 0) {
                            vorher[r] = c;
                            belegt[c] = true;
                            ++bereits;
                            // Without this a row could claim several columns, and bereits would
                            // exceed the number of matched rows.
                            break;
                        }
                    }
                }
                std::vector<u32> zuordnung = vorher;
                const bool okVorher = BerechnePaarung(m, zuordnung.data(), static_cast<int>(zeilen), bereits, nullptr);
                for (u32 r = 0; r < zeilen; ++r) {
                    // A row matched at the start may end up in another column when it makes room,
                    // so only the loss of its partner counts as an error.
                    if (vorher[r] != X) {
                        EXPECT_NE(zuordnung[r], X) << "pre-matched row " << r << " lost its partner";
                    }
                }
                // The starting matching must not limit the result: the same optimum is expected as
                // from an empty start.
                ASSERT_EQ(PruefeUndZaehle(m, zuordnung), beste) << zeilen << " x " << spalten << ", round " << runde;
                EXPECT_EQ(okVorher, beste == static_cast<int>(zeilen));
            }
        }
    }
}

}  // namespace
}  // namespace korvintal
