#include "model/Aenderungsprotokoll.h"

#include <cassert>
#include <stdexcept>
#include <vector>

#include "model/Aenderungszustand.h"
#include "model/Ids.h"
#include "model/Mengentabelle.h"
#include "platform/core/CArchive.h"

namespace korvintal {

namespace {

std::uint32_t Weiter(std::uint32_t i) { return (i + 1) % kProtokollschritte; }

std::uint32_t Zurueck(std::uint32_t i) { return i == 0 ? kProtokollschritte - 1 : i - 1; }

bool HaeltEintraege(std::uint32_t c) { return c == kWiederholspeicher || c == kRueckgaengigspeicher; }

}  // namespace

// ---- the ring ----

Aenderungsprotokollbasis::Aenderungsprotokollbasis(Mengentabelle* mengen, Aenderungszustand* dokument)
    : Abhaengigkeit(dokument, mengen, nullptr, nullptr), mengen_(mengen) {}

Aenderungsprotokollbasis::~Aenderungsprotokollbasis() = default;

void Aenderungsprotokollbasis::Neuberechnen(std::uint32_t /*id*/) {}

void Aenderungsprotokollbasis::MerkeGeaendert() {
    if (Dokument() != nullptr) {
        Dokument()->SetzeGeaendert();
    }
}

const Protokollschritt& Aenderungsprotokollbasis::Schritt(std::uint32_t i) const {
    assert(i < kProtokollschritte && "ring slot past the ring");
    return schritte_.at(i);
}

void Aenderungsprotokollbasis::SerializeRing(CArchive& ar) {
    if (ar.IsStoring()) {
        for (const Protokollschritt& s : schritte_) {
            ar << s.ziel << s.quelle << s.quellId << s.zielId << s.verschoben;
        }
        ar << schwanz_ << kopf_ << wiederholende_;
        return;
    }
    std::array<Protokollschritt, kProtokollschritte> schritte{};
    for (Protokollschritt& s : schritte) {
        ar >> s.ziel >> s.quelle >> s.quellId >> s.zielId >> s.verschoben;
    }
    std::uint32_t schwanz = 0;
    std::uint32_t kopf = 0;
    std::uint32_t wiederholende = 0;
    ar >> schwanz >> kopf >> wiederholende;
    // A redo end beyond the ring loads as 0; 30 means the same place as 0 modulo 30, and keeping
    // it would let redo run round the ring past its tail.
    if (wiederholende >= kProtokollschritte) {
        wiederholende = 0;
    }
    // Head, tail and the containers index memory: a file that has them outside the ring cannot
    // have come from a history and is refused rather than repaired.
    if (kopf >= kProtokollschritte || schwanz >= kProtokollschritte) {
        throw CArchiveException("Aenderungsprotokoll: Ringindex ausserhalb des Rings", ar.Position());
    }
    for (const Protokollschritt& s : schritte) {
        if (s.quelle > kRueckgaengigspeicher || s.ziel > kRueckgaengigspeicher) {
            throw CArchiveException("Aenderungsprotokoll: Schritt nennt keinen Speicher", ar.Position());
        }
    }
    schritte_ = schritte;
    schwanz_ = schwanz;
    kopf_ = kopf;
    wiederholende_ = wiederholende;
}

// ---- the history of one kind of entry ----

template <class T>
Aenderungsprotokoll<T>::Aenderungsprotokoll(Satzliste<T>* eintraege, Mengentabelle* mengen,
                                            Aenderungszustand* dokument)
    : Aenderungsprotokollbasis(mengen, dokument), eintraege_(eintraege) {}

template <class T>
Aenderungsprotokoll<T>::~Aenderungsprotokoll() = default;

template <class T>
Satzliste<T>* Aenderungsprotokoll<T>::Container(std::uint32_t c) {
    switch (c) {
        case kEintragsliste:
            return eintraege_;
        case kPuffer:
            return &puffer_;
        case kWiederholspeicher:
            return &wiederholspeicher_;
        case kRueckgaengigspeicher:
            return &rueckgaengigspeicher_;
        default:
            return nullptr;
    }
}

template <class T>
Satzliste<T>& Aenderungsprotokoll<T>::Liste(std::uint32_t c) {
    Satzliste<T>* liste = Container(c);
    if (liste == nullptr) {
        throw std::logic_error("Aenderungsprotokoll: Speicher nicht vorhanden");
    }
    return *liste;
}

template <class T>
void Aenderungsprotokoll<T>::Verzeichne(const Protokollschritt& schritt) {
    schritte_[kopf_] = schritt;
    kopf_ = Weiter(kopf_);
    wiederholende_ = kopf_;
    MerkeGeaendert();
    if (kopf_ == schwanz_) {
        VerwirfAeltestenSchritt();  // the ring is full: the oldest step makes room
    }
}

template <class T>
void Aenderungsprotokoll<T>::ZeichneAuf(const Protokollschritt& schritt) {
    if (schritt.quelle > kRueckgaengigspeicher || schritt.ziel > kRueckgaengigspeicher) {
        throw std::invalid_argument("Aenderungsprotokoll: Schritt nennt keinen Speicher");
    }
    VerwirfWiederholbare();
    Verzeichne(schritt);
}

template <class T>
T* Aenderungsprotokoll<T>::Verschiebe(std::uint32_t quelle, std::uint32_t ziel, std::uint32_t id) {
    Satzliste<T>& von = Liste(quelle);
    Satzliste<T>& nach = Liste(ziel);
    (void)von[id];           // a missing entry throws NotFound before anything changes
    VerwirfWiederholbare();  // before the move, as it may erase entries of the redo and undo stores
    const T& eintrag = von[id];
    nach.Insert(eintrag);
    von.Remove(id);
    Verzeichne({quelle, ziel, 1, id, id});
    return nach.Find(id);
}

template <class T>
T* Aenderungsprotokoll<T>::KopiereUnterNeuerId(std::uint32_t quelle, std::uint32_t ziel, std::uint32_t id) {
    Satzliste<T>& von = Liste(quelle);
    Satzliste<T>& nach = Liste(ziel);
    (void)von[id];
    VerwirfWiederholbare();
    T kopie(von[id]);
    std::uint32_t neu = NeueId();
    while (!nach.IsAbsent(neu)) {
        neu = NeueId();
    }
    kopie.SetzeId(neu);
    nach.Insert(kopie);
    Verzeichne({quelle, ziel, 0, id, neu});
    return nach.Find(neu);
}

template <class T>
T* Aenderungsprotokoll<T>::KopiereInPuffer(std::uint32_t id, bool ersetzen) {
    // The entry is looked up before anything happens, so a missing id leaves the buffer as it was.
    (void)Liste(kEintragsliste)[id];
    VerwirfWiederholbare();
    if (ersetzen && puffer_.count() > 0) {
        Verschiebe(kPuffer, kRueckgaengigspeicher, puffer_.NextNode(nullptr)->value.Id());
    }
    return KopiereUnterNeuerId(kEintragsliste, kPuffer, id);
}

template <class T>
void Aenderungsprotokoll<T>::Entferne(std::uint32_t id) {
    Verschiebe(kEintragsliste, kRueckgaengigspeicher, id);
}

template <class T>
void Aenderungsprotokoll<T>::Rueckgaengig() {
    while (kopf_ != schwanz_) {
        const std::uint32_t i = Zurueck(kopf_);
        Protokollschritt& s = schritte_[i];
        Satzliste<T>* ziel = Container(s.ziel);
        Satzliste<T>* quelle = Container(s.quelle);
        const T* eintrag = ziel != nullptr ? ziel->Find(s.zielId) : nullptr;
        if (eintrag == nullptr || (s.verschoben != 0 && quelle == nullptr)) {
            // The entry went outside the history (a clean-up of the buffer, say): the step cannot be
            // taken back. It is dropped together with the redo steps beyond it, and undo goes on
            // with the step before it.
            VerwirfWiederholbare();
            kopf_ = i;
            wiederholende_ = kopf_;
            MerkeGeaendert();
            continue;
        }
        // The container work comes first: should it throw, the ring still says what is true.
        if (s.verschoben != 0) {
            quelle->Insert(*eintrag);
            ziel->Remove(s.zielId);
        } else {
            const std::uint32_t behalten = wiederholspeicher_.Insert(*eintrag);
            ziel->Remove(s.zielId);
            s.quelle = kWiederholspeicher;
            s.verschoben = 1;
            s.quellId = behalten;
        }
        kopf_ = i;
        MerkeGeaendert();
        return;
    }
}

template <class T>
void Aenderungsprotokoll<T>::Wiederherstellen() {
    if (kopf_ == wiederholende_) {
        return;
    }
    Protokollschritt& s = schritte_[kopf_];
    Satzliste<T>* quelle = Container(s.quelle);
    Satzliste<T>* ziel = Container(s.ziel);
    const T* eintrag = quelle != nullptr ? quelle->Find(s.quellId) : nullptr;
    if (eintrag == nullptr || ziel == nullptr) {
        VerwirfWiederholbare();  // this step and the ones after it can no longer be done
        return;
    }
    const std::uint32_t neu = ziel->Insert(*eintrag);
    if (s.verschoben != 0) {
        quelle->Remove(s.quellId);
    }
    s.zielId = neu;
    kopf_ = Weiter(kopf_);
    MerkeGeaendert();
}

template <class T>
void Aenderungsprotokoll<T>::VerwirfAeltestenSchritt() {
    const Protokollschritt& s = schritte_[schwanz_];
    if (HaeltEintraege(s.ziel)) {
        Liste(s.ziel).Remove(s.zielId);
    }
    schwanz_ = Weiter(schwanz_);
    MerkeGeaendert();
}

template <class T>
void Aenderungsprotokoll<T>::VerwirfAeltesten() {
    // With no undo step left the oldest slot is a redo step or nothing; dropping it would make the
    // ring look full.
    if (kopf_ != schwanz_) {
        VerwirfAeltestenSchritt();
    }
}

template <class T>
void Aenderungsprotokoll<T>::VerwirfWiederholbare() {
    if (wiederholende_ == kopf_ || wiederholende_ > kProtokollschritte) {
        return;
    }
    do {
        wiederholende_ = Zurueck(wiederholende_ % kProtokollschritte);
        const Protokollschritt& s = schritte_[wiederholende_];
        if (HaeltEintraege(s.quelle)) {
            Liste(s.quelle).Remove(s.quellId);
        }
    } while (wiederholende_ != kopf_);
    MerkeGeaendert();
}

template <class T>
void Aenderungsprotokoll<T>::Leere() {
    while (schwanz_ != kopf_) {
        VerwirfAeltestenSchritt();
    }
    VerwirfWiederholbare();
}

template <class T>
void Aenderungsprotokoll<T>::Bereinige() {
    if (mengen_ == nullptr) {
        return;
    }
    // Ids first: erasing while walking the nodes would leave the walk on a freed node.
    std::vector<std::uint32_t> leer;
    bool geaendert = false;
    pair<T>* knoten = nullptr;
    for (std::uint32_t n = 0; n < puffer_.count(); ++n) {
        knoten = puffer_.NextNode(knoten);
        T& eintrag = knoten->value;
        std::uint32_t i = 0;
        while (i < eintrag.Mitgliederzahl()) {
            const std::uint32_t m = eintrag.Mitglied(i);
            if (m == 0 || mengen_->FindeSet(m) == nullptr) {
                eintrag.EntferneMitglied(i);  // the next member moves into place i
                geaendert = true;
            } else {
                ++i;
            }
        }
        if (eintrag.Mitgliederzahl() == 0) {
            leer.push_back(eintrag.Id());
        }
    }
    for (const std::uint32_t id : leer) {
        puffer_.Remove(id);
        geaendert = true;
    }
    if (geaendert) {
        MerkeGeaendert();
    }
}

template <class T>
std::uint32_t Aenderungsprotokoll<T>::HolePufferschluessel(int i) {
    if (i < 0 || static_cast<std::int64_t>(i) > static_cast<std::int64_t>(puffer_.count()) - 1) {
        return 0;
    }
    puffer_.Anfang();
    for (int k = 0; k < i; ++k) {
        puffer_.Next();
    }
    const T* eintrag = puffer_.Next();
    return eintrag != nullptr ? eintrag->Id() : 0;
}

template <class T>
void Aenderungsprotokoll<T>::Serialize(CArchive& ar) {
    wiederholspeicher_.Serialize(ar);
    puffer_.Serialize(ar);
    rueckgaengigspeicher_.Serialize(ar);
    SerializeRing(ar);
}

template class Aenderungsprotokoll<Stunde>;
template class Aenderungsprotokoll<Gruppe>;

}  // namespace korvintal
