// Writes the example school that ships with the program (examples/Beispielschule.kvt), with a
// timetable that the sandbox heuristic planned for it:
//     bench_beispielschule [FILE] [STEPS]
// Run by hand when the example needs making anew; it is not a benchmark.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "methods/SandkastenHeuristik.h"
#include "model/Plandatei.h"
#include "platform/core/Zufall.h"
#include "tests/support/Beispielschule.h"

int main(int argc, char** argv) {
    using namespace korvintal;
    const std::string pfad = argc > 1 ? argv[1] : "examples/Beispielschule.kvt";
    const std::int32_t schritte = argc > 2 ? std::atoi(argv[2]) : 40;
    try {
        SetzeZufallssaat(20240901u);
        Beispielschule schule;
        Plandaten& plan = schule.Plan();
        SandkastenHeuristik verfahren;
        verfahren.Vorbereiten(&plan.Vorgaben(), &plan.Stundenplanspeicher());
        for (std::int32_t i = 0; i < schritte; ++i)
            if (verfahren.Schritt(i, schritte) == 0) break;
        verfahren.Uebernehmen();
        verfahren.Aufraeumen();
        std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
        plan.Stundenplanspeicher().Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
        SpeicherePlan(plan, pfad);
        std::printf("%s: %u Sets, %u Vorgaben mit %u Stunden, %u Einträge; Kollisionen %u, fehlend %u, Lücken %u\n",
                    pfad.c_str(), plan.Mengen().Anzahl(), plan.Vorgaben().Anzahl(), schule.Stunden(),
                    plan.Stundenplanspeicher().Anzahl(), kollisionen, fehlend, luecken);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
