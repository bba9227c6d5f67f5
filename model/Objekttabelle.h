#pragma once

#include "containers/Satzliste.h"
#include "model/Abhaengigkeit.h"
#include "model/Stammdatumstyp.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace korvintal {

class Aenderungszustand;
class Basistyptabelle;
class CArchive;
class Mengentabelle;

/// The object table of a plan: all objects, keyed by id. Its source in the change propagation is the
/// object-type table, its dependent the set table, which derives one leaf set from every object.
/// When the types change, it drops the objects whose type no longer exists.
class Objekttabelle : public Abhaengigkeit {
public:
    /// The name an object gets when the planner adds it.
    static constexpr const char* kOhneNamen = "ohne Namen";

    /// The most characters (code points) the objects dialog takes for a Kürzel.
    static constexpr std::uint32_t kKuerzelZeichen = 5;

    /// An empty table of the given plan with the type table as its source; registers itself as the
    /// type table's object table.
    Objekttabelle(Basistyptabelle* typen, Aenderungszustand* dokument);

    ~Objekttabelle() override;

    Objekttabelle(const Objekttabelle&) = delete;
    Objekttabelle& operator=(const Objekttabelle&) = delete;

    /// Stores the dependent set table; its constructor calls this and makes itself dependent 1 with Verbinde.
    void SetzeMengentabelle(Mengentabelle* mengen) { mengentabelle_ = mengen; }

    /// The dependent set table, or null before it registered.
    Mengentabelle* mengentabelle() const { return mengentabelle_; }

    /// The source: the plan's object-type table.
    Basistyptabelle* Typtabelle() const { return typtabelle_; }

    /// All objects, newest first.
    Satzliste<Stammdatumstyp>& Objekte() { return objekte_; }

    /// All objects, read only.
    const Satzliste<Stammdatumstyp>& Objekte() const { return objekte_; }

    /// The object with this id, or null.
    Stammdatumstyp* Finde(std::uint32_t id) { return objekte_.Find(id); }

    /// The object with this id, or null (read only).
    const Stammdatumstyp* Finde(std::uint32_t id) const { return objekte_.Find(id); }

    /// Inserts a copy of the object under its own id and returns that id; an id already present throws
    /// Satzliste<Stammdatumstyp>::Duplicate. Neither raises the version nor propagates: the caller
    /// (the import) does that.
    std::uint32_t FuegeHinzu(const Stammdatumstyp& objekt);

    /// Adds an object of the given type under a fresh id, named "ohne Namen" with an empty Kürzel, and
    /// raises the version; returns null (and changes nothing) when no type has this id. Like every
    /// edit below it marks the plan modified.
    Stammdatumstyp* NeuesObjekt(std::uint32_t typId);

    /// Removes the object with this id (an absent id is ignored) and raises the version.
    void LoescheObjekt(std::uint32_t id);

    /// Renames an object of this table and raises the version.
    void AendereName(Stammdatumstyp& objekt, std::string name);

    /// Sets the Kürzel of an object of this table to the first 5 characters of the text and raises the version.
    void AendereKuerzel(Stammdatumstyp& objekt, std::string_view kuerzel);

    /// Stores a typed value in field i of an object of this table: a "Text" field takes the text, a
    /// "Zahl" field its number (Data::ZahlAusText); other kinds, a missing type or field are left alone.
    /// Marks the plan modified but does not raise the version.
    void SetzeWerttext(Stammdatumstyp& objekt, std::uint32_t i, std::string_view text);

    /// Stores a check-box state in field i of an object of this table when that field is a "Checkbox"
    /// field. Marks the plan modified but does not raise the version.
    void SetzeCheckbox(Stammdatumstyp& objekt, std::uint32_t i, bool angekreuzt);

    /// Writes or reads the object list, then the reserved text; after loading the version rises by one.
    /// Loading replaces the list's contents.
    void Serialize(CArchive& ar);


protected:
    /// After a change of the types: drops every object whose type id is the removed type id, or names
    /// no type of the type table; then raises the version. The set table is updated with pass-on id 0.
    void Neuberechnen(std::uint32_t id) override;

private:
    void Geaendert();
    void MarkiereDokument();

    std::string reserviert_;
    Basistyptabelle* typtabelle_;
    VorbelegteSatzliste<Stammdatumstyp> objekte_;
    Mengentabelle* mengentabelle_ = nullptr;
};

}  // namespace korvintal
