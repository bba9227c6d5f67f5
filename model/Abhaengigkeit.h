#pragma once

#include <cstdint>

namespace korvintal {

class Aenderungszustand;

/// A node of a plan's change-propagation graph: every table, store and history has one. A node
/// depends on one source and passes its updates on to up to two dependents, depth-first; it
/// recomputes only when its source changed since it last looked or when it is given a record id.
class Abhaengigkeit {
public:
    /// Version 0, last seen source version 0, pass-on id 0; all pointers may be null and be set later
    /// with Verbinde.
    explicit Abhaengigkeit(Aenderungszustand* dokument = nullptr, Abhaengigkeit* quelle = nullptr,
                           Abhaengigkeit* abhaengig1 = nullptr, Abhaengigkeit* abhaengig2 = nullptr);
    virtual ~Abhaengigkeit();

    // A node is part of a fixed graph that points at it; a copy would not be.
    Abhaengigkeit(const Abhaengigkeit&) = delete;
    Abhaengigkeit& operator=(const Abhaengigkeit&) = delete;

    /// Wires the node into its plan's graph once all nodes exist.
    void Verbinde(Aenderungszustand* dokument, Abhaengigkeit* quelle, Abhaengigkeit* abhaengig1,
                  Abhaengigkeit* abhaengig2);

    /// The update: recomputes when id is not 0 or the source moved on (or is still at version 0),
    /// then passes the update on. id is the record the caller changed, or 0.
    void Aktualisiere(std::uint32_t id);

    /// As Aktualisiere, but the step also runs when erzwingen is set, and it reconciles instead of
    /// recomputing.
    void AktualisiereAbgleich(std::uint32_t id, bool erzwingen);

    /// As Aktualisiere, but the step supplements (a, id) instead of recomputing.
    void AktualisiereNachtrag(std::uint32_t a, std::uint32_t id);

    /// Updates dependent 1 and then dependent 2 with the pass-on id.
    void Weitergeben();

    /// Opens a bracket around a run of changes or a walk over the node's records.
    void Beginne() { BeginneAenderung(); }

    /// Closes the bracket that Beginne opened.
    void Beende() { BeendeAenderung(); }

    /// Raised by one at every step and every direct change; dependents compare it with what they saw.
    std::uint32_t Version() const { return version_; }

    /// Marks a direct change of the node's records.
    void ErhoeheVersion() { ++version_; }

    /// The id handed to the dependents by the next Weitergeben (0 = none in particular).
    std::uint32_t WeitergabeId() const { return weitergabeId_; }

    /// Sets the id handed on, e.g. the id of a record just removed.
    void SetzeWeitergabeId(std::uint32_t id) { weitergabeId_ = id; }

    /// The source's version at this node's last step.
    std::uint32_t GeseheneQuellversion() const { return geseheneQuellversion_; }

    /// The plan state whose update nesting and modified flag the steps use.
    Aenderungszustand* Dokument() const { return dokument_; }

    /// The node this one depends on, or null.
    Abhaengigkeit* Quelle() const { return quelle_; }

    /// The first dependent, or null.
    Abhaengigkeit* Abhaengig1() const { return abhaengig1_; }

    /// The second dependent, or null.
    Abhaengigkeit* Abhaengig2() const { return abhaengig2_; }

protected:
    /// Opens a bracket around a run of changes (empty unless a node needs it).
    virtual void BeginneAenderung();

    /// Closes that bracket.
    virtual void BeendeAenderung();

    /// Reconciles the node's records with its source.
    virtual void Abgleichen(std::uint32_t id, bool erzwingen);

    /// Supplements the node's records.
    virtual void Nachtragen(std::uint32_t a, std::uint32_t id);

    /// Recomputes the node's records after a change of the source; id is the record the source
    /// reported, or 0.
    virtual void Neuberechnen(std::uint32_t id);

private:
    enum class Schritt { Neuberechnen, Abgleichen, Nachtragen };

    void Aktualisiere(Schritt schritt, std::uint32_t a, std::uint32_t id, bool erzwingen);

    std::uint32_t version_ = 0;
    std::uint32_t weitergabeId_ = 0;
    Aenderungszustand* dokument_;
    Abhaengigkeit* quelle_;
    Abhaengigkeit* abhaengig1_;
    Abhaengigkeit* abhaengig2_;
    std::uint32_t geseheneQuellversion_ = 0;
};

}  // namespace korvintal
