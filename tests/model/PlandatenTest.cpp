/*
 * Checks how a Plandaten object is put together and how its parts react to one another: starting
 * values, the selection slots, the change record, the links between the dependency nodes and the
 * spread of updates. Each test builds its own plan, so no state passes between tests. The wiring
 * test fixes the edges by address. The update tests then start a change at the object-type table
 * and read versions, counts and the update depth from nodes further down the same graph.
 */
#include "model/Plandaten.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"

namespace korvintal {
namespace {

TEST(PlandatenTest, ANewPlanIsEmptyWithAllCountersAtZero) {
    Plandaten plan;
    EXPECT_EQ(plan.Zustand().Aenderungszaehler(), 0u);
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);
    EXPECT_FALSE(plan.Zustand().IstGeaendert());
    // Auswahl hands out a pointer into the plan, so a caller reads and writes the selection
    // through it.
    EXPECT_EQ(*plan.Auswahl(0), 0u);
    EXPECT_EQ(*plan.Auswahl(1), 0u);
    EXPECT_EQ(plan.LetzteAenderung(), 0u);
    EXPECT_EQ(plan.Aenderungsstand(), 0u);
    EXPECT_EQ(plan.Basistypen().Typen().count(), 0u);
    EXPECT_EQ(plan.Objekte().Objekte().count(), 0u);
    EXPECT_EQ(plan.Mengen().Anzahl(), 0u);
    EXPECT_EQ(plan.Mengen().Kriterien().count(), 0u);
    EXPECT_EQ(plan.Vorgaben().Anzahl(), 0u);
    EXPECT_EQ(plan.Stundenplanspeicher().Anzahl(), 0u);
    EXPECT_FALSE(plan.Stundenprotokoll().KannRueckgaengig());
    EXPECT_EQ(plan.Gruppenprotokoll().Puffer().count(), 0u);
    // A list with reserved but unused storage would still pass the count check on the next line,
    // so the capacity is checked on its own.
    EXPECT_EQ(plan.Ansichten().capacity(), 0u) << "the view list starts without storage";
    EXPECT_EQ(plan.Ansichten().count(), 0u);
    EXPECT_FALSE(plan.Schrift().has_value());
    EXPECT_EQ(plan.Farben().bessereBewertung.wert(), 0x00EF00u);
    EXPECT_EQ(plan.Farben().schlechtereBewertung.wert(), 0x0000EFu);
    EXPECT_EQ(plan.Farben().schuetzen.wert(), 0xFF0000u);
    EXPECT_EQ(plan.Farben().stundenplanfenster.wert(), 0xFFE0E0u);
    EXPECT_EQ(plan.Farben().vorgabenfenster.wert(), 0xE0E0FFu);
}

TEST(PlandatenTest, RequirementsWindowsHaveTheirOwnSelectionAndEveryOtherKindSharesTheTimetables) {
    Plandaten plan;
    *plan.Auswahl(0) = 11;
    *plan.Auswahl(1) = 22;
    // Besides 0, the kinds cover a negative value and both a near and a far value above 1.
    // Comparing the pointers shows that these kinds share one slot, which two equal numbers would
    // not prove.
    for (const std::int32_t art : {0, 7, -1, 2}) {
        EXPECT_EQ(plan.Auswahl(art), plan.Auswahl(0)) << "kind " << art;
        EXPECT_EQ(*plan.Auswahl(art), 11u) << "kind " << art;
    }
    EXPECT_NE(plan.Auswahl(1), plan.Auswahl(0));
    EXPECT_EQ(*plan.Auswahl(1), 22u);
}

TEST(PlandatenTest, MerkeAenderungRecordsTheLastIdWithTheRaisedCounter) {
    Plandaten plan;
    plan.MerkeAenderung(5);
    plan.MerkeAenderung(9);
    // The stored state is the counter after it was raised: two calls give a counter of 2 and a
    // state of 2, not 1. The id 9 replaces the 5, so just the latest id is kept.
    EXPECT_EQ(plan.Zustand().Aenderungszaehler(), 2u);
    EXPECT_EQ(plan.LetzteAenderung(), 9u);
    EXPECT_EQ(plan.Aenderungsstand(), 2u);
}

TEST(PlandatenTest, TheTablesStoresAndHistoriesAreWiredAsOneGraph) {
    Plandaten plan;
    // Seeing every part as its Abhaengigkeit base gives seven different classes one pointer type,
    // so a single table can describe the graph.
    const Abhaengigkeit* const typen = &plan.Basistypen();
    const Abhaengigkeit* const objekte = &plan.Objekte();
    const Abhaengigkeit* const mengen = &plan.Mengen();
    const Abhaengigkeit* const stunden = &plan.Stundenplanspeicher();
    const Abhaengigkeit* const vorgaben = &plan.Vorgaben();
    const Abhaengigkeit* const stundenprotokoll = &plan.Stundenprotokoll();
    const Abhaengigkeit* const gruppenprotokoll = &plan.Gruppenprotokoll();
    // One row holds a node, the source it depends on and up to two dependents. The links are not
    // mirror images everywhere: both stores name both histories as dependents, while the histories
    // name the sets as their source.
    const struct {
        const char* knoten;
        const Abhaengigkeit* node;
        const Abhaengigkeit* quelle;
        const Abhaengigkeit* abhaengig1;
        const Abhaengigkeit* abhaengig2;
    } graph[] = {
        {"object types", typen, nullptr, objekte, nullptr},
        {"objects", objekte, typen, mengen, nullptr},
        {"sets", mengen, objekte, stunden, vorgaben},
        {"timetable", stunden, mengen, stundenprotokoll, gruppenprotokoll},
        {"requirements", vorgaben, mengen, stundenprotokoll, gruppenprotokoll},
        {"timetable history", stundenprotokoll, mengen, nullptr, nullptr},
        {"requirements history", gruppenprotokoll, mengen, nullptr, nullptr},
    };
    for (const auto& zeile : graph) {
        EXPECT_EQ(zeile.node->Dokument(), &plan.Zustand()) << zeile.knoten;
        EXPECT_EQ(zeile.node->Quelle(), zeile.quelle) << zeile.knoten;
        EXPECT_EQ(zeile.node->Abhaengig1(), zeile.abhaengig1) << zeile.knoten;
        EXPECT_EQ(zeile.node->Abhaengig2(), zeile.abhaengig2) << zeile.knoten;
    }
    // Apart from the generic edges, the sets hold links to the two stores under their own types,
    // and these must lead to the same objects.
    EXPECT_EQ(plan.Mengen().Stundenplanspeicher(), &plan.Stundenplanspeicher());
    EXPECT_EQ(plan.Mengen().Vorgaben(), &plan.Vorgaben());
    EXPECT_TRUE(plan.Stundenplanspeicher().HatProtokoll());
    EXPECT_TRUE(plan.Vorgaben().HatProtokoll());
    // The histories must refer to the very lists inside the stores. The comparison is by address,
    // since a history bound to a copy would not follow the plan's own entries.
    EXPECT_EQ(plan.Stundenprotokoll().Container(kEintragsliste), &plan.Stundenplanspeicher().Eintraege());
    EXPECT_EQ(plan.Gruppenprotokoll().Container(kEintragsliste), &plan.Vorgaben().Gruppen());
}

TEST(PlandatenTest, OnANewPlanOneUpdateReachesEveryNodeAndTheSecondVisitOfTheHistoriesDoesNothing) {
    Plandaten plan;
    // The call starts at the root of the graph. Each history can be reached through the timetable
    // store and through the requirements store, so a version of 2 would mean that the second visit
    // did its work again.
    plan.Basistypen().Aktualisiere(0);
    EXPECT_EQ(plan.Stundenplanspeicher().Version(), 1u);
    EXPECT_EQ(plan.Vorgaben().Version(), 1u);
    EXPECT_EQ(plan.Stundenprotokoll().Version(), 1u) << "reached from both stores, it ran once";
    EXPECT_EQ(plan.Gruppenprotokoll().Version(), 1u);
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);

    // The versions are noted before the second update, which starts one level lower. As the object
    // types have not changed since the last run, neither the objects nor anything below them may
    // get a new version.
    const std::uint32_t objekte = plan.Objekte().Version();
    const std::uint32_t mengen = plan.Mengen().Version();
    plan.Objekte().Aktualisiere(0);
    EXPECT_EQ(plan.Objekte().Version(), objekte) << "nothing below the object-type table moved";
    EXPECT_EQ(plan.Mengen().Version(), mengen);
    EXPECT_EQ(plan.Stundenprotokoll().Version(), 1u);
}

TEST(PlandatenTest, ChangesOfTheTypesReachTheSetsThroughThePropagation) {
    Plandaten plan;
    SingleBasistyp& typ = plan.Basistypen().NeuerTyp();
    const std::uint32_t typId = typ.Id();
    Stammdatumstyp* objekt = plan.Objekte().NeuesObjekt(typId);
    ASSERT_NE(objekt, nullptr);
    plan.Objekte().AendereKuerzel(*objekt, "MÜL");
    const std::uint32_t objektId = objekt->Id();

    // Creating the type and the object may already have marked the plan as changed. Clearing the
    // mark first makes sure that the check below sees a mark set by the update.
    plan.Zustand().SetzeGeaendert(false);
    plan.Basistypen().Aktualisiere(0);
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);
    EXPECT_TRUE(plan.Zustand().IstGeaendert());
    ASSERT_EQ(plan.Mengen().Anzahl(), 1u) << "the object got its leaf set";
    // Anfang puts the list's cursor at the start, so that Next returns the first set.
    plan.Mengen().Sets().Anfang();
    const Set* blatt = plan.Mengen().Sets().Next();
    ASSERT_NE(blatt, nullptr);
    EXPECT_TRUE(blatt->IstBlatt());
    EXPECT_EQ(blatt->ObjektId(), objektId);

    // A single call at the top has to clear two levels below it. The depth must be back at 0
    // afterwards, which shows that nested updates were closed as often as they were opened.
    plan.Basistypen().LoescheTyp(typId);
    EXPECT_EQ(plan.Objekte().Objekte().count(), 0u) << "the type's objects went with it";
    EXPECT_EQ(plan.Mengen().Anzahl(), 0u) << "and so did their leaf sets";
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);
}

}  // namespace
}  // namespace korvintal
