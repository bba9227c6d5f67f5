#pragma once

#include <string>
#include <vector>

class QLabel;
class QStatusBar;

namespace korvintal {

class CMDIFrameWnd;

/// The frame's status bar: the message pane (prompts, "Bereit") and indicator panes.
class CStatusBar {
public:
    /// A bar not yet created.
    CStatusBar() = default;
    CStatusBar(const CStatusBar&) = delete;
    CStatusBar& operator=(const CStatusBar&) = delete;

    /// Creates the bar at the bottom of the frame.
    bool Create(CMDIFrameWnd* rahmen);
    /// The indicator panes after the message pane, with their texts ("UF", "NUM", "RF").
    bool SetIndicators(const std::vector<std::string>& texte);
    /// Sets the text of pane i (0 = the message pane).
    bool SetPaneText(int i, const std::string& text);

    /// The Qt bar, once created.
    QStatusBar* Leiste() const { return leiste_; }

private:
    CMDIFrameWnd* rahmen_ = nullptr;
    QStatusBar* leiste_ = nullptr;
    std::vector<QLabel*> anzeigen_;
};

}  // namespace korvintal
