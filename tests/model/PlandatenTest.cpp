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
    EXPECT_EQ(*plan.Auswahl(0), 0u);
    EXPECT_EQ(*plan.Auswahl(1), 0u);
    EXPECT_EQ(plan.LetzteAenderung(), 0u);
    EXPECT_EQ(plan.Aenderungsstand(), 0u);
    EXPECT_EQ(plan.Basistypen().Typen().count(), 0u);
    EXPECT_EQ(plan.Objekte().Objekte().count(), 0u);
    EXPECT_EQ(plan.Mengen().Anzahl(), 0u);
    EXPECT_EQ(plan.Mengen().Kriterien().count(), 0u);
}

TEST(PlandatenTest, RequirementsWindowsHaveTheirOwnSelectionAndEveryOtherKindSharesTheTimetables) {
    Plandaten plan;
    *plan.Auswahl(0) = 11;
    *plan.Auswahl(1) = 22;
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
    EXPECT_EQ(plan.Zustand().Aenderungszaehler(), 2u);
    EXPECT_EQ(plan.LetzteAenderung(), 9u);
    EXPECT_EQ(plan.Aenderungsstand(), 2u);
}

TEST(PlandatenTest, TheTablesAreWiredIntoOneChain) {
    Plandaten plan;
    Aenderungszustand* zustand = &plan.Zustand();
    EXPECT_EQ(plan.Basistypen().Dokument(), zustand);
    EXPECT_EQ(plan.Basistypen().Quelle(), nullptr);
    EXPECT_EQ(plan.Basistypen().Abhaengig1(), &plan.Objekte());
    EXPECT_EQ(plan.Basistypen().Abhaengig2(), nullptr);
    EXPECT_EQ(plan.Objekte().Dokument(), zustand);
    EXPECT_EQ(plan.Objekte().Quelle(), &plan.Basistypen());
    EXPECT_EQ(plan.Objekte().Abhaengig1(), &plan.Mengen());
    EXPECT_EQ(plan.Objekte().Abhaengig2(), nullptr);
    EXPECT_EQ(plan.Mengen().Dokument(), zustand);
    EXPECT_EQ(plan.Mengen().Quelle(), &plan.Objekte());
}

TEST(PlandatenTest, ChangesOfTheTypesReachTheSetsThroughThePropagation) {
    Plandaten plan;
    SingleBasistyp& typ = plan.Basistypen().NeuerTyp();
    const std::uint32_t typId = typ.Id();
    Stammdatumstyp* objekt = plan.Objekte().NeuesObjekt(typId);
    ASSERT_NE(objekt, nullptr);
    plan.Objekte().AendereKuerzel(*objekt, "MÜL");
    const std::uint32_t objektId = objekt->Id();

    plan.Zustand().SetzeGeaendert(false);
    plan.Basistypen().Aktualisiere(0);
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);
    EXPECT_TRUE(plan.Zustand().IstGeaendert());
    ASSERT_EQ(plan.Mengen().Anzahl(), 1u) << "the object got its leaf set";
    plan.Mengen().Sets().Anfang();
    const Set* blatt = plan.Mengen().Sets().Next();
    ASSERT_NE(blatt, nullptr);
    EXPECT_TRUE(blatt->IstBlatt());
    EXPECT_EQ(blatt->ObjektId(), objektId);

    plan.Basistypen().LoescheTyp(typId);
    EXPECT_EQ(plan.Objekte().Objekte().count(), 0u) << "the type's objects went with it";
    EXPECT_EQ(plan.Mengen().Anzahl(), 0u) << "and so did their leaf sets";
    EXPECT_EQ(plan.Zustand().Aktualisierungstiefe(), 0);
}

}  // namespace
}  // namespace korvintal
