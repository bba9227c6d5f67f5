/*
 * Runs Qt's colour dialog and converts between COLORREF and QColor on the way in and out. The
 * colour is kept in farbe_, which serves as both start value and result.
 */
#include "platform/qt/CColorDialog.h"

#include <QColorDialog>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/ModalerAbschnitt.h"

namespace korvintal {

// The flags parameter is unnamed and has no effect.
CColorDialog::CColorDialog(COLORREF anfang, std::uint32_t, QWidget* eltern) : farbe_(anfang), eltern_(eltern) {}

int CColorDialog::DoModal() {
    QColorDialog dialog(QColor(GetRValue(farbe_), GetGValue(farbe_), GetBValue(farbe_)),
                        eltern_ != nullptr ? eltern_ : AfxGetMainWnd());
    ModalerAbschnitt modal;
    // Cancelling returns before farbe_ is written, so GetColor still gives the earlier colour.
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    const QColor c = dialog.selectedColor();
    farbe_ = RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue()));
    return IDOK;
}

}  // namespace korvintal
