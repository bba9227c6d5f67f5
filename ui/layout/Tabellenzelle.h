#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvintal {

/// One cell of a table window's grid: the entries placed there, in placement order, each with its
/// two short text lines and its id, and the fits mark of the idle placement check.
class Tabellenzelle {
public:
    /// An empty cell with room for two entries; fits mark 1.
    Tabellenzelle();

    /// Appends an entry with its two text lines and returns its index in the cell.
    std::uint32_t FuegeEintragHinzu(std::string erste, std::string zweite, std::uint32_t id);

    /// Puts an entry at position index (at most the count), the later ones moving up one place.
    void FuegeEintragEin(std::uint32_t index, std::string erste, std::string zweite, std::uint32_t id);

    /// Removes the entry at position index; an index at or beyond the count is ignored.
    void EntferneEintrag(std::uint32_t index);

    /// Empties the cell and makes room for n entries.
    void Reserviere(std::uint32_t n);

    /// The number of entries placed in the cell.
    std::uint32_t Anzahl() const { return static_cast<std::uint32_t>(eintraege_.size()); }

    /// The first text line of entry i (i below the count).
    const std::string& ErsteZeile(std::uint32_t i) const;

    /// The second text line of entry i (i below the count).
    const std::string& ZweiteZeile(std::uint32_t i) const;

    /// The id of entry i (i below the count).
    std::uint32_t EintragsId(std::uint32_t i) const;

    /// 1 when an entry of the copy buffer could be placed here (written by the idle check).
    std::uint8_t Passt() const { return passt_; }

    /// Sets the fits mark.
    void SetzePasst(std::uint8_t passt) { passt_ = passt; }

private:
    struct Eintrag {
        std::string erste;
        std::string zweite;
        std::uint32_t id;
    };

    std::vector<Eintrag> eintraege_;
    std::uint8_t passt_ = 1;
};

}  // namespace korvintal
