/*
 * Runs the application inside a test: construction performs the start and lets events run,
 * destruction closes it between two further spells of event handling, and the queries look up its
 * open plans.
 */
#include "tests/ui/Programmstart.h"

#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "ui/CKorvintalDoc.h"

namespace korvintal::test {

Programmstart::Programmstart(std::vector<std::string> befehlszeile) : app_(std::make_unique<CKorvintalApp>()) {
    app_->SetzeBefehlszeile(std::move(befehlszeile));
    gestartet_ = app_->InitInstance();
    // Idle passes begin only after a successful start; callers must check Gestartet themselves.
    if (gestartet_) app_->StarteLeerlauf();
    LasseLaufen(10);
}

Programmstart::~Programmstart() {
    LasseLaufen(5);
    app_.reset();
    LasseLaufen(5);
}

std::vector<CKorvintalDoc*> Programmstart::Dokumente() const {
    std::vector<CKorvintalDoc*> dokumente;
    // front() needs at least one template, so an application without any yields an empty list.
    if (app_->Vorlagen().empty()) return dokumente;
    for (CDocument* d : app_->Vorlagen().front()->Dokumente())
        if (auto* k = dynamic_cast<CKorvintalDoc*>(d)) dokumente.push_back(k);
    return dokumente;
}

CKorvintalDoc* Programmstart::AktivesDokument() const {
    if (app_->m_pMainWnd == nullptr) return nullptr;
    CMDIChildWnd* kind = app_->m_pMainWnd->MDIGetActive();
    // The result is also null if the active window's document is not a CKorvintalDoc.
    return kind != nullptr ? dynamic_cast<CKorvintalDoc*>(kind->GetActiveDocument()) : nullptr;
}

}  // namespace korvintal::test
