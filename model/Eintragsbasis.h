#pragma once

#include <cstdint>

#include "containers/VFarray.h"

namespace korvintal {

/// Conflict mark: the entry collides with another entry, or the requirement ties a set to a time
/// unit a second time.
inline constexpr std::uint16_t kKollision = 1;

/// Conflict mark: the entry's demands cannot all be served in its time slot.
inline constexpr std::uint16_t kUnbesetzbar = 2;

/// An entry ("Eintrag"): one line of work for the planner, a list of member set ids with the marks
/// that the checks, the table view and the planning methods write. Base of the requirement `Gruppe`
/// and of the timetable entry `Stunde`; the member id 0 is a separator line that every computation
/// skips.
class Eintragsbasis {
public:
    /// An empty member list without a buffer and a fresh entry id (NeueEintragsId); all marks 0.
    Eintragsbasis();

    /// As the default constructor, with a member buffer of that many places (0 = none).
    explicit Eintragsbasis(std::uint32_t kapazitaet);

    /// A copy as assignment onto a fresh entry makes it (members, id, conflict marks; the other marks
    /// as for a new entry), without drawing an id.
    Eintragsbasis(const Eintragsbasis& quelle);

    /// Copies the member list, the id and the conflict marks; the protect flag, score, work index and
    /// highlight mark stay the target's own.
    Eintragsbasis& operator=(const Eintragsbasis& quelle);

    virtual ~Eintragsbasis();

    /// The number of lessons to place; 0 for an entry that is no requirement.
    virtual std::uint32_t Gesamtanzahl() const;

    /// Removes the member at position index, the later ones moving down; an index at or beyond the
    /// member count throws VFarray<std::uint32_t>::RangeError and changes nothing.
    virtual void EntferneMitglied(std::uint32_t index);

    /// Sets the member count to 0.
    virtual void LeereMitglieder();

    /// The key of the entry in its store: its id.
    std::uint32_t Schluessel() const { return id_; }

    /// The unique entry id.
    std::uint32_t Id() const { return id_; }
    /// Replaces the id (loading, copies under a new id).
    void SetzeId(std::uint32_t id) { id_ = id; }

    /// The member set ids in the planner's order (0 = separator line).
    VFarray<std::uint32_t>& Mitglieder() { return mitglieder_; }
    /// The member set ids, read only.
    const VFarray<std::uint32_t>& Mitglieder() const { return mitglieder_; }
    /// The number of members, separators included.
    std::uint32_t Mitgliederzahl() const { return mitglieder_.count(); }
    /// Member i; RangeError at or beyond the count.
    std::uint32_t Mitglied(std::uint32_t i) const { return mitglieder_[i]; }

    /// Whether the planner protected the entry against LoescheUngeschuetzte and the methods.
    bool IstGeschuetzt() const { return geschuetzt_ != 0; }
    /// Sets (1) or clears (0) the protect flag.
    void SetzeGeschuetzt(std::uint8_t flag) { geschuetzt_ = flag; }

    /// The conflict marks: kKollision, kUnbesetzbar; the view crosses an entry out above 1.
    std::uint16_t Konfliktmarken() const { return konfliktmarken_; }
    /// Replaces the conflict marks.
    void SetzeKonfliktmarken(std::uint16_t marken) { konfliktmarken_ = marken; }
    /// Adds marks (bitwise or).
    void MarkiereKonflikt(std::uint16_t marken) { konfliktmarken_ = static_cast<std::uint16_t>(konfliktmarken_ | marken); }

    /// The satisfaction of a timetable entry: mean rating of its member pairs times 100, or -300;
    /// negative is good.
    std::int32_t Wertung() const { return wertung_; }
    /// Replaces the score.
    void SetzeWertung(std::int32_t wertung) { wertung_ = wertung; }

    /// Scratch number of the planning methods.
    std::uint32_t Arbeitsindex() const { return arbeitsindex_; }
    /// Sets the scratch number.
    void SetzeArbeitsindex(std::uint32_t index) { arbeitsindex_ = index; }

    /// Display mark of the table layout, drawn as a highlight frame.
    std::uint8_t Hervorhebung() const { return hervorhebung_; }
    /// Sets the display mark.
    void SetzeHervorhebung(std::uint8_t marke) { hervorhebung_ = marke; }

protected:
    VFarray<std::uint32_t> mitglieder_;
    std::uint32_t id_;
    std::uint8_t geschuetzt_ = 0;
    std::uint16_t konfliktmarken_ = 0;
    std::int32_t wertung_ = 0;
    std::uint32_t arbeitsindex_ = 0;
    std::uint8_t hervorhebung_ = 0;
};

}  // namespace korvintal
