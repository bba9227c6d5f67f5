/*
 * Stores or loads one field definition in the same order, name before kind.
 */
#include "model/Singleinfotyp.h"

#include "platform/core/CArchive.h"

namespace korvintal {

void Singleinfotyp::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << name << art;
    } else {
        ar >> name >> art;
    }
}

}  // namespace korvintal
