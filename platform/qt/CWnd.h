#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace korvintal {

/// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

/// A control of a dialog, by its id: text, enabled state, visibility and focus.
/// The typed controls (CEdit, CButton, CComboBox, ...) derive from it.
class CWnd {
public:
    /// Wraps the widget of the control with the id.
    CWnd(QWidget* widget, std::uint32_t id) : widget_(widget), id_(id) {}
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// Sets the text (edit contents, label, button caption, group title).
    void SetWindowText(const std::string& text);
    /// The text, as SetWindowText sets it.
    std::string GetWindowText() const;
    /// Enables or greys out the control.
    void EnableWindow(bool an = true);
    /// Whether the control is enabled.
    bool IsWindowEnabled() const;
    /// Shows (SW_SHOW) or hides (SW_HIDE) the control.
    void ShowWindow(int befehl);
    /// Gives the control the keyboard focus.
    void SetFocus();
    /// The id of the control in its dialog.
    std::uint32_t GetDlgCtrlID() const { return id_; }

    /// The Qt widget.
    QWidget* Widget() const { return widget_; }

private:
    QWidget* widget_;
    std::uint32_t id_;
};

}  // namespace korvintal
