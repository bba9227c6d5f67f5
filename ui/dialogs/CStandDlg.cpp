/*
 * Displays how far a calculation has come and passes the planner's decisions back to its driver.
 * Zeige creates the window for a run, SetzeFortschritt then fills the bar and the quality field,
 * and Schliesse hides it. In the other direction the button handlers call the driver through
 * steuerung_; when that is null, they leave the run alone.
 */
#include "ui/dialogs/CStandDlg.h"

#include "methods/Berechnungssteuerung.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CProgressCtrl.h"

namespace korvintal {

namespace {

const Dialogvorlage& Vorlage150() {
    static const Dialogvorlage vorlage{
        150,
        "Stand der Berechnung",
        200,
        74,
        {
            {Steuerelementart::Fortschritt, CStandDlg::kFortschritt, "", 7, 7, 186, 12},
            {Steuerelementart::Text, 0xFFFF, "Momentane Qualität:", 7, 28, 80, 8},
            {Steuerelementart::Eingabe, CStandDlg::kQualitaet, "", 90, 26, 103, 12, ES_READONLY},
            {Steuerelementart::Knopf, CStandDlg::kUnterbrechen, "Unterbrechen", 7, 52, 58, 14, BS_DEFPUSHBUTTON},
            {Steuerelementart::Knopf, static_cast<std::uint32_t>(IDCANCEL), "Abbrechen", 71, 52, 58, 14},
            {Steuerelementart::Knopf, CStandDlg::kBeenden, "Beenden", 135, 52, 58, 14},
        }};
    return vorlage;
}

}  // namespace

CStandDlg::CStandDlg(QWidget* eltern, Berechnungssteuerung* steuerung)
    : CDialog(&Vorlage150(), eltern), steuerung_(steuerung) {
    OnBnClicked(kUnterbrechen, [this] { OnUnterbrechen(); });
    OnBnClicked(kBeenden, [this] { OnBeenden(); });
}

void CStandDlg::Zeige() {
    // Every run gets a fresh window, as a newly created one would be: an empty bar, no value.
    Create();
    ShowWindow(SW_SHOW);
}

void CStandDlg::Schliesse() { ShowWindow(SW_HIDE); }

void CStandDlg::SetzeFortschritt(std::uint32_t gesamt, std::uint32_t aktuell, std::int32_t qualitaet) {
    // The range is set before the position, since a position outside the old range could be cut
    // off or ignored. With gesamt 500 and aktuell 200 the bar stands at two fifths.
    if (auto* balken = Steuerelement<CProgressCtrl>(kFortschritt)) {
        balken->SetRange32(0, static_cast<int>(gesamt));
        balken->SetPos(static_cast<int>(aktuell));
    }
    SetDlgItemText(kQualitaet, std::to_string(qualitaet));
}

void CStandDlg::MeldeFehler(const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONSTOP); }

void CStandDlg::OnUnterbrechen() {
    if (steuerung_ != nullptr) steuerung_->Unterbreche();
}

void CStandDlg::OnBeenden() {
    if (steuerung_ != nullptr) steuerung_->Beende();
}

void CStandDlg::OnCancel() {
    // The base class closes the window first, and only then is the driver told; a Schliesse during
    // the abort merely hides it again.
    CDialog::OnCancel();
    if (steuerung_ != nullptr) steuerung_->BrecheAb();
}

}  // namespace korvintal
