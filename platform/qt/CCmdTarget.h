#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/qt/CCmdUI.h"

namespace korvintal {

/// An object that handles commands: its handlers are bound to command ids at
/// construction, in place of a message map, and the frame routes each command along
/// view, document, child frame, main frame and application.
class CCmdTarget {
public:
    /// A target without handlers; subclasses bind theirs in their constructor.
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    /// Runs this target's handler of the command; false when it has none.
    virtual bool OnCmdMsg(std::uint32_t id);

    /// Lets this target's update handler set the state of the command; false when it
    /// has neither an update handler nor a command handler for it.
    virtual bool OnUpdateCmdMsg(CCmdUI& ui);

    /// Shows the wait cursor until the matching EndWaitCursor (prefer CWaitCursor where a scope fits).
    void BeginWaitCursor();
    /// Ends the wait cursor of this target's last BeginWaitCursor; an unmatched call does nothing.
    void EndWaitCursor();

protected:
    /// Binds a command handler (ON_COMMAND).
    void BindeBefehl(std::uint32_t id, std::function<void()> handler);

    /// Binds a handler for a range of command ids, called with the id (ON_COMMAND_RANGE).
    void BindeBefehlsbereich(std::uint32_t von, std::uint32_t bis, std::function<void(std::uint32_t)> handler);

    /// Binds an update handler for a command's enabled and check state (ON_UPDATE_COMMAND_UI).
    void BindeBefehlsstatus(std::uint32_t id, std::function<void(CCmdUI&)> handler);

    /// Member-function forms, so that bindings read like a message map.
    template <class T>
    void BindeBefehl(std::uint32_t id, void (T::*handler)()) {
        BindeBefehl(id, [this, handler] { (static_cast<T*>(this)->*handler)(); });
    }
    template <class T>
    void BindeBefehlsstatus(std::uint32_t id, void (T::*handler)(CCmdUI*)) {
        BindeBefehlsstatus(id, [this, handler](CCmdUI& ui) { (static_cast<T*>(this)->*handler)(&ui); });
    }

private:
    struct Bereich {
        std::uint32_t bis;
        std::function<void(std::uint32_t)> handler;
    };
    std::map<std::uint32_t, std::function<void()>> befehle_;
    std::map<std::uint32_t, Bereich> bereiche_;
    std::map<std::uint32_t, std::function<void(CCmdUI&)>> status_;
    int warteCursor_ = 0;
};

}  // namespace korvintal
