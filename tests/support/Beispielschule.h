#pragma once

#include "tests/support/Schulplan.h"

namespace korvintal {

/// The example school that ships with the program, made through the plan's own operations: six
/// classes (5a .. 7b), twelve teachers who teach two subjects each, ten subjects, eight rooms
/// (class rooms R101 .. R106 in the group "Klassenräume", the lab "Labor" and the gym "Halle"), and a week
/// of five days with six lessons each ("Mo1" .. "Fr6") with small breaks after the second and
/// fourth lesson. Each class has ten requirements {class, subject, teacher, room or room group},
/// 24 lessons a week, 60 requirements in all; the teacher of a subject is the qualified one with
/// the fewest lessons so far, so that the plan is the same in every run. Three standard views:
/// "Klassenplan" and "Lehrerplan" (days and lessons across, classes or teachers down) and
/// "Vorgaben nach Klassen" (subjects across, classes down).
class Beispielschule : public Schulplan {
public:
    Beispielschule();
    ~Beispielschule();
};

}  // namespace korvintal
