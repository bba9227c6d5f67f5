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
    CWnd(QWidget* widget, std::uint32_t id) : widget_(widget), id_(id) {}
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void EnableWindow(bool an = true);
    bool IsWindowEnabled() const;
    void ShowWindow(int befehl);
    void SetFocus();
    std::uint32_t GetDlgCtrlID() const { return id_; }

    QWidget* Widget() const { return widget_; }

private:
    QWidget* widget_;
    std::uint32_t id_;
};

}  // namespace korvintal
