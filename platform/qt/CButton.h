#pragma once

#include "platform/qt/CWnd.h"

class QAbstractButton;

namespace korvintal {

/// Check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

/// A push button, check box or radio button.
class CButton : public CWnd {
public:
    /// Wraps the dialog's button with its id.
    CButton(QAbstractButton* knopf, std::uint32_t id);

    /// BST_CHECKED when ticked or selected.
    int GetCheck() const;
    /// Ticks or clears without telling the dialog (as setting it from code does).
    void SetCheck(int zustand);

private:
    QAbstractButton* knopf_;
};

}  // namespace korvintal
