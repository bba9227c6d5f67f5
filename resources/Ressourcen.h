#pragma once

#include <string>
#include <vector>

#include "platform/qt/Rahmenressource.h"
#include "resources/Befehle.h"

namespace korvintal {

/// The program's title, string 128 and the application title.
inline constexpr const char* kProgrammtitel = "Korvintal";

/// The document template string 129: no fixed title, base name "Korvin", the file filter with its
/// extension, and the file type.
inline constexpr const char* kDokumentvorlage129 =
    "\nKorvin\nKorvin\nDateityp Korvin (*.kvt)\n.kvt\nKorvintal.Document\nKorvin Document";

/// The Qt resource path of the program's icon.
inline constexpr const char* kProgrammsymbol = ":/korvintal/icons/korvintal.png";

/// Makes the icons of the resource file available; call once before the first icon is loaded.
void LadeRessourcen();

/// Menu 128, shown while no document window is open.
std::vector<Menuepunkt> Menue128();

/// Menu 129, shown while a document window is active.
std::vector<Menuepunkt> Menue129();

/// The accelerator table of the main frame.
std::vector<Tastenkuerzel> Tastenkuerzel128();

/// The string table: every command's status-bar prompt, and after a '\n' its tool tip.
std::vector<Befehlstext> Zeichenkettentabelle();

/// Tool bar 128: the buttons in order, id 0 a separator, each with its icon.
std::vector<Werkzeugknopf> Werkzeugleiste128();

/// The status-bar indicators after the message pane: caps lock, num lock, scroll lock.
std::vector<std::string> Statusanzeigen();

/// The main frame's resources: title, menu 128, accelerators and the string table.
Rahmenressource Hauptrahmen128();

/// The document type's resources: template string 129 and menu 129.
Vorlagenressource Dokumenttyp129();

}  // namespace korvintal
