#pragma once

#include "platform/qt/CWnd.h"

namespace korvintal {

/// A static text (or icon) of a dialog; it shows plain text, never markup.
class CStatic : public CWnd {
public:
    using CWnd::CWnd;
};

}  // namespace korvintal
