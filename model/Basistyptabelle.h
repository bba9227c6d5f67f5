#pragma once

#include "containers/Satzliste.h"
#include "model/Abhaengigkeit.h"
#include "model/SingleBasistyp.h"

#include <cstdint>

namespace korvintal {

class Aenderungszustand;
class CArchive;
class Objekttabelle;

/// The object-type table of a plan: all object types, keyed by id. It is the root of the change
/// propagation: it has no source, its one dependent is the object table, and an update of it only
/// raises its version and passes the change on.
class Basistyptabelle : public Abhaengigkeit {
public:
    /// The name a type gets when the planner adds it.
    static constexpr const char* kOhneNamen = "ohne Namen";

    /// An empty table of the given plan, without source; its object table registers itself later.
    explicit Basistyptabelle(Aenderungszustand* dokument);

    ~Basistyptabelle() override;

    Basistyptabelle(const Basistyptabelle&) = delete;
    Basistyptabelle& operator=(const Basistyptabelle&) = delete;

    /// Called by the object table's constructor: stores it and makes it this node's dependent.
    void SetzeObjekttabelle(Objekttabelle* objekte);

    /// The plan's object table (the dependent), or null before it registered.
    Objekttabelle* objekttabelle() const { return objekttabelle_; }

    /// All types, newest first; the dialogs edit name, time-unit flag and fields of a record directly.
    Satzliste<SingleBasistyp>& Typen() { return typen_; }

    /// All types, read only.
    const Satzliste<SingleBasistyp>& Typen() const { return typen_; }

    /// The type with this id, or null.
    SingleBasistyp* Finde(std::uint32_t id) { return typen_.Find(id); }

    /// The type with this id, or null (read only).
    const SingleBasistyp* Finde(std::uint32_t id) const { return typen_.Find(id); }

    /// Adds a type under a fresh id at the head of the list, named "ohne Namen", raises the version and
    /// updates the object table; returns the new type.
    SingleBasistyp& NeuerTyp();

    /// Removes the type with this id, raises the version and hands the id on to the object table, which
    /// drops the type's objects (and the set table their leaf sets). An absent id only raises the
    /// version and passes the update on.
    void LoescheTyp(std::uint32_t id);

    /// Writes or reads the type list; after loading the version rises by one, so that the whole chain
    /// recomputes at its next update. Loading replaces the list's contents.
    void Serialize(CArchive& ar);


private:
    // The type table never recomputes anything: all five propagation operations stay empty.
    VorbelegteSatzliste<SingleBasistyp> typen_;
    Objekttabelle* objekttabelle_ = nullptr;
};

}  // namespace korvintal
