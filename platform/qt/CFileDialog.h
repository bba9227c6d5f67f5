#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class QWidget;

namespace korvintal {

/// Options of the file dialog.
namespace dateidialog {
inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x0004;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x0800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;
}  // namespace dateidialog

using namespace dateidialog;

/// The file open and save dialog. The filter is either Qt's form ("Dateityp Korvin (*.kvt)")
/// or pairs of description and pattern separated by '|'.
class CFileDialog {
public:
    /// An open (oeffnen) or save dialog with default extension, proposed file name, options and filter.
    CFileDialog(bool oeffnen, const std::string& standardEndung = {}, const std::string& dateiname = {},
                std::uint32_t flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = {},
                QWidget* eltern = nullptr);

    /// Shows the dialog; IDOK when a file was chosen, else IDCANCEL.
    int DoModal();
    /// The chosen path.
    std::string GetPathName() const { return pfad_; }
    /// The chosen file's name without its folder.
    std::string GetFileName() const;

    /// The filter in Qt's form.
    static std::string QtFilter(const std::string& filter);

private:
    bool oeffnen_;
    std::string endung_;
    std::string dateiname_;
    std::uint32_t flags_;
    std::string filter_;
    QWidget* eltern_;
    std::string pfad_;
};

/// For tests: while it lives, file dialogs are not shown but answered in order: a path
/// (OK) or nothing (Cancel); without answers they are cancelled.
class DateidialogeFuerTests {
public:
    /// Starts answering; without answers every dialog is cancelled.
    DateidialogeFuerTests();
    ~DateidialogeFuerTests();
    DateidialogeFuerTests(const DateidialogeFuerTests&) = delete;
    DateidialogeFuerTests& operator=(const DateidialogeFuerTests&) = delete;

    /// Adds an answer: a path for OK, nothing for Cancel.
    void Antworte(std::optional<std::string> pfad) { antworten_.push_back(std::move(pfad)); }
    /// How many dialogs were asked for.
    int Anzahl() const { return anzahl_; }

private:
    friend class CFileDialog;
    std::deque<std::optional<std::string>> antworten_;
    int anzahl_ = 0;
    DateidialogeFuerTests* vorher_;
};

}  // namespace korvintal
