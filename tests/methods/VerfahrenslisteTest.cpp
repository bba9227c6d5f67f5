/*
 * Checks how planning methods announced under fixed names turn into an ordered list of named
 * method objects. Three tests build a register of their own, announce factories with Melde and
 * then call Liste, which runs the factories and closes the register to further announcements. The
 * stub constructors count into one shared counter, which shows when objects come into being. The
 * other tests pin the fixed names themselves, call Registriere directly on a method, and walk the
 * application's own list.
 */
#include "methods/Verfahrensliste.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "methods/Verfahren.h"
#include "methods/Verfahrensregister.h"

namespace korvintal {
namespace {

/// Counts how many method objects the factories created.
int erzeugt = 0;

// The number makes each instantiation a type of its own, so a dynamic_cast can tell which factory
// filled a place in the list.
template <int N>
class Zaehlverfahren : public Verfahren {
public:
    Zaehlverfahren() { ++erzeugt; }
};

// Melde takes the address of this function, so a method can be announced without an object
// existing; each call adds one to erzeugt through the constructor.
template <int N>
std::unique_ptr<Verfahren> ErzeugeZaehlverfahren() {
    return std::make_unique<Zaehlverfahren<N>>();
}

std::vector<std::string> Namen(const Varray<Method>& liste) {
    std::vector<std::string> namen;
    for (const Method& eintrag : liste) {
        namen.push_back(eintrag.name);
    }
    return namen;
}

class VerfahrenslisteTest : public ::testing::Test {
protected:
    // The counter is a global that outlives a single test, so counts such as 5 or 1 hold only if
    // each test starts from 0.
    void SetUp() override { erzeugt = 0; }
};

TEST_F(VerfahrenslisteTest, TheFixedOrderIsTheOneTheStartDialogAndTheDriverShare) {
    EXPECT_EQ(std::vector<std::string>(kVerfahrensnamen.begin(), kVerfahrensnamen.end()),
              (std::vector<std::string>{"Sandkasten-Heuristik", "Handelssimulation", "Tabusuche",
                                        "Tabusuche mit Filter", "Ganz altes Trading"}));
}

TEST_F(VerfahrenslisteTest, MethodsAnnouncedInAnyOrderAreListedInTheFixedOrderAndCreatedOnFirstUse) {
    Verfahrensregister register_;
    ASSERT_TRUE(register_.Melde("Ganz altes Trading", &ErzeugeZaehlverfahren<4>));
    ASSERT_TRUE(register_.Melde("Tabusuche", &ErzeugeZaehlverfahren<2>));
    ASSERT_TRUE(register_.Melde("Tabusuche mit Filter", &ErzeugeZaehlverfahren<3>));
    ASSERT_TRUE(register_.Melde("Sandkasten-Heuristik", &ErzeugeZaehlverfahren<0>));
    ASSERT_TRUE(register_.Melde("Handelssimulation", &ErzeugeZaehlverfahren<1>));
    EXPECT_EQ(erzeugt, 0) << "no method object exists before the list is used";

    const Varray<Method>& liste = register_.Liste();
    EXPECT_EQ(erzeugt, 5);
    EXPECT_EQ(Namen(liste), std::vector<std::string>(kVerfahrensnamen.begin(), kVerfahrensnamen.end()));
    // The announcements came in the order 4, 2, 3, 0, 1, so place 0 must hold the fourth one
    // announced and place 4 the first.
    EXPECT_NE(dynamic_cast<Zaehlverfahren<0>*>(liste[0].verfahren), nullptr);
    EXPECT_NE(dynamic_cast<Zaehlverfahren<4>*>(liste[4].verfahren), nullptr);
    for (const Method& eintrag : liste) {
        EXPECT_TRUE(eintrag.verfahren->IstRegistriert());
    }

    // A second call hands back the same list object and runs no factory again.
    EXPECT_EQ(&register_.Liste(), &liste);
    EXPECT_EQ(erzeugt, 5) << "each method exists once";
}

TEST_F(VerfahrenslisteTest, AMethodNotYetWrittenHasNoEntry) {
    Verfahrensregister register_;
    ASSERT_TRUE(register_.Melde("Ganz altes Trading", &ErzeugeZaehlverfahren<4>));
    ASSERT_TRUE(register_.Melde("Tabusuche", &ErzeugeZaehlverfahren<2>));
    EXPECT_EQ(Namen(register_.Liste()), (std::vector<std::string>{"Tabusuche", "Ganz altes Trading"}));
}

TEST_F(VerfahrenslisteTest, UnknownNamesSecondAnnouncementsAndLateOnesAreRefused) {
    Verfahrensregister register_;
    // Names must match exactly: one trailing blank makes this one unknown.
    EXPECT_FALSE(register_.Melde("Tabusuche ", &ErzeugeZaehlverfahren<0>));
    EXPECT_FALSE(register_.Melde("", &ErzeugeZaehlverfahren<0>));
    EXPECT_FALSE(register_.Melde("Tabusuche", nullptr));
    EXPECT_TRUE(register_.Melde("Tabusuche", &ErzeugeZaehlverfahren<2>));
    EXPECT_FALSE(register_.Melde("Tabusuche", &ErzeugeZaehlverfahren<3>));
    EXPECT_EQ(register_.Liste().count(), 1u);
    // This name is valid and still unannounced; it is refused only because Liste has already been
    // called. The final count of 1 shows that no refused factory ever ran.
    EXPECT_FALSE(register_.Melde("Handelssimulation", &ErzeugeZaehlverfahren<1>));
    EXPECT_EQ(register_.Liste().count(), 1u);
    EXPECT_EQ(erzeugt, 1);
}

TEST_F(VerfahrenslisteTest, RegisteringAMethodTwiceLeavesOneEntry) {
    Varray<Method> liste;
    Verfahren verfahren;
    EXPECT_FALSE(verfahren.IstRegistriert());
    verfahren.Registriere("Tabusuche", liste);
    verfahren.Registriere("Tabusuche", liste);
    ASSERT_EQ(liste.count(), 1u);
    EXPECT_EQ(liste[0].name, "Tabusuche");
    EXPECT_EQ(liste[0].verfahren, &verfahren);
}

TEST_F(VerfahrenslisteTest, TheApplicationsListHoldsEachWrittenMethodOnceInTheFixedOrder) {
    const Varray<Method>& liste = Verfahrensliste();
    EXPECT_EQ(&Verfahrensliste(), &liste);
    std::size_t platz = 0;
    std::set<std::string> gesehen;
    for (const Method& eintrag : liste) {
        EXPECT_NE(eintrag.verfahren, nullptr) << eintrag.name;
        EXPECT_TRUE(gesehen.insert(eintrag.name).second) << eintrag.name << " listed twice";
        // The position only moves forward and skips names that have no entry. Entries at places 2
        // and 4 pass, while 4 followed by 2 runs the search to the end and fails. A repeated name
        // would leave the position where it is, which is why the set above catches duplicates.
        while (platz < kVerfahrensnamen.size() && kVerfahrensnamen[platz] != eintrag.name) {
            ++platz;
        }
        EXPECT_LT(platz, kVerfahrensnamen.size()) << eintrag.name << " out of the fixed order";
    }
}

}  // namespace
}  // namespace korvintal
