#pragma once

#include <cstdint>
#include <vector>

#include "containers/Varray.h"
#include "methods/Method.h"
#include "methods/Verfahren.h"
#include "model/Stundenplan.h"

namespace korvintal::test {

/// A planning method that counts what the driver asks of it: each step returns the steps still
/// to go before it stops by itself (0 ends the run) and logs that value; the take-over writes one
/// lesson with the given members into the timetable.
class Zaehlverfahren : public Verfahren {
public:
    void Vorbereiten(Gruppenstruktur*, Stundenplan* stundenplan) override {
        ++vorbereitet;
        stundenplan_ = stundenplan;
    }
    std::int32_t Schritt(std::int32_t aktuell, std::int32_t) override {
        ++schritte;
        const std::int32_t wert = bisZumEnde - aktuell - 1;
        ProtokolliereWert(wert);
        return wert;
    }
    void Uebernehmen() override {
        ++uebernommen;
        if (stundenplan_ == nullptr || stunde.empty()) return;
        const std::uint32_t id = stundenplan_->Neu(0);
        for (std::uint32_t mitglied : stunde) stundenplan_->NeuesMitglied(id, mitglied, 1, 0);
        neueStunde = id;
    }
    void Aufraeumen() override {
        ++aufgeraeumt;
        stundenplan_ = nullptr;
    }

    /// The steps after which the method stops by itself.
    std::int32_t bisZumEnde = 1000;
    /// The members of the lesson the take-over writes; none: it writes nothing.
    std::vector<std::uint32_t> stunde;
    std::uint32_t neueStunde = 0;
    int vorbereitet = 0;
    int schritte = 0;
    int uebernommen = 0;
    int aufgeraeumt = 0;

private:
    Stundenplan* stundenplan_ = nullptr;
};

/// A method list holding one counting method.
class Zaehlliste {
public:
    Zaehlliste() { verfahren.Registriere("Zählverfahren", liste); }

    Zaehlverfahren verfahren;
    Varray<Method> liste{0};
};

}  // namespace korvintal::test
