#pragma once

#include <cstdint>

#include "platform/qt/CRect.h"

class QPrinter;

namespace korvintal {

/// The state of one print job, shared by the view's printing overrides and the print loop.
struct CPrintInfo {
    /// True for a print preview.
    bool m_bPreview = false;
    /// True for printing without the print dialog (command line).
    bool m_bDirect = false;
    /// Cleared by OnPrepareDC to end the job before the current page.
    bool m_bContinuePrinting = true;
    /// The page being printed, from 1.
    std::uint32_t m_nCurPage = 1;
    /// The printable area of the page in logical units of the prepared device context.
    CRect m_rectDraw;
    /// The printer of the job.
    QPrinter* m_pDrucker = nullptr;

    /// The first page of the job.
    void SetMinPage(std::uint32_t n) { minSeite_ = n; }
    /// The last page of the job, when known.
    void SetMaxPage(std::uint32_t n) { maxSeite_ = n; }
    /// The first page of the job.
    std::uint32_t GetMinPage() const { return minSeite_; }
    /// 0xFFFF when the page count is not known in advance.
    std::uint32_t GetMaxPage() const { return maxSeite_; }

private:
    std::uint32_t minSeite_ = 1;
    std::uint32_t maxSeite_ = 0xFFFF;
};

}  // namespace korvintal
