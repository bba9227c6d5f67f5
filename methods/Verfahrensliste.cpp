#include "methods/Verfahrensliste.h"

#include <cassert>

#include "methods/Verfahren.h"

namespace korvintal {

Verfahrensregister& GlobalesVerfahrensregister() {
    // Function-local, so it exists before the first announcement whatever order the methods' files
    // are initialised in, and outlives every method object it creates.
    static Verfahrensregister register_;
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
