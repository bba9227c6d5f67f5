#pragma once

#include <cstdint>

#include "platform/qt/COLORREF.h"
#include "platform/qt/CView.h"
#include "ui/layout/Tabellenlayout.h"

namespace korvintal {

class CDC;
class CFont;
class CKorvintalDoc;
class CZwischenablageDlg;
class Eintragsspeicher;

/// Scales each component c of a colour to c x faktor / teiler (signed, truncating); the drawing
/// colours an entry's text with it by the entry's score (teiler 300, faktor |score|).
COLORREF SkaliereFarbe(COLORREF farbe, std::int32_t teiler, std::int32_t faktor);

/// A table window: one pane of a document window, showing one of the plan's two entry stores
/// through its own table layout, kind 0 the timetable ("Ergebnisfenster"), kind 1 the requirements
/// ("Vorgabenfenster"). Horizontal positions count grid columns (10 character widths wide),
/// vertical positions count sub-rows (two text lines, one placed entry each); a grid row holds
/// largest cell + 1 sub-rows. The layout is rebuilt lazily whenever the document's change counter
/// or the shown store's version has moved since the last build.
class CKorvintalView : public CView {
public:
    /// A timetable view (kind 0) with an empty layout, no selection and the initial metrics
    /// (line height 18, character width 10); its commands are bound.
    CKorvintalView();
    ~CKorvintalView() override;

    /// The plan document shown; null before the frame attached one.
    CKorvintalDoc* GetDocument() const;

    // ---- life and layout ----

    /// Resets scrolling and selection, counts the view at the document and builds the layout.
    void OnInitialUpdate() override;
    /// Rebuilds the layout when the document's change counter moved past the stamp, then repaints.
    void OnUpdate(CView* sender, std::intptr_t hint, CObject* hintObjekt) override;
    /// The window is gone: the view leaves the document's count and deletes itself.
    void PostNcDestroy() override;
    /// Binds the layout to the store of the kind, rebuilds it when the document changed (or when
    /// erzwingen is set) and recomputes the scroll geometry from the window size.
    void AktualisiereLayout(bool erzwingen);

    /// The idle task the application runs on the active view when no calculation step was due:
    /// the check which cells could take the copy buffer's entries. Returns whether it wants to be
    /// called again at once. For now it checks nothing and returns false.
    bool PruefeZwischenablagePlaetze();

    // ---- drawing ----

    /// Paints the table: background, header bands, grid lines and the visible cells' entries.
    /// Draws nothing while a change of the plan is propagating.
    void OnDraw(CDC* dc) override;
    /// The drawing paints the whole background itself, so the window is never erased first.
    bool OnEraseBkgnd(CDC* dc) override;

    // ---- scrolling ----

    /// A request of the horizontal scroll bar: line, page or released thumb, in grid columns.
    void OnHScroll(std::uint32_t code, std::uint32_t position) override;
    /// A request of the vertical scroll bar: line, page (one grid row) or released thumb, in sub-rows.
    void OnVScroll(std::uint32_t code, std::uint32_t position) override;

    // ---- view commands ----

    /// "Ergebnisfenster": shows the timetable and clears the selected timetable entry.
    void OnErgebnisfenster();
    /// "Vorgabenfenster": shows the requirements and clears the selected requirement.
    void OnVorgabenfenster();
    /// "Darstellung ändern": lets the planner edit this window's view definition, then refreshes.
    void OnDarstellungAendern();
    /// "Objekttypen definieren": the object-type dialog of the document.
    void OnObjekttypenDefinieren();
    /// "Objekte editieren": the object dialog of the document.
    void OnObjekteEditieren();
    /// "Gruppenstruktur editieren": the set dialog of the document; every view rebuilds afterwards.
    void OnGruppenstrukturEditieren();

    // ---- calculation commands (menu "Planung") ----

    /// "Berechnung starten": the start dialog, an optional log file, then the driver is armed.
    void OnBerechnungStarten();
    /// "Berechnung unterbrechen": the document's calculation pauses.
    void OnBerechnungUnterbrechen();
    /// "Berechnung fortsetzen": a paused calculation goes on.
    void OnBerechnungFortsetzen();
    /// "Berechnung beenden": a running calculation stops and its result is taken over.
    void OnBerechnungBeenden();
    /// "Berechnung abbrechen": the calculation stops without a result.
    void OnBerechnungAbbrechen();

    /// The scroll geometry of a layout in a window: AktualisiereLayout computes it from the table's
    /// size and the window's, and takes the corrected first column and sub-row.
    struct Rollgeometrie {
        std::uint32_t spaltenschritt = 1;
        std::uint32_t unterzeilenschritt = 1;
        std::uint32_t hPositionen = 1;
        std::uint32_t vPositionen = 1;
        std::uint32_t ersteSpalte = 0;
        std::uint32_t ersteUnterzeile = 0;
    };
    /// The geometry for spalten columns and unterzeilen sub-rows (grid rows x (groessteZelle + 1))
    /// in a client area of breite x hoehe, with the given metrics and first column and sub-row.
    static Rollgeometrie BerechneRollgeometrie(std::uint32_t spalten, std::uint32_t unterzeilen,
                                               std::uint32_t groessteZelle, std::int32_t breite,
                                               std::int32_t hoehe, std::int32_t zeichenbreite,
                                               std::int32_t zeilenhoehe, std::uint32_t ersteSpalte,
                                               std::uint32_t ersteUnterzeile);

    // ---- state shared by the drawing, printing, mouse, key and editing handlers ----

    /// The grid and the window's own view definition.
    Tabellenlayout m_Layout;
    /// Grid column, grid row and entry index in the cell of the selection; -1 = none (index -1:
    /// the cell itself). The selected entry's id lives in the document, per kind.
    std::int32_t m_nAuswahlSpalte = -1;
    std::int32_t m_nAuswahlZeile = -1;
    std::int32_t m_nAuswahlIndex = -1;
    /// First grid column and first sub-row shown.
    std::uint32_t m_nErsteSpalte = 0;
    std::uint32_t m_nErsteUnterzeile = 0;
    /// The layout's columns, and its rows x (largest cell + 1), as of the last layout update.
    std::uint32_t m_nSpalten = 0;
    std::uint32_t m_nUnterzeilen = 0;
    /// Scroll-bar positions (at least 1 each) and the columns or sub-rows per position.
    std::uint32_t m_nHPositionen = 0;
    std::uint32_t m_nVPositionen = 0;
    std::uint32_t m_nSpaltenschritt = 1;
    std::uint32_t m_nUnterzeilenschritt = 1;
    /// The font of a print job; none outside one.
    CFont* m_pDruckschrift = nullptr;
    /// Line height and character width in logical units, measured by the drawing and the printing.
    std::int32_t m_nZeilenhoehe = 18;
    std::int32_t m_nZeichenbreite = 10;
    /// The document's change counter and the shown store's version at the last layout build.
    std::uint32_t m_nStand = 0;
    std::uint32_t m_nQuellstand = 0;
    /// Sub-rows and columns per printed page.
    std::uint32_t m_nSeitenUnterzeilen = 0;
    std::uint32_t m_nSeitenSpalten = 0;
    /// Whether a print job has further pages.
    bool m_bWeitereSeiten = false;
    /// Set from the start to the end of a print job.
    bool m_bDruckt = false;
    /// The document's copy-buffer window when this view opened it.
    CZwischenablageDlg* m_pZwischenablage = nullptr;
    /// Phase of the copy-buffer placement check; 0 starts it over.
    std::uint32_t m_nPruefphase = 0;
    /// Whether the cells where the copy buffer's entry does not fit are struck through (key S).
    bool m_bMarkenZeigen = false;
    /// Id of the first entry of the timetable copy buffer at the last drawing; 0 = none.
    std::uint32_t m_nErsterPuffereintrag = 0;
    /// 0 = timetable, 1 = requirements.
    std::int32_t m_nArt = 0;

private:
    /// The store of the view's kind, or null without a document.
    Eintragsspeicher* Quelle() const;
    /// Applies the corrected first column or sub-row of a scroll request to the bars and repaints.
    void NachRollen(std::uint32_t ersteVorher, std::uint32_t ersteNachher, int leiste);
    /// Switches to a kind: clears that kind's selected entry and rebuilds in full.
    void WechsleArt(std::int32_t art);
    /// Whether the plan's calculation forbids an edit now (the planner was told).
    bool BerechnungVerbietetAenderung() const;
};

}  // namespace korvintal
