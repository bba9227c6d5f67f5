#pragma once

#include <cstdint>
#include <string>

namespace korvintal {

/// Formats a calendar time (seconds since the epoch) in local time like strftime, with English day
/// and month names whatever the process locale; knows %a %A %b %B %d %m %y %Y %H %M %S and %%.
std::string FormatiereDatum(std::int64_t t, const char* format);

}  // namespace korvintal
