/*
 * Presents a one-column QTreeWidget through handle-style calls, where a handle is simply the
 * pointer to the Qt item. The Qt tree holds all items, and each item carries its label as text and
 * its number under Qt::UserRole, so the class keeps no second list. Changes made by inserting,
 * deleting or relabelling run with the tree's signals blocked, while SelectItem lets them through.
 * A handle is valid until its item or an item above it is deleted.
 */
#include "platform/qt/CTreeCtrl.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
// Marks, never items: addresses no item can have.
HTREEITEM Marke(std::uintptr_t wert) { return reinterpret_cast<HTREEITEM>(wert); }
}  // namespace

// The four marks lie in the last 64 KiB of the address range, on 64 bits from 0xFFFFFFFFFFFF0000
// to 0xFFFFFFFFFFFF0003. They may be compared but not dereferenced.
const HTREEITEM TVI_ROOT = Marke(~std::uintptr_t{0} - 0xFFFF);
const HTREEITEM TVI_FIRST = Marke(~std::uintptr_t{0} - 0xFFFE);
const HTREEITEM TVI_LAST = Marke(~std::uintptr_t{0} - 0xFFFD);
const HTREEITEM TVI_SORT = Marke(~std::uintptr_t{0} - 0xFFFC);

CTreeCtrl::CTreeCtrl(QTreeWidget* baum, std::uint32_t id, bool beschriftungEditierbar)
    : CWnd(baum, id), baum_(baum), editierbar_(beschriftungEditierbar) {
    baum_->setHeaderHidden(true);
    baum_->setColumnCount(1);
    baum_->setEditTriggers(beschriftungEditierbar ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                                  : QAbstractItemView::NoEditTriggers);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM eltern, HTREEITEM nach) {
    const QSignalBlocker sperre(baum_);
    auto* item = new QTreeWidgetItem(QStringList{ZuQString(text)});
    item->setData(0, Qt::UserRole, QVariant::fromValue<quint64>(0));
    // Editing needs both this flag and the triggers set in the constructor, because new Qt items
    // are not editable by default.
    if (editierbar_) item->setFlags(item->flags() | Qt::ItemIsEditable);
    QTreeWidgetItem* oben = (eltern == TVI_ROOT || eltern == nullptr) ? baum_->invisibleRootItem() : eltern;
    int index = oben->childCount();
    if (nach == TVI_FIRST) {
        index = 0;
    } else if (nach == TVI_SORT) {
        index = 0;
        // Relies on the siblings being sorted already. Equal labels are passed over, so a new one
        // lands behind them: with Alpha, beta, Gamma, a new "Beta" passes two items and gets index
        // 2.
        while (index < oben->childCount() &&
               QString::compare(oben->child(index)->text(0), item->text(0), Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (nach != TVI_LAST && nach != nullptr) {
        // If nach lies under another parent, indexOfChild gives -1 and the item stays at the end.
        const int stelle = oben->indexOfChild(nach);
        if (stelle >= 0) index = stelle + 1;
    }
    oben->insertChild(index, item);
    return item;
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
    if (item == TVI_ROOT) return DeleteAllItems();
    if (item == nullptr) return false;
    const QSignalBlocker sperre(baum_);
    // Destroying a QTreeWidgetItem also takes it out of the tree, so no separate removal is
    // needed.
    delete item;
    return true;
}

bool CTreeCtrl::DeleteAllItems() {
    const QSignalBlocker sperre(baum_);
    baum_->clear();
    return true;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return baum_->currentItem(); }

bool CTreeCtrl::SelectItem(HTREEITEM item) {
    baum_->setCurrentItem(item);
    return true;
}

HTREEITEM CTreeCtrl::GetRootItem() const { return baum_->topLevelItemCount() > 0 ? baum_->topLevelItem(0) : nullptr; }

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return item != nullptr ? item->parent() : nullptr; }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    QTreeWidgetItem* oben = (item == nullptr || item == TVI_ROOT) ? baum_->invisibleRootItem() : item;
    return oben->childCount() > 0 ? oben->child(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    if (item == nullptr) return nullptr;
    // Qt reports no parent for a top-level item, so its siblings are looked up under the invisible
    // root.
    QTreeWidgetItem* oben = item->parent() != nullptr ? item->parent() : baum_->invisibleRootItem();
    const int i = oben->indexOfChild(item);
    return i >= 0 && i + 1 < oben->childCount() ? oben->child(i + 1) : nullptr;
}

bool CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return item != nullptr && item->childCount() > 0; }

std::uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item != nullptr ? static_cast<std::uintptr_t>(item->data(0, Qt::UserRole).toULongLong()) : 0;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, std::uintptr_t daten) {
    if (item == nullptr) return false;
    const QSignalBlocker sperre(baum_);
    item->setData(0, Qt::UserRole, QVariant::fromValue<quint64>(daten));
    return true;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const { return item != nullptr ? ZuUtf8(item->text(0)) : std::string(); }

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    if (item == nullptr) return false;
    const QSignalBlocker sperre(baum_);
    item->setText(0, ZuQString(text));
    return true;
}

bool CTreeCtrl::Expand(HTREEITEM item, std::uint32_t code) {
    if (item == nullptr) return false;
    // A code other than TVE_EXPAND closes the item.
    item->setExpanded(code == TVE_EXPAND);
    return true;
}

bool CTreeCtrl::EnsureVisible(HTREEITEM item) {
    if (item == nullptr) return false;
    baum_->scrollToItem(item);
    return true;
}

std::uint32_t CTreeCtrl::GetCount() const {
    std::uint32_t n = 0;
    // Walks the whole tree, collapsed branches included, so the cost grows with the number of
    // items.
    for (QTreeWidgetItemIterator it(baum_); *it != nullptr; ++it) ++n;
    return n;
}

}  // namespace korvintal
