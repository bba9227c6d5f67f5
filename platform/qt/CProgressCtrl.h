#pragma once

#include "platform/qt/CWnd.h"

class QProgressBar;

namespace korvintal {

/// A progress bar.
class CProgressCtrl : public CWnd {
public:
    /// Wraps the dialog's progress bar; range 0 .. 100 at first.
    CProgressCtrl(QProgressBar* balken, std::uint32_t id);

    /// Range lo .. hi; an empty range (lo == hi) shows an empty bar.
    void SetRange32(int lo, int hi);
    /// The 16-bit form of SetRange32.
    void SetRange(short lo, short hi) { SetRange32(lo, hi); }
    /// The range last set.
    void GetRange(int& lo, int& hi) const;
    /// Sets the position; returns the former one.
    int SetPos(int position);
    /// The position last set.
    int GetPos() const;

private:
    QProgressBar* balken_;
    int lo_ = 0;
    int hi_ = 100;
    int position_ = 0;
};

}  // namespace korvintal
