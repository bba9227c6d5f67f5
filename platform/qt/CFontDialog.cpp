/*
 * Runs Qt's font dialog modally on a LOGFONT and overwrites m_lf only when the user accepts.
 */
#include "platform/qt/CFontDialog.h"

#include <QFontDialog>
#include <QGuiApplication>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/ModalerAbschnitt.h"

namespace korvintal {

CFontDialog::CFontDialog(const LOGFONT* anfang, std::uint32_t, QWidget* eltern)
    : m_lf(anfang != nullptr ? *anfang : LOGFONT{}), hatAnfang_(anfang != nullptr), eltern_(eltern) {}

int CFontDialog::DoModal() {
    // Scale 1.0 makes one logical unit one pixel, which matches AusQFont, whose heights are in
    // pixels as well.
    const QFont start = hatAnfang_ ? CFont::ZuQFont(m_lf, 1.0) : QGuiApplication::font();
    QFontDialog dialog(start, eltern_ != nullptr ? eltern_ : AfxGetMainWnd());
    ModalerAbschnitt modal;
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    m_lf = CFont::AusQFont(dialog.selectedFont());
    return IDOK;
}

}  // namespace korvintal
