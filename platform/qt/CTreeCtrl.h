#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/CWnd.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace korvintal {

/// An item of a tree control; null is no item.
using HTREEITEM = QTreeWidgetItem*;

/// Where InsertItem puts an item: under no parent, first, last or in sorted order.
extern const HTREEITEM TVI_ROOT;
extern const HTREEITEM TVI_FIRST;
extern const HTREEITEM TVI_LAST;
extern const HTREEITEM TVI_SORT;

/// Expand codes.
inline constexpr std::uint32_t TVE_COLLAPSE = 1;
inline constexpr std::uint32_t TVE_EXPAND = 2;

/// A tree control: items with a text and a number each. Selecting from code tells the
/// dialog (as the tree's own selection change does); inserting and deleting do not.
class CTreeCtrl : public CWnd {
public:
    CTreeCtrl(QTreeWidget* baum, std::uint32_t id, bool beschriftungEditierbar);

    /// Inserts an item under parent (TVI_ROOT for the top), after the given sibling or
    /// TVI_FIRST / TVI_LAST / TVI_SORT (case-insensitive).
    HTREEITEM InsertItem(const std::string& text, HTREEITEM eltern = TVI_ROOT, HTREEITEM nach = TVI_LAST);
    /// Deletes the item and everything below it.
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    HTREEITEM GetSelectedItem() const;
    bool SelectItem(HTREEITEM item);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    bool ItemHasChildren(HTREEITEM item) const;
    std::uintptr_t GetItemData(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, std::uintptr_t daten);
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    bool Expand(HTREEITEM item, std::uint32_t code);
    bool EnsureVisible(HTREEITEM item);
    std::uint32_t GetCount() const;

    QTreeWidget* Baum() const { return baum_; }

private:
    QTreeWidget* baum_;
    bool editierbar_;
};

}  // namespace korvintal
