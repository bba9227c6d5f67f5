#pragma once

namespace korvintal {

/// Marks a stretch in which a modal dialog, message box or popup menu is open; idle
/// passes do not run inside it, also where Qt's own modal state cannot be seen (native dialogs).
class ModalerAbschnitt {
public:
    /// Opens a modal stretch.
    ModalerAbschnitt();
    ~ModalerAbschnitt();
    ModalerAbschnitt(const ModalerAbschnitt&) = delete;
    ModalerAbschnitt& operator=(const ModalerAbschnitt&) = delete;

    /// True while a modal stretch of ours or a modal or popup widget of Qt is open.
    static bool IstOffen();
};

}  // namespace korvintal
