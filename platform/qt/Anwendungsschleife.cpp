/*
 * Wraps the delivery of each event in MitFehlergrenze, so that event handlers run inside one
 * common error boundary.
 */
#include "platform/qt/Anwendungsschleife.h"

#include "platform/qt/Fehlergrenze.h"

namespace korvintal {

Anwendungsschleife::Anwendungsschleife(int& argc, char** argv) : QApplication(argc, argv) {}

bool Anwendungsschleife::notify(QObject* empfaenger, QEvent* ereignis) {
    // Stays false when delivery ends without a result, so the event counts as not handled.
    bool ergebnis = false;
    MitFehlergrenze([&] { ergebnis = QApplication::notify(empfaenger, ereignis); });
    return ergebnis;
}

}  // namespace korvintal
