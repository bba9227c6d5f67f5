/*
 * Provides the steps shared by the generated schools: adding an object type, and finding the leaf
 * set that belongs to an object.
 */
#include "tests/support/Schulplan.h"

#include "model/Set.h"
#include "model/SingleBasistyp.h"

namespace korvintal {

Schulplan::Schulplan() = default;
Schulplan::~Schulplan() = default;

std::uint32_t Schulplan::NeuerTyp(const char* name, std::uint16_t zeiteinheit) {
    SingleBasistyp& typ = plan_.Basistypen().NeuerTyp();
    typ.SetzeName(name);
    typ.SetzeZeiteinheit(zeiteinheit);
    return typ.Id();
}

// Holds the leaf sets that exist at the time of the call; objects added later are missing. The
// pointers lead into the plan's own set list, so they are valid only while those sets stay there.
std::unordered_map<std::uint32_t, Set*> Schulplan::BlaetterNachObjekt() {
    Mengentabelle& mengen = plan_.Mengen();
    std::unordered_map<std::uint32_t, Set*> blatt;
    auto* knoten = mengen.Sets().NextNode(nullptr);
    for (std::uint32_t i = 0; i < mengen.Sets().count(); ++i, knoten = mengen.Sets().NextNode(knoten)) {
        if (knoten->value.IstBlatt()) blatt[knoten->value.ObjektId()] = &knoten->value;
    }
    return blatt;
}

}  // namespace korvintal
