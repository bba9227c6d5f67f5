/*
 * Checks that a seed fixes the sequence drawn from Zufall() and that a ZufallsSkript puts its own
 * values in front of it. Seed and scripts act on state shared by all callers of Zufall(), so each
 * test sets the seed before drawing.
 */
#include "platform/core/Zufall.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvintal {
namespace {

TEST(Zufall, SeedYieldsTheKnownSequence) {
    SetzeZufallssaat(12345);
    const std::vector<int> erwartet{235318264, 569910583, 1901863042, 1794732421, 699287380};
    std::vector<int> gezogen;
    for (std::size_t i = 0; i < erwartet.size(); ++i) gezogen.push_back(Zufall());
    EXPECT_EQ(gezogen, erwartet);
}

TEST(Zufall, SameSeedRepeatsAndValuesStayBelowTwoToThe31) {
    SetzeZufallssaat(7);
    std::vector<int> erste;
    for (int i = 0; i < 1000; ++i) {
        const int z = Zufall();
        // The lower bound is enough, since a 32-bit int cannot exceed 2^31 - 1.
        ASSERT_GE(z, 0);
        erste.push_back(z);
    }
    SetzeZufallssaat(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Zufall(), erste[static_cast<std::size_t>(i)]) << "draw " << i;
}

TEST(Zufall, ScriptHandsOutItsValuesThenTheGeneratorGoesOn) {
    SetzeZufallssaat(12345);
    {
        // The draws run 5, 42, 235318264, 0, 99, 569910583, 1901863042. Without the scripted
        // values this is the known sequence for seed 12345, with no number skipped. The innermost
        // script is asked first, and its end hands control back to the outer one.
        ZufallsSkript skript{5, 0, 99};
        EXPECT_EQ(Zufall(), 5);
        {
            ZufallsSkript inneres{42};
            EXPECT_EQ(Zufall(), 42);
            EXPECT_EQ(Zufall(), 235318264) << "an exhausted script falls back to the generator";
        }
        EXPECT_EQ(Zufall(), 0) << "the outer script resumes where it stopped";
        EXPECT_EQ(skript.Uebrig(), 1u);
        EXPECT_EQ(Zufall(), 99);
        EXPECT_EQ(Zufall(), 569910583);
    }
    EXPECT_EQ(Zufall(), 1901863042) << "scripted values leave the generator's state untouched";
}

}  // namespace
}  // namespace korvintal
