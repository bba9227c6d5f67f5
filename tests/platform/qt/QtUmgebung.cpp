/*
 * Sets up the Qt side of the test program once for all tests and offers two ways to run its event
 * loop. GoogleTest calls SetUp before the first test and TearDown after the last; in between,
 * PrivaterOrdner returns the folder path stored by SetUp, which is empty before that.
 */
#include "tests/platform/qt/QtUmgebung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "platform/qt/Anwendungsschleife.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal::test {

namespace {

// QApplication keeps referring to argc and argv for its whole life, so they must not be locals of
// SetUp.
int argc = 1;
char programmname[] = "platform_qt_tests";
char* argv[] = {programmname, nullptr};

/// One QApplication for the whole program, on the offscreen platform, with the settings
/// in a private folder, so that no test touches the user's configuration.
class QtUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt picks its platform while the application object is constructed, so this has to come
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ordner_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(ordner_->isValid()) << "no temporary folder";
        pfad_ = ZuUtf8(ordner_->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner_->path());
        anwendung_ = std::make_unique<Anwendungsschleife>(argc, argv);
        CWinApp::LadeQtUebersetzung();
    }
    void TearDown() override {
        // The application goes before the folder, so the folder still exists while the application
        // shuts down.
        anwendung_.reset();
        ordner_.reset();
    }

    static std::string pfad_;

private:
    std::unique_ptr<QTemporaryDir> ordner_;
    std::unique_ptr<Anwendungsschleife> anwendung_;
};

std::string QtUmgebung::pfad_;

// Registered during static initialisation, before the tests run; GoogleTest takes ownership and
// deletes the object.
[[maybe_unused]] ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new QtUmgebung);

}  // namespace

const std::string& PrivaterOrdner() { return QtUmgebung::pfad_; }

void LasseEreignisseLaufen(int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < millisekunden) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // processEvents leaves deleteLater() requests pending, so they are delivered here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WarteBis(const std::function<bool()>& bedingung, int hoechstens) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < hoechstens) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked again because the loop may have ended by timeout; a condition that holds from the
    // start returns without processing events.
    return bedingung();
}

}  // namespace korvintal::test
