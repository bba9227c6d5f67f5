/*
 * Checks that Jetzt() follows a UhrFuerTests while it is alive and returns to the real clock once
 * it is destroyed. The fixed time may also move backwards, as from 1061 to 5.
 */
#include "platform/core/Uhr.h"

#include <gtest/gtest.h>

namespace korvintal {
namespace {

TEST(Uhr, TestClockFixesSetsAndAdvancesTheTime) {
    const std::int64_t vorher = Jetzt();
    EXPECT_GT(vorher, 1600000000) << "the real clock gives seconds since the epoch";
    {
        UhrFuerTests uhr(1000);
        EXPECT_EQ(Jetzt(), 1000);
        uhr.Vorruecken(61);
        EXPECT_EQ(Jetzt(), 1061);
        uhr.Setze(5);
        EXPECT_EQ(Jetzt(), 5);
    }
    EXPECT_GE(Jetzt(), vorher);
}

}  // namespace
}  // namespace korvintal
