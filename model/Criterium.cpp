#include "model/Criterium.h"

#include "model/Ids.h"
#include "model/Stammdatumstyp.h"
#include "platform/core/CArchive.h"

namespace korvintal {

Criterium::Criterium() : Criterium(0) {}

Criterium::Criterium(std::uint32_t id) : id_(id == 0 ? NeueId() : id) {}

Criterium::Criterium(const Criterium& quelle) : id_(quelle.id_) { *this = quelle; }

Criterium& Criterium::operator=(const Criterium& quelle) {
    if (this == &quelle) return *this;
    // The used mark belongs to the reconciliation that set it and stays with its record.
    name_ = quelle.name_;
    typId_ = quelle.typId_;
    modus_ = quelle.modus_;
    feldart_ = quelle.feldart_;
    untergrenze_ = quelle.untergrenze_;
    obergrenze_ = quelle.obergrenze_;
    checkbox_ = quelle.checkbox_;
    text_ = quelle.text_;
    id_ = quelle.id_;
    return *this;
}

bool Criterium::Trifft(const Stammdatumstyp& objekt) const {
    if (objekt.TypId() != typId_ && !(typId_ == 0 && modus_ <= kKuerzel)) return false;
    switch (modus_) {
        case kKeineBedingung:
            return true;
        case kName:
            return objekt.Name().starts_with(text_);
        case kKuerzel:
            return objekt.Kuerzel().starts_with(text_);
        default:
            break;
    }
    const std::uint32_t feld = modus_ - kErstesFeld;
    // A field the object does not have (a damaged file, or a mode past the sixth field) cannot hold the
    // condition; refusing keeps the reconciliation from failing half-way.
    if (feld >= objekt.Werte().count()) return false;
    const Data& wert = objekt.Wert(feld);
    switch (feldart_) {
        case 0:
            return true;
        case 1:
            return (wert.checkbox == 0) == (checkbox_ == 0);
        case 2:
            return wert.text.starts_with(text_);
        case 3:
            return untergrenze_ < wert.zahl && wert.zahl < obergrenze_;
        default:
            return false;
    }
}

void Criterium::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << typId_ << modus_ << feldart_ << untergrenze_ << obergrenze_ << text_ << checkbox_ << name_ << id_;
    } else {
        ar >> typId_ >> modus_ >> feldart_ >> untergrenze_ >> obergrenze_ >> text_ >> checkbox_ >> name_ >> id_;
    }
}

}  // namespace korvintal
