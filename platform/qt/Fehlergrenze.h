#pragma once

#include <exception>
#include <functional>
#include <string>

namespace korvintal {

/// Runs code that Qt's event loop called (a command, an event handler, an idle pass):
/// an exception it throws is reported to the planner in a German message box and goes
/// no further. Returns false when the code threw.
bool MitFehlergrenze(const std::function<void()>& code) noexcept;

/// As MitFehlergrenze, but the message box comes after the current event: for painting,
/// where a modal loop must not open. At most one such report waits at a time.
bool MitFehlergrenzeSpaeter(const std::function<void()>& code) noexcept;

/// The German text that reports an exception that reached the event-loop boundary.
std::string FehlermeldungFuer(std::exception_ptr fehler);

}  // namespace korvintal
