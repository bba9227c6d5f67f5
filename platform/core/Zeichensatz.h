#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvintal {

/// Turns Windows-1252 bytes into UTF-8; every byte has a character, so this never fails.
std::string Cp1252ZuUtf8(std::string_view cp1252);

/// Turns UTF-8 into Windows-1252 bytes; nullopt when a character (or an invalid byte) has no Windows-1252 byte.
std::optional<std::string> Utf8ZuCp1252(std::string_view utf8);

/// Turns UTF-8 into UTF-16; invalid UTF-8 becomes U+FFFD.
std::u16string Utf8ZuUtf16(std::string_view utf8);

/// Turns UTF-16 into UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ZuUtf8(std::u16string_view utf16);

/// Number of characters (code points) of a UTF-8 text; each invalid sequence counts as one character.
std::uint32_t AnzahlZeichen(std::string_view utf8);

/// The first n characters (code points) of a UTF-8 text, as the bytes they had.
std::string ErsteZeichen(std::string_view utf8, std::uint32_t n);

}  // namespace korvintal
