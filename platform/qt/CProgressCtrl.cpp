#include "platform/qt/CProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

namespace korvintal {

CProgressCtrl::CProgressCtrl(QProgressBar* balken, std::uint32_t id) : CWnd(balken, id), balken_(balken) {
    balken_->setRange(lo_, hi_);
    balken_->setValue(0);
}

void CProgressCtrl::SetRange32(int lo, int hi) {
    lo_ = lo;
    hi_ = hi;
    // Qt shows a range of 0 .. 0 as a busy indicator; ours stays an empty bar.
    balken_->setRange(lo, std::max(hi, lo + 1));
    SetPos(position_);
}

void CProgressCtrl::GetRange(int& lo, int& hi) const {
    lo = lo_;
    hi = hi_;
}

int CProgressCtrl::SetPos(int position) {
    const int vorher = position_;
    position_ = position;
    balken_->setValue(hi_ > lo_ ? std::clamp(position, lo_, hi_) : lo_);
    return vorher;
}

int CProgressCtrl::GetPos() const { return position_; }

}  // namespace korvintal
