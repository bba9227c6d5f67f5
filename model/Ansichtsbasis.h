#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvintal {

class CArchive;

/// The number of header levels per kind of a view definition.
inline constexpr std::uint32_t kAnsichtsebenen = 3;

/// A view definition ("Ansicht"): for up to three header levels each, the sets laid out along the
/// columns ("horizontal") and the rows ("vertikal"), the sets whose members choose the page shown
/// ("Auswahl") and those whose members decide which entries are highlighted ("Hilight"), plus a name.
/// The plan keeps a list of named definitions (the standard views); every table window owns one
/// inside its table layout. A set id of 0 means "no set at this level".
class Ansichtsbasis {
public:
    /// All twelve set ids 0, all six flags 0, empty name.
    Ansichtsbasis();

    /// Copies the twelve ids, the six flags and the name.
    Ansichtsbasis(const Ansichtsbasis& quelle);

    /// Copies the twelve ids, the six flags and the name (never the layout built from them).
    Ansichtsbasis& operator=(const Ansichtsbasis& quelle);

    /// Virtual so that a definition held through its base is destroyed whole.
    virtual ~Ansichtsbasis();

    /// Checks the definition (nothing to check in the base).
    virtual void AssertValid() const;

    /// Called by the view-definition dialog on the definition it edited, after it closed; a table
    /// layout rebuilds its grid here, the base does nothing.
    virtual void Aktualisiere();

    /// Writes or reads the view record of the plan file: per level 0..2 the column, row, highlight
    /// and page set ids, the page and highlight expand flags (u32 each, any nonzero flag read as 1),
    /// then the name.
    void Serialize(CArchive& ar);

    /// Whether the sets and flags are the same as those of the other definition (the name aside).
    bool GleicheEbenen(const Ansichtsbasis& andere) const;

    /// Per level, the set laid out along the columns ("horizontal").
    std::array<std::uint32_t, kAnsichtsebenen> horizontal{};
    /// Per level, the set laid out along the rows ("vertikal").
    std::array<std::uint32_t, kAnsichtsebenen> vertikal{};
    /// Per level, the set of the highlight levels ("Hilight").
    std::array<std::uint32_t, kAnsichtsebenen> hilight{};
    /// Per level, the set of the page levels ("Auswahl").
    std::array<std::uint32_t, kAnsichtsebenen> auswahl{};
    /// Per page level: 1 = the level runs through the members of its set, 0 = the set itself is the
    /// level's only member.
    std::array<std::uint8_t, kAnsichtsebenen> auswahlErweitern{};
    /// The same for the highlight levels.
    std::array<std::uint8_t, kAnsichtsebenen> hilightErweitern{};
    /// The name of a standard view; empty for a window's own definition that was never named.
    std::string name;
};

}  // namespace korvintal
