#include "model/Set.h"

#include <cassert>
#include <string>

#include "model/Ids.h"
#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

// Refuses a stored count of c items of at least n bytes each that the remaining bytes cannot hold,
// before anything is sized from it.
void PruefeAnzahl(const CArchive& ar, std::uint32_t c, std::size_t n, const char* was) {
    if (c > ar.Verbleibend() / n) {
        throw CArchiveException(std::string("archive: ") + std::to_string(c) + " " + was + " cannot fit in the " +
                                    std::to_string(ar.Verbleibend()) + " bytes left",
                                ar.Daten().size());
    }
}

void SchreibeIds(CArchive& ar, const VFarray<Set*>& sets) {
    ar << sets.count();
    for (const Set* set : sets) ar << set->Id();
}

std::vector<std::uint32_t> LiesIds(CArchive& ar, const char* was) {
    std::uint32_t c = 0;
    ar >> c;
    PruefeAnzahl(ar, c, 4, was);
    std::vector<std::uint32_t> ids(c);
    for (std::uint32_t& id : ids) ar >> id;
    return ids;
}

}  // namespace

Set::Set() : Set(0) {}

Set::Set(std::uint32_t id) : id_(id == 0 ? NeueId() : id) {}

Set::Set(const Set& quelle) { *this = quelle; }

Set::~Set() = default;

Set& Set::operator=(const Set& quelle) {
    if (this == &quelle) return *this;
    blatt_ = quelle.blatt_;
    zeiteinheit_ = quelle.zeiteinheit_;
    kriterium_ = quelle.kriterium_;
    sichtbar_ = quelle.sichtbar_;
    name_ = quelle.name_;
    objektId_ = quelle.objektId_;
    id_ = quelle.id_;
    kriteriumId_ = quelle.kriteriumId_;
    kinder_ = quelle.kinder_;
    arten_ = quelle.arten_;
    eltern_ = quelle.eltern_;
    KopiereBewertungen(quelle);
    zaehlstempel_ = quelle.zaehlstempel_;
    anzahl_ = quelle.anzahl_;
    laufnummer_ = quelle.laufnummer_;
    doppelstunden_ = quelle.doppelstunden_;
    springstunden_ = quelle.springstunden_;
    ganzeZeitgruppenFrei_ = quelle.ganzeZeitgruppenFrei_;
    uebergeordneteMengen_ = quelle.uebergeordneteMengen_;
    weitererWunsch1_ = quelle.weitererWunsch1_;
    weitererWunsch2_ = quelle.weitererWunsch2_;
    besucht_ = quelle.besucht_;
    listenposition_ = quelle.listenposition_;
    zeitposition_ = quelle.zeitposition_;
    geleseneKinder_ = quelle.geleseneKinder_;
    geleseneEltern_ = quelle.geleseneEltern_;
    return *this;
}

void Set::KopiereBewertungen(const Set& quelle) {
    bewertungen_.RemoveAll();
    // Each copy goes in at the head, so the copy holds the records in reverse order; together with the
    // reversal of a load this keeps a set's ratings in file order across a save and load.
    const Satzliste<Bewertung>& liste = quelle.bewertungen_;
    const pair<Bewertung>* knoten = nullptr;
    for (std::uint32_t i = 0; i < liste.count(); ++i) {
        knoten = liste.NextNode(knoten);
        bewertungen_.Insert(knoten->value);
    }
}

void Set::FuegeKindHinzu(Set* kind, bool teilmenge) {
    assert(kind != nullptr && "a child edge needs a child");
    kinder_.Add(kind);
    arten_.Add(teilmenge);
    kind->eltern_.Add(this);
}

void Set::FuegeTeilmengeHinzu(Set* kind) { FuegeKindHinzu(kind, true); }

void Set::FuegeElementHinzu(Set* kind) { FuegeKindHinzu(kind, false); }

void Set::Entferne(std::uint32_t i) {
    Set* kind = kinder_[i];
    // One edge goes, so exactly one back edge goes with it; a parent that holds the child twice keeps
    // the other, and children and parents stay in step.
    for (std::uint32_t k = 0; k < kind->eltern_.count(); ++k) {
        if (kind->eltern_[k] == this) {
            kind->eltern_.RemoveAt(k);
            break;
        }
    }
    if (kind->eltern_.count() == 0) kind->sichtbar_ = 1;
    kinder_.RemoveAt(i);
    arten_.RemoveAt(i);
}

void Set::VertauscheKinder(std::uint32_t i, std::uint32_t j) {
    std::swap(kinder_[i], kinder_[j]);
    const bool art = arten_[i];
    arten_[i] = arten_[j];
    arten_[j] = art;
}

void Set::BeendeMassenbearbeitung() {
    assert(massenbearbeitungen_ > 0 && "bulk edit ended more often than begun");
    --massenbearbeitungen_;
}

std::uint32_t Set::Anzahl() {
    if (massenbearbeitungen_ == 0 && anzahl_ >= 0) return static_cast<std::uint32_t>(anzahl_);
    ++generation_;
    std::uint32_t zaehler = 0;
    Zaehle(generation_, zaehler);
    anzahl_ = static_cast<std::int32_t>(zaehler);
    return zaehler;
}

void Set::Zaehle(std::uint32_t generation, std::uint32_t& zaehler) {
    // The stamps make the walk stop at sets already met, so it also ends on a cyclic graph.
    if (zaehlstempel_ == generation) return;
    zaehlstempel_ = generation;
    if (IstBlatt()) {
        ++zaehler;
        return;
    }
    for (std::uint32_t i = 0; i < kinder_.count(); ++i) {
        Set* kind = kinder_[i];
        if (kind->zaehlstempel_ == generation) continue;
        if (arten_[i]) {
            kind->Zaehle(generation, zaehler);
        } else {
            kind->zaehlstempel_ = generation;
            ++zaehler;
        }
    }
}

void Set::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << doppelstunden_ << springstunden_ << ganzeZeitgruppenFrei_ << uebergeordneteMengen_ << weitererWunsch1_
           << weitererWunsch2_;
        ar << static_cast<std::uint16_t>(blatt_ != 0 ? 1 : 0) << name_ << objektId_ << kriterium_ << kriteriumId_
           << id_ << sichtbar_ << zeitposition_ << zeiteinheit_;
        SchreibeIds(ar, kinder_);
        ar << arten_.count();
        for (const bool art : arten_) ar << static_cast<std::uint16_t>(art ? 1 : 0);
        SchreibeIds(ar, eltern_);
        bewertungen_.Serialize(ar);
        return;
    }
    ar >> doppelstunden_ >> springstunden_ >> ganzeZeitgruppenFrei_ >> uebergeordneteMengen_ >> weitererWunsch1_ >>
        weitererWunsch2_;
    std::uint16_t blatt = 0;
    ar >> blatt >> name_ >> objektId_ >> kriterium_ >> kriteriumId_ >> id_ >> sichtbar_ >> zeitposition_ >>
        zeiteinheit_;
    blatt_ = blatt != 0 ? 1 : 0;
    geleseneKinder_ = LiesIds(ar, "children");
    std::uint32_t arten = 0;
    ar >> arten;
    // Kinds that do not match the children one to one would put later edges out of step.
    if (arten != geleseneKinder_.size()) {
        throw CArchiveException("archive: a set with " + std::to_string(geleseneKinder_.size()) + " children has " +
                                    std::to_string(arten) + " child kinds",
                                ar.Position());
    }
    kinder_.Reset(0, false);
    arten_.Reset(0, false);
    eltern_.Reset(0, false);
    for (std::uint32_t i = 0; i < arten; ++i) {
        std::uint16_t art = 0;
        ar >> art;
        arten_.Add(art != 0);
    }
    geleseneEltern_ = LiesIds(ar, "parents");
    bewertungen_.RemoveAll();
    bewertungen_.Serialize(ar);
    zaehlstempel_ = 0;
    anzahl_ = -1;
}

}  // namespace korvintal
