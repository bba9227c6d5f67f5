#include "methods/GanzAltesTrading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "methods/Wunschschlange.h"
#include "model/Aenderungsprotokoll.h"
#include "platform/core/Zufall.h"
#include "tests/methods/Handelsschule.h"

namespace korvintal {
namespace {

struct Schlangenfall {
    std::uint32_t kapazitaet;
    std::vector<std::uint64_t> schluessel;
    std::vector<std::uint64_t> danach;
};

class WunschschlangeTest : public testing::TestWithParam<Schlangenfall> {};

TEST_P(WunschschlangeTest, OnceFullEachCandidateReplacesTheFrontWhichSinksBelowSmallerKeys) {
    const Schlangenfall& fall = GetParam();
    Wunschschlange schlange(fall.kapazitaet);
    for (std::uint32_t i = 0; i < fall.schluessel.size(); ++i) {
        WunschIV w;
        w.slot = i;
        schlange.Lege(w, fall.schluessel[i]);
    }
    EXPECT_EQ(schlange.Schluessel(), fall.danach);
    ASSERT_EQ(schlange.Eintraege().size(), fall.danach.size());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WunschschlangeTest,
    testing::Values(Schlangenfall{0, {5, 9}, {}}, Schlangenfall{1, {5, 3, 8}, {8}},
                    Schlangenfall{3, {5, 9, 7}, {5, 9, 7}},
                    Schlangenfall{3, {5, 9, 7, 1}, {1, 9, 7}},     // neither child is smaller: stays in front
                    Schlangenfall{3, {5, 9, 7, 1, 8}, {7, 9, 8}},  // sinks to the smaller child
                    Schlangenfall{3, {5, 9, 9, 10}, {9, 10, 9}},   // equal keys: the left child
                    Schlangenfall{4, {1, 2, 3, 4, 9}, {2, 4, 3, 9}}));

/// The test school with nothing but one requirement of 5a and SCH (one lesson), prepared.
struct AltMarkt : Handelsschule {
    explicit AltMarkt(std::uint32_t stunden = 1) {
        LeereVorgabenUndPlan();
        id = Vorgabe({{"5a", 1}, {"SCH", 1}}, stunden);
        verfahren.Vorbereiten(&vorgaben, &stundenplan);
    }
    ~AltMarkt() { verfahren.Aufraeumen(); }
    TraderIV& t() { return verfahren.Haendler().at(0); }
    std::uint32_t Spalte(const char* name) { return schule.Menge(name).Laufnummer(); }

    GanzAltesTrading verfahren;
    std::uint32_t id = 0;
};

/// Two traders of one lesson of 5a and SCH, prepared; trader 1 holds 5a in every slot, bought and
/// offered at preis.
struct Umkaempft : Handelsschule {
    explicit Umkaempft(std::uint32_t preis) {
        LeereVorgabenUndPlan();
        Vorgabe({{"5a", 1}, {"SCH", 1}}, 1);
        Vorgabe({{"5a", 1}, {"SCH", 1}}, 1);
        verfahren.Vorbereiten(&vorgaben, &stundenplan);
        Handelsmarkt& m = verfahren.Markt();
        b = schule.Menge("5a").Laufnummer();  // numbered by the preparation
        for (std::uint32_t a = 0; a < m.NA(); ++a) {
            verfahren.Haendler()[1].Kaufe(a, b, m, preis, preis);
            m.Besitzer(a, b) = 1;
            m.Preis(a, b) = preis;
        }
    }
    ~Umkaempft() { verfahren.Aufraeumen(); }

    GanzAltesTrading verfahren;
    std::uint32_t b = 0;  ///< the resource 5a
};

TEST(GanzAltesTradingTest, AStepHasASecondRoundOnlyAfterASaleAndTheReserveFollowsTheBidsUnderIt) {
    AltMarkt markt;
    EXPECT_EQ(markt.t().Geld(), 10000) << "total x lessons x 500, at least 10000";
    ZufallsSkript nullen(std::vector<int>(10000, 0));
    // Before the first auction no item has a price: the trader wishes a slot and bids
    // money x 1 / ((total + 1) x share) = 10000 / (3 x 2) for each item, far below the reserve.
    EXPECT_EQ(markt.verfahren.Schritt(0, 10), 10000);
    EXPECT_EQ(markt.verfahren.LetzteRunden(), 1u) << "nothing sold: no second round";
    EXPECT_EQ(markt.verfahren.Reserve(), 1666u) << "the highest bid under the reserve";
    // aktuell' = 6 is above 10 / 2: the items become free in this auction, but the trader planned
    // with the prices of the last one and could afford nothing.
    markt.verfahren.Schritt(5, 10);
    EXPECT_EQ(markt.verfahren.LetzteRunden(), 1u);
    EXPECT_TRUE(markt.t().Besitz().empty());
    EXPECT_EQ(markt.verfahren.Reserve(), 1110u) << "no bid under the reserve: two thirds";
    // Now the slots cost nothing: the trader buys in the first round, so a second one follows.
    const std::int32_t nutzen = markt.verfahren.Schritt(6, 10);
    EXPECT_EQ(markt.verfahren.LetzteRunden(), 2u);
    ASSERT_EQ(markt.t().Besitz().size(), 1u);
    EXPECT_EQ(markt.t().Besitz()[0].ressourcen.size(), 2u);
    // Once the queue of one place is full every later slot takes the front: the last slot, Di6,
    // which the year 5 classes rate "möglichst nicht" (3 - 1 for 5a instead of 3).
    EXPECT_EQ(markt.verfahren.Markt().Slot(markt.t().Besitz()[0].slot), &markt.schule.Menge("Di6"));
    EXPECT_EQ(nutzen, 5 + 9 + 1);
    EXPECT_EQ(markt.verfahren.Reserve(), 493u) << "1666 is not under the reserve: 1110 x 2/3 x 2/3";
}

TEST(GanzAltesTradingTest, AnOwnerOffersWhatItHoldsAtWhatItPaidATenthCheaperEveryCall) {
    AltMarkt markt(0);  // no lessons: the trader wishes nothing and only sets its prices
    const std::uint32_t b = markt.Spalte("5a");
    markt.t().Kaufe(4, b, markt.verfahren.Markt(), 1000, 1200);
    markt.verfahren.Markt().Besitzer(4, b) = 0;
    std::vector<std::uint32_t> preise;
    for (int i = 0; i < 3; ++i) {
        markt.t().Plane(markt.verfahren.Markt(), i + 1, 10);
        preise.push_back(markt.verfahren.Markt().Preis(4, b));
    }
    EXPECT_EQ(preise, (std::vector<std::uint32_t>{1000, 900, 810}));
    EXPECT_TRUE(markt.t().Wuensche().empty());
}

TEST(GanzAltesTradingTest, FromTheMiddleOfTheRunNoSlotIsWishedOnADayWithAnotherSlotNotNextToIt) {
    AltMarkt markt(12);  // a queue of 12 places keeps every acceptable slot
    Handelsmarkt& m = markt.verfahren.Markt();
    for (const char* name : {"5a", "SCH"}) {
        markt.t().Kaufe(0, markt.Spalte(name), m, 0, 0);  // Mo1
        m.Besitzer(0, markt.Spalte(name)) = 0;
    }
    const auto gewuenscht = [&](std::int32_t aktuell) {
        ZufallsSkript nullen(std::vector<int>(100, 0));
        markt.t().Plane(m, aktuell, 10);
        std::vector<std::uint32_t> slots;
        for (const RStundeIV& w : markt.t().Wuensche()) slots.push_back(w.slot);
        std::sort(slots.begin(), slots.end());
        return slots;
    };
    EXPECT_EQ(gewuenscht(4).size(), 12u);
    // Mo3 .. Mo6 lie on Mo1's day and are not next to it; Mo2 is, and Tuesday is another day.
    EXPECT_EQ(gewuenscht(5), (std::vector<std::uint32_t>{0, 1, 6, 7, 8, 9, 10, 11}));
}

TEST(GanzAltesTradingTest, ABidForAnItemAnotherTraderHoldsIsAtLeastItsAskingPricePlusOne) {
    Umkaempft u(20000);
    Handelsmarkt& m = u.verfahren.Markt();
    const std::uint32_t b = u.b;
    ZufallsSkript nullen(std::vector<int>(100, 0));
    TraderIV& t = u.verfahren.Haendler()[0];
    t.Plane(m, 1, 10);
    ASSERT_EQ(t.Wuensche().size(), 1u);
    const RStundeIV& w = t.Wuensche()[0];
    // money x price / (cost x share) = 10000 x 20000 / (20000 x 2) = 5000 is raised to price + 1,
    // and the bid the auction sees is capped by the money.
    ASSERT_EQ(w.ressourcen[0], b);
    EXPECT_EQ(w.bezahlt[0], 20001u);
    EXPECT_EQ(t.Bewerte(w.slot, b, m), 10000u);
    // The free item costs its minimum price of 1: 10000 x 1 / (20000 x 2) = 0.
    EXPECT_EQ(w.bezahlt[1], 0u);
}

TEST(GanzAltesTradingTest, MoneyTimesAPriceOfAMillionDoesNotWrap) {
    Umkaempft u(1000000);
    Handelsmarkt& m = u.verfahren.Markt();
    TraderIV& t = u.verfahren.Haendler()[0];
    t.SetzeGeld(3000000);
    ZufallsSkript nullen(std::vector<int>(100, 0));
    t.Plane(m, 1, 10);
    ASSERT_EQ(t.Wuensche().size(), 1u);
    // 3000000 x 1000000 / (1000000 x 2), where 32 bits would have wrapped the product.
    EXPECT_EQ(t.Wuensche()[0].bezahlt[0], 1500000u);
}

TEST(GanzAltesTradingTest, TheTakeOverKeepsTheBoughtResourcesAndEmptiesTheHistoryFirst) {
    Handelsschule s;
    s.LeereVorgabenUndPlan();
    const std::uint32_t id = s.Vorgabe({{"5a", 1}, {"Große Räume", 1}}, 2);
    GanzAltesTrading verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.stundenplan);
    Handelsmarkt& m = verfahren.Markt();
    TraderIV& t = verfahren.Haendler()[0];
    for (const char* name : {"5a", "R102"}) {
        const std::uint32_t b = s.schule.Menge(name).Laufnummer();
        t.Kaufe(3, b, m, 0, 0);
        m.Besitzer(3, b) = 0;
    }
    verfahren.Uebernehmen();

    ASSERT_EQ(s.stundenplan.Anzahl(), 1u);
    const Stunde& eintrag = s.stundenplan.Eintraege().NextNode(nullptr)->value;
    EXPECT_EQ(eintrag.Vorgabe(), id);
    EXPECT_EQ(eintrag.Mitglieder()[0], m.Slot(3)->Id());
    EXPECT_EQ(eintrag.Mitglieder()[1], s.schule.Menge("5a").Id());
    EXPECT_EQ(eintrag.Mitglieder()[2], s.schule.Menge("R102").Id()) << "no slot optimisation replaces the room";
    Aenderungsprotokoll<Stunde>& historie = s.plan.Stundenprotokoll();
    ASSERT_EQ(historie.Puffer().count(), 1u);
    EXPECT_EQ(historie.AnzahlRueckgaengig(), 1u);
    const Stunde& kopie = historie.Puffer().NextNode(nullptr)->value;
    EXPECT_EQ(kopie.Mitglieder()[0], s.schule.Menge("5a").Id());
    EXPECT_EQ(kopie.Mitglieder()[1], s.schule.Menge("Große Räume").Id()) << "the template names the set to choose from";
    verfahren.Aufraeumen();
    verfahren.Aufraeumen();
}

TEST(GanzAltesTradingTest, APreparationWithoutTimeUnitsAfterARunMeetsNoTraderOfThatRun) {
    Handelsschule s;
    s.BaueWoche();
    GanzAltesTrading verfahren;
    verfahren.Vorbereiten(&s.vorgaben, &s.stundenplan);
    verfahren.Schritt(0, 4);
    verfahren.Aufraeumen();
    Plandaten leer;
    verfahren.Vorbereiten(&leer.Vorgaben(), &leer.Stundenplanspeicher());
    EXPECT_TRUE(verfahren.Haendler().empty());
    EXPECT_EQ(verfahren.Schritt(0, 4), 0);
    verfahren.Uebernehmen();
    EXPECT_EQ(leer.Stundenplanspeicher().Anzahl(), 0u);
    verfahren.Aufraeumen();
}

}  // namespace
}  // namespace korvintal
