/*
 * Pushes changes through a graph of nodes by comparing version numbers. The three public updates
 * differ only in the step they select; one private routine decides whether it runs, brackets it,
 * marks the plan as changed and calls the dependents, which repeat the same process. Whichever
 * step ran here, dependents are asked to recompute.
 */
#include "model/Abhaengigkeit.h"

#include "model/Aenderungszustand.h"

namespace korvintal {

namespace {

// Keeps the update nesting balanced: a step that throws would otherwise leave it above 0, and the
// table views would never draw again.
class Verschachtelung {
public:
    explicit Verschachtelung(Aenderungszustand* dokument) : dokument_(dokument) {
        if (dokument_ != nullptr) {
            dokument_->BeginneAktualisierung();
        }
    }
    ~Verschachtelung() {
        if (dokument_ != nullptr) {
            dokument_->BeendeAktualisierung();
        }
    }
    Verschachtelung(const Verschachtelung&) = delete;
    Verschachtelung& operator=(const Verschachtelung&) = delete;

private:
    Aenderungszustand* dokument_;
};

}  // namespace

Abhaengigkeit::Abhaengigkeit(Aenderungszustand* dokument, Abhaengigkeit* quelle, Abhaengigkeit* abhaengig1,
                             Abhaengigkeit* abhaengig2)
    : dokument_(dokument), quelle_(quelle), abhaengig1_(abhaengig1), abhaengig2_(abhaengig2) {}

Abhaengigkeit::~Abhaengigkeit() = default;

void Abhaengigkeit::Verbinde(Aenderungszustand* dokument, Abhaengigkeit* quelle, Abhaengigkeit* abhaengig1,
                             Abhaengigkeit* abhaengig2) {
    dokument_ = dokument;
    quelle_ = quelle;
    abhaengig1_ = abhaengig1;
    abhaengig2_ = abhaengig2;
}

void Abhaengigkeit::Aktualisiere(std::uint32_t id) { Aktualisiere(Schritt::Neuberechnen, 0, id, false); }

void Abhaengigkeit::AktualisiereAbgleich(std::uint32_t id, bool erzwingen) {
    Aktualisiere(Schritt::Abgleichen, 0, id, erzwingen);
}

void Abhaengigkeit::AktualisiereNachtrag(std::uint32_t a, std::uint32_t id) {
    Aktualisiere(Schritt::Nachtragen, a, id, false);
}

void Abhaengigkeit::Aktualisiere(Schritt schritt, std::uint32_t a, std::uint32_t id, bool erzwingen) {
    // Lives until the function returns, so the nesting stays raised while the dependents update.
    const Verschachtelung verschachtelung(dokument_);
    const std::uint32_t v = quelle_ != nullptr ? quelle_->Version() : 0;
    // A source still at version 0 gives no evidence of what this node saw, so the step always runs.
    if (id == 0 && v <= geseheneQuellversion_ && v != 0 && !erzwingen) {
        // With version 4 seen and the source still at 4, id 0 ends here without visiting the
        // dependents; a source at 5, or id 7, goes on.
        return;
    }
    BeginneAenderung();
    // Cleared before the step, which may set a new one; otherwise an id from an earlier update
    // would reach the dependents.
    weitergabeId_ = 0;
    geseheneQuellversion_ = v;
    // Must rise before the dependents are called: given id 0, a dependent of this node recognises
    // the change by the higher version.
    ++version_;
    switch (schritt) {
        case Schritt::Neuberechnen:
            Neuberechnen(id);
            break;
        case Schritt::Abgleichen:
            Abgleichen(id, erzwingen);
            break;
        case Schritt::Nachtragen:
            Nachtragen(a, id);
            break;
    }
    BeendeAenderung();
    if (dokument_ != nullptr) {
        dokument_->SetzeGeaendert();
    }
    Weitergeben();
}

// The first dependent finishes its whole subtree before the second starts. Neither the version nor
// the pass-on id changes here.
void Abhaengigkeit::Weitergeben() {
    if (abhaengig1_ != nullptr) {
        abhaengig1_->Aktualisiere(weitergabeId_);
    }
    if (abhaengig2_ != nullptr) {
        abhaengig2_->Aktualisiere(weitergabeId_);
    }
}

// These defaults do nothing, yet a node that overrides none of them still raises its version and
// passes updates on.
void Abhaengigkeit::BeginneAenderung() {}

void Abhaengigkeit::BeendeAenderung() {}

void Abhaengigkeit::Abgleichen(std::uint32_t /*id*/, bool /*erzwingen*/) {}

void Abhaengigkeit::Nachtragen(std::uint32_t /*a*/, std::uint32_t /*id*/) {}

void Abhaengigkeit::Neuberechnen(std::uint32_t /*id*/) {}

}  // namespace korvintal
