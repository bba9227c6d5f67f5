#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "model/Plandaten.h"

namespace korvintal {

/// A plan file that could not be opened, read or written. what() is the German message for the
/// planner and names the file.
class Plandateifehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the whole plan file at pfad into a new plan and returns it, modified flag cleared. Nothing
/// of a file that cannot be read or is not a valid plan survives: Plandateifehler then.
std::unique_ptr<Plandaten> LadePlan(const std::filesystem::path& pfad);

/// Writes the plan to pfad without ever leaving a half-written file there: the bytes go to a new
/// file beside it, which is flushed to disk and then renamed over pfad. The modified flag clears
/// only then; on Plandateifehler the old file and the flag stay as they were.
void SpeicherePlan(Plandaten& plan, const std::filesystem::path& pfad);

/// The plan held by the bytes of a plan file, or null when they are not a valid plan (ending
/// early, records that break the model, sizes that cannot be, or memory running out).
std::unique_ptr<Plandaten> LadePlanAusDaten(std::vector<std::uint8_t> daten);

/// The bytes of the plan file of the plan, as a save writes them (the change counter rises).
std::vector<std::uint8_t> SpeicherePlanInDaten(Plandaten& plan);

}  // namespace korvintal
