#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Ids.h"
#include "model/Plandaten.h"

namespace korvintal {

class Set;
class SingleBasistyp;
class Stammdatumstyp;

/// A small, realistic school for tests, made through the plan's own operations: the object types
/// Lehrer, Klasse, Raum, Fach and the time-unit type Zeit with their fields; four teachers, three
/// classes, four rooms, five subjects and two days of six lessons; hand-made sets and group sets,
/// criterion sets, wishes between sets and a time course with small breaks inside a day and a big
/// break between the days.
///
/// Sets made by hand: "Klassen 5" (elements 5a, 5b), "Unterstufe" (subset "Klassen 5", element 6a),
/// "Jahrgänge" (the group "Klassen 5" and 6a as elements), "Fachräume" (PHY, TH), "Sprachen" (D, E).
/// Criterion sets: "Alle Lehrer", "Teilzeitkräfte" (check box "Teilzeit"), "Montag" (Kürzel "Mo"),
/// "Große Räume" ("Plätze" above 29). Leaf sets carry their object's Kürzel as name.
class Testschule {
public:
    /// Builds the school. With festeIds every id comes from a counter (FesteIds, from 1, entries from
    /// 100001) for the whole life of the school, so that the plan and its files are the same in every
    /// run; then schools must be destroyed in the reverse order of their construction.
    explicit Testschule(bool festeIds = false);
    ~Testschule();

    Testschule(const Testschule&) = delete;
    Testschule& operator=(const Testschule&) = delete;

    /// The plan holding the school.
    Plandaten& Plan() { return plan_; }

    // The look-ups below walk the lists with their shared cursor (Anfang/Next), so do not call them
    // in the middle of such a walk.

    /// The object type of this name; fails the test (and throws) when there is none.
    SingleBasistyp& Typ(std::string_view name);

    /// The object with this Kürzel; fails the test (and throws) when there is none.
    Stammdatumstyp& Objekt(std::string_view kuerzel);

    /// The first set of this name in list order; fails the test (and throws) when there is none.
    Set& Menge(std::string_view name);

private:
    void BaueTypen();
    void BaueObjekte();
    void BaueKriterien();
    void BaueMengen();
    void BaueWuensche();
    void BaueZeitablauf();

    // Built first, so that the plan's own records already draw fixed ids.
    std::optional<FesteIds> festeIds_;
    Plandaten plan_;
};

}  // namespace korvintal
