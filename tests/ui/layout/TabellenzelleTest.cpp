/*
 * Fills a single cell with entries, inserts and removes some by index, and checks that the order
 * of the rest holds.
 */
#include "ui/layout/Tabellenzelle.h"

#include <gtest/gtest.h>

namespace korvintal {
namespace {

TEST(TabellenzelleTest, KeepsTheEntriesInPlacementOrderAndRemovesByIndex) {
    Tabellenzelle zelle;
    EXPECT_EQ(zelle.Passt(), 1);
    for (std::uint32_t i = 0; i < 25; ++i) {
        EXPECT_EQ(zelle.FuegeEintragHinzu("a" + std::to_string(i), "b", 100 + i), i);
    }
    // Ids 100 to 124 move up to indices 1 to 25. Removing 25 drops 124, removing 1 drops 100, so
    // 99, 101, ..., 123 remain: 24 entries.
    zelle.FuegeEintragEin(0, "vorn", "", 99);
    zelle.EntferneEintrag(25);  // the last one
    zelle.EntferneEintrag(25);  // past the end: ignored
    zelle.EntferneEintrag(1);
    ASSERT_EQ(zelle.Anzahl(), 24u);
    EXPECT_EQ(zelle.EintragsId(0), 99u);
    EXPECT_EQ(zelle.ErsteZeile(0), "vorn");
    EXPECT_EQ(zelle.EintragsId(1), 101u);
    EXPECT_EQ(zelle.ErsteZeile(23), "a23");
    EXPECT_EQ(zelle.ZweiteZeile(23), "b");
    while (zelle.Anzahl() > 0) zelle.EntferneEintrag(0);
    zelle.FuegeEintragHinzu("x", "y", 1);
    // Reserving also empties the cell.
    zelle.Reserviere(40);
    EXPECT_EQ(zelle.Anzahl(), 0u);
}

}  // namespace
}  // namespace korvintal
