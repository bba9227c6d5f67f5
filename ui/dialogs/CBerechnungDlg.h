#pragma once

#include <cstdint>
#include <string>

#include "platform/qt/CDialog.h"

namespace korvintal {

class CButton;
class CDataExchange;
class CEdit;
class CListBox;

/// The start dialog of a calculation ("Berechnung Starten"): the planner picks one of the
/// registered planning methods, the number of iterations (0 to 1,000,000; 0 = until the method
/// stops), three numbers that the tabu searches read, and whether the step values are logged.
class CBerechnungDlg : public CDialog {
public:
    // Control ids of the template.
    static constexpr std::uint32_t kIterationen = 1008;
    static constexpr std::uint32_t kVerfahren = 1107;
    static constexpr std::uint32_t kProtokollieren = 1113;
    static constexpr std::uint32_t kErsteZahl = 1134;
    static constexpr std::uint32_t kZweiteZahl = 1135;
    static constexpr std::uint32_t kDritteZahl = 1136;

    /// The dialog from template 151; iterations 0, nothing chosen, no logging, the numbers 0.
    explicit CBerechnungDlg(QWidget* eltern = nullptr);

    /// Lists the methods in their order, each with its index in the list; none is preselected.
    bool OnInitDialog() override;
    /// The iteration count as an unsigned number within 0 .. 1,000,000.
    void DoDataExchange(CDataExchange* dx) override;
    /// Takes the selected method and the log choice, reads the three numbers, then validates and closes.
    void OnOK() override;
    /// Closes without a start, also after an OK whose iteration count was refused.
    void OnCancel() override;

    /// The run-time library's reading of a decimal number: leading blanks, a sign and the digits
    /// that follow; 0 without digits; clamped to the 32-bit range.
    static std::int32_t LiesZahl(const std::string& text);

    /// The number of iterations.
    std::uint32_t m_nIterationen = 0;
    /// True when OK was pressed with a method selected.
    bool m_bGewaehlt = false;
    /// The chosen method's index in the method list.
    std::uint32_t m_nVerfahrensindex = 0;
    /// The three number edits, found at initialisation.
    CEdit* m_pErsteZahl = nullptr;
    CEdit* m_pZweiteZahl = nullptr;
    CEdit* m_pDritteZahl = nullptr;
    /// Whether " Werte Protokollieren" was ticked at OK.
    bool m_bProtokollieren = false;
    /// The three numbers as read at OK.
    std::int32_t m_nErsteZahl = 0;
    std::int32_t m_nZweiteZahl = 0;
    std::int32_t m_nDritteZahl = 0;

private:
    CListBox* verfahren_ = nullptr;
    CButton* protokollieren_ = nullptr;
};

}  // namespace korvintal
