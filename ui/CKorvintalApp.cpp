/*
 * Starts the program and then drives its calculations from the idle passes. InitInstance registers
 * the document type before the command line is processed, since opening a plan needs it, and shows
 * the main window only after that. From then on OnIdle gives the active document one step at a
 * time.
 */
#include "ui/CKorvintalApp.h"

#include <QApplication>
#include <QIcon>

#include "platform/core/Uhr.h"
#include "platform/core/Zufall.h"
#include "platform/qt/CCommandLineInfo.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "resources/Ressourcen.h"
#include "ui/CAboutDlg.h"
#include "ui/CChildFrame.h"
#include "ui/CKorvintalDoc.h"
#include "ui/CKorvintalView.h"
#include "ui/CMainFrame.h"

namespace korvintal {

CKorvintalApp::CKorvintalApp() : CWinApp(nullptr) { BindeBefehl(ID_APP_ABOUT, [this] { OnAppAbout(); }); }

std::unique_ptr<CMultiDocTemplate> CKorvintalApp::ErzeugeDokumentvorlage() {
    return CMultiDocTemplate::Fuer<CKorvintalDoc, CChildFrame, CKorvintalView>(Dokumenttyp129());
}

bool CKorvintalApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(ErzeugeDokumentvorlage());

    LadeRessourcen();
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(kProgrammsymbol)));
    auto* rahmen = new CMainFrame();
    // The frame becomes m_pMainWnd only once it has loaded, so a failure leaves no pointer to the
    // deleted window.
    if (!rahmen->LoadFrame(Hauptrahmen128())) {
        delete rahmen;
        return false;
    }
    rahmen->resize(1024, 720);
    m_pMainWnd = rahmen;
    rahmen->DragAcceptFiles();

    EnableShellOpen();
    RegisterShellFileTypes(true);

    CCommandLineInfo info;
    if (befehlszeile_)
        info.ParseArgumente(*befehlszeile_);
    else
        ParseCommandLine(info);
    // A false result ends the start before the window is shown.
    if (!ProcessShellCommand(info)) return false;

    m_pMainWnd->ShowWindow(m_nCmdShow);
    m_pMainWnd->UpdateWindow();

    // Seeded only now: plans made or opened from the command line draw their hash multipliers
    // from the unseeded source, which affects only the speed of their lookups.
    SetzeZufallssaat(static_cast<std::uint32_t>(Jetzt()));
    return true;
}

bool CKorvintalApp::OnIdle(std::int32_t count) {
    CMDIChildWnd* kind = m_pMainWnd != nullptr ? m_pMainWnd->MDIGetActive() : nullptr;
    // Without an active plan only the framework's own idle work is left.
    if (kind == nullptr) return CWinApp::OnIdle(count);
    auto* dokument = dynamic_cast<CKorvintalDoc*>(kind->GetActiveDocument());
    if (dokument == nullptr) return CWinApp::OnIdle(count);

    bool neuZeichnen = false;
    bool mehr = dokument->Steuerung().Schritt(&neuZeichnen);
    // The copy buffer is checked only in passes where the calculation has nothing left to do, so
    // it never delays a step.
    if (!mehr) {
        auto* ansicht = dynamic_cast<CKorvintalView*>(kind->GetActiveView());
        mehr = ansicht != nullptr && !dokument->m_bDruckt && ansicht->PruefeZwischenablagePlaetze();
    }
    if (neuZeichnen) dokument->UpdateAllViews(nullptr, 0, nullptr);
    // The framework's part comes last, so that menus and tool bar show the state after the step.
    const bool rahmenwerk = CWinApp::OnIdle(count);
    // The framework's pass has already run by now; calling it inside this condition could skip it.
    return rahmenwerk || mehr;
}

void CKorvintalApp::OnAppAbout() {
    CAboutDlg dialog;
    dialog.DoModal();
}

}  // namespace korvintal
