/*
 * Gathers the settings of a calculation run and leaves them in public members to be read once the
 * dialog has closed. OnInitDialog looks up the controls and fills the method list; OnOK copies the
 * selection, the check box and the three numbers into the members, then lets the base class
 * finish, with the iteration count passing through DoDataExchange. OK also goes through without a
 * selected method, so m_bGewaehlt has to be tested before the index is used.
 */
#include "ui/dialogs/CBerechnungDlg.h"

#include <cstdlib>
#include <limits>

#include "methods/Verfahrensliste.h"
#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CButton.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CListBox.h"

namespace korvintal {

namespace {

const Dialogvorlage& Vorlage151() {
    // Built on the first call and kept until the program ends, so the pointer that the constructor
    // hands to CDialog stays valid.
    static const Dialogvorlage vorlage{
        151,
        "Berechnung Starten",
        220,
        150,
        {
            {Steuerelementart::Text, 0xFFFF, "Zahl der Iterationen:", 7, 9, 80, 8},
            {Steuerelementart::Eingabe, CBerechnungDlg::kIterationen, "", 90, 7, 60, 12},
            {Steuerelementart::Text, 0xFFFF, "Zu verwendendes Verfahren", 7, 26, 140, 8},
            {Steuerelementart::Listenfeld, CBerechnungDlg::kVerfahren, "", 7, 36, 143, 60},
            {Steuerelementart::Kontrollkaestchen, CBerechnungDlg::kProtokollieren, " Werte Protokollieren", 7, 100, 143, 10},
            {Steuerelementart::Eingabe, CBerechnungDlg::kErsteZahl, "", 7, 116, 45, 12},
            {Steuerelementart::Eingabe, CBerechnungDlg::kZweiteZahl, "", 56, 116, 45, 12},
            {Steuerelementart::Eingabe, CBerechnungDlg::kDritteZahl, "", 105, 116, 45, 12},
            {Steuerelementart::Knopf, static_cast<std::uint32_t>(IDOK), "OK", 163, 7, 50, 14, BS_DEFPUSHBUTTON},
            {Steuerelementart::Knopf, static_cast<std::uint32_t>(IDCANCEL), "Abbrechen", 163, 26, 50, 14},
        }};
    return vorlage;
}

}  // namespace

CBerechnungDlg::CBerechnungDlg(QWidget* eltern) : CDialog(&Vorlage151(), eltern) {}

bool CBerechnungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    verfahren_ = Steuerelement<CListBox>(kVerfahren);
    protokollieren_ = Steuerelement<CButton>(kProtokollieren);
    m_pErsteZahl = Steuerelement<CEdit>(kErsteZahl);
    m_pZweiteZahl = Steuerelement<CEdit>(kZweiteZahl);
    m_pDritteZahl = Steuerelement<CEdit>(kDritteZahl);
    if (protokollieren_ != nullptr) protokollieren_->SetCheck(BST_UNCHECKED);
    // Drops a choice left from an earlier showing of the same object.
    m_bGewaehlt = false;
    const Varray<Method>& liste = Verfahrensliste();
    if (verfahren_ != nullptr) {
        for (std::uint32_t i = 0; i < liste.count(); ++i) {
            const int zeile = verfahren_->AddString(liste[i].name);
            // The index travels as item data, so OnOK finds the method without relying on the row
            // number.
            verfahren_->SetItemData(zeile, i);
        }
    }
    return true;
}

void CBerechnungDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kIterationen, m_nIterationen);
    // Tests the member, so DDX_Text has to fill it first; 0 and 1000000 both pass, 1000001 is
    // refused.
    DDV_MinMaxUInt(dx, m_nIterationen, 0, 1000000);
}

void CBerechnungDlg::OnOK() {
    if (verfahren_ != nullptr && verfahren_->GetCurSel() != LB_ERR) {
        m_bGewaehlt = true;
        m_nVerfahrensindex = static_cast<std::uint32_t>(verfahren_->GetItemData(verfahren_->GetCurSel()));
        m_bProtokollieren = protokollieren_ != nullptr && protokollieren_->GetCheck() == BST_CHECKED;
    }
    if (m_pErsteZahl != nullptr) m_nErsteZahl = LiesZahl(m_pErsteZahl->GetWindowText());
    if (m_pZweiteZahl != nullptr) m_nZweiteZahl = LiesZahl(m_pZweiteZahl->GetWindowText());
    if (m_pDritteZahl != nullptr) m_nDritteZahl = LiesZahl(m_pDritteZahl->GetWindowText());
    CDialog::OnOK();
}

// The choice is taken at OK before the iteration count is checked; a refused count keeps the
// dialog open, and a Cancel after it must not start the run that the planner gave up.
void CBerechnungDlg::OnCancel() {
    m_bGewaehlt = false;
    CDialog::OnCancel();
}

std::int32_t CBerechnungDlg::LiesZahl(const std::string& text) {
    // Reading at least 64 bits wide keeps values beyond 32 bits intact for the two checks below:
    // "3000000000" yields 2147483647, while "-12abc" yields -12.
    const long long wert = std::strtoll(text.c_str(), nullptr, 10);
    if (wert > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (wert < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wert);
}

}  // namespace korvintal
