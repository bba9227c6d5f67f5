/*
 * Checks how ratings between sets and the scheduling wishes of sets are passed from parents to
 * children. Ratings and wishes are entered on single sets, a build computes a matrix and the
 * inherited wishes from them, and reads return the computed values. That makes the order of calls
 * important: a rating changed after a build is not visible until the matrix is rebuilt or marked
 * stale. Further cases cover cycles, ratings off the scale and an empty table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Ids.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"

namespace korvintal {
namespace {

// Sets built directly in a set table; no objects are needed for ratings.
struct Mengen {
    // Comes first so that fixed ids are in force before the tables are used; sets are then
    // numbered from 500 in order of creation.
    FesteIds festeIds{500};
    Aenderungszustand dokument;
    Basistyptabelle typen{&dokument};
    Objekttabelle objekte{&typen, &dokument};
    Mengentabelle tabelle{&objekte, &dokument};

    Set& Neu(const char* name) {
        Set& set = tabelle.NeuesSet();
        set.SetzeName(name);
        return set;
    }
    // Takes the parent first, while MacheZuTeilmenge takes the child first. A failed assertion
    // leaves only this helper, and the calling test runs on.
    void Kind(Set& elter, Set& kind) { ASSERT_TRUE(tabelle.MacheZuTeilmenge(kind, elter)); }
    std::int32_t R(const Set& a, const Set& b) { return tabelle.Bewertung(&a, &b); }
};

// An empty direkt means that no rating is entered between c and x, whereas 0 means that one is
// entered with the value 0.
struct MittelFall {
    std::int32_t elter1, elter2;
    std::optional<std::int32_t> direkt;
    std::int32_t erwartet;
};

class BewertungsmatrixMittelTest : public ::testing::TestWithParam<MittelFall> {};

// x is a root; c has the parents p1 and p2, rated towards x as given.
TEST_P(BewertungsmatrixMittelTest, APairInheritsTheTruncatedMeanOfTheNonzeroParentRatings) {
    const MittelFall& fall = GetParam();
    Mengen m;
    Set& x = m.Neu("x");
    Set& p1 = m.Neu("p1");
    Set& p2 = m.Neu("p2");
    Set& c = m.Neu("c");
    m.Kind(p1, c);
    m.Kind(p2, c);
    m.tabelle.SetzeVerhaeltnis(p1, x, fall.elter1);
    m.tabelle.SetzeVerhaeltnis(p2, x, fall.elter2);
    if (fall.direkt) m.tabelle.SetzeVerhaeltnis(c, x, *fall.direkt);
    EXPECT_EQ(m.R(c, x), fall.erwartet);
    EXPECT_EQ(m.R(x, c), fall.erwartet) << "the matrix is symmetric";
}

// The mean truncates towards zero: -3 and -2 give -5 / 2 = -2, and 3 and 2 give 2. A parent rating
// of 0 is left out, so -3 and 0 give -3 and not -1. A direct 2 beats both parents, but a direct 0
// counts as no rating and lets their -3 through.
INSTANTIATE_TEST_SUITE_P(Faelle, BewertungsmatrixMittelTest,
                         ::testing::Values(MittelFall{-3, -2, std::nullopt, -2}, MittelFall{3, 2, std::nullopt, 2},
                                           MittelFall{-3, 0, std::nullopt, -3}, MittelFall{-1, -2, std::nullopt, -1},
                                           MittelFall{0, 0, std::nullopt, 0}, MittelFall{-3, -3, 2, 2},
                                           MittelFall{-3, -3, 0, -3}));

TEST(BewertungsmatrixTest, RatingsFlowDownBothSidesButNeverUp) {
    Mengen m;
    Set& raeume = m.Neu("Klassenräume");
    Set& r101 = m.Neu("R101");
    Set& lehrer = m.Neu("Lehrer");
    Set& mue = m.Neu("MÜ");
    Set& q = m.Neu("Q");
    Set& x = m.Neu("x");
    Set& p = m.Neu("P");
    Set& c = m.Neu("c");
    Set& enkel = m.Neu("Enkel");
    m.Kind(raeume, r101);
    m.Kind(lehrer, mue);
    m.Kind(q, x);
    m.Kind(p, c);
    m.Kind(c, enkel);
    m.tabelle.SetzeVerhaeltnis(mue, r101, -3);
    m.tabelle.SetzeVerhaeltnis(lehrer, raeume, 2);
    m.tabelle.SetzeVerhaeltnis(p, x, -3);
    // The pair c and x now inherits from two sides: -3 from c's parent P towards x, and 3 from c
    // towards x's parent Q.
    m.tabelle.SetzeVerhaeltnis(c, q, 3);

    EXPECT_EQ(m.R(mue, raeume), 2) << "from Lehrer only; R101's rating does not rise to its parent";
    EXPECT_EQ(m.R(lehrer, r101), 2);
    EXPECT_EQ(m.R(mue, r101), -3);
    EXPECT_EQ(m.R(c, x), 0) << "(-3 + 3) / 2 from both sides";
    EXPECT_EQ(m.R(enkel, q), 3) << "two levels down";
    EXPECT_EQ(m.R(enkel, x), 3) << "c's zero towards x does not count, enkel's 3 towards Q does";

    // Every pair is symmetric.
    m.tabelle.Nummeriere();
    for (std::uint32_t i = 0; i < m.tabelle.Anzahl(); ++i) {
        for (std::uint32_t j = 0; j < m.tabelle.Anzahl(); ++j) {
            EXPECT_EQ(m.R(*m.tabelle.SetNachIndex(i), *m.tabelle.SetNachIndex(j)),
                      m.R(*m.tabelle.SetNachIndex(j), *m.tabelle.SetNachIndex(i)));
        }
    }
    EXPECT_EQ(m.tabelle.BewertungNachId(c.Id(), q.Id()), 3);
    // The fixed ids of the nine sets run from 500 to 508, so 4711 belongs to none of them.
    EXPECT_THROW(m.tabelle.BewertungNachId(c.Id(), 4711), Satzliste<Set>::NotFound);
}

TEST(BewertungsmatrixTest, AChangedRatingShowsOnlyAfterTheMatrixIsRebuilt) {
    Mengen m;
    Set& a = m.Neu("a");
    Set& b = m.Neu("b");
    // The read has a side effect: it enters a rating of 0 in both sets, as the next check shows
    // for b.
    EXPECT_EQ(m.tabelle.Verhaeltnis(a, b), 0) << "a pair first shown gets a rating 0 in both sets";
    EXPECT_FALSE(b.Bewertungen().IsAbsent(a.Id()));
    // The first read builds the matrix, with 0 for this pair. The later read still returns that
    // stored value although the rating has become 3.
    EXPECT_EQ(m.R(a, b), 0);
    m.tabelle.SetzeVerhaeltnis(a, b, 3);
    EXPECT_EQ(m.tabelle.Verhaeltnis(b, a), 3);
    EXPECT_EQ(m.R(a, b), 0) << "a rating marks nothing by itself";
    m.tabelle.BaueBewertungsmatrix();
    EXPECT_EQ(m.R(a, b), 3);
    m.tabelle.SetzeVerhaeltnis(a, b, -1);
    // Marking is enough here: the next read rebuilds the matrix by itself, without an explicit
    // build call.
    m.tabelle.MarkiereBewertungenVeraltet();
    EXPECT_EQ(m.R(b, a), -1);
    EXPECT_EQ(m.tabelle.Verhaeltnis(a, a), 0);
    EXPECT_TRUE(a.Bewertungen().IsAbsent(a.Id())) << "a set is never paired with itself";
}

// Holds one entry per parent in both lists, which must therefore be equally long.
struct WunschFall {
    std::vector<std::uint32_t> doppel;
    std::vector<std::uint32_t> spring;
    std::uint32_t doppelErwartet, springErwartet;
};

class BewertungsmatrixWunschTest : public ::testing::TestWithParam<WunschFall> {};

TEST_P(BewertungsmatrixWunschTest, ASetTakingOverFromItsParentsGetsTheirMajorityAndRoundedMean) {
    const WunschFall& fall = GetParam();
    Mengen m;
    Set& c = m.Neu("c");
    for (std::size_t i = 0; i < fall.doppel.size(); ++i) {
        Set& elter = m.Neu("p");
        // The parents keep their own values because the second argument is false. Double lessons
        // and free time groups get the same number, so one expected value serves for both.
        m.tabelle.SetzeWuensche(elter, false, fall.doppel[i], fall.spring[i], fall.doppel[i]);
        m.Kind(elter, c);
    }
    m.tabelle.BaueBewertungsmatrix();
    EXPECT_EQ(c.Doppelstunden(), fall.doppelErwartet);
    EXPECT_EQ(c.GanzeZeitgruppenFrei(), fall.doppelErwartet);
    EXPECT_EQ(c.Springstunden(), fall.springErwartet);
    EXPECT_EQ(c.UebergeordneteMengen(), 1u);
}

// Two of three parents make a majority, while one of two is a tie and gives 0. The mean rounds: 2
// / 3 gives 1 and 3 / 2 gives 2. Two values of 0xFFFFFFFF must give 0xFFFFFFFF again, which a
// plain unsigned 32-bit sum would miss, as it wraps to 0xFFFFFFFE and halves to 0x7FFFFFFF.
INSTANTIATE_TEST_SUITE_P(Faelle, BewertungsmatrixWunschTest,
                         ::testing::Values(WunschFall{{1, 1, 0}, {1, 1, 0}, 1, 1}, WunschFall{{1, 0}, {1, 2}, 0, 2},
                                           WunschFall{{1, 1}, {0xFFFFFFFFu, 0xFFFFFFFFu}, 1, 0xFFFFFFFFu},
                                           WunschFall{{0, 0}, {0, 0}, 0, 0}));

TEST(BewertungsmatrixTest, InheritedSettingsPassDownAndOwnSettingsStay) {
    Mengen m;
    Set& lehrer = m.Neu("Lehrer");
    Set& mitte = m.Neu("mitte");
    Set& mue = m.Neu("MÜ");
    Set& eigen = m.Neu("eigen");
    m.Kind(lehrer, mitte);
    // Puts a set between Lehrer and MÜ, so one build must settle the middle set before it passes
    // the values on to MÜ.
    m.Kind(mitte, mue);
    m.Kind(lehrer, eigen);
    m.tabelle.SetzeWuensche(lehrer, false, 1, 1, 0);
    m.tabelle.SetzeWuensche(eigen, false, 0, 5, 0);
    lehrer.SetzeWeitererWunsch2(1);
    m.tabelle.BaueBewertungsmatrix();
    EXPECT_EQ(mue.Springstunden(), 1u);
    EXPECT_EQ(mue.Doppelstunden(), 1u);
    EXPECT_EQ(mue.WeitererWunsch2(), 1u);
    EXPECT_EQ(eigen.Springstunden(), 5u);
    EXPECT_EQ(eigen.Doppelstunden(), 0u);

    // With the box set, the dialog stores only the box; the next build overwrites the rest anyway.
    m.tabelle.SetzeWuensche(mue, true, 0, 9, 1);
    EXPECT_EQ(mue.Springstunden(), 1u);
}

TEST(BewertungsmatrixTest, WithACycleEveryRatingReadsZeroAndNothingIsInherited) {
    Mengen m;
    Set& a = m.Neu("a");
    Set& b = m.Neu("b");
    Set& x = m.Neu("x");
    m.Kind(a, b);
    // Makes a and b parents of each other, so no order exists in which each parent is settled
    // before its child.
    m.Kind(b, a);
    m.tabelle.SetzeVerhaeltnis(a, x, -3);
    m.tabelle.SetzeWuensche(a, false, 1, 4, 1);
    b.SetzeSpringstunden(7);
    // Even the rating entered directly between a and x reads 0, because no matrix values are
    // computed while there is a cycle.
    EXPECT_EQ(m.R(a, x), 0);
    m.tabelle.BaueBewertungsmatrix();
    // The 7 stays, although parent a has the value 4: a cycle stops the passing on of wishes too.
    EXPECT_EQ(b.Springstunden(), 7u);
    EXPECT_TRUE(m.tabelle.ZyklusGefunden());
}

TEST(BewertungsmatrixTest, RatingsOffTheScaleFromADamagedFileAreReadOnTheScale) {
    Mengen m;
    Set& x = m.Neu("x");
    Set& p = m.Neu("p");
    Set& c = m.Neu("c");
    m.Kind(p, c);
    p.Bewertungen().Insert(korvintal::Bewertung{x.Id(), -9});  // one side only, off the scale
    x.Bewertungen().Insert(korvintal::Bewertung{c.Id(), 3});
    x.Bewertungen().Insert(korvintal::Bewertung{4711, -3});  // towards a set that is gone
    EXPECT_EQ(m.R(p, x), -3);
    EXPECT_EQ(m.R(x, p), 0);
    // c has no entry of its own for x and inherits p's -9, which is read as -3. Entries written to
    // one side only can thus make the matrix asymmetric, unlike those made through
    // SetzeVerhaeltnis.
    EXPECT_EQ(m.R(c, x), -3);
    EXPECT_EQ(m.R(x, c), 3) << "the other side keeps its own direct rating";
}

TEST(BewertungsmatrixTest, AnEmptyTableBuildsNothing) {
    Mengen m;
    m.tabelle.BaueBewertungsmatrix();
    EXPECT_EQ(m.tabelle.Anzahl(), 0u);
}

}  // namespace
}  // namespace korvintal
