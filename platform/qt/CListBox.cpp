/*
 * Maps index-based list calls onto a QListWidget. The number of a line lives in its item under
 * Qt::UserRole, so it moves and goes with the line. Inserting, removing and selecting block the
 * widget's signals meanwhile, so slots connected to the widget do not hear of changes made from
 * code.
 */
#include "platform/qt/CListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

CListBox::CListBox(QListWidget* liste, std::uint32_t id, bool sortiert) : CWnd(liste, id), liste_(liste), sortiert_(sortiert) {}

int CListBox::AddString(const std::string& text) {
    const QString t = ZuQString(text);
    int i = liste_->count();
    if (sortiert_) {
        // The search stops behind the last entry that is not greater, so equal strings keep their
        // order of arrival: adding "b" to "A", "B", "c" gives index 2.
        i = 0;
        while (i < liste_->count() && QString::compare(liste_->item(i)->text(), t, Qt::CaseInsensitive) <= 0) ++i;
    }
    return InsertString(i, text);
}

int CListBox::InsertString(int i, const std::string& text) {
    const QSignalBlocker sperre(liste_);
    const int index = (i < 0 || i > liste_->count()) ? liste_->count() : i;
    auto* eintrag = new QListWidgetItem(ZuQString(text));
    eintrag->setData(Qt::UserRole, QVariant::fromValue<quint64>(0));
    liste_->insertItem(index, eintrag);
    return index;
}

int CListBox::DeleteString(int i) {
    if (i < 0 || i >= liste_->count()) return LB_ERR;
    const QSignalBlocker sperre(liste_);
    delete liste_->takeItem(i);
    return liste_->count();
}

void CListBox::ResetContent() {
    const QSignalBlocker sperre(liste_);
    liste_->clear();
}

int CListBox::GetCount() const { return liste_->count(); }

int CListBox::GetCurSel() const {
    const QListWidgetItem* aktuell = liste_->currentItem();
    // An item can be current without being selected; that counts as no selection.
    return aktuell != nullptr && aktuell->isSelected() ? liste_->row(aktuell) : LB_ERR;
}

int CListBox::SetCurSel(int i) {
    const QSignalBlocker sperre(liste_);
    if (i < 0 || i >= liste_->count()) {
        liste_->clearSelection();
        liste_->setCurrentRow(-1);
        return LB_ERR;
    }
    liste_->setCurrentRow(i);
    // GetCurSel also wants the item selected, which setCurrentRow alone does not ensure in every
    // selection mode.
    liste_->item(i)->setSelected(true);
    return i;
}

std::uintptr_t CListBox::GetItemData(int i) const {
    if (i < 0 || i >= liste_->count()) return static_cast<std::uintptr_t>(-1);
    return static_cast<std::uintptr_t>(liste_->item(i)->data(Qt::UserRole).toULongLong());
}

int CListBox::SetItemData(int i, std::uintptr_t daten) {
    if (i < 0 || i >= liste_->count()) return LB_ERR;
    liste_->item(i)->setData(Qt::UserRole, QVariant::fromValue<quint64>(daten));
    return 0;
}

void CListBox::GetText(int i, std::string& text) const {
    text = (i >= 0 && i < liste_->count()) ? ZuUtf8(liste_->item(i)->text()) : std::string();
}

}  // namespace korvintal
