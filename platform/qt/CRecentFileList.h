#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvintal {

class Profileinstellungen;

/// The list of recently used files, newest first, at most a fixed number, kept in the
/// profile settings under "Recent File List" as File1, File2, ...
class CRecentFileList {
public:
    /// An empty list of at most groesse entries kept in the settings.
    CRecentFileList(Profileinstellungen& profil, std::uint32_t groesse);

    /// Puts the file at the head (absolute path); an entry for the same file moves up.
    void Add(const std::string& pfad);
    /// Removes the entry at index i (0 = newest); nothing when i is beyond the list.
    void Remove(std::uint32_t i);
    /// Reads the list from the profile settings.
    void ReadList();
    /// Writes the list to the profile settings.
    void WriteList();

    /// The entries, newest first.
    const std::vector<std::string>& Eintraege() const { return eintraege_; }
    /// The most entries the list holds.
    std::uint32_t GetSize() const { return groesse_; }

private:
    Profileinstellungen& profil_;
    std::uint32_t groesse_;
    std::vector<std::string> eintraege_;
};

}  // namespace korvintal
