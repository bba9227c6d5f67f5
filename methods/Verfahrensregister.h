#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "containers/Varray.h"
#include "methods/Method.h"

namespace korvintal {

class Verfahren;

/// The display names of the planning methods in the fixed order of the method list. The start dialog
/// stores a method's position in the list and the driver runs the entry at that position, so this
/// order is part of their interface.
inline constexpr std::array<std::string_view, 5> kVerfahrensnamen{
    "Sandkasten-Heuristik", "Handelssimulation", "Tabusuche", "Tabusuche mit Filter", "Ganz altes Trading"};

/// Builds a method list in the fixed order whatever order the methods announce themselves in:
/// one slot per name of kVerfahrensnamen, filled by the method with that name; the method objects are
/// created when the list is first asked for.
class Verfahrensregister {
public:
    /// Creates the one object of a method.
    using Fabrik = std::unique_ptr<Verfahren> (*)();

    Verfahrensregister();
    ~Verfahrensregister();
    Verfahrensregister(const Verfahrensregister&) = delete;
    Verfahrensregister& operator=(const Verfahrensregister&) = delete;

    /// Fills the slot of the method with this display name. Refused (false) for a name outside
    /// kVerfahrensnamen, for a slot already filled and once the list has been built.
    bool Melde(std::string_view name, Fabrik fabrik);

    /// The method list: on the first call every announced method is created and registered in the
    /// fixed order; a name whose method was never announced has no entry.
    const Varray<Method>& Liste();

private:
    std::array<Fabrik, kVerfahrensnamen.size()> plaetze_{};
    std::array<std::unique_ptr<Verfahren>, kVerfahrensnamen.size()> objekte_;
    Varray<Method> liste_;
    bool aufgebaut_ = false;
};

}  // namespace korvintal
