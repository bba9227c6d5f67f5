/*
 * Carries a document from new or opened, through changed and saved, to closed, and puts the
 * questions and error messages to the user on the way. A save from the menu goes through
 * DoFileSave, DoSave and OnSaveDocument to Serialize, and DoSave takes over the path and title
 * only after the write succeeded. Closing has two stages: OnCloseDocument sets schliessend_ and
 * schedules the frames for deletion, then the last EntferneRahmen hands the document to its
 * template, which deletes it. Views and frames are held as plain pointers, so they must be taken
 * out of the lists before they die.
 */
#include "platform/qt/CDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CFileDialog.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "platform/qt/CView.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
std::string Anzeigename(const std::string& pfad) { return ZuUtf8(QFileInfo(ZuQString(pfad)).fileName()); }

/// "Die Datei "<pfad>" <rest>"; built by appending (GCC 12 warns wrongly on operator+ chains).
std::string UeberDatei(const std::string& pfad, const char* rest) {
    std::string text = "Die Datei \"";
    text.append(pfad);
    text.append("\" ");
    text.append(rest);
    return text;
}
}  // namespace

CDocument::CDocument() {
    BindeBefehl(ID_FILE_SAVE, [this] { OnFileSave(); });
    BindeBefehl(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    BindeBefehl(ID_FILE_CLOSE, [this] { OnFileClose(); });
}

// A view may outlive the document; clearing its back pointer keeps it from reaching into a deleted
// object.
CDocument::~CDocument() {
    for (CView* v : ansichten_) v->m_pDocument = nullptr;
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    // With the path empty, the next DoFileSave asks for a file name instead of writing over the
    // previous file. The title stays as it is.
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

void CDocument::Serialize(CArchive&) {}

bool CDocument::OnOpenDocument(const std::string& pfad) {
    QFile datei(ZuQString(pfad));
    if (!datei.open(QIODevice::ReadOnly)) {
        AfxMessageBox(UeberDatei(pfad, "konnte nicht geöffnet werden."), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const QByteArray inhalt = datei.readAll();
    // readAll returns whatever it got, even after an error, so only error() tells a broken read
    // from the end of the file.
    if (datei.error() != QFileDevice::NoError) {
        AfxMessageBox(UeberDatei(pfad, "konnte nicht gelesen werden."), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    datei.close();
    std::vector<std::uint8_t> daten(inhalt.begin(), inhalt.end());
    CArchive ar(std::move(daten));
    // The old contents go only once the whole file is in memory; a failed open or read returns
    // earlier and leaves them untouched.
    DeleteContents();
    try {
        Serialize(ar);
    } catch (...) {
        // The caller discards this document; its half-read contents go with it.
        DeleteContents();
        AfxMessageBox(UeberDatei(pfad, "hat ein unerwartetes Format und wurde nicht geöffnet."),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Cleared last, because Serialize may have set the flag while filling the members. Path and
    // title are not set here.
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& pfad) {
    const std::string meldung = UeberDatei(pfad, "konnte nicht gespeichert werden.");
    // Serialize fills an archive in memory first, so an exception there ends the save before the
    // target file is touched.
    CArchive ar;
    try {
        Serialize(ar);
    } catch (...) {
        AfxMessageBox(meldung, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The bytes go into a temporary file beside the target, which replaces the target
    // only when everything was written: a failure leaves the old file as it was.
    QSaveFile datei(ZuQString(pfad));
    // Without this fallback, open fails where no temporary file can be created beside the target,
    // instead of writing straight into the target.
    datei.setDirectWriteFallback(false);
    const auto& daten = ar.Daten();
    // The order matters: commit, which puts the new file in place of the old one, is reached only
    // after a successful open and a write of the full byte count.
    const bool ok = datei.open(QIODevice::WriteOnly) &&
                    datei.write(reinterpret_cast<const char*>(daten.data()), static_cast<qint64>(daten.size())) ==
                        static_cast<qint64>(daten.size()) &&
                    datei.commit();
    if (!ok) {
        datei.cancelWriting();
        AfxMessageBox(meldung, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument() {
    // Must be set before the frames go, since EntferneRahmen passes the document to the template
    // only when it sees this flag.
    schliessend_ = true;
    if (rahmen_.empty()) {
        if (m_pDocTemplate != nullptr) m_pDocTemplate->EntferneDokument(this);  // deletes this
        return;
    }
    // The windows go after the current event; the last one gone takes the document along.
    for (CMDIChildWnd* r : std::vector<CMDIChildWnd*>(rahmen_)) {
        r->hide();
        r->deleteLater();
    }
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string frage = "Änderungen in \"";
    frage.append(m_strTitle).append("\" speichern?");
    switch (AfxMessageBox(frage, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        // A save that fails or is cancelled in the file dialog returns false, which stops the
        // closing just as Cancel does.
        case IDYES: return DoFileSave();
        // The modified flag stays set, so a further call would ask again.
        case IDNO: return true;
        default: return false;
    }
}

bool CDocument::CanCloseFrame(CMDIChildWnd* rahmen) {
    // Only the last window has to ask. With frames A and B open, A closes without a question
    // because B still shows the document; closing B then leads to SaveModified.
    for (CMDIChildWnd* r : rahmen_)
        if (r != rahmen) return true;
    return SaveModified();
}

void CDocument::UpdateAllViews(CView* sender, std::intptr_t hint, CObject* hintObjekt) {
    // OnUpdate may add or remove views, so the loop runs over a copy and looks each view up in the
    // live list first. A view removed meanwhile is only compared, never dereferenced; one added
    // meanwhile is not called. A null sender updates all views.
    for (CView* v : std::vector<CView*>(ansichten_)) {
        if (v != sender && std::find(ansichten_.begin(), ansichten_.end(), v) != ansichten_.end())
            v->OnUpdate(sender, hint, hintObjekt);
    }
}

void CDocument::SetTitle(const std::string& titel) {
    m_strTitle = titel;
    UpdateFrameTitles();
}

void CDocument::SetPathName(const std::string& pfad, bool addToMru) {
    // Stored as an absolute path, so a later change of the working directory does not redirect the
    // next save.
    m_strPathName = ZuUtf8(QFileInfo(ZuQString(pfad)).absoluteFilePath());
    SetTitle(Anzeigename(m_strPathName));
    if (addToMru && AfxGetApp() != nullptr) AfxGetApp()->AddToRecentFileList(m_strPathName);
}

bool CDocument::DoSave(const std::string& pfad, bool ersetzen) {
    std::string ziel = pfad;
    if (ziel.empty()) {
        std::string filter, endung;
        if (m_pDocTemplate != nullptr) {
            filter = m_pDocTemplate->Dateifilter();
            endung = m_pDocTemplate->Dateiendung();
        }
        std::string vorschlag = m_strPathName.empty() ? m_strTitle : m_strPathName;
        // A document without a path proposes its title plus extension: Korvin1 and kvt give
        // Korvin1.kvt. One with a path proposes that path unchanged.
        if (m_strPathName.empty() && !endung.empty()) vorschlag.append(".").append(endung);
        CFileDialog dialog(false, endung, vorschlag, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
        if (dialog.DoModal() != IDOK) return false;
        ziel = dialog.GetPathName();
    }
    if (!OnSaveDocument(ziel)) return false;
    // With ersetzen false the file is written, but the document keeps its path and title.
    if (ersetzen) SetPathName(ziel);
    return true;
}

bool CDocument::DoFileSave() { return DoSave(m_strPathName); }

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave({}); }

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    // Can delete this document at once when it has no windows, so nothing may touch a member
    // afterwards.
    OnCloseDocument();
}

void CDocument::AddView(CView* view) {
    // Adding a view twice keeps one entry, so UpdateAllViews calls it once.
    if (std::find(ansichten_.begin(), ansichten_.end(), view) == ansichten_.end()) ansichten_.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    ansichten_.erase(std::remove(ansichten_.begin(), ansichten_.end(), view), ansichten_.end());
    // The view may already belong to another document; its pointer is cleared only if it still
    // points here.
    if (view->m_pDocument == this) view->m_pDocument = nullptr;
}

void CDocument::ErgaenzeRahmen(CMDIChildWnd* rahmen) {
    if (std::find(rahmen_.begin(), rahmen_.end(), rahmen) == rahmen_.end()) rahmen_.push_back(rahmen);
}

void CDocument::EntferneRahmen(CMDIChildWnd* rahmen) {
    rahmen_.erase(std::remove(rahmen_.begin(), rahmen_.end(), rahmen), rahmen_.end());
    if (rahmen_.empty() && schliessend_) {
        if (m_pDocTemplate != nullptr) m_pDocTemplate->EntferneDokument(this);  // deletes this
        return;
    }
    // Reached while windows remain, or when the last one went without OnCloseDocument. The
    // remaining windows are renumbered.
    UpdateFrameTitles();
}

void CDocument::UpdateFrameTitles() {
    const std::size_t n = rahmen_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::string titel = m_strTitle;
        // The number is the position in rahmen_, not a fixed name: when the first of three windows
        // goes, the former :2 becomes :1.
        if (n > 1) titel.append(":").append(std::to_string(i + 1));
        rahmen_[i]->setWindowTitle(ZuQString(titel));
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr) app->m_pMainWnd->AktualisiereTitel();
}

}  // namespace korvintal
