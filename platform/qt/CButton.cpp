/*
 * Translates between the check state of a Qt button and the BST_ constants; the Qt widget itself
 * holds the state.
 */
#include "platform/qt/CButton.h"

#include <QAbstractButton>
#include <QSignalBlocker>

namespace korvintal {

CButton::CButton(QAbstractButton* knopf, std::uint32_t id) : CWnd(knopf, id), knopf_(knopf) {}

int CButton::GetCheck() const { return knopf_->isChecked() ? BST_CHECKED : BST_UNCHECKED; }

void CButton::SetCheck(int zustand) {
    const QSignalBlocker sperre(knopf_);
    // Each value other than BST_UNCHECKED ticks the button.
    knopf_->setChecked(zustand != BST_UNCHECKED);
}

}  // namespace korvintal
