/*
 * Checks what an array of plain values leaves in its slots: gained slots hold zero, and values
 * survive reallocation and removal even behind the count. The tests use SetCount to bring such
 * slots back into range before reading them.
 */
#include "containers/VFarray.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace korvintal {
namespace {

using u32 = std::uint32_t;

TEST(VFarray, SlotsItGainsStartAtZero) {
    VFarray<u32> a;
    a.SetSize(20, 20, false);
    for (u32 x : a) {
        EXPECT_EQ(x, 0u);
    }
    VFarray<const int*> zeiger(15);
    zeiger.SetCount(15);
    for (const int* p : zeiger) {
        EXPECT_EQ(p, nullptr);
    }
}

TEST(VFarray, ReallocationKeepsTheValuesOfSurvivingSlots) {
    VFarray<short> a;
    for (short i = 0; i < 10; ++i) {
        a.Add(static_cast<short>(i + 1));
    }
    a.Reset(50, false);  // count 0, but the block keeps its first values
    EXPECT_EQ(a.capacity(), 50u);
    a.SetCount(50);
    EXPECT_EQ(a[9], 10);
    EXPECT_EQ(a[10], 0) << "a gained slot is zero, not left over memory";
    EXPECT_EQ(a[49], 0);
    a.Reset(11, false);  // 11 is not above 50 / 3: the block shrinks to 11 slots
    EXPECT_EQ(a.capacity(), 11u);
    a.SetCount(11);
    EXPECT_EQ(a[0], 1);
}

TEST(VFarray, RemovalLeavesAStaleCopyBehindTheCount) {
    VFarray<int> a;
    for (int i = 0; i < 5; ++i) {
        a.Add(i);
    }
    // The values 2, 3 and 4 move down one slot and the last slot is not cleared, so 4 now stands
    // in slots 3 and 4.
    a.RemoveAt(1);
    EXPECT_EQ(a.count(), 4u);
    EXPECT_EQ(a[1], 2);
    a.SetCount(5);
    EXPECT_EQ(a[4], 4) << "the slot that fell out of use keeps the last value";
}

TEST(VFarray, GrowAndShrinkWithoutBufferDoNothing) {
    VFarray<bool> a;
    a.Grow();
    a.Shrink();
    EXPECT_EQ(a.capacity(), 0u);
    VFarray<bool> eins(1);
    // Half of 1 slot would be no slot at all.
    eins.Shrink();
    EXPECT_EQ(eins.capacity(), 1u) << "below 2 slots nothing is halved";
}

}  // namespace
}  // namespace korvintal
