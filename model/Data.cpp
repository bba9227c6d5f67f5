/*
 * Stores a field value and parses typed numbers by hand, so that odd or oversized input yields a
 * number and not an error.
 */
#include "model/Data.h"

#include "platform/core/CArchive.h"

#include <limits>

namespace korvintal {

void Data::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << zahl << text << checkbox;
    } else {
        ar >> zahl >> text >> checkbox;
    }
}

std::int32_t Data::ZahlAusText(std::string_view text) {
    std::size_t i = 0;
    auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (i < text.size() && leer(text[i])) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude in 64 bits and stop growing past the i32 range, so that long digit runs
    // clamp instead of overflowing.
    constexpr std::int64_t kGrenze = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t betrag = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        betrag = betrag * 10 + (text[i] - '0');
        // At most 2147483648 enters the next multiplication by 10, so 64 bits suffice. The limit
        // is one above the i32 maximum because the minimum has that magnitude: "-2147483648" stays
        // exact.
        if (betrag > kGrenze) betrag = kGrenze;
    }
    const std::int64_t wert = negativ ? -betrag : betrag;
    // Only the positive side can be out of range here: 2147483648 becomes 2147483647.
    if (wert > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(wert);
}

}  // namespace korvintal
