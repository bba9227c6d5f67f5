/*
 * Expands a format string character by character, filling in fields from a single conversion to
 * local time. Names come from two tables indexed directly by tm_wday and tm_mon, so their order
 * must stay Sunday first and January first. A time that cannot be converted gives an empty string.
 */
#include "platform/core/Datum.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace korvintal {
namespace {

constexpr std::array<const char*, 7> kTage{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonate{"January", "February", "March",     "April",
                                              "May",     "June",     "July",      "August",
                                              "September", "October", "November", "December"};

// Pads with zeros to at least stellen digits and never cuts a longer number: 7 with width 2 gives
// "07".
void HaengeZahlAn(std::string& ziel, int wert, int stellen) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%0*d", stellen, wert);
    ziel += puffer;
}

}  // namespace

std::string FormatiereDatum(std::int64_t t, const char* format) {
    const auto zeit = static_cast<std::time_t>(t);
    std::tm tm{};
    // strftime would follow the process locale (German under Qt), so the names are our own.
    if (localtime_r(&zeit, &tm) == nullptr) return {};

    std::string ergebnis;
    for (const char* p = format; *p != '\0'; ++p) {
        // A lone percent sign at the end of the format is copied as text, which also keeps the
        // step below from moving onto the terminator.
        if (*p != '%' || p[1] == '\0') {
            ergebnis += *p;
            continue;
        }
        ++p;
        switch (*p) {
            // Takes the first three letters, so every table name must have at least three.
            case 'a': ergebnis.append(kTage[static_cast<std::size_t>(tm.tm_wday)], 3); break;
            case 'A': ergebnis += kTage[static_cast<std::size_t>(tm.tm_wday)]; break;
            case 'b': ergebnis.append(kMonate[static_cast<std::size_t>(tm.tm_mon)], 3); break;
            case 'B': ergebnis += kMonate[static_cast<std::size_t>(tm.tm_mon)]; break;
            case 'd': HaengeZahlAn(ergebnis, tm.tm_mday, 2); break;
            case 'm': HaengeZahlAn(ergebnis, tm.tm_mon + 1, 2); break;
            // tm_year counts from 1900, so 105 gives 2005 and prints as "05".
            case 'y': HaengeZahlAn(ergebnis, (tm.tm_year + 1900) % 100, 2); break;
            case 'Y': HaengeZahlAn(ergebnis, tm.tm_year + 1900, 1); break;
            case 'H': HaengeZahlAn(ergebnis, tm.tm_hour, 2); break;
            case 'M': HaengeZahlAn(ergebnis, tm.tm_min, 2); break;
            case 'S': HaengeZahlAn(ergebnis, tm.tm_sec, 2); break;
            case '%': ergebnis += '%'; break;
            default:  // unknown conversions stay as written
                ergebnis += '%';
                ergebnis += *p;
        }
    }
    return ergebnis;
}

}  // namespace korvintal
