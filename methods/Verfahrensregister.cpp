#include "methods/Verfahrensregister.h"

#include <string>

#include "methods/Verfahren.h"

namespace korvintal {

Verfahrensregister::Verfahrensregister() = default;

// The entries point at the objects, so the list goes first; the member order does that.
Verfahrensregister::~Verfahrensregister() = default;

bool Verfahrensregister::Melde(std::string_view name, Fabrik fabrik) {
    if (aufgebaut_ || fabrik == nullptr) {
        return false;
    }
    for (std::size_t platz = 0; platz < kVerfahrensnamen.size(); ++platz) {
        if (kVerfahrensnamen[platz] == name) {
            if (plaetze_[platz] != nullptr) {
                return false;
            }
            plaetze_[platz] = fabrik;
            return true;
        }
    }
    return false;
}

const Varray<Method>& Verfahrensregister::Liste() {
    if (!aufgebaut_) {
        // Built in slot order, never in the order in which the methods' files were initialised.
        aufgebaut_ = true;
        for (std::size_t platz = 0; platz < kVerfahrensnamen.size(); ++platz) {
            if (plaetze_[platz] == nullptr) {
                continue;
            }
            objekte_[platz] = plaetze_[platz]();
            objekte_[platz]->Registriere(std::string(kVerfahrensnamen[platz]), liste_);
        }
    }
    return liste_;
}

}  // namespace korvintal
