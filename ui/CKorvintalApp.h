#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/CWinApp.h"

namespace korvintal {

class CMultiDocTemplate;

/// The application: it sets the framework up, registers the one document type (plans in *.kvt
/// files) and drives every calculation from the idle passes, as the program has no threads.
class CKorvintalApp : public CWinApp {
public:
    /// The application with the program's title "Korvintal" and the about command bound.
    CKorvintalApp();

    /// Start-up: settings with 4 recent files, the document type, the main frame, the command
    /// line (a new plan, a file to open, or a file to print), the window shown, then the random
    /// source seeded with the time. False ends the program.
    bool InitInstance() override;

    /// One idle pass: the active document's calculation driver takes a step; when it has nothing
    /// to do, the active view checks the places of the copy buffer (not while the document prints);
    /// the document's views are redrawn when the step asks. True while there is more to do.
    bool OnIdle(std::int32_t count) override;

    /// Command "Info über Korvintal": the about box, modal.
    void OnAppAbout();

    /// The document type of plans: template string 129, document CKorvintalDoc, child frame
    /// CChildFrame, view CKorvintalView.
    static std::unique_ptr<CMultiDocTemplate> ErzeugeDokumentvorlage();

    /// Replaces the program's command line for the next InitInstance (tests, embedding).
    void SetzeBefehlszeile(std::vector<std::string> argumente) { befehlszeile_ = std::move(argumente); }

private:
    std::optional<std::vector<std::string>> befehlszeile_;
};

}  // namespace korvintal
