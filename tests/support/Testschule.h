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
///
/// BaueVorgabenUndStundenplan adds, on request, three requirements, newest first: "Sport 6a" (6a,
/// SP, WEB always the same, TH; 2 lessons), "Deutsch 5b" (5b, D, MÜL, a separator line, R102;
/// 5 lessons), "Mathe 5a" (5a, M, SCH, R101; 4 lessons); a timetable, newest first: a protected
/// hand-made Di1 lesson of 6a, SP, WEB and TH, a Mo2 lesson of Deutsch 5b, a Mo1 lesson of Mathe 5a;
/// and history steps: the Mathe lesson copied into the timetable's copy buffer, the Deutsch lesson
/// deleted and the deletion taken back (one undo and one redo step), the Sport requirement copied
/// into the requirements' copy buffer.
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

    /// Adds the requirements, the timetable and the history steps described above (once).
    void BaueVorgabenUndStundenplan();

private:
    void BaueTypen();
    void BaueObjekte();
    void BaueKriterien();
    void BaueMengen();
    void BaueWuensche();
    void BaueZeitablauf();
    void BaueVorgaben();
    void BaueStundenplan();
    void BaueProtokolle();

    // Built first, so that the plan's own records already draw fixed ids.
    std::optional<FesteIds> festeIds_;
    Plandaten plan_;
    std::uint32_t mathe5a_ = 0;
    std::uint32_t deutsch5b_ = 0;
    std::uint32_t sport6a_ = 0;
};

}  // namespace korvintal
