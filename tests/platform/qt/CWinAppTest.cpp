/*
 * Checks when CWinApp runs its idle passes, how exceptions are reported, the language of Qt's
 * standard buttons and the lookup of the current application. LeerlaufAnwendung records its passes
 * and decides whether to ask for another; the idle tests set its fields, call StarteLeerlauf and
 * then let the event loop run. The zero timers fire only while such a loop runs, so a test can
 * queue its measurements first and enter the loop, or a blocking dialog, afterwards.
 */
#include "platform/qt/CWinApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "tests/support/qt/Offscreenumgebung.h"

namespace korvintal {
namespace {

/// An application whose idle pass counts and asks for a set number of further passes.
class LeerlaufAnwendung : public CWinApp {
public:
    int durchlaeufe = 0;
    int weitere = 0;
    bool werfen = false;
    std::vector<std::int32_t> zaehler;

    // Counts the pass before anything else, so a pass that throws is included. The base class
    // result is dropped and weitere alone decides the answer: with weitere = 5, five passes return
    // true and the sixth returns false.
    bool OnIdle(std::int32_t count) override {
        ++durchlaeufe;
        zaehler.push_back(count);
        if (werfen) {
            // Cleared before the throw, so a single pass fails and the next one runs normally.
            werfen = false;
            throw std::runtime_error("Leerlauf kaputt");
        }
        CWinApp::OnIdle(count);
        if (weitere > 0) {
            --weitere;
            return true;
        }
        return false;
    }
};

TEST(CWinAppLeerlauf, PassesRunWhileTheyAskForMoreWithARisingCountAndThenStop) {
    LeerlaufAnwendung app;
    app.weitere = 5;
    app.StarteLeerlauf();
    ASSERT_TRUE(test::LaufeBis([&] { return app.durchlaeufe >= 6; }));
    // The first six passes come one after the other, counting up from 0.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(app.zaehler[static_cast<std::size_t>(i)], i);
    // weitere has reached 0 by now, so the 50 ms give an unwanted further pass the time to show
    // up.
    const int gestoppt = app.durchlaeufe;
    test::LasseLaufen(50);
    EXPECT_EQ(app.durchlaeufe, gestoppt) << "a pass that returned false must wait for the next event";
}

TEST(CWinAppLeerlauf, AnEventStartsThePassesAgainFromCountZero) {
    LeerlaufAnwendung app;
    app.StarteLeerlauf();
    test::LasseLaufen(20);
    const int vorher = app.durchlaeufe;
    QObject empfaenger;
    // The handler is empty because the timer event alone has to wake the passes. weitere is 0, so
    // a series is one pass long and the last recorded count must be 0 again.
    QTimer::singleShot(0, &empfaenger, [] {});
    EXPECT_TRUE(test::LaufeBis([&] { return app.durchlaeufe > vorher; }));
    EXPECT_EQ(app.zaehler.back(), 0);
}

TEST(CWinAppLeerlauf, NoPassRunsWhileAModalDialogIsOpen) {
    LeerlaufAnwendung app;
    app.weitere = 1000000;  // would run all the time
    app.StarteLeerlauf();
    ASSERT_TRUE(test::LaufeBis([&] { return app.durchlaeufe > 0; }));

    QDialog dialog;
    int beimOeffnen = -1;
    int beimSchliessen = -1;
    // exec() blocks, so the measuring is queued beforehand and runs in the dialog's own loop: one
    // sample at the start, a second 60 ms later, then done(0) lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
        beimOeffnen = app.durchlaeufe;
        QTimer::singleShot(60, &dialog, [&] {
            beimSchliessen = app.durchlaeufe;
            dialog.done(0);
        });
    });
    dialog.exec();
    EXPECT_EQ(beimSchliessen, beimOeffnen);
    EXPECT_TRUE(test::LaufeBis([&] { return app.durchlaeufe > beimSchliessen; }))
        << "passes go on after the dialog closed";
}

TEST(CWinAppLeerlauf, NoPassRunsWhileAMessageBoxIsOpen) {
    LeerlaufAnwendung app;
    app.weitere = 1000000;
    app.StarteLeerlauf();
    test::LasseLaufen(10);
    int beimOeffnen = -1;
    int spaeter = -1;
    QObject empfaenger;
    QTimer::singleShot(0, &empfaenger, [&] {
        beimOeffnen = app.durchlaeufe;
        QTimer::singleShot(60, &empfaenger, [&] {
            spaeter = app.durchlaeufe;
            // The box is created inside AfxMessageBox, so the timer has to look it up as the
            // active modal widget. The cast relies on that widget being a QDialog, which a
            // QMessageBox is.
            if (QWidget* box = QApplication::activeModalWidget()) static_cast<QDialog*>(box)->done(0);
        });
    });
    AfxMessageBox("Bitte warten");
    EXPECT_EQ(spaeter, beimOeffnen);
}

TEST(CWinAppLeerlauf, AnExceptionInAPassIsReportedAndThePassesGoOn) {
    MeldungenFuerTests meldungen;
    LeerlaufAnwendung app;
    app.werfen = true;
    app.StarteLeerlauf();
    ASSERT_TRUE(test::LaufeBis([&] { return !meldungen.Texte().empty(); }));
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("Leerlauf kaputt"), std::string::npos);
    // The failed pass is already part of this count, so a higher value proves that another pass
    // ran after the exception.
    const int vorher = app.durchlaeufe;
    QObject empfaenger;
    QTimer::singleShot(0, &empfaenger, [] {});
    EXPECT_TRUE(test::LaufeBis([&] { return app.durchlaeufe > vorher; }));
}

TEST(Anwendungsschleife, AnExceptionThatAHandlerLetsThroughIsCaughtAtTheEventLoop) {
    MeldungenFuerTests meldungen;
    QObject empfaenger;
    QTimer::singleShot(0, &empfaenger, [] { throw std::runtime_error("ungefangen"); });
    // The result needs no check here: if the wait times out, the size assertion below fails.
    test::LaufeBis([&] { return !meldungen.Texte().empty(); });
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("ungefangen"), std::string::npos);
}

TEST(CWinAppTitel, QtsStandardButtonsReadGerman) {
    QMessageBox box;
    EXPECT_EQ(box.addButton(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    // The ampersand marks the keyboard shortcut in a button text and is removed, so the comparison
    // does not depend on which letter carries it.
    EXPECT_EQ(box.addButton(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    EXPECT_EQ(box.addButton(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
}

TEST(CWinAppTitel, MessageBoxesCarryTheProgramTitle) {
    CWinApp app;
    EXPECT_EQ(AfxGetAppName(), "Korvintal");
    // Constructing the object must be enough to make it the current application; the test makes no
    // further call on it.
    EXPECT_EQ(AfxGetApp(), &app);
}

}  // namespace
}  // namespace korvintal
