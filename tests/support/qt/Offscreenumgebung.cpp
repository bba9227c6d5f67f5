#include "tests/support/qt/Offscreenumgebung.h"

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

// QApplication keeps argc by reference and argv for its whole life, so both live as long as the program.
int argc = 1;
char programmname[] = "korvintal_tests";
char* argv[] = {programmname, nullptr};

/// One QApplication for the whole test program, on the offscreen platform, with the settings in a
/// private folder, so that no test touches the user's configuration. It makes the application only
/// when none exists yet, so a second environment of the same kind does no harm.
class Offscreenumgebung : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ordner_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(ordner_->isValid()) << "no temporary folder";
        pfad_ = ZuUtf8(ordner_->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner_->path());
        if (QCoreApplication::instance() == nullptr) {
            anwendung_ = std::make_unique<Anwendungsschleife>(argc, argv);
            CWinApp::LadeQtUebersetzung();
        }
    }
    void TearDown() override {
        anwendung_.reset();
        ordner_.reset();
    }

    static std::string pfad_;

private:
    std::unique_ptr<QTemporaryDir> ordner_;
    std::unique_ptr<Anwendungsschleife> anwendung_;
};

std::string Offscreenumgebung::pfad_;

// Registered from this file, which every caller of the helpers below pulls out of the library.
[[maybe_unused]] ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new Offscreenumgebung);

}  // namespace

const std::string& Testordner() { return Offscreenumgebung::pfad_; }

void LasseLaufen(int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < millisekunden) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool LaufeBis(const std::function<bool()>& bedingung, int hoechstens) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < hoechstens) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bedingung();
}

}  // namespace korvintal::test
