#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "methods/Berechnungssteuerung.h"
#include "model/Plandaten.h"
#include "platform/qt/CDocument.h"

namespace korvintal {

class CArchive;
class CZwischenablageDlg;

/// What a command that would change a plan says while that plan's calculation is under way.
inline constexpr const char* kBerechnungZuerstBeenden = "Bitte zuerst die Berechnung beenden oder abbrechen.";

/// The document of one open plan ("Korvin1", or the file's name): it owns the plan data and the
/// plan's calculation driver, and keeps what the table views of the plan share besides the plan
/// itself (printing flag, view count, the copy-buffer window). Loading reads into a fresh plan
/// that is thrown away on any failure; saving replaces the file only once it is wholly written.
class CKorvintalDoc : public CDocument {
public:
    /// A new, empty plan with an idle calculation driver (and its progress window object).
    CKorvintalDoc();
    /// Ends a calculation still under way as an abort before the plan goes.
    ~CKorvintalDoc() override;

    /// The framework's new document and nothing else: the freshly built plan is the new plan.
    bool OnNewDocument() override;
    /// Reads the plan file into a fresh plan; on failure tells the planner and keeps nothing.
    bool OnOpenDocument(const std::string& pfad) override;
    /// Writes the plan file atomically; the modified flag clears only on success.
    bool OnSaveDocument(const std::string& pfad) override;
    /// The framework's question whether to save, asked when the plan was changed.
    bool SaveModified() override;
    /// Writes or reads the whole plan through the archive.
    void Serialize(CArchive& ar) override;

    /// The plan data: tables, stores, histories, views, colours, font, selection and counters.
    Plandaten& Plan() { return *plan_; }
    /// The plan data, read only.
    const Plandaten& Plan() const { return *plan_; }

    /// The calculation driver that the idle passes step while the document's window is active.
    Berechnungssteuerung& Steuerung() { return *steuerung_; }
    /// The calculation driver, read only.
    const Berechnungssteuerung& Steuerung() const { return *steuerung_; }

    /// Builds the driver anew over another method list (tests and embedding); the list must outlive
    /// the document. Does nothing while this plan's calculation is under way.
    void SetzeVerfahrensliste(const Varray<Method>& liste);

    /// Whether this plan's calculation is under way (driver state 1, 2 or 3).
    bool BerechnungLaeuft() const { return steuerung_->LaeuftBerechnung(); }

    /// For commands that would change the plan: while its calculation is under way, tells the
    /// planner "Bitte zuerst die Berechnung beenden oder abbrechen." and returns true (the
    /// command then does nothing); otherwise returns false at once.
    bool MeldeLaufendeBerechnung() const;

    /// Whether the plan differs from its file (the plan's own flag or the framework's).
    bool IstGeaendert() const;

    /// The selected-entry id of a table kind: kind 1 the requirements windows', any other the
    /// timetable windows'.
    std::uint32_t* Auswahl(std::int32_t art) { return plan_->Auswahl(art); }
    /// Records an edit of one entry for the views (change counter +1, id and counter kept).
    void MerkeAenderung(std::uint32_t id) { plan_->MerkeAenderung(id); }
    /// The entry id that MerkeAenderung recorded last.
    std::uint32_t LetzteAenderung() const { return plan_->LetzteAenderung(); }
    /// The change counter's value recorded with it.
    std::uint32_t Aenderungsstand() const { return plan_->Aenderungsstand(); }

    /// Set while a table view of the plan prints; holds off the active view's idle check.
    bool m_bDruckt = false;
    /// The number of table views open on the plan.
    std::uint32_t m_nAnsichten = 0;
    /// True while the copy-buffer window of this plan exists.
    bool m_bZwischenablageOffen = false;
    /// The one copy-buffer window of the plan, made and deleted by the view that opens it.
    CZwischenablageDlg* m_pZwischenablage = nullptr;

private:
    void BaueSteuerung();

    const Varray<Method>* verfahren_;
    std::unique_ptr<Plandaten> plan_;
    // Declared after the plan, so it goes first: it points into the plan's stores.
    std::unique_ptr<Berechnungssteuerung> steuerung_;
};

}  // namespace korvintal
