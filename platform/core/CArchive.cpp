/*
 * Turns integers and texts into a byte buffer and back, in the direction the chosen constructor
 * sets. Writes end in Schreibe, which appends to daten_; reads take bytes at position_ and move it
 * on. Using the wrong direction throws std::logic_error, while short or malformed data throws
 * CArchiveException. Integers carry no type or tag, so a reader must ask for values in the order
 * and widths in which they were written. Texts start with a prefix, shared by SchreibeLaenge and
 * LiesLaenge, that gives both their length and their character width.
 */
#include "platform/core/CArchive.h"

#include "platform/core/Zeichensatz.h"

#include <cstring>
#include <optional>
#include <utility>

namespace korvintal {

namespace {

// A first byte below 0xFF is itself the length. 0xFF announces a 16-bit value, in which 0xFFFE
// marks two-byte text and 0xFFFF announces a 32-bit length, so neither can stand for a length of
// its own.
constexpr std::uint8_t kLangePraefix = 0xFF;
constexpr std::uint16_t kZweiByteMarke = 0xFFFE;
constexpr std::uint16_t kVierByteLaenge = 0xFFFF;

}  // namespace

CArchiveException::CArchiveException(const std::string& meldung, std::size_t stelle)
    : std::runtime_error(meldung), offset(stelle) {}

CArchive::CArchive() : modus_(Modus::Speichern) {}

CArchive::CArchive(std::vector<std::uint8_t> daten) : modus_(Modus::Laden), daten_(std::move(daten)) {}

void CArchive::PruefeSpeichern() const {
    if (!IsStoring()) throw std::logic_error("archive: write on an archive that is loading");
}

void CArchive::PruefeLaden() const {
    if (!IsLoading()) throw std::logic_error("archive: read on an archive that is storing");
}

// The direction is checked first because Verbleibend() is 0 while storing, which would otherwise
// look like exhausted data. Comparing n with the rest, rather than adding it to position_, cannot
// overflow for a huge n.
void CArchive::Benoetige(std::size_t n) const {
    PruefeLaden();
    if (n > Verbleibend()) {
        throw CArchiveException("archive: unexpected end of data: " + std::to_string(n) +
                                    " bytes needed at offset " + std::to_string(position_) + ", " +
                                    std::to_string(Verbleibend()) + " left",
                                daten_.size());
    }
}

void CArchive::Schreibe(const void* quelle, std::size_t n) {
    PruefeSpeichern();
    // An empty write still has its direction checked, but the source pointer is not touched, so it
    // may be null.
    if (n == 0) return;
    const auto* bytes = static_cast<const std::uint8_t*>(quelle);
    daten_.insert(daten_.end(), bytes, bytes + n);
    position_ = daten_.size();
}

void CArchive::Lies(void* ziel, std::size_t n) {
    // Runs before anything is copied, so a failed read leaves both the target and position_ as
    // they were.
    Benoetige(n);
    if (n == 0) return;
    std::memcpy(ziel, daten_.data() + position_, n);
    position_ += n;
}

CArchive& CArchive::operator<<(std::uint8_t wert) {
    Schreibe(&wert, 1);
    return *this;
}

CArchive& CArchive::operator<<(std::uint16_t wert) {
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(wert), static_cast<std::uint8_t>(wert >> 8)};
    Schreibe(bytes, sizeof bytes);
    return *this;
}

CArchive& CArchive::operator<<(std::uint32_t wert) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(wert), static_cast<std::uint8_t>(wert >> 8),
                                   static_cast<std::uint8_t>(wert >> 16),
                                   static_cast<std::uint8_t>(wert >> 24)};
    Schreibe(bytes, sizeof bytes);
    return *this;
}

CArchive& CArchive::operator<<(std::int32_t wert) { return *this << static_cast<std::uint32_t>(wert); }

CArchive& CArchive::operator<<(const std::string& utf8) {
    SchreibeText(utf8);
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& wert) {
    Lies(&wert, 1);
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& wert) {
    std::uint8_t bytes[2];
    Lies(bytes, sizeof bytes);
    wert = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& wert) {
    std::uint8_t bytes[4];
    Lies(bytes, sizeof bytes);
    wert = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& wert) {
    std::uint32_t roh = 0;
    *this >> roh;
    wert = static_cast<std::int32_t>(roh);  // two's complement, well defined since C++20
    return *this;
}

CArchive& CArchive::operator>>(std::string& utf8) {
    utf8 = LiesText();
    return *this;
}

// Picks the shortest prefix: 254 becomes FE, 255 becomes FF FF 00, 65533 becomes FF FD FF. 65534
// equals the two-byte marker and so already takes the 32-bit form, FF FF FF FE FF 00 00.
void CArchive::SchreibeLaenge(std::size_t laenge) {
    if (laenge < kLangePraefix) {
        *this << static_cast<std::uint8_t>(laenge);
    } else if (laenge < kZweiByteMarke) {
        *this << kLangePraefix << static_cast<std::uint16_t>(laenge);
    } else {
        if (laenge > 0xFFFFFFFFu) throw std::length_error("archive: text too long for the file format");
        *this << kLangePraefix << kVierByteLaenge << static_cast<std::uint32_t>(laenge);
    }
}

void CArchive::SchreibeText(const std::string& utf8) {
    PruefeSpeichern();
    // No result means a character outside the code page or invalid UTF-8; in the second case the
    // two-byte form below stores U+FFFD for each bad sequence.
    if (const std::optional<std::string> einByte = Utf8ZuCp1252(utf8)) {
        SchreibeLaenge(einByte->size());
        Schreibe(einByte->data(), einByte->size());
        return;
    }
    // The code page cannot hold this text: the two-byte form keeps every character.
    const std::u16string zweiByte = Utf8ZuUtf16(utf8);
    *this << kLangePraefix << kZweiByteMarke;
    // Counts 16-bit units, not bytes or characters, so a surrogate pair counts as two. A lone
    // U+03A9 is written as FF FE FF 01 A9 03.
    SchreibeLaenge(zweiByte.size());
    for (char16_t einheit : zweiByte) *this << static_cast<std::uint16_t>(einheit);
}

// An empty result stands for the two-byte marker and differs from a length of 0, which is a valid
// empty text. After the marker the caller has to call again for the actual length.
std::optional<std::uint32_t> CArchive::LiesLaenge() {
    std::uint8_t b = 0;
    *this >> b;
    if (b < kLangePraefix) return b;
    std::uint16_t w = 0;
    *this >> w;
    if (w == kZweiByteMarke) return std::nullopt;
    if (w < kVierByteLaenge) return w;  // also accepts short lengths written in the long form
    std::uint32_t l = 0;
    *this >> l;
    return l;
}

std::string CArchive::LiesText() {
    PruefeLaden();
    bool zweiByte = false;
    std::optional<std::uint32_t> gelesen = LiesLaenge();
    if (!gelesen) {
        // The two-byte marker: the length prefix comes again, counting two-byte characters.
        zweiByte = true;
        // Taken before the second prefix is read, so that the exception names where that prefix
        // starts, not where it ends.
        const std::size_t stelle = position_;
        gelesen = LiesLaenge();
        if (!gelesen) {
            // No written file holds a second marker; taking it for a length would only hide damage.
            throw CArchiveException(
                "archive: malformed text: second two-byte marker at offset " + std::to_string(stelle), stelle);
        }
    }
    const std::uint64_t laenge = *gelesen;

    // Doubling needs 64 bits: a length of 0x80000000 units would wrap to 0 in 32 bits and pass the
    // check below.
    const std::uint64_t bytes = zweiByte ? 2 * laenge : laenge;
    if (bytes > Verbleibend()) {
        // Refuse before allocating anything from a length that cannot be in the data.
        throw CArchiveException("archive: text of " + std::to_string(bytes) + " bytes at offset " +
                                    std::to_string(position_) + " exceeds the " +
                                    std::to_string(Verbleibend()) + " bytes left",
                                daten_.size());
    }

    const std::size_t n = static_cast<std::size_t>(laenge);
    if (!zweiByte) {
        // The view points straight into daten_, which stays unchanged until the conversion has
        // made its own string.
        const std::string_view roh(reinterpret_cast<const char*>(daten_.data() + position_), n);
        position_ += n;
        return Cp1252ZuUtf8(roh);
    }
    std::u16string einheiten(n, u'\0');
    // The size check above covers all of these reads, so none of them can run out of data halfway
    // through the text.
    for (char16_t& e : einheiten) {
        std::uint16_t w = 0;
        *this >> w;
        e = static_cast<char16_t>(w);
    }
    return Utf16ZuUtf8(einheiten);
}

}  // namespace korvintal
