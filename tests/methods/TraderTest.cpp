#include "methods/Trader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "methods/Handelssimulation.h"
#include "platform/core/Zufall.h"
#include "tests/methods/Handelsschule.h"

namespace korvintal {
namespace {

/// The test school with nothing but the given requirement, prepared for a trading run: 12 slots
/// (Mo1..Mo6, Di1..Di6), 16 resources.
struct Markt : Handelsschule {
    explicit Markt(const std::vector<std::pair<const char*, std::uint32_t>>& mitglieder, std::uint32_t stunden = 1) {
        LeereVorgabenUndPlan();
        LegeVorgabeAn(schule, vorgaben, mitglieder, stunden);
        simulation.Vorbereiten(&vorgaben, &stundenplan);
    }
    ~Markt() { simulation.Aufraeumen(); }

    Trader& t() { return simulation.Haendler().at(0); }
    Handelsmarkt& m() { return simulation.Markt(); }
    std::uint32_t Spalte(const char* name) { return schule.Menge(name).Laufnummer(); }
    std::uint32_t SlotVon(const char* name) {
        for (std::uint32_t a = 0; a < m().NA(); ++a) {
            if (m().Slot(a) == &schule.Menge(name)) return a;
        }
        ADD_FAILURE() << name << " is no slot";
        return 0;
    }
    /// Lets the trader buy item (a, b) as the auction does.
    void Kaufe(std::uint32_t a, std::uint32_t b, std::uint32_t preis = 0) {
        t().Kaufe(a, b, m(), preis, preis);
        m().Besitzer(a, b) = 0;
    }
    /// Lets the trader give item (a, b) up as the auction does.
    void Verliere(std::uint32_t a, std::uint32_t b) {
        t().Verliere(a, b, m());
        m().Besitzer(a, b) = Handelsmarkt::kKeinBesitzer;
    }

    Handelssimulation simulation;
};

std::vector<std::uint32_t> Ressourcen(const RStunde& r) { return r.ressourcen; }

TEST(TraderTest, AFixedGroupAndATeacherChosenAmongManyMakeOnePositionAfterTheFixedResources) {
    Markt markt({{"Klassen 5", 2}, {"Alle Lehrer", 1}});
    const Handelsbedarf& bedarf = markt.t().Bedarf();
    EXPECT_EQ(bedarf.bedarf, 3u);
    EXPECT_EQ(bedarf.fest, (std::vector<std::uint32_t>{markt.Spalte("5a"), markt.Spalte("5b")}));
    ASSERT_EQ(bedarf.Zeilen(), 1u);
    EXPECT_EQ(bedarf.kandidaten[0].size(), 4u);

    ZufallsSkript nullen(std::vector<int>(100, 0));
    markt.t().Plane(markt.m(), 0, 10);
    ASSERT_EQ(markt.t().Wuensche().size(), 1u);
    const RStunde& w = markt.t().Wuensche()[0];
    ASSERT_EQ(w.ressourcen.size(), 3u);
    EXPECT_EQ(w.ressourcen[0], markt.Spalte("5a"));
    EXPECT_EQ(w.ressourcen[1], markt.Spalte("5b"));
    EXPECT_EQ(w.wert[0], w.wert[2] + 1) << "fixed resources are worth the best position + 1";
    EXPECT_EQ(w.wert[1], w.wert[2] + 1);
    EXPECT_EQ(w.summe, w.wert[0] + w.wert[1] + w.wert[2]);
    EXPECT_EQ(w.restbedarf, 3u);
    // WEB wishes never to teach on Monday: with all else equal the first slot goes to another teacher.
    EXPECT_NE(w.ressourcen[2], markt.Spalte("WEB"));
}

TEST(TraderTest, PositionsAreMatchedByStructureUntilTheLastFifthOfTheRunThenAssignedByValue) {
    Markt markt({{"5a", 1}, {"Alle Lehrer", 2}});
    const Handelsbedarf& bedarf = markt.t().Bedarf();
    ASSERT_EQ(bedarf.Zeilen(), 2u);
    const std::vector<std::uint32_t>& lehrer = bedarf.spalten;
    ASSERT_EQ(lehrer.size(), 4u);
    std::vector<std::int64_t> wert(markt.m().NB(), 0);
    wert[lehrer[0]] = 10;
    wert[lehrer[1]] = 20;
    wert[lehrer[2]] = 300;
    wert[lehrer[3]] = 400;
    std::vector<std::uint32_t> wahl;
    ASSERT_TRUE(bedarf.Waehle(wert, true, wahl));
    std::sort(wahl.begin(), wahl.end());
    EXPECT_EQ(wahl, (std::vector<std::uint32_t>{lehrer[0], lehrer[1]})) << "the matching ignores the values";
    ASSERT_TRUE(bedarf.Waehle(wert, false, wahl));
    std::sort(wahl.begin(), wahl.end());
    EXPECT_EQ(wahl, (std::vector<std::uint32_t>{lehrer[2], lehrer[3]})) << "the assignment takes the best pair";
}

TEST(TraderTest, APlanningCallAddsOneWishUntilThereIsOnePerLessonThenOnlySwaps) {
    Markt markt({{"5a", 1}, {"SCH", 1}}, 3);
    ZufallsSkript nullen(std::vector<int>(1000, 0));
    std::vector<std::uint32_t> anzahl;
    for (int i = 0; i < 5; ++i) {
        markt.t().Plane(markt.m(), i, 100);
        anzahl.push_back(static_cast<std::uint32_t>(markt.t().Wuensche().size()));
    }
    EXPECT_EQ(anzahl, (std::vector<std::uint32_t>{1, 2, 3, 3, 3}));
    std::vector<std::uint32_t> slots;
    for (const RStunde& w : markt.t().Wuensche()) slots.push_back(w.slot);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(std::unique(slots.begin(), slots.end()), slots.end()) << "one wish per slot";
}

TEST(TraderTest, AWishIsNeverGivenUpTwiceForTheSameSlot) {
    Markt markt({{"5a", 1}, {"SCH", 1}}, 1);
    const auto plane = [&](std::vector<int> zufall) {
        ZufallsSkript skript(zufall);
        markt.t().Plane(markt.m(), 0, 10);
        return skript.Uebrig();
    };
    const auto slot = [&] { return markt.t().Wuensche().at(0).slot; };
    std::vector<int> nullen(12, 0);
    plane(nullen);
    EXPECT_EQ(slot(), 0u);
    std::vector<int> fuenf = nullen;
    fuenf[5] = 11;  // slot 5 scores best: the wish for slot 0 goes for it
    plane(fuenf);
    EXPECT_EQ(slot(), 5u);
    EXPECT_EQ(markt.t().Marke(0, 5) & 1, 1);
    std::vector<int> null = nullen;
    null[0] = 11;  // and back
    plane(null);
    EXPECT_EQ(slot(), 0u);
    EXPECT_EQ(markt.t().Marke(5, 0) & 1, 1);
    // Slot 5 is no longer a candidate at all: it draws no number, and the wish stays.
    EXPECT_EQ(plane(std::vector<int>(12, 0)), 1u);
    EXPECT_EQ(slot(), 0u);
}

struct Faktorfall {
    bool fehlend;          // the trader misses items (it has no wish yet)
    bool gekauft;          // bought since the last planning call
    std::uint32_t besitz;  // items held (demand is 2)
    std::uint32_t vorher;
    std::uint32_t nachher;
};

class TraderFaktorTest : public testing::TestWithParam<Faktorfall> {};

TEST_P(TraderFaktorTest, ThePriceFactorFallsWhileItemsAreMissingAndRisesWithMoreItemsThanOneLessonNeeds) {
    const Faktorfall fall = GetParam();
    // Without lessons the trader misses nothing; with them and no wish it misses its demand.
    Markt markt({{"5a", 1}, {"SCH", 1}}, fall.fehlend ? 1 : 0);
    for (std::uint32_t i = 0; i < fall.besitz; ++i) markt.Kaufe(i, markt.Spalte("5a"));
    if (!fall.gekauft) markt.t().Plane(markt.m(), 0, 10);  // clears the bought flag
    // The planning call above may add a wish, which changes nothing about missing items here.
    markt.t().SetzeFaktor(fall.vorher);
    markt.t().Plane(markt.m(), 0, 10);
    EXPECT_EQ(markt.t().Faktor(), fall.nachher);
}

INSTANTIATE_TEST_SUITE_P(Faktor, TraderFaktorTest,
                         testing::Values(Faktorfall{true, false, 0, 1000, 980}, Faktorfall{true, false, 0, 101, 100},
                                         Faktorfall{false, false, 3, 1000, 1020}, Faktorfall{true, true, 3, 1000, 1020},
                                         Faktorfall{false, false, 2, 1000, 1000},
                                         Faktorfall{false, false, 3, Trader::kFaktorGrenze, Trader::kFaktorGrenze}));

TEST(TraderTest, TheBidIsZeroForAnItemOutsideItsWishesAndNeverAboveItsMoney) {
    Markt markt({{"5a", 1}, {"SCH", 1}});
    ZufallsSkript nullen(std::vector<int>(100, 0));
    markt.t().Plane(markt.m(), 0, 10);
    ASSERT_EQ(markt.t().Wuensche().size(), 1u);
    const std::uint32_t a = markt.t().Wuensche()[0].slot;
    const std::uint32_t anderer = (a + 1) % markt.m().NA();
    EXPECT_EQ(markt.t().Bewerte(anderer, markt.Spalte("5a"), markt.m()), 0u);
    EXPECT_EQ(markt.t().Bewerte(a, markt.Spalte("5b"), markt.m()), 0u);

    // Money 10000 spread over the two missing items by value: half each, less the jitter (0 here).
    EXPECT_EQ(markt.t().Bewerte(a, markt.Spalte("5a"), markt.m()), 5000u);

    // Without money the trader gets 1 to bid with, and never bids more; a small bid draws no jitter.
    markt.t().SetzeGeld(0);
    ZufallsSkript keine({29});
    EXPECT_EQ(markt.t().Bewerte(a, markt.Spalte("5a"), markt.m()), 0u);
    EXPECT_EQ(markt.t().Geld(), 1);
    EXPECT_EQ(keine.Uebrig(), 1u);
}

TEST(TraderTest, ValueTimesBudgetOfALargeBudgetDoesNotWrap) {
    Markt markt({{"5a", 1}, {"Große Räume", 1}});
    markt.t().SetzeGeld(1000000);
    ZufallsSkript nullen(std::vector<int>(100, 0));
    markt.t().Plane(markt.m(), 0, 10);
    ASSERT_EQ(markt.t().Wuensche().size(), 1u);
    const RStunde& w = markt.t().Wuensche()[0];
    ASSERT_EQ(w.ressourcen.size(), 2u);
    // value x budget / sum x demand / missing, with value x budget far beyond 32 bits.
    const std::int64_t erwartet = std::int64_t{w.wert[1]} * 1000000 / w.summe * 2 / 2;
    ASSERT_GT(std::int64_t{w.wert[1]} * 1000000, std::int64_t{1} << 32);
    EXPECT_EQ(markt.t().Bewerte(w.slot, w.ressourcen[1], markt.m()), static_cast<std::uint32_t>(erwartet));
}

TEST(TraderTest, BuyingMakesARecordPerSlotAndLosingTheLastItemRemovesIt) {
    Markt markt({{"5a", 1}, {"SCH", 1}}, 2);
    markt.t().SetzeFaktor(2000);
    markt.Kaufe(3, markt.Spalte("5a"), 100);
    markt.Kaufe(3, markt.Spalte("SCH"), 50);
    markt.Kaufe(7, markt.Spalte("SCH"), 10);
    ASSERT_EQ(markt.t().Besitz().size(), 2u);
    EXPECT_EQ(markt.t().Besitzanzahl(), 3u);
    EXPECT_EQ(markt.t().Besitz()[0].bezahlt, (std::vector<std::uint32_t>{200, 100})) << "scaled by the factor";
    EXPECT_TRUE(markt.t().Gekauft());

    markt.Verliere(3, markt.Spalte("5a"));
    EXPECT_EQ(Ressourcen(markt.t().Besitz()[0]), (std::vector<std::uint32_t>{markt.Spalte("SCH")}));
    markt.Verliere(7, markt.Spalte("SCH"));
    markt.Verliere(7, markt.Spalte("SCH"));  // held no more: ignored
    ASSERT_EQ(markt.t().Besitz().size(), 1u);
    EXPECT_EQ(markt.t().Besitz()[0].slot, 3u);
    EXPECT_EQ(markt.t().Besitzanzahl(), 1u);
}

TEST(TraderTest, TheUtilityIsTheSlotScoresPlusOneOnlyWhenEveryLessonHasACompleteSlot) {
    Markt markt({{"5a", 1}, {"SCH", 1}}, 2);
    const std::uint32_t mo1 = markt.SlotVon("Mo1"), mo2 = markt.SlotVon("Mo2");
    markt.Kaufe(mo1, markt.Spalte("5a"));
    markt.Kaufe(mo1, markt.Spalte("SCH"));
    EXPECT_EQ(markt.t().BerechneNutzen(markt.m()), 10000);
    markt.Kaufe(mo2, markt.Spalte("5a"));
    markt.Kaufe(mo2, markt.Spalte("SCH"));
    // No ratings between these sets: per slot 2 x 3 towards the slot, 3 x 3 for the pairs (k <= m).
    EXPECT_EQ(markt.t().BerechneNutzen(markt.m()), 2 * (6 + 9) + 1);
}

struct Unplanbar {
    const char* warum;
    std::vector<std::pair<const char*, std::uint32_t>> mitglieder;
};

class TraderUnplanbarTest : public testing::TestWithParam<Unplanbar> {};

TEST_P(TraderUnplanbarTest, ARequirementTheMarketCannotServeWishesNothing) {
    const Unplanbar& fall = GetParam();
    Markt markt(fall.mitglieder);
    ZufallsSkript nullen(std::vector<int>(1000, 0));
    for (int i = 0; i < 10; ++i) markt.t().Plane(markt.m(), i, 10);
    EXPECT_TRUE(markt.t().Wuensche().empty()) << fall.warum;
    markt.simulation.Uebernehmen();
    EXPECT_EQ(markt.plan.Stundenprotokoll().Puffer().count(), 1u) << "its lesson is buffered";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TraderUnplanbarTest,
    testing::Values(Unplanbar{"more positions than resources", {{"5a", 1}, {"Alle Lehrer", 50}}},
                    Unplanbar{"a position nobody can fill", {{"5a", 1}, {"Fachräume", 3}}},
                    Unplanbar{"a time unit as member", {{"5a", 1}, {"Mo1", 1}, {"SCH", 1}}},
                    Unplanbar{"a set of time units as member", {{"5a", 1}, {"Montag", 2}}}));

}  // namespace
}  // namespace korvintal
