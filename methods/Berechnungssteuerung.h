#pragma once

#include <cstdint>
#include <memory>

#include "containers/Varray.h"
#include "methods/Fortschrittsanzeige.h"
#include "methods/Method.h"
#include "methods/Protokolldatei.h"
#include "methods/Verfahrensliste.h"

namespace korvintal {

class Aenderungszustand;
class Gruppenstruktur;
class Stundenplan;
class Verfahren;

/// What the driver tells the planner when a method fails in any phase of a run.
inline constexpr const char* kBerechnungsfehler = "Die Berechnung wurde wegen eines Fehlers abgebrochen.";

/// The calculation driver of one document: runs the chosen planning method one step per idle pass,
/// with pause, early finish and abort. At most one calculation is under way in the whole application.
///
/// States: 0 idle (also after an abort), 1 armed (prepare on the next step), 2 running,
/// 3 finishing (take the result over on the next step).
class Berechnungssteuerung {
public:
    /// How a start request ended.
    enum class Startergebnis {
        Gestartet,       ///< armed; the next idle steps run the method
        BereitsLaufend,  ///< refused: a calculation is under way in some document
        KeinVerfahren,   ///< refused: the index names no method of the list
    };

    /// dokument: its change counter rises around the take-over (may be null); vorgaben and stundenplan:
    /// the document's stores handed to the method; liste: the method list whose index a start names.
    Berechnungssteuerung(Aenderungszustand* dokument, Gruppenstruktur* vorgaben, Stundenplan* stundenplan,
                         const Varray<Method>& liste = Verfahrensliste());

    /// Ends a run still under way as an abort (the method's working data is released, the running flag
    /// cleared), then deletes the progress window object and closes the log.
    ~Berechnungssteuerung();

    Berechnungssteuerung(const Berechnungssteuerung&) = delete;
    Berechnungssteuerung& operator=(const Berechnungssteuerung&) = delete;

    /// Hands the driver its progress window; the driver owns it from now on.
    void SetzeAnzeige(std::unique_ptr<Fortschrittsanzeige> anzeige);
    /// The progress window, or none before SetzeAnzeige.
    Fortschrittsanzeige* Anzeige() const { return anzeige_.get(); }

    /// Arms the driver with the method at verfahrensindex of the list: sets the running flag, gives the
    /// method the log (none when null or not open) and the three numbers, sets the iteration count
    /// gesamt (0 to 1,000,000, 0 = no bound), clears the pause and shows the progress window.
    /// Refused while any calculation is under way; a refused log is closed.
    Startergebnis Starte(std::uint32_t verfahrensindex, std::uint32_t gesamt, std::int32_t ersteZahl,
                         std::int32_t zweiteZahl, std::int32_t dritteZahl,
                         std::unique_ptr<Protokolldatei> protokoll);

    /// One idle step: prepares, runs one method step or takes the result over, by state. Returns true
    /// while the calculation wants further idle passes at once; sets *neuZeichnen when all views of the
    /// document must be redrawn. A method that throws ends the run as an abort and is reported.
    bool Schritt(bool* neuZeichnen);

    /// Pauses: steps do nothing until SetzeFort. Acts in every state.
    void Unterbreche() { pause_ = true; }

    /// Ends a pause. Acts in every state.
    void SetzeFort() { pause_ = false; }

    /// Finishes early: while the method runs (state 2) the next step takes its result over.
    /// Does nothing in any other state.
    void Beende();

    /// Aborts a run under way (state 1, 2 or 3) at once: no result is taken over, the method's working
    /// data is released, the window closed, the log closed and the running flag cleared.
    /// Does nothing when no run of this document is under way.
    void BrecheAb();

    /// Whether this document's calculation is under way (state 1, 2 or 3): its data must not be edited.
    bool LaeuftBerechnung() const { return zustand_ >= 1 && zustand_ <= 3; }

    /// The application-wide running flag: whether a calculation is under way in any document.
    static bool LaeuftIrgendeineBerechnung() { return laufende_ != nullptr; }

    /// The state, 0 to 3 as above.
    std::int32_t Zustand() const { return zustand_; }
    /// Whether steps are paused.
    bool IstPausiert() const { return pause_; }
    /// The iteration count of the run (0 = no bound).
    std::uint32_t Gesamt() const { return gesamt_; }
    /// The steps done in the run.
    std::uint32_t Aktuell() const { return aktuell_; }
    /// The list index of the method of the current or last run; 0 before the first start.
    std::uint32_t Verfahrensindex() const { return verfahrensindex_; }
    /// Whether the progress window is shown.
    bool FensterGezeigt() const { return fensterGezeigt_; }
    /// The log of the current or last run while the driver still holds it.
    const Protokolldatei* Protokoll() const { return protokoll_.get(); }

private:
    Verfahren& LaufendesVerfahren() const;
    void Vorbereiten();
    std::int32_t Rechne();
    bool Uebernimm();
    void RaeumeAuf();
    bool BeendeWieAbbruch();
    void GibLaufFrei();
    void MeldeFehler();
    void ZeigeFenster();
    void SchliesseFenster();
    void ErhoeheAenderungszaehler();

    /// The driver whose calculation holds the running flag, or none.
    static Berechnungssteuerung* laufende_;

    std::int32_t zustand_ = 0;
    bool pause_ = false;
    std::uint32_t gesamt_ = 0;
    std::uint32_t aktuell_ = 0;
    std::unique_ptr<Fortschrittsanzeige> anzeige_;
    bool fensterGezeigt_ = false;
    Gruppenstruktur* vorgaben_;
    Stundenplan* stundenplan_;
    std::uint32_t verfahrensindex_ = 0;
    std::unique_ptr<Protokolldatei> protokoll_;
    Aenderungszustand* dokument_;
    const Varray<Method>& liste_;
};

}  // namespace korvintal
