#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/CWnd.h"

class QComboBox;

namespace korvintal {

/// Result of list operations that found nothing.
inline constexpr int CB_ERR = -1;

/// A drop-down list: strings with a number or pointer each; a sorted box keeps its
/// strings in case-insensitive order. Selecting from code tells the dialog nothing.
class CComboBox : public CWnd {
public:
    /// Wraps the dialog's combo box; sortiert keeps AddString in order.
    CComboBox(QComboBox* box, std::uint32_t id, bool sortiert);

    /// Adds the string (in order when sorted); returns its index.
    int AddString(const std::string& text);
    /// Inserts at index i (-1: at the end); returns the index.
    int InsertString(int i, const std::string& text);
    /// Removes item i; returns the remaining count or CB_ERR.
    int DeleteString(int i);
    /// Removes all items.
    void ResetContent();
    /// The number of items.
    int GetCount() const;
    /// The selected index, or CB_ERR when none.
    int GetCurSel() const;
    /// Selects item i (-1 clears); returns i or CB_ERR.
    int SetCurSel(int i);
    /// The number stored with item i; -1 for an index outside the box.
    std::uintptr_t GetItemData(int i) const;
    /// Stores a number with item i; CB_ERR for an index outside the box.
    int SetItemData(int i, std::uintptr_t daten);
    /// The pointer stored with item i.
    void* GetItemDataPtr(int i) const { return reinterpret_cast<void*>(GetItemData(i)); }
    /// Stores a pointer with item i.
    int SetItemDataPtr(int i, void* zeiger) { return SetItemData(i, reinterpret_cast<std::uintptr_t>(zeiger)); }
    /// The text of item i; empty outside the box.
    void GetLBText(int i, std::string& text) const;
    /// The index of the item whose text equals text (case-insensitive), from ab + 1 on; CB_ERR when none.
    int FindStringExact(int ab, const std::string& text) const;

private:
    QComboBox* box_;
    bool sortiert_;
};

}  // namespace korvintal
