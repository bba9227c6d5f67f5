#pragma once

#include <cstdint>
#include <string>

#include "methods/Fortschrittsanzeige.h"
#include "platform/qt/CDialog.h"

namespace korvintal {

class Berechnungssteuerung;

/// The modeless progress window of a calculation ("Stand der Berechnung"): the step count as a
/// bar, the value of the last step as the current quality, and buttons to pause, finish early or
/// abort. The document's calculation driver owns it and shows it while a run is under way.
class CStandDlg : public CDialog, public Fortschrittsanzeige {
public:
    // Control ids of the template.
    static constexpr std::uint32_t kUnterbrechen = 1097;
    static constexpr std::uint32_t kBeenden = 1098;
    static constexpr std::uint32_t kFortschritt = 1099;
    static constexpr std::uint32_t kQualitaet = 1008;

    /// The window of the driver's calculation (not yet created).
    CStandDlg(QWidget* eltern, Berechnungssteuerung* steuerung);

    /// Creates the window afresh from template 150 and shows it.
    void Zeige() override;
    /// Hides the window. It may be called from inside the window's own button handler (an abort),
    /// so the controls stay until the next Zeige makes them anew.
    void Schliesse() override;
    /// The bar's range becomes 0 .. gesamt and its position aktuell; the quality shows in decimal.
    void SetzeFortschritt(std::uint32_t gesamt, std::uint32_t aktuell, std::int32_t qualitaet) override;
    /// Tells the planner in a message box why the run ended early.
    void MeldeFehler(const std::string& text) override;

    /// "Unterbrechen": the run pauses; it goes on with "Berechnung fortsetzen" from the menu.
    void OnUnterbrechen();
    /// "Beenden": the run stops and its result is taken over, as "Berechnung beenden".
    void OnBeenden();
    /// "Abbrechen", Esc and the close box: the window hides and the run is aborted.
    void OnCancel() override;

private:
    Berechnungssteuerung* steuerung_;
};

}  // namespace korvintal
