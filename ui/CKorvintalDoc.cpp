#include "ui/CKorvintalDoc.h"

#include <exception>
#include <filesystem>

#include "model/Plandatei.h"
#include "platform/qt/AfxMessageBox.h"

namespace korvintal {

CKorvintalDoc::CKorvintalDoc() : verfahren_(&Verfahrensliste()), plan_(std::make_unique<Plandaten>()) {
    BaueSteuerung();
}

// The driver's destructor ends a run still under way as an abort; it goes before the plan
// because it points into the plan's stores.
CKorvintalDoc::~CKorvintalDoc() { steuerung_.reset(); }

void CKorvintalDoc::BaueSteuerung() {
    steuerung_.reset();
    steuerung_ = std::make_unique<Berechnungssteuerung>(&plan_->Zustand(), &plan_->Vorgaben(),
                                                        &plan_->Stundenplanspeicher(), *verfahren_);
}

void CKorvintalDoc::SetzeVerfahrensliste(const Varray<Method>& liste) {
    if (BerechnungLaeuft()) return;
    verfahren_ = &liste;
    BaueSteuerung();
}

bool CKorvintalDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

bool CKorvintalDoc::OnOpenDocument(const std::string& pfad) {
    std::unique_ptr<Plandaten> geladen;
    try {
        geladen = LadePlan(std::filesystem::path(pfad));
    } catch (const Plandateifehler& fehler) {
        AfxMessageBox(fehler.what(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    } catch (const std::exception&) {
        AfxMessageBox("Die Datei „" + pfad + "“ konnte nicht geöffnet werden.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A document is opened fresh, before any view exists, so nothing points into the old plan
    // but the idle driver, which is rebuilt on the new one.
    steuerung_.reset();
    plan_ = std::move(geladen);
    BaueSteuerung();
    SetModifiedFlag(false);
    return true;
}

bool CKorvintalDoc::OnSaveDocument(const std::string& pfad) {
    try {
        SpeicherePlan(*plan_, std::filesystem::path(pfad));
    } catch (const Plandateifehler& fehler) {
        AfxMessageBox(fehler.what(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    } catch (const std::exception&) {
        AfxMessageBox("Der Plan konnte nicht in der Datei „" + pfad + "“ gespeichert werden.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CKorvintalDoc::SaveModified() {
    // Edits mark the plan itself; the framework's question reads its own flag.
    SetModifiedFlag(IstGeaendert());
    return CDocument::SaveModified();
}

void CKorvintalDoc::Serialize(CArchive& ar) { plan_->Serialize(ar); }

bool CKorvintalDoc::IstGeaendert() const { return IsModified() || plan_->Zustand().IstGeaendert(); }

bool CKorvintalDoc::MeldeLaufendeBerechnung() const {
    if (!BerechnungLaeuft()) return false;
    AfxMessageBox(kBerechnungZuerstBeenden, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

}  // namespace korvintal
