/*
 * Carries values between a dialog's controls and its variables, in the direction set by
 * m_bSaveAndValidate. A DDX function first names its control through PrepareCtrl, then either
 * shows the value or reads it back; a DDV function only checks, and only when saving. A refusal
 * shows a message and calls Fail, whose exception leaves the whole exchange and is caught in
 * CDialog::UpdateData. A DDV call therefore belongs right after the DDX call of the same control,
 * because the control named last gets the focus.
 */
#include "platform/qt/CDataExchange.h"

#include <cctype>
#include <limits>

#include "platform/core/Zeichensatz.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CButton.h"
#include "platform/qt/CComboBox.h"
#include "platform/qt/CDialog.h"
#include "platform/qt/CListBox.h"

namespace korvintal {

namespace {

/// Reads a whole number with optional blanks around it and, when erlaubt, a sign;
/// false for anything else or a number beyond the 64-bit range.
bool LiesZahl(const std::string& text, bool vorzeichen, long long& wert) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negativ = false;
    if (vorzeichen && i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    const std::size_t anfang = i;
    unsigned long long betrag = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        betrag = betrag * 10 + static_cast<unsigned>(text[i] - '0');
        // The limit, 1099511627775, lies far above both 32-bit ranges, and testing it after each
        // digit keeps the next multiplication by ten well inside 64 bits. The callers do the exact
        // range check.
        if (betrag > 0xFFFFFFFFFFull) return false;
        ++i;
    }
    // Empty text, blanks alone or a lone sign contain no digit and are refused.
    if (i == anfang) return false;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Leftovers such as the "a" in "12a" or the "2" in "1 2" refuse the text; wert is written only
    // on success.
    if (i != text.size()) return false;
    wert = negativ ? -static_cast<long long>(betrag) : static_cast<long long>(betrag);
    return true;
}

}  // namespace

void DDX_Text(CDataExchange* dx, std::uint32_t id, std::string& wert) {
    dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        wert = dx->m_pDlgWnd->GetDlgItemText(id);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, wert);
}

void DDX_Text(CDataExchange* dx, std::uint32_t id, std::uint32_t& wert) {
    dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        dx->m_pDlgWnd->SetDlgItemText(id, std::to_string(wert));
        return;
    }
    long long zahl = 0;
    // "-1" already fails in LiesZahl because no sign is allowed; 4294967296 is read but is one too
    // large. A missing control yields an empty text and is refused too.
    if (!LiesZahl(dx->m_pDlgWnd->GetDlgItemText(id), false, zahl) || zahl > std::numeric_limits<std::uint32_t>::max()) {
        AfxMessageBox("Bitte eine ganze Zahl ohne Vorzeichen eingeben.", MB_OK | MB_ICONEXCLAMATION);
        // Fail throws, so the assignment below is not reached and the variable keeps its old
        // value.
        dx->Fail();
    }
    wert = static_cast<std::uint32_t>(zahl);
}

void DDX_Text(CDataExchange* dx, std::uint32_t id, std::int32_t& wert) {
    dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        dx->m_pDlgWnd->SetDlgItemText(id, std::to_string(wert));
        return;
    }
    long long zahl = 0;
    if (!LiesZahl(dx->m_pDlgWnd->GetDlgItemText(id), true, zahl) || zahl > std::numeric_limits<std::int32_t>::max() ||
        zahl < std::numeric_limits<std::int32_t>::min()) {
        AfxMessageBox("Bitte eine ganze Zahl eingeben.", MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
    wert = static_cast<std::int32_t>(zahl);
}

void DDX_Check(CDataExchange* dx, std::uint32_t id, int& wert) {
    dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        wert = dx->m_pDlgWnd->IsDlgButtonChecked(id);
    else
        dx->m_pDlgWnd->CheckDlgButton(id, wert);
}

void DDX_CBIndex(CDataExchange* dx, std::uint32_t id, int& index) {
    dx->PrepareCtrl(id);
    auto* box = dx->m_pDlgWnd->Steuerelement<CComboBox>(id);
    // A missing control leaves the index as it was and does not end the exchange.
    if (box == nullptr) return;
    if (dx->m_bSaveAndValidate)
        index = box->GetCurSel();
    else
        box->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* dx, std::uint32_t id, int& index) {
    dx->PrepareCtrl(id);
    auto* liste = dx->m_pDlgWnd->Steuerelement<CListBox>(id);
    if (liste == nullptr) return;
    if (dx->m_bSaveAndValidate)
        index = liste->GetCurSel();
    else
        liste->SetCurSel(index);
}

namespace {

// Both range checks tell the planner the same way and stop the exchange.
template <class Zahl>
void PruefeBereich(CDataExchange* dx, Zahl wert, Zahl min, Zahl max) {
    // Both limits are themselves allowed. After a DDX call the variable already holds the number,
    // and a refusal here does not bring the old one back.
    if (!dx->m_bSaveAndValidate || (wert >= min && wert <= max)) return;
    AfxMessageBox(std::string("Bitte eine ganze Zahl zwischen ")
                      .append(std::to_string(min))
                      .append(" und ")
                      .append(std::to_string(max))
                      .append(" eingeben."),
                  MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

}  // namespace

void DDV_MinMaxUInt(CDataExchange* dx, std::uint32_t wert, std::uint32_t min, std::uint32_t max) {
    PruefeBereich(dx, wert, min, max);
}

void DDV_MinMaxInt(CDataExchange* dx, std::int32_t wert, std::int32_t min, std::int32_t max) {
    PruefeBereich(dx, wert, min, max);
}

void DDV_MaxChars(CDataExchange* dx, const std::string& wert, std::uint32_t n) {
    // Exactly n characters still pass.
    if (!dx->m_bSaveAndValidate || AnzahlZeichen(wert) <= n) return;
    AfxMessageBox(std::string("Bitte höchstens ").append(std::to_string(n)).append(" Zeichen eingeben."),
                  MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

}  // namespace korvintal
