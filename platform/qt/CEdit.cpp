/*
 * Gives single-line and multi-line Qt edits one interface; each constructor sets one of the two
 * pointers, and the methods branch on which is set.
 */
#include "platform/qt/CEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace korvintal {

CEdit::CEdit(QLineEdit* zeile, std::uint32_t id) : CWnd(zeile, id), zeile_(zeile) {}

CEdit::CEdit(QPlainTextEdit* mehrzeilig, std::uint32_t id) : CWnd(mehrzeilig, id), mehrzeilig_(mehrzeilig) {}

void CEdit::SetReadOnly(bool nurLesen) {
    if (zeile_ != nullptr) zeile_->setReadOnly(nurLesen);
    if (mehrzeilig_ != nullptr) mehrzeilig_->setReadOnly(nurLesen);
}

bool CEdit::GetModify() const {
    return zeile_ != nullptr ? zeile_->isModified() : mehrzeilig_->document()->isModified();
}

void CEdit::SetModify(bool geaendert) {
    if (zeile_ != nullptr) zeile_->setModified(geaendert);
    if (mehrzeilig_ != nullptr) mehrzeilig_->document()->setModified(geaendert);
}

void CEdit::LimitText(int n) {
    // Zero or less restores QLineEdit's default limit of 32767; a multi-line edit ignores the
    // call.
    if (zeile_ != nullptr) zeile_->setMaxLength(n > 0 ? n : 32767);
}

void CEdit::SetSel(int von, int bis) {
    if (zeile_ != nullptr) {
        const int ende = bis < 0 ? static_cast<int>(zeile_->text().size()) : bis;
        // QLineEdit takes a start and a length: 2 to 5 becomes length 3.
        zeile_->setSelection(von, ende - von);
        return;
    }
    QTextCursor cursor = mehrzeilig_->textCursor();
    // The first setPosition also places the anchor; the later move keeps it, which creates the
    // selection.
    cursor.setPosition(von);
    if (bis < 0)
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    else
        cursor.setPosition(bis, QTextCursor::KeepAnchor);
    mehrzeilig_->setTextCursor(cursor);
}

}  // namespace korvintal
