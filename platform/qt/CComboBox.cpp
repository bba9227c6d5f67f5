/*
 * Offers list-box style calls on a QComboBox, which holds the strings, their numbers and the
 * selection. Methods that change items or selection block the box's signals for their duration,
 * and indexes are checked before use. AddString finds the position and leaves the insertion to
 * InsertString.
 */
#include "platform/qt/CComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

CComboBox::CComboBox(QComboBox* box, std::uint32_t id, bool sortiert) : CWnd(box, id), box_(box), sortiert_(sortiert) {}

int CComboBox::AddString(const std::string& text) {
    const QString t = ZuQString(text);
    int i = box_->count();
    if (sortiert_) {
        // Skips entries that are equal or smaller, so an equal string lands after the existing
        // one: adding "b" to A, B, C gives index 2. The scan relies on the items already being in
        // order.
        i = 0;
        while (i < box_->count() && QString::compare(box_->itemText(i), t, Qt::CaseInsensitive) <= 0) ++i;
    }
    return InsertString(i, text);
}

int CComboBox::InsertString(int i, const std::string& text) {
    const QSignalBlocker sperre(box_);
    // An index outside 0 to count means the end; sorting is not considered here.
    const int index = (i < 0 || i > box_->count()) ? box_->count() : i;
    // Saved so that the same item stays selected: with item 1 selected, inserting at 1 moves the
    // selection to 2, while inserting at 2 leaves it at 1.
    const int auswahl = box_->currentIndex();
    box_->insertItem(index, ZuQString(text), QVariant::fromValue<quint64>(0));
    // Inserting into an empty box must not select the new item.
    box_->setCurrentIndex(auswahl < 0 ? -1 : (auswahl >= index ? auswahl + 1 : auswahl));
    return index;
}

int CComboBox::DeleteString(int i) {
    if (i < 0 || i >= box_->count()) return CB_ERR;
    const QSignalBlocker sperre(box_);
    box_->removeItem(i);
    return box_->count();
}

void CComboBox::ResetContent() {
    const QSignalBlocker sperre(box_);
    box_->clear();
}

int CComboBox::GetCount() const { return box_->count(); }

int CComboBox::GetCurSel() const { return box_->currentIndex() < 0 ? CB_ERR : box_->currentIndex(); }

int CComboBox::SetCurSel(int i) {
    const QSignalBlocker sperre(box_);
    // Clearing with -1 also returns CB_ERR, so that result does not mean the call had no effect.
    if (i < 0 || i >= box_->count()) {
        box_->setCurrentIndex(-1);
        return CB_ERR;
    }
    box_->setCurrentIndex(i);
    return i;
}

std::uintptr_t CComboBox::GetItemData(int i) const {
    // The error value is -1 cast to unsigned, so a stored number with all bits set looks the same.
    if (i < 0 || i >= box_->count()) return static_cast<std::uintptr_t>(-1);
    return static_cast<std::uintptr_t>(box_->itemData(i).toULongLong());
}

int CComboBox::SetItemData(int i, std::uintptr_t daten) {
    if (i < 0 || i >= box_->count()) return CB_ERR;
    box_->setItemData(i, QVariant::fromValue<quint64>(daten));
    return 0;
}

void CComboBox::GetLBText(int i, std::string& text) const {
    text = (i >= 0 && i < box_->count()) ? ZuUtf8(box_->itemText(i)) : std::string();
}

int CComboBox::FindStringExact(int ab, const std::string& text) const {
    const QString t = ZuQString(text);
    // The search starts after ab and does not wrap around; pass -1 to search from the first item.
    for (int i = ab + 1; i < box_->count(); ++i)
        if (QString::compare(box_->itemText(i), t, Qt::CaseInsensitive) == 0) return i;
    return CB_ERR;
}

}  // namespace korvintal
