#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvintal {

/// Failure while loading an archive: the data ended early or a text was malformed.
struct CArchiveException : std::runtime_error {
    CArchiveException(const std::string& meldung, std::size_t stelle);

    /// Byte offset where the data ran out (the end of the data) or where the malformed item starts.
    std::size_t offset;
};

/// The binary archive of the document file over an in-memory byte buffer: values are
/// little-endian, texts use the file's length-prefixed Windows-1252 form.
class CArchive {
public:
    /// Whether the archive writes into its buffer or reads from it.
    enum class Modus { Speichern, Laden };

    /// An archive for storing, with an empty buffer.
    CArchive();

    /// An archive for loading the given bytes from the start.
    explicit CArchive(std::vector<std::uint8_t> daten);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    CArchive(CArchive&&) = default;
    CArchive& operator=(CArchive&&) = default;

    /// True while the archive writes.
    bool IsStoring() const { return modus_ == Modus::Speichern; }

    /// True while the archive reads.
    bool IsLoading() const { return modus_ == Modus::Laden; }

    /// Writes one byte.
    CArchive& operator<<(std::uint8_t wert);
    /// Writes a u16, low byte first.
    CArchive& operator<<(std::uint16_t wert);
    /// Writes a u32, low byte first.
    CArchive& operator<<(std::uint32_t wert);
    /// Writes an i32 in two's complement, low byte first.
    CArchive& operator<<(std::int32_t wert);
    /// Writes a text as SchreibeText does.
    CArchive& operator<<(const std::string& utf8);

    /// Reads one byte; throws CArchiveException at the end of the data.
    CArchive& operator>>(std::uint8_t& wert);
    /// Reads a little-endian u16.
    CArchive& operator>>(std::uint16_t& wert);
    /// Reads a little-endian u32.
    CArchive& operator>>(std::uint32_t& wert);
    /// Reads a little-endian i32.
    CArchive& operator>>(std::int32_t& wert);
    /// Reads a text as LiesText does.
    CArchive& operator>>(std::string& utf8);

    /// Writes a UTF-8 text in Windows-1252 when the code page holds it, else in the two-byte form.
    void SchreibeText(const std::string& utf8);

    /// Reads a text in any of the file's forms and returns it as UTF-8.
    std::string LiesText();

    /// Writes n raw bytes.
    void Schreibe(const void* quelle, std::size_t n);

    /// Reads n raw bytes; throws CArchiveException when fewer remain.
    void Lies(void* ziel, std::size_t n);

    /// Read position while loading; the number of bytes written while storing.
    std::size_t Position() const { return position_; }

    /// Bytes still to be read (0 while storing); owners check counts against it before sizing anything.
    std::size_t Verbleibend() const { return IsLoading() ? daten_.size() - position_ : 0; }

    /// The bytes written (while storing) or being read (while loading).
    const std::vector<std::uint8_t>& Daten() const { return daten_; }

private:
    void PruefeSpeichern() const;
    void PruefeLaden() const;
    void Benoetige(std::size_t n) const;
    void SchreibeLaenge(std::size_t laenge);
    std::optional<std::uint32_t> LiesLaenge();

    Modus modus_;
    std::vector<std::uint8_t> daten_;
    std::size_t position_ = 0;
};

}  // namespace korvintal
