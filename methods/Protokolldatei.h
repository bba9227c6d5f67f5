#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace korvintal {

/// The calculation log: the text file the planner chose, appended to with one line per logged step.
/// The calculation driver owns it; a method only writes through it.
class Protokolldatei {
public:
    Protokolldatei() = default;
    Protokolldatei(const Protokolldatei&) = delete;
    Protokolldatei& operator=(const Protokolldatei&) = delete;

    /// Opens the file at pfad for writing at its end, creating it when missing and keeping what it holds;
    /// false when it cannot be opened (the run then has no log).
    bool Oeffne(const std::string& pfad);

    /// Whether the file is open and no write has failed.
    bool IstOffen() const;

    /// Writes text with every line break as carriage return and line feed, and flushes it;
    /// false when the write failed, in which case the file is closed and stays closed.
    bool Schreibe(std::string_view text);

    /// Closes the file; closing a closed file does nothing.
    void Schliesse();

private:
    std::ofstream datei_;
};

}  // namespace korvintal
