/*
 * Wraps QFileDialog for choosing one file: the constructor stores the settings, DoModal runs the
 * dialog, and GetPathName then gives the result. While a DateidialogeFuerTests object lives, the
 * pointer skript leads DoModal to its queued answers and no window appears. Otherwise the stored
 * settings are translated for Qt, the filter through QtFilter.
 */
#include "platform/qt/CFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/ModalerAbschnitt.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
DateidialogeFuerTests* skript = nullptr;
}

// Each object remembers the one before it and restores it on destruction, so nested objects must
// end in reverse order of creation.
DateidialogeFuerTests::DateidialogeFuerTests() : vorher_(skript) { skript = this; }
DateidialogeFuerTests::~DateidialogeFuerTests() { skript = vorher_; }

CFileDialog::CFileDialog(bool oeffnen, const std::string& standardEndung, const std::string& dateiname,
                         std::uint32_t flags, const std::string& filter, QWidget* eltern)
    : oeffnen_(oeffnen),
      endung_(standardEndung),
      dateiname_(dateiname),
      flags_(flags),
      filter_(filter),
      eltern_(eltern) {}

std::string CFileDialog::QtFilter(const std::string& filter) {
    if (filter.find('|') == std::string::npos) return filter;
    std::string ergebnis;
    std::size_t pos = 0;
    // Takes one description and pattern per round. "Korvin (*.kvt)|*.kvt|Alle|*.*" becomes "Korvin
    // (*.kvt);;Alle (*.*)": the first description already ends with its pattern, the second gets
    // it appended.
    while (pos < filter.size()) {
        const std::size_t a = filter.find('|', pos);
        // An empty description, as after a closing "||", ends the list; a last description without
        // a pattern is dropped.
        if (a == std::string::npos || a == pos) break;
        std::size_t b = filter.find('|', a + 1);
        if (b == std::string::npos) b = filter.size();
        std::string beschreibung = filter.substr(pos, a - pos);
        const std::string muster = filter.substr(a + 1, b - a - 1);
        // Qt reads the patterns from the parentheses; the description must end with them.
        std::string klammer = "(";
        klammer.append(muster).append(")");
        if (beschreibung.size() < klammer.size() ||
            beschreibung.compare(beschreibung.size() - klammer.size(), klammer.size(), klammer) != 0)
            beschreibung.append(" ").append(klammer);
        if (!ergebnis.empty()) ergebnis += ";;";
        ergebnis += beschreibung;
        pos = b + 1;
    }
    return ergebnis;
}

std::string CFileDialog::GetFileName() const { return ZuUtf8(QFileInfo(ZuQString(pfad_)).fileName()); }

int CFileDialog::DoModal() {
    if (skript != nullptr) {
        // Counted before an answer is sought, so Anzahl includes dialogs cancelled for want of
        // one.
        ++skript->anzahl_;
        if (skript->antworten_.empty()) return IDCANCEL;
        std::optional<std::string> antwort = skript->antworten_.front();
        skript->antworten_.pop_front();
        if (!antwort) return IDCANCEL;
        // A scripted path is taken as it stands, without the default extension.
        pfad_ = *antwort;
        return IDOK;
    }
    QFileDialog dialog(eltern_ != nullptr ? eltern_ : AfxGetMainWnd());
    dialog.setAcceptMode(oeffnen_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(oeffnen_ ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filter_.empty()) dialog.setNameFilter(ZuQString(QtFilter(filter_)));
    // Both ".kvt" and "kvt" reach Qt as "kvt".
    if (!endung_.empty()) dialog.setDefaultSuffix(ZuQString(endung_[0] == '.' ? endung_.substr(1) : endung_));
    if (!dateiname_.empty()) dialog.selectFile(ZuQString(dateiname_));
    // Qt asks before overwriting by default, so only a missing flag needs an option.
    if ((flags_ & OFN_OVERWRITEPROMPT) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    ModalerAbschnitt modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    pfad_ = ZuUtf8(dialog.selectedFiles().front());
    return pfad_.empty() ? IDCANCEL : IDOK;
}

}  // namespace korvintal
