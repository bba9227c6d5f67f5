#pragma once

#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CSplitterWnd.h"

namespace korvintal {

/// A document window: a dynamic splitter of up to 2 x 2 table views on the document.
class CChildFrame : public CMDIChildWnd {
public:
    /// A window whose splitter is made with its client area.
    CChildFrame() = default;

    /// Creates the splitter (at most 2 rows and 2 columns, panes no smaller than 10 x 10 pixels)
    /// with its first view of the template's view class; false when that fails.
    bool OnCreateClient(CCreateContext* kontext) override;

    /// The splitter that holds the views.
    CSplitterWnd m_wndSplitter;
};

}  // namespace korvintal
