#pragma once

#include <cstdint>

#include "platform/qt/Befehlskennungen.h"

namespace korvintal {

/// The program's own command ids, shared by the menus, the tool bar, the string table and the
/// handlers of the table view. The framework's commands (new, open, cut, undo, ...) keep the
/// framework's ids.
namespace befehl {
inline constexpr std::uint32_t ID_OBJEKTE_EDITIEREN = 32771;
inline constexpr std::uint32_t ID_OBJEKTTYPEN_DEFINIEREN = 32774;
inline constexpr std::uint32_t ID_GRUPPENSTRUKTUR_EDITIEREN = 32775;
inline constexpr std::uint32_t ID_BERECHNUNG_STARTEN = 32778;
/// "Darstellung ändern" in the menu; the tool-bar button has its own id with the same handler.
inline constexpr std::uint32_t ID_DARSTELLUNG_AENDERN = 32783;
inline constexpr std::uint32_t ID_DARSTELLUNG_AENDERN_KNOPF = 32784;
inline constexpr std::uint32_t ID_ERGEBNISFENSTER = 32785;
inline constexpr std::uint32_t ID_VORGABENFENSTER = 32786;
inline constexpr std::uint32_t ID_BEWERTUNGSFENSTER = 32787;
inline constexpr std::uint32_t ID_ZEITVERLAUF_ANGEBEN = 32788;
inline constexpr std::uint32_t ID_ZEITSLOT_OPTIMIEREN = 32789;
inline constexpr std::uint32_t ID_SCHNELLPLANUNG = 32790;
inline constexpr std::uint32_t ID_ALLES_LOESCHEN = 32791;
inline constexpr std::uint32_t ID_ANSICHTEN_BEARBEITEN = 32792;
inline constexpr std::uint32_t ID_BERECHNUNG_UNTERBRECHEN = 32793;
inline constexpr std::uint32_t ID_BERECHNUNG_FORTSETZEN = 32794;
inline constexpr std::uint32_t ID_BERECHNUNG_ABBRECHEN = 32795;
inline constexpr std::uint32_t ID_WIEDERHERSTELLEN = 32796;
inline constexpr std::uint32_t ID_SCHUETZEN = 32797;
inline constexpr std::uint32_t ID_NEUES_EINFUEGEN = 32798;
inline constexpr std::uint32_t ID_LOESCHEN = 32799;
inline constexpr std::uint32_t ID_ZWISCHENABLAGE_EINBLENDEN = 32800;
inline constexpr std::uint32_t ID_MOMENTANE_QUALITAET_ANZEIGEN = 32801;
inline constexpr std::uint32_t ID_NAECHSTER_WIDERSPRUCH = 32802;
inline constexpr std::uint32_t ID_BERECHNUNG_BEENDEN = 32803;
inline constexpr std::uint32_t ID_IMPORTIEREN = 32804;
inline constexpr std::uint32_t ID_FARBAUSWAHL = 32805;
inline constexpr std::uint32_t ID_SCHRIFT = 32806;
inline constexpr std::uint32_t ID_INFO_ZUM_PROJEKT = 32807;
/// Tool-bar buttons for the colours and the font; their handlers do what "Farbauswahl" and
/// "Schrift" do.
inline constexpr std::uint32_t ID_FARBEN_AENDERN = 32814;
inline constexpr std::uint32_t ID_SCHRIFT_AENDERN = 32815;
inline constexpr std::uint32_t ID_EXPORTIEREN = 65535;

/// String-table entries of the program: the main frame's title and the document type.
inline constexpr std::uint32_t IDR_MAINFRAME = 128;
inline constexpr std::uint32_t IDR_KORVINTYPE = 129;
/// The about box's dialog template.
inline constexpr std::uint32_t IDD_ABOUTBOX = 100;
}  // namespace befehl

}  // namespace korvintal
