#pragma once

#include <string>

namespace korvintal {

class Verfahren;

/// One entry of the method list: the name the start dialog shows and the method object behind it.
struct Method {
    /// The display name ("Tabusuche" and the like); empty in a default-constructed entry.
    std::string name;
    /// The method; not owned by the entry.
    Verfahren* verfahren = nullptr;
};

}  // namespace korvintal
