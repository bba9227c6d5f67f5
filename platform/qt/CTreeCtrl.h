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
    /// Wraps the dialog's tree; beschriftungEditierbar lets the planner edit labels.
    CTreeCtrl(QTreeWidget* baum, std::uint32_t id, bool beschriftungEditierbar);

    /// Inserts an item under parent (TVI_ROOT for the top), after the given sibling or
    /// TVI_FIRST / TVI_LAST / TVI_SORT (case-insensitive).
    HTREEITEM InsertItem(const std::string& text, HTREEITEM eltern = TVI_ROOT, HTREEITEM nach = TVI_LAST);
    /// Deletes the item and everything below it.
    bool DeleteItem(HTREEITEM item);
    /// Removes all items.
    bool DeleteAllItems();
    /// The selected item, or null.
    HTREEITEM GetSelectedItem() const;
    /// Selects the item (null clears) and tells the dialog.
    bool SelectItem(HTREEITEM item);
    /// The first top-level item, or null.
    HTREEITEM GetRootItem() const;
    /// The item above, or null at the top.
    HTREEITEM GetParentItem(HTREEITEM item) const;
    /// The first item below, or null.
    HTREEITEM GetChildItem(HTREEITEM item) const;
    /// The next item on the same level, or null.
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    /// Whether items lie below.
    bool ItemHasChildren(HTREEITEM item) const;
    /// The number stored with the item.
    std::uintptr_t GetItemData(HTREEITEM item) const;
    /// Stores a number with the item.
    bool SetItemData(HTREEITEM item, std::uintptr_t daten);
    /// The label of the item.
    std::string GetItemText(HTREEITEM item) const;
    /// Sets the label without telling the dialog.
    bool SetItemText(HTREEITEM item, const std::string& text);
    /// Opens (TVE_EXPAND) or closes (TVE_COLLAPSE) the item.
    bool Expand(HTREEITEM item, std::uint32_t code);
    /// Scrolls the item into view.
    bool EnsureVisible(HTREEITEM item);
    /// The number of items on all levels.
    std::uint32_t GetCount() const;

    /// The Qt tree.
    QTreeWidget* Baum() const { return baum_; }

private:
    QTreeWidget* baum_;
    bool editierbar_;
};

}  // namespace korvintal
