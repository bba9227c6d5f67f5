/*
 * Checks how an update travels through a graph of dependent nodes, using test nodes that log the
 * steps they run instead of doing real work. The fixture wires the nodes to one document state,
 * which holds the nesting depth and the changed flag, and to one shared log, so the order across
 * nodes is visible. Most tests first run a full update from the top so that later nodes have seen
 * their source's version, then empty the log and trigger the update under test. The expected logs
 * fix order, id and depth together.
 */
#include "model/Abhaengigkeit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Aenderungszustand.h"

namespace korvintal {
namespace {

using Protokoll = std::vector<std::string>;

// A node that writes "name:step(id)@nesting" for every step it runs.
class Knoten : public Abhaengigkeit {
public:
    Knoten(std::string name, Protokoll& protokoll) : name_(std::move(name)), protokoll_(protokoll) {}

    bool wirft = false;               // the recompute throws
    std::uint32_t weiterzugeben = 0;  // the recompute puts this id into the pass-on id

protected:
    void Neuberechnen(std::uint32_t id) override {
        // Logged before the throw, so a failing step still appears as the last entry.
        Schreibe("neu", id);
        if (wirft) {
            throw std::runtime_error("recompute failed");
        }
        // Zero leaves the pass-on id alone, and dependents then receive id 0 even if this node ran
        // with another: mengen updated with 5 gives "stundenplan:neu(0)".
        if (weiterzugeben != 0) {
            SetzeWeitergabeId(weiterzugeben);
        }
    }
    void Abgleichen(std::uint32_t id, bool) override { Schreibe("abgleich", id); }
    // Only the second argument reaches the log; the first is dropped.
    void Nachtragen(std::uint32_t, std::uint32_t id) override { Schreibe("nachtrag", id); }

    void Schreibe(const char* schritt, std::uint32_t id) {
        // Needs Verbinde to have run, since the depth comes from the document. The outermost step
        // logs @1, its dependents @2.
        protokoll_.push_back(name_ + ":" + schritt + "(" + std::to_string(id) + ")@" +
                             std::to_string(Dokument()->Aktualisierungstiefe()));
    }

private:
    std::string name_;
    // Refers to the fixture's log, which must outlive the node.
    Protokoll& protokoll_;
};

// The timetable store recomputes by running the supplement update on itself.
class StundenplanKnoten : public Knoten {
public:
    using Knoten::Knoten;

protected:
    void Neuberechnen(std::uint32_t id) override {
        Knoten::Neuberechnen(id);
        // Runs nested inside the recompute, so its step logs one level deeper. With id 0 and a set
        // table version already seen it logs nothing; a throw in the base call skips it.
        AktualisiereNachtrag(0, id);
    }
};

// Seven nodes wired as in a plan: type table -> object table -> set table -> {timetable store,
// requirements store} -> {timetable history, requirements history}, both histories fed by the set table.
class AbhaengigkeitTest : public ::testing::Test {
protected:
    AbhaengigkeitTest() {
        typen.Verbinde(&dokument, nullptr, &objekte, nullptr);
        objekte.Verbinde(&dokument, &typen, &mengen, nullptr);
        mengen.Verbinde(&dokument, &objekte, &stundenplan, &gruppen);
        stundenplan.Verbinde(&dokument, &mengen, &stundenProtokoll, &gruppenProtokoll);
        gruppen.Verbinde(&dokument, &mengen, &stundenProtokoll, &gruppenProtokoll);
        // The source is the set table, not the store that triggers the visit. A visit from the
        // second store therefore finds a version already seen.
        stundenProtokoll.Verbinde(&dokument, &mengen, nullptr, nullptr);
        gruppenProtokoll.Verbinde(&dokument, &mengen, nullptr, nullptr);
    }

    // Hands out the log and leaves it empty, so the next check sees only later steps.
    Protokoll Nimm() {
        Protokoll p;
        p.swap(protokoll);
        return p;
    }

    Aenderungszustand dokument;
    // Declared before the nodes because they bind a reference to it on construction.
    Protokoll protokoll;
    Knoten typen{"typen", protokoll};
    Knoten objekte{"objekte", protokoll};
    Knoten mengen{"mengen", protokoll};
    StundenplanKnoten stundenplan{"stundenplan", protokoll};
    Knoten gruppen{"gruppen", protokoll};
    Knoten stundenProtokoll{"stundenProtokoll", protokoll};
    Knoten gruppenProtokoll{"gruppenProtokoll", protokoll};
};

TEST_F(AbhaengigkeitTest, AFirstUpdateRunsEveryNodeOnceDepthFirst) {
    typen.Aktualisiere(0);
    EXPECT_EQ(Nimm(), (Protokoll{"typen:neu(0)@1", "objekte:neu(0)@2", "mengen:neu(0)@3", "stundenplan:neu(0)@4",
                                 "stundenProtokoll:neu(0)@5", "gruppenProtokoll:neu(0)@5", "gruppen:neu(0)@4"}))
        << "the histories' second visit, from the requirements store, does nothing";
    for (const Abhaengigkeit* k : {static_cast<const Abhaengigkeit*>(&typen), static_cast<const Abhaengigkeit*>(&objekte),
                                   static_cast<const Abhaengigkeit*>(&mengen), static_cast<const Abhaengigkeit*>(&stundenplan),
                                   static_cast<const Abhaengigkeit*>(&gruppen),
                                   static_cast<const Abhaengigkeit*>(&stundenProtokoll),
                                   static_cast<const Abhaengigkeit*>(&gruppenProtokoll)}) {
        EXPECT_EQ(k->Version(), 1u);
    }
    EXPECT_TRUE(dokument.IstGeaendert());
    EXPECT_EQ(dokument.Aktualisierungstiefe(), 0);
    EXPECT_EQ(dokument.Aenderungszaehler(), 0u) << "propagation does not raise the change counter";
}

TEST_F(AbhaengigkeitTest, AnUpdateWithoutAChangeOfTheSourceDoesNothing) {
    typen.Aktualisiere(0);
    Nimm();
    // Cleared so that the last check can show that the idle update does not set it again.
    dokument.SetzeGeaendert(false);
    objekte.Aktualisiere(0);
    EXPECT_TRUE(Nimm().empty());
    EXPECT_EQ(objekte.Version(), 1u);
    EXPECT_FALSE(dokument.IstGeaendert());
}

TEST_F(AbhaengigkeitTest, AStoreWhoseSetTableIsStillAtVersionZeroRunsEveryTime) {
    const Protokoll einmal{"stundenplan:neu(0)@1",      "stundenplan:nachtrag(0)@2", "stundenProtokoll:neu(0)@3",
                           "gruppenProtokoll:neu(0)@3", "stundenProtokoll:neu(0)@2", "gruppenProtokoll:neu(0)@2"};
    for (std::uint32_t runde = 1; runde <= 2; ++runde) {
        dokument.SetzeGeaendert(false);
        stundenplan.Aktualisiere(0);
        EXPECT_EQ(Nimm(), einmal) << "round " << runde;
        // One raise for the recompute and one for the nested supplement: 2 after round 1, 4 after
        // round 2.
        EXPECT_EQ(stundenplan.Version(), 2 * runde) << "the self-supplement raises the version once more";
        EXPECT_TRUE(dokument.IstGeaendert());
    }
}

TEST_F(AbhaengigkeitTest, ANonzeroIdRunsItsNodeButReachesDependentsOnlyThroughThePassOnId) {
    typen.Aktualisiere(0);
    Nimm();
    mengen.weiterzugeben = 9;
    objekte.Aktualisiere(7);
    EXPECT_EQ(Nimm(), (Protokoll{"objekte:neu(7)@1", "mengen:neu(0)@2", "stundenplan:neu(9)@3", "stundenplan:nachtrag(9)@4",
                                 "stundenProtokoll:neu(0)@5", "gruppenProtokoll:neu(0)@5", "gruppen:neu(9)@3"}))
        << "the set table ran because its source moved, with id 0; it handed 9 on";
    // 1 from the first update, then one for the recompute with id 9 and one for its supplement.
    EXPECT_EQ(stundenplan.Version(), 3u);
}

TEST_F(AbhaengigkeitTest, AForcedReconcileRunsWithoutAChangeAndReconcilesInsteadOfRecomputing) {
    typen.Aktualisiere(0);
    Nimm();
    mengen.AktualisiereAbgleich(0, false);
    EXPECT_TRUE(Nimm().empty());
    mengen.AktualisiereAbgleich(0, true);
    const Protokoll p = Nimm();
    // Guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), "mengen:abgleich(0)@1");
    EXPECT_EQ(mengen.Version(), 2u);
}

TEST_F(AbhaengigkeitTest, RaisedVersionsAfterLoadingMakeTheNextUpdateRecomputeTheChain) {
    typen.Aktualisiere(0);
    Nimm();
    typen.ErhoeheVersion();
    objekte.ErhoeheVersion();
    mengen.ErhoeheVersion();
    // objekte last saw typen at version 1 and now finds 2, so it runs despite id 0. typen is
    // upstream of the start and stays out of the log.
    objekte.Aktualisiere(0);
    EXPECT_EQ(Nimm(), (Protokoll{"objekte:neu(0)@1", "mengen:neu(0)@2", "stundenplan:neu(0)@3",
                                 "stundenProtokoll:neu(0)@4", "gruppenProtokoll:neu(0)@4", "gruppen:neu(0)@3"}));
}

TEST_F(AbhaengigkeitTest, TheNestingIsRestoredWhenAStepThrows) {
    typen.Aktualisiere(0);
    Nimm();
    stundenplan.wirft = true;
    // Id 5 makes mengen run without a change of its source; stundenplan then runs because mengen's
    // version moved, and throws.
    EXPECT_THROW(mengen.Aktualisiere(5), std::runtime_error);
    EXPECT_EQ(dokument.Aktualisierungstiefe(), 0);
    EXPECT_EQ(Nimm(), (Protokoll{"mengen:neu(5)@1", "stundenplan:neu(0)@2"}));
    EXPECT_EQ(stundenplan.Version(), 2u) << "the step got as far as raising the version";

    stundenplan.wirft = false;
    mengen.Aktualisiere(5);
    EXPECT_EQ(dokument.Aktualisierungstiefe(), 0);
    // mengen, stundenplan, the two histories and gruppen; no supplement is logged, since
    // stundenplan gets id 0 and has already seen mengen's version.
    EXPECT_EQ(Nimm().size(), 5u) << "the graph works on after the failure";
}

}  // namespace
}  // namespace korvintal
