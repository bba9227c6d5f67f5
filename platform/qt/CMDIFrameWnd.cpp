/*
 * Builds and runs the main window: an MDI area, a menu bar that follows the current child, and one
 * cached QAction per command id, shared by menus and shortcuts. LoadFrame fills texte_ and tasten_
 * before it makes actions, because Aktion reads them only when it creates one. A triggered action
 * goes through FuehreBefehlAus, and AktualisiereBefehlsstatus asks along the same route for its
 * state. Menus are built once per template and kept; window lists and recent files are refreshed
 * inside them.
 */
#include "platform/qt/CMDIFrameWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CDocument.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMultiDocTemplate.h"
#include "platform/qt/CRecentFileList.h"
#include "platform/qt/CSplitterWnd.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/Fehlergrenze.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
// Names of dynamic properties. They mark the window-list entries that FuelleFensterliste replaces
// and the placeholder that AktualisiereZuletztGeoeffnet inserts before.
const char* const kFensterliste = "korvintalFensterliste";
const char* const kZuletztMarke = "korvintalZuletzt";

// Null when there is no child or its client is not a splitter; the pane commands then do nothing.
CSplitterWnd* SplitterVon(CMDIChildWnd* kind) {
    return kind != nullptr ? dynamic_cast<CSplitterWnd*>(kind->widget()) : nullptr;
}
}  // namespace

CMDIFrameWnd::CMDIFrameWnd() {
    bereich_ = new QMdiArea(this);
    bereich_->setObjectName(QStringLiteral("mdiBereich"));
    setCentralWidget(bereich_);
    // Qt also sends this signal with a null window. The argument is ignored because ZeigeMenue
    // asks MDIGetActive itself.
    QObject::connect(bereich_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
        MitFehlergrenze([this] {
            ZeigeMenue();
            if (CWinApp* app = AfxGetApp()) app->WeckeLeerlauf();
        });
    });
    BindeRahmenbefehle();
}

// subWindowList returns a copy, so windows can be deleted while it is walked. The menu refresh
// that each deletion queues in ErgaenzeKind has this frame as its context and is dropped with it.
CMDIFrameWnd::~CMDIFrameWnd() {
    // Child frames go before the frame's own members; they reach their documents.
    for (QMdiSubWindow* w : bereich_->subWindowList()) delete w;
}

void CMDIFrameWnd::BindeRahmenbefehle() {
    BindeBefehl(ID_WINDOW_CASCADE, [this] { bereich_->cascadeSubWindows(); });
    BindeBefehl(ID_WINDOW_TILE_HORZ, [this] { bereich_->tileSubWindows(); });
    BindeBefehl(ID_WINDOW_TILE_VERT, [this] { bereich_->tileSubWindows(); });
    // Minimised windows are laid out by the MDI area itself.
    BindeBefehl(ID_WINDOW_ARRANGE, [] {});
    // Opens a further frame on the same document, made by that document's own template. Without a
    // child, document or template nothing happens.
    BindeBefehl(ID_WINDOW_NEW, [this] {
        CMDIChildWnd* kind = MDIGetActive();
        CDocument* dokument = kind != nullptr ? kind->GetActiveDocument() : nullptr;
        if (dokument == nullptr || dokument->GetDocTemplate() == nullptr) return;
        CMultiDocTemplate* vorlage = dokument->GetDocTemplate();
        if (CMDIChildWnd* neu = vorlage->CreateNewFrame(dokument)) vorlage->InitialUpdateFrame(neu, dokument);
    });
    BindeBefehl(ID_WINDOW_SPLIT, [this] {
        if (CSplitterWnd* s = SplitterVon(MDIGetActive())) s->DoKeyboardSplit();
    });
    BindeBefehl(ID_NEXT_PANE, [this] {
        if (CSplitterWnd* s = SplitterVon(MDIGetActive())) s->ActivateNext(false);
    });
    BindeBefehl(ID_PREV_PANE, [this] {
        if (CSplitterWnd* s = SplitterVon(MDIGetActive())) s->ActivateNext(true);
    });
    BindeBefehl(ID_VIEW_TOOLBAR, [this] {
        for (QToolBar* leiste : findChildren<QToolBar*>()) leiste->setVisible(!leiste->isVisible());
    });
    BindeBefehlsstatus(ID_VIEW_TOOLBAR, [this](CCmdUI& ui) {
        const auto leisten = findChildren<QToolBar*>();
        // The check mark follows the first tool bar found; without tool bars it is off.
        ui.SetCheck(!leisten.isEmpty() && leisten.front()->isVisible() ? 1 : 0);
    });
    BindeBefehl(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    BindeBefehlsstatus(ID_VIEW_STATUS_BAR, [this](CCmdUI& ui) { ui.SetCheck(statusBar()->isVisible() ? 1 : 0); });
}

bool CMDIFrameWnd::LoadFrame(const Rahmenressource& ressource) {
    titel_ = ressource.titel;
    AktualisiereTitel();
    // A later text for the same id replaces the earlier one, while several shortcuts for one id
    // add up.
    for (const Befehlstext& t : ressource.texte) texte_[t.id] = t.text;
    for (const Tastenkuerzel& k : ressource.tasten) tasten_[k.id].push_back(k.taste);
    // Accelerators work without a menu item as well (next pane, context help).
    for (const auto& [id, tasten] : tasten_) Aktion(id);
    BaueMenue(ressource.menue, nullptr, eigenesMenue_);
    ZeigeMenue();
    // OnCreate runs after the tables and the menu are filled, so an override that calls Aktion
    // gets actions with their prompts and shortcuts.
    if (OnCreate() == -1) return false;
    SetMessageText({});
    AktualisiereZuletztGeoeffnet();
    return true;
}

int CMDIFrameWnd::OnCreate() { return 0; }

std::string CMDIFrameWnd::Aufforderung(std::uint32_t id) const {
    auto it = texte_.find(id);
    if (it == texte_.end()) return {};
    // The prompt is the part before the newline: "Opens a file\nOpen" gives "Opens a file".
    // Without a newline find returns npos and substr yields the whole text.
    return it->second.substr(0, it->second.find('\n'));
}

QAction* CMDIFrameWnd::Aktion(std::uint32_t id) {
    // Menus that show the same command share this action, so enabling or checking it once changes
    // it everywhere. Later changes to texte_ or tasten_ do not reach an action already made.
    if (auto it = aktionen_.find(id); it != aktionen_.end()) return it->second;
    auto* aktion = new QAction(this);
    aktion->setObjectName(QStringLiteral("befehl%1").arg(id));
    if (auto it = texte_.find(id); it != texte_.end()) {
        const std::size_t trenner = it->second.find('\n');
        aktion->setStatusTip(ZuQString(it->second.substr(0, trenner)));
        if (trenner != std::string::npos) {
            aktion->setToolTip(ZuQString(it->second.substr(trenner + 1)));
            aktion->setText(ZuQString(it->second.substr(trenner + 1)));
        }
    }
    if (auto it = tasten_.find(id); it != tasten_.end()) {
        QList<QKeySequence> folgen;
        for (const std::string& taste : it->second)
            folgen.push_back(QKeySequence::fromString(ZuQString(taste), QKeySequence::PortableText));
        aktion->setShortcuts(folgen);
        aktion->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(aktion, &QAction::triggered, this, [this, id] {
        MitFehlergrenze([this, id] { FuehreBefehlAus(id); });
    });
    // Adding the action to the frame itself lets its shortcut work even when no menu on display
    // contains it.
    addAction(aktion);
    aktionen_[id] = aktion;
    return aktion;
}

// A null ziel stands for the menu bar: submenus go to menue.leiste, and plain items at that level
// are skipped. The same menue is passed down the recursion, so recent-file and window menus are
// recorded at any depth.
void CMDIFrameWnd::BaueMenue(const std::vector<Menuepunkt>& punkte, QMenu* ziel, Menue& menue) {
    for (const Menuepunkt& p : punkte) {
        if (p.IstUntermenue()) {
            auto* unter = new QMenu(ZuQString(p.text), this);
            // Command states and the window list are brought up to date just before the menu
            // opens. FuelleFensterliste returns without a change for a menu that is not recorded
            // as a window menu.
            QObject::connect(unter, &QMenu::aboutToShow, this, [this, unter] {
                MitFehlergrenze([this, unter] {
                    AktualisiereBefehlsstatus();
                    FuelleFensterliste(unter);
                });
            });
            BaueMenue(p.unterpunkte, unter, menue);
            if (ziel == nullptr)
                menue.leiste.push_back(unter);
            else
                ziel->addMenu(unter);
            continue;
        }
        if (ziel == nullptr) continue;
        if (p.IstTrenner()) {
            ziel->addSeparator();
        } else if (p.id == ID_FILE_MRU_FILE1) {
            // The place of the recent-file list; the marker shows while the list is empty.
            QAction* marke = ziel->addAction(ZuQString(p.text));
            marke->setEnabled(false);
            marke->setProperty(kZuletztMarke, true);
            menue.zuletztMenues.push_back(ziel);
        } else {
            QAction* aktion = Aktion(p.id);
            // The menu text wins over the tool tip; after '\t' it carries the shortcut.
            const bool eigenerTipp = !aktion->toolTip().isEmpty() && texte_.count(p.id) != 0 &&
                                     texte_[p.id].find('\n') != std::string::npos;
            aktion->setText(ZuQString(p.text));
            if (!eigenerTipp) {
                // The tool tip is the label without shortcut and ampersands: "&Open\tCtrl+O"
                // becomes "Open".
                QString tipp = ZuQString(p.text.substr(0, p.text.find('\t')));
                tipp.remove(QLatin1Char('&'));
                aktion->setToolTip(tipp);
            }
            ziel->addAction(aktion);
            // A menu with both commands is entered twice, which does not matter because
            // FuelleFensterliste only tests for membership.
            if (p.id == ID_WINDOW_CASCADE || p.id == ID_WINDOW_NEW) menue.fensterMenues.push_back(ziel);
        }
    }
}

CMDIFrameWnd::Menue& CMDIFrameWnd::MenueFuer(const CMultiDocTemplate* vorlage) {
    // A template without a menu of its own shares the frame's menu.
    if (vorlage == nullptr || vorlage->Menue().empty()) return eigenesMenue_;
    auto it = vorlagenMenues_.find(vorlage);
    if (it != vorlagenMenues_.end()) return it->second;
    // std::map never moves its elements, so this reference and gezeigt_ stay valid when menus for
    // further templates are added.
    Menue& neu = vorlagenMenues_[vorlage];
    BaueMenue(vorlage->Menue(), nullptr, neu);
    // The new menus hold only the placeholder so far; this call puts the current recent files into
    // them.
    AktualisiereZuletztGeoeffnet();
    return neu;
}

void CMDIFrameWnd::AktualisiereTitel() {
    QString titel = ZuQString(titel_);
    if (CMDIChildWnd* kind = MDIGetActive(); kind != nullptr && !kind->windowTitle().isEmpty())
        titel += QStringLiteral(" - ") + kind->windowTitle();
    if (windowTitle() != titel) setWindowTitle(titel);
}

void CMDIFrameWnd::ZeigeMenue() {
    AktualisiereTitel();
    CMDIChildWnd* kind = MDIGetActive();
    CDocument* dokument = kind != nullptr ? kind->GetActiveDocument() : nullptr;
    const Menue& menue = MenueFuer(dokument != nullptr ? dokument->GetDocTemplate() : nullptr);
    // The sets are compared by address, so switching between windows of the same template leaves
    // the menu bar untouched.
    if (&menue == gezeigt_) return;
    gezeigt_ = &menue;
    // Clearing takes the menus off the bar without deleting them; they are children of the frame
    // and can be shown again later.
    menuBar()->clear();
    for (QMenu* m : menue.leiste) menuBar()->addMenu(m);
}

void CMDIFrameWnd::FuelleFensterliste(QMenu* menue) {
    bool istFenstermenue = false;
    auto enthaelt = [menue](const Menue& m) {
        return std::find(m.fensterMenues.begin(), m.fensterMenues.end(), menue) != m.fensterMenues.end();
    };
    if (enthaelt(eigenesMenue_)) istFenstermenue = true;
    for (const auto& [vorlage, m] : vorlagenMenues_)
        if (enthaelt(m)) istFenstermenue = true;
    if (!istFenstermenue) return;
    // The entries of the previous opening, separator included, are found by their mark, so the
    // menu's fixed items stay.
    for (QAction* a : menue->actions())
        if (a->property(kFensterliste).toBool()) {
            menue->removeAction(a);
            a->deleteLater();
        }
    const QList<QMdiSubWindow*> fenster = bereich_->subWindowList();
    if (fenster.isEmpty()) return;
    QAction* trenner = menue->addSeparator();
    trenner->setProperty(kFensterliste, true);
    int n = 1;
    for (QMdiSubWindow* w : fenster) {
        // The number is filled in before the title, so a "%1" inside a title is left as it is. The
        // second window, titled "Plan", becomes "&2 Plan".
        QAction* a = menue->addAction(QStringLiteral("&%1 %2").arg(n++).arg(w->windowTitle()));
        a->setProperty(kFensterliste, true);
        a->setCheckable(true);
        a->setChecked(w == bereich_->currentSubWindow());
        QObject::connect(a, &QAction::triggered, this, [this, w] { bereich_->setActiveSubWindow(w); });
    }
}

void CMDIFrameWnd::AktualisiereZuletztGeoeffnet() {
    CWinApp* app = AfxGetApp();
    // Gives the reference below something to bind to when there is no application or no
    // recent-file list.
    const std::vector<std::string> leer;
    const std::vector<std::string>& eintraege =
        app != nullptr && app->m_pRecentFileList != nullptr ? app->m_pRecentFileList->Eintraege() : leer;
    std::vector<QMenu*> menues = eigenesMenue_.zuletztMenues;
    for (const auto& [vorlage, m] : vorlagenMenues_) menues.insert(menues.end(), m.zuletztMenues.begin(), m.zuletztMenues.end());
    for (QMenu* menue : menues) {
        // The old entries leave the menus, but the actions stay in aktionen_ and are relabelled by
        // the next loop.
        for (QAction* a : zuletztAktionen_) menue->removeAction(a);
    }
    zuletztAktionen_.clear();
    // Entry 0 takes ID_FILE_MRU_FILE1 and is shown with number 1. Entries whose id would pass
    // ID_FILE_MRU_LAST are left out.
    for (std::size_t i = 0; i < eintraege.size() && ID_FILE_MRU_FILE1 + i <= ID_FILE_MRU_LAST; ++i) {
        QAction* a = Aktion(ID_FILE_MRU_FILE1 + static_cast<std::uint32_t>(i));
        const QString pfad = ZuQString(eintraege[i]);
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(pfad));
        a->setStatusTip(pfad);
        a->setEnabled(true);
        zuletztAktionen_.push_back(a);
    }
    for (QMenu* menue : menues) {
        QAction* marke = nullptr;
        for (QAction* a : menue->actions())
            if (a->property(kZuletztMarke).toBool()) marke = a;
        if (marke == nullptr) continue;
        // Each action goes directly before the marker, which keeps the order of the list. The
        // marker remains in the menu as the anchor even while it is hidden.
        for (QAction* a : zuletztAktionen_) menue->insertAction(marke, a);
        marke->setVisible(zuletztAktionen_.empty());
    }
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    // The current window, not the active one: the latter is null while the application
    // is in the background, and the calculation of that window's document must go on.
    return dynamic_cast<CMDIChildWnd*>(bereich_->currentSubWindow());
}

void CMDIFrameWnd::ErgaenzeKind(CMDIChildWnd* kind) {
    bereich_->addSubWindow(kind);
    // After the window is gone, outside its destruction, the menu follows the next window.
    QObject::connect(kind, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            MitFehlergrenze([this] {
                ZeigeMenue();
                if (CWinApp* app = AfxGetApp()) app->WeckeLeerlauf();
            });
        });
    });
}

bool CMDIFrameWnd::FuehreBefehlAus(std::uint32_t id) {
    bool erledigt = false;
    if (CMDIChildWnd* kind = MDIGetActive()) erledigt = kind->RouteCmdMsg(id);
    // The frame and then the application are asked only while nobody before them has handled the
    // command.
    if (!erledigt) erledigt = OnCmdMsg(id);
    if (!erledigt) {
        if (CWinApp* app = AfxGetApp()) erledigt = app->OnCmdMsg(id);
    }
    return erledigt;
}

void CMDIFrameWnd::AktualisiereBefehlsstatus() {
    CMDIChildWnd* kind = MDIGetActive();
    CWinApp* app = AfxGetApp();
    for (const auto& [id, aktion] : aktionen_) {
        // AktualisiereZuletztGeoeffnet enables these entries itself; asking the update handlers
        // here could disable them.
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) continue;
        CCmdUI ui(id);
        // The evaluation stops at the first target that handles the query, and its answer decides
        // the state.
        const bool behandelt = (kind != nullptr && kind->RouteUpdateCmdMsg(ui)) || OnUpdateCmdMsg(ui) ||
                               (app != nullptr && app->OnUpdateCmdMsg(ui));
        const bool an = behandelt && ui.IstAktiviert();
        if (aktion->isEnabled() != an) aktion->setEnabled(an);
        if (ui.HakenWurdeGesetzt()) {
            // setChecked has no effect on an action that is not checkable, so this comes first. It
            // emits toggled, not triggered, so updating the mark does not run the command.
            if (!aktion->isCheckable()) aktion->setCheckable(true);
            if (aktion->isChecked() != ui.IstAbgehakt()) aktion->setChecked(ui.IstAbgehakt());
        }
    }
}

void CMDIFrameWnd::DragAcceptFiles(bool an) { setAcceptDrops(an); }

void CMDIFrameWnd::SetMessageText(const std::string& text) {
    // Without a timeout the message stays until another one replaces it or it is cleared.
    statusBar()->showMessage(text.empty() ? QStringLiteral("Bereit") : ZuQString(text));
}

bool CMDIFrameWnd::event(QEvent* ereignis) {
    // When the pointer leaves a menu item the prompt gives way to "Bereit" again.
    if (ereignis->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(ereignis)->tip().isEmpty()) {
        SetMessageText({});
        return true;
    }
    return QMainWindow::event(ereignis);
}

void CMDIFrameWnd::closeEvent(QCloseEvent* ereignis) {
    // Stays false unless the block below decides to close, so a refusal from SaveAllModified keeps
    // the window and its documents open.
    bool schliessen = false;
    MitFehlergrenze([&] {
        CWinApp* app = AfxGetApp();
        if (app == nullptr) {
            schliessen = true;
            return;
        }
        if (!app->SaveAllModified()) return;
        // Reached only after SaveAllModified has agreed for the whole application, so a cancelled
        // save leaves no document half closed.
        app->CloseAllDocuments();
        schliessen = true;
    });
    if (!schliessen) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    // The main frame's end is the program's, whatever windows remain.
    if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd == this) QCoreApplication::quit();
}

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* ereignis) {
    // Any drag with URLs is accepted here; dropEvent sorts out which of them are local files.
    if (ereignis->mimeData()->hasUrls()) ereignis->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent* ereignis) {
    const QList<QUrl> urls = ereignis->mimeData()->urls();
    ereignis->acceptProposedAction();
    MitFehlergrenze([&] {
        // URLs that are not local files, such as web addresses, are skipped; the others are opened
        // one after another in the order of the drop.
        for (const QUrl& url : urls)
            if (url.isLocalFile() && AfxGetApp() != nullptr) AfxGetApp()->OpenDocumentFile(ZuUtf8(url.toLocalFile()));
    });
}

}  // namespace korvintal
