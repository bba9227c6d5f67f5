#include "methods/Verfahren.h"

#include "methods/Protokolldatei.h"

namespace korvintal {

Verfahren::~Verfahren() = default;

void Verfahren::AssertValid() const {}

void Verfahren::Aufraeumen() {}

void Verfahren::Uebernehmen() {}

std::int32_t Verfahren::Schritt(std::int32_t, std::int32_t) {
    return 0;
}

void Verfahren::Vorbereiten(Gruppenstruktur*, Stundenplan*) {}

void Verfahren::Registriere(const std::string& name, Varray<Method>& liste) {
    if (!nochNichtRegistriert_) {
        return;
    }
    liste.Add(Method{name, this});
    nochNichtRegistriert_ = false;
}

void Verfahren::Protokolliere(const std::string& text) {
    if (protokoll_ == nullptr) {
        return;
    }
    // The driver owns the file: after a failed write the file has closed itself, and the method only
    // lets go of it, so nobody closes or deletes it twice. No failure of the log stops the run.
    bool geschrieben = false;
    try {
        geschrieben = protokoll_->Schreibe(text);
    } catch (...) {
        protokoll_->Schliesse();
    }
    if (!geschrieben) {
        protokoll_ = nullptr;
    }
}

void Verfahren::ProtokolliereWert(std::int32_t wert) {
    Protokolliere(std::to_string(wert) + "\n");
}

void Verfahren::SetzeZahlen(std::int32_t erste, std::int32_t zweite, std::int32_t dritte) {
    ersteZahl_ = erste;
    zweiteZahl_ = zweite;
    dritteZahl_ = dritte;
}

}  // namespace korvintal
