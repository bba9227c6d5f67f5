#pragma once

#include <memory>
#include <string_view>

#include "containers/Varray.h"
#include "methods/Method.h"
#include "methods/Verfahrensregister.h"

namespace korvintal {

class Verfahren;

/// The application's method registry, alive from the first announcement to the end of the program.
Verfahrensregister& GlobalesVerfahrensregister();

/// The global method list: the planning methods in the fixed order of kVerfahrensnamen; the start
/// dialog lists it and the driver runs the entry at the chosen index. Use it only once main has begun.
const Varray<Method>& Verfahrensliste();

/// Announces a method to the application's registry. Each method's source file defines one at
/// namespace scope, for example
///     const Verfahrensanmeldung anmeldung{"Tabusuche", &ErzeugeVerfahren<Tabusuche>};
/// The name must be one of kVerfahrensnamen and be announced once.
class Verfahrensanmeldung {
public:
    Verfahrensanmeldung(std::string_view name, Verfahrensregister::Fabrik fabrik);
};

/// The factory of a method class with a default constructor, for Verfahrensanmeldung.
template <class V>
std::unique_ptr<Verfahren> ErzeugeVerfahren() {
    return std::make_unique<V>();
}

}  // namespace korvintal
