#pragma once

#include <functional>
#include <string>

namespace korvintal::test {

/// The private folder of this test run, holding the settings and the test files.
const std::string& PrivaterOrdner();

/// Runs the event loop for about the given milliseconds.
void LasseEreignisseLaufen(int millisekunden);

/// Runs the event loop until the condition holds, at most the given milliseconds; returns the condition.
bool WarteBis(const std::function<bool()>& bedingung, int hoechstens = 2000);

}  // namespace korvintal::test
