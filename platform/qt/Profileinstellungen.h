#pragma once

#include <memory>
#include <string>

class QSettings;

namespace korvintal {

/// The profile settings of the program (recent files, print settings) in an INI file
/// under the user's configuration folder, keyed by organisation and application.
class Profileinstellungen {
public:
    /// The settings of the organisation and application (QSettings, INI format, user scope).
    Profileinstellungen(const std::string& organisation, const std::string& anwendung);
    ~Profileinstellungen();
    Profileinstellungen(const Profileinstellungen&) = delete;
    Profileinstellungen& operator=(const Profileinstellungen&) = delete;

    /// The number stored under section/entry, or standard when there is none.
    int GetProfileInt(const std::string& abschnitt, const std::string& eintrag, int standard) const;
    /// Stores a number; false when the settings cannot be written.
    bool WriteProfileInt(const std::string& abschnitt, const std::string& eintrag, int wert);
    /// The text stored under section/entry, or standard when there is none.
    std::string GetProfileString(const std::string& abschnitt, const std::string& eintrag,
                                 const std::string& standard = {}) const;
    /// Stores a text; false when the settings cannot be written.
    bool WriteProfileString(const std::string& abschnitt, const std::string& eintrag, const std::string& wert);
    /// Removes an entry.
    void LoescheEintrag(const std::string& abschnitt, const std::string& eintrag);

    /// Writes pending changes to the file.
    void Sichere();

    /// The path of the INI file.
    std::string Dateipfad() const;

private:
    std::unique_ptr<QSettings> einstellungen_;
};

}  // namespace korvintal
