#pragma once

namespace korvintal {

/// Shows the wait cursor while it lives; nested ones stack.
class CWaitCursor {
public:
    /// Shows the wait cursor.
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    /// Shows the wait cursor again after a message box took it away.
    void Restore();
};

}  // namespace korvintal
