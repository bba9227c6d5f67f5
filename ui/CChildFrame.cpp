#include "ui/CChildFrame.h"

#include "platform/qt/Befehlskennungen.h"

namespace korvintal {

bool CChildFrame::OnCreateClient(CCreateContext* kontext) {
    return m_wndSplitter.Create(this, 2, 2, CSize(10, 10), kontext, 0, AFX_IDW_PANE_FIRST);
}

}  // namespace korvintal
