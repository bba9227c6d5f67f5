#pragma once

#include <cstdint>

#include "platform/qt/COLORREF.h"

class QWidget;

namespace korvintal {

/// The colour dialog: starts from a colour and hands back the chosen one (no alpha).
class CColorDialog {
public:
    /// A dialog that starts from the colour anfang.
    explicit CColorDialog(COLORREF anfang = 0, std::uint32_t flags = 0, QWidget* eltern = nullptr);

    /// IDOK when a colour was chosen, else IDCANCEL.
    int DoModal();
    /// The chosen colour (the start colour before DoModal).
    COLORREF GetColor() const { return farbe_; }

private:
    COLORREF farbe_;
    QWidget* eltern_;
};

}  // namespace korvintal
