#pragma once

#include "platform/qt/CWnd.h"

class QLineEdit;
class QPlainTextEdit;

namespace korvintal {

/// An edit control, single-line or multi-line.
class CEdit : public CWnd {
public:
    /// Wraps a single-line edit.
    CEdit(QLineEdit* zeile, std::uint32_t id);
    /// Wraps a multi-line edit.
    CEdit(QPlainTextEdit* mehrzeilig, std::uint32_t id);

    /// Lets the planner read but not change the text.
    void SetReadOnly(bool nurLesen = true);
    /// Whether the planner changed the text since it was last set.
    bool GetModify() const;
    /// Sets or clears the changed mark that GetModify reports.
    void SetModify(bool geaendert = true);
    /// At most n characters can be typed (single-line edits).
    void LimitText(int n);
    /// Selects characters von .. bis (-1: to the end).
    void SetSel(int von, int bis);

private:
    QLineEdit* zeile_ = nullptr;
    QPlainTextEdit* mehrzeilig_ = nullptr;
};

}  // namespace korvintal
