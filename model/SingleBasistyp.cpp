#include "model/SingleBasistyp.h"

#include "model/Ids.h"
#include "platform/core/CArchive.h"

namespace korvintal {

SingleBasistyp::SingleBasistyp(std::uint32_t id) : id_(id == 0 ? NeueId() : id), felder_(kFelder) {
    // A default field definition is a text field; a new type starts with all six unused.
    Singleinfotyp unbenutzt;
    unbenutzt.art = kFeldUnbenutzt;
    for (std::uint32_t i = 0; i < kFelder; ++i) {
        felder_.Add(unbenutzt);
    }
}

SingleBasistyp::SingleBasistyp(const SingleBasistyp& quelle)
    : id_(quelle.id_), zeiteinheit_(quelle.zeiteinheit_), name_(quelle.name_), felder_(quelle.felder_) {}

SingleBasistyp& SingleBasistyp::operator=(const SingleBasistyp& quelle) {
    if (this == &quelle) return *this;
    // The reserved texts stay as they are: a record list loads through this assignment, which is how
    // whatever a file held in them is dropped.
    id_ = quelle.id_;
    zeiteinheit_ = quelle.zeiteinheit_;
    name_ = quelle.name_;
    felder_ = quelle.felder_;
    return *this;
}

void SingleBasistyp::Serialize(CArchive& ar) {
    // The file puts the name first, unlike the member order.
    if (ar.IsStoring()) {
        ar << name_;
        for (const std::string& text : reserviert_) ar << text;
        ar << id_ << zeiteinheit_;
    } else {
        ar >> name_;
        for (std::string& text : reserviert_) ar >> text;
        ar >> id_ >> zeiteinheit_;
    }
    for (std::uint32_t i = 0; i < kFelder; ++i) {
        felder_[i].Serialize(ar);
    }
}

}  // namespace korvintal
