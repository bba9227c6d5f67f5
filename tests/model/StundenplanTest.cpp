/*
 * Exercises the timetable store through its public operations: the marks and scores set by Pruefe,
 * deletion, the editor hook, change counters, the drawing of ids, iteration, and saving and
 * loading. Plans are built on a Kleinschule, and results are read back from the entries, the
 * store's own counter and the document's change state. Several tests rely on new entries standing
 * at the front of the list, which decides both who is served first and the order after loading.
 */
#include "model/Aenderungsprotokoll.h"
#include "model/Stundenplan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Kleinschule.h"
#include "model/Ids.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

using Namen = std::vector<std::string>;

// K at Mo1 is named in opposite member order in alt and neu, and still collides. The newer entry
// is served first and takes K, so only alt gets the second mark.
TEST(StundenplanTest, TheSameSetAtTheSameTimeUnitInTwoEntriesMarksBothAsCollisions) {
    Kleinschule s;
    Stunde& alt = s.Eintrag({s.K.Id(), s.Mo1.Id()});
    Stunde& neu = s.Eintrag({s.Mo1.Id(), s.K.Id()});
    Stunde& andere = s.Eintrag({s.K.Id(), s.Mo2.Id()});
    // These two share L and K but have no time unit, so they belong to no slot and neither mark
    // applies.
    Stunde& ohneZeit1 = s.Eintrag({s.L.Id(), s.K.Id()});
    Stunde& ohneZeit2 = s.Eintrag({s.L.Id(), s.K.Id()});
    s.plan.Pruefe();
    EXPECT_EQ(neu.Konfliktmarken(), kKollision);
    EXPECT_EQ(alt.Konfliktmarken(), kKollision | kUnbesetzbar) << "K cannot be in both either";
    EXPECT_EQ(andere.Konfliktmarken(), 0u);
    EXPECT_EQ(ohneZeit1.Konfliktmarken(), 0u);
    EXPECT_EQ(ohneZeit2.Konfliktmarken(), 0u);
}

// A rating of 0 means that the pair is left unrated. With trenner set, the entry holds only L and
// K, so lm and km play no part.
struct Wertungsfall {
    const char* name;
    std::int32_t lk;  // rating L-K
    std::int32_t lm;  // rating L-M
    std::int32_t km;  // rating K-M
    bool trenner;     // a separator between L and K, and a member without set
    std::int32_t erwartet;
};

class StundenplanWertungTest : public testing::TestWithParam<Wertungsfall> {};

TEST_P(StundenplanWertungTest, TheScoreIsTheMeanOfTheRatedPairsTimesHundred) {
    const Wertungsfall& f = GetParam();
    Kleinschule s;
    if (f.lk != 0) s.Bewerte(s.L, s.K, f.lk);
    if (f.lm != 0) s.Bewerte(s.L, s.M, f.lm);
    if (f.km != 0) s.Bewerte(s.K, s.M, f.km);
    Stunde& e = f.trenner ? s.Eintrag({s.L.Id(), 0, 99999999, s.K.Id()}) : s.Eintrag({s.L.Id(), s.K.Id(), s.M.Id()});
    // A mark is planted beforehand so that the last expectation can see Pruefe clear it.
    e.SetzeKonfliktmarken(kUnbesetzbar);
    s.plan.Pruefe();
    EXPECT_EQ(e.Wertung(), f.erwartet);
    EXPECT_EQ(e.Konfliktmarken(), 0u) << "Pruefe starts the marks afresh";
}

// Unrated pairs do not count in the mean: 2 and -1 give 1 x 100 / 2 = 50, not 33, and one pair at
// 2 gives 200. A single -3 overrides the mean, which for 3, -3, 3 would be 100. Ratings -1, -1, 1
// give -100 / 3, cut to -33. With no rated pair the score is 0.
INSTANTIATE_TEST_SUITE_P(Faelle, StundenplanWertungTest,
                         testing::Values(Wertungsfall{"OnePairAtPlusTwo", 2, 0, 0, false, 200},
                                         Wertungsfall{"PlusTwoAndMinusOne", 2, -1, 0, false, 50},
                                         Wertungsfall{"AnyMinusThree", 3, -3, 3, false, -300},
                                         Wertungsfall{"NoRatedPair", 0, 0, 0, false, 0},
                                         Wertungsfall{"MinusOneThirdTruncatesTowardZero", -1, -1, 1, false, -33},
                                         Wertungsfall{"SeparatorAndStaleMemberFormNoPairs", 2, 0, 0, true, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StundenplanTest, CheckingAddsTheUnservableMarkToTheOlderOfTwoEntriesNeedingOneTeacher) {
    Kleinschule s;
    Stunde& alt = s.Eintrag({s.Mo1.Id(), s.L.Id()});
    Stunde& neu = s.Eintrag({s.Mo1.Id(), s.L.Id()});
    s.plan.Pruefe();
    EXPECT_EQ(neu.Konfliktmarken(), kKollision);
    EXPECT_EQ(alt.Konfliktmarken(), kKollision | kUnbesetzbar);
}

TEST(StundenplanTest, DeletingUnprotectedEntriesKeepsTheProtectedOnes) {
    Kleinschule s;
    std::vector<std::uint32_t> geschuetzt;
    for (int i = 0; i < 8; ++i) {
        Stunde& e = s.Eintrag({s.Mo1.Id(), s.L.Id()});
        // Entries 0, 3 and 6 are protected, the other five are not.
        if (i % 3 == 0) {
            e.SetzeGeschuetzt(1);
            geschuetzt.push_back(e.Id());
        }
    }
    ASSERT_EQ(geschuetzt.size(), 3u);
    Aenderungsprotokoll<Stunde> protokoll(&s.plan.Eintraege(), &s.mengen, &s.zustand);
    s.plan.SetzeProtokoll(&protokoll);
    // Fills both the copy buffer and the undo store, so that the checks below can tell that each
    // has been emptied. The copied entry stays in the plan; the removed one leaves it although it
    // is protected.
    protokoll.KopiereInPuffer(geschuetzt[0], false);
    protokoll.Entferne(geschuetzt[1]);
    geschuetzt.erase(geschuetzt.begin() + 1);  // cut away: now it lives in the undo store
    ASSERT_TRUE(protokoll.KannRueckgaengig());
    // The flag is reset and the counters are read only after the preparation, so the differences
    // below belong to LoescheUngeschuetzte alone. Five entries go, yet each counter rises by one.
    s.zustand.SetzeGeaendert(false);
    const std::uint32_t dokument = s.zustand.Aenderungszaehler();
    const std::uint32_t speicher = s.plan.Aenderungszaehler();
    s.plan.LoescheUngeschuetzte(true);
    EXPECT_FALSE(protokoll.KannRueckgaengig()) << "the timetable history is emptied";
    EXPECT_EQ(protokoll.Puffer().count(), 0u) << "and so is its copy buffer";
    EXPECT_EQ(protokoll.Rueckgaengigspeicher().count(), 0u);
    EXPECT_EQ(s.plan.Anzahl(), 2u);
    for (const std::uint32_t id : geschuetzt) {
        EXPECT_FALSE(s.plan.IstFrei(id));
    }
    EXPECT_EQ(s.zustand.Aenderungszaehler(), dokument + 1);
    EXPECT_EQ(s.plan.Aenderungszaehler(), speicher + 1);
    EXPECT_TRUE(s.zustand.IstGeaendert());
}

// The store's counter goes 0 after Neu, 1 after NeuesMitglied, still 1 after Editiere without an
// editor, 2 after the editor has run and 3 after Loesche.
TEST(StundenplanTest, EditingOperationsRaiseTheCountersAsTheStoreSays) {
    Kleinschule s;
    s.zustand.SetzeGeaendert(false);
    const std::uint32_t id = s.plan.Neu(42);
    EXPECT_EQ(s.plan.Finde(id)->Vorgabe(), 42u);
    EXPECT_EQ(s.plan.Aenderungszaehler(), 0u) << "Neu raises nothing";
    EXPECT_FALSE(s.zustand.IstGeaendert());
    s.plan.NeuesMitglied(id, s.L.Id(), 5, 1);
    EXPECT_EQ(s.plan.Mitgliederzahl(id), 1u);
    EXPECT_EQ(s.plan.Aenderungszaehler(), 1u);
    EXPECT_TRUE(s.zustand.IstGeaendert());
    s.plan.Editiere(id);  // no editor installed: nothing happens
    EXPECT_EQ(s.plan.Aenderungszaehler(), 1u);

    // Adds a member and returns 1, after which the store's counter rises by one. The id 7 needs no
    // set, because only the member count is read.
    struct Editor : Eintragseditor {
        int aufrufe = 0;
        int Bearbeite(Mengentabelle*, Stunde* stunde) override {
            ++aufrufe;
            stunde->Mitglieder().Add(7);
            return 1;
        }
    } editor;
    s.plan.SetzeEditor(&editor);
    s.plan.Editiere(id);
    EXPECT_EQ(editor.aufrufe, 1);
    EXPECT_EQ(s.plan.Mitgliederzahl(id), 2u);
    EXPECT_EQ(s.plan.Aenderungszaehler(), 2u);

    s.plan.Loesche(id);
    EXPECT_TRUE(s.plan.IstFrei(id));
    EXPECT_EQ(s.plan.Aenderungszaehler(), 3u);
    // Reading an absent id throws, while deleting one does nothing; callers of Finde need a valid
    // id.
    EXPECT_THROW(s.plan.Finde(id), Satzliste<Stunde>::NotFound);
    EXPECT_THROW(s.plan.Mitgliederzahl(id), Satzliste<Stunde>::NotFound);
    s.plan.Loesche(id);  // an absent id is ignored
}

TEST(StundenplanTest, ANewEntryWhoseDrawnIdIsTakenDrawsAgain) {
    Kleinschule s;
    FesteIds ids(1, 700);
    EXPECT_EQ(s.plan.Neu(0), 700u);
    // Starts the ids at 700 again while 700 is in use, so Neu has to pass over it and take 701.
    FesteIds nochmal(1, 700);  // as an id loaded from a file would be met
    EXPECT_EQ(s.plan.Neu(0), 701u);
    EXPECT_EQ(s.plan.Anzahl(), 2u);
}

TEST(StundenplanTest, IterationRunsFromTheNewestEntryAndALoadedListComesBackReversed) {
    FesteIds ids(1000, 500);
    Kleinschule s;
    const std::uint32_t a = s.Eintrag({s.Mo1.Id()}).Id();
    const std::uint32_t b = s.Eintrag({s.Mo2.Id()}).Id();
    s.plan.Anfang();
    EXPECT_EQ(s.plan.Naechster()->Id(), b);
    EXPECT_EQ(s.plan.Naechster()->Id(), a);
    EXPECT_EQ(s.plan.Naechster(), nullptr);

    // The archive without data is written to, the one built from Daten() is read, both through the
    // same Serialize. Entries are written newest first and each loaded one goes to the front, so
    // b, written first, ends up last.
    CArchive speichern;
    s.plan.Serialize(speichern);
    Kleinschule t;
    CArchive laden(speichern.Daten());
    t.plan.Serialize(laden);
    t.plan.Anfang();
    EXPECT_EQ(t.plan.Naechster()->Id(), a);
    EXPECT_EQ(t.plan.Naechster()->Id(), b);
}

TEST(StundenplanTest, TimetableEntriesKeepTheMembersOfADeletedSetAndStillCheck) {
    Kleinschule s;
    Stunde& e = s.Eintrag({s.Mo1.Id(), s.M.Id(), s.L.Id()});
    const std::uint32_t m = s.M.Id();
    // Deleting the set leaves its id in the entry at the same position. Pruefe must pass over an
    // id that finds no set; L is still served, so no mark is set.
    s.mengen.LoescheSet(m);
    EXPECT_EQ(e.Mitgliederzahl(), 3u);
    EXPECT_EQ(e.Mitglied(1), m);
    EXPECT_NO_THROW(s.plan.Pruefe());
    EXPECT_EQ(e.Konfliktmarken(), 0u);
}

}  // namespace
}  // namespace korvintal
