/*
 * Checks Satzliste, a doubly linked list of records that ends in a sentinel node and has an index
 * from key to node. New records go to the head, a cursor set by Anfang and moved by Next reads
 * them, and Serialize saves or loads the whole list. Most tests do one operation and then call
 * PruefeListe, which verifies that links, count and index agree. Satz counts its live objects, and
 * the fixture uses that after a test to prove that no node was leaked or destroyed twice. Loading
 * inserts at the head as well, so one save and load reverses the order.
 */
#include "containers/Satzliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <map>
#include <random>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/Zufall.h"

namespace korvintal {
namespace {

using u32 = std::uint32_t;

// A record with a key, a payload, an id drawn by its default constructor (as the model's records
// draw theirs), and counts of its lives and assignments.
struct Satz {
    // Drawn ids start far above the keys that the tests choose by hand, so a record made by New
    // does not collide with them.
    static inline u32 naechsteId = 1000000;
    static inline int lebend = 0;
    static inline int zuweisungen = 0;

    u32 id = naechsteId++;
    u32 nutzlast = 0;

    Satz() { ++lebend; }
    // Giving the id explicitly skips the default initialiser, so this constructor does not advance
    // naechsteId. The copy constructor does not either.
    Satz(u32 i, u32 n) : id(i), nutzlast(n) { ++lebend; }
    Satz(const Satz& o) : id(o.id), nutzlast(o.nutzlast) { ++lebend; }
    ~Satz() { --lebend; }
    Satz& operator=(const Satz& o) {
        ++zuweisungen;
        id = o.id;
        nutzlast = o.nutzlast;
        return *this;
    }

    u32 Schluessel() const { return id; }

    void Serialize(CArchive& ar) {
        if (ar.IsStoring()) {
            // Both branches must use the same order. A record takes two 32-bit numbers, thus 8
            // bytes, and the tests on damaged data count on that size.
            ar << id << nutzlast;
        } else {
            ar >> id >> nutzlast;
        }
    }
};

using Liste = Satzliste<Satz>;

std::vector<u32> Reihenfolge(Liste& l) {
    std::vector<u32> r;
    // Moves the list's cursor and leaves it at the end, so a walk already in progress is lost
    // after this call.
    l.Anfang();
    while (Satz* s = l.Next()) {
        r.push_back(s->id);
    }
    return r;
}

// count = nodes before the sentinel = index entries; links both ways; every node found under
// its key; nothing else in the index.
void PruefeListe(const Liste& l) {
    // An ASSERT leaves only this helper, not the calling test. A caller that must stop at once
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(l.Index().entries(), l.count());
    const pair<Satz>* vorher = nullptr;
    const pair<Satz>* n = nullptr;
    std::map<u32, const pair<Satz>*> knoten;
    for (u32 i = 0; i < l.count(); ++i) {
        n = l.NextNode(n);
        ASSERT_NE(n, nullptr);
        // The sentinel is the only node with a null next, so meeting one here means that count is
        // too large.
        ASSERT_NE(n->next, nullptr) << "the sentinel came before count records";
        ASSERT_EQ(n->prev, vorher);
        ASSERT_TRUE(knoten.emplace(n->value.id, n).second) << "key twice in the list: " << n->value.id;
        ASSERT_EQ(l.Find(n->value.id), &n->value);
        vorher = n;
    }
    // With an empty list n is still null, and NextNode(nullptr) then gives the sentinel itself,
    // whose prev must be null too.
    const pair<Satz>* sentinel = l.NextNode(n);
    ASSERT_EQ(sentinel->next, nullptr) << "more nodes than count";
    ASSERT_EQ(sentinel->prev, vorher);
    // The loop above went from the list to the index. This goes the other way and finds stale
    // entries that still point to a removed node.
    l.Index().FuerJedenEintrag([&](u32 key, pair<Satz>* const& wert) {
        auto it = knoten.find(key);
        ASSERT_NE(it, knoten.end()) << "index holds a key without record: " << key;
        EXPECT_EQ(it->second, wert);
    });
}

std::vector<std::uint8_t> Speichere(Liste& l) {
    CArchive ar;
    l.Serialize(ar);
    return ar.Daten();
}

// Writes through the same archive operators as the list, so expected and actual bytes agree
// whatever byte order the archive uses.
std::vector<std::uint8_t> Bytes(std::initializer_list<u32> werte) {
    CArchive ar;
    for (u32 w : werte) {
        ar << w;
    }
    return ar.Daten();
}

class SatzlisteTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeZufallssaat(17);
        // Set back so that a test that failed with a wrong count does not spoil the next one.
        Satz::lebend = 0;
    }
    void TearDown() override { EXPECT_EQ(Satz::lebend, 0) << "every record is destroyed with its node"; }
};

TEST_F(SatzlisteTest, NewListIsEmptyAndNextReturnsNullBeforeAndAfterAnfang) {
    Liste l(10);
    EXPECT_EQ(l.count(), 0u);
    EXPECT_EQ(l.Next(), nullptr) << "no Anfang yet";
    l.Anfang();
    EXPECT_EQ(l.Next(), nullptr);
    EXPECT_EQ(l.NextNode(nullptr)->next, nullptr) << "the head of an empty list is the sentinel";
    PruefeListe(l);
}

TEST_F(SatzlisteTest, RecordsReadNewestFirst) {
    Liste l(10);
    for (u32 k : {1u, 2u, 3u}) {
        EXPECT_EQ(l.Insert(Satz(k, k * 7)), k);
    }
    EXPECT_EQ(Reihenfolge(l), (std::vector<u32>{3, 2, 1}));
    EXPECT_EQ(l[2].nutzlast, 14u);
    PruefeListe(l);
}

TEST_F(SatzlisteTest, InsertCopiesByAssigningToADefaultRecord) {
    Liste l(10);
    const Satz vorlage(5, 1);
    // Read after the list exists, because the sentinel's own record has already drawn an id. From
    // here on Insert draws exactly one.
    const u32 naechste = Satz::naechsteId;
    const int zuweisungen = Satz::zuweisungen;
    l.Insert(vorlage);
    // The node is first made with a default record and then assigned from the template. The drawn
    // id is overwritten by 5, which leaves a gap in the numbering.
    EXPECT_EQ(Satz::naechsteId, naechste + 1) << "the node's default record drew an id";
    EXPECT_EQ(Satz::zuweisungen, zuweisungen + 1);
    EXPECT_EQ(Satz::lebend, 3) << "template, sentinel and the one copy";
}

TEST_F(SatzlisteTest, NewTakesTheKeyItsRecordDrew) {
    Liste l(10);
    const u32 erwartet = Satz::naechsteId;
    EXPECT_EQ(l.New(), erwartet);
    EXPECT_EQ(l[erwartet].nutzlast, 0u);
    for (int i = 0; i < 40; ++i) {
        l.New();
    }
    // 41 records are in the list. The index doubles once there are more than three keys per
    // bucket, so it passes 30 with 10 buckets and goes to 20, which is enough up to 60.
    EXPECT_EQ(l.buckets(), 20u) << "New always lets the index grow";
    PruefeListe(l);
}

struct EntfernFall {
    const char* name;
    std::vector<u32> entfernen;  // after Next returned 3 (the cursor is on 2)
    std::vector<u32> rest;       // what Next returns afterwards
};

// The order is 3, 2, 1, and after the first Next the cursor already stands on 2. Removing 2 must
// move the cursor on to 1, and removing 1 as well must move it to the sentinel, or Next would read
// a destroyed node. Removing 3 leaves it where it is.
TEST_F(SatzlisteTest, RemovingRecordsWhileReadingKeepsTheCursorValid) {
    const EntfernFall faelle[] = {
        {"TheCursorRecord", {2}, {1}},
        {"TheRecordJustRead", {3}, {2, 1}},
        {"TheCursorRecordAndTheNext", {2, 1}, {}},
        {"TheLastRecord", {1}, {2}},
        {"All", {3, 2, 1}, {}},
        {"AnAbsentKey", {9}, {2, 1}},
    };
    for (const EntfernFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Liste l(10);
        for (u32 k : {1u, 2u, 3u}) {
            l.Insert(Satz(k, 0));
        }
        l.Anfang();
        ASSERT_EQ(l.Next()->id, 3u);
        for (u32 k : f.entfernen) {
            l.Remove(k);
        }
        std::vector<u32> rest;
        while (Satz* s = l.Next()) {
            rest.push_back(s->id);
        }
        EXPECT_EQ(rest, f.rest);
        PruefeListe(l);
    }
}

TEST_F(SatzlisteTest, AbsentKeyIsIgnoredByRemoveAndFoundByNothing) {
    Liste l(10);
    l.Insert(Satz(1, 0));
    l.Remove(2);
    EXPECT_EQ(l.count(), 1u);
    EXPECT_EQ(l.Find(2), nullptr);
    EXPECT_TRUE(l.IsAbsent(2));
    EXPECT_FALSE(l.IsAbsent(1));
    try {
        l[2];
        ADD_FAILURE() << "operator[] found an absent key";
    } catch (const Liste::NotFound& e) {
        // The key plus one, as in the exceptions of the index.
        EXPECT_EQ(e.key, 3u);
    }
    const Liste& nurLesen = l;
    EXPECT_EQ(nurLesen.Find(1)->id, 1u);
}

TEST_F(SatzlisteTest, DuplicateInsertLeavesTheListUnchanged) {
    Liste l(10);
    l.Insert(Satz(1, 10));
    l.Insert(Satz(2, 20));
    // Two records and the sentinel, so 3. The temporary with payload 99 and the node made for it
    // must both be gone after the throw.
    const int lebendVorher = Satz::lebend;
    EXPECT_THROW(l.Insert(Satz(1, 99)), AVLSwitch<pair<Satz>*>::Duplicate);
    EXPECT_EQ(Satz::lebend, lebendVorher) << "the discarded node is destroyed";
    EXPECT_EQ(Reihenfolge(l), (std::vector<u32>{2, 1}));
    EXPECT_EQ(l[1].nutzlast, 10u);
    PruefeListe(l);
}

TEST_F(SatzlisteTest, RemoveAllEmptiesTheListAndShrinksTheIndex) {
    Liste l(10);
    for (u32 k = 1; k <= 100; ++k) {
        l.Insert(Satz(k, 0));
    }
    // The index grows from 10 to 20 after 30 keys and to 40 after 60; 100 keys stay below the next
    // limit of 120.
    EXPECT_EQ(l.buckets(), 40u);
    l.Anfang();
    l.Next();
    l.RemoveAll();
    EXPECT_EQ(l.count(), 0u);
    EXPECT_EQ(l.buckets(), 10u);
    EXPECT_EQ(l.Next(), nullptr) << "the cursor sits on the sentinel";
    const u32 neu = l.New();
    EXPECT_EQ(l.count(), 1u);
    // The new node is put before the sentinel, but the cursor still stands on the sentinel behind
    // it.
    EXPECT_EQ(l.Next(), nullptr) << "until Anfang is called again";
    EXPECT_EQ(Reihenfolge(l), (std::vector<u32>{neu}));
    PruefeListe(l);
}

TEST_F(SatzlisteTest, NextNodeWalksEveryRecordWithoutMovingTheCursor) {
    Liste l(10);
    for (u32 k : {4u, 5u, 6u}) {
        l.Insert(Satz(k, 0));
    }
    l.Anfang();
    l.Next();
    std::vector<u32> ids;
    pair<Satz>* n = nullptr;
    for (u32 i = 0; i < l.count(); ++i) {
        n = l.NextNode(n);
        ids.push_back(n->value.id);
    }
    EXPECT_EQ(ids, (std::vector<u32>{6, 5, 4}));
    // One Next had moved the cursor from 6 to 5. The NextNode loop went over the whole list in
    // between and must not have shifted it.
    EXPECT_EQ(l.Next()->id, 5u);
}

TEST_F(SatzlisteTest, SavingWritesTheCountAndTheRecordsFromTheHead) {
    Liste l(10);
    for (u32 k : {1u, 2u, 3u}) {
        l.Insert(Satz(k, k + 100));
    }
    // The count comes first, then id and payload for each record, newest first.
    EXPECT_EQ(Speichere(l), Bytes({3, 3, 103, 2, 102, 1, 101}));
    Liste leer(10);
    EXPECT_EQ(Speichere(leer), Bytes({0}));
}

TEST_F(SatzlisteTest, LoadingReversesTheOrderAndSizesTheIndexByTheCount) {
    struct Fall {
        u32 anzahl;
        u32 buckets;
    };
    // The index gets one bucket per announced record, but at least 4. With 100 records it has 100
    // buckets, far more than three keys per bucket need.
    for (const Fall& f : {Fall{0, 4}, Fall{3, 4}, Fall{4, 4}, Fall{100, 100}}) {
        SCOPED_TRACE(f.anzahl);
        Liste quelle(10);
        std::vector<u32> gespeichert;
        for (u32 k = 1; k <= f.anzahl; ++k) {
            quelle.Insert(Satz(k * 3, k));
            gespeichert.insert(gespeichert.begin(), k * 3);
        }
        CArchive ar(Speichere(quelle));
        Liste ziel(10);
        ziel.Serialize(ar);
        EXPECT_EQ(ar.Verbleibend(), 0u);
        EXPECT_EQ(ziel.buckets(), f.buckets);
        std::vector<u32> umgekehrt(gespeichert.rbegin(), gespeichert.rend());
        EXPECT_EQ(Reihenfolge(ziel), umgekehrt);
        PruefeListe(ziel);
        // The stored keys are multiples of 3, so 1 is free and this insert cannot fail as a
        // duplicate.
        ziel.Insert(Satz(1, 0));
        EXPECT_EQ(ziel.buckets(), f.buckets) << "the next insert does not grow the index";
    }
}

TEST_F(SatzlisteTest, TwoRoundTripsRestoreTheOrderAndTheBytes) {
    Liste a(10);
    for (u32 k : {7u, 1u, 9u, 4u}) {
        a.Insert(Satz(k, k * k));
    }
    const std::vector<std::uint8_t> erste = Speichere(a);
    Liste b(10);
    CArchive ar1(erste);
    b.Serialize(ar1);
    Liste c(10);
    CArchive ar2(Speichere(b));
    c.Serialize(ar2);
    // The first load turns 4, 9, 1, 7 into 7, 1, 9, 4 and the second turns it back. A single trip
    // would not restore the order.
    EXPECT_EQ(Reihenfolge(c), Reihenfolge(a));
    EXPECT_EQ(Speichere(c), erste);
}

TEST_F(SatzlisteTest, BrokenFilesLeaveAConsistentList) {
    struct Fall {
        const char* name;
        std::vector<std::uint8_t> daten;
        std::vector<u32> geladen;  // the list after the failure
        bool duplikat;
        u32 buckets;
    };
    std::vector<std::uint8_t> abgeschnitten = Bytes({3, 1, 10, 2, 20, 3});
    // Three bytes of the third record's id remain, so reading it fails after two complete records.
    abgeschnitten.pop_back();
    // Records read before the failure stay in the list, in reversed order. The announced count is
    // limited by the bytes left: 0xFFFFFFFF with 8 bytes remaining gives 8 buckets, not four
    // billion. Without a complete count the load stops before the index is touched, so it keeps
    // its 10 buckets.
    const Fall faelle[] = {
        {"TruncatedInARecord", abgeschnitten, {2, 1}, false, 4},
        {"KeyTwice", Bytes({3, 1, 10, 2, 20, 1, 30}), {2, 1}, true, 4},
        {"CountFarBeyondTheData", Bytes({0xFFFFFFFF, 5, 50}), {5}, false, 8},  // 8 bytes remained
        {"NoCount", {1, 2}, {}, false, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Liste l(10);
        CArchive ar(f.daten);
        if (f.duplikat) {
            EXPECT_THROW(l.Serialize(ar), Liste::Duplicate);
        } else {
            EXPECT_THROW(l.Serialize(ar), CArchiveException);
        }
        EXPECT_EQ(Reihenfolge(l), f.geladen);
        EXPECT_EQ(l.buckets(), f.buckets) << "a count the data cannot hold never sizes the index";
        PruefeListe(l);
    }
}

TEST_F(SatzlisteTest, LoadingIntoAFilledListReplacesItsRecords) {
    Liste quelle(10);
    quelle.Insert(Satz(1, 1));
    CArchive ar(Speichere(quelle));
    Liste ziel(10);
    ziel.Insert(Satz(2, 2));
    ziel.Serialize(ar);
    EXPECT_EQ(Reihenfolge(ziel), (std::vector<u32>{1}));
    PruefeListe(ziel);
}

// Records that occupy no bytes: their count can exceed the remaining data legitimately.
struct LeererSatz {
    static inline u32 naechsteId = 1;
    // Loading reads no key from the archive, so the id drawn here is what keeps the loaded records
    // distinct.
    u32 id = naechsteId++;
    u32 Schluessel() const { return id; }
    void Serialize(CArchive&) {}
};

TEST_F(SatzlisteTest, AnIndexSizedBelowTheCountGrowsWhileLoading) {
    CArchive ar(Bytes({50}));
    Satzliste<LeererSatz> l(10);
    l.Serialize(ar);
    EXPECT_EQ(l.count(), 50u);
    // No bytes are left after the count, so the index starts at the minimum of 4. It doubles past
    // 12, 24 and 48 keys, and the 50 records therefore end with 32 buckets.
    EXPECT_EQ(l.buckets(), 32u) << "4 buckets, doubled whenever more than three keys per bucket";
    EXPECT_LE(l.Index().entries(), 3 * l.buckets() + 1);
}

TEST_F(SatzlisteTest, RandomOperationsMatchAModel) {
    std::mt19937 zufall(23);
    // Held by pointer so that the reload step can put a freshly loaded list in its place.
    auto l = std::make_unique<Liste>(10);
    std::deque<u32> reihenfolge;  // newest first
    std::map<u32, u32> nutzlast;
    for (int schritt = 0; schritt < 4000; ++schritt) {
        // Keys stay below 300 and so never meet an id drawn by New. Records made by New therefore
        // leave the list only through RemoveAll.
        const u32 key = zufall() % 300;
        switch (zufall() % 10) {
            case 0:
            case 1:
            case 2:
                if (nutzlast.count(key) > 0) {
                    // The second argument is drawn at random to cover inserts with and without
                    // permission for the index to grow. The refused insert must leave the list as
                    // it was, which the checks after the switch confirm.
                    ASSERT_THROW(l->Insert(Satz(key, 1), zufall() % 2 == 0), Liste::Duplicate);
                } else {
                    l->Insert(Satz(key, schritt), zufall() % 2 == 0);
                    reihenfolge.push_front(key);
                    nutzlast[key] = static_cast<u32>(schritt);
                }
                break;
            case 3:
            case 4:
                l->Remove(key, zufall() % 3 == 0);
                // erase returns 0 for an absent key. Only a key that was present is searched in
                // the deque, so find cannot return the end.
                if (nutzlast.erase(key) > 0) {
                    reihenfolge.erase(std::find(reihenfolge.begin(), reihenfolge.end(), key));
                }
                break;
            case 5: {
                const u32 neu = l->New();
                reihenfolge.push_front(neu);
                nutzlast[neu] = 0;
                break;
            }
            case 6: {
                const Satz* s = l->Find(key);
                ASSERT_EQ(s != nullptr, nutzlast.count(key) > 0);
                if (s != nullptr) {
                    ASSERT_EQ(s->nutzlast, nutzlast[key]);
                }
                break;
            }
            case 7:
                // Together with the outer draw this happens about once in 400 steps, so the list
                // has time to grow in between.
                if (zufall() % 40 == 0) {
                    l->RemoveAll();
                    reihenfolge.clear();
                    nutzlast.clear();
                }
                break;
            case 8:
                if (zufall() % 20 == 0) {
                    auto neu = std::make_unique<Liste>(10);
                    CArchive ar(Speichere(*l));
                    neu->Serialize(ar);
                    l = std::move(neu);
                    // The loaded list is in reverse order, and the model has to follow.
                    std::reverse(reihenfolge.begin(), reihenfolge.end());
                }
                break;
            default:
                ASSERT_EQ(Reihenfolge(*l), std::vector<u32>(reihenfolge.begin(), reihenfolge.end()));
        }
        ASSERT_EQ(l->count(), nutzlast.size());
        // Runs after each step, so a broken link or index entry is reported at the operation that
        // caused it and not at a later one.
        ASSERT_NO_FATAL_FAILURE(PruefeListe(*l)) << "after step " << schritt;
    }
}

// This variant needs no bucket count from the caller, so it can be default-constructed.
TEST_F(SatzlisteTest, VorbelegteSatzlisteStartsWithTenBuckets) {
    VorbelegteSatzliste<Satz> l;
    EXPECT_EQ(l.buckets(), 10u);
    EXPECT_EQ(l.count(), 0u);
}

}  // namespace
}  // namespace korvintal
