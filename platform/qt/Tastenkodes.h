/*
 * Gives key and mouse handlers the Windows numbering of keys and held buttons, which differs from
 * Qt's own Qt::Key values. The using-directive at the end makes the constants visible throughout
 * korvintal without the taste prefix.
 */
#pragma once

#include <cstdint>

namespace korvintal {

/// The framework's virtual-key codes that key handlers receive, and the mouse-handler flags.
namespace taste {
inline constexpr std::uint32_t VK_BACK = 0x08;
inline constexpr std::uint32_t VK_TAB = 0x09;
inline constexpr std::uint32_t VK_RETURN = 0x0D;
inline constexpr std::uint32_t VK_SHIFT = 0x10;
inline constexpr std::uint32_t VK_CONTROL = 0x11;
inline constexpr std::uint32_t VK_MENU = 0x12;
inline constexpr std::uint32_t VK_ESCAPE = 0x1B;
inline constexpr std::uint32_t VK_SPACE = 0x20;
inline constexpr std::uint32_t VK_PRIOR = 0x21;
inline constexpr std::uint32_t VK_NEXT = 0x22;
inline constexpr std::uint32_t VK_END = 0x23;
inline constexpr std::uint32_t VK_HOME = 0x24;
inline constexpr std::uint32_t VK_LEFT = 0x25;
inline constexpr std::uint32_t VK_UP = 0x26;
inline constexpr std::uint32_t VK_RIGHT = 0x27;
inline constexpr std::uint32_t VK_DOWN = 0x28;
inline constexpr std::uint32_t VK_INSERT = 0x2D;
inline constexpr std::uint32_t VK_DELETE = 0x2E;
// The numeric keypad's plus and minus have codes of their own. The main block's keys are
// VK_OEM_PLUS and VK_OEM_MINUS, so a handler that wants either plus key must test both codes.
inline constexpr std::uint32_t VK_ADD = 0x6B;
inline constexpr std::uint32_t VK_SUBTRACT = 0x6D;
inline constexpr std::uint32_t VK_F1 = 0x70;
inline constexpr std::uint32_t VK_OEM_PLUS = 0xBB;
inline constexpr std::uint32_t VK_OEM_MINUS = 0xBD;

/// Flags of the mouse handlers: which buttons and keys were held.
inline constexpr std::uint32_t MK_LBUTTON = 0x01;
// The flags are single bits, to be tested with &: 0x09 is the left button with Ctrl held.
inline constexpr std::uint32_t MK_RBUTTON = 0x02;
inline constexpr std::uint32_t MK_SHIFT = 0x04;
inline constexpr std::uint32_t MK_CONTROL = 0x08;
}  // namespace taste

using namespace taste;

}  // namespace korvintal
