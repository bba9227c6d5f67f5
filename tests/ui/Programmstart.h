#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/CMDIFrameWnd.h"
#include "ui/CKorvintalApp.h"

namespace korvintal {
class CKorvintalDoc;
}

namespace korvintal::test {

/// The program as it starts: the application after InitInstance with the given command line
/// (none: a new plan "Korvin1"), its idle passes running. It closes everything when it goes.
class Programmstart {
public:
    explicit Programmstart(std::vector<std::string> befehlszeile = {});
    ~Programmstart();

    CKorvintalApp& App() { return *app_; }
    CMDIFrameWnd& Rahmen() { return *app_->m_pMainWnd; }
    /// Whether InitInstance succeeded.
    bool Gestartet() const { return gestartet_; }
    /// The open plans, oldest first.
    std::vector<CKorvintalDoc*> Dokumente() const;
    /// The plan of the current document window; null when none.
    CKorvintalDoc* AktivesDokument() const;

private:
    std::unique_ptr<CKorvintalApp> app_;
    bool gestartet_ = false;
};

}  // namespace korvintal::test
