/*
 * Builds the tool bar and the status-bar texts, and registers the compiled-in icons that the
 * buttons name. LadeRessourcen must have run before an icon is opened, because the tool bar
 * carries only path strings. The registering function stands outside the namespace because
 * Q_INIT_RESOURCE cannot be used inside one.
 */
#include <QtGlobal>

#include "resources/Ressourcen.h"

// The resource file lives in this static library; its registration must be pulled in by a call.
static void RegistriereRessourcendatei() { Q_INIT_RESOURCE(korvintal); }

namespace korvintal {

void LadeRessourcen() {
    // A local static is initialised on the first call only, so later calls register nothing again.
    static const bool geladen = (RegistriereRessourcendatei(), true);
    (void)geladen;
}

std::vector<Werkzeugknopf> Werkzeugleiste128() {
    // Turns "neu" into ":/korvintal/icons/neu.png", so an entry below names just the bare icon.
    auto symbol = [](const char* name) { return std::string(":/korvintal/icons/") + name + ".png"; };
    return {
        {ID_FILE_NEW, symbol("neu")},
        {ID_FILE_OPEN, symbol("oeffnen")},
        {ID_FILE_SAVE, symbol("speichern")},
        {},
        {ID_EDIT_CUT, symbol("ausschneiden")},
        {ID_EDIT_COPY, symbol("kopieren")},
        {ID_EDIT_PASTE, symbol("einfuegen")},
        {},
        {ID_FILE_PRINT, symbol("drucken")},
        {ID_APP_ABOUT, symbol("info")},
        {ID_CONTEXT_HELP, symbol("kontexthilfe")},
        {},
        {ID_DARSTELLUNG_AENDERN_KNOPF, symbol("darstellung")},
        {},
        {ID_ERGEBNISFENSTER, symbol("ergebnisfenster")},
        {ID_VORGABENFENSTER, symbol("vorgabenfenster")},
        {},
        {ID_BEWERTUNGSFENSTER, symbol("bewertungsfenster")},
        {},
        {ID_FARBEN_AENDERN, symbol("farben")},
        {ID_SCHRIFT_AENDERN, symbol("schrift")},
    };
}

std::vector<std::string> Statusanzeigen() { return {"UF", "NUM", "RF"}; }

}  // namespace korvintal
