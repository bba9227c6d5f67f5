/*
 * Sets up a planning run, finishes it and can undo it. Preparation picks two object types, numbers
 * their objects and turns the requirements into lessons that are either filed under a (B, A) pair
 * or kept as leftovers. A pass over the slots then uses up the hours of the pair lessons, and at
 * the end the hours without a place go to the copy buffer. The methods share the working data in
 * the members, so the order counts: choose the types, number the sets, size the arrays, then fill
 * them. A snapshot of the entries and their history lets an abort put the timetable back.
 */
#include "methods/SandkastenHeuristik.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "containers/Satzliste.h"
#include "model/Aenderungsprotokoll.h"
#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Gruppe.h"
#include "model/Gruppenstruktur.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"
#include "model/Set.h"
#include "model/Stammdatumstyp.h"
#include "model/Stundenplan.h"
#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

// Walks a record list in list order (head first) without its shared cursor, which the slot
// optimisation moves on the timetable.
template <class T, class F>
void InListenfolge(Satzliste<T>& liste, F&& f) {
    auto* knoten = liste.NextNode(nullptr);
    // The count is read once before the first call, and the step to the next node is taken after f
    // returns. So f must not remove the node it is given, and entries added meanwhile do not
    // lengthen the walk.
    for (std::uint32_t i = 0, n = liste.count(); i < n; ++i, knoten = liste.NextNode(knoten)) {
        f(knoten->value);
    }
}

// Trial entries never enter a store, so they need no id of their own (and draw none when copied).
Stunde NeueProbevorlage() {
    Stunde vorlage;
    vorlage.SetzeId(0);
    vorlage.SetzeProbemarke(1);
    return vorlage;
}

}  // namespace

// The other constructors delegate to this one, so the trial template exists whichever of them is
// used.
SandkastenHeuristik::SandkastenHeuristik() : probevorlage_(NeueProbevorlage()) {}

SandkastenHeuristik::SandkastenHeuristik(int) : SandkastenHeuristik() {}

SandkastenHeuristik::SandkastenHeuristik(Gruppenstruktur* vorgaben, Stundenplan* stundenplan)
    : SandkastenHeuristik() {
    vorgaben_ = vorgaben;
    stundenplan_ = stundenplan;
}

// Defined here rather than in the header because the header merely declares CArchive, and deleting
// the history snapshot needs the complete type.
SandkastenHeuristik::~SandkastenHeuristik() = default;

// Each table is reached through the one before it, so a missing link leaves the rest of the chain
// null. A non-null mengen_ therefore also proves that vorgaben_ is set, while objekte_ and typen_
// need their own check.
void SandkastenHeuristik::HoleTabellen() {
    mengen_ = vorgaben_ != nullptr ? vorgaben_->Mengen() : nullptr;
    objekte_ = mengen_ != nullptr ? mengen_->Objekte() : nullptr;
    typen_ = objekte_ != nullptr ? objekte_->Typtabelle() : nullptr;
}

void SandkastenHeuristik::Vorbereiten(Gruppenstruktur* vorgaben, Stundenplan* stundenplan) {
    // Nothing of an earlier run may leak into this one, not even the type choice: its type ids could
    // name types of this plan by chance while the objects carry no index.
    GibArbeitsdatenFrei();
    // The snapshot is dropped here without being restored. A run that is to be undone must go
    // through Aufraeumen before the next preparation.
    sicherung_.clear();
    protokollsicherung_.reset();
    durchlaeufe_ = 0;
    uebernommen_ = false;
    typA_ = typB_ = 0;
    vorgaben_ = vorgaben;
    stundenplan_ = stundenplan;
    HoleTabellen();
    if (mengen_ == nullptr || stundenplan_ == nullptr) {
        return;
    }
    WaehleTypen();  // without two types every lesson becomes a leftover
    mengen_->Nummeriere();
    grossesGewicht_ = 0;
    // Must come before BaueBedarfAuf, which indexes the arrays sized here and takes the number of
    // slots from slots_. If no types were chosen, n_ is still 0 and the pair arrays stay empty.
    LegeArbeitsdatenAn();
    BaueBedarfAuf();
    vorbereitet_ = true;
}

// Counts how many requirement members belong to each type and takes the two most frequent types as
// A and B. On failure the type ids, the object indexes and n_ keep the values they had, so the
// caller decides what that means.
bool SandkastenHeuristik::WaehleTypen() {
    if (typen_ == nullptr || objekte_ == nullptr || vorgaben_ == nullptr) {
        return false;
    }
    std::unordered_map<std::uint32_t, std::uint32_t> mitgliedschaften;
    InListenfolge(vorgaben_->Gruppen(), [&](const Gruppe& gruppe) {
        for (std::uint32_t i = 0; i < gruppe.Mitgliederzahl(); ++i) {
            const Set* set = mengen_->FindeSet(gruppe.Mitglied(i));
            // Members that are groups of sets or time units say nothing about which objects meet,
            // so they do not count towards a type.
            if (set == nullptr || !set->IstBlatt() || set->IstZeiteinheit()) {
                continue;
            }
            if (const Stammdatumstyp* objekt = objekte_->Finde(set->ObjektId())) {
                ++mitgliedschaften[objekt->TypId()];
            }
        }
    });
    // Strict comparisons in type-list order: on equal counts the earlier type wins.
    std::uint32_t erster = 0, zweiter = 0, ersterTyp = 0, zweiterTyp = 0;
    InListenfolge(typen_->Typen(), [&](const SingleBasistyp& typ) {
        const auto gefunden = mitgliedschaften.find(typ.Id());
        const std::uint32_t anzahl = gefunden != mitgliedschaften.end() ? gefunden->second : 0;
        // With counts 5, 9, 9 in list order, the first type leads with 5, the second takes over
        // and pushes 5 to second place, and the third fails 9 > 9 but passes 9 > 5. A is then the
        // second type and B the third.
        if (anzahl > erster) {
            zweiter = erster;
            zweiterTyp = ersterTyp;
            erster = anzahl;
            ersterTyp = typ.Id();
        } else if (anzahl > zweiter) {
            zweiter = anzahl;
            zweiterTyp = typ.Id();
        }
    });
    if (erster == 0 || zweiter == 0) {
        return false;
    }
    typA_ = ersterTyp;
    typB_ = zweiterTyp;
    objektIndex_.clear();
    // A and B objects are numbered separately from 0, so the same index can stand for one object
    // of each type. Whoever reads an index must also know the type.
    std::uint32_t anzahlA = 0, anzahlB = 0;
    InListenfolge(objekte_->Objekte(), [&](const Stammdatumstyp& objekt) {
        if (objekt.TypId() == typA_) {
            objektIndex_[objekt.Id()] = anzahlA++;
        } else if (objekt.TypId() == typB_) {
            objektIndex_[objekt.Id()] = anzahlB++;
        }
    });
    // The larger number makes the pair table square, as the assignment of B rows to A columns
    // needs. With 12 A and 9 B objects n_ is 12, and B rows 9 to 11 have no lessons.
    n_ = std::max(anzahlA, anzahlB);
    return true;
}

void SandkastenHeuristik::LegeArbeitsdatenAn() {
    const std::size_t n = n_;
    paare_.assign(n * n, {});
    gewichte_ = std::make_unique<Matrix<int>>(n_, n_);
    wahl_.assign(n * n, 0);
    unverplantA_.assign(n, 0);
    unverplantB_.assign(n, 0);
    zuordnung_.assign(n, 0);
    // One counter per set, addressed by list position, so the sets must have been numbered and
    // their number must not change during the run.
    last_.assign(mengen_->Anzahl(), 0);
    lastKopie_.assign(mengen_->Anzahl(), 0);
    slots_.clear();
    InListenfolge(mengen_->Sets(), [&](Set& set) {
        if (set.IstZeiteinheit()) {
            slots_.push_back(Slot{&set, 0, static_cast<std::uint32_t>(slots_.size())});
        }
    });
    letztePaarung_.assign(slots_.size() * n, -1);
}

// Appends to the pair lists without emptying them, so LegeArbeitsdatenAn must have just created
// them anew; a second call alone would enter the lessons twice.
void SandkastenHeuristik::BaueBedarfAuf() {
    mengen_->Nummeriere();
    std::fill(last_.begin(), last_.end(), 0);
    std::fill(unverplantA_.begin(), unverplantA_.end(), 0);
    std::fill(unverplantB_.begin(), unverplantB_.end(), 0);
    const std::uint32_t t = AnzahlSlots();

    // Hours that protected entries already place stay placed: a protected lesson is neither planned
    // nor buffered a second time.
    std::unordered_map<std::uint32_t, std::uint32_t> geschuetzt;
    InListenfolge(stundenplan_->Eintraege(), [&](const Stunde& stunde) {
        if (stunde.IstGeschuetzt() && stunde.Vorgabe() != 0) {
            ++geschuetzt[stunde.Vorgabe()];
        }
    });

    lektionen_.clear();
    reste_.clear();
    InListenfolge(vorgaben_->Gruppen(), [&](const Gruppe& gruppe) {
        Lektion lektion;
        lektion.id = gruppe.Id();
        const auto abgedeckt = geschuetzt.find(gruppe.Id());
        const std::uint32_t schon = abgedeckt != geschuetzt.end() ? abgedeckt->second : 0;
        // A requirement of 5 hours with 2 protected entries leaves 3 to plan. With more protected
        // entries than hours the result is 0, since the unsigned subtraction would otherwise wrap
        // round to a huge number.
        lektion.stunden = gruppe.Gesamtanzahl() > schon ? gruppe.Gesamtanzahl() - schon : 0;

        std::uint32_t a = kKeinIndex, b = kKeinIndex;
        bool doppelt = false;
        for (std::uint32_t i = 0; i < gruppe.Mitgliederzahl(); ++i) {
            // Separators and ids of sets that are gone take no part.
            Set* set = mengen_->FindeSet(gruppe.Mitglied(i));
            if (set == nullptr) {
                continue;
            }
            Mitglied mitglied{set, gruppe.AnzahlVon(i), set->Anzahl(), set->Listenposition()};
            assert(mitglied.position < last_.size() && "list position past the set count after numbering");
            // A member asking for 2 objects in a lesson of 3 hours adds 6. This happens before the
            // lesson is sorted, so leftover lessons count towards the load as well.
            last_[mitglied.position] += mitglied.anzahl * lektion.stunden;
            lektion.mitglieder.push_back(mitglied);
            if (!set->IstBlatt() || set->IstZeiteinheit() || n_ == 0) {
                continue;
            }
            const Stammdatumstyp* objekt = objekte_->Finde(set->ObjektId());
            const std::uint32_t index = objekt != nullptr ? IndexVon(objekt->Id()) : kKeinIndex;
            if (index == kKeinIndex) {
                continue;
            }
            // An index exists only for objects of type A or B, so anything that is not A must be B
            // here. The first object found on a side defines the pair; a further one merely marks
            // the lesson as doubled.
            std::uint32_t& seite = objekt->TypId() == typA_ ? a : b;
            if (seite == kKeinIndex) {
                seite = index;
            } else {
                doppelt = true;
            }
        }
        for (const Mitglied& mitglied : lektion.mitglieder) {
            // A member asking for 3 objects of a set of 3 needs them all, so they are known in
            // advance and listed. Asking for 2 of 3 leaves the choice open and lists nothing.
            if (mitglied.setAnzahl == mitglied.anzahl) {
                VFarray<Set*> elemente;
                mengen_->Elemente(mitglied.set, elemente, true);
                lektion.elemente.insert(lektion.elemente.end(), elemente.begin(), elemente.end());
            }
        }
        // Lessons are referred to by their place in lektionen_ and not by pointer, because the
        // vector may move its contents as it grows.
        const auto nummer = static_cast<std::uint32_t>(lektionen_.size());
        // Running totals: earlier requirements win when an object's hours would exceed the slots.
        if (a != kKeinIndex && b != kKeinIndex && unverplantA_[a] + lektion.stunden <= t &&
            unverplantB_[b] + lektion.stunden <= t) {
            PaarVon(b, a).push_back(Paarstunde{nummer, lektion.id, lektion.stunden, lektion.stunden, doppelt});
            unverplantA_[a] += lektion.stunden;
            unverplantB_[b] += lektion.stunden;
        } else {
            // A lesson is left over as a whole, never split. With 40 slots and 38 hours already
            // booked for its A object, a lesson of 3 hours lands here, while a later one of 2
            // hours can still fit.
            reste_.push_back(nummer);
        }
        lektionen_.push_back(std::move(lektion));
    });
    // The starting loads are kept so that SetzeDurchlaufZurueck can begin a further pass without
    // reading the requirements again.
    lastKopie_ = last_;
}

// Puts the counters back to the state before a pass. The unplanned hours are summed afresh from
// the pair lists, so leftover lessons, which no pair list holds, do not enter them.
void SandkastenHeuristik::SetzeDurchlaufZurueck() {
    last_ = lastKopie_;
    std::fill(unverplantA_.begin(), unverplantA_.end(), 0);
    std::fill(unverplantB_.begin(), unverplantB_.end(), 0);
    for (std::uint32_t b = 0; b < n_; ++b) {
        for (std::uint32_t a = 0; a < n_; ++a) {
            for (Paarstunde& stunde : PaarVon(b, a)) {
                stunde.rest = stunde.stunden;
                unverplantA_[a] += stunde.stunden;
                unverplantB_[b] += stunde.stunden;
            }
        }
    }
}

// Leaves the type ids, the table pointers, the snapshot and the pass count alone; Vorbereiten and
// Aufraeumen deal with those themselves.
void SandkastenHeuristik::GibArbeitsdatenFrei() {
    vorbereitet_ = false;
    n_ = 0;
    objektIndex_.clear();
    lektionen_.clear();
    reste_.clear();
    paare_.clear();
    gewichte_.reset();
    wahl_.clear();
    letztePaarung_.clear();
    unverplantA_.clear();
    unverplantB_.clear();
    zuordnung_.clear();
    last_.clear();
    lastKopie_.clear();
    slots_.clear();
    zeilen_.clear();
}

void SandkastenHeuristik::Aufraeumen() {
    if (durchlaeufe_ > 0 && !uebernommen_) {
        // Must run before the snapshot is cleared below. Afterwards the pass count is 0, so a
        // second call does not restore again.
        StelleStundenplanWiederHer();
    }
    GibArbeitsdatenFrei();
    sicherung_.clear();
    protokollsicherung_.reset();
    durchlaeufe_ = 0;
    uebernommen_ = false;
}

bool SandkastenHeuristik::PlaneSchnell() {
    HoleTabellen();
    // The types are chosen before anything is deleted, so a failure returns with the timetable
    // untouched.
    if (mengen_ == nullptr || stundenplan_ == nullptr || !WaehleTypen()) {
        return false;
    }
    mengen_->Nummeriere();
    LegeArbeitsdatenAn();
    BaueBedarfAuf();
    vorbereitet_ = true;
    SetzeDurchlaufZurueck();
    // Protected entries stay, matching the demand built above, from which their hours are already
    // subtracted.
    stundenplan_->LoescheUngeschuetzte(true);
    // One pass in set-list order: the slot index is the pass position.
    for (std::uint32_t p = 0; p < slots_.size(); ++p) {
        BerechneGewichte(slots_[p].set, p, p);
        Ordne();
        PlatziereSlot(slots_[p].set);
        UebernimmSlot(slots_[p], p);
    }
    // Set before Uebernehmen, which buffers the unplaced hours of pair lessons only if a pass has
    // run.
    durchlaeufe_ = 1;
    Uebernehmen();
    GibArbeitsdatenFrei();
    // No snapshot belongs to this pass, so the count returns to 0 and a later Aufraeumen leaves
    // the planned timetable in place.
    durchlaeufe_ = 0;
    uebernommen_ = false;
    return true;
}

void SandkastenHeuristik::Uebernehmen() {
    // Set even when nothing was prepared, so that Aufraeumen does not take the run for an aborted
    // one.
    uebernommen_ = true;
    if (!vorbereitet_) {
        return;
    }
    // No pass plans these lessons, so all their hours are buffered. They are absent from the pair
    // lists, so the loop further down cannot buffer them again.
    for (const std::uint32_t nummer : reste_) {
        KopiereInPuffer(lektionen_[nummer], lektionen_[nummer].stunden);
    }
    // The hours the last pass could not place belong in the buffer too; before any pass the old
    // timetable is still in place and nothing was dropped.
    if (durchlaeufe_ == 0) {
        return;
    }
    for (const std::vector<Paarstunde>& paar : paare_) {
        for (const Paarstunde& stunde : paar) {
            KopiereInPuffer(lektionen_[stunde.lektion], stunde.rest);
        }
    }
}

// Builds a temporary entry for the lesson in the timetable, copies it into the buffer once per
// hour and removes it again. With no hours or no history it returns before creating that entry.
void SandkastenHeuristik::KopiereInPuffer(const Lektion& lektion, std::uint32_t stunden) {
    Aenderungsprotokoll<Stunde>* protokoll = stundenplan_->Protokoll();
    if (stunden == 0 || protokoll == nullptr) {
        return;
    }
    const std::uint32_t id = stundenplan_->Neu(lektion.id);
    // The template entry has no time unit; it must not stay in the timetable even when a copy fails.
    struct Entferne {
        Stundenplan* stundenplan;
        std::uint32_t id;
        ~Entferne() { stundenplan->Loesche(id); }
    } entferne{stundenplan_, id};
    for (const Mitglied& mitglied : lektion.mitglieder) {
        VFarray<Set*> elemente;
        mengen_->Elemente(mitglied.set, elemente, true);
        // If the whole set is needed, its elements are entered one by one; otherwise the entry
        // names the set itself and the choice of objects stays open.
        if (mitglied.anzahl == elemente.count()) {
            for (Set* element : elemente) {
                stundenplan_->NeuesMitglied(id, element->Id(), 1, 0);
            }
        } else {
            stundenplan_->NeuesMitglied(id, mitglied.set->Id(), 1, 0);
        }
    }
    for (std::uint32_t stunde = 0; stunde < stunden; ++stunde) {
        protokoll->KopiereInPuffer(id, false);
    }
}

void SandkastenHeuristik::SichereStundenplan() {
    // Protected entries too: the slot optimisation rewrites the objects of every entry of a slot,
    // and the list order decides which of two competing entries the checks mark.
    sicherung_.clear();
    InListenfolge(stundenplan_->Eintraege(), [&](const Stunde& stunde) {
        sicherung_.push_back(Gesichert{stunde, stunde.IstGeschuetzt(), stunde.Optionsmarke()});
    });
    protokollsicherung_.reset();
    if (Aenderungsprotokoll<Stunde>* protokoll = stundenplan_->Protokoll()) {
        protokollsicherung_ = std::make_unique<CArchive>();
        protokoll->Serialize(*protokollsicherung_);
    }
}

void SandkastenHeuristik::StelleStundenplanWiederHer() {
    if (stundenplan_ == nullptr) {
        return;
    }
    stundenplan_->LoescheUngeschuetzte(false);
    Satzliste<Stunde>& eintraege = stundenplan_->Eintraege();
    // Protected entries go too, because the snapshot holds them as well and their objects may have
    // been rewritten.
    eintraege.RemoveAll();
    // Inserted oldest first, so that the list comes back in its old order, each entry once.
    for (auto gesichert = sicherung_.rbegin(); gesichert != sicherung_.rend(); ++gesichert) {
        const std::uint32_t id = gesichert->stunde.Id();
        if (eintraege.IsAbsent(id)) {
            eintraege.Insert(gesichert->stunde);
            // The flags are set on the record in the list, since the copy made from the snapshot
            // does not carry them.
            Stunde* zurueck = eintraege.Find(id);
            zurueck->SetzeGeschuetzt(gesichert->geschuetzt ? 1 : 0);
            zurueck->SetzeOptionsmarke(gesichert->option);
        }
    }
    Aenderungsprotokoll<Stunde>* protokoll = stundenplan_->Protokoll();
    if (protokollsicherung_ != nullptr && protokoll != nullptr) {
        // Loading a list reverses it; loading what the reversed lists write reverses it back.
        CArchive laden(protokollsicherung_->Daten());
        protokoll->Serialize(laden);
        CArchive umgekehrt;
        protokoll->Serialize(umgekehrt);
        CArchive nochmals(umgekehrt.Daten());
        protokoll->Serialize(nochmals);
    }
    if (Aenderungszustand* dokument = stundenplan_->Dokument()) {
        // Putting the old content back is itself a change to the document, so the counter goes up
        // rather than back to its earlier value.
        dokument->ErhoeheAenderungszaehler();
    }
}

std::uint32_t SandkastenHeuristik::IndexVon(std::uint32_t objektId) const {
    const auto gefunden = objektIndex_.find(objektId);
    // A missing object cannot be reported as 0, because 0 is the index of the first object of
    // either type.
    return gefunden != objektIndex_.end() ? gefunden->second : kKeinIndex;
}

const std::vector<SandkastenHeuristik::Paarstunde>& SandkastenHeuristik::Paar(std::uint32_t b,
                                                                              std::uint32_t a) const {
    // Gives callers a valid reference to an empty list when an index is out of range, kKeinIndex
    // included, or when no working data exists. A reference to a real pair list lasts only until
    // the working data is rebuilt or released.
    static const std::vector<Paarstunde> keine;
    return b < n_ && a < n_ ? paare_[static_cast<std::size_t>(b) * n_ + a] : keine;
}

std::vector<std::uint32_t> SandkastenHeuristik::Reste() const {
    std::vector<std::uint32_t> ids;
    for (const std::uint32_t nummer : reste_) {
        ids.push_back(lektionen_[nummer].id);
    }
    return ids;
}

std::uint32_t SandkastenHeuristik::StundenVon(std::uint32_t vorgabe) const {
    for (const Lektion& lektion : lektionen_) {
        if (lektion.id == vorgabe) {
            return lektion.stunden;
        }
    }
    // 0 can mean an unknown requirement as well as one whose hours are all covered by protected
    // entries.
    return 0;
}

}  // namespace korvintal
