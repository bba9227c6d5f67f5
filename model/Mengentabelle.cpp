#include "model/Mengentabelle.h"

#include <map>
#include <utility>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Ids.h"
#include "model/Objekttabelle.h"
#include "model/Stammdatumstyp.h"
#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

// The leaf set of an object is a time unit when the object's type says so; an object whose type has
// already gone (the object table drops it only at its own next recompute) is none.
std::uint16_t ZeiteinheitVon(const Objekttabelle& objekte, const Stammdatumstyp& objekt) {
    const Basistyptabelle* typen = objekte.Typtabelle();
    const SingleBasistyp* typ = typen != nullptr ? typen->Finde(objekt.TypId()) : nullptr;
    return typ != nullptr && typ->IstZeiteinheit() ? 1 : 0;
}

// Takes one occurrence of the parent out of the set's parents.
void EntferneEinmal(VFarray<Set*>& eltern, const Set* elter) {
    for (std::uint32_t i = 0; i < eltern.count(); ++i) {
        if (eltern[i] == elter) {
            eltern.RemoveAt(i);
            return;
        }
    }
}

}  // namespace

Mengentabelle::Mengentabelle(Objekttabelle* objekte, Aenderungszustand* dokument)
    : Abhaengigkeit(dokument, objekte, nullptr, nullptr), objekte_(objekte) {
    assert(objekte != nullptr && "a set table needs its object table");
    objekte->SetzeMengentabelle(this);
    // The object table passes its changes on to this table, as the type table does to it.
    objekte->Verbinde(objekte->Dokument(), objekte->Quelle(), this, objekte->Abhaengig2());
}

Mengentabelle::~Mengentabelle() = default;

std::vector<Set*> Mengentabelle::SetsInListenfolge() {
    std::vector<Set*> folge;
    folge.reserve(sets_.count());
    pair<Set>* knoten = nullptr;
    for (std::uint32_t i = 0; i < sets_.count(); ++i) {
        knoten = sets_.NextNode(knoten);
        folge.push_back(&knoten->value);
    }
    return folge;
}

void Mengentabelle::Neuberechnen(std::uint32_t id) { Abgleichen(id, false); }

void Mengentabelle::Abgleichen(std::uint32_t entfernteObjektId, bool /*erzwingen*/) {
    // The counter goes down again also when a step throws; a counter left raised would make every
    // later element count recount.
    const Set::Massenbearbeitung massenbearbeitung;
    nummerierungVeraltet_ = true;
    huelleVeraltet_ = true;

    Satzliste<Stammdatumstyp>& objekte = objekte_->Objekte();
    std::vector<Stammdatumstyp*> objektfolge;
    objektfolge.reserve(objekte.count());
    pair<Stammdatumstyp>* objektknoten = nullptr;
    for (std::uint32_t i = 0; i < objekte.count(); ++i) {
        objektknoten = objekte.NextNode(objektknoten);
        objektfolge.push_back(&objektknoten->value);
        objektknoten->value.SetzeHatSet(0);
    }
    std::vector<Criterium*> kriterienfolge;
    kriterienfolge.reserve(kriterien_.count());
    pair<Criterium>* kriteriumsknoten = nullptr;
    for (std::uint32_t i = 0; i < kriterien_.count(); ++i) {
        kriteriumsknoten = kriterien_.NextNode(kriteriumsknoten);
        kriterienfolge.push_back(&kriteriumsknoten->value);
        kriteriumsknoten->value.SetzeBenutzt(0);
    }

    // The walk runs over a copy of the list order: deleting a set removes only that set, so the
    // others stay where they are and none is skipped.
    for (Set* set : SetsInListenfolge()) {
        if (set->IstBlatt()) {
            Stammdatumstyp* objekt =
                set->ObjektId() == entfernteObjektId ? nullptr : objekte_->Finde(set->ObjektId());
            if (objekt == nullptr) {
                LoescheSet(set->Id());
                continue;
            }
            objekt->SetzeHatSet(1);
            set->SetzeName(objekt->Kuerzel().empty() ? objekt->Name() : objekt->Kuerzel());
            set->SetzeZeiteinheit(ZeiteinheitVon(*objekte_, *objekt));
        }
        if (set->IstKriteriumsset()) {
            Criterium* kriterium = kriterien_.Find(set->KriteriumId());
            if (kriterium == nullptr) {
                for (std::uint32_t i = 0; i < set->AnzahlKinder(); ++i) set->Kind(i)->SetzeSichtbar(1);
                LoescheSet(set->Id());
                continue;
            }
            kriterium->SetzeBenutzt(1);
            set->SetzeName(kriterium->Name());
        }
    }

    for (const Stammdatumstyp* objekt : objektfolge) {
        if (objekt->HatSet() != 0) continue;
        Set neu(NeueSetId());
        neu.SetzeName(objekt->Name());
        neu.SetzeBlatt(1);
        neu.SetzeZeiteinheit(ZeiteinheitVon(*objekte_, *objekt));
        neu.SetzeObjektId(objekt->Id());
        sets_.Insert(neu);
    }
    for (const Criterium* kriterium : kriterienfolge) {
        if (kriterium->Benutzt() != 0) continue;
        Set neu(NeueSetId());
        neu.SetzeName(kriterium->Name());
        neu.SetzeKriterium(1);
        neu.SetzeKriteriumId(kriterium->Id());
        sets_.Insert(neu);
    }

    const std::vector<Set*> folge = SetsInListenfolge();
    for (Set* set : folge) {
        if (!set->IstKriteriumsset()) continue;
        const Criterium* kriterium = kriterien_.Find(set->KriteriumId());
        if (kriterium == nullptr) continue;
        for (Stammdatumstyp* objekt : objektfolge) objekt->SetzeHatSet(0);
        // A child that is no leaf set (only a damaged file holds one) has no object to match.
        std::uint32_t i = 0;
        while (i < set->AnzahlKinder()) {
            const Set* kind = set->Kind(i);
            Stammdatumstyp* objekt = kind->IstBlatt() ? objekte_->Finde(kind->ObjektId()) : nullptr;
            if (objekt == nullptr || !kriterium->Trifft(*objekt)) {
                set->Entferne(i);
            } else {
                objekt->SetzeHatSet(1);
                ++i;
            }
        }
        for (Set* kandidat : folge) {
            if (!kandidat->IstBlatt() || kandidat->IstKriteriumsset()) continue;
            const Stammdatumstyp* objekt = objekte_->Finde(kandidat->ObjektId());
            if (objekt != nullptr && objekt->HatSet() == 0 && kriterium->Trifft(*objekt)) {
                set->FuegeTeilmengeHinzu(kandidat);
            }
        }
    }

    VerwirfAnzahlen();
    ErhoeheVersion();
}

std::uint32_t Mengentabelle::NeueSetId() const {
    // Ids of a loaded plan come from earlier runs; draw until one is free.
    std::uint32_t id = NeueId();
    while (!sets_.IsAbsent(id)) id = NeueId();
    return id;
}

void Mengentabelle::LoescheSet(std::uint32_t id) {
    Set& set = sets_[id];
    nummerierungVeraltet_ = true;
    ErhoeheVersion();
    huelleVeraltet_ = true;

    pair<korvintal::Bewertung>* knoten = nullptr;
    for (std::uint32_t i = 0; i < set.Bewertungen().count(); ++i) {
        knoten = set.Bewertungen().NextNode(knoten);
        // A rating towards a set that has gone (possible in a loaded file) has no partner to clean.
        Set* bewertet = sets_.Find(knoten->value.id);
        if (bewertet != nullptr && bewertet != &set) bewertet->Bewertungen().Remove(id);
    }

    while (set.AnzahlEltern() > 0) {
        Set* elter = set.Elter(0);
        std::uint32_t i = 0;
        while (i < elter->AnzahlKinder() && elter->Kind(i) != &set) ++i;
        if (i < elter->AnzahlKinder()) {
            elter->Entferne(i);
        } else {
            EntferneEinmal(set.eltern_, elter);
        }
    }
    for (std::uint32_t i = 0; i < set.AnzahlKinder(); ++i) {
        Set* kind = set.Kind(i);
        if (kind->AnzahlEltern() < 2) kind->SetzeSichtbar(1);
        EntferneEinmal(kind->eltern_, &set);
    }
    sets_.Remove(id);

    SetzeWeitergabeId(id);
    Weitergeben();
}

void Mengentabelle::VerwirfAnzahlen() {
    pair<Set>* knoten = nullptr;
    for (std::uint32_t i = 0; i < sets_.count(); ++i) {
        knoten = sets_.NextNode(knoten);
        knoten->value.VerwirfAnzahl();
    }
}

void Mengentabelle::Serialize(CArchive& ar) {
    huelleVeraltet_ = true;
    bewertungenVeraltet_ = true;
    nummerierungVeraltet_ = true;
    if (ar.IsStoring()) {
        ar << sets_.count();
        sets_.Serialize(ar);
        kriterien_.Serialize(ar);
        return;
    }
    ErhoeheVersion();
    // The leading count is what the writer held; the lists carry their own counts, and every set read
    // is resolved, so a count that disagrees changes nothing.
    std::uint32_t anzahl = 0;
    ar >> anzahl;
    sets_.RemoveAll();
    kriterien_.RemoveAll();
    try {
        sets_.Serialize(ar);
        kriterien_.Serialize(ar);
        LoeseVerweiseAuf(ar);
    } catch (...) {
        // Sets still holding ids or half-resolved links must not outlive a refused file.
        sets_.RemoveAll();
        kriterien_.RemoveAll();
        throw;
    }
}

void Mengentabelle::LoeseVerweiseAuf(const CArchive& ar) {
    const std::vector<Set*> folge = SetsInListenfolge();
    for (Set* set : folge) {
        set->kinder_.Reset(0, false);
        set->eltern_.Reset(0, false);
        for (const std::uint32_t id : set->geleseneKinder_) set->kinder_.Add(&sets_[id]);
        for (const std::uint32_t id : set->geleseneEltern_) set->eltern_.Add(&sets_[id]);
        set->geleseneKinder_.clear();
        set->geleseneEltern_.clear();
    }
    // Deleting a set follows its parents and children; an edge known to only one side would leave a
    // pointer to the deleted set behind.
    std::map<std::pair<const Set*, const Set*>, std::int64_t> kanten;
    for (const Set* set : folge) {
        for (std::uint32_t i = 0; i < set->AnzahlKinder(); ++i) ++kanten[{set, set->Kind(i)}];
        for (std::uint32_t i = 0; i < set->AnzahlEltern(); ++i) --kanten[{set->Elter(i), set}];
    }
    for (const auto& [kante, saldo] : kanten) {
        if (saldo != 0) {
            throw CArchiveException("archive: the children of set " + std::to_string(kante.first->Id()) +
                                        " and the parents of set " + std::to_string(kante.second->Id()) +
                                        " disagree",
                                    ar.Position());
        }
    }
}

void Mengentabelle::MeldeAenderung() {
    if (Dokument() != nullptr) Dokument()->SetzeGeaendert();
}

}  // namespace korvintal
