/*
 * Stops exceptions at the boundary to Qt's event loop and turns them into a message box, at once
 * or after the current event. Both functions are noexcept, so even a failure while reporting has
 * to be caught, or the program would terminate.
 */
#include "platform/qt/Fehlergrenze.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "platform/qt/AfxMessageBox.h"

namespace korvintal {

std::string FehlermeldungFuer(std::exception_ptr fehler) {
    std::string text = "Bei der Ausführung ist ein Fehler aufgetreten; der Vorgang wurde abgebrochen.";
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        if (e.what() != nullptr && *e.what() != '\0') {
            text += "\n\n";
            text += e.what();
        }
    } catch (...) {
        // The container exceptions carry no text of their own.
    }
    return text;
}

bool MitFehlergrenze(const std::function<void()>& code) noexcept {
    try {
        code();
        return true;
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        try {
            AfxMessageBox(FehlermeldungFuer(fehler), MB_OK | MB_ICONSTOP);
        } catch (...) {
            // Telling the planner failed as well; the event loop must still not see it.
            std::fputs("korvintal: Fehler ohne Meldung\n", stderr);
        }
        return false;
    }
}

bool MitFehlergrenzeSpaeter(const std::function<void()>& code) noexcept {
    // Shared by all callers: while a report waits or its box is open, further failures return
    // false without one.
    static bool wartet = false;
    try {
        code();
        return true;
    } catch (...) {
        if (wartet || QCoreApplication::instance() == nullptr) return false;
        try {
            const std::string text = FehlermeldungFuer(std::current_exception());
            wartet = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [text] {
                // Guarded again, so a failing message box cannot skip the reset below.
                MitFehlergrenze([&] { AfxMessageBox(text, MB_OK | MB_ICONSTOP); });
                wartet = false;
            });
        } catch (...) {
            // Left set, the flag would suppress later reports for good.
            wartet = false;
        }
        return false;
    }
}

}  // namespace korvintal
