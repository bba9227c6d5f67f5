#pragma once

#include <cstdint>
#include <string>

namespace korvintal {

class CDialog;

/// One run of a dialog's data exchange: the direction and the control last prepared,
/// which gets the focus when a value is refused.
class CDataExchange {
public:
    /// Thrown by Fail to end the exchange; UpdateData catches it.
    struct Abbruch {};

    /// An exchange for the dialog; speichern: from the controls into the members.
    CDataExchange(CDialog* dialog, bool speichern) : m_pDlgWnd(dialog), m_bSaveAndValidate(speichern) {}

    /// Notes the control the next value belongs to.
    void PrepareCtrl(std::uint32_t id) { letztes_ = id; }
    /// The control of the value last exchanged.
    std::uint32_t LetztesSteuerelement() const { return letztes_; }
    /// Ends the exchange after the planner was told what is wrong.
    [[noreturn]] void Fail() { throw Abbruch{}; }

    CDialog* const m_pDlgWnd;
    /// True: from the controls into the members, with validation.
    const bool m_bSaveAndValidate;

private:
    std::uint32_t letztes_ = 0;
};

/// Text of an edit control.
void DDX_Text(CDataExchange* dx, std::uint32_t id, std::string& wert);
/// An unsigned number in an edit control; anything else is refused with a German message.
void DDX_Text(CDataExchange* dx, std::uint32_t id, std::uint32_t& wert);
/// A signed number in an edit control; anything else is refused with a German message.
void DDX_Text(CDataExchange* dx, std::uint32_t id, std::int32_t& wert);
/// A check box: 0 or 1.
void DDX_Check(CDataExchange* dx, std::uint32_t id, int& wert);
/// The selected index of a combo box (-1: none).
void DDX_CBIndex(CDataExchange* dx, std::uint32_t id, int& index);
/// The selected index of a list box (-1: none).
void DDX_LBIndex(CDataExchange* dx, std::uint32_t id, int& index);
/// Refuses a number outside min .. max with a German message.
void DDV_MinMaxUInt(CDataExchange* dx, std::uint32_t wert, std::uint32_t min, std::uint32_t max);
void DDV_MinMaxInt(CDataExchange* dx, std::int32_t wert, std::int32_t min, std::int32_t max);
/// Refuses a text of more than n characters.
void DDV_MaxChars(CDataExchange* dx, const std::string& wert, std::uint32_t n);

}  // namespace korvintal
