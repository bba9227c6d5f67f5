/*
 * Ties an MDI child window to a document and its views. LoadFrame registers the frame with the
 * document before OnCreateClient makes a view, and the destructor goes the other way: views first,
 * then the registration. Commands and state queries share one route and stop at the first target
 * that handles them. Closing either removes just this window or hands the decision to the
 * document.
 */
#include "platform/qt/CMDIChildWnd.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "platform/qt/CCreateContext.h"
#include "platform/qt/CDocument.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "platform/qt/CView.h"
#include "platform/qt/Fehlergrenze.h"

namespace korvintal {

CMDIChildWnd::CMDIChildWnd() {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

CMDIChildWnd::~CMDIChildWnd() {
    // The views go first, each through PostNcDestroy, while the document still exists.
    if (m_pDocument != nullptr) {
        // The frame's views are collected before the first one goes, so the walk does not depend
        // on the document's list staying unchanged.
        std::vector<CView*> eigene;
        for (CView* v : m_pDocument->Ansichten())
            if (v->GetParentFrame() == this) eigene.push_back(v);
        aktiveAnsicht_ = nullptr;
        for (CView* v : eigene) v->PostNcDestroy();
        CDocument* dokument = m_pDocument;
        m_pDocument = nullptr;
        dokument->EntferneRahmen(this);
    }
}

CView* CMDIChildWnd::CreateView(CCreateContext* kontext, QWidget* eltern) {
    if (kontext == nullptr || !kontext->m_pNewViewClass) return nullptr;
    CView* view = kontext->m_pNewViewClass();
    if (view == nullptr) return nullptr;
    view->setParent(eltern);
    if (kontext->m_pCurrentDoc != nullptr) kontext->m_pCurrentDoc->AddView(view);
    return view;
}

bool CMDIChildWnd::OnCreateClient(CCreateContext* kontext) {
    CView* view = CreateView(kontext, this);
    if (view == nullptr) return false;
    setWidget(view);
    return true;
}

bool CMDIChildWnd::LoadFrame(CCreateContext* kontext) {
    if (!PreCreateWindow()) return false;
    // The frame is registered even if OnCreateClient fails afterwards; the destructor takes it
    // back. kontext must not be null.
    m_pDocument = kontext->m_pCurrentDoc;
    if (m_pDocument != nullptr) m_pDocument->ErgaenzeRahmen(this);
    return OnCreateClient(kontext);
}

CDocument* CMDIChildWnd::GetActiveDocument() const {
    if (CView* view = GetActiveView(); view != nullptr && view->GetDocument() != nullptr) return view->GetDocument();
    return m_pDocument;
}

CView* CMDIChildWnd::GetActiveView() const {
    if (aktiveAnsicht_ != nullptr) return aktiveAnsicht_;
    if (m_pDocument == nullptr) return nullptr;
    // The document's list can hold views of other frames as well, so the first one that belongs to
    // this frame is taken.
    for (CView* v : m_pDocument->Ansichten())
        if (v->GetParentFrame() == this) return v;
    return nullptr;
}

void CMDIChildWnd::SetActiveView(CView* view, bool fokus) {
    CView* vorher = aktiveAnsicht_;
    if (vorher == view) return;
    // Set before the views are told, so a handler that calls GetActiveView already gets the new
    // view.
    aktiveAnsicht_ = view;
    if (vorher != nullptr) vorher->OnActivateView(false, view, vorher);
    if (view != nullptr) {
        view->OnActivateView(true, view, vorher);
        if (fokus) view->SetFocus();
    }
}

void CMDIChildWnd::MDIActivate() {
    if (QMdiArea* bereich = mdiArea()) bereich->setActiveSubWindow(this);
}

bool CMDIChildWnd::RouteCmdMsg(std::uint32_t id) {
    if (CView* view = GetActiveView(); view != nullptr && view->OnCmdMsg(id)) return true;
    if (CDocument* dokument = GetActiveDocument()) {
        if (dokument->OnCmdMsg(id)) return true;
        if (dokument->GetDocTemplate() != nullptr && dokument->GetDocTemplate()->OnCmdMsg(id)) return true;
    }
    return OnCmdMsg(id);
}

bool CMDIChildWnd::RouteUpdateCmdMsg(CCmdUI& ui) {
    if (CView* view = GetActiveView(); view != nullptr && view->OnUpdateCmdMsg(ui)) return true;
    if (CDocument* dokument = GetActiveDocument()) {
        if (dokument->OnUpdateCmdMsg(ui)) return true;
        if (dokument->GetDocTemplate() != nullptr && dokument->GetDocTemplate()->OnUpdateCmdMsg(ui)) return true;
    }
    return OnUpdateCmdMsg(ui);
}

void CMDIChildWnd::closeEvent(QCloseEvent* ereignis) {
    // The window never deletes itself here: the document decides, and frames go later,
    // outside the event that asked for it.
    ereignis->ignore();
    MitFehlergrenze([&] {
        CDocument* dokument = m_pDocument;
        if (dokument == nullptr || dokument->WirdGeschlossen()) {
            hide();
            deleteLater();
            return;
        }
        // Another frame still shows the document, so it stays open and only this window goes. The
        // last frame must pass CanCloseFrame, and then the document does the closing.
        if (dokument->Rahmen().size() > 1) {
            hide();
            deleteLater();
            return;
        }
        if (!dokument->CanCloseFrame(this)) return;
        dokument->OnCloseDocument();
    });
}

}  // namespace korvintal
