/*
 * Checks how commands, menus and splitter panes of the main frame work together. A command started
 * by an action or by FuehreBefehlAus travels along a route that comes to the active document
 * before the application, and the first handler ends the trip. The enabled state of the actions is
 * worked out in separate passes, on demand or when idle. The menu bar depends on whether a child
 * window is open. The splitter tests reach the splitter through a document's first frame and
 * compare its rows and columns with the number of views.
 */
#include "platform/qt/CMDIFrameWnd.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>

#include <stdexcept>

#include "platform/qt/AfxMessageBox.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/platform/qt/Testklassen.h"

namespace korvintal {
namespace {

using test::SplitterRahmen;
using test::TestAnwendung;
using test::ZahlenDokument;
using test::ZaehlAnsicht;

constexpr std::uint32_t kBefehl = 32800;

/// An application whose command handler throws.
class WerfendeAnwendung : public TestAnwendung {
public:
    // Raised before the throw, so a test can tell that the handler ran, and ran once.
    int aufrufe = 0;
    WerfendeAnwendung() {
        BindeBefehl(kBefehl, [this] {
            ++aufrufe;
            throw std::runtime_error("Befehl kaputt");
        });
    }
};

TEST(CMDIFrameWnd, AnExceptionInACommandHandlerIsReportedAndGoesNoFurther) {
    MeldungenFuerTests meldungen;
    WerfendeAnwendung app;
    // Goes through the action's signal, so an exception that was not caught on the way would run
    // into Qt's event code.
    app.m_pMainWnd->Aktion(kBefehl)->trigger();
    EXPECT_EQ(app.aufrufe, 1);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("Befehl kaputt"), std::string::npos);
}

TEST(CMDIFrameWnd, ACommandWithoutHandlerIsDisabledAndAHandledOneEnabled) {
    TestAnwendung app;
    app.m_pMainWnd->AktualisiereBefehlsstatus();
    EXPECT_TRUE(app.m_pMainWnd->Aktion(ID_FILE_NEW)->isEnabled());
    // Aktion hands out an action even for an id that nobody handles. A further pass follows, so
    // that the state of this newly requested action is worked out too.
    QAction* ohne = app.m_pMainWnd->Aktion(32999);
    app.m_pMainWnd->AktualisiereBefehlsstatus();
    EXPECT_FALSE(ohne->isEnabled());
}

TEST(CMDIFrameWnd, ActionsCarryPromptToolTipAndAllTheirKeys) {
    TestAnwendung app;
    QAction* neu = app.m_pMainWnd->Aktion(ID_FILE_NEW);
    EXPECT_EQ(neu->statusTip(), QStringLiteral("Erstellt ein neues Dokument"));
    EXPECT_EQ(neu->toolTip(), QStringLiteral("Neu"));
    // The key stands after a tab in the menu text and is left out of the tool tip.
    EXPECT_EQ(neu->text(), QStringLiteral("&Neu\tStrg+N"));
    EXPECT_EQ(neu->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_N)});
    QAction* oeffnen = app.m_pMainWnd->Aktion(ID_FILE_OPEN);
    EXPECT_EQ(oeffnen->toolTip(), QStringLiteral("Öffnen...")) << "without prompt the menu text without key";
    EXPECT_EQ(app.m_pMainWnd->Aktion(ID_NEXT_PANE)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F6)});
    EXPECT_EQ(app.m_pMainWnd->Aufforderung(ID_FILE_NEW), "Erstellt ein neues Dokument");
}

TEST(CMDIFrameWnd, TheMenuFollowsTheActiveWindowAndTheRecentFiles) {
    TestAnwendung app;
    // Reads the titles anew on each call, because the contents of the menu bar change with the
    // active window.
    auto titel = [&] {
        QStringList t;
        for (QAction* a : app.m_pMainWnd->menuBar()->actions()) t << a->text();
        return t;
    };
    EXPECT_EQ(titel(), QStringList{QStringLiteral("&Datei")});
    CDocument* dokument = app.Vorlage().OpenDocumentFile({});
    EXPECT_EQ(titel(), (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Fenster")}));
    // Nothing creates this file; the entry must appear without it.
    app.AddToRecentFileList("/plaene/zuletzt.kvt");
    // Fetched after the document is open and the list has changed, so that it is the menu now in
    // use.
    QMenu* datei = app.m_pMainWnd->menuBar()->actions().front()->menu();
    bool gefunden = false;
    // The newest entry gets the number 1 as its mnemonic, followed by the path.
    for (QAction* a : datei->actions()) gefunden = gefunden || a->text() == QStringLiteral("&1 /plaene/zuletzt.kvt");
    EXPECT_TRUE(gefunden);
    dokument->OnCloseDocument();
    test::LasseLaufen(20);
    EXPECT_EQ(titel(), QStringList{QStringLiteral("&Datei")});
}

TEST(CMDIFrameWnd, IdlePassesKeepTheCommandStatesUpToDate) {
    TestAnwendung app;
    auto* dokument = static_cast<ZahlenDokument*>(app.Vorlage().OpenDocumentFile({}));
    bool moeglich = true;
    // The empty handler makes the command count as handled; whether it is enabled is then up to
    // the status handler below.
    dokument->BindeBefehl(ID_EDIT_UNDO, [] {});
    dokument->BindeBefehlsstatus(ID_EDIT_UNDO, [&](CCmdUI& ui) { ui.Enable(moeglich); });
    QAction* rueckgaengig = app.m_pMainWnd->Aktion(ID_EDIT_UNDO);
    app.StarteLeerlauf();
    EXPECT_TRUE(test::LaufeBis([&] { return rueckgaengig->isEnabled(); }));
    moeglich = false;
    // Changing the variable tells nobody, so the idle work has to be woken for another pass. The
    // pass runs in the event loop, hence the wait for the result.
    app.WeckeLeerlauf();
    EXPECT_TRUE(test::LaufeBis([&] { return !rueckgaengig->isEnabled(); }));
}

TEST(CMDIFrameWnd, CommandsReachTheActiveViewBeforeTheApplication) {
    TestAnwendung app;
    int beiAnwendung = 0;
    int beiDokument = 0;
    CDocument* dokument = app.Vorlage().OpenDocumentFile({});
    ASSERT_NE(dokument, nullptr);
    // Document and application both handle it; the route reaches the document first.
    static_cast<ZahlenDokument*>(dokument)->BindeBefehl(kBefehl, [&] { ++beiDokument; });
    app.BindeBefehl(kBefehl, [&] { ++beiAnwendung; });
    EXPECT_TRUE(app.m_pMainWnd->FuehreBefehlAus(kBefehl));
    EXPECT_EQ(beiDokument, 1);
    // The route stops at the document, so the application's handler for the same id must not run
    // as well.
    EXPECT_EQ(beiAnwendung, 0);
}

TEST(CMDIFrameWnd, TheActiveDocumentIsThatOfTheCurrentChildAlsoInTheBackground) {
    TestAnwendung app;
    CDocument* a = app.Vorlage().OpenDocumentFile({});
    CDocument* b = app.Vorlage().OpenDocumentFile({});
    ASSERT_NE(b, nullptr);
    ASSERT_NE(app.m_pMainWnd->MDIGetActive(), nullptr);
    EXPECT_EQ(app.m_pMainWnd->MDIGetActive()->GetActiveDocument(), b);
    // b was opened last and is current, so activating a proves that the answer follows the current
    // child and not the order of opening.
    a->Rahmen().front()->MDIActivate();
    // The application is not active on the offscreen platform; the current window still counts.
    EXPECT_EQ(app.m_pMainWnd->MDIGetActive()->GetActiveDocument(), a);
}

TEST(CSplitterWnd, TheSplitterGrowsToTwoByTwoAndNoFurther) {
    TestAnwendung app;
    CDocument* dokument = app.Vorlage().OpenDocumentFile({});
    ASSERT_NE(dokument, nullptr);
    auto* rahmen = static_cast<SplitterRahmen*>(dokument->Rahmen().front());
    // A reference into the frame, valid as long as that window stays open.
    CSplitterWnd& splitter = rahmen->m_wndSplitter;
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    EXPECT_EQ(dokument->Ansichten().size(), 1u);

    // One command splits both ways: the single view stays and three join it, which makes four.
    EXPECT_TRUE(app.m_pMainWnd->FuehreBefehlAus(ID_WINDOW_SPLIT));
    EXPECT_EQ(splitter.GetRowCount(), 2);
    EXPECT_EQ(splitter.GetColumnCount(), 2);
    EXPECT_EQ(dokument->Ansichten().size(), 4u);
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 2; ++s) {
            ASSERT_NE(splitter.GetPane(z, s), nullptr);
            EXPECT_EQ(splitter.GetPane(z, s)->GetDocument(), dokument);
            EXPECT_GE(static_cast<ZaehlAnsicht*>(splitter.GetPane(z, s))->aktualisierungen, 1)
                << "every new pane gets its first update";
        }
    // Two rows and two columns are the limit; a further split is refused with false.
    EXPECT_FALSE(splitter.SplitRow());
    EXPECT_FALSE(splitter.SplitColumn());

    // Removing a row takes the views of both its panes along: 2 by 2 becomes 1 by 2, and four
    // views become two.
    splitter.DeleteRow(1);
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(dokument->Ansichten().size(), 2u);
}

TEST(CSplitterWnd, APaneDraggedBelowTheMinimumGoes) {
    TestAnwendung app;
    CDocument* dokument = app.Vorlage().OpenDocumentFile({});
    auto* rahmen = static_cast<SplitterRahmen*>(dokument->Rahmen().front());
    CSplitterWnd& splitter = rahmen->m_wndSplitter;
    splitter.DoKeyboardSplit();
    ASSERT_EQ(dokument->Ansichten().size(), 4u);
    QSplitter* zeilen = nullptr;
    // Rows and columns are built from nested splitters. The vertical one stacks the rows, so its
    // divider is the one to move.
    for (QSplitter* s : splitter.findChildren<QSplitter*>())
        if (s->orientation() == Qt::Vertical) zeilen = s;
    ASSERT_NE(zeilen, nullptr);
    // What a drag of the divider to the bottom leaves: a second row of 3 pixels.
    zeilen->setSizes({300, 3});
    // setSizes does not emit this signal, so the test sends it as a drag would: position 300,
    // divider 1, which lies above the second row.
    emit zeilen->splitterMoved(300, 1);
    // The row need not be gone when the signal returns, so the test runs the event loop until it
    // is.
    EXPECT_TRUE(test::LaufeBis([&] { return splitter.GetRowCount() == 1; }));
    EXPECT_EQ(splitter.GetColumnCount(), 2);
    EXPECT_EQ(dokument->Ansichten().size(), 2u);
    EXPECT_NE(splitter.GetPane(0, 0), nullptr);
}

TEST(CSplitterWnd, NextPaneMovesTheActiveViewRoundThePanes) {
    TestAnwendung app;
    CDocument* dokument = app.Vorlage().OpenDocumentFile({});
    auto* rahmen = static_cast<SplitterRahmen*>(dokument->Rahmen().front());
    rahmen->m_wndSplitter.DoKeyboardSplit();
    // Sets a known start; the next pane is then the one to the right, (0, 1).
    rahmen->SetActiveView(rahmen->m_wndSplitter.GetPane(0, 0), false);
    app.m_pMainWnd->FuehreBefehlAus(ID_NEXT_PANE);
    EXPECT_EQ(rahmen->GetActiveView(), rahmen->m_wndSplitter.GetPane(0, 1));
    app.m_pMainWnd->FuehreBefehlAus(ID_PREV_PANE);
    app.m_pMainWnd->FuehreBefehlAus(ID_PREV_PANE);
    // Two steps back from (0, 1) reach (0, 0) and then wrap round to the last pane, (1, 1).
    EXPECT_EQ(rahmen->GetActiveView(), rahmen->m_wndSplitter.GetPane(1, 1));
}

}  // namespace
}  // namespace korvintal
