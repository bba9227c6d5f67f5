/*
 * Keeps three maps from command ids to handlers and looks them up when a command is run or its
 * state is asked for. A single id takes precedence over a range, and a false result tells the
 * caller that this target does not know the command.
 */
#include "platform/qt/CCmdTarget.h"

#include <QCursor>
#include <QGuiApplication>

namespace korvintal {

// Binding an id again replaces its earlier handler.
void CCmdTarget::BindeBefehl(std::uint32_t id, std::function<void()> handler) { befehle_[id] = std::move(handler); }

void CCmdTarget::BindeBefehlsbereich(std::uint32_t von, std::uint32_t bis, std::function<void(std::uint32_t)> handler) {
    // Keyed by the first id of the range, which the lookup relies on.
    bereiche_[von] = Bereich{bis, std::move(handler)};
}

void CCmdTarget::BindeBefehlsstatus(std::uint32_t id, std::function<void(CCmdUI&)> handler) {
    status_[id] = std::move(handler);
}

bool CCmdTarget::OnCmdMsg(std::uint32_t id) {
    if (auto it = befehle_.find(id); it != befehle_.end()) {
        // A copy: the handler may rebind or destroy its own target.
        auto handler = it->second;
        handler();
        return true;
    }
    // Finds the range with the largest start not above id: with 0xE110 to 0xE11F bound, 0xE115
    // steps back to 0xE110 and passes the check against bis. Only this one range is tested, so
    // ranges should not overlap.
    auto it = bereiche_.upper_bound(id);
    if (it != bereiche_.begin()) {
        --it;
        if (id >= it->first && id <= it->second.bis) {
            auto handler = it->second.handler;
            handler(id);
            return true;
        }
    }
    return false;
}

bool CCmdTarget::OnUpdateCmdMsg(CCmdUI& ui) {
    if (auto it = status_.find(ui.m_nID); it != status_.end()) {
        // Runs in place and not from a copy, so the handler must not rebind its own id.
        it->second(ui);
        return true;
    }
    // A command handler alone leaves ui untouched, so the command keeps its default enabled state.
    if (befehle_.count(ui.m_nID) != 0) return true;
    auto it = bereiche_.upper_bound(ui.m_nID);
    if (it != bereiche_.begin()) {
        --it;
        return ui.m_nID >= it->first && ui.m_nID <= it->second.bis;
    }
    return false;
}

void CCmdTarget::BeginWaitCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++warteCursor_;
}

void CCmdTarget::EndWaitCursor() {
    // Qt keeps override cursors on a stack; the count stops this target from popping one that it
    // did not push.
    if (warteCursor_ == 0) return;
    --warteCursor_;
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace korvintal
