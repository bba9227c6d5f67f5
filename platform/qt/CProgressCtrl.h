#pragma once

#include "platform/qt/CWnd.h"

class QProgressBar;

namespace korvintal {

/// A progress bar.
class CProgressCtrl : public CWnd {
public:
    CProgressCtrl(QProgressBar* balken, std::uint32_t id);

    /// Range lo .. hi; an empty range (lo == hi) shows an empty bar.
    void SetRange32(int lo, int hi);
    void SetRange(short lo, short hi) { SetRange32(lo, hi); }
    void GetRange(int& lo, int& hi) const;
    /// Sets the position; returns the former one.
    int SetPos(int position);
    int GetPos() const;

private:
    QProgressBar* balken_;
    int lo_ = 0;
    int hi_ = 100;
    int position_ = 0;
};

}  // namespace korvintal
