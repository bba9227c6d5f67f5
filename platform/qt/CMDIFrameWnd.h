#pragma once

#include <QMainWindow>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/CCmdTarget.h"
#include "platform/qt/Rahmenressource.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace korvintal {

class CMDIChildWnd;
class CToolBar;
class CMultiDocTemplate;

/// The main frame of the multiple-document interface: an MDI area for the child frames,
/// the menu (the frame's own while no document window is open, the template's while one
/// is), accelerators, tool bar and status bar. It routes every command to the active
/// child frame (view, document), then itself, then the application.
class CMDIFrameWnd : public QMainWindow, public CCmdTarget {
public:
    /// An empty main frame with its MDI area and the window commands bound.
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    /// Builds menu, accelerators and prompts from the resource, then calls OnCreate;
    /// false when OnCreate fails.
    bool LoadFrame(const Rahmenressource& ressource);
    /// Creates the frame's bars; -1 makes LoadFrame fail.
    virtual int OnCreate();

    /// The current child frame, also while the application is in the background; null when none.
    CMDIChildWnd* MDIGetActive() const;
    /// Adds a child frame to the MDI area.
    void ErgaenzeKind(CMDIChildWnd* kind);
    /// The area that holds the child frames.
    QMdiArea* MdiBereich() const { return bereich_; }

    /// Runs a command along the route; false when nobody handles it.
    bool FuehreBefehlAus(std::uint32_t id);
    /// Sets the enabled and check state of every command's action from the update handlers;
    /// a command that no target handles is disabled.
    void AktualisiereBefehlsstatus();
    /// The action of a command (made on first use, with its prompt and tool tip).
    QAction* Aktion(std::uint32_t id);
    /// The status-bar prompt of a command, from the string table; empty when none.
    std::string Aufforderung(std::uint32_t id) const;

    /// Lets the frame accept files dropped onto it, which are opened.
    void DragAcceptFiles(bool an = true);
    /// Docking of bars on all sides is always possible.
    void EnableDocking(std::uint32_t) {}
    /// The tool bar is docked at its side from its creation on.
    void DockControlBar(CToolBar*) {}
    /// Shows the message in the status bar's first pane; empty shows "Bereit".
    void SetMessageText(const std::string& text);
    /// Shows the frame.
    void ShowWindow(int) { show(); }
    /// Repaints the frame.
    void UpdateWindow() { update(); }
    /// Sets the caption: the program's title, and " - " and the current window's title when there is one.
    void AktualisiereTitel();
    /// Rebuilds the recent-file entries of the menus.
    void AktualisiereZuletztGeoeffnet();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    struct Menue {
        std::vector<QMenu*> leiste;
        std::vector<QMenu*> zuletztMenues;
        std::vector<QMenu*> fensterMenues;
    };
    void BaueMenue(const std::vector<Menuepunkt>& punkte, QMenu* ziel, Menue& menue);
    Menue& MenueFuer(const CMultiDocTemplate* vorlage);
    void ZeigeMenue();
    void FuelleFensterliste(QMenu* menue);
    void BindeRahmenbefehle();

    QMdiArea* bereich_ = nullptr;
    std::string titel_;
    std::map<std::uint32_t, QAction*> aktionen_;
    std::map<std::uint32_t, std::string> texte_;
    std::map<std::uint32_t, std::vector<std::string>> tasten_;
    Menue eigenesMenue_;
    std::map<const CMultiDocTemplate*, Menue> vorlagenMenues_;
    const Menue* gezeigt_ = nullptr;
    std::vector<QAction*> zuletztAktionen_;
};

}  // namespace korvintal
