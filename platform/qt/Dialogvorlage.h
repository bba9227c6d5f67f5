#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvintal {

/// The kinds of controls a dialog template can hold.
enum class Steuerelementart {
    Text,
    Eingabe,
    Knopf,
    Kontrollkaestchen,
    Optionsfeld,
    Gruppenrahmen,
    Kombinationsfeld,
    Listenfeld,
    Baum,
    Fortschritt,
    Symbol
};

/// Styles of template controls.
namespace stil {
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t CBS_SORT = 0x0100;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t TVS_EDITLABELS = 0x0008;
}  // namespace stil

using namespace stil;

/// One control of a dialog template; position and size in dialog units (a quarter of
/// the average character width, an eighth of the character height).
struct Steuerelement {
    Steuerelementart art = Steuerelementart::Text;
    std::uint32_t id = 0;
    std::string text;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::uint32_t stil = 0;
};

/// A dialog template: title, size in dialog units and controls.
struct Dialogvorlage {
    std::uint32_t id = 0;
    std::string titel;
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::vector<Steuerelement> elemente;
};

}  // namespace korvintal
