/*
 * Checks how CCmdTarget dispatches command ids to bound handlers and how it works out whether a
 * command is enabled. OnCmdMsg() runs a handler, OnUpdateCmdMsg() lets a status handler set a
 * CCmdUI, and both return false for an id without a binding.
 */
#include "platform/qt/CCmdTarget.h"

#include <gtest/gtest.h>

namespace korvintal {
namespace {

/// Handlers bound as a message map binds them: member functions by command id.
class Ziel : public CCmdTarget {
public:
    Ziel() {
        BindeBefehl(32778, &Ziel::OnStarten);
        BindeBefehlsstatus(0xE12B, &Ziel::OnUpdateRueckgaengig);
        // The same id has a status handler and a command handler, which are bound separately. The
        // lambdas hold a plain this pointer and must not be called after the object is gone.
        BindeBefehl(0xE12B, [this] { ++rueckgaengig; });
        // Both ends belong to the range, and the handler receives the id that was sent: 105
        // arrives as 105, while 99 and 110 are not handled.
        BindeBefehlsbereich(100, 109, [this](std::uint32_t id) { letzterBereich = id; });
    }
    void OnStarten() { ++gestartet; }
    void OnUpdateRueckgaengig(CCmdUI* ui) { ui->Enable(moeglich); }

    int gestartet = 0;
    int rueckgaengig = 0;
    bool moeglich = false;
    std::uint32_t letzterBereich = 0;
};

TEST(CCmdTarget, RunsTheBoundHandlerAndReportsCommandsItDoesNotKnow) {
    Ziel ziel;
    EXPECT_TRUE(ziel.OnCmdMsg(32778));
    EXPECT_EQ(ziel.gestartet, 1);
    EXPECT_TRUE(ziel.OnCmdMsg(105));
    EXPECT_EQ(ziel.letzterBereich, 105u);
    EXPECT_FALSE(ziel.OnCmdMsg(110));
    EXPECT_FALSE(ziel.OnCmdMsg(99));
    EXPECT_FALSE(ziel.OnCmdMsg(32779));
}

TEST(CCmdTarget, TheUpdateHandlerDecidesTheStateAndAPlainHandlerEnables) {
    Ziel ziel;
    CCmdUI rueckgaengig(0xE12B);
    EXPECT_TRUE(ziel.OnUpdateCmdMsg(rueckgaengig));
    EXPECT_FALSE(rueckgaengig.IstAktiviert());
    ziel.moeglich = true;
    // A fresh CCmdUI is used because the first one already carries the disabled state.
    CCmdUI wieder(0xE12B);
    ziel.OnUpdateCmdMsg(wieder);
    EXPECT_TRUE(wieder.IstAktiviert());
    CCmdUI starten(32778);
    EXPECT_TRUE(ziel.OnUpdateCmdMsg(starten));
    EXPECT_TRUE(starten.IstAktiviert());
    CCmdUI fremd(4711);
    EXPECT_FALSE(ziel.OnUpdateCmdMsg(fremd));
}

}  // namespace
}  // namespace korvintal
