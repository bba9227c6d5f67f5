/*
 * Checks two id generators driven by the clock, a mode with fixed ids, and the replacement of
 * placeholders in a text. Both generators combine a term taken from the time with a running
 * number, and move on to another term when the numbers of one are used up or the term was used
 * before. Clock and counters are shared state, so a fixture resets them for each test and sets the
 * time by hand.
 */
#include "model/Ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Uhr.h"

namespace korvintal {
namespace {

constexpr std::int64_t kZeit = 1700000123;  // t mod 100000 = 123, t mod 10000 = 123

class IdsTest : public ::testing::Test {
protected:
    // Each test gets fresh counters, so expected ids can be given as exact numbers whatever ran
    // before.
    FrischeIdZaehler frisch_;
    UhrFuerTests uhr_{kZeit};
};

TEST_F(IdsTest, IdsOfOneSecondFollowTheFormulaAndDifferByOne) {
    const std::uint32_t erste = NeueId();
    EXPECT_EQ(erste, 123u * 1000 + 1 + 1);  // counter 1: (1 mod 999) + 1
    EXPECT_EQ(NeueId(), erste + 1);
    EXPECT_EQ(NeueId(), erste + 2);
}

TEST_F(IdsTest, TheThousandthIdOfOneSecondMovesToTheNextTermInsteadOfRepeating) {
    const std::uint32_t erste = NeueId();
    std::uint32_t letzte = erste;
    // A term yields 999 ids, since the last three digits run from 1 to 999. Draw 1000 has (1000
    // mod 999) + 1 = 2 again, like the first one, so it must take term 124: 124002 after 123002.
    for (int i = 2; i <= 1000; ++i) {
        letzte = NeueId();
    }
    EXPECT_NE(letzte, erste);
    EXPECT_EQ(letzte, erste + 1000) << "same last three digits, next second's term";
}

TEST_F(IdsTest, TheLogicalClockWaitsForTheRealClockOnceItHasRunAhead) {
    for (int i = 0; i < 999 + 5; ++i) {
        NeueId();  // uses up the term 123 and starts 124
    }
    uhr_.Setze(kZeit + 1);  // the real clock reaches 124: the current term goes on
    EXPECT_EQ(NeueId() / 1000, 124u);
    uhr_.Setze(kZeit + 7);  // the real clock passes it: the term follows the clock
    EXPECT_EQ(NeueId() / 1000, 130u);
}

TEST_F(IdsTest, AfterTheTimeTermWrapsAnIdIsStillNotRepeated) {
    const std::uint32_t erste = NeueId();
    // 100000 seconds later the time term is 123 again. As it has been used, the generator takes
    // the next one.
    uhr_.Setze(kZeit + 100000);
    const std::uint32_t nachWrap = NeueId();
    EXPECT_NE(nachWrap / 1000, erste / 1000) << "term 123 was used earlier in this run";
    EXPECT_EQ(nachWrap / 1000, 124u);
}

TEST_F(IdsTest, OnceEveryTermHasBeenUsedTheGeneratorStartsOverInsteadOfFailing) {
    // Draws one id in each of 100000 successive seconds, which uses every term once: 123 to 99999
    // and then 0 to 122.
    for (int sekunde = 0; sekunde < 100000; ++sekunde) {
        uhr_.Setze(kZeit + sekunde);
        NeueId();
    }
    uhr_.Setze(kZeit + 100000);
    EXPECT_EQ(NeueId() / 1000, 123u);
}

TEST_F(IdsTest, ManyIdsInOneSecondAreDistinctAndInRange) {
    std::unordered_set<std::uint32_t> gesehen;
    // At 999 ids per term this needs 301 terms although the clock stands still.
    for (int i = 0; i < 300000; ++i) {
        const std::uint32_t id = NeueId();
        ASSERT_GE(id, 1u);
        // The largest possible id is 99999 * 1000 + 999.
        ASSERT_LE(id, 99999999u);
        ASSERT_TRUE(gesehen.insert(id).second) << "id " << id << " repeated at draw " << i;
    }
}

TEST_F(IdsTest, EntryIdsComeInConsecutiveBatchesOnATimeBase) {
    EXPECT_EQ(NeueEintragsId(), 123u * 10000 + 1);
    // A base covers the numbers 1 to 10000. The last id is 1230000 + 10000 = 1240000 and the next
    // base starts at 1240001, so neighbouring batches do not overlap.
    for (int i = 2; i <= 10000; ++i) {
        ASSERT_EQ(NeueEintragsId(), 123u * 10000 + static_cast<std::uint32_t>(i));
    }
    // The 10,001st starts a new base; within the same second that is the next second's base.
    EXPECT_EQ(NeueEintragsId(), 124u * 10000 + 1);
}

TEST_F(IdsTest, EntryIdsAreDistinctAcrossManyBatchesAndTheTimeWrap) {
    std::unordered_set<std::uint32_t> gesehen;
    for (int i = 0; i < 60000; ++i) {
        // By now three full batches have used the bases 123 to 125. Moving the clock by 10000
        // seconds gives term 123 again, and the generator must skip all three.
        if (i == 30000) {
            uhr_.Setze(kZeit + 10000);  // the term wraps back onto bases already used
        }
        const std::uint32_t id = NeueEintragsId();
        ASSERT_GE(id, 1u);
        ASSERT_LE(id, 100000000u);
        ASSERT_TRUE(gesehen.insert(id).second) << "entry id " << id << " repeated at draw " << i;
    }
}

TEST_F(IdsTest, FixedIdsCountUpAndLeaveTheClockBasedGeneratorsAlone) {
    // Draws from the clock-based generator first, so the end of the test can show that it
    // continues exactly where it stopped.
    const std::uint32_t vorher = NeueId();
    {
        FesteIds feste(1, 500);
        EXPECT_EQ(NeueId(), 1u);
        EXPECT_EQ(NeueId(), 2u);
        EXPECT_EQ(NeueEintragsId(), 500u);
        {
            // Lives only in the inner block; its destructor brings the outer mode back, which has
            // drawn 1 and 2 and goes on with 3.
            FesteIds innen(90);
            EXPECT_EQ(NeueId(), 90u);
        }
        EXPECT_EQ(NeueId(), 3u) << "the outer mode is back after the inner one ends";
        EXPECT_EQ(feste.NaechsteEintragsId(), 501u);
    }
    EXPECT_EQ(NeueId(), vorher + 1);
    EXPECT_EQ(NeueEintragsId(), 123u * 10000 + 1);
}

struct PlatzhalterFall {
    const char* name;
    std::string text;
    bool doppelt;
    std::string erwartet;
};

class ErsetzePlatzhalterTest : public ::testing::TestWithParam<PlatzhalterFall> {};

TEST_P(ErsetzePlatzhalterTest, RewritesTheTextAsExpected) {
    // Code and replacement belong together by position. The text for k itself contains the escape
    // and the code n, so scanning inserted text again would show in the result.
    const char codes[] = {'n', 'l', 'k'};
    const std::string ersatz[] = {"X", "", "#n#"};
    std::string text = GetParam().text;
    ErsetzePlatzhalter(text, '#', 3, codes, ersatz, GetParam().doppelt);
    EXPECT_EQ(text, GetParam().erwartet);
}

// An inserted text is skipped, but after an empty one the scan stays in place, so #l#n gives X.
// With the flag, a##n becomes a#n and the remaining # does not join the n. Without it both
// characters are passed over together; otherwise the second # and the n would become X.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErsetzePlatzhalterTest,
    ::testing::Values(PlatzhalterFall{"CodeInTheMiddle", "a#nb", false, "aXb"},
                      PlatzhalterFall{"DoubledEscapeWithFlag", "a##n", true, "a#n"},
                      PlatzhalterFall{"DoubledEscapeWithoutFlag", "a##n", false, "a##n"},
                      PlatzhalterFall{"ReplacementWithEscapeNotRescanned", "#k.#n", false, "#n#.X"},
                      PlatzhalterFall{"EmptyReplacementExaminesTheNextCharacter", "#l#n", false, "X"},
                      PlatzhalterFall{"EmptyReplacementTwice", "#l#l", false, ""},
                      PlatzhalterFall{"LengtheningThenAnotherCode", "#k#n", false, "#n#X"},
                      PlatzhalterFall{"UnknownCodeStays", "#x", false, "#x"},
                      PlatzhalterFall{"EscapeInLastPositionStays", "a#", true, "a#"},
                      PlatzhalterFall{"SingleCharacter", "#", true, "#"},
                      PlatzhalterFall{"EmptyText", "", true, ""},
                      PlatzhalterFall{"Utf8TextAroundACode", "Ä#nß", false, "ÄXß"}),
    [](const ::testing::TestParamInfo<PlatzhalterFall>& info) { return std::string(info.param.name); });

TEST(ErsetzePlatzhalterOhneCodes, OnlyHandlesDoubledEscapesWhenNoCodesAreGiven) {
    std::string text = "#n##";
    // With a count of 0 the two null pointers must not be read. The unknown #n stays, and only the
    // doubled escape at the end is reduced to one.
    ErsetzePlatzhalter(text, '#', 0, nullptr, nullptr, true);
    EXPECT_EQ(text, "#n#");
}

}  // namespace
}  // namespace korvintal
