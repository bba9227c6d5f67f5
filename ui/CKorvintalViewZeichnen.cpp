// The drawing of a table view on the screen: background, header bands, grid lines and the entries
// of the visible cells with their frames.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "model/Eintragsbasis.h"
#include "model/Eintragsspeicher.h"
#include "model/Plandaten.h"
#include "model/Set.h"
#include "platform/core/Zeichensatz.h"
#include "platform/qt/CDC.h"
#include "platform/qt/CFont.h"
#include "ui/CKorvintalDoc.h"
#include "ui/CKorvintalView.h"

namespace korvintal {

namespace {

constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kKonfliktrot = RGB(255, 0, 0);
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kHervorhebungsgelb = RGB(255, 255, 0);

std::int32_t LiesI32(const Schriftsatz& s, std::size_t stelle) {
    std::uint32_t wert = 0;
    for (std::size_t i = 0; i < 4; ++i) wert |= static_cast<std::uint32_t>(s[stelle + i]) << (8 * i);
    return static_cast<std::int32_t>(wert);
}

// The plan keeps the font as the 60 bytes of the file: five little-endian i32 (height, width,
// escapement, orientation, weight), eight flag bytes, then the face name in Windows-1252.
LOGFONT AusSchriftsatz(const Schriftsatz& s) {
    LOGFONT lf;
    lf.lfHeight = LiesI32(s, 0);
    lf.lfWidth = LiesI32(s, 4);
    lf.lfEscapement = LiesI32(s, 8);
    lf.lfOrientation = LiesI32(s, 12);
    lf.lfWeight = LiesI32(s, 16);
    lf.lfItalic = s[20];
    lf.lfUnderline = s[21];
    lf.lfStrikeOut = s[22];
    lf.lfCharSet = s[23];
    lf.lfOutPrecision = s[24];
    lf.lfClipPrecision = s[25];
    lf.lfQuality = s[26];
    lf.lfPitchAndFamily = s[27];
    std::string name;
    for (std::size_t i = 28; i < s.size() && s[i] != 0; ++i) name.push_back(static_cast<char>(s[i]));
    lf.lfFaceName = Cp1252ZuUtf8(name);
    return lf;
}

/// The numbers every part of one drawing shares.
struct Masse {
    std::int32_t lh = 0;       // line height
    std::int32_t cw = 0;       // character width
    std::int32_t spalte = 0;   // width of a grid column
    std::int32_t n = 1;        // sub-rows of a grid row
    std::int32_t T = 0;        // height of the top band
    std::int32_t L = 0;        // width of the left band
    std::int32_t breite = 0;   // client width
    std::int32_t hoehe = 0;    // client height
    std::int32_t X = 0;        // right end of the table
    std::int32_t Y = 0;        // bottom end of the table
    std::int32_t Xs = 0;       // X clipped to the client width
    std::int32_t Ys = 0;       // Y clipped to the client height
};

void Linie(CDC* dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// Highest level (0..2) of the definition that has a set, or -1.
std::int32_t HoechsteEbene(const std::array<std::uint32_t, kAnsichtsebenen>& ids) {
    for (std::int32_t k = kAnsichtsebenen - 1; k >= 0; --k) {
        if (ids[static_cast<std::size_t>(k)] != 0) return k;
    }
    return -1;
}

// The product of the counts of the levels below k: columns (or rows) per member of level k.
std::uint64_t ProGruppe(const Tabellenlayout& layout, Tabellenlayout::Art art, std::uint32_t k) {
    std::uint64_t p = 1;
    for (std::uint32_t j = k + 1; j < kAnsichtsebenen; ++j) p *= layout.Anzahl(art, j);
    return p;
}

std::string NameDesMitglieds(const Tabellenlayout& layout, Tabellenlayout::Art art, std::uint32_t k, std::uint64_t gruppe) {
    const VFarray<Set*>& mitglieder = layout.Mitglieder(art, k);
    const std::uint32_t anzahl = layout.Anzahl(art, k);
    const auto i = static_cast<std::uint32_t>(gruppe % anzahl);
    if (i >= mitglieder.count() || mitglieder[i] == nullptr) return {};
    return mitglieder[i]->Name();
}

void ZeichneSpaltenkoepfe(CDC* dc, const CKorvintalView& v, const Masse& m) {
    const Tabellenlayout& layout = v.m_Layout;
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        if (layout.horizontal[k] == 0) continue;
        const auto ebene = static_cast<std::int32_t>(k);
        Linie(dc, m.L, (m.lh + 2) * (ebene + 1), m.Xs, (m.lh + 2) * (ebene + 1));
        const std::uint64_t proGruppe = ProGruppe(layout, Tabellenlayout::kSpalten, k);
        const std::uint64_t gruppen = layout.Spalten() / proGruppe;
        std::uint64_t g = v.m_nErsteSpalte / proGruppe;
        // The first group is as wide as its columns still shown.
        std::int64_t x = m.L;
        std::int64_t gruppenbreite = static_cast<std::int64_t>(proGruppe - v.m_nErsteSpalte % proGruppe) * m.spalte;
        while (x <= m.breite && g < gruppen) {
            if (x < m.breite) {
                const auto xi = static_cast<std::int32_t>(x);
                dc->TextOut(xi + 2, (m.lh + 2) * ebene + 1, ErsteZeichen(NameDesMitglieds(layout, Tabellenlayout::kSpalten, k, g), 9));
                Linie(dc, xi, (m.lh + 2) * ebene, xi, m.Ys);
            }
            x += gruppenbreite;
            gruppenbreite = static_cast<std::int64_t>(proGruppe) * m.spalte;
            ++g;
        }
    }
}

void ZeichneZeilenkoepfe(CDC* dc, const CKorvintalView& v, const Masse& m) {
    const Tabellenlayout& layout = v.m_Layout;
    const std::uint64_t n = static_cast<std::uint64_t>(m.n);
    for (std::uint32_t k = 0; k < kAnsichtsebenen; ++k) {
        if (layout.vertikal[k] == 0) continue;
        const auto ebene = static_cast<std::int32_t>(k);
        Linie(dc, (m.cw + 4) * (ebene + 1), m.T, (m.cw + 4) * (ebene + 1), m.Ys);
        const std::uint64_t proGruppe = ProGruppe(layout, Tabellenlayout::kZeilen, k);
        const std::uint64_t gruppen = layout.Zeilen() / proGruppe;
        const std::uint64_t unterzeilenProGruppe = proGruppe * n;
        std::uint64_t g = v.m_nErsteUnterzeile / unterzeilenProGruppe;
        // The first group is as high as its part still shown, counted from the first sub-row.
        std::int64_t y = m.T;
        std::int64_t gruppenhoehe =
            static_cast<std::int64_t>(unterzeilenProGruppe - v.m_nErsteUnterzeile % unterzeilenProGruppe) * 2 * m.lh;
        while (y <= m.hoehe && g < gruppen) {
            const auto yi = static_cast<std::int32_t>(y);
            if (y < m.hoehe) {
                // The first four characters, written downwards one per line.
                std::string rest = ErsteZeichen(NameDesMitglieds(layout, Tabellenlayout::kZeilen, k, g), 4);
                for (std::int32_t i = 0; !rest.empty(); ++i) {
                    const std::string zeichen = ErsteZeichen(rest, 1);
                    dc->TextOut((m.cw + 4) * ebene + 1, yi + i * m.lh + 1, zeichen);
                    rest.erase(0, zeichen.size());
                }
            }
            Linie(dc, (m.cw + 4) * ebene, yi, m.Xs, yi);
            y += gruppenhoehe;
            gruppenhoehe = static_cast<std::int64_t>(unterzeilenProGruppe) * 2 * m.lh;
            ++g;
        }
    }
}

void ZeichneRahmen(CDC* dc, const CRect& r, COLORREF farbe) {
    const CBrush pinsel(farbe);
    dc->FrameRect(r, &pinsel);
}

// One placed entry in its sub-row rectangle R: two text lines in the colour of its score, then
// either the inversion of the selected entry or the frames of its state.
void ZeichneEintrag(CDC* dc, const Farbeinstellungen& farben, const Tabellenzelle& zelle, std::uint32_t i,
                    Eintragsbasis& eintrag, bool ausgewaehlt, const CRect& R, const Masse& m) {
    const std::int32_t wertung = eintrag.Wertung();
    dc->SetTextColor(wertung > 0 ? SkaliereFarbe(farben.schlechtereBewertung.wert(), 300, wertung)
                                 : SkaliereFarbe(farben.bessereBewertung.wert(), 300, -wertung));
    dc->TextOut(R.left + 4, R.top + 1, zelle.ErsteZeile(i));
    dc->TextOut(R.left + 4, R.top + m.lh - 1, zelle.ZweiteZeile(i));
    if (ausgewaehlt) {
        dc->InvertRect(R);
        return;
    }
    ZeichneRahmen(dc, CRect(R.left + 1, R.top + 1, R.right - 1, R.bottom - 1), kSchwarz);
    const auto marken = static_cast<std::int16_t>(eintrag.Konfliktmarken());
    const COLORREF innen = marken > 0 ? kKonfliktrot : eintrag.IstGeschuetzt() ? farben.schuetzen.wert() : kWeiss;
    const CRect inner(R.left + 1, R.top + 1, R.right - 2, R.bottom - 2);
    ZeichneRahmen(dc, inner, innen);
    if (marken > 1) {
        Linie(dc, inner.left, inner.top, inner.right, inner.bottom);
        Linie(dc, inner.left, inner.bottom, inner.right, inner.top);
    }
    if (eintrag.Hervorhebung() != 0) {
        ZeichneRahmen(dc, CRect(R.left + 2, R.top + 2, R.right - 3, R.bottom - 3), kHervorhebungsgelb);
    }
}

void ZeichneZellen(CDC* dc, CKorvintalView& v, CKorvintalDoc& doc, Eintragsspeicher& quelle, const Masse& m) {
    Tabellenlayout& layout = v.m_Layout;
    const Farbeinstellungen& farben = doc.Plan().Farben();
    const std::uint32_t auswahl = *doc.Auswahl(v.m_nArt);
    const auto n = static_cast<std::uint32_t>(m.n);
    const std::uint32_t r0 = v.m_nErsteUnterzeile / n;
    const std::uint32_t s0 = v.m_nErsteUnterzeile % n;
    const std::uint32_t spaltenEnde = v.m_nErsteSpalte + static_cast<std::uint32_t>(m.breite / m.spalte) + 1;
    const std::uint32_t zeilenEnde =
        r0 + static_cast<std::uint32_t>((m.hoehe + 2 * m.lh * static_cast<std::int32_t>(s0)) / (2 * m.lh * m.n)) + 1;
    // Vertical position of sub-row u of the table.
    auto oben = [&](std::uint64_t u) {
        return static_cast<std::int32_t>(m.T + (static_cast<std::int64_t>(u) - v.m_nErsteUnterzeile) * 2 * m.lh);
    };
    for (std::uint32_t c = v.m_nErsteSpalte; c < spaltenEnde && c < layout.Spalten(); ++c) {
        const std::int32_t x0 = m.L + static_cast<std::int32_t>(c - v.m_nErsteSpalte) * m.spalte;
        for (std::uint32_t r = r0; r < zeilenEnde && r < layout.Zeilen(); ++r) {
            Tabellenzelle& zelle = *layout.HoleZelle(c, r);
            const std::uint32_t anzahl = zelle.Anzahl();
            const std::uint64_t ersteUnterzeile = static_cast<std::uint64_t>(r) * n;
            if (v.m_bMarkenZeigen && zelle.Passt() == 0) {
                Linie(dc, x0, std::max(m.T, oben(ersteUnterzeile + anzahl) - 2), x0 + m.spalte, oben(ersteUnterzeile + n) - 2);
            }
            for (std::uint32_t i = r == r0 ? s0 : 0; i < anzahl; ++i) {
                const std::uint32_t id = zelle.EintragsId(i);
                // An entry that left the store since the build is skipped, never looked up.
                if (quelle.IstFrei(id)) continue;
                const std::int32_t y0 = oben(ersteUnterzeile + i);
                const CRect R(x0, y0, x0 + m.spalte, y0 + 2 * m.lh);
                ZeichneEintrag(dc, farben, zelle, i, *quelle.Finde(id), auswahl == id, R, m);
            }
        }
    }
}

void ZeichneAusgewaehlteZelle(CDC* dc, const CKorvintalView& v, CKorvintalDoc& doc, const Masse& m) {
    if (v.m_nAuswahlSpalte < 0 || v.m_nAuswahlZeile < 0 || *doc.Auswahl(v.m_nArt) != 0) return;
    const std::int64_t c = v.m_nAuswahlSpalte;
    const std::int64_t r = v.m_nAuswahlZeile;
    const std::int64_t r0 = v.m_nErsteUnterzeile / static_cast<std::uint32_t>(m.n);
    const std::int64_t s0 = v.m_nErsteUnterzeile % static_cast<std::uint32_t>(m.n);
    const std::int64_t erste = v.m_nErsteSpalte;
    if (c < erste || c > erste + (m.breite - m.L) / m.spalte) return;
    if (r < r0 || r > r0 + (m.hoehe - m.T) / (2 * m.lh * m.n) + 1) return;
    std::int64_t top = m.T + m.lh * (2 * (r - r0) * m.n - 2 * s0);
    std::int64_t bottom = top + 2 * m.lh * m.n;
    top = std::max<std::int64_t>(top, m.T);
    bottom = std::max(bottom, top);
    const auto links = static_cast<std::int32_t>(m.L + (c - erste) * m.spalte);
    dc->InvertRect(CRect(links, static_cast<std::int32_t>(top), links + m.spalte, static_cast<std::int32_t>(bottom)));
}

}  // namespace

COLORREF SkaliereFarbe(COLORREF farbe, std::int32_t teiler, std::int32_t faktor) {
    auto skaliere = [&](std::uint8_t c) {
        return static_cast<std::uint8_t>(static_cast<std::int32_t>(c) * faktor / teiler);
    };
    return RGB(skaliere(GetRValue(farbe)), skaliere(GetGValue(farbe)), skaliere(GetBValue(farbe)));
}

bool CKorvintalView::OnEraseBkgnd(CDC*) { return true; }

void CKorvintalView::OnDraw(CDC* dc) {
    CKorvintalDoc* doc = GetDocument();
    if (doc == nullptr) return;
    Plandaten& plan = doc->Plan();
    // While a change propagates the tables are half updated; the window keeps what it showed, and
    // the repaint that follows the change draws the new state.
    if (plan.Zustand().Aktualisierungstiefe() > 0) return;

    // The placement check starts over whenever another entry heads the timetable copy buffer.
    const std::uint32_t erster = plan.Stundenprotokoll().HolePufferschluessel(0);
    if (erster != m_nErsterPuffereintrag) {
        m_nPruefphase = 0;
        m_nErsterPuffereintrag = erster;
    }

    CFont schrift;
    if (plan.Schrift().has_value()) {
        const LOGFONT lf = AusSchriftsatz(*plan.Schrift());
        schrift.CreateFontIndirect(&lf);
        dc->SelectObject(&schrift);
    }
    dc->SetBkMode(TRANSPARENT);

    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    // Integer form of trunc(1.1 x height); a font without size still gives a usable grid.
    m_nZeilenhoehe = std::max(1, tm.tmExternalLeading + tm.tmHeight * 11 / 10);
    m_nZeichenbreite = std::max(1, ((tm.tmAveCharWidth + tm.tmMaxCharWidth) / 2) * 13 / 10);
    AktualisiereLayout(false);

    Masse m;
    m.lh = m_nZeilenhoehe;
    m.cw = m_nZeichenbreite;
    m.spalte = 10 * m.cw;
    m.n = static_cast<std::int32_t>(m_Layout.GroessteZelle()) + 1;
    const std::int32_t spaltenebene = HoechsteEbene(m_Layout.horizontal);
    const std::int32_t zeilenebene = HoechsteEbene(m_Layout.vertikal);
    m.T = spaltenebene >= 0 ? (m.lh + 2) * (1 + spaltenebene) : 0;
    m.L = zeilenebene >= 0 ? (m.cw + 4) * (1 + zeilenebene) : 0;
    CRect client;
    GetClientRect(&client);
    m.breite = client.Width();
    m.hoehe = client.Height();

    const COLORREF hintergrund = m_nArt == 0 ? plan.Farben().stundenplanfenster.wert() : plan.Farben().vorgabenfenster.wert();
    dc->FillSolidRect(client, hintergrund);
    dc->SetBkColor(hintergrund);

    // The frame of the bands and the double lines at the table's right and bottom ends.
    Linie(dc, 0, m.T, m.L, m.T);
    dc->LineTo(m.L, 0);
    const std::int64_t X = m.L + (static_cast<std::int64_t>(m_Layout.Spalten()) - m_nErsteSpalte) * m.spalte;
    const std::int64_t Y =
        m.T + (static_cast<std::int64_t>(m_Layout.Zeilen()) * m.n - m_nErsteUnterzeile) * 2 * m.lh;
    // Far ends of a huge table stay far outside the window without overflowing the coordinates.
    constexpr std::int64_t kGrenze = std::numeric_limits<std::int32_t>::max() / 2;
    m.X = static_cast<std::int32_t>(std::clamp<std::int64_t>(X, -kGrenze, kGrenze));
    m.Y = static_cast<std::int32_t>(std::clamp<std::int64_t>(Y, -kGrenze, kGrenze));
    m.Xs = std::min(m.X, m.breite);
    m.Ys = std::min(m.Y, m.hoehe);
    if (m.X >= 0 && m.X < m.breite) {
        Linie(dc, m.X, 0, m.X, m.Ys);
        Linie(dc, m.X + 1, 0, m.X + 1, m.Ys + 1);
    }
    if (m.Y >= 0 && m.Y < m.hoehe) {
        Linie(dc, 0, m.Y, m.Xs, m.Y);
        Linie(dc, 0, m.Y + 1, m.Xs + 1, m.Y + 1);
    }

    ZeichneSpaltenkoepfe(dc, *this, m);
    ZeichneZeilenkoepfe(dc, *this, m);
    if (m.T > 0 && m.L > 0) {
        Linie(dc, m.L - 1, m.T - 1, m.Xs, m.T - 1);
        Linie(dc, m.L - 1, m.T - 1, m.L - 1, m.Ys);
    }

    if (m_nAuswahlSpalte >= static_cast<std::int64_t>(m_Layout.Spalten()) ||
        m_nAuswahlZeile >= static_cast<std::int64_t>(m_Layout.Zeilen())) {
        m_nAuswahlSpalte = -1;
        m_nAuswahlZeile = -1;
    }

    if (Eintragsspeicher* quelle = m_Layout.Quelle()) ZeichneZellen(dc, *this, *doc, *quelle, m);
    ZeichneAusgewaehlteZelle(dc, *this, *doc, m);

    dc->SetTextColor(kSchwarz);
    dc->SelectStockObject(DEVICE_DEFAULT_FONT);
}

}  // namespace korvintal
