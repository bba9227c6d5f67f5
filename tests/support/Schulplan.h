#pragma once

#include <cstdint>
#include <unordered_map>

#include "model/Plandaten.h"

namespace korvintal {

class Set;

/// The common ground of the generated test schools: the plan they are built in through the plan's
/// own operations, the lesson hours of its requirements, and the steps every such school takes.
class Schulplan {
public:
    Schulplan(const Schulplan&) = delete;
    Schulplan& operator=(const Schulplan&) = delete;

    /// The plan holding the school.
    Plandaten& Plan() { return plan_; }

    /// The lesson hours of all requirements.
    std::uint32_t Stunden() const { return stunden_; }

protected:
    Schulplan();
    ~Schulplan();

    /// Adds an object type of this name (zeiteinheit 1 for the time-unit type); returns its id.
    std::uint32_t NeuerTyp(const char* name, std::uint16_t zeiteinheit);

    /// The leaf set of every object, by the object's id.
    std::unordered_map<std::uint32_t, Set*> BlaetterNachObjekt();

    Plandaten plan_;
    std::uint32_t stunden_ = 0;
};

}  // namespace korvintal
