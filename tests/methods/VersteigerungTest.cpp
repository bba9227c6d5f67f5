/*
 * Runs single auction rounds on a real market with scripted traders and checks who buys, what is
 * paid and who is paid back. A test first writes bids, money or an owner, then calls Runde, which
 * passes the market and both traders to VersteigereRunde. The traders answer from their bid tables
 * and log each question, purchase and loss. The assertions then compare these logs and the
 * balances with the owner, asking price and highest bid left in the market.
 */
#include "methods/Versteigerung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "tests/methods/Handelsschule.h"

namespace korvintal {
namespace {

/// A trader whose bids are given, recording what the auction does with it.
struct Skripthaendler {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> gebote;
    std::int32_t geld = 100000;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gefragt;
    std::vector<std::vector<std::uint32_t>> kaeufe;  // a, b, paid, bid
    std::vector<std::pair<std::uint32_t, std::uint32_t>> verluste;

    // The question is logged before the lookup, so items without a bid count as asked too. The
    // lookup uses find because operator[] would insert the item, and Wuensche would then report it
    // as wished.
    std::uint32_t Bewerte(std::uint32_t a, std::uint32_t b, const Handelsmarkt&) {
        gefragt.push_back({a, b});
        const auto g = gebote.find({a, b});
        return g != gebote.end() ? g->second : 0;
    }
    // Only logs the purchase and leaves geld alone, so a changed balance in a test comes from the
    // auction round itself.
    void Kaufe(std::uint32_t a, std::uint32_t b, const Handelsmarkt&, std::uint32_t bezahlt, std::uint32_t gebot) {
        kaeufe.push_back({a, b, bezahlt, gebot});
    }
    void Verliere(std::uint32_t a, std::uint32_t b, const Handelsmarkt&) { verluste.push_back({a, b}); }
    std::int32_t Geld() const { return geld; }
    /// Every item with a scripted bid counts as wished.
    struct Wunsch {
        std::uint32_t slot;
        std::vector<std::uint32_t> ressourcen;
    };
    // Built afresh from the bids at each call, one wish per item, so two bids in the same slot
    // give two wishes. A trader without bids wishes nothing.
    std::vector<Wunsch> Wuensche() const {
        std::vector<Wunsch> wuensche;
        for (const auto& [gut, gebot] : gebote) wuensche.push_back({gut.first, {gut.second}});
        return wuensche;
    }
    void SetzeGeld(std::int32_t g) { geld = g; }
};

/// The test school's market (12 slots, 16 resources) with two scripted traders bidding for item
/// (0, 0), trader 0 first in its bidder list.
struct Auktion : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(markt.Baue(&schule.vorgaben, &schule.stundenplan, true));
        // Bidder lists belong to a resource, not to a single item: both traders stand in the list
        // of resource 0 for all 12 slots.
        markt.Bieter(0) = {0, 1};
    }
    bool Runde(std::uint32_t reserve, bool frei = false) {
        return VersteigereRunde(markt, haendler, reserve, frei, true, unter);
    }
    Handelsschule schule;
    Handelsmarkt markt;
    // An int does not convert to a Skripthaendler, so the braces choose the size constructor and
    // give two default traders.
    std::vector<Skripthaendler> haendler{2};
    std::uint32_t unter = 0;
};

TEST_F(Auktion, TheHighestBidderBuysForTheSecondBidAndTheAskingPriceStays) {
    haendler[0].gebote[{0, 0}] = 300;
    haendler[1].gebote[{0, 0}] = 500;
    EXPECT_TRUE(Runde(100));
    ASSERT_EQ(haendler[1].kaeufe.size(), 1u);
    EXPECT_EQ(haendler[1].kaeufe[0], (std::vector<std::uint32_t>{0, 0, 300, 500}));
    EXPECT_EQ(haendler[1].geld, 100000 - 300);
    EXPECT_EQ(markt.Besitzer(0, 0), 1);
    EXPECT_EQ(markt.Preis(0, 0), 100u) << "the reserve became the asking price and stays";
    EXPECT_EQ(markt.Hoechstgebot(0, 0), 500u);
    EXPECT_EQ(unter, 0u) << "no bid stayed under the reserve";
}

TEST_F(Auktion, OfEqualHighestBidsTheFirstInTheBidderListWinsAndPaysTheOther) {
    haendler[0].gebote[{0, 0}] = 400;
    haendler[1].gebote[{0, 0}] = 400;
    // Both bids lie below the reserve of 1000, so the sale happens only because items are free in
    // this round.
    Runde(1000, true);
    ASSERT_EQ(haendler[0].kaeufe.size(), 1u);
    EXPECT_EQ(haendler[0].kaeufe[0][2], 400u);
    EXPECT_TRUE(haendler[1].kaeufe.empty());
    EXPECT_EQ(unter, 400u) << "the highest bid under the reserve is kept";
}

TEST_F(Auktion, ABidNotAboveTheAskingPriceBuysNothingUnlessItemsAreFree) {
    haendler[0].gebote[{0, 0}] = 100;
    // A bid equal to the asking price is not enough: 100 against 100 leaves the item unsold.
    EXPECT_FALSE(Runde(100));
    EXPECT_EQ(markt.Besitzer(0, 0), Handelsmarkt::kKeinBesitzer);
    EXPECT_TRUE(Runde(100, true));
    ASSERT_EQ(haendler[0].kaeufe.size(), 1u);
    EXPECT_EQ(haendler[0].kaeufe[0][2], 0u) << "free items cost nothing";
}

TEST_F(Auktion, TheOwnerIsNotAskedAndIsPaidWhenOutbid) {
    markt.Besitzer(0, 0) = 1;
    markt.Preis(0, 0) = 200;
    // Trader 0 needs more than the current price of 200, not just more than the reserve of 100.
    // The owner's 999 would win if it were asked.
    haendler[0].gebote[{0, 0}] = 250;
    haendler[1].gebote[{0, 0}] = 999;
    Runde(100);
    EXPECT_EQ(std::count(haendler[1].gefragt.begin(), haendler[1].gefragt.end(), std::make_pair(0u, 0u)), 0);
    EXPECT_EQ(std::count(haendler[0].gefragt.begin(), haendler[0].gefragt.end(), std::make_pair(0u, 0u)), 1);
    EXPECT_EQ(haendler[1].verluste, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 0}}));
    // The owner gets back the asking price of 200, the same amount the new owner pays.
    EXPECT_EQ(haendler[1].geld, 100000 + 200);
    ASSERT_EQ(haendler[0].kaeufe.size(), 1u);
    EXPECT_EQ(haendler[0].kaeufe[0][2], 200u) << "the asking price when nobody else bid";
    EXPECT_EQ(markt.Besitzer(0, 0), 0);
}

TEST_F(Auktion, ATraderTwiceInTheBidderListBidsTwiceAndOneWithoutMoneyIsAskedEvenWithoutAWish) {
    markt.Bieter(0) = {0, 0, 1};
    haendler[0].gebote[{0, 0}] = 300;
    haendler[1].geld = 0;
    Runde(100);
    EXPECT_EQ(std::count(haendler[0].gefragt.begin(), haendler[0].gefragt.end(), std::make_pair(0u, 0u)), 2);
    // Every item of its bidder list: the 12 slots of resource 0.
    EXPECT_EQ(haendler[1].gefragt.size(), 12u);
    // Both entries of trader 0 bid 300, so it pays its own second bid. As a sole bidder listed
    // once it would pay the asking price instead.
    ASSERT_EQ(haendler[0].kaeufe.size(), 1u);
    EXPECT_EQ(haendler[0].kaeufe[0][2], 300u) << "its second bid is the second highest";
}

}  // namespace
}  // namespace korvintal
