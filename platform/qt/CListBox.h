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
    CListBox(QListWidget* liste, std::uint32_t id, bool sortiert);

    int AddString(const std::string& text);
    /// Inserts at index i (-1: at the end); returns the index.
    int InsertString(int i, const std::string& text);
    int DeleteString(int i);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int i);
    std::uintptr_t GetItemData(int i) const;
    int SetItemData(int i, std::uintptr_t daten);
    void* GetItemDataPtr(int i) const { return reinterpret_cast<void*>(GetItemData(i)); }
    int SetItemDataPtr(int i, void* zeiger) { return SetItemData(i, reinterpret_cast<std::uintptr_t>(zeiger)); }
    void GetText(int i, std::string& text) const;

private:
    QListWidget* liste_;
    bool sortiert_;
};

}  // namespace korvintal
