/*
 * Opens documents of one type and gives each its first window. The order is fixed: a factory makes
 * the document, the template lists it and sets its back pointer, the document is filled, then the
 * frame is made and its views get their first update. A failure on the way removes the document
 * again and yields null. Documents stay in the template's list until EntferneDokument or the
 * destructor takes them out.
 */
#include "platform/qt/CMultiDocTemplate.h"

#include <algorithm>

#include "platform/qt/CCreateContext.h"
#include "platform/qt/CDocument.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/CView.h"
#include "platform/qt/CWinApp.h"

namespace korvintal {

CMultiDocTemplate::CMultiDocTemplate(Vorlagenressource ressource, DokumentFabrik dokument, RahmenFabrik rahmen,
                                     AnsichtFabrik ansicht)
    : ressource_(std::move(ressource)),
      dokument_(std::move(dokument)),
      rahmen_(std::move(rahmen)),
      ansicht_(std::move(ansicht)) {}

// Moving the list into a local leaves dokumente_ empty, so an EntferneDokument call made during
// the teardown finds nothing and cannot delete a document twice. The documents die when the local
// goes out of scope, after the loop.
CMultiDocTemplate::~CMultiDocTemplate() {
    // Windows still open go first; their documents stay ours until then.
    std::vector<std::unique_ptr<CDocument>> dokumente = std::move(dokumente_);
    for (auto& d : dokumente) {
        d->m_pDocTemplate = nullptr;
        // Runs over a copy, so the loop does not depend on the document's own frame list while
        // frames are deleted.
        for (CMDIChildWnd* r : std::vector<CMDIChildWnd*>(d->Rahmen())) delete r;
    }
}

bool CMultiDocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
    std::size_t anfang = 0;
    // Each pass steps past one line break. For "A\nB\nC" and index 1, anfang becomes 2 and ende 3,
    // which gives "B"; for index 3 the search runs out and text is cleared.
    for (int i = 0; i < index; ++i) {
        anfang = ressource_.vorlagentext.find('\n', anfang);
        if (anfang == std::string::npos) {
            text.clear();
            return false;
        }
        ++anfang;
    }
    const std::size_t ende = ressource_.vorlagentext.find('\n', anfang);
    text = ressource_.vorlagentext.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    return !text.empty();
}

std::string CMultiDocTemplate::Dateifilter() const {
    std::string filter;
    GetDocString(filter, filterName);
    return filter;
}

std::string CMultiDocTemplate::Dateiendung() const {
    std::string endung;
    GetDocString(endung, filterExt);
    return !endung.empty() && endung[0] == '.' ? endung.substr(1) : endung;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& pfad, bool sichtbar) {
    std::unique_ptr<CDocument> neu = dokument_();
    if (!neu) return nullptr;
    CDocument* dokument = neu.get();
    dokument->m_pDocTemplate = this;
    dokumente_.push_back(std::move(neu));
    // Deletes the document, so dokument dangles afterwards and callers must return at once.
    auto verwerfen = [this, dokument] {
        dokument->m_pDocTemplate = nullptr;
        EntferneDokument(dokument);
    };
    // The document is filled before any window exists, so that a failure opens nothing.
    if (pfad.empty()) {
        std::string name;
        GetDocString(name, fileNewName);
        if (name.empty()) GetDocString(name, docName);
        // The count rises only after OnNewDocument succeeds, so a refused document leaves its
        // number to the next one.
        dokument->SetTitle(name + std::to_string(m_nUntitledCount + 1));
        if (!dokument->OnNewDocument()) {
            verwerfen();
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        if (!dokument->OnOpenDocument(pfad)) {
            verwerfen();
            return nullptr;
        }
        dokument->SetPathName(pfad, true);
    }
    CMDIChildWnd* rahmen = CreateNewFrame(dokument);
    if (rahmen == nullptr) {
        verwerfen();
        return nullptr;
    }
    InitialUpdateFrame(rahmen, dokument, sichtbar);
    return dokument;
}

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CDocument* dokument) {
    CMDIChildWnd* rahmen = rahmen_();
    if (rahmen == nullptr) return nullptr;
    // The context lives only for this call; a receiver that needs it later must copy it, as
    // CSplitterWnd::Create does.
    CCreateContext kontext;
    kontext.m_pCurrentDoc = dokument;
    kontext.m_pNewDocTemplate = this;
    kontext.m_pNewViewClass = ansicht_;
    if (!rahmen->LoadFrame(&kontext)) {
        delete rahmen;
        return nullptr;
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr) app->m_pMainWnd->ErgaenzeKind(rahmen);
    return rahmen;
}

void CMultiDocTemplate::InitialUpdateFrame(CMDIChildWnd* rahmen, CDocument* dokument, bool sichtbar) {
    CView* erste = nullptr;
    for (CView* v : std::vector<CView*>(dokument->Ansichten())) {
        // The document may have views in other windows; those must not get a second first update.
        if (v->GetParentFrame() != rahmen) continue;
        if (erste == nullptr) erste = v;
        v->OnInitialUpdate();
    }
    dokument->UpdateFrameTitles();
    if (!sichtbar) return;
    rahmen->show();
    rahmen->MDIActivate();
    if (erste != nullptr) rahmen->SetActiveView(erste);
}

std::vector<CDocument*> CMultiDocTemplate::Dokumente() const {
    std::vector<CDocument*> liste;
    for (const auto& d : dokumente_) liste.push_back(d.get());
    return liste;
}

void CMultiDocTemplate::EntferneDokument(CDocument* dokument) {
    auto it = std::find_if(dokumente_.begin(), dokumente_.end(), [dokument](const auto& d) { return d.get() == dokument; });
    // An unknown pointer is ignored; it is compared but not dereferenced.
    if (it == dokumente_.end()) return;
    // Taken out first: the document's destructor must not find itself in the list.
    std::unique_ptr<CDocument> weg = std::move(*it);
    dokumente_.erase(it);
}

}  // namespace korvintal
