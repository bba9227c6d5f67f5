#pragma once

#include <QApplication>

namespace korvintal {

/// The program's QApplication: the last net under every event handler, so that an
/// exception that a handler let through is reported and never crosses the event loop.
/// main() creates it before the application object runs.
class Anwendungsschleife : public QApplication {
public:
    /// The QApplication of the program, from main()'s arguments.
    Anwendungsschleife(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

}  // namespace korvintal
