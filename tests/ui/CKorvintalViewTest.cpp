/*
 * Checks how the view builds its table, draws it and scrolls it. Most tests lay out the shared
 * test school, draw it into an image and sample pixels at places worked out from the line height
 * and character width that the view measured. Colours, font, marks and selection are taken up by
 * the next drawing, while the table itself is rebuilt when the plan's change counter has moved,
 * the kind of table changes or a rebuild is requested. The scroll tests write the view's fields
 * directly, so that their arithmetic does not depend on the installed font.
 */
#include "ui/CKorvintalView.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Stundenplan.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CView.h"
#include "tests/ui/Ansichtsschule.h"

namespace korvintal {
namespace {

using test::Abweichend;
using test::Pixel;

// The window colours of a plan whose colour settings were not changed: the first for the
// timetable, the second for the requirements.
const QColor kStundenplanfenster(224, 224, 255);
const QColor kVorgabenfenster(255, 224, 224);

class CKorvintalViewTest : public test::Ansichtsschule {};

TEST_F(CKorvintalViewTest, ANewViewOnAnEmptyPlanShowsOneCellWithoutSelectionAndLeavesThePlanUnmodified) {
    CKorvintalDoc leer;
    CKorvintalView ansicht;
    leer.AddView(&ansicht);
    // Builds the first layout. With no sets chosen the table still has one cell, and -1 in the
    // three selection fields means that none is selected.
    ansicht.OnInitialUpdate();
    EXPECT_EQ(ansicht.m_nArt, 0);
    EXPECT_EQ(ansicht.m_Layout.Spalten(), 1u);
    EXPECT_EQ(ansicht.m_Layout.Zeilen(), 1u);
    EXPECT_EQ(ansicht.m_nAuswahlSpalte, -1);
    EXPECT_EQ(ansicht.m_nAuswahlZeile, -1);
    EXPECT_EQ(ansicht.m_nAuswahlIndex, -1);
    EXPECT_EQ(leer.m_nAnsichten, 1u);
    EXPECT_FALSE(leer.IstGeaendert()) << "looking at a plan changes nothing its file holds";
}

TEST_F(CKorvintalViewTest, OpeningAPlanAndLayingItOutLeavesItUnmodified) {
    EXPECT_FALSE(doc->IstGeaendert());
    // Drawing measures the font and may lay out the table, but none of that may count as a change
    // to the plan.
    Zeichne();
    EXPECT_FALSE(doc->IstGeaendert());
}

// Both kinds of table drawn for the test school: the image has the window's size, the background
// has the kind's colour, every cell with entries shows them and every empty cell stays blank.
struct Tabellenfall {
    // 0 is the timetable and 1 the requirements; the names below are the sets whose members become
    // columns and rows.
    std::int32_t art;
    const char* spalten;
    const char* zeilen;
    QColor hintergrund;
    std::uint32_t eintraege;  // entries placed in the grid
};

class Tabellen : public test::Ansichtsschule, public ::testing::WithParamInterface<Tabellenfall> {};

TEST_P(Tabellen, BothKindsAreDrawnWithHeadersAndFilledCells) {
    const Tabellenfall& fall = GetParam();
    Lege(fall.art, fall.spalten, fall.zeilen);
    const QImage bild = Zeichne();
    ASSERT_EQ(bild.size(), ansicht->viewport()->size());
    EXPECT_EQ(Pixel(bild, bild.width() - 1, bild.height() - 1), fall.hintergrund) << "beyond the table";

    const std::int32_t lh = ansicht->m_nZeilenhoehe;
    const std::int32_t cw = ansicht->m_nZeichenbreite;
    EXPECT_GT(lh, 0);
    EXPECT_GT(cw, 0);
    // The upper band takes one line height plus 2 for each column level, the left band one
    // character width plus 4 for each row level. Both tables here have one level each way.
    const std::int32_t T = lh + 2;
    const std::int32_t L = cw + 4;
    // Right edge of the table: a column is ten character widths wide. It can lie outside the
    // window, so the header check is cut off at the image's width.
    const auto X = L + static_cast<std::int32_t>(ansicht->m_Layout.Spalten()) * 10 * cw;
    EXPECT_GT(Abweichend(bild, CRect(L + 1, 1, std::min(X, bild.width()), T - 1), fall.hintergrund), 20)
        << "column headers";
    EXPECT_GT(Abweichend(bild, CRect(1, T + 1, L - 1, std::min(bild.height(), T + 4 * lh)), fall.hintergrund), 10)
        << "row headers";

    std::uint32_t gezeigt = 0;
    for (std::uint32_t c = 0; c < ansicht->m_Layout.Spalten(); ++c) {
        for (std::uint32_t r = 0; r < ansicht->m_Layout.Zeilen(); ++r) {
            const Tabellenzelle& zelle = *ansicht->m_Layout.HoleZelle(c, r);
            const CRect R = Eintragsrechteck(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r), 0);
            // Cells that are not wholly inside the image are skipped. A filled cell skipped here
            // would be missing from the count below, so the window must be large enough for all
            // filled ones.
            if (R.bottom > bild.height() || R.right > bild.width()) continue;
            const CRect innen(R.left + 3, R.top + 3, R.right - 3, R.bottom - 3);
            if (zelle.Anzahl() == 0) {
                // An empty cell must not differ in a single pixel, while a filled one only has to
                // pass a threshold, since the exact number depends on how the font is drawn.
                EXPECT_EQ(Abweichend(bild, innen, fall.hintergrund), 0) << "empty cell " << c << "/" << r;
            } else {
                // Counts filled cells, one for each no matter how many entries it holds.
                ++gezeigt;
                EXPECT_GT(Abweichend(bild, innen, fall.hintergrund), 30) << "cell " << c << "/" << r;
            }
        }
    }
    EXPECT_EQ(gezeigt, fall.eintraege);
}

INSTANTIATE_TEST_SUITE_P(
    Ansicht, Tabellen,
    ::testing::Values(Tabellenfall{0, "Montag", "Unterstufe", kStundenplanfenster, 2},
                      Tabellenfall{1, "Unterstufe", "Alle Lehrer", kVorgabenfenster, 3}));

TEST_F(CKorvintalViewTest, TwoColumnLevelsGiveTwoHeaderStripsWithGroupsOfTheDeeperLevel) {
    // Level 0 is the class and level 1 the lesson. Three classes of six lessons give the 18
    // columns expected below.
    ansicht->m_Layout.horizontal = {Menge("Unterstufe").Id(), Menge("Montag").Id(), 0};
    ansicht->m_Layout.vertikal = {Menge("Alle Lehrer").Id(), 0, 0};
    // Wide enough for the seventh column line, which is sampled further down; the events must run
    // before the new size counts.
    ansicht->resize(1600, 400);
    test::LasseLaufen(5);
    ansicht->AktualisiereLayout(true);
    ASSERT_EQ(ansicht->m_Layout.Spalten(), 18u);
    const QImage bild = Zeichne();
    const std::int32_t lh = ansicht->m_nZeilenhoehe;
    const std::int32_t spalte = 10 * ansicht->m_nZeichenbreite;
    const std::int32_t L = ansicht->m_nZeichenbreite + 4;  // one row level
    const QColor schwarz(Qt::black);
    // The strips end at lh + 2 and at 2 x (lh + 2), the top band's lower edge.
    EXPECT_EQ(Pixel(bild, L + spalte / 2, lh + 2), schwarz);
    EXPECT_EQ(Pixel(bild, L + spalte / 2, 2 * (lh + 2)), schwarz);
    // A small patch inside column 3, just under the band and clear of the grid lines: a third
    // strip would leave marks in it.
    EXPECT_EQ(Abweichend(bild, CRect(L + 3 * spalte + 3, 2 * (lh + 2) + 3, L + 3 * spalte + 8, 2 * (lh + 2) + 8), kStundenplanfenster), 0)
        << "no further strip below the band";
    // A group of level 0 spans the six lessons below it: its line starts at the top of the band,
    // the lines between the lessons only in the second strip.
    ASSERT_GT(bild.width(), L + 6 * spalte);
    EXPECT_EQ(Pixel(bild, L + 6 * spalte, 2), schwarz);
    // One column further the same height is blank, since the second lesson belongs to the same
    // class; its line begins below lh + 2, in the second strip.
    EXPECT_EQ(Pixel(bild, L + spalte, 2), kStundenplanfenster);
    EXPECT_EQ(Pixel(bild, L + spalte, lh + 4), schwarz);
    // The left band is one strip wide.
    EXPECT_EQ(Pixel(bild, L, 2 * (lh + 2) + 3 * lh), schwarz);
}

TEST(SkaliereFarbe, ScalesEveryComponentByTheScore) {
    // Each component is multiplied by the score and divided by the maximum, with the fraction
    // dropped: 239 * 150 / 300 is 119.5 and gives 119. The full score keeps the colour and 0 gives
    // black.
    const COLORREF besser = RGB(0, 239, 0);
    EXPECT_EQ(SkaliereFarbe(besser, 300, 150), RGB(0, 119, 0));
    EXPECT_EQ(SkaliereFarbe(RGB(239, 0, 0), 300, 300), RGB(239, 0, 0));
    EXPECT_EQ(SkaliereFarbe(RGB(200, 100, 50), 300, 0), RGB(0, 0, 0));
    EXPECT_EQ(SkaliereFarbe(RGB(255, 255, 255), 300, 100), RGB(85, 85, 85));
}

// The frames of one entry by its state; the right edges are free of text.
struct Rahmenfall {
    const char* name;
    // In the cases below 1 is a collision and 3 adds the cross of an entry that cannot be placed.
    std::uint16_t marken;
    std::uint8_t geschuetzt;
    std::uint8_t hervorgehoben;
    bool ausgewaehlt;
    QColor innen;      // inner frame's right edge
    QColor aussen;     // outer frame's right edge
    bool kreuz;
    bool gelb;
};

class Rahmen : public test::Ansichtsschule, public ::testing::WithParamInterface<Rahmenfall> {};

TEST_P(Rahmen, AnEntryIsFramedByItsMarksProtectionHighlightAndSelection) {
    const Rahmenfall& fall = GetParam();
    // The cell Mo1 / 5a holds exactly one entry in the test school, so index 0 is the entry whose
    // state is set.
    const std::int32_t c = Spalte("Mo1");
    const std::int32_t r = Zeile("5a");
    ASSERT_GE(c, 0);
    ASSERT_GE(r, 0);
    Tabellenzelle& zelle = *ansicht->m_Layout.HoleZelle(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(r));
    ASSERT_EQ(zelle.Anzahl(), 1u);
    // A reference into the plan: the setters below change the stored entry itself, and no rebuild
    // is needed because its place in the table stays the same.
    Eintragsbasis& eintrag = *doc->Plan().Stundenplanspeicher().Finde(zelle.EintragsId(0));
    // The marks are working data of the last check; the drawing takes them as they stand.
    eintrag.SetzeKonfliktmarken(fall.marken);
    eintrag.SetzeGeschuetzt(fall.geschuetzt);
    eintrag.SetzeHervorhebung(fall.hervorgehoben);
    *doc->Auswahl(0) = fall.ausgewaehlt ? eintrag.Id() : 0;

    const QImage bild = Zeichne();
    const CRect R = Eintragsrechteck(c, r, 0);
    // An entry is two line heights tall, so one line height below its top is the middle, away from
    // the corners where frame lines and diagonals meet.
    const std::int32_t mitte = R.top + ansicht->m_nZeilenhoehe;
    // The two frames lie side by side: the inner one 3 pixels from the right edge, the outer one
    // 2.
    EXPECT_EQ(Pixel(bild, R.right - 3, mitte), fall.innen);
    EXPECT_EQ(Pixel(bild, R.right - 2, mitte), fall.aussen);
    // A point of the diagonal from the top-left to the bottom-right corner, right of the text.
    const CRect innen(R.left + 1, R.top + 1, R.right - 2, R.bottom - 2);
    // Three quarters of the way along the diagonal. For an inner area of 97 by 31 pixels starting
    // at 1, 1 this gives x = 1 + 72 = 73 and y = 1 + 72 * 31 / 97 = 24.
    const std::int32_t x = innen.left + (innen.right - innen.left) * 3 / 4;
    const std::int32_t y = innen.top + (x - innen.left) * (innen.bottom - innen.top) / (innen.right - innen.left);
    bool schwarz = false;
    // One pixel above and below also counts, since the drawn line may be rounded differently from
    // this calculation.
    for (std::int32_t dy = -1; dy <= 1; ++dy) schwarz = schwarz || Pixel(bild, x, y + dy) == QColor(Qt::black);
    EXPECT_EQ(schwarz, fall.kreuz);
    // The pixel just inside the inner frame shows the filling, which is yellow for a highlighted
    // entry.
    EXPECT_EQ(Pixel(bild, R.right - 4, mitte) == QColor(255, 255, 0), fall.gelb);
}

// The timetable's background inverted, each component taken from 255: 224, 224, 255 becomes 31,
// 31, 0. The selected case expects it at both edges, so neither the collision nor the protection
// colour shows there.
const QColor kInvertiert(31, 31, 0);
INSTANTIATE_TEST_SUITE_P(
    Ansicht, Rahmen,
    ::testing::Values(Rahmenfall{"gewoehnlich", 0, 0, 0, false, Qt::white, Qt::black, false, false},
                      Rahmenfall{"Kollision", 1, 0, 0, false, QColor(255, 0, 0), Qt::black, false, false},
                      Rahmenfall{"unbesetzbar", 3, 0, 0, false, QColor(255, 0, 0), Qt::black, true, false},
                      Rahmenfall{"geschuetzt", 0, 1, 0, false, QColor(0, 0, 255), Qt::black, false, false},
                      Rahmenfall{"Kollision geht vor", 1, 1, 0, false, QColor(255, 0, 0), Qt::black, false, false},
                      Rahmenfall{"hervorgehoben", 0, 0, 1, false, Qt::white, Qt::black, false, true},
                      Rahmenfall{"ausgewaehlt", 3, 1, 1, true, kInvertiert, kInvertiert, false, false}),
    [](const ::testing::TestParamInfo<Rahmenfall>& info) {
        // Test names may hold letters, digits and underscores, so the spaces are replaced:
        // \"Kollision geht vor\" becomes Kollision_geht_vor.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(CKorvintalViewTest, ProtectedEntriesAreFramedInThePlansColour) {
    Eintragsbasis& eintrag = *doc->Plan().Stundenplanspeicher().Finde(
        ansicht->m_Layout.HoleZelle(static_cast<std::uint32_t>(Spalte("Mo1")), static_cast<std::uint32_t>(Zeile("5a")))->EintragsId(0));
    // A collision takes precedence over protection, so a mark left on the entry would turn the
    // frame red and hide the colour under test.
    eintrag.SetzeKonfliktmarken(0);
    eintrag.SetzeGeschuetzt(1);
    // The settings are copied, changed and set back as a whole, which keeps the colours not named
    // here.
    Farbeinstellungen farben = doc->Plan().Farben();
    farben.schuetzen = Farbe(0, 128, 64);
    farben.stundenplanfenster = Farbe(250, 250, 200);
    doc->Plan().SetzeFarben(farben);
    // No rebuild in between: new colours take effect with the next drawing.
    const QImage bild = Zeichne();
    const CRect R = Eintragsrechteck(Spalte("Mo1"), Zeile("5a"), 0);
    EXPECT_EQ(Pixel(bild, R.right - 3, R.top + ansicht->m_nZeilenhoehe), QColor(0, 128, 64));
    EXPECT_EQ(Pixel(bild, bild.width() - 1, bild.height() - 1), QColor(250, 250, 200));
}

TEST_F(CKorvintalViewTest, ASelectedCellWithoutEntryIsInvertedOverItsWholeHeight) {
    const std::int32_t c = Spalte("Mo4");
    const std::int32_t r = Zeile("6a");
    // Set directly, as a click on the empty cell would have to leave it; there is no entry whose
    // id could be selected.
    ansicht->m_nAuswahlSpalte = c;
    ansicht->m_nAuswahlZeile = r;
    const QImage bild = Zeichne();
    const CRect R = Eintragsrechteck(c, r, 0);
    // A grid row has one sub-row more than the fullest cell has entries, and each sub-row is two
    // line heights. If the fullest cell holds one entry, the row is four line heights tall.
    const std::int32_t hoehe = 2 * ansicht->m_nZeilenhoehe * static_cast<std::int32_t>(ansicht->m_Layout.GroessteZelle() + 1);
    EXPECT_EQ(Abweichend(bild, CRect(R.left + 2, R.top + 2, R.right - 2, R.top + hoehe - 2), kInvertiert), 0);
}

TEST_F(CKorvintalViewTest, NothingIsDrawnWhileAChangeIsPropagating) {
    // Between these two calls the plan may be half changed, so drawing must leave the image alone.
    // They belong in pairs; without the second the view would stay blank.
    doc->Plan().Zustand().BeginneAktualisierung();
    // The image starts out magenta, a colour the view does not use here, so one drawn pixel would
    // be noticed.
    const QImage bild = Zeichne(Qt::magenta);
    doc->Plan().Zustand().BeendeAktualisierung();
    EXPECT_EQ(Abweichend(bild, CRect(0, 0, bild.width(), bild.height()), Qt::magenta), 0);
}

TEST_F(CKorvintalViewTest, ThePlansFontSetsTheLineHeightAndTheCharacterWidth) {
    // Draws once with the default font, so there are measurements to compare with.
    Zeichne();
    const std::int32_t zeile = ansicht->m_nZeilenhoehe;
    const std::int32_t zeichen = ansicht->m_nZeichenbreite;
    Schriftsatz schrift{};
    const std::int32_t hoehe = -40;  // character height 40 pixels
    // The height is stored with its lowest byte first: -40 is 0xFFFFFFD8, so the bytes are 216,
    // 255, 255, 255. The negative sign means the height of the characters without the internal
    // leading.
    for (std::size_t i = 0; i < 4; ++i) schrift[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(hoehe) >> (8 * i));
    // The weight follows in the same byte order: 144 + 1 * 256 = 400.
    schrift[16] = 144;  // weight 400
    schrift[17] = 1;
    doc->Plan().SetzeSchrift(schrift);
    Zeichne();
    EXPECT_GE(ansicht->m_nZeilenhoehe, 44);
    EXPECT_GT(ansicht->m_nZeilenhoehe, zeile);
    EXPECT_GT(ansicht->m_nZeichenbreite, zeichen);
}

TEST_F(CKorvintalViewTest, TheLayoutIsRebuiltOnceTheChangeCounterMoves) {
    const std::int32_t c = Spalte("Mo3");
    const std::int32_t r = Zeile("5a");
    Stundenplan& stundenplan = doc->Plan().Stundenplanspeicher();
    // The entry goes straight into the timetable, past the document, so the change counter stays
    // where it is and the view keeps its old table.
    const std::uint32_t id = stundenplan.Neu(0);
    for (const char* name : {"Mo3", "5a", "E", "BEC"}) stundenplan.NeuesMitglied(id, Menge(name).Id(), 1, 0);
    // Fetches the cell at each call, because a pointer taken before the rebuild could refer to the
    // old table.
    auto zelle = [&] { return ansicht->m_Layout.HoleZelle(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(r)); };
    EXPECT_EQ(zelle()->Anzahl(), 0u) << "no rebuild before the document says it changed";

    // Moves the counter; the update that follows lets the view compare it with m_nStand and
    // rebuild.
    doc->MerkeAenderung(id);
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(ansicht->m_nStand, doc->Plan().Zustand().Aenderungszaehler());
    ASSERT_EQ(zelle()->Anzahl(), 1u);
    EXPECT_EQ(zelle()->EintragsId(0), id);
    const QImage bild = Zeichne();
    const CRect R = Eintragsrechteck(c, r, 0);
    EXPECT_GT(Abweichend(bild, CRect(R.left + 3, R.top + 3, R.right - 3, R.bottom - 3), kStundenplanfenster), 30);
}

TEST_F(CKorvintalViewTest, SwitchingToTheRequirementsClearsTheirSelectionAndRebuildsWithoutAChange) {
    *doc->Auswahl(1) = 4711;
    *doc->Auswahl(0) = 815;
    // Both slots were given a value above, so it is visible which one the switch clears: 4711 in
    // slot 1 goes, 815 in slot 0 stays.
    ansicht->OnVorgabenfenster();
    EXPECT_EQ(ansicht->m_nArt, 1);
    EXPECT_EQ(*doc->Auswahl(1), 0u);
    EXPECT_EQ(*doc->Auswahl(0), 815u) << "the timetable's selection is not the requirements'";
    EXPECT_EQ(ansicht->m_Layout.Quelle(), &doc->Plan().Vorgaben());
    // The change counter has not moved, but the table now reads from another source, so the old
    // layout would show the wrong entries.
    EXPECT_TRUE(ansicht->m_Layout.HatGueltigenAufbau()) << "built for the requirements at once";
    // Switching back clears the timetable's slot in the same way.
    ansicht->OnErgebnisfenster();
    EXPECT_EQ(*doc->Auswahl(0), 0u);
    EXPECT_EQ(ansicht->m_Layout.Quelle(), &doc->Plan().Stundenplanspeicher());
}

TEST_F(CKorvintalViewTest, EditingTheSetsRebuildsEveryViewEvenWithoutAChange) {
    // Attached to the fixture's document but local to the test, so it is gone before that document
    // is.
    CKorvintalView zweite;
    doc->AddView(&zweite);
    zweite.OnInitialUpdate();
    const std::uint32_t zaehler = doc->Plan().Zustand().Aenderungszaehler();
    ansicht->OnGruppenstrukturEditieren();
    // The counter goes up by one although nothing was edited, and this is what makes the second
    // view rebuild at the update below.
    EXPECT_EQ(doc->Plan().Zustand().Aenderungszaehler(), zaehler + 1);
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(zweite.m_nStand, zaehler + 1);
    EXPECT_EQ(ansicht->m_nStand, zaehler + 1);
}

// The scroll geometry: a step keeps a bar below 10,001 positions, and the first column and
// sub-row are pulled back so that the window never shows more than the table's end.
struct Geometriefall {
    std::uint32_t spalten, unterzeilen, groessteZelle;
    std::int32_t breite, hoehe;
    std::uint32_t ersteSpalte, ersteUnterzeile;
    // In the order column step, sub-row step, horizontal and vertical positions, first column,
    // first sub-row.
    CKorvintalView::Rollgeometrie erwartet;
};

TEST(Rollgeometrie, StepsPositionsAndTheFirstColumnAndSubRowFollowTheTable) {
    // Character width 10 (a column is 100 pixels) and line height 17 (a sub-row is 34 pixels).
    const std::vector<Geometriefall> faelle = {
        // 25,000 columns, 1 visible: step 3, 8,334 positions; the last position shows column 24,999.
        {25000, 2, 1, 151, 500, 24999, 0, {3, 1, 8334, 1, 24999, 0}},
        // 25 columns, 7 visible: the first column is brought back from 19 to 18.
        {25, 2, 1, 750, 500, 19, 0, {1, 1, 19, 1, 18, 0}},
        {25, 2, 1, 750, 500, 18, 0, {1, 1, 19, 1, 18, 0}},
        // As many visible columns as there are: the table starts at its first column.
        {7, 2, 1, 750, 500, 3, 0, {1, 1, 1, 1, 0, 0}},
        {5, 2, 1, 750, 500, 3, 0, {1, 1, 1, 1, 0, 0}},
        // Rows: 40 grid rows of 2 sub-rows in a window of 4 whole grid rows (8 sub-rows).
        {3, 80, 1, 750, 300, 0, 79, {1, 1, 1, 73, 0, 72}},
        {3, 80, 1, 750, 300, 0, 10, {1, 1, 1, 73, 0, 10}},
        // A tall table: 30,000 sub-rows need a step of 4.
        {3, 30000, 1, 750, 300, 0, 0, {1, 4, 1, 7499, 0, 0}},
    };
    // Positions are what does not fit plus one, divided by the step and rounded up: 25 columns
    // with 7 visible give 19, 80 sub-rows with 8 visible give 73, and 30,000 sub-rows at step 4
    // give 29,993 / 4, rounded up to 7,499.
    for (const Geometriefall& f : faelle) {
        // The first column and sub-row passed in are wishes. The result holds them back at the
        // last useful start, so 79 becomes 72 with 8 of 80 sub-rows visible.
        const auto g = CKorvintalView::BerechneRollgeometrie(f.spalten, f.unterzeilen, f.groessteZelle, f.breite,
                                                             f.hoehe, 10, 17, f.ersteSpalte, f.ersteUnterzeile);
        SCOPED_TRACE(testing::Message() << f.spalten << " columns, " << f.unterzeilen << " sub-rows");
        EXPECT_EQ(g.spaltenschritt, f.erwartet.spaltenschritt);
        EXPECT_EQ(g.unterzeilenschritt, f.erwartet.unterzeilenschritt);
        EXPECT_EQ(g.hPositionen, f.erwartet.hPositionen);
        EXPECT_EQ(g.vPositionen, f.erwartet.vPositionen);
        EXPECT_EQ(g.ersteSpalte, f.erwartet.ersteSpalte);
        EXPECT_EQ(g.ersteUnterzeile, f.erwartet.ersteUnterzeile);
    }
}

// The scroll requests on a window of exactly 750 pixels (7 columns of 100 pixels) over 25 columns.
TEST_F(CKorvintalViewTest, ScrollRequestsMoveByLinesPagesAndTheReleasedThumb) {
    // The difference between the view and its viewport is what frame and scroll bar take up; added
    // to 750 it gives the viewport exactly that width.
    ansicht->resize(ansicht->width() - ansicht->viewport()->width() + 750, ansicht->height());
    test::LasseLaufen(5);
    ASSERT_EQ(ansicht->viewport()->width(), 750);
    // Fixes a column at 100 pixels whatever the font. The left band takes 14, and the 736 pixels
    // left hold seven whole columns.
    ansicht->m_nZeichenbreite = 10;
    struct Fall {
        std::uint32_t spalten, schritt, positionen, erste, code, position, danach;
    };
    // A page is seven columns and is taken only if it fits: 12 goes to 19, but 18 + 7 would reach
    // 25, the number of columns. To the left 8 goes to 1, while 7 stays. A released thumb is
    // multiplied by the step, 8,333 * 3 = 24,999, and a position past the last one gives 0.
    const std::vector<Fall> faelle = {
        {25, 1, 19, 18, SB_LINERIGHT, 0, 19},  // taken back by the next layout update
        {25, 1, 19, 12, SB_PAGERIGHT, 0, 19},
        {25, 1, 19, 18, SB_PAGERIGHT, 0, 18},  // a page that does not fit whole does nothing
        {25, 1, 19, 24, SB_LINERIGHT, 0, 24},
        {25, 1, 19, 0, SB_LINELEFT, 0, 0},
        {25, 1, 19, 8, SB_PAGELEFT, 0, 1},
        {25, 1, 19, 7, SB_PAGELEFT, 0, 7},
        {25, 1, 19, 5, SB_THUMBTRACK, 2, 5},   // dragging does not scroll
        {25000, 3, 8334, 0, SB_THUMBPOSITION, 8333, 24999},
        {25000, 3, 8334, 0, SB_THUMBPOSITION, 8334, 0},
    };
    for (const Fall& f : faelle) {
        // The handler works from these fields, so each case sets all four and owes nothing to the
        // one before.
        ansicht->m_nSpalten = f.spalten;
        ansicht->m_nSpaltenschritt = f.schritt;
        ansicht->m_nHPositionen = f.positionen;
        ansicht->m_nErsteSpalte = f.erste;
        ansicht->OnHScroll(f.code, f.position);
        EXPECT_EQ(ansicht->m_nErsteSpalte, f.danach) << "code " << f.code << " from " << f.erste;
    }

    // Sub-rows in one grid row. A page up takes n + 1 to 1, a second one does nothing because less
    // than a page is left, and a line up then reaches 0.
    const std::uint32_t n = ansicht->m_Layout.GroessteZelle() + 1;
    ansicht->m_nUnterzeilen = 10 * n;
    ansicht->m_nErsteUnterzeile = n + 1;
    ansicht->OnVScroll(SB_PAGEUP, 0);
    EXPECT_EQ(ansicht->m_nErsteUnterzeile, 1u);
    ansicht->OnVScroll(SB_PAGEUP, 0);
    EXPECT_EQ(ansicht->m_nErsteUnterzeile, 1u);
    ansicht->OnVScroll(SB_LINEUP, 0);
    EXPECT_EQ(ansicht->m_nErsteUnterzeile, 0u);
    ansicht->OnVScroll(SB_PAGEDOWN, 0);
    EXPECT_EQ(ansicht->m_nErsteUnterzeile, n);
}

TEST_F(CKorvintalViewTest, TheScrollBarsFollowTheLayout) {
    Lege(0, "Montag", "Unterstufe");
    // Less the left band of 14 pixels, 237 remain, enough for two whole columns of 100.
    ansicht->resize(ansicht->width() - ansicht->viewport()->width() + 251, ansicht->height());
    test::LasseLaufen(5);
    ansicht->m_nZeichenbreite = 10;  // two columns of 100 pixels are visible
    ansicht->m_nErsteSpalte = 3;
    ansicht->AktualisiereLayout(false);
    // Monday's six lessons with two visible give 6 - 2 + 1 = 5 positions, numbered 0 to 4. The
    // first column 3 lies within them and stays.
    EXPECT_EQ(ansicht->m_nHPositionen, 5u);
    EXPECT_EQ(ansicht->horizontalScrollBar()->maximum(), 4);
    EXPECT_EQ(ansicht->GetScrollPos(SB_HORZ), 3);
    // Goes through the scroll bar itself, not the handler, and so proves that the two are
    // connected and that bar and field agree afterwards.
    ansicht->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ansicht->m_nErsteSpalte, 4u);
    EXPECT_EQ(ansicht->GetScrollPos(SB_HORZ), 4);
}

TEST_F(CKorvintalViewTest, APaintEventDrawsTheViewIntoItsWindow) {
    // Grabbing the viewport makes it paint itself, so this covers the way from the paint event to
    // the drawing, which the tests using Zeichne do not rely on.
    const QImage bild = ansicht->viewport()->grab().toImage();
    EXPECT_EQ(bild.size(), ansicht->viewport()->size());
    EXPECT_EQ(Pixel(bild, bild.width() - 1, bild.height() - 1), kStundenplanfenster);
    const CRect R = Eintragsrechteck(Spalte("Mo1"), Zeile("5a"), 0);
    EXPECT_GT(Abweichend(bild, CRect(R.left + 3, R.top + 3, R.right - 3, R.bottom - 3), kStundenplanfenster), 30);
}

}  // namespace
}  // namespace korvintal
