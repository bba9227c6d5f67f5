#include "ui/CChildFrame.h"

#include <QMdiArea>

#include <algorithm>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/CWinApp.h"

namespace korvintal {

bool CChildFrame::OnCreateClient(CCreateContext* kontext) {
    // A new window takes most of the main window's area, so that a table shows more than a corner.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr) {
        // Before the main window was first shown its area is not laid out yet; its own size tells.
        QSize flaeche = app->m_pMainWnd->MdiBereich()->size();
        if (!app->m_pMainWnd->isVisible()) flaeche = app->m_pMainWnd->size() - QSize(0, 100);
        resize(std::max(400, flaeche.width() * 3 / 4), std::max(300, flaeche.height() * 3 / 4));
    }
    return m_wndSplitter.Create(this, 2, 2, CSize(10, 10), kontext, 0, AFX_IDW_PANE_FIRST);
}

}  // namespace korvintal
