#include "ui/CKorvintalView.h"

#include "model/Plandaten.h"
#include "platform/qt/CWaitCursor.h"
#include "resources/Befehle.h"
#include "ui/CKorvintalDoc.h"

namespace korvintal {

CKorvintalView::CKorvintalView() {
    BindeBefehl(ID_OBJEKTTYPEN_DEFINIEREN, &CKorvintalView::OnObjekttypenDefinieren);
    BindeBefehl(ID_OBJEKTE_EDITIEREN, &CKorvintalView::OnObjekteEditieren);
    BindeBefehl(ID_GRUPPENSTRUKTUR_EDITIEREN, &CKorvintalView::OnGruppenstrukturEditieren);
    BindeBefehl(ID_DARSTELLUNG_AENDERN, &CKorvintalView::OnDarstellungAendern);
    BindeBefehl(ID_DARSTELLUNG_AENDERN_KNOPF, &CKorvintalView::OnDarstellungAendern);
    BindeBefehl(ID_ERGEBNISFENSTER, &CKorvintalView::OnErgebnisfenster);
    BindeBefehl(ID_VORGABENFENSTER, &CKorvintalView::OnVorgabenfenster);
    BindeBefehl(ID_BERECHNUNG_STARTEN, &CKorvintalView::OnBerechnungStarten);
    BindeBefehl(ID_BERECHNUNG_UNTERBRECHEN, &CKorvintalView::OnBerechnungUnterbrechen);
    BindeBefehl(ID_BERECHNUNG_FORTSETZEN, &CKorvintalView::OnBerechnungFortsetzen);
    BindeBefehl(ID_BERECHNUNG_BEENDEN, &CKorvintalView::OnBerechnungBeenden);
    BindeBefehl(ID_BERECHNUNG_ABBRECHEN, &CKorvintalView::OnBerechnungAbbrechen);
}

// The copy-buffer window that a view may open comes with the copy-buffer commands; until then no
// view ever holds one, so there is nothing to close here.
CKorvintalView::~CKorvintalView() = default;

CKorvintalDoc* CKorvintalView::GetDocument() const { return dynamic_cast<CKorvintalDoc*>(CView::GetDocument()); }

Eintragsspeicher* CKorvintalView::Quelle() const {
    CKorvintalDoc* doc = GetDocument();
    if (doc == nullptr) return nullptr;
    if (m_nArt == 0) return &doc->Plan().Stundenplanspeicher();
    if (m_nArt == 1) return &doc->Plan().Vorgaben();
    return m_Layout.Quelle();
}

void CKorvintalView::OnInitialUpdate() {
    m_nErsteSpalte = m_nErsteUnterzeile = 0;
    m_nSpalten = m_nUnterzeilen = 0;
    m_nHPositionen = m_nVPositionen = 0;
    m_nSpaltenschritt = m_nUnterzeilenschritt = 1;
    if (CKorvintalDoc* doc = GetDocument()) ++doc->m_nAnsichten;
    m_nAuswahlSpalte = m_nAuswahlZeile = m_nAuswahlIndex = -1;
    // The first build is always made: a brand-new plan has counter, stamps and versions all at 0,
    // and the window would otherwise stay without a single cell until the first edit.
    AktualisiereLayout(true);
    CView::OnInitialUpdate();
}

void CKorvintalView::OnUpdate(CView* sender, std::intptr_t hint, CObject* hintObjekt) {
    CKorvintalDoc* doc = GetDocument();
    if (doc != nullptr && doc->Plan().Zustand().Aenderungszaehler() > m_nStand) {
        AktualisiereLayout(false);
        m_nStand = doc->Plan().Zustand().Aenderungszaehler();
    }
    CView::OnUpdate(sender, hint, hintObjekt);
}

void CKorvintalView::PostNcDestroy() {
    if (CKorvintalDoc* doc = GetDocument(); doc != nullptr && doc->m_nAnsichten > 0) --doc->m_nAnsichten;
    CView::PostNcDestroy();
}

void CKorvintalView::AktualisiereLayout(bool erzwingen) {
    CKorvintalDoc* doc = GetDocument();
    if (doc == nullptr) return;
    Plandaten& plan = doc->Plan();
    Eintragsspeicher* quelle = Quelle();
    m_Layout.SetzeQuelle(quelle, &plan);

    const std::uint32_t zaehler = plan.Zustand().Aenderungszaehler();
    if (zaehler > m_nStand || erzwingen || (quelle != nullptr && m_nQuellstand < quelle->Version())) {
        CWaitCursor warten;
        m_nPruefphase = 0;
        // The build brings the shown store up to date, and each propagation step marks the plan
        // modified. Looking at a plan changes nothing that its file holds (every edit marked the plan
        // when it was made), so a plan just opened or made does not ask to be saved on closing.
        const bool geaendert = plan.Zustand().IstGeaendert();
        m_Layout.BaueTabelle(m_nStand);
        plan.Zustand().SetzeGeaendert(geaendert);
        m_nPruefphase = 0;
        // The build itself may move the counter (the store's own update); the view is then current.
        m_nStand = plan.Zustand().Aenderungszaehler();
        m_nQuellstand = quelle != nullptr ? quelle->Version() : 0;
    }

    CRect client;
    GetClientRect(&client);
    const Rollgeometrie g = BerechneRollgeometrie(
        m_Layout.Spalten(), m_Layout.Zeilen() * (m_Layout.GroessteZelle() + 1), m_Layout.GroessteZelle(),
        client.Width(), client.Height(), m_nZeichenbreite, m_nZeilenhoehe, m_nErsteSpalte, m_nErsteUnterzeile);
    m_nSpalten = m_Layout.Spalten();
    m_nUnterzeilen = m_Layout.Zeilen() * (m_Layout.GroessteZelle() + 1);
    m_nSpaltenschritt = g.spaltenschritt;
    m_nUnterzeilenschritt = g.unterzeilenschritt;
    m_nHPositionen = g.hPositionen;
    m_nVPositionen = g.vPositionen;
    m_nErsteSpalte = g.ersteSpalte;
    m_nErsteUnterzeile = g.ersteUnterzeile;

    SetScrollPos(SB_HORZ, 0, false);
    SetScrollPos(SB_VERT, 0, false);
    SetScrollRange(SB_HORZ, 0, static_cast<int>(m_nHPositionen - 1), true);
    SetScrollRange(SB_VERT, 0, static_cast<int>(m_nVPositionen - 1), true);
    SetScrollPos(SB_HORZ, static_cast<int>(m_nErsteSpalte / m_nSpaltenschritt), true);
    SetScrollPos(SB_VERT, static_cast<int>(m_nErsteUnterzeile / m_nUnterzeilenschritt), true);
}

CKorvintalView::Rollgeometrie CKorvintalView::BerechneRollgeometrie(
    std::uint32_t spalten, std::uint32_t unterzeilen, std::uint32_t groessteZelle, std::int32_t breite,
    std::int32_t hoehe, std::int32_t zeichenbreite, std::int32_t zeilenhoehe, std::uint32_t ersteSpalte,
    std::uint32_t ersteUnterzeile) {
    Rollgeometrie g;
    const std::uint32_t n = groessteZelle + 1;
    // The steps keep a scroll bar below 10,001 positions however large the table grows.
    g.spaltenschritt = spalten / 10000 + 1;
    g.unterzeilenschritt = unterzeilen / 10000 + 1;
    const std::uint32_t v = static_cast<std::uint32_t>((breite - 1) / (10 * zeichenbreite));
    // Whole grid rows only.
    const std::uint32_t unterzeilenhoehe = static_cast<std::uint32_t>(2 * zeilenhoehe) * n;
    const std::uint32_t s = (static_cast<std::uint32_t>(hoehe - 1) / unterzeilenhoehe) * n;
    g.hPositionen = spalten >= v ? (spalten - v) / g.spaltenschritt + 1 : 1;
    g.vPositionen = unterzeilen >= s ? (unterzeilen - s) / g.unterzeilenschritt + 1 : 1;

    // A table that fits the window whole starts at its beginning: with as many visible columns as
    // there are, a first column above 0 would show empty columns that no scroll position leads back from.
    g.ersteSpalte = ersteSpalte;
    if (v < spalten && g.ersteSpalte > spalten - v) g.ersteSpalte = spalten - v;
    if (v >= spalten) g.ersteSpalte = 0;
    g.ersteUnterzeile = ersteUnterzeile;
    if (s < unterzeilen && g.ersteUnterzeile > unterzeilen - s) g.ersteUnterzeile = unterzeilen - s;
    if (s >= unterzeilen) g.ersteUnterzeile = 0;
    // Unsigned as everywhere here: an empty table (0 - 1) never counts as scrolled past its end.
    if (g.ersteSpalte > spalten - 1 || g.ersteUnterzeile > unterzeilen - 1) {
        g.ersteSpalte = 0;
        g.ersteUnterzeile = 0;
    }
    return g;
}

bool CKorvintalView::PruefeZwischenablagePlaetze() { return false; }

void CKorvintalView::OnHScroll(std::uint32_t code, std::uint32_t position) {
    CRect client;
    GetClientRect(&client);
    const std::int64_t sichtbar = client.Width() / (10 * m_nZeichenbreite);
    const std::int64_t erste = m_nErsteSpalte;
    const std::int64_t spalten = m_nSpalten;
    std::int64_t neu = erste;
    switch (code) {
        case SB_LINELEFT:
            if (erste > 0) neu = erste - 1;
            break;
        case SB_LINERIGHT:
            if (erste < spalten - 1) neu = erste + 1;
            break;
        case SB_PAGELEFT:
            // A page that does not fit whole does nothing: the ends are reached line by line.
            if (erste > sichtbar) neu = erste - sichtbar;
            break;
        case SB_PAGERIGHT:
            if (erste < spalten - sichtbar) neu = erste + sichtbar;
            break;
        case SB_THUMBPOSITION:
            if (position < m_nHPositionen) neu = static_cast<std::int64_t>(m_nSpaltenschritt) * position;
            break;
        default: break;  // dragging the thumb does not scroll; releasing it does
    }
    const std::uint32_t vorher = m_nErsteSpalte;
    m_nErsteSpalte = static_cast<std::uint32_t>(neu);
    NachRollen(vorher, m_nErsteSpalte, SB_HORZ);
}

void CKorvintalView::OnVScroll(std::uint32_t code, std::uint32_t position) {
    const std::int64_t n = static_cast<std::int64_t>(m_Layout.GroessteZelle()) + 1;
    const std::int64_t erste = m_nErsteUnterzeile;
    const std::int64_t unterzeilen = m_nUnterzeilen;
    std::int64_t neu = erste;
    switch (code) {
        case SB_LINEUP:
            if (erste > 0) neu = erste - 1;
            break;
        case SB_LINEDOWN:
            if (erste < unterzeilen - 1) neu = erste + 1;
            break;
        case SB_PAGEUP:
            if (erste > n) neu = erste - n;
            break;
        case SB_PAGEDOWN:
            if (erste < unterzeilen - n) neu = erste + n;
            break;
        case SB_THUMBPOSITION:
            if (position < m_nVPositionen) neu = static_cast<std::int64_t>(m_nUnterzeilenschritt) * position;
            break;
        default: break;
    }
    const std::uint32_t vorher = m_nErsteUnterzeile;
    m_nErsteUnterzeile = static_cast<std::uint32_t>(neu);
    NachRollen(vorher, m_nErsteUnterzeile, SB_VERT);
}

void CKorvintalView::NachRollen(std::uint32_t ersteVorher, std::uint32_t ersteNachher, int leiste) {
    const std::uint32_t schritt = leiste == SB_HORZ ? m_nSpaltenschritt : m_nUnterzeilenschritt;
    SetScrollPos(leiste, static_cast<int>(ersteNachher / schritt), true);
    if (ersteNachher != ersteVorher) Invalidate(true);
}

void CKorvintalView::WechsleArt(std::int32_t art) {
    CKorvintalDoc* doc = GetDocument();
    if (doc == nullptr) return;
    m_nArt = art;
    *doc->Auswahl(art) = 0;
    AktualisiereLayout(true);
    Invalidate(true);
}

void CKorvintalView::OnErgebnisfenster() { WechsleArt(0); }

void CKorvintalView::OnVorgabenfenster() { WechsleArt(1); }

void CKorvintalView::OnDarstellungAendern() {
    if (GetDocument() == nullptr) return;
    // The view-definition dialog, which edits m_Layout's definition when the plan has sets and
    // rebuilds it as it closes, comes with the view-definition dialogs; what follows is the refresh
    // that the command makes in every case.
    CWaitCursor warten;
    m_nPruefphase = 0;
    Invalidate(true);
    AktualisiereLayout(false);
}

bool CKorvintalView::BerechnungVerbietetAenderung() const {
    const CKorvintalDoc* doc = GetDocument();
    return doc == nullptr || doc->MeldeLaufendeBerechnung();
}

// The three master-data commands run the document's modal editors, which come with the master-data
// dialogs. What the view does around them is here already: no edit while the plan is being
// calculated, and after the set dialog every view of the plan rebuilds, whatever the dialog ended with.
void CKorvintalView::OnObjekttypenDefinieren() {
    if (BerechnungVerbietetAenderung()) return;
}

void CKorvintalView::OnObjekteEditieren() {
    if (BerechnungVerbietetAenderung()) return;
}

void CKorvintalView::OnGruppenstrukturEditieren() {
    if (BerechnungVerbietetAenderung()) return;
    GetDocument()->Plan().Zustand().ErhoeheAenderungszaehler();
    Invalidate(true);
}

}  // namespace korvintal
