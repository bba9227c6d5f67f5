/*
 * Asks the system for the modifiers held right now, not those of the last event; other keys give
 * 0.
 */
#include "platform/qt/GetKeyState.h"

#include <QGuiApplication>

#include "platform/qt/Tastenkodes.h"

namespace korvintal {

std::int16_t GetKeyState(std::uint32_t taste) {
    const Qt::KeyboardModifiers gedrueckt = QGuiApplication::queryKeyboardModifiers();
    bool unten = false;
    switch (taste) {
        case VK_SHIFT: unten = (gedrueckt & Qt::ShiftModifier) != 0; break;
        case VK_CONTROL: unten = (gedrueckt & Qt::ControlModifier) != 0; break;
        case VK_MENU: unten = (gedrueckt & Qt::AltModifier) != 0; break;
        default: break;
    }
    // -0x8000 is -32768: just the top bit is set, which makes the value negative.
    return unten ? static_cast<std::int16_t>(-0x8000) : std::int16_t{0};
}

}  // namespace korvintal
