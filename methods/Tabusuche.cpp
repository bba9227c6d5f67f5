#include "methods/Tabusuche.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <unordered_map>

#include "containers/Satzliste.h"
#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Set.h"
#include "model/Stundenplan.h"
#include "platform/core/Zufall.h"

namespace korvintal {

namespace {

using u32 = std::uint32_t;

// Walks a record list in list order (head first) without its shared cursor, which the slot
// optimisation and the views move.
template <class T, class F>
void InListenfolge(Satzliste<T>& liste, F&& f) {
    auto* knoten = liste.NextNode(nullptr);
    for (u32 i = 0, n = liste.count(); i < n; ++i, knoten = liste.NextNode(knoten)) {
        f(knoten->value);
    }
}

// The weight of a rating -3 .. +3 in the preference.
constexpr u32 kPraeferenzgewicht[7] = {0, 2000, 2050, 2051, 2052, 2102, 4102};

constexpr int kZufallsversuche = 20;

}  // namespace

Tabusuche::Tabusuche() = default;

// The working data goes with the members; the driver releases it after every run anyway.
Tabusuche::~Tabusuche() = default;

void Tabusuche::Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) {
    Aufraeumen();
    if (ErsteZahl() == 0 && ZweiteZahl() == 0 && DritteZahl() == 0) {
        SetzeZahlen(1000, 25, 250);
    }
    vorgaben_ = vorgaben;
    stundenplan_ = stundenplan;
    mengen_ = stundenplan != nullptr ? stundenplan->Mengen() : nullptr;
    if (vorgaben_ == nullptr || mengen_ == nullptr) {
        return;
    }
    mengen_->Nummeriere();
    LegeArbeitsdatenAn(vorgaben_->Anzahl(), mengen_->AnzahlZeiteinheiten(), mengen_->AnzahlObjektsets());
    NimmSlotsAuf();
    NimmLektionenAuf(*vorgaben_);
    NimmEintraegeAuf();

    // The random start: every hour beyond those the timetable already holds.
    for (u32 l = 0; l < AnzahlLektionen(); ++l) {
        const Lektion& lektion = lektionen_[l];
        PlatziereStunden(l, lektion.stunden > feste_[l] ? lektion.stunden - feste_[l] : 0);
    }

    gesamt_ = 0;
    for (u32 t = 0; t < AnzahlSlots(); ++t) {
        for (u32 l = 0; l < AnzahlLektionen(); ++l) {
            (*beste_)(l, t) = (*aktuell_)(l, t);
        }
        PruefeSlot(t);
        gesamt_ += kosten_[t];
    }
    // The starting placement is the best one seen so far: a first move that makes things worse must
    // not replace it.
    besterGesamt_ = gesamt_;
    phase_ = 1;
    phasenbestes_ = INT32_MAX;
    zaehler_ = static_cast<std::int64_t>(ErsteZahl()) + 1;
    vorbereitet_ = true;
}

void Tabusuche::LegeArbeitsdatenAn(u32 l, u32 t, u32 o) {
    aktuell_ = std::make_unique<Matrix<short>>(l, t);
    beste_ = std::make_unique<Matrix<short>>(l, t);
    fest_ = std::make_unique<Matrix<short>>(l, t);
    belegt_ = std::make_unique<Matrix<short>>(o, t);
    praeferenzen_ = std::make_unique<Matrix<int>>(l, t);
    tabus_ = std::make_unique<Tabuliste>(l, t);
    alter_.assign(t, 0);
    kosten_.assign(t, 0);
    feste_.assign(l, 0);
    anzahlObjekte_ = o;
    marken_.SetSize(o, o, false);
    markenEntnahme_.SetSize(o, o, false);
    lueckengewichte_.assign(o, 0);
    lueckenobjekte_.clear();
    probe_.SetSize(std::max<u32>(l, 1), 0, false);
    probelektionen_.reserve(l);
}

void Tabusuche::NimmSlotsAuf() {
    const std::vector<Set*>& zeiteinheiten = mengen_->Zeiteinheiten();
    slots_.assign(zeiteinheiten.size(), Slot{});
    // Neighbours by time position. A unit outside the time course (position 0) has none and is no
    // one's neighbour; of units sharing a position the first in slot order counts.
    std::unordered_map<u32, std::int32_t> nachPosition;
    u32 letzterTag = 0;
    for (u32 t = 0; t < slots_.size(); ++t) {
        const Set& set = *zeiteinheiten[t];
        slots_[t].id = set.Id();
        slots_[t].tag = set.Tag();
        letzterTag = std::max(letzterTag, set.Tag());
        if (set.Zeitposition() != 0) {
            nachPosition.emplace(set.Zeitposition(), static_cast<std::int32_t>(t));
        }
    }
    anzahlTage_ = letzterTag + 1;
    for (u32 t = 0; t < slots_.size(); ++t) {
        const u32 position = zeiteinheiten[t]->Zeitposition();
        if (position == 0) {
            continue;
        }
        if (const auto vorher = nachPosition.find(position - 1); vorher != nachPosition.end()) {
            slots_[t].vorher = vorher->second;
        }
        if (const auto nachher = nachPosition.find(position + 1); position < UINT32_MAX && nachher != nachPosition.end()) {
            slots_[t].nachher = nachher->second;
        }
    }
    tageszahlen_ = std::make_unique<Matrix<std::uint32_t>>(anzahlTage_, static_cast<u32>(aktuell_->rows()));

    // The gap wishes are inherited settings that the ratings rebuild renews: bring it up to date
    // before they are read.
    if (!zeiteinheiten.empty()) {
        mengen_->Bewertung(zeiteinheiten[0], zeiteinheiten[0]);
    }
    const std::vector<Set*>& objektsets = mengen_->Objektsets();
    for (u32 o = 0; o < anzahlObjekte_ && o < objektsets.size(); ++o) {
        lueckengewichte_[o] = objektsets[o]->Springstunden();
        if (lueckengewichte_[o] != 0) {
            lueckenobjekte_.push_back(o);
        }
    }
}

void Tabusuche::NimmLektionenAuf(Gruppenstruktur& vorgaben) {
    Stunde vorlage;  // trial entries never enter a store: they carry id 0 and draw none when copied
    vorlage.SetzeId(0);
    vorlage.SetzeProbemarke(1);
    probeeintraege_.assign(aktuell_->rows(), vorlage);
    lektionen_.clear();
    lektionen_.reserve(aktuell_->rows());
    const u32 tage = anzahlTage_;
    VFarray<Set*> elemente;
    InListenfolge(vorgaben.Gruppen(), [&](Gruppe& gruppe) {
        const u32 l = static_cast<u32>(lektionen_.size());
        gruppe.SetzeGruppenindex(l);
        Lektion lektion;
        lektion.vorgabe = gruppe.Id();
        lektion.mitglieder = gruppe.Mitgliederzahl();
        lektion.stunden = gruppe.Gesamtanzahl();
        lektion.grenze = std::max<u32>(2, lektion.stunden / tage + 1);
        for (u32 i = 0; i < gruppe.Mitgliederzahl(); ++i) {
            const Set* set = gruppe.Mitglied(i) != 0 ? mengen_->FindeSet(gruppe.Mitglied(i)) : nullptr;
            if (set != nullptr && set->IstBlatt() && !set->IstZeiteinheit() && set->Laufnummer() < anzahlObjekte_) {
                lektion.objekte.push_back(set->Laufnummer());
            }
        }
        probeeintraege_[l].SetzeVorgabe(gruppe.Id());
        elemente.SetCount(0);
        SammleFesteElemente(gruppe, elemente);
        for (u32 t = 0; t < AnzahlSlots(); ++t) {
            (*praeferenzen_)(l, t) = static_cast<int>(Praeferenz(mengen_->Zeiteinheit(t), elemente));
        }
        lektionen_.push_back(std::move(lektion));
    });
}

// The hours the timetable already holds. A protected entry pins its hour for the whole run; an
// unprotected one only starts its hour there. Protected entries go first, so that an unprotected
// entry in a pinned cell adds no hour: it is removed at the take-over while the protected one stays.
void Tabusuche::NimmEintraegeAuf() {
    Satzliste<Gruppe>& gruppen = vorgaben_->Gruppen();
    for (const bool geschuetzt : {true, false}) {
        InListenfolge(stundenplan_->Eintraege(), [&](const Stunde& stunde) {
            if (stunde.IstGeschuetzt() != geschuetzt || stunde.Vorgabe() == 0) {
                return;
            }
            const Gruppe* gruppe = gruppen.Find(stunde.Vorgabe());
            if (gruppe == nullptr || gruppe->Gruppenindex() >= AnzahlLektionen() ||
                lektionen_[gruppe->Gruppenindex()].vorgabe != gruppe->Id()) {
                return;
            }
            const u32 l = gruppe->Gruppenindex();
            for (const u32 mitglied : stunde.Mitglieder()) {
                const Set* set = mitglied != 0 ? mengen_->FindeSet(mitglied) : nullptr;
                if (set == nullptr || !set->IstBlatt() || !set->IstZeiteinheit() || set->Laufnummer() >= AnzahlSlots()) {
                    continue;
                }
                const u32 t = set->Laufnummer();
                short& zelle = (*aktuell_)(l, t);
                if (geschuetzt) {
                    (*fest_)(l, t) = 1;
                    ++feste_[l];
                } else if (zelle != 0) {
                    continue;  // two entries in one cell are one hour of the placement
                } else {
                    ++feste_[l];
                }
                if (zelle == 0) {
                    zelle = 1;
                    ++(*tageszahlen_)(slots_[t].tag, l);
                }
            }
        });
    }
}

void Tabusuche::PlatziereStunden(u32 l, u32 anzahl) {
    const u32 t = AnzahlSlots();
    u32 belegt = 0;
    for (u32 s = 0; s < t; ++s) {
        belegt += (*aktuell_)(l, s) != 0 ? 1 : 0;
    }
    u32 scan = 0;
    // Once the lesson is in every slot the remaining hours cannot be placed: a huge lesson count
    // read from a file must not keep the loop going.
    for (u32 stunde = 0; stunde < anzahl && belegt < t; ++stunde) {
        u32 ziel = t;
        for (int versuch = 0; versuch < kZufallsversuche && ziel == t; ++versuch) {
            const u32 kandidat = static_cast<u32>(Zufall()) % t;
            if ((*aktuell_)(l, kandidat) == 0) {
                ziel = kandidat;
            }
        }
        if (ziel == t) {
            while (scan < t && (*aktuell_)(l, scan) != 0) {
                ++scan;
            }
            ziel = scan;
        }
        assert(ziel < t && "a lesson in fewer than all slots has a free slot");
        (*aktuell_)(l, ziel) = 1;
        ++(*tageszahlen_)(slots_[ziel].tag, l);
        ++belegt;
    }
}

std::vector<u32> Tabusuche::StundenJeLektion() const {
    std::vector<u32> stunden(AnzahlLektionen(), 0);
    for (u32 l = 0; l < AnzahlLektionen(); ++l) {
        for (u32 t = 0; t < AnzahlSlots(); ++t) {
            stunden[l] += (*aktuell_)(l, t) != 0 ? 1 : 0;
        }
    }
    return stunden;
}

void Tabusuche::SammleFesteElemente(const Gruppe& lektion, VFarray<Set*>& elemente) {
    for (u32 i = 0; i < lektion.Mitgliederzahl(); ++i) {
        Set* set = lektion.Mitglied(i) != 0 ? mengen_->FindeSet(lektion.Mitglied(i)) : nullptr;
        if (set != nullptr && set->Anzahl() == lektion.AnzahlVon(i)) {
            mengen_->Elemente(set, elemente, true);
        }
    }
}

std::uint32_t Tabusuche::BerechnePraeferenz(const Set* zeiteinheit, const Gruppe& lektion) {
    if (mengen_ == nullptr) {
        return 0;
    }
    VFarray<Set*> elemente;
    SammleFesteElemente(lektion, elemente);
    return Praeferenz(zeiteinheit, elemente);
}

u32 Tabusuche::Praeferenz(const Set* zeiteinheit, const VFarray<Set*>& elemente) {
    const u32 n = elemente.count();
    if (n == 0) {
        return 0;
    }
    std::uint64_t summe = 0;
    for (const Set* element : elemente) {
        const std::int32_t bewertung = std::clamp(mengen_->Bewertung(zeiteinheit, element), -3, 3);
        if (bewertung == -3) {
            return 0;
        }
        summe += kPraeferenzgewicht[bewertung + 3];
    }
    return static_cast<u32>((2 * summe + n / 2) / n);
}

void Tabusuche::Uebernehmen() {
    if (!vorbereitet_ || stundenplan_ == nullptr) {
        return;
    }
    stundenplan_->LoescheUngeschuetzte(true);
    Satzliste<Gruppe>& gruppen = vorgaben_->Gruppen();
    for (u32 t = 0; t < AnzahlSlots(); ++t) {
        // Looked up again: a set or requirement that went during the run is skipped, never used.
        const Set* slot = mengen_->FindeSet(slots_[t].id);
        if (slot == nullptr) {
            continue;
        }
        for (u32 l = 0; l < AnzahlLektionen(); ++l) {
            if ((*beste_)(l, t) < 1 || (*fest_)(l, t) != 0) {
                continue;  // not placed here, or a protected entry holds it already
            }
            const Gruppe* gruppe = gruppen.Find(lektionen_[l].vorgabe);
            if (gruppe == nullptr) {
                continue;
            }
            const u32 id = stundenplan_->Neu(gruppe->Id());
            stundenplan_->NeuesMitglied(id, slot->Id(), 1, 0);
            for (u32 i = 0; i < gruppe->Mitgliederzahl(); ++i) {
                Set* set = gruppe->Mitglied(i) != 0 ? mengen_->FindeSet(gruppe->Mitglied(i)) : nullptr;
                if (set != nullptr && set->Anzahl() == 0) {
                    stundenplan_->NeuesMitglied(id, set->Id(), 1, 0);
                }
            }
        }
        stundenplan_->OptimiereZeitslot(slot, true, false, nullptr, nullptr, nullptr);
    }
}

void Tabusuche::Aufraeumen() {
    vorbereitet_ = false;
    lektionen_.clear();
    slots_.clear();
    aktuell_.reset();
    beste_.reset();
    fest_.reset();
    belegt_.reset();
    tageszahlen_.reset();
    praeferenzen_.reset();
    tabus_.reset();
    alter_.clear();
    kosten_.clear();
    lueckengewichte_.clear();
    lueckenobjekte_.clear();
    feste_.clear();
    probeeintraege_.clear();
    probe_.Reset(0, false);
    probelektionen_.clear();
    marken_.Reset(0, false);
    markenEntnahme_.Reset(0, false);
    anzahlObjekte_ = 0;
    anzahlTage_ = 0;
    gesamt_ = 0;
    besterGesamt_ = 0;
    vorgaben_ = nullptr;
    stundenplan_ = nullptr;
    mengen_ = nullptr;
}

}  // namespace korvintal
