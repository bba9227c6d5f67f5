/*
 * Holds the German texts and the keyboard shortcuts of the commands, and bundles them with the
 * menus for the main frame and the document type. Hauptrahmen128 and Dokumenttyp129 are the
 * gathering points: they pack the tables and titles into one value. The tables are built anew on
 * each call and returned by value, so a caller owns its copy and changing it does not affect a
 * later call. The command id is the link between a text and a shortcut, so both tables must use
 * the same constants.
 */
#include "resources/Ressourcen.h"

namespace korvintal {

std::vector<Befehlstext> Zeichenkettentabelle() {
    // An entry without '\n', such as ID_LOESCHEN, has a prompt but no tool tip. One that begins
    // with '\n', such as ID_DARSTELLUNG_AENDERN_KNOPF, has an empty prompt and only a tool tip. A
    // new text must therefore keep '\n' for this split and not use it to break a long prompt.
    std::vector<Befehlstext> texte = {
        // The framework's commands.
        {ID_FILE_NEW, "Erstellt ein neues Dokument\nNeu"},
        {ID_FILE_OPEN, "Öffnet ein vorhandenes Dokument\nÖffnen"},
        {ID_FILE_CLOSE, "Schließt das aktive Dokument\nSchließen"},
        {ID_FILE_SAVE, "Speichert das aktive Dokument\nSpeichern"},
        {ID_FILE_SAVE_AS, "Speichert das aktive Dokument unter einem neuen Namen\nSpeichern unter"},
        {ID_FILE_PRINT, "Druckt das aktive Dokument\nDrucken"},
        {ID_FILE_PRINT_PREVIEW, "Zeigt ganze Seiten an\nSeitenansicht"},
        {ID_FILE_PRINT_SETUP, "Ändert die Drucker- und Druckoptionen\nDruckereinrichtung"},
        {ID_APP_EXIT, "Beendet die Anwendung und fragt, ob Dokumente gespeichert werden sollen\nBeenden"},
        {ID_APP_ABOUT, "Zeigt Programminformationen, Versionsnummer und Copyright an\nInfo"},
        {ID_HELP_FINDER, "Listet Hilfethemen auf\nHilfethemen"},
        {ID_HELP, "Zeigt Hilfe zur aktuellen Aufgabe oder zum Befehl an\nHilfe"},
        {ID_CONTEXT_HELP, "Zeigt Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an\nHilfe"},
        {ID_VIEW_TOOLBAR, "Blendet die Symbolleiste ein oder aus\nSymbolleiste ein/aus"},
        {ID_VIEW_STATUS_BAR, "Blendet die Statusleiste ein oder aus\nStatusleiste ein/aus"},
        {ID_WINDOW_NEW, "Öffnet ein weiteres Fenster für das aktive Dokument\nNeues Fenster"},
        {ID_WINDOW_CASCADE, "Ordnet die Fenster überlappend an\nÜberlappend"},
        {ID_WINDOW_TILE_HORZ, "Ordnet die Fenster als nicht überlappende Teile an\nNebeneinander"},
        {ID_WINDOW_ARRANGE, "Ordnet die Symbole am unteren Rand des Fensters an\nSymbole anordnen"},
        {ID_WINDOW_SPLIT, "Teilt das aktive Fenster in Ausschnitte\nTeilen"},
        {ID_NEXT_PANE, "Wechselt zum nächsten Fensterausschnitt\nNächster Ausschnitt"},
        {ID_PREV_PANE, "Wechselt zum vorherigen Fensterausschnitt\nVorheriger Ausschnitt"},
        // Editing.
        {ID_EDIT_UNDO, "Macht die letzte Aktion rückgängig.\nRückgängig"},
        {ID_WIEDERHERSTELLEN, "Stellt rückgängig gemachte Änderungen wieder her"},
        {ID_SCHUETZEN, "Hält diesen Eintrag bei Planungen fest"},
        {ID_EDIT_CUT, "Entfernt die Markierung und überträgt sie in die Zwischenablage.\nAusschneiden"},
        {ID_EDIT_COPY, "Kopiert die Markierung und überträgt sie in die Zwischenablage.\nKopieren"},
        {ID_EDIT_PASTE, "Fügt den Inhalt der Zwischenablage ein.\nEinfügen"},
        {ID_NEUES_EINFUEGEN, "Fügt einen neuen Eintrag an dieser Tabellenstelle ein"},
        {ID_LOESCHEN, "Löscht das ausgewählte Feld"},
        {ID_ZWISCHENABLAGE_EINBLENDEN, "Zeigt den Kopier-Puffer"},
        {ID_MOMENTANE_QUALITAET_ANZEIGEN, "Zeigt die Zahl der Widersprüche und die allgemeine Zufriedenheit an."},
        {ID_NAECHSTER_WIDERSPRUCH, "Blendet die nächste Kollision ein, die in dieser Tabelle sichtbar ist."},
        // Master data and views.
        {ID_BEWERTUNGSFENSTER, "Zeigt im aktuellen Fenster Relationen an"},
        {ID_ZEITVERLAUF_ANGEBEN, "Chronlogische Sortierung der Zeitelemente vorgeben"},
        {ID_ANSICHTEN_BEARBEITEN, "Emöglicht die Definition und das Löschen von Standardansichten"},
        {ID_DARSTELLUNG_AENDERN_KNOPF, "\nDarstellung ändern"},
        // Planning.
        {ID_ZEITSLOT_OPTIMIEREN, "Optimiert die Ressourcenzuteilung in diesem Zeitslot ohne globale Rücksicht"},
        {ID_SCHNELLPLANUNG,
         "Setzt einen abgesehen von Differenzierungen funktionsfähigen\n aber nicht unbegingt guten Plan"},
        {ID_BERECHNUNG_STARTEN, "Startet die Berechung des Stundenplans"},
        {ID_BERECHNUNG_UNTERBRECHEN, "Unterbricht die aktuelle Stundenplaberechnung"},
        {ID_BERECHNUNG_FORTSETZEN, "Setzt die aktuelle Berechnung fort"},
        {ID_BERECHNUNG_BEENDEN, "Beendet die Berechnung vorzeitig und überträgt die Daten in den Stundenplan"},
        {ID_BERECHNUNG_ABBRECHEN, "Löscht alle Daten der Vorgenommenen Berechnung (You have been warned)."},
        {ID_ALLES_LOESCHEN, "Löscht alle nicht geschützten Einträge"},
        // Files in other formats.
        {ID_IMPORTIEREN, "Importiert Daten in anderen Formaten"},
        {ID_EXPORTIEREN, "Exportiert Dateien in einem anderen Format"},
        // Options and information.
        {ID_FARBAUSWAHL, "Darstellungsfarben auswählen"},
        {ID_FARBEN_AENDERN, "Farben Ändern\nFarbauswahl"},
        {ID_SCHRIFT_AENDERN, "Schrift ändern\nSchrift"},
        {ID_INFO_ZUM_PROJEKT, "Zeigt Informationen über das Projekt und seine Mitwirkenden an"},
    };
    // The recent-file entries have consecutive ids, so one loop gives them the same prompt. The
    // bound is exclusive: offsets 0 to 3 from ID_FILE_MRU_FILE1 are added. A longer recent-file
    // list needs a larger bound here, or its further entries have no prompt in this table.
    for (std::uint32_t id = ID_FILE_MRU_FILE1; id < ID_FILE_MRU_FILE1 + 4; ++id)
        texte.push_back({id, "Öffnet dieses Dokument"});
    return texte;
}

// A command may stand in more than one row: undo answers to Ctrl+Z and Alt+Backspace, cut to
// Ctrl+X and Shift+Del. The key names are the English ones of QKeySequence's portable text, not
// the German Strg or Entf, whatever language the menus are in.
std::vector<Tastenkuerzel> Tastenkuerzel128() {
    return {
        {"Ctrl+N", ID_FILE_NEW},      {"Ctrl+O", ID_FILE_OPEN},         {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},    {"Ctrl+Z", ID_EDIT_UNDO},         {"Alt+Backspace", ID_EDIT_UNDO},
        {"Ctrl+X", ID_EDIT_CUT},      {"Shift+Del", ID_EDIT_CUT},       {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+Ins", ID_EDIT_COPY},   {"Ctrl+V", ID_EDIT_PASTE},        {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},         {"Shift+F6", ID_PREV_PANE},       {"F1", ID_HELP},
        {"Shift+F1", ID_CONTEXT_HELP},
    };
}

Rahmenressource Hauptrahmen128() {
    // The values are matched by position: title, menu, shortcuts, texts. A new part must be added
    // at the same place here as in Rahmenressource.
    return {kProgrammtitel, Menue128(), Tastenkuerzel128(), Zeichenkettentabelle()};
}

// Also matched by position: the template string comes first, then the menu.
Vorlagenressource Dokumenttyp129() { return {kDokumentvorlage129, Menue129()}; }

}  // namespace korvintal
