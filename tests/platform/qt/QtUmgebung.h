#pragma once

#include <string>

namespace korvintal::test {

/// The private folder of this test run, holding the settings and the test files.
const std::string& PrivaterOrdner();

/// Runs the event loop for about the given milliseconds.
void LasseEreignisseLaufen(int millisekunden);

}  // namespace korvintal::test
