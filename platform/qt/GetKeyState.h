#pragma once

#include <cstdint>

namespace korvintal {

/// The state of a key as the key and mouse handlers ask for it: negative while the key
/// (VK_SHIFT, VK_CONTROL, VK_MENU) is held down, 0 otherwise. There is no toggle bit, so
/// "not 0" and "below 0" both mean "held down".
std::int16_t GetKeyState(std::uint32_t taste);

}  // namespace korvintal
