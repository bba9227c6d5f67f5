/*
 * Runs an application's start along three paths: a start that fails, a print job from the command
 * line, and a plain start without arguments. The result of ProcessShellCommand tells the caller
 * whether the program should go on running.
 */
#include "platform/qt/CWinApp.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/qt/CCommandLineInfo.h"
#include "platform/qt/Zeichenketten.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/platform/qt/Testklassen.h"

namespace korvintal {
namespace {

/// An application whose start fails after it made its main frame.
class AbgebrocheneAnwendung : public CWinApp {
public:
    bool InitInstance() override {
        m_pMainWnd = new CMDIFrameWnd();
        // LoadFrame is called for its effect; the result is false whatever it returns, so the
        // start fails with a frame already made.
        return m_pMainWnd->LoadFrame(test::TestRahmenressource()) && false;
    }
    int ExitInstance() override {
        fensterBeimEnde = m_pMainWnd;
        // An unusual value, so the test can see that Run passes on the result of ExitInstance.
        return 7;
    }
    // A marker that is never dereferenced. It differs from null, so a null found later proves that
    // ExitInstance ran and saw the window pointer already cleared.
    CMDIFrameWnd* fensterBeimEnde = reinterpret_cast<CMDIFrameWnd*>(1);
};

TEST(CWinAppStart, AFailedStartEndsWithExitInstanceAfterTheWindowsAreGone) {
    AbgebrocheneAnwendung app;
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.fensterBeimEnde, nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST(CWinAppStart, PrintToAPdfPathPrintsTheFileAndEndsTheProgram) {
    test::TestAnwendung app;
    const std::string plan = test::Testordner() + "/druckplan.kvt";
    const std::string pdf = test::Testordner() + "/druckplan.pdf";
    CDocument* dokument = app.Vorlage().OpenDocumentFile({});
    ASSERT_TRUE(dokument->DoSave(plan));
    // Closed before printing, so the job has to load the plan from its file.
    dokument->OnCloseDocument();
    test::LasseLaufen(10);

    CCommandLineInfo info;
    info.ParseArgumente({"--print-to", pdf, plan});
    EXPECT_FALSE(app.ProcessShellCommand(info));
    EXPECT_TRUE(QFileInfo(ZuQString(pdf)).size() > 0);
    // Lets the document opened for printing finish closing before the list is checked.
    test::LasseLaufen(10);
    EXPECT_TRUE(app.Vorlage().Dokumente().empty());
}

TEST(CWinAppStart, WithoutArgumentsTheProgramStartsWithANewDocument) {
    test::TestAnwendung app;
    CCommandLineInfo info;
    info.ParseArgumente({});
    EXPECT_TRUE(app.ProcessShellCommand(info));
    ASSERT_EQ(app.Vorlage().Dokumente().size(), 1u);
    EXPECT_EQ(app.Vorlage().Dokumente()[0]->GetTitle(), "Korvin1");
}

}  // namespace
}  // namespace korvintal
