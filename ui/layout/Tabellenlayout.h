#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "containers/VFarray.h"
#include "model/Ansichtsbasis.h"
#include "ui/layout/Tabellenzelle.h"

namespace korvintal {

class Eintragsbasis;
class Eintragsspeicher;
class Mengentabelle;
class Plandaten;
class Set;

/// The most cells a grid may have; a larger definition loses its column and row levels.
inline constexpr std::uint32_t kZellbudget = 446428;

/// The table layout of a table window: turns the window's own view definition (its Ansichtsbasis
/// part) and one entry store into a grid of cells. A grid column stands for one combination of the
/// members of the column levels, level 0 most significant; rows likewise; pages and highlight
/// combinations are numbered the same way over their levels. An entry stands in every cell whose
/// column and row members are related to one of its members (the containment relation of the set
/// table), and only when the current page's members are related too. Drawing, printing, the mouse and
/// key handlers and the editing commands all read this one grid.
class Tabellenlayout : public Ansichtsbasis {
public:
    /// The four kinds of header level, in the order in which an entry's members are matched.
    enum Art : std::uint32_t { kSpalten = 0, kZeilen = 1, kAuswahl = 2, kHilight = 3 };

    /// An empty definition, no source, no cells: one allocated empty row, columns and rows 0, every
    /// level count 1, both positions 0, largest cell 10, no conflict location.
    Tabellenlayout();
    ~Tabellenlayout() override;

    Tabellenlayout(const Tabellenlayout&) = delete;
    Tabellenlayout& operator=(const Tabellenlayout&) = delete;

    /// Checks the definition (nothing to check).
    void AssertValid() const override;

    /// After the view-definition dialog edited this layout's definition: a build for stamp 0.
    void Aktualisiere() override;

    /// Binds the layout to the store it shows and to the plan whose change bookkeeping decides
    /// between a full and an incremental build (null plan: every build is full). The view calls it
    /// before every layout update.
    void SetzeQuelle(Eintragsspeicher* quelle, const Plandaten* plan);

    /// Rebuilds the grid. stand is the plan's change counter at the caller's last build. The build
    /// re-places only the entry recorded by the plan's MerkeAenderung when this layout holds a valid
    /// build for the same definition, positions and store, made at stand, and the one recorded change
    /// is all that happened since; the result is then the same as that of a full build. Otherwise
    /// every entry is placed anew. The page and highlight positions return to 0 when they run past
    /// the last combination; stale set ids of the definition become 0, and a grid beyond the cell
    /// budget loses its column and row sets.
    void BaueTabelle(std::uint32_t stand);

    /// The cell at (spalte, zeile), made on first use; the caller keeps spalte < Spalten() and
    /// zeile < Zeilen() (std::out_of_range otherwise).
    Tabellenzelle* HoleZelle(std::uint32_t spalte, std::uint32_t zeile);

    /// Deletes every cell, every row and the row table.
    void LoescheZellen();

    /// Makes a row table of the allocated rows, all still without cells.
    void LegeZeilenAn();

    /// The number of grid columns: the product of the column levels' counts.
    std::uint32_t Spalten() const { return spalten_; }

    /// The number of grid rows: the product of the row levels' counts.
    std::uint32_t Zeilen() const { return zeilen_; }

    /// The largest number of entries in one cell (at least 1 after a build).
    std::uint32_t GroessteZelle() const { return groessteZelle_; }

    /// Raises or sets the largest cell count (the paste command does, for its placeholder).
    void SetzeGroessteZelle(std::uint32_t anzahl) { groessteZelle_ = anzahl; }

    /// The number of members of level k of a kind (1 for a level without a set).
    std::uint32_t Anzahl(Art art, std::uint32_t k) const { return anzahl_[art][k]; }

    /// The members of level k of a kind, in order (empty for a level without a set).
    const VFarray<Set*>& Mitglieder(Art art, std::uint32_t k) const { return mitglieder_[art][k]; }

    /// The number of the page shown, counted over all combinations of the page members.
    std::uint32_t Seitenposition() const { return seitenposition_; }

    /// Chooses the page shown at the next build.
    void SetzeSeitenposition(std::uint32_t position) { seitenposition_ = position; }

    /// The number of the highlight combination in force.
    std::uint32_t Hilightposition() const { return hilightposition_; }

    /// Chooses the highlight combination of the next build.
    void SetzeHilightposition(std::uint32_t position) { hilightposition_ = position; }

    /// The name of the current page's member of page level k; empty for a level without a set.
    const std::string& Seitenbeschriftung(std::uint32_t k) const { return seitenbeschriftung_[k]; }

    /// The row of the last placed entry with conflict marks; -1 = none.
    std::int32_t Konfliktzeile() const { return konfliktzeile_; }

    /// Its column; -1 = none.
    std::int32_t Konfliktspalte() const { return konfliktspalte_; }

    /// Its index in that cell; -1 = none.
    std::int32_t Konfliktindex() const { return konfliktindex_; }

    /// The store shown, or null.
    Eintragsspeicher* Quelle() const { return quelle_; }

    /// The set table of the store shown, or null.
    Mengentabelle* Mengen() const { return mengen_; }

    /// Whether the grid is the result of a build of the current definition, positions and store.
    bool HatGueltigenAufbau() const;

private:
    struct Platzierung;

    // The level counts and positions that a build starts from.
    struct Ausgangslage {
        std::uint32_t anzahl[4][kAnsichtsebenen];
        std::uint32_t seitenposition;
        std::uint32_t hilightposition;
    };

    std::array<std::uint32_t, kAnsichtsebenen>& Ids(Art art);
    bool KannInkrementellBauen(std::uint32_t stand) const;
    void BerechneDimensionen(bool voll);
    void BereinigeIds();
    void FuelleEbenen();
    void BeschrifteSeite();
    void BaueZellenNeu();
    void EntferneAusZellen(std::uint32_t id);
    void BereiteMarkenVor();
    void PlatziereAlle();
    void PlatziereEinen(std::uint32_t id);
    void Platziere(Eintragsbasis& eintrag, const std::unordered_set<std::uint32_t>* vorher);
    void PlatziereInZellen(Platzierung& p, std::uint32_t ebene, std::uint64_t spalte, std::uint64_t zeile);
    void SchreibeInZelle(Platzierung& p, std::uint32_t spalte, std::uint32_t zeile);
    void SucheKonflikt();
    static std::uint64_t Produkt(const std::uint32_t (&anzahl)[kAnsichtsebenen]);
    Ausgangslage MerkeAusgangslage() const;
    void SetzeAusgangslage(const Ausgangslage& lage);
    void MerkeAufbau();

    std::vector<std::unique_ptr<std::vector<std::unique_ptr<Tabellenzelle>>>> zeilentabelle_;
    std::uint32_t spalten_ = 0;
    std::uint32_t zeilen_ = 0;
    std::uint32_t groessteZelle_ = 10;
    std::uint32_t zugewieseneSpalten_ = 1;
    std::uint32_t zugewieseneZeilen_ = 1;
    std::uint32_t anzahl_[4][kAnsichtsebenen];
    std::uint32_t seitenposition_ = 0;
    std::uint32_t hilightposition_ = 0;
    Eintragsspeicher* quelle_ = nullptr;
    Mengentabelle* mengen_ = nullptr;
    const Plandaten* plan_ = nullptr;
    std::string seitenbeschriftung_[kAnsichtsebenen];
    VFarray<Set*> mitglieder_[4][kAnsichtsebenen];
    std::int32_t konfliktzeile_ = -1;
    std::int32_t konfliktspalte_ = -1;
    std::int32_t konfliktindex_ = -1;

    // What the grid was built from, so that an incremental build is taken only where it gives the
    // same grid as a full one.
    bool gueltig_ = false;
    Ansichtsbasis gebauteDefinition_;
    Eintragsspeicher* gebauteQuelle_ = nullptr;
    std::uint32_t gebauteSeitenposition_ = 0;
    std::uint32_t gebauteHilightposition_ = 0;
    std::uint32_t gebauterStand_ = 0;
    std::uint32_t gebauteMengenversion_ = 0;
    std::uint32_t gebauteMengenzahl_ = 0;
    // Per placed entry the cell (row x columns + column) of its last placement in placement order,
    // from which an incremental build finds the conflict location that a full build would report.
    std::unordered_map<std::uint32_t, std::uint32_t> letzterPlatz_;
};

}  // namespace korvintal
