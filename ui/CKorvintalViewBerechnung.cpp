// The calculation commands of a table view (menu "Planung"): they act on the calculation driver of
// the view's document.

#include <memory>

#include "methods/Berechnungssteuerung.h"
#include "methods/Protokolldatei.h"
#include "model/Plandaten.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CFileDialog.h"
#include "ui/CKorvintalDoc.h"
#include "ui/CKorvintalView.h"
#include "ui/dialogs/CBerechnungDlg.h"
#include "ui/dialogs/CStandDlg.h"

namespace korvintal {

namespace {

// What the start command says while a calculation is under way somewhere in the application.
constexpr const char* kBereitsLaufend = "Es läuft bereits ein Lösungsalgorithmus";

}  // namespace

void CKorvintalView::OnBerechnungStarten() {
    CKorvintalDoc* doc = GetDocument();
    if (doc == nullptr) return;
    if (Berechnungssteuerung::LaeuftIrgendeineBerechnung()) {
        AfxMessageBox(kBereitsLaufend, MB_OK);
        return;
    }

    CBerechnungDlg dialog;
    dialog.DoModal();
    if (!dialog.m_bGewaehlt) return;

    std::unique_ptr<Protokolldatei> protokoll;
    if (dialog.m_bProtokollieren) {
        CFileDialog datei(false, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (datei.DoModal() == IDOK && !datei.GetPathName().empty()) {
            protokoll = std::make_unique<Protokolldatei>();
            // A file that cannot be opened gives a run without log.
            if (!protokoll->Oeffne(datei.GetPathName())) protokoll.reset();
        }
    }

    // The counts are those of the last numbering; numbering first judges a set table that changed
    // since the last table build by what it holds now.
    Mengentabelle& mengen = doc->Plan().Mengen();
    mengen.Nummeriere();
    if (Berechnungssteuerung::LaeuftIrgendeineBerechnung() || mengen.AnzahlZeiteinheiten() == 0 ||
        mengen.AnzahlObjektsets() == 0) {
        return;  // nothing starts, and the log opened above closes with it
    }

    Berechnungssteuerung& steuerung = doc->Steuerung();
    if (steuerung.Anzeige() == nullptr) steuerung.SetzeAnzeige(std::make_unique<CStandDlg>(nullptr, &steuerung));
    steuerung.Starte(dialog.m_nVerfahrensindex, dialog.m_nIterationen, dialog.m_nErsteZahl, dialog.m_nZweiteZahl,
                     dialog.m_nDritteZahl, std::move(protokoll));
}

void CKorvintalView::OnBerechnungUnterbrechen() {
    if (CKorvintalDoc* doc = GetDocument()) doc->Steuerung().Unterbreche();
}

void CKorvintalView::OnBerechnungFortsetzen() {
    if (CKorvintalDoc* doc = GetDocument()) doc->Steuerung().SetzeFort();
}

void CKorvintalView::OnBerechnungBeenden() {
    if (CKorvintalDoc* doc = GetDocument()) doc->Steuerung().Beende();
}

void CKorvintalView::OnBerechnungAbbrechen() {
    if (CKorvintalDoc* doc = GetDocument()) doc->Steuerung().BrecheAb();
}

}  // namespace korvintal
