#include "model/Farbeinstellungen.h"

#include <array>
#include <cstdint>

#include "platform/core/CArchive.h"

namespace korvintal {

void Farbeinstellungen::Serialize(CArchive& ar) {
    const std::array<Farbe*, 5> farben = {&bessereBewertung, &schlechtereBewertung, &schuetzen,
                                          &stundenplanfenster, &vorgabenfenster};
    if (ar.IsStoring()) {
        for (const Farbe* farbe : farben) ar << farbe->wert();
        return;
    }
    std::array<std::uint32_t, 5> werte{};
    for (std::uint32_t& wert : werte) ar >> wert;
    // The top byte is kept as read: the file holds the values, the drawing uses red, green and blue.
    for (std::size_t i = 0; i < farben.size(); ++i) *farben[i] = Farbe(werte[i]);
}

}  // namespace korvintal
