/*
 * Sets up the frame window in stages: the constructor binds the help commands, and OnCreate later
 * builds both bars and docks the tool bar, returning -1 if the base class or a bar fails.
 */
#include "ui/CMainFrame.h"

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/Befehlskennungen.h"
#include "resources/Ressourcen.h"

namespace korvintal {

namespace {
constexpr const char* kKeineHilfe = "Zu Korvintal gibt es keine Hilfedatei.";
}

CMainFrame::CMainFrame() {
    for (std::uint32_t id : {ID_HELP_FINDER, ID_HELP, ID_CONTEXT_HELP, ID_DEFAULT_HELP})
        BindeBefehl(id, [this] { OnHelp(); });
}

int CMainFrame::OnCreate() {
    if (CMDIFrameWnd::OnCreate() == -1) return -1;
    LadeRessourcen();
    if (!m_wndToolBar.Create(this, CBRS_TOP, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadToolBar(Werkzeugleiste128()))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(Statusanzeigen())) return -1;
    // The flags are ORed in, so style bits already set stay.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // Both bar and frame must allow docking before DockControlBar.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void CMainFrame::OnHelp() { AfxMessageBox(kKeineHilfe, MB_OK | MB_ICONINFORMATION); }

}  // namespace korvintal
