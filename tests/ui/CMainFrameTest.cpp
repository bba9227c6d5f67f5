/*
 * Starts the program anew in each test and compares what the main window offers with tables
 * written out here: menus, tool bar, keys, prompts, indicators, help messages and caption.
 * LiesMenue flattens a menu bar into lists of strings, so that one equality check covers all
 * titles, items and separators. Order counts for menus, buttons and keys, so moving an entry fails
 * a test just as removing it does. Displayed texts are compared as UTF-8, and a change to the
 * program's wording has to be repeated in these tables.
 */
#include "ui/CMainFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>

#include <map>
#include <string>
#include <vector>

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/Zeichenketten.h"
#include "resources/Befehle.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/ui/Programmstart.h"

namespace korvintal {
namespace {

using Menueleiste = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// The menu bar as texts: every menu with its items, "-" for a separator and "MRU" for the place
/// of the recent files (however many there are).
Menueleiste LiesMenue(QMainWindow& rahmen) {
    // Recent files are recognised by their numbering: an ampersand, one digit and a space at the
    // start of the text. "&1 Plan.kvt" matches, while "&Neu" does not.
    static const QRegularExpression zuletzt(QStringLiteral("^&\\d "));
    Menueleiste leiste;
    for (QAction* m : rahmen.menuBar()->actions()) {
        std::vector<std::string> punkte;
        // Only one level is read: an item that opens a submenu contributes its own text but not
        // the submenu's items. Each entry of the bar must have a menu, because menu() is
        // dereferenced unchecked.
        for (QAction* a : m->menu()->actions()) {
            std::string text = a->isSeparator() ? "-" : ZuUtf8(a->text());
            // The placeholder shown for an empty list and the numbered entries both become "MRU",
            // so the result does not depend on files opened earlier on the machine.
            if (text == "Zuletzt geöffnete Datei" || zuletzt.match(a->text()).hasMatch()) text = "MRU";
            // Neighbouring recent files collapse into one entry: "&1 a", "&2 b", "-" gives "MRU",
            // "-". The check for an empty list must come before back(), which needs at least one
            // element.
            if (text == "MRU" && !punkte.empty() && punkte.back() == "MRU") continue;
            punkte.push_back(text);
        }
        leiste.emplace_back(ZuUtf8(m->text()), punkte);
    }
    return leiste;
}

// Expected bar while no plan is open. The part after a tab is the key text shown beside the item
// and belongs to the comparison.
const Menueleiste kMenue128 = {
    {"&Datei", {"&Neu\tStrg+N", "Ö&ffnen...\tStrg+O", "-", "Drucker&einrichtung...", "-", "MRU", "-", "&Beenden"}},
    {"&Ansicht", {"&Symbolleiste", "S&tatusleiste"}},
    {"&?", {"&Hilfethemen", "-", "Inf&o über Korvintal..."}},
};

// Expected bar while a plan is open. The ampersands mark the mnemonic letters, so moving one to
// another letter also counts as a difference.
const Menueleiste kMenue129 = {
    {"&Datei",
     {"&Neu\tStrg+N", "Ö&ffnen...\tStrg+O", "&Schließen", "S&peichern\tStrg+S", "Speichern &unter...", "-",
      "&Drucken...\tStrg+P", "Sei&tenansicht", "Drucker&einrichtung...", "-", "Importieren", "Exportieren", "-",
      "MRU", "-", "&Beenden"}},
    {"&Bearbeiten",
     {"Wiederherstellen", "&Rückgängig\tStrg+Z", "-", "Schützen", "-", "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C",
      "E&infügen\tStrg+V", "Neues Einfügen", "Löschen", "-", "Zwischenablage einblenden",
      "Momentane Qualität anzeigen", "nächster Widerspruch"}},
    {"Stammdaten",
     {"Objekte editieren", "Gruppenstruktur editieren", "-", "Objekttypen definieren", "-", "Bewertungsfenster",
      "Zeitverlauf angeben"}},
    {"Planung",
     {"Zeitslot optimieren", "Schnellplanung", "-", "Berechnung starten", "-", "Berechnung unterbrechen",
      "Berechnung fortsetzen", "-", "Berechnung beenden", "Berechnung abbrechen", "-", "ALLES Löschen"}},
    {"&Ansicht", {"&Symbolleiste", "S&tatusleiste"}},
    {"&Fenster",
     {"Ergebnisfenster", "Vorgabenfenster", "-", "Neues &Fenster", "Darstellung ändern", "Ansichten bearbeiten", "-",
      "Über&lappend", "&Nebeneinander", "&Symbole anordnen", "&Teilen"}},
    {"Optionen", {"Farbauswahl", "Schrift"}},
    {"&?", {"&Hilfethemen", "-", "Inf&o über Korvintal...", "Info zum Projekt"}},
};

TEST(CMainFrame, ShowsMenu129WhileAPlanIsOpenAndMenu128WithoutOne) {
    test::Programmstart programm;
    ASSERT_TRUE(programm.Gestartet());
    // A start without a command line opens a new plan, so the larger menu has to be there before
    // any command runs.
    EXPECT_EQ(LiesMenue(programm.Rahmen()), kMenue129);
    programm.Rahmen().FuehreBefehlAus(ID_FILE_CLOSE);
    test::LasseLaufen(20);  // the window goes as a deferred deletion
    // If a plan were still open, the larger menu would be right and the next comparison would
    // mislead, so the test stops here instead.
    ASSERT_TRUE(programm.Dokumente().empty());
    EXPECT_EQ(LiesMenue(programm.Rahmen()), kMenue128);
}

TEST(CMainFrame, ToolBarHoldsTheButtonsOfToolBar128InOrderWithTheirIcons) {
    test::Programmstart programm;
    const auto leisten = programm.Rahmen().findChildren<QToolBar*>();
    ASSERT_EQ(leisten.size(), 1);
    std::vector<std::uint32_t> knoepfe;
    for (QAction* a : leisten.front()->actions()) {
        if (a->isSeparator()) {
            // Separators are recorded as 0, which lets the expected list check the grouping of the
            // buttons along with their order.
            knoepfe.push_back(0);
            continue;
        }
        EXPECT_FALSE(a->icon().isNull()) << ZuUtf8(a->objectName());
        // The command number is read from the object name after its first six characters. Text
        // that is not a number gives 0 from toUInt and would look like a separator, so the naming
        // of the actions must keep this form.
        knoepfe.push_back(a->objectName().mid(6).toUInt());
    }
    const std::vector<std::uint32_t> erwartet = {
        ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
        ID_FILE_PRINT, ID_APP_ABOUT, ID_CONTEXT_HELP, 0, 32784, 0, 32785, 32786, 0, 32787, 0, 32814, 32815};
    EXPECT_EQ(knoepfe, erwartet);
}

TEST(CMainFrame, AcceleratorsGiveEveryCommandItsKeys) {
    test::Programmstart programm;
    const std::map<std::uint32_t, std::vector<std::string>> erwartet = {
        {ID_FILE_NEW, {"Ctrl+N"}},
        {ID_FILE_OPEN, {"Ctrl+O"}},
        {ID_FILE_SAVE, {"Ctrl+S"}},
        {ID_FILE_PRINT, {"Ctrl+P"}},
        {ID_EDIT_UNDO, {"Ctrl+Z", "Alt+Backspace"}},
        {ID_EDIT_CUT, {"Ctrl+X", "Shift+Del"}},
        {ID_EDIT_COPY, {"Ctrl+C", "Ctrl+Ins"}},
        {ID_EDIT_PASTE, {"Ctrl+V", "Shift+Ins"}},
        {ID_NEXT_PANE, {"F6"}},
        {ID_PREV_PANE, {"Shift+F6"}},
        {ID_HELP, {"F1"}},
        {ID_CONTEXT_HELP, {"Shift+F1"}},
    };
    for (const auto& [id, tasten] : erwartet) {
        std::vector<std::string> gefunden;
        // The keys are compared in the order of the list, where Qt treats the first as the primary
        // shortcut. PortableText gives "Ctrl+N" whatever the language, although the menu shows
        // "Strg+N".
        for (const QKeySequence& k : programm.Rahmen().Aktion(id)->shortcuts())
            gefunden.push_back(ZuUtf8(k.toString(QKeySequence::PortableText)));
        EXPECT_EQ(gefunden, tasten) << "command " << id;
    }
    // Commands without keys in the table have none.
    EXPECT_TRUE(programm.Rahmen().Aktion(ID_WIEDERHERSTELLEN)->shortcuts().isEmpty());
}

TEST(CMainFrame, PromptsOfTheCommandsComeFromTheStringTable) {
    test::Programmstart programm;
    // The spelling here must equal the program's texts character for character, so correct a
    // prompt in both places together. The map holds one entry per id; a second line for the same
    // id would be dropped without notice.
    const std::map<std::uint32_t, std::string> erwartet = {
        {ID_BERECHNUNG_STARTEN, "Startet die Berechung des Stundenplans"},
        {ID_BERECHNUNG_UNTERBRECHEN, "Unterbricht die aktuelle Stundenplaberechnung"},
        {ID_BERECHNUNG_FORTSETZEN, "Setzt die aktuelle Berechnung fort"},
        {ID_BERECHNUNG_BEENDEN, "Beendet die Berechnung vorzeitig und überträgt die Daten in den Stundenplan"},
        {ID_BERECHNUNG_ABBRECHEN, "Löscht alle Daten der Vorgenommenen Berechnung (You have been warned)."},
        {ID_EXPORTIEREN, "Exportiert Dateien in einem anderen Format"},
        {ID_IMPORTIEREN, "Importiert Daten in anderen Formaten"},
        {ID_EDIT_UNDO, "Macht die letzte Aktion rückgängig."},
        {ID_WIEDERHERSTELLEN, "Stellt rückgängig gemachte Änderungen wieder her"},
        {ID_SCHUETZEN, "Hält diesen Eintrag bei Planungen fest"},
        {ID_EDIT_CUT, "Entfernt die Markierung und überträgt sie in die Zwischenablage."},
        {ID_EDIT_COPY, "Kopiert die Markierung und überträgt sie in die Zwischenablage."},
        {ID_EDIT_PASTE, "Fügt den Inhalt der Zwischenablage ein."},
        {ID_NEUES_EINFUEGEN, "Fügt einen neuen Eintrag an dieser Tabellenstelle ein"},
        {ID_LOESCHEN, "Löscht das ausgewählte Feld"},
        {ID_ALLES_LOESCHEN, "Löscht alle nicht geschützten Einträge"},
        {ID_ZWISCHENABLAGE_EINBLENDEN, "Zeigt den Kopier-Puffer"},
        {ID_MOMENTANE_QUALITAET_ANZEIGEN, "Zeigt die Zahl der Widersprüche und die allgemeine Zufriedenheit an."},
        {ID_NAECHSTER_WIDERSPRUCH, "Blendet die nächste Kollision ein, die in dieser Tabelle sichtbar ist."},
        {ID_ZEITSLOT_OPTIMIEREN, "Optimiert die Ressourcenzuteilung in diesem Zeitslot ohne globale Rücksicht"},
        {ID_SCHNELLPLANUNG, "Setzt einen abgesehen von Differenzierungen funktionsfähigen"},
        {ID_FARBAUSWAHL, "Darstellungsfarben auswählen"},
        {ID_FARBEN_AENDERN, "Farben Ändern"},
        {ID_SCHRIFT_AENDERN, "Schrift ändern"},
        {ID_ANSICHTEN_BEARBEITEN, "Emöglicht die Definition und das Löschen von Standardansichten"},
        {ID_BEWERTUNGSFENSTER, "Zeigt im aktuellen Fenster Relationen an"},
        {ID_ZEITVERLAUF_ANGEBEN, "Chronlogische Sortierung der Zeitelemente vorgeben"},
        {ID_SCHRIFT, ""},
    };
    for (const auto& [id, text] : erwartet) {
        // Each prompt is checked in two places, at the frame's own lookup and at the status tip of
        // the action, so the two cannot drift apart.
        EXPECT_EQ(programm.Rahmen().Aufforderung(id), text) << "command " << id;
        EXPECT_EQ(ZuUtf8(programm.Rahmen().Aktion(id)->statusTip()), text) << "command " << id;
    }
    // The tool tip is the bare name: the menu's "&Ausschneiden\tStrg+X" appears here without the
    // ampersand and the key.
    EXPECT_EQ(ZuUtf8(programm.Rahmen().Aktion(ID_EDIT_CUT)->toolTip()), "Ausschneiden");
}

TEST(CMainFrame, StatusBarShowsTheThreeIndicatorsAfterTheMessagePane) {
    test::Programmstart programm;
    std::vector<std::string> anzeigen;
    for (QLabel* l : programm.Rahmen().statusBar()->findChildren<QLabel*>()) anzeigen.push_back(ZuUtf8(l->text()));
    // The subtraction below needs at least three labels, otherwise the range would begin before
    // the vector does.
    ASSERT_GE(anzeigen.size(), 3u);
    // Other labels may come first, so only the tail is compared: with four labels, those at index
    // 1 to 3.
    const std::vector<std::string> letzte(anzeigen.end() - 3, anzeigen.end());
    EXPECT_EQ(letzte, (std::vector<std::string>{"UF", "NUM", "RF"}));
}

TEST(CMainFrame, HelpCommandsSayThatThereIsNoHelpFile) {
    test::Programmstart programm;
    for (std::uint32_t id : {ID_HELP_FINDER, ID_HELP, ID_CONTEXT_HELP}) {
        // A new collector for each command keeps the messages apart; the comparison with a list of
        // one text also fails if a command reports twice.
        MeldungenFuerTests meldungen;
        EXPECT_TRUE(programm.Rahmen().FuehreBefehlAus(id));
        EXPECT_EQ(meldungen.Texte(), std::vector<std::string>{"Zu Korvintal gibt es keine Hilfedatei."}) << id;
    }
}

TEST(CMainFrame, CaptionNamesTheProgramAndTheCurrentPlan) {
    test::Programmstart programm;
    // "Korvin1" is the name of the new plan that a start without a command line creates.
    EXPECT_EQ(ZuUtf8(programm.Rahmen().windowTitle()), "Korvintal - Korvin1");
}

}  // namespace
}  // namespace korvintal
