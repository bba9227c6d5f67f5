#pragma once

#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/CStatusBar.h"
#include "platform/qt/CToolBar.h"

namespace korvintal {

/// The main window: the document windows, menus 128 and 129, tool bar 128 and the status bar
/// with its prompts and the indicators "UF", "NUM", "RF".
class CMainFrame : public CMDIFrameWnd {
public:
    /// A frame with the help commands bound; LoadFrame builds it.
    CMainFrame();

    /// Creates the tool bar at the top and the status bar at the bottom; -1 when either fails,
    /// so that the frame is not created.
    int OnCreate() override;

    /// The help commands: there is no help file, which the planner is told.
    void OnHelp();

    /// The tool bar, loaded from tool bar 128.
    CToolBar m_wndToolBar;
    /// The status bar with the message pane and the three indicators.
    CStatusBar m_wndStatusBar;
};

}  // namespace korvintal
