#include "model/Stammdatumstyp.h"

#include "model/Ids.h"
#include "platform/core/CArchive.h"

#include <string>

namespace korvintal {

namespace {

// The fewest bytes one stored value takes: i32 number, a one-byte empty text, u32 state.
constexpr std::size_t kMindestbytesJeWert = 9;

// No object the system makes has room for more than 10 values; a stored capacity far beyond that
// only comes from a damaged file and must not size an allocation.
constexpr std::uint32_t kGroessteKapazitaet = 65536;

}  // namespace

Stammdatumstyp::Stammdatumstyp(std::uint32_t typId, std::uint32_t id)
    : id_(id == 0 ? NeueId() : id), typId_(typId) {
    werte_.SetSize(kWerte, kWerte, false);
}

Stammdatumstyp::Stammdatumstyp(const Stammdatumstyp& quelle)
    : kuerzel_(quelle.kuerzel_),
      name_(quelle.name_),
      id_(quelle.id_),
      reserviert_(quelle.reserviert_),
      typId_(quelle.typId_) {
    werte_ = quelle.werte_;
}

Stammdatumstyp& Stammdatumstyp::operator=(const Stammdatumstyp& quelle) {
    if (this == &quelle) return *this;
    // The working marks belong to the record they were set on and are left alone.
    kuerzel_ = quelle.kuerzel_;
    name_ = quelle.name_;
    id_ = quelle.id_;
    werte_ = quelle.werte_;
    reserviert_ = quelle.reserviert_;
    typId_ = quelle.typId_;
    return *this;
}

void Stammdatumstyp::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kuerzel_ << name_ << id_ << reserviert_ << typId_ << werte_.capacity() << werte_.count();
        for (Data& wert : werte_) wert.Serialize(ar);
        return;
    }
    ar >> kuerzel_ >> name_ >> id_ >> reserviert_ >> typId_;
    std::uint32_t kapazitaet = 0;
    std::uint32_t anzahl = 0;
    ar >> kapazitaet >> anzahl;
    // Refuse counts that the remaining bytes cannot hold before anything is sized from them.
    if (anzahl > ar.Verbleibend() / kMindestbytesJeWert) {
        throw CArchiveException("archive: " + std::to_string(anzahl) + " object values cannot fit in the " +
                                    std::to_string(ar.Verbleibend()) + " bytes left",
                                ar.Daten().size());
    }
    if (kapazitaet > kGroessteKapazitaet) {
        throw VorbelegtesVarray<Data>::CreateError{};
    }
    // A count above the capacity throws CreateError here, as the array does for any such request.
    werte_.SetSize(kapazitaet, anzahl, false);
    for (Data& wert : werte_) wert.Serialize(ar);
}

}  // namespace korvintal
