#pragma once

#include "platform/qt/CWnd.h"

class QLineEdit;
class QPlainTextEdit;

namespace korvintal {

/// An edit control, single-line or multi-line.
class CEdit : public CWnd {
public:
    CEdit(QLineEdit* zeile, std::uint32_t id);
    CEdit(QPlainTextEdit* mehrzeilig, std::uint32_t id);

    void SetReadOnly(bool nurLesen = true);
    /// Whether the planner changed the text since it was last set.
    bool GetModify() const;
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
