/*
 * Describes the about box as a table of controls and hands it to the general dialog class, which
 * does the rest.
 */
#include "ui/CAboutDlg.h"

#include "platform/qt/Befehlskennungen.h"
#include "resources/Befehle.h"

namespace korvintal {

const Dialogvorlage& CAboutDlg::Vorlage() {
    // Built on the first call and kept until the program ends, so the pointer given to CDialog
    // stays valid for every box.
    static const Dialogvorlage vorlage{
        IDD_ABOUTBOX,
        "Info über Korvintal",
        217,
        74,
        {
            {Steuerelementart::Symbol, 0xFFFF, "", 11, 17, 20, 20},
            {Steuerelementart::Text, 0xFFFF, "Korvintal Version 1.0", 40, 10, 119, 8},
            {Steuerelementart::Text, 0xFFFF, "Stundenplanung für Schulen", 40, 25, 119, 8},
            {Steuerelementart::Text, 0xFFFF, "Entwickelt vom Korvintal-Team", 40, 40, 119, 8},
            {Steuerelementart::Knopf, static_cast<std::uint32_t>(IDOK), "OK", 178, 7, 32, 14, BS_DEFPUSHBUTTON},
        }};
    return vorlage;
}

CAboutDlg::CAboutDlg() : CDialog(&Vorlage()) {}

}  // namespace korvintal
