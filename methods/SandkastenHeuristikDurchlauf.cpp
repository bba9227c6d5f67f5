// The slot pass of the sandbox heuristic: weights, assignment and commit of one time slot, the full
// pass of a step and the restart pass of the tabu search with filter. The repair is in
// SandkastenHeuristikReparatur.cpp.
#include <algorithm>
#include <cassert>
#include <limits>

#include "methods/SandkastenHeuristik.h"
#include "methods/Zuordnung.h"
#include "model/Aenderungszustand.h"
#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"
#include "platform/core/Zufall.h"

namespace korvintal {

namespace {

// Weights stay well inside int; the realistic sums are far below this bound.
constexpr std::int64_t kHoechstesGewicht = std::numeric_limits<std::int32_t>::max() / 4;

// The upper end is cut to kHoechstesGewicht, 536870911, while the lower end is the int32 minimum
// itself. Callers add up in 64 bits and narrow only here, so no sum wraps.
int Begrenzt(std::int64_t wert) {
    return static_cast<int>(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(), kHoechstesGewicht));
}

}  // namespace

bool SandkastenHeuristik::HatOffene(std::uint32_t b, std::uint32_t a) const {
    // The choice of a pair without lessons is 0, so the position is checked before it is read.
    const std::vector<Paarstunde>& paar = paare_[static_cast<std::size_t>(b) * n_ + a];
    const std::uint32_t k = wahl_[static_cast<std::size_t>(b) * n_ + a];
    return k < paar.size() && paar[k].rest > 0;
}

// Slots from position p on, the current one included, minus the hours still unplanned for the
// object: 30 slots, p = 10 and 18 hours leave 2 to spare. 0 means every remaining slot is needed.
// The result is signed because it goes negative when the hours outnumber the slots.
std::int64_t SandkastenHeuristik::SchlupfA(std::uint32_t a, std::uint32_t p) const {
    return static_cast<std::int64_t>(slots_.size()) - unverplantA_[a] - p;
}

std::int64_t SandkastenHeuristik::SchlupfB(std::uint32_t b, std::uint32_t p) const {
    return static_cast<std::int64_t>(slots_.size()) - unverplantB_[b] - p;
}

void SandkastenHeuristik::VerbucheStunde(std::uint32_t b, std::uint32_t a, std::uint32_t k) {
    Paarstunde& stunde = PaarVon(b, a)[k];
    if (unverplantB_[b] > 0) --unverplantB_[b];
    if (unverplantA_[a] > 0) --unverplantA_[a];
    for (const Mitglied& mitglied : lektionen_[stunde.lektion].mitglieder) {
        std::uint32_t& last = last_[mitglied.position];
        // Takes off at most what is left, so the unsigned load stops at 0 instead of wrapping.
        last -= std::min(last, mitglied.anzahl);
    }
    // This count has no floor, so callers must pass a choice whose rest is above 0; both commit
    // paths check that first.
    --stunde.rest;
}

Stunde SandkastenHeuristik::Probeeintrag(std::uint32_t vorgabe) const {
    Stunde probe(probevorlage_);
    probe.SetzeVorgabe(vorgabe);
    return probe;
}

void SandkastenHeuristik::SortiereSlots() {
    // Largest key first; a stable sort keeps the set-list order among equal keys, so the first pass
    // runs in that order.
    std::stable_sort(slots_.begin(), slots_.end(),
                     [](const Slot& x, const Slot& y) { return x.schluessel > y.schluessel; });
}

// Reads gewichte_ and leaves in zuordnung_ the A column of each B row. PlatziereSlot may still
// change both the assignment and wahl_ before the slot is committed.
void SandkastenHeuristik::Ordne() {
    if (n_ > 0) {
        BerechneZuordnung(*gewichte_, zuordnung_.data());
    }
}

// One full pass. A return of 0 is reserved for the unprepared case; otherwise the result is the
// number of collisions plus 1.
std::int32_t SandkastenHeuristik::Schritt(std::int32_t, std::int32_t) {
    if (!vorbereitet_) {
        return 0;
    }
    // Must come before LoescheUngeschuetzte, so that the first pass still finds the timetable with
    // its unprotected entries.
    if (durchlaeufe_ == 0) {
        SichereStundenplan();
    }
    ++durchlaeufe_;
    SetzeDurchlaufZurueck();
    stundenplan_->LoescheUngeschuetzte(true);
    // UebernimmSlot leaves in each key the number of unserved lessons it had to keep, so slots
    // that went badly are filled earlier, while their objects still have more lessons to choose
    // from.
    SortiereSlots();
    for (std::uint32_t p = 0; p < slots_.size(); ++p) {
        // p is the place in this pass and changes with the sorting; index travels with the slot,
        // so letztePaarung_ keeps referring to the same slot across passes.
        BerechneGewichte(slots_[p].set, p, slots_[p].index);
        Ordne();
        PlatziereSlot(slots_[p].set);
        UebernimmSlot(slots_[p], p);
    }
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    stundenplan_->Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    // The cap leaves room for the 1 added on return: 0x7FFFFFFE + 1 is still the largest int32.
    const auto wert = static_cast<std::int32_t>(std::min<std::uint32_t>(kollisionen, 0x7FFFFFFEu));
    ProtokolliereWert(wert);
    return wert + 1;
}

std::uint32_t SandkastenHeuristik::BerechneDringlichkeit(const Set* slot, const Lektion& lektion,
                                                          std::uint32_t verbleibend) {
    bool ueberlastet = false;
    for (const Mitglied& mitglied : lektion.mitglieder) {
        // The division rounds down: with 10 slots remaining and setAnzahl 2, a load of 21 gives 10
        // and passes, while 22 gives 11 and counts as overloaded. Members with setAnzahl 0 are
        // skipped, which also avoids dividing by zero.
        if (mitglied.setAnzahl > 0 && last_[mitglied.position] / mitglied.setAnzahl > verbleibend) {
            ueberlastet = true;
        }
    }
    std::uint64_t summe = 0;
    for (const Set* element : lektion.elemente) {
        summe += static_cast<std::uint64_t>(4 - mengen_->Bewertung(slot, element));
    }
    std::uint32_t ergebnis =
        lektion.elemente.empty() ? 0 : static_cast<std::uint32_t>(summe * 100 / lektion.elemente.size());
    return ueberlastet ? ergebnis + 5000 : ergebnis;
}

// Sets up everything the rest of the slot works from: the weight of each pair, the lesson it
// stands for in wahl_, and the large weight from which PlatziereSlot prices its moves.
void SandkastenHeuristik::BerechneGewichte(const Set* slot, std::uint32_t p, std::uint32_t slotIndex) {
    Matrix<int>& w = *gewichte_;
    const std::uint32_t verbleibend = AnzahlSlots() - p;
    std::int64_t summe = 0;
    for (std::uint32_t b = 0; b < n_; ++b) {
        for (std::uint32_t a = 0; a < n_; ++a) {
            const std::vector<Paarstunde>& paar = PaarVon(b, a);
            std::int64_t bestes = 0;
            std::uint32_t gewaehlt = 0;
            for (std::uint32_t k = 0; k < paar.size(); ++k) {
                if (paar[k].rest == 0) continue;
                // The added 1 keeps a pending lesson above 0 even without elements, so weight 0
                // marks a pair with nothing left to place.
                const std::int64_t u = BerechneDringlichkeit(slot, lektionen_[paar[k].lektion], verbleibend) + 1;
                if (u >= bestes) {  // the last of equal values wins
                    bestes = u;
                    gewaehlt = k;
                }
            }
            w(b, a) = Begrenzt(bestes);
            wahl_[static_cast<std::size_t>(b) * n_ + a] = gewaehlt;
            summe += bestes;
        }
    }
    for (std::uint32_t b = 0; b < n_; ++b) {
        const std::int32_t c = letztePaarung_[static_cast<std::size_t>(slotIndex) * n_ + b];
        // The pairing this slot kept in the previous pass gets 100 more, as much as one point of
        // average rating, but only if it still has a pending lesson.
        if (c != -1 && w(b, static_cast<std::uint32_t>(c)) != 0) {
            w(b, static_cast<std::uint32_t>(c)) = Begrenzt(std::int64_t{w(b, static_cast<std::uint32_t>(c))} + 100);
        }
    }
    // More than a whole assignment can collect otherwise: each row gains at most 100 for the last
    // pairing and twice 50 for tight slack. With n_ = 2 and summe = 600 that is at most 1000,
    // against 1001 here, so a pair without slack takes precedence.
    const std::int64_t ohneSchlupf = summe + 1 + 200 * std::int64_t{n_};
    for (std::uint32_t b = 0; b < n_; ++b) {
        for (std::uint32_t a = 0; a < n_; ++a) {
            std::int64_t gewicht = w(b, a);
            for (const std::int64_t s : {SchlupfB(b, p), SchlupfA(a, p)}) {
                if (s == 0 && gewicht > 0) gewicht += ohneSchlupf;
                // The nearer the slack is to 0, the larger the bonus: 50 at 0, 5 at 9, nothing
                // from 10 on. B and A each contribute, and a pair of weight 0 stays at 0.
                if (s >= 0 && s < 10 && gewicht > 0) gewicht += (10 - s) * 5;
            }
            w(b, a) = Begrenzt(gewicht);
        }
    }
    // Exceeds any single weight, even one with the no-slack bonus from both sides, so the costs
    // PlatziereSlot forms by subtracting a weight stay positive. It reads a negative cost as no
    // connection.
    grossesGewicht_ = (summe + 200 * std::int64_t{n_}) * 4 + 4;
}

// Commits in two rounds: all pairs are entered and optimised together, then unserved entries that
// can wait are removed and the rest booked. The second optimisation runs on what remains.
void SandkastenHeuristik::UebernimmSlot(Slot& slot, std::uint32_t p) {
    slot.schluessel = 0;
    std::vector<std::uint32_t> neu(n_, 0);
    Satzliste<Stunde>& eintraege = stundenplan_->Eintraege();
    for (std::uint32_t b = 0; b < n_; ++b) {
        const std::uint32_t a = zuordnung_[b];
        std::int32_t& letzte = letztePaarung_[static_cast<std::size_t>(slot.index) * n_ + b];
        if (!HatOffene(b, a)) {
            letzte = -1;
            continue;
        }
        letzte = static_cast<std::int32_t>(a);
        const Lektion& lektion = lektionen_[PaarVon(b, a)[wahl_[static_cast<std::size_t>(b) * n_ + a]].lektion];
        const std::uint32_t id = stundenplan_->Neu(lektion.id);
        // Marks entries whose B or A object has no slack, which must stay even if unserved. The
        // slack has to be read now, because VerbucheStunde lowers the unplanned counts it is
        // computed from.
        eintraege.Find(id)->SetzeOptionsmarke(SchlupfB(b, p) == 0 || SchlupfA(a, p) == 0 ? 1 : 0);
        stundenplan_->NeuesMitglied(id, slot.set->Id(), 1, 0);
        for (const Mitglied& mitglied : lektion.mitglieder) {
            if (mitglied.setAnzahl == 0) {
                stundenplan_->NeuesMitglied(id, mitglied.set->Id(), 1, 0);
            }
        }
        neu[b] = id;
    }
    stundenplan_->OptimiereZeitslot(slot.set, true, true, nullptr, nullptr, nullptr);
    for (std::uint32_t b = 0; b < n_; ++b) {
        // An entry that can no longer be found by its id is passed over without booking, so its
        // hour stays pending.
        const Stunde* eintrag = neu[b] != 0 ? eintraege.Find(neu[b]) : nullptr;
        if (eintrag == nullptr) continue;
        if (eintrag->Konfliktmarken() > 1 && eintrag->Optionsmarke() == 0) {
            // Unserved while its objects still have room later: tried again in another slot.
            stundenplan_->Loesche(neu[b]);
            letztePaarung_[static_cast<std::size_t>(slot.index) * n_ + b] = -1;
            continue;
        }
        if (eintrag->Konfliktmarken() > 1) {
            ++slot.schluessel;
        }
        const std::uint32_t a = zuordnung_[b];
        // Booked only for entries that stay; a lesson removed above keeps its rest and competes
        // again in the later slots of this pass.
        VerbucheStunde(b, a, wahl_[static_cast<std::size_t>(b) * n_ + a]);
    }
    stundenplan_->OptimiereZeitslot(slot.set, true, false, nullptr, nullptr, nullptr);
    if (Aenderungszustand* dokument = stundenplan_->Dokument()) {
        dokument->ErhoeheAenderungszaehler();
    }
}

// Rebuilds the placement column by column with the same weigh, assign and repair sequence as
// Schritt, but writes the result into belegung instead of creating timetable entries.
std::int32_t SandkastenHeuristik::StarteNeu(std::int32_t, std::int32_t, Matrix<short>& belegung) {
    if (!vorbereitet_) {
        return 1;
    }
    SetzeDurchlaufZurueck();
    // Each lesson's row in the placement, as the tabu search numbered the requirements; a requirement
    // that is gone or numbered outside the matrix has none.
    zeilen_.assign(lektionen_.size(), kKeinIndex);
    for (std::size_t i = 0; i < lektionen_.size(); ++i) {
        if (const Gruppe* gruppe = vorgaben_->Gruppen().Find(lektionen_[i].id)) {
            if (gruppe->Arbeitsindex() < belegung.rows()) zeilen_[i] = gruppe->Arbeitsindex();
        }
    }
    // A running balance per pair over the whole pass: each pending lesson the old placement holds
    // in a slot adds 1, each committed hour takes 1 off. An hour that loses its slot can so be
    // made up in a later one.
    Matrix<short> zaehler(n_, n_);
    for (Slot& slot : slots_) {
        // Random keys shuffle the slot order, so restarts from the same placement can end
        // differently.
        slot.schluessel = Zufall() % 1000;
    }
    SortiereSlots();
    const std::uint32_t zeilen = std::min(vorgaben_->Anzahl(), belegung.rows());
    for (std::uint32_t p = 0; p < slots_.size(); ++p) {
        const Set* set = slots_[p].set;
        BerechneNeustartGewichte(set, p, belegung, zaehler);
        Ordne();
        PlatziereSlot(set);
        const std::uint32_t spalte = set->Laufnummer();
        if (spalte >= belegung.cols()) continue;
        // Cleared only now, because BerechneNeustartGewichte has just read the old column; the
        // columns of later slots still hold the old placement.
        for (std::uint32_t r = 0; r < zeilen; ++r) belegung(r, spalte) = 0;
        for (std::uint32_t b = 0; b < n_; ++b) {
            const std::uint32_t a = zuordnung_[b];
            // A pair is committed only with a positive weight and either hours left in its balance
            // or a side whose slack is exactly 0.
            if ((*gewichte_)(b, a) <= 0 || (zaehler(b, a) <= 0 && SchlupfB(b, p) != 0 && SchlupfA(a, p) != 0)) {
                continue;
            }
            const std::uint32_t k = wahl_[static_cast<std::size_t>(b) * n_ + a];
            const std::vector<Paarstunde>& paar = PaarVon(b, a);
            if (k >= paar.size() || paar[k].rest == 0) continue;
            zaehler(b, a) = static_cast<short>(zaehler(b, a) - 1);
            // A lesson without a row is not written but is still booked, so the slack of its
            // objects stays correct for later slots.
            if (const std::uint32_t zeile = zeilen_[paar[k].lektion]; zeile < zeilen) belegung(zeile, spalte) = 1;
            VerbucheStunde(b, a, k);
        }
    }
    return 1;
}

void SandkastenHeuristik::BerechneNeustartGewichte(const Set* slot, std::uint32_t p, const Matrix<short>& belegung,
                                                   Matrix<short>& zaehler) {
    Matrix<int>& w = *gewichte_;
    const std::uint32_t verbleibend = AnzahlSlots() - p;
    const std::uint32_t spalte = slot->Laufnummer();
    std::int64_t summe = 0;
    for (std::uint32_t b = 0; b < n_; ++b) {
        for (std::uint32_t a = 0; a < n_; ++a) {
            const std::vector<Paarstunde>& paar = PaarVon(b, a);
            std::int64_t bestes = 0;
            std::uint32_t gewaehlt = 0;
            for (std::uint32_t k = 0; k < paar.size(); ++k) {
                if (paar[k].rest == 0) continue;
                std::int64_t u = BerechneDringlichkeit(slot, lektionen_[paar[k].lektion], verbleibend) + 1;
                const std::uint32_t zeile = zeilen_[paar[k].lektion];
                if (zeile != kKeinIndex && spalte < belegung.cols() && belegung(zeile, spalte) >= 1) {
                    // Far above the ordinary urgencies, so a lesson the old placement holds in
                    // this slot wins its pair.
                    u += 100000;
                    zaehler(b, a) = static_cast<short>(zaehler(b, a) + 1);
                }
                if (u > bestes) {  // the first of equal values wins
                    bestes = u;
                    gewaehlt = k;
                }
            }
            w(b, a) = Begrenzt(bestes);
            wahl_[static_cast<std::size_t>(b) * n_ + a] = gewaehlt;
            summe += bestes;
        }
    }
    const std::int64_t ohneSchlupf = summe + 1 + 200 * std::int64_t{n_};
    for (std::uint32_t b = 0; b < n_; ++b) {
        for (std::uint32_t a = 0; a < n_; ++a) {
            if (w(b, a) <= 0) continue;
            // With a balance of 0 the pair loses its own weight and can come back only through the
            // no-slack bonus below, which counts twice when both sides are out of slack.
            std::int64_t gewicht = zaehler(b, a) == 0 ? 0 : w(b, a);
            if (SchlupfB(b, p) <= 0) gewicht += ohneSchlupf;
            if (SchlupfA(a, p) <= 0) gewicht += ohneSchlupf;
            w(b, a) = Begrenzt(gewicht);
        }
    }
    grossesGewicht_ = (summe + 200 * std::int64_t{n_}) * 4 + 4;
}

}  // namespace korvintal
