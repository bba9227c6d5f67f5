#pragma once

#include <cstdint>
#include <string>

namespace korvintal {

/// The state of one command's menu item and tool-bar button, which an update handler sets.
class CCmdUI {
public:
    /// The state of command id, enabled and unticked until a handler says otherwise.
    explicit CCmdUI(std::uint32_t id) : m_nID(id) {}

    /// Enables or disables the command.
    void Enable(bool an = true) { enabled_ = an; gesetzt_ = true; }
    /// Ticks (1) or clears (0) the item.
    void SetCheck(int haken = 1) { checked_ = haken != 0; checkGesetzt_ = true; }

    /// Whether the command is enabled.
    bool IstAktiviert() const { return enabled_; }
    /// Whether the item is ticked.
    bool IstAbgehakt() const { return checked_; }
    /// True when a handler decided the enabled state.
    bool WurdeGesetzt() const { return gesetzt_; }
    /// True when a handler decided the check mark.
    bool HakenWurdeGesetzt() const { return checkGesetzt_; }

    /// The command whose state is asked for.
    const std::uint32_t m_nID;

private:
    bool enabled_ = true;
    bool checked_ = false;
    bool gesetzt_ = false;
    bool checkGesetzt_ = false;
};

}  // namespace korvintal
