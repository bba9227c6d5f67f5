#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/qt/Befehlskennungen.h"

namespace korvintal {

/// Button sets and icons of a message box.
namespace meldung {
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_OKCANCEL = 0x1;
inline constexpr std::uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr std::uint32_t MB_YESNO = 0x4;
inline constexpr std::uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr std::uint32_t MB_ICONSTOP = 0x10;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
}  // namespace meldung

using namespace meldung;

/// Shows a modal message box with the application title as caption and German buttons;
/// returns the id of the button chosen (IDOK, IDCANCEL, IDYES, IDNO, ...).
int AfxMessageBox(const std::string& text, std::uint32_t typ = MB_OK);

/// For tests: while it lives, message boxes are not shown but recorded, and answered
/// from the given answers in order (then with the first button of the box).
class MeldungenFuerTests {
public:
    /// Starts recording; the answers are used in order.
    explicit MeldungenFuerTests(std::vector<int> antworten = {});
    ~MeldungenFuerTests();
    MeldungenFuerTests(const MeldungenFuerTests&) = delete;
    MeldungenFuerTests& operator=(const MeldungenFuerTests&) = delete;

    /// The texts of the boxes asked for so far.
    const std::vector<std::string>& Texte() const { return texte_; }
    /// Adds an answer at the end of the queue.
    void Antworte(int id) { antworten_.push_back(id); }

private:
    friend int AfxMessageBox(const std::string&, std::uint32_t);
    std::deque<int> antworten_;
    std::vector<std::string> texte_;
    MeldungenFuerTests* vorher_;
};

}  // namespace korvintal
