#pragma once

#include <cstdint>
#include <string>

#include "containers/Varray.h"
#include "methods/Method.h"

namespace korvintal {

class Gruppenstruktur;
class Protokolldatei;
class Stundenplan;

/// A planning method: the interface through which the calculation driver prepares a run from the
/// requirements, steps it, takes its best result over into the timetable and releases its working data.
/// Each method exists once; between two runs it holds no working data.
class Verfahren {
public:
    Verfahren() = default;
    virtual ~Verfahren();
    Verfahren(const Verfahren&) = delete;
    Verfahren& operator=(const Verfahren&) = delete;

    /// Checks the working data; the base has none to check.
    virtual void AssertValid() const;

    /// Releases all working data of a run. Runs after every run that was armed, also when preparation
    /// never ran or failed, and must then do nothing harmful.
    virtual void Aufraeumen();

    /// Writes the best result of the run into the timetable store given to Vorbereiten.
    virtual void Uebernehmen();

    /// One step of the run. aktuell counts the steps done before this one (0 at the first),
    /// gesamt is the planner's iteration count (0 = no bound). The result is shown as the current
    /// quality; 0 ends the run after this step. The base returns 0.
    virtual std::int32_t Schritt(std::int32_t aktuell, std::int32_t gesamt);

    /// Builds the working data of a run from the requirements store and the timetable store and keeps
    /// both pointers for the steps and the take-over.
    virtual void Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan);

    /// Appends (name, this method) to the method list, once: a second call does nothing.
    void Registriere(const std::string& name, Varray<Method>& liste);

    /// Whether Registriere has run.
    bool IstRegistriert() const { return !nochNichtRegistriert_; }

    /// Writes text to the log of the run, when there is one. A failed write ends logging for the rest
    /// of the run without a message; the calculation goes on.
    void Protokolliere(const std::string& text);

    /// Writes one value to the log as a decimal line (the form every method logs in).
    void ProtokolliereWert(std::int32_t wert);

    /// The log of the run (owned by the driver) or none; set by the driver at each start, cleared when
    /// the run ends.
    void SetzeProtokoll(Protokolldatei* protokoll) { protokoll_ = protokoll; }
    /// The log of the run, or none.
    Protokolldatei* Protokoll() const { return protokoll_; }

    /// The three numbers of the start dialog, set at each start; only the tabu searches read them.
    void SetzeZahlen(std::int32_t erste, std::int32_t zweite, std::int32_t dritte);
    /// The first number of the start dialog.
    std::int32_t ErsteZahl() const { return ersteZahl_; }
    /// The second number of the start dialog.
    std::int32_t ZweiteZahl() const { return zweiteZahl_; }
    /// The third number of the start dialog.
    std::int32_t DritteZahl() const { return dritteZahl_; }

private:
    Protokolldatei* protokoll_ = nullptr;
    std::int32_t ersteZahl_ = 0;
    std::int32_t zweiteZahl_ = 0;
    std::int32_t dritteZahl_ = 0;
    bool nochNichtRegistriert_ = true;
};

}  // namespace korvintal
