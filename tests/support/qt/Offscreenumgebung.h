#pragma once

#include <functional>
#include <string>

namespace korvintal::test {

/// The private folder of this test program (settings and test files).
const std::string& Testordner();

/// Runs the event loop for about the given milliseconds, deferred deletions included.
void LasseLaufen(int millisekunden);

/// Runs the event loop until the condition holds, at most the given milliseconds; returns the condition.
bool LaufeBis(const std::function<bool()>& bedingung, int hoechstens = 5000);

}  // namespace korvintal::test
