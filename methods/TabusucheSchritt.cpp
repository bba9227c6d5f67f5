// One move of the tabu search: choose a slot, score every move of one of its lessons into another
// slot, apply the best one; and the slot check that every move runs on the slots it changes.
//
// The scores are 32-bit values that may wrap round, compared as unsigned or as signed numbers by
// rule. They are computed in 64 bits and cut down to 32 bits only where they are compared, which
// gives the same values as 32-bit arithmetic without overflowing a signed type.

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdlib>

#include "methods/Tabusuche.h"
#include "model/Stundenplan.h"
#include "platform/core/Zufall.h"

namespace korvintal {

namespace {

using u32 = std::uint32_t;
using i64 = std::int64_t;

constexpr u32 kKeinWert = UINT32_MAX;

u32 Bits(i64 wert) { return static_cast<u32>(wert); }
std::int32_t MitVorzeichen(u32 wert) { return static_cast<std::int32_t>(wert); }

}  // namespace

std::int32_t Tabusuche::Schritt(std::int32_t, std::int32_t) {
    if (!vorbereitet_) {
        return 0;
    }
    const i64 p1 = ErsteZahl();
    const i64 p2 = ZweiteZahl();
    ++zaehler_;
    if (phase_ == 0) {
        if (zaehler_ > p1) {
            if (p2 > 0) {
                phase_ = 1;
            }
            zaehler_ = 0;
        }
    } else if (zaehler_ > p2) {
        phase_ = 0;
        zaehler_ = 0;
    }

    // The slot: the oldest, in phase 0 weighed with its unservable demands; the first of equals.
    const u32 t = AnzahlSlots();
    const u32 kostengewicht = phase_ == 0 ? 20 : 0;
    u32 s = t;
    u32 groesster = 0;
    for (u32 i = 0; i < t; ++i) {
        const u32 v = alter_[i] + kosten_[i] * kostengewicht;
        if (v > groesster) {
            groesster = v;
            s = i;
        }
    }
    if (s < t) {
        for (u32& alter : alter_) {
            ++alter;
        }
        alter_[s] = 0;
        Kandidat kandidat;
        PruefeKandidaten(s, kandidat);
        // Without an admitted move the step only lets the clock run.
        if (kandidat.gefunden && (kandidat.wert < kandidat.entnahmewert || (*aktuell_)(kandidat.lektion, s) > 1)) {
            Verschiebe(kandidat.lektion, s, kandidat.ziel);
        } else {
            tabus_->Ticke();
            if (kandidat.gefunden && zaehler_ > 5) {
                Verschiebe(kandidat.lektion, s, kandidat.ziel);
            }
        }
    }
    const auto wert = static_cast<std::int32_t>(std::clamp<i64>(gesamt_, 0, INT32_MAX - 1));
    ProtokolliereWert(wert);
    return wert + 1;
}

void Tabusuche::PruefeKandidaten(u32 s, Kandidat& kandidat) {
    const u32 anzahlLektionen = AnzahlLektionen();
    const u32 anzahlSlots = AnzahlSlots();
    const i64 phase = phase_;
    u32 besterWert = kKeinWert;
    for (u32 l = 0; l < anzahlLektionen; ++l) {
        // A protected entry's hour never leaves its slot.
        if ((*aktuell_)(l, s) < 1 || (*fest_)(l, s) != 0) {
            continue;
        }
        const Lektion& lektion = lektionen_[l];
        const i64 mitglieder = lektion.mitglieder;

        // What taking the lesson out of s gains, and the object marks of s without it.
        probe_.SetCount(0);
        probelektionen_.clear();
        for (u32 k = 0; k < anzahlLektionen; ++k) {
            if (k != l && (*aktuell_)(k, s) >= 1) {
                Probe(k);
            }
        }
        const u32 ohne = Zaehle();
        std::copy(marken_.begin(), marken_.end(), markenEntnahme_.begin());
        const i64 gewinn = static_cast<i64>(kosten_[s]) - ohne;
        const i64 entnahme = mitglieder / 3 - 50000 * phase + 50500 + (*praeferenzen_)(l, s) + Tagesterme(l, s) +
                             Lueckenterme(s, markenEntnahme_, false);

        for (u32 t = 0; t < anzahlSlots; ++t) {
            if ((*aktuell_)(l, t) != 0) {
                continue;
            }
            i64 einfuegen = (*praeferenzen_)(l, t) + 10000 + Tagesterme(l, t);
            einfuegen += mitglieder / 3 - 1000 * gewinn - entnahme + 50000;
            // A cheap bound first: every member already busy in t will likely cost a demand.
            if (besterWert != kKeinWert &&
                MitVorzeichen(Bits(einfuegen + 1000 * static_cast<i64>(BelegteObjekte(l, t)))) >
                    MitVorzeichen(besterWert)) {
                continue;
            }
            probe_.SetCount(0);
            probelektionen_.clear();
            Probe(l);
            bool tabu = false;
            for (u32 k = 0; k < anzahlLektionen; ++k) {
                if (k != l && (*aktuell_)(k, t) != 0) {
                    Probe(k);
                    tabu = tabu || tabus_->IstTabu(l, k);
                }
            }
            const i64 delta = static_cast<i64>(Zaehle()) - kosten_[t];
            // The gap terms of t need the marks of t with the lesson added, which only this check
            // gives; so they join the score here, after the bound.
            einfuegen += Lueckenterme(t, marken_, true);
            const u32 wert = Bits(einfuegen + (1010 - 1000 * phase) * delta + 10 * static_cast<i64>(probe_.count()) +
                                  static_cast<u32>(Zufall()) % anzahlSlots);
            if (tabu) {
                if (phase == 1) {
                    continue;
                }
                const bool erlaubt = delta < gewinn - mitglieder / 2 || gesamt_ + delta - gewinn < besterGesamt_;
                if (!erlaubt) {
                    continue;
                }
            }
            if (wert <= besterWert) {  // a later move wins a tie
                besterWert = wert;
                // The direct-apply test compares with the removal score of the candidate's own lesson.
                kandidat = Kandidat{true, l, t, wert, Bits(entnahme)};
            }
        }
    }
}

void Tabusuche::Verschiebe(u32 l, u32 s, u32 t) {
    const u32 anzahlLektionen = AnzahlLektionen();
    assert(anzahlLektionen > 0 && "a move needs a lesson");
    // The tabu mark: the first other lesson of s after a random start, the start itself not examined.
    const u32 q = static_cast<u32>(Zufall()) % anzahlLektionen;
    for (u32 k = (q + 1) % anzahlLektionen; k != q; k = (k + 1) % anzahlLektionen) {
        if (k != l && (*aktuell_)(k, s) != 0) {
            tabus_->Markiere(l, k);
            break;
        }
    }
    (*aktuell_)(l, s) = 0;
    std::uint32_t& alterTag = (*tageszahlen_)(slots_[s].tag, l);
    assert(alterTag > 0 && "the day of a placed hour counts it");
    alterTag -= alterTag > 0 ? 1 : 0;
    (*aktuell_)(l, t) = 1;
    ++(*tageszahlen_)(slots_[t].tag, l);

    const i64 vorher = static_cast<i64>(kosten_[t]) + kosten_[s];
    PruefeSlot(t);
    PruefeSlot(s);
    gesamt_ += static_cast<i64>(kosten_[t]) + kosten_[s] - vorher;
    if (gesamt_ < phasenbestes_) {
        if (phase_ == 0) {
            zaehler_ = 0;
        }
        phasenbestes_ = gesamt_;
    }
    MerkeFallsBester();
    tabus_->Ticke();
}

i64 Tabusuche::Tagesterme(u32 l, u32 t) const {
    const std::uint32_t stunden = (*tageszahlen_)(slots_[t].tag, l);
    i64 terme = 0;
    if (stunden > lektionen_[l].grenze) {
        terme += 100;
    }
    // An isolated hour on a day that has the lesson already.
    if (stunden > 0 && !IstIn(l, slots_[t].vorher) && !IstIn(l, slots_[t].nachher)) {
        terme += 200;
    }
    return terme;
}

bool Tabusuche::IstIn(u32 l, std::int32_t t) const { return t >= 0 && (*aktuell_)(l, static_cast<u32>(t)) != 0; }

u32 Tabusuche::BelegteObjekte(u32 l, u32 t) const {
    u32 belegt = 0;
    for (const u32 o : lektionen_[l].objekte) {
        belegt += (*belegt_)(o, t) != 0 ? 1 : 0;
    }
    return belegt;
}

// Per neighbour n of t and object o with a gap wish: how the object's change between t and n differs
// between the marks of t's last check and the given marks. Removal passes markenZuerst false
// (|busy(t) - busy(n)| - |marks - busy(n)|), insertion true (the reverse).
i64 Tabusuche::Lueckenterme(u32 t, const VFarray<std::int16_t>& marken, bool markenZuerst) const {
    i64 summe = 0;
    for (const std::int32_t n : {slots_[t].vorher, slots_[t].nachher}) {
        if (n < 0) {
            continue;
        }
        for (const u32 o : lueckenobjekte_) {
            const i64 nachbar = (*belegt_)(o, static_cast<u32>(n));
            const i64 alt = std::llabs((*belegt_)(o, t) - nachbar);
            const i64 neu = std::llabs(marken[o] - nachbar);
            summe += (markenZuerst ? neu - alt : alt - neu) * lueckengewichte_[o] * 5;
        }
    }
    return summe;
}

// ---- the slot check ----

void Tabusuche::Probe(u32 l) {
    Stunde& eintrag = probeeintraege_[l];
    eintrag.SetzeKonfliktmarken(0);
    probe_.Add(&eintrag);
    probelektionen_.push_back(l);
}

u32 Tabusuche::Zaehle() {
    std::fill(marken_.begin(), marken_.end(), std::int16_t{0});
    return stundenplan_->ZaehleUnbesetzbare(nullptr, &probe_, &marken_);
}

void Tabusuche::PruefeSlot(u32 t) {
    probe_.SetCount(0);
    probelektionen_.clear();
    for (u32 l = 0; l < AnzahlLektionen(); ++l) {
        if ((*aktuell_)(l, t) != 0) {
            (*aktuell_)(l, t) = 1;
            Probe(l);
        }
    }
    kosten_[t] = Zaehle();
    for (u32 o = 0; o < anzahlObjekte_; ++o) {
        (*belegt_)(o, t) = marken_[o];
    }
    for (u32 i = 0; i < probelektionen_.size(); ++i) {
        const std::uint32_t m = probe_[i]->Konfliktmarken();
        short& zelle = (*aktuell_)(probelektionen_[i], t);
        zelle = static_cast<short>(std::min<std::uint32_t>(1 + m, SHRT_MAX));
    }
}

void Tabusuche::ZaehleTageNeu() {
    Matrix<std::uint32_t>& tage = *tageszahlen_;
    for (u32 d = 0; d < tage.rows(); ++d) {
        for (u32 l = 0; l < tage.cols(); ++l) {
            tage(d, l) = 0;
        }
    }
    for (u32 l = 0; l < AnzahlLektionen(); ++l) {
        for (u32 t = 0; t < AnzahlSlots(); ++t) {
            if ((*aktuell_)(l, t) != 0) {
                ++tage(slots_[t].tag, l);
            }
        }
    }
}

void Tabusuche::BewerteNeu() {
    ZaehleTageNeu();
    gesamt_ = 0;
    for (u32 t = 0; t < AnzahlSlots(); ++t) {
        PruefeSlot(t);
        gesamt_ += kosten_[t];
    }
}

void Tabusuche::MerkeFallsBester() {
    if (gesamt_ >= besterGesamt_) {
        return;
    }
    besterGesamt_ = gesamt_;
    for (u32 l = 0; l < AnzahlLektionen(); ++l) {
        for (u32 t = 0; t < AnzahlSlots(); ++t) {
            (*beste_)(l, t) = (*aktuell_)(l, t);
        }
    }
}

}  // namespace korvintal
