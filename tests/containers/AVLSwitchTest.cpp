/*
 * Checks the map AVLSwitch, which keeps one entry directly and its other entries in a binary
 * search tree. The table-driven cases replay insertions and removals and compare the exact tree
 * shape, the single tests cover exceptions and the largest key, and the last test compares long
 * random sequences with a std::map. The expected shapes show that the tree is not rebalanced, so a
 * change that adds rotations breaks them even if lookups stay right. The helpers store ten times
 * the key as value, which lets a test notice a value that moved to another key.
 */
#include "containers/AVLSwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace korvintal {
namespace {

using u32 = std::uint32_t;
using Bucket = AVLSwitch<int>;

std::vector<u32> BaumVorordnung(const Bucket& b) {
    std::vector<u32> r;
    b.FuerJedenEintrag([&r](u32 key, const int&) { r.push_back(key); });
    if (b.Direktschluessel()) {
        // The walk visits an occupied direct entry first, so dropping the first key leaves those
        // of the tree. With the direct entry free nothing may be dropped, or the root would be
        // lost.
        r.erase(r.begin());
    }
    return r;
}

// Follows the node links itself instead of using FuerJedenEintrag, so the search order is checked
// on the real structure. A null node, and so an empty tree, adds nothing.
void InOrdnung(const AVLKnoten<int>* n, std::vector<u32>& r) {
    if (n != nullptr) {
        InOrdnung(n->left, r);
        r.push_back(n->key);
        InOrdnung(n->right, r);
    }
}

// Every value slot gets the key times 10 so that misplaced values show.
void Fuege(Bucket& b, u32 key) {
    // Insert takes no value and must come first, because operator[] throws NotFound for an absent
    // key instead of creating it.
    b.Insert(key);
    b[key] = static_cast<int>(key) * 10;
}

struct Schritt {
    bool einfuegen;
    u32 key;
};

// One scripted case: the steps run in order on an empty map, then the direct key and the tree are
// compared. An empty direkt means that the direct entry must be free at the end.
struct Formfall {
    const char* name;
    std::vector<Schritt> schritte;
    std::optional<u32> direkt;
    std::vector<u32> vorordnung;  // the tree in pre-order, which fixes its shape
};

// In the case that removes 30, the tree is 30 with 20 (left child 10) and 40 (children 35 and 45).
// 20 moves up and has no right child, so 40 hangs directly below it: 20, 10, 40, 35, 45. In the
// next case 20 already has 25 on its right, so 40 goes below 25, the greatest key of the left
// subtree.
const Formfall kFormen[] = {
    {"FirstKeyIsDirectOthersFormTheTree", {{true, 5}, {true, 3}, {true, 9}, {true, 7}}, 5, {3, 9, 7}},
    {"RemovingTheDirectEntryLeavesTheTreeAlone",
     {{true, 5}, {true, 3}, {true, 9}, {true, 7}, {false, 5}},
     std::nullopt,
     {3, 9, 7}},
    {"NextKeyTakesTheFreeDirectEntry",
     {{true, 5}, {true, 3}, {true, 9}, {true, 7}, {false, 5}, {true, 1}},
     1,
     {3, 9, 7}},
    {"NodeWithoutLeftSubtreeIsReplacedByItsRight",
     {{true, 5}, {true, 3}, {true, 9}, {true, 7}, {false, 3}},
     5,
     {9, 7}},
    {"LeftSubtreeReplacesTheNodeAndTakesItsRightSubtree",
     {{true, 50}, {true, 30}, {true, 20}, {true, 40}, {true, 35}, {true, 45}, {true, 10}, {false, 30}},
     50,
     {20, 10, 40, 35, 45}},
    {"RightSubtreeHangsBelowTheGreatestKeyOfTheLeft",
     {{true, 50}, {true, 30}, {true, 20}, {true, 25}, {true, 40}, {false, 30}},
     50,
     {20, 25, 40}},
    {"RemovingALeaf", {{true, 1}, {true, 8}, {true, 4}, {true, 9}, {false, 4}}, 1, {8, 9}},
};

class AVLSwitchForm : public ::testing::TestWithParam<Formfall> {};

TEST_P(AVLSwitchForm, InsertionsAndRemovalsGiveTheExpectedShape) {
    const Formfall& f = GetParam();
    Bucket b;
    std::map<u32, int> modell;
    for (const Schritt& s : f.schritte) {
        if (s.einfuegen) {
            Fuege(b, s.key);
            modell[s.key] = static_cast<int>(s.key) * 10;
        } else {
            b.Remove(s.key);
            modell.erase(s.key);
        }
    }
    EXPECT_EQ(b.Direktschluessel(), f.direkt);
    EXPECT_EQ(BaumVorordnung(b), f.vorordnung);
    std::vector<u32> inOrdnung;
    InOrdnung(b.Wurzel(), inOrdnung);
    EXPECT_TRUE(std::is_sorted(inOrdnung.begin(), inOrdnung.end())) << "the tree stays a search tree";
    // The model also holds the direct key, so this covers both storage places.
    for (const auto& [key, wert] : modell) {
        EXPECT_EQ(b[key], wert) << "values stay with their keys";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, AVLSwitchForm, ::testing::ValuesIn(kFormen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AVLSwitch, AbsentKeyThrowsNotFoundWithTheStoredKey) {
    Bucket b;
    Fuege(b, 5);
    Fuege(b, 3);
    // With 5 in the direct entry and 3 as the root, 4 and 9 end the search on the right of 3 and 0
    // ends it on the left.
    for (u32 key : {4u, 9u, 0u}) {
        EXPECT_TRUE(b.IsAbsent(key));
        EXPECT_EQ(b.Finde(key), nullptr);
        try {
            b[key];
            ADD_FAILURE() << "operator[] found an absent key";
        } catch (const Bucket::NotFound& e) {
            // The exceptions carry the key plus one, so a search for 4 reports 5. The try block is
            // used instead of EXPECT_THROW because the carried number is checked too.
            EXPECT_EQ(e.key, key + 1);
        }
        try {
            b.Remove(key);
            ADD_FAILURE() << "Remove found an absent key";
        } catch (const Bucket::NotFound& e) {
            EXPECT_EQ(e.key, key + 1);
        }
    }
    EXPECT_FALSE(b.IsAbsent(5));
    EXPECT_FALSE(b.IsAbsent(3));
}

TEST(AVLSwitch, DuplicateCarriesTheStoredKeyAndChangesNothing) {
    Bucket b;
    Fuege(b, 5);
    Fuege(b, 3);
    Fuege(b, 8);
    for (u32 key : {5u, 3u, 8u}) {
        try {
            b.Insert(key);
            ADD_FAILURE() << "a present key was accepted again";
        } catch (const Bucket::Duplicate& e) {
            EXPECT_EQ(e.key, key + 1);
        }
        EXPECT_EQ(b[key], static_cast<int>(key) * 10);
    }
    EXPECT_EQ(BaumVorordnung(b), (std::vector<u32>{3, 8}));
}

TEST(AVLSwitch, KeyInTheTreeIsRefusedWhileTheDirectEntryIsFree) {
    Bucket b;
    Fuege(b, 5);
    Fuege(b, 3);
    b.Remove(5);
    // Insert has to search the tree before it takes the free direct entry. Otherwise 3 would be
    // held twice, and the new empty value could hide the 30.
    EXPECT_THROW(b.Insert(3), Bucket::Duplicate);
    EXPECT_EQ(b.Direktschluessel(), std::nullopt);
    EXPECT_EQ(b[3], 30);
}

TEST(AVLSwitch, HoldsTheLargestKeyLikeAnyOther) {
    // Adding one to this key wraps to 0 in 32 bits, so a free entry marked by a stored 0 would
    // look like it. The steps below bring the key into the direct entry twice and then into the
    // tree.
    const u32 groesster = 0xFFFFFFFFu;
    Bucket b;
    Fuege(b, groesster);
    EXPECT_EQ(b.Direktschluessel(), groesster);
    Fuege(b, 7);
    b.Remove(groesster);
    Fuege(b, groesster);  // into the direct entry again
    b.Remove(7);
    Fuege(b, 2);
    Fuege(b, 1);
    b.Remove(groesster);
    EXPECT_TRUE(b.IsAbsent(groesster)) << "a free direct entry is never taken for this key";
    EXPECT_THROW(b[groesster], Bucket::NotFound);
    // 4 takes the free direct entry, which forces the largest key into the tree beside 2 and 1.
    Fuege(b, 4);
    Fuege(b, groesster);  // now in the tree
    // The cast gives -1, so the expected value is -10.
    EXPECT_EQ(b[groesster], static_cast<int>(groesster) * 10);
    b.Remove(4);
    EXPECT_EQ(b[groesster], static_cast<int>(groesster) * 10);
}

TEST(AVLSwitch, RandomOperationsMatchAMap) {
    // The fixed seed makes a failing step repeatable. Only 24 different keys are drawn, so present
    // and absent keys both come up often and the tree is rebuilt many times.
    std::mt19937 zufall(11);
    Bucket b;
    std::map<u32, int> modell;
    for (int schritt = 0; schritt < 20000; ++schritt) {
        const u32 key = zufall() % 24;
        const bool da = modell.count(key) > 0;
        switch (zufall() % 4) {
            case 0:
            case 1:
                if (da) {
                    EXPECT_THROW(b.Insert(key), Bucket::Duplicate);
                } else {
                    Fuege(b, key);
                    modell[key] = static_cast<int>(key) * 10;
                }
                break;
            case 2:
                if (da) {
                    b.Remove(key);
                    modell.erase(key);
                } else {
                    EXPECT_THROW(b.Remove(key), Bucket::NotFound);
                }
                break;
            default:
                ASSERT_EQ(b.IsAbsent(key), !da);
                if (da) {
                    ASSERT_EQ(b[key], modell[key]);
                }
        }
        std::map<u32, int> inhalt;
        b.FuerJedenEintrag([&inhalt](u32 k, const int& v) {
            // emplace reports false for a key already seen, which catches an entry held both
            // directly and in the tree. Comparing the maps alone would miss it.
            EXPECT_TRUE(inhalt.emplace(k, v).second) << "key held twice: " << k;
        });
        ASSERT_EQ(inhalt, modell) << "after step " << schritt;
    }
}

}  // namespace
}  // namespace korvintal
