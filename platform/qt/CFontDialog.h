#pragma once

#include <cstdint>

#include "platform/qt/CFont.h"

class QWidget;

namespace korvintal {

/// Options of the font dialog (screen fonts with effects; kept for the callers' symmetry).
inline constexpr std::uint32_t CF_SCREENFONTS = 0x0001;
inline constexpr std::uint32_t CF_EFFECTS = 0x0100;

/// The font dialog: starts from a LOGFONT (or the default font) and hands back the chosen one.
class CFontDialog {
public:
    /// A dialog that starts from the font anfang (or the default font).
    explicit CFontDialog(const LOGFONT* anfang = nullptr, std::uint32_t flags = CF_SCREENFONTS | CF_EFFECTS,
                         QWidget* eltern = nullptr);

    /// IDOK when a font was chosen, else IDCANCEL.
    int DoModal();
    /// The chosen font.
    void GetCurrentFont(LOGFONT* schrift) const { *schrift = m_lf; }

    LOGFONT m_lf;

private:
    bool hatAnfang_;
    QWidget* eltern_;
};

}  // namespace korvintal
