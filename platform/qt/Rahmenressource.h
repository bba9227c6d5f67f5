#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvintal {

/// One item of a menu resource: a command (text and id), a separator (no text) or a
/// popup (text and items). The text keeps the '&' mnemonic and the shortcut after '\t'.
/// An item with id ID_FILE_MRU_FILE1 marks where the recent-file list goes.
struct Menuepunkt {
    std::string text;
    std::uint32_t id = 0;
    std::vector<Menuepunkt> unterpunkte{};

    /// A separator line.
    bool IstTrenner() const { return text.empty(); }
    /// A popup with items.
    bool IstUntermenue() const { return !unterpunkte.empty(); }
};

/// One key of an accelerator table, in Qt's portable key notation ("Ctrl+N", "Shift+Del", "F6").
struct Tastenkuerzel {
    std::string taste;
    std::uint32_t id = 0;
};

/// The string-table entry of a command: the status-bar prompt, and after a '\n' the tool tip.
struct Befehlstext {
    std::uint32_t id = 0;
    std::string text;
};

/// One button of a tool-bar resource; id 0 is a separator. The icon is a Qt resource path.
struct Werkzeugknopf {
    std::uint32_t id = 0;
    std::string symbol{};
};

/// The resources a frame is loaded from: its title, menu and accelerators, and the
/// prompts of all commands.
struct Rahmenressource {
    std::string titel;
    std::vector<Menuepunkt> menue;
    std::vector<Tastenkuerzel> tasten{};
    std::vector<Befehlstext> texte{};
};

/// The resources of a document type: the template string ("\nKorvin\nKorvin\nfilter\n.ext\n...")
/// and the menu shown while one of its windows is active.
struct Vorlagenressource {
    std::string vorlagentext;
    std::vector<Menuepunkt> menue;
};

}  // namespace korvintal
