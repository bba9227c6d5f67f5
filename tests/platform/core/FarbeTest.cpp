/*
 * Checks that Farbe keeps red in the lowest byte and blue in the third: 0xE0E0FF is red 255, green
 * 224, blue 224.
 */
#include "platform/core/Farbe.h"

#include <gtest/gtest.h>

namespace korvintal {
namespace {

TEST(Farbe, KeepsTheWindowsByteOrder) {
    const Farbe gruen(0, 239, 0);
    EXPECT_EQ(gruen.wert(), 0x00EF00u);
    const Farbe hell(0xE0E0FFu);
    EXPECT_EQ(hell.r(), 255);
    EXPECT_EQ(hell.g(), 224);
    EXPECT_EQ(hell.b(), 224);
    EXPECT_EQ(Farbe(255, 224, 224), hell);
}

}  // namespace
}  // namespace korvintal
