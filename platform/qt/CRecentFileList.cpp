/*
 * Keeps the list in memory and mirrors each change to the profile settings at once. ReadList
 * replaces the entries in memory with the stored ones, so it belongs before the first Add, which
 * would otherwise overwrite the stored list.
 */
#include "platform/qt/CRecentFileList.h"

#include <QFileInfo>

#include <algorithm>

#include "platform/qt/Profileinstellungen.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
const std::string kAbschnitt = "Recent File List";

std::string Eintragsname(std::uint32_t i) { return std::string("File").append(std::to_string(i + 1)); }
}  // namespace

CRecentFileList::CRecentFileList(Profileinstellungen& profil, std::uint32_t groesse)
    : profil_(profil), groesse_(groesse) {}

void CRecentFileList::Add(const std::string& pfad) {
    if (pfad.empty() || groesse_ == 0) return;
    const std::string absolut = ZuUtf8(QFileInfo(ZuQString(pfad)).absoluteFilePath());
    // Erasing first keeps each path unique: adding B to A, B, C gives B, A, C. The comparison is
    // on the exact text of the absolute path.
    eintraege_.erase(std::remove(eintraege_.begin(), eintraege_.end(), absolut), eintraege_.end());
    eintraege_.insert(eintraege_.begin(), absolut);
    if (eintraege_.size() > groesse_) eintraege_.resize(groesse_);
    WriteList();
}

void CRecentFileList::Remove(std::uint32_t i) {
    if (i >= eintraege_.size()) return;
    eintraege_.erase(eintraege_.begin() + i);
    WriteList();
}

void CRecentFileList::ReadList() {
    eintraege_.clear();
    for (std::uint32_t i = 0; i < groesse_; ++i) {
        std::string pfad = profil_.GetProfileString(kAbschnitt, Eintragsname(i));
        // Gaps and duplicates in the stored list are skipped, so later entries move up.
        if (!pfad.empty() && std::find(eintraege_.begin(), eintraege_.end(), pfad) == eintraege_.end())
            eintraege_.push_back(std::move(pfad));
    }
}

void CRecentFileList::WriteList() {
    // Covers all slots, not just the filled ones: with size 4 and two entries, File3 and File4 are
    // deleted, so a shortened list leaves no old paths behind.
    for (std::uint32_t i = 0; i < groesse_; ++i) {
        if (i < eintraege_.size())
            profil_.WriteProfileString(kAbschnitt, Eintragsname(i), eintraege_[i]);
        else
            profil_.LoescheEintrag(kAbschnitt, Eintragsname(i));
    }
    profil_.Sichere();
}

}  // namespace korvintal
