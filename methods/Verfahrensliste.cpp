#include "methods/Verfahrensliste.h"

#include <cassert>

#include "methods/GanzAltesTrading.h"
#include "methods/Handelssimulation.h"
#include "methods/SandkastenHeuristik.h"
#include "methods/Tabusuche.h"
#include "methods/TabusucheMitFilter.h"
#include "methods/Verfahren.h"

namespace korvintal {

namespace {

// Names every planning method from here, so that the linker keeps each method's file in the program
// even though nothing else refers to it. Each method adds its line as it comes.
void MeldeBekannteVerfahren(Verfahrensregister& register_) {
    register_.Melde("Sandkasten-Heuristik", &ErzeugeVerfahren<SandkastenHeuristik>);
    register_.Melde("Handelssimulation", &ErzeugeVerfahren<Handelssimulation>);
    register_.Melde("Tabusuche", &ErzeugeVerfahren<Tabusuche>);
    register_.Melde("Tabusuche mit Filter", &ErzeugeVerfahren<TabusucheMitFilter>);
    register_.Melde("Ganz altes Trading", &ErzeugeVerfahren<GanzAltesTrading>);
}

}  // namespace

Verfahrensregister& GlobalesVerfahrensregister() {
    // Function-local, so it exists before the first announcement whatever order the methods' files
    // are initialised in, and outlives every method object it creates.
    static Verfahrensregister register_;
    static const bool gemeldet = (MeldeBekannteVerfahren(register_), true);
    (void)gemeldet;
    return register_;
}

const Varray<Method>& Verfahrensliste() {
    return GlobalesVerfahrensregister().Liste();
}

Verfahrensanmeldung::Verfahrensanmeldung(std::string_view name, Verfahrensregister::Fabrik fabrik) {
    [[maybe_unused]] const bool angenommen = GlobalesVerfahrensregister().Melde(name, fabrik);
    assert(angenommen && "method announced under an unknown name, twice, or after the list was built");
}

}  // namespace korvintal
