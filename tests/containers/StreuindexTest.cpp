/*
 * Checks a hash index that rebuilds itself, and the table beneath it, against parameters worked
 * out by hand and against a std::map. The table tests feed scripted random values into the
 * constructor and compare the modulus, multiplier, addend and buckets that result. The index tests
 * insert and remove keys, keep the same contents in a map and let PruefeIndex compare the two
 * bucket by bucket. Scripted values and seeds act on the random source that a table draws from
 * while it is built, so they must be set before the construction they are meant for.
 */
#include "containers/Streuindex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include "containers/Streutabelle.h"
#include "platform/core/Zufall.h"
#include "tests/containers/Zaehlobjekt.h"

namespace korvintal {
namespace {

using u32 = std::uint32_t;
using Index = Streuindex<int>;

// Every key, found in the bucket its hash names, with the value of the model; n as the model.
void PruefeIndex(const Index& index, const std::map<u32, int>& modell) {
    // The comparisons up to the bucket count are fatal, because the lines after them dereference
    // the table and loop over its buckets.
    ASSERT_EQ(index.entries(), modell.size());
    ASSERT_NE(index.Tabelle(), nullptr);
    const Streutabelle<int>& t = *index.Tabelle();
    ASSERT_EQ(t.m(), index.buckets());
    std::map<u32, int> inhalt;
    for (u32 i = 0; i < t.m(); ++i) {
        t.Bucket(i).FuerJedenEintrag([&](u32 key, const int& wert) {
            EXPECT_EQ(t.Hash(key), i) << "key " << key << " sits in the wrong bucket";
            inhalt[key] = wert;
        });
    }
    ASSERT_EQ(inhalt, modell);
}

void Fuege(Index& index, u32 key, bool noRehash = false) {
    // Insert takes only the key, and operator[] throws for a missing one, so the value has to be
    // written afterwards.
    index.Insert(key, noRehash);
    index[key] = static_cast<int>(key) + 1000;
}

struct ModulFall {
    u32 m, p;
};

TEST(Streutabelle, ModulusFollowsTheBitLengthOfTheBucketCount) {
    // p is 2^(L+2) - 1 for a bucket count of L bits: 10 has 4 bits, so p = 63, and 16 has 5, so p
    // = 127. The pairs 15 and 16 or 31 and 32 sit on either side of such a step.
    const ModulFall faelle[] = {{1, 7},    {2, 15},   {3, 15},   {4, 31},    {7, 31},
                                {8, 63},   {10, 63},  {15, 63},  {16, 127},  {20, 127},
                                {31, 127}, {32, 255}, {63, 255}, {100, 511}, {640, 4095}};
    for (const ModulFall& f : faelle) {
        Streutabelle<int> t(f.m);
        EXPECT_EQ(t.p(), f.p) << "m = " << f.m;
        EXPECT_EQ(t.m(), f.m);
        EXPECT_GE(t.a(), 1u);
        EXPECT_LE(t.a(), t.p() - 1);
        EXPECT_LE(t.b(), t.p() - 1);
    }
}

// Values of the random source and the parameters a table of 10 buckets (p = 63 = 3 x 3 x 7)
// makes of them.
struct ZiehungsFall {
    // Used up in order, one for each draw; a rejected multiplier costs a value too.
    std::vector<int> werte;
    u32 a, b;
    std::size_t uebrig;  // scripted values left for the next table
};

TEST(Streutabelle, DrawsTheMultiplierFirstThenTheAddend) {
    // A draw w gives a = w % (p - 1) + 1, so a cannot be 0, and a new one is drawn while a shares
    // a factor with p. In the second row 2 and 5 give 3 and 6, 10 gives 11, and 70 gives b = 7,
    // which leaves the 9 unused.
    const ZiehungsFall faelle[] = {
        {{189, 70, 9, 9}, 189 % 62 + 1, 70 % 63, 2},                        // a = 4 at once
        {{2, 5, 10, 70, 9}, 10 % 62 + 1, 70 % 63, 1},                       // a = 3, 6 share 3 with p
        {{0x7FFFFFFF, 0x7FFFFFFF}, 0x7FFFFFFF % 62 + 1, 0x7FFFFFFF % 63, 0},  // the largest values
    };
    for (const ZiehungsFall& f : faelle) {
        ZufallsSkript skript(f.werte);
        Streutabelle<int> t(10);
        EXPECT_EQ(t.a(), f.a);
        EXPECT_EQ(t.b(), f.b) << "b comes from the draw after the accepted a";
        EXPECT_EQ(skript.Uebrig(), f.uebrig);
    }
}

TEST(Streutabelle, MultiplierHasNoFactorInCommonWithTheModulus) {
    // p = 15, 63, 255, 4095 and 262143 have small factors; 31 and 127 are prime.
    const u32 bucketzahlen[] = {2, 4, 10, 16, 32, 640, 40960};
    SetzeZufallssaat(11);
    for (u32 m : bucketzahlen) {
        for (int i = 0; i < (m > 1000 ? 20 : 300); ++i) {
            Streutabelle<int> t(m);
            // With gcd 1, multiplying by a maps the p remainders one to one, so no two of them
            // fall together before the reduction to m buckets.
            ASSERT_EQ(std::gcd(t.a(), t.p()), 1u) << "m = " << m << ", a = " << t.a();
        }
    }
}

TEST(Streutabelle, HashWrapsAroundInThirtyTwoBits) {
    ZufallsSkript skript{4, 7};  // a = 5, b = 7
    Streutabelle<int> t(10);
    // The hash is ((a * key + b) mod 2^32) mod p mod m. For 900000000 the sum 4500000007 wraps to
    // 205032711, which leaves 30 modulo 63 and so bucket 0; without the wrap it would leave 34 and
    // give bucket 4.
    const std::map<u32, u32> erwartet = {{0, 7}, {1, 2}, {2, 7}, {123456789, 1}, {900000000, 0}, {0xFFFFFFFF, 2}};
    for (const auto& [key, bucket] : erwartet) {
        EXPECT_EQ(t.Hash(key), bucket) << "key " << key;
    }
}

// The bucket count after a sequence of insertions and removals.
struct GroessenFall {
    const char* name;
    u32 start;
    u32 einfuegen;      // keys 0 .. einfuegen-1
    u32 entfernen;      // then remove keys 0 .. entfernen-1
    bool noRehash;      // for all of the above
    u32 m, p;
};

class StreuindexGroesse : public ::testing::TestWithParam<GroessenFall> {};

TEST_P(StreuindexGroesse, GrowsAndShrinksByTheRules) {
    const GroessenFall& f = GetParam();
    Index index(f.start);
    std::map<u32, int> modell;
    for (u32 k = 0; k < f.einfuegen; ++k) {
        Fuege(index, k, f.noRehash);
        modell[k] = static_cast<int>(k) + 1000;
    }
    for (u32 k = 0; k < f.entfernen; ++k) {
        index.Remove(k, f.noRehash);
        modell.erase(k);
    }
    EXPECT_EQ(index.buckets(), f.m);
    EXPECT_EQ(index.Tabelle()->p(), f.p);
    PruefeIndex(index, modell);
}

// An insert doubles when the entries before it exceed 3 * m, so with 10 buckets the 32nd key does
// it, finding 31 > 30. A removal halves when fewer than m / 2 entries remain and m is above 10. In
// integers 11 / 2 is 5, so 5 keys stay in 11 buckets, while 4 keys move to 5 buckets.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StreuindexGroesse,
    ::testing::Values(GroessenFall{"TenBucketsTakeThirtyOneKeys", 10, 31, 0, false, 10, 63},
                      GroessenFall{"ThirtySecondKeyDoublesToTwenty", 10, 32, 0, false, 20, 127},
                      GroessenFall{"TwentyBucketsHalveWhenNineRemain", 20, 10, 1, false, 10, 63},
                      GroessenFall{"TenBucketsNeverShrink", 20, 10, 10, false, 10, 63},
                      GroessenFall{"ElevenBucketsKeepFiveKeys", 11, 6, 1, false, 11, 63},
                      GroessenFall{"ElevenBucketsHalveBelowFive", 11, 6, 2, false, 5, 31},
                      GroessenFall{"NoRehashNeverRebuilds", 4, 40, 0, true, 4, 31},
                      GroessenFall{"NoRehashRemovalsKeepTheSize", 10, 32, 32, true, 10, 63},
                      GroessenFall{"NoBucketsGrowToFourAtTheFirstKey", 0, 1, 0, false, 4, 31}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Streuindex, AnOverfullIndexDoublesOnceAtTheNextOrdinaryInsert) {
    Index index(4);
    std::map<u32, int> modell;
    for (u32 k = 0; k < 40; ++k) {
        Fuege(index, k, true);
        modell[k] = static_cast<int>(k) + 1000;
    }
    // The 40 entries exceed 3 * 4 and would still exceed 3 * 8 after the doubling, but one insert
    // rebuilds at most once.
    Fuege(index, 40);
    modell[40] = 1040;
    EXPECT_EQ(index.buckets(), 8u);
    PruefeIndex(index, modell);
}

TEST(Streuindex, ResetGivesAtLeastFourEmptyBuckets) {
    const ModulFall faelle[] = {{0, 31}, {3, 31}, {4, 31}, {100, 511}};
    for (const ModulFall& f : faelle) {
        Index index(10);
        index.Reset(f.m);
        EXPECT_EQ(index.buckets(), std::max(f.m, 4u));
        EXPECT_EQ(index.Tabelle()->p(), f.p);
        EXPECT_TRUE(index.IsAbsent(0));
    }
}

TEST(Streuindex, EveryRebuildDrawsFreshParameters) {
    Index index(10);
    // Created after the index, so the first table takes nothing from the script and its four
    // values serve the two rebuilds.
    ZufallsSkript skript{1, 2, 3, 4};
    for (u32 k = 0; k < 32; ++k) {
        Fuege(index, k);
    }
    EXPECT_EQ(index.Tabelle()->a(), 1u % 126 + 1);
    EXPECT_EQ(index.Tabelle()->b(), 2u);
    EXPECT_EQ(skript.Uebrig(), 2u);
    // The 22nd removal leaves 10 keys, which is not below 20 / 2; the 23rd leaves 9 and halves the
    // table.
    for (u32 k = 0; k < 23; ++k) {
        index.Remove(k);
    }
    EXPECT_EQ(index.buckets(), 10u);
    EXPECT_EQ(index.Tabelle()->a(), 3u % 62 + 1);
    EXPECT_EQ(index.Tabelle()->b(), 4u);
}

TEST(Streuindex, DuplicateLeavesTheCountAndMissingKeysThrowNotFound) {
    Index index(10);
    Fuege(index, 7);
    EXPECT_THROW(index.Insert(7), Index::Duplicate);
    EXPECT_EQ(index.entries(), 1u);
    // Reading a missing key must not create it, as operator[] of std::map would; the count below
    // confirms this.
    EXPECT_THROW(index[8], Index::NotFound);
    EXPECT_THROW(index.Remove(8), Index::NotFound);
    EXPECT_EQ(index.Finde(8), nullptr);
    EXPECT_EQ(index.entries(), 1u);
    EXPECT_EQ(index[7], 1007);
}

TEST(Streuindex, RandomOperationsKeepEveryKeyWithItsValue) {
    SetzeZufallssaat(3);
    std::mt19937 zufall(5);
    Index index(10);
    std::map<u32, int> modell;
    for (int schritt = 0; schritt < 6000; ++schritt) {
        // Phases of filling and emptying drive the table through many sizes; ids are mostly
        // ascending in the system, so keys are drawn from a sliding window.
        const bool fuellen = (schritt / 1000) % 2 == 0;
        const bool noRehash = (schritt / 300) % 3 == 2;
        // The window spans 64 keys and moves on by one every four steps, so inserts meet both
        // present and absent keys.
        const u32 key = static_cast<u32>(schritt / 4) + zufall() % 64;
        const bool da = modell.count(key) > 0;
        // Inserts happen about three times in four while filling and once in four while emptying.
        if ((zufall() % 4 != 0) == fuellen) {
            if (da) {
                ASSERT_THROW(index.Insert(key, noRehash), Index::Duplicate);
            } else {
                const u32 mVorher = index.buckets();
                // Read before the insert, because the growth rule looks at the entries already
                // there.
                const bool voll = index.entries() > 3 * mVorher;
                Fuege(index, key, noRehash);
                modell[key] = static_cast<int>(key) + 1000;
                ASSERT_EQ(index.buckets(), !noRehash && voll ? 2 * mVorher : mVorher);
            }
        } else if (!modell.empty()) {
            const u32 weg = std::next(modell.begin(), zufall() % modell.size())->first;
            const u32 mVorher = index.buckets();
            index.Remove(weg, noRehash);
            modell.erase(weg);
            // One rebuild at most: doubling when still overfull, else halving when under half full.
            const u32 n = index.entries();
            u32 erwartet = mVorher;
            if (!noRehash) {
                if (n > 3 * mVorher) {
                    erwartet = 2 * mVorher;
                } else if (n < mVorher / 2 && mVorher > 10) {
                    erwartet = mVorher / 2;
                }
            }
            ASSERT_EQ(index.buckets(), erwartet);
        }
        // A fatal failure inside PruefeIndex returns only from that function; the wrapper passes
        // it on, so the test stops at the first bad step.
        ASSERT_NO_FATAL_FAILURE(PruefeIndex(index, modell)) << "after step " << schritt;
    }
}

TEST(Streuindex, FailureDuringARebuildLeavesTheIndexAsItWas) {
    using test::Zaehlobjekt;
    Streuindex<Zaehlobjekt> index(10);
    // 31 keys are the most that 10 buckets take without a rebuild, so the next insert has to move
    // the entries.
    for (u32 k = 0; k < 31; ++k) {
        index.Insert(k);
        index[k].wert = static_cast<int>(k);
    }
    const u32 aVorher = index.Tabelle()->a();
    Zaehlobjekt::z.wirfBeiZuweisung = 20;  // part-way through moving the entries
    EXPECT_THROW(index.Insert(31), std::runtime_error);
    // After the throw the countdown already stands at 0. If no throw came, the static would stay
    // armed and fail an assignment in some later test.
    Zaehlobjekt::z.wirfBeiZuweisung = 0;
    EXPECT_EQ(index.buckets(), 10u);
    EXPECT_EQ(index.entries(), 31u);
    // The unchanged multiplier shows that the old table is still in place.
    EXPECT_EQ(index.Tabelle()->a(), aVorher);
    EXPECT_TRUE(index.IsAbsent(31));
    for (u32 k = 0; k < 31; ++k) {
        EXPECT_EQ(index[k].wert, static_cast<int>(k));
    }
}

}  // namespace
}  // namespace korvintal
