#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/CWnd.h"

class QListWidget;

namespace korvintal {

/// Result of list operations that found nothing.
inline constexpr int LB_ERR = -1;

/// A list box: strings with a number or pointer each; a sorted box keeps its strings in
/// case-insensitive order. Selecting from code tells the dialog nothing.
class CListBox : public CWnd {
public:
    /// Wraps the dialog's list box; sortiert keeps AddString in order.
    CListBox(QListWidget* liste, std::uint32_t id, bool sortiert);

    /// Adds the string (in order when sorted); returns its index.
    int AddString(const std::string& text);
    /// Inserts at index i (-1: at the end); returns the index.
    int InsertString(int i, const std::string& text);
    /// Removes line i; returns the remaining count or LB_ERR.
    int DeleteString(int i);
    /// Removes all lines.
    void ResetContent();
    /// The number of lines.
    int GetCount() const;
    /// The selected line, or LB_ERR when none.
    int GetCurSel() const;
    /// Selects line i (-1 clears); returns i or LB_ERR.
    int SetCurSel(int i);
    /// The number stored with line i; -1 outside the list.
    std::uintptr_t GetItemData(int i) const;
    /// Stores a number with line i; LB_ERR outside the list.
    int SetItemData(int i, std::uintptr_t daten);
    /// The pointer stored with line i.
    void* GetItemDataPtr(int i) const { return reinterpret_cast<void*>(GetItemData(i)); }
    /// Stores a pointer with line i.
    int SetItemDataPtr(int i, void* zeiger) { return SetItemData(i, reinterpret_cast<std::uintptr_t>(zeiger)); }
    /// The text of line i; empty outside the list.
    void GetText(int i, std::string& text) const;

private:
    QListWidget* liste_;
    bool sortiert_;
};

}  // namespace korvintal
