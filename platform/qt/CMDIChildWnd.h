#pragma once

#include <QMdiSubWindow>

#include <cstdint>

#include "platform/qt/CCmdTarget.h"

namespace korvintal {

class CDocument;
class CView;
struct CCreateContext;

/// A document window inside the main frame's MDI area; it makes its client (one view,
/// or a splitter of views) and routes commands to its active view and its document.
class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget {
public:
    /// A frame without client; LoadFrame makes it.
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    /// Creates the client area; the base makes one view of the context's view class.
    virtual bool OnCreateClient(CCreateContext* kontext);
    /// The framework's hook before creation; the base accepts.
    virtual bool PreCreateWindow() { return true; }

    /// Creates the frame's client for the document; false when OnCreateClient fails.
    bool LoadFrame(CCreateContext* kontext);

    /// Makes a view of the context's class as a child of eltern, attached to the document.
    static CView* CreateView(CCreateContext* kontext, QWidget* eltern);

    /// The document of the active view (or of the frame).
    CDocument* GetActiveDocument() const;
    /// The view that last had the focus; the first view when none had.
    CView* GetActiveView() const;
    /// Makes the view the active one and tells the views.
    void SetActiveView(CView* view, bool fokus = true);
    /// Forgets a view that is going, without telling it.
    void VergissAnsicht(CView* view) {
        if (aktiveAnsicht_ == view) aktiveAnsicht_ = nullptr;
    }
    /// Activates this window in the MDI area.
    void MDIActivate();

    /// Routes a command along active view, document, document template and this frame.
    bool RouteCmdMsg(std::uint32_t id);
    /// Asks along the same route for the command's state; false when none handles it.
    bool RouteUpdateCmdMsg(CCmdUI& ui);

    CDocument* m_pDocument = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    CView* aktiveAnsicht_ = nullptr;
};

}  // namespace korvintal
