// Feeds arbitrary bytes to the plan file loader. Every input must be refused cleanly or load into a
// plan whose propagation and checks run and whose saved file loads again; anything else (a crash,
// a sanitizer report, a leak, an allocation the input's size cannot justify) is a finding.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Plandatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace korvintal;
    auto plan = LadePlanAusDaten(std::vector<std::uint8_t>(daten, daten + groesse));
    if (!plan) return 0;
    plan->Basistypen().Aktualisiere(0);
    plan->Stundenplanspeicher().Pruefe();
    plan->Vorgaben().Pruefe();
    if (!LadePlanAusDaten(SpeicherePlanInDaten(*plan))) {
        __builtin_trap();  // the system wrote a file it cannot read back
    }
    return 0;
}
