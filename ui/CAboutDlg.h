#pragma once

#include "platform/qt/CDialog.h"

namespace korvintal {

/// The about box (template 100): the program's icon, name and version, two lines of credits
/// and one button, OK.
class CAboutDlg : public CDialog {
public:
    /// The box over the main window.
    CAboutDlg();

    /// The dialog template 100.
    static const Dialogvorlage& Vorlage();
};

}  // namespace korvintal
