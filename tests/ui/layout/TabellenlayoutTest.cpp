/*
 * Builds table grids from a store of entries and checks where the entries land, what the cell
 * texts say, how pages, highlights and the conflict location come out, and which definitions the
 * build corrects. A typical test fills the shared school's stores, sets the levels of a layout and
 * builds it through the fixture, which passes in the stamp of the last build and then moves it on.
 * When the plan is exactly one recorded change ahead of that stamp, the layout may update its
 * cells in place. The later tests compare such a grid, as text, with a full build by a fresh
 * layout on the same store.
 */
#include "ui/layout/Tabellenlayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/layout/Layoutschule.h"

namespace korvintal {
namespace {

class TabellenlayoutTest : public ::testing::Test {
protected:
    // Builds as the view does: with the stamp of its last build, which it then moves on.
    void Baue(Tabellenlayout& layout, Eintragsspeicher& quelle) {
        layout.SetzeQuelle(&quelle, &s.plan);
        // The layout works out from this stamp how many recorded changes it is behind. Since the
        // stamp is moved on after the build, one MerkeAenderung before the next call leaves it one
        // behind, and two leave it two behind.
        layout.BaueTabelle(stand);
        stand = s.Stand();
    }

    // A fresh layout with the same definition and positions, built in full on the same store (once
    // to learn the level counts, so that the positions are not taken back, then at the positions).
    std::string VollerAufbau(const Tabellenlayout& vorlage, Eintragsspeicher& quelle) {
        Tabellenlayout frisch;
        // Assigns only the base part, that is, the definition and positions; the cells of the
        // layout under test are not carried over, so nothing it kept can hide a difference.
        static_cast<Ansichtsbasis&>(frisch) = vorlage;
        frisch.SetzeQuelle(&quelle, &s.plan);
        // Both builds run on the caller's store, whose entries hold the highlight marks
        // themselves. A call therefore sets these marks anew for all layouts on that store.
        frisch.BaueTabelle(0);
        frisch.SetzeSeitenposition(vorlage.Seitenposition());
        frisch.SetzeHilightposition(vorlage.Hilightposition());
        frisch.BaueTabelle(0);
        return Raster(frisch);
    }

    // The ids of the entries in cell (spalte, zeile).
    static std::vector<std::uint32_t> Ids(Tabellenlayout& layout, std::uint32_t spalte, std::uint32_t zeile) {
        std::vector<std::uint32_t> ids;
        Tabellenzelle* zelle = layout.HoleZelle(spalte, zeile);
        for (std::uint32_t i = 0; i < zelle->Anzahl(); ++i) ids.push_back(zelle->EintragsId(i));
        return ids;
    }

    Layoutschule s;
    // The counter value after the last build through Baue, 0 before the first. It belongs to the
    // fixture and not to a layout, so a test with several layouts passes each new one the stamp of
    // its predecessor's build; having no build of its own yet, the new one is still built in full.
    std::uint32_t stand = 0;
};

TEST_F(TabellenlayoutTest, ANewLayoutHasOneEmptyRowAndNoConflict) {
    Tabellenlayout layout;
    // There are no columns or rows before the first build; even an empty definition has 1 x 1
    // cells after it.
    EXPECT_EQ(layout.Spalten(), 0u);
    EXPECT_EQ(layout.Zeilen(), 0u);
    EXPECT_EQ(layout.GroessteZelle(), 10u);
    EXPECT_EQ(layout.Konfliktzeile(), -1);
    EXPECT_EQ(layout.Konfliktindex(), -1);
    EXPECT_FALSE(layout.HatGueltigenAufbau());
}

TEST_F(TabellenlayoutTest, AnEmptyDefinitionPutsEveryEntryIntoOneCell) {
    const std::uint32_t a = s.EintragAus({"Mo1", "MÜL", "5a"});
    const std::uint32_t b = s.EintragAus({"Di2", "SCH"});
    Tabellenlayout layout;
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.Spalten(), 1u);
    EXPECT_EQ(layout.Zeilen(), 1u);
    // Newest first, as the store runs.
    EXPECT_EQ(Ids(layout, 0, 0), (std::vector<std::uint32_t>{b, a}));
    // Index 1 is the older entry a. Its three members are split two to the first line and one to
    // the second, in the order they were added, as no header or page says any of them already.
    EXPECT_EQ(layout.HoleZelle(0, 0)->ErsteZeile(1), "Mo1 MÜL ");
    EXPECT_EQ(layout.HoleZelle(0, 0)->ZweiteZeile(1), "5a ");
    EXPECT_EQ(layout.GroessteZelle(), 2u);
    EXPECT_TRUE(layout.HatGueltigenAufbau());
}

// One case of the test below: the set names on the three levels before a build, and where the
// build must have moved them. The same case is applied to columns and rows.
struct Verdichtung {
    std::array<const char*, 3> vorher;
    std::array<const char*, 3> nachher;
};

TEST_F(TabellenlayoutTest, ColumnAndRowLevelsMoveUpOverEmptyLevels) {
    const std::vector<Verdichtung> faelle = {
        {{"", "Unterstufe", "Sprachen"}, {"Unterstufe", "Sprachen", ""}},
        {{"", "", "Sprachen"}, {"Sprachen", "", ""}},
        {{"Unterstufe", "", "Sprachen"}, {"Unterstufe", "Sprachen", ""}},
    };
    auto ids = [&](const std::array<const char*, 3>& namen) {
        std::array<std::uint32_t, 3> r{};
        // A level without a name becomes id 0, which the definition reads as "no set".
        for (int k = 0; k < 3; ++k) r[k] = *namen[k] ? s.Id(namen[k]) : 0;
        return r;
    };
    for (const Verdichtung& fall : faelle) {
        Tabellenlayout layout;
        layout.horizontal = ids(fall.vorher);
        layout.vertikal = ids(fall.vorher);
        Baue(layout, s.stundenplan);
        EXPECT_EQ(layout.horizontal, ids(fall.nachher)) << fall.vorher[0] << fall.vorher[1];
        EXPECT_EQ(layout.vertikal, ids(fall.nachher));
        // The number of columns is the product of the member counts on the levels in use. The
        // first and third case end with two levels filled, so 3 * 2 = 6; the second ends with
        // "Sprachen" alone, so 2. A gap counts as no factor at all, not as a factor of 0.
        const std::uint32_t erwartet = fall.nachher[1][0] ? 3u * 2u : 2u;  // Unterstufe 3, Sprachen 2
        EXPECT_EQ(layout.Spalten(), erwartet);
        EXPECT_EQ(layout.Zeilen(), erwartet);
    }
}

TEST_F(TabellenlayoutTest, StaleAndAllOnesSetIdsOfTheDefinitionBecomeNoSet) {
    Tabellenlayout layout;
    layout.horizontal = {0xFFFFFFFFu, 0, 0};
    layout.auswahl = {0x7A7A7A7Au, 0, 0};
    layout.hilight = {0, 0xFFFFFFFFu, 0};
    // The build writes the correction back into the definition itself, so the ids are read from
    // the layout's own fields afterwards. With its only column level cleared, the grid is back to
    // a single column.
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.horizontal[0], 0u);
    EXPECT_EQ(layout.auswahl[0], 0u);
    EXPECT_EQ(layout.hilight[1], 0u);
    EXPECT_EQ(layout.Spalten(), 1u);
}

// Columns: the three classes of "Unterstufe"; rows: the four teachers of "Alle Lehrer".
TEST_F(TabellenlayoutTest, AnEntryStandsInEveryCellWhoseMembersItRelatesTo) {
    // A member counts for a header also when it is a set containing it. "Klassen 5" covers two of
    // the three classes, so with the one teacher SCH this entry stands in 2 * 1 = 2 cells. The
    // next one has one class and all four teachers, so 1 * 4 = 4 cells. The third has a teacher
    // but no class and fits no column.
    const std::uint32_t zweiKlassen = s.EintragAus({"Klassen 5", "SCH"});
    const std::uint32_t alleLehrer = s.EintragAus({"6a", "Alle Lehrer"});
    const std::uint32_t keineKlasse = s.EintragAus({"D", "MÜL"});
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    layout.vertikal = {s.Id("Alle Lehrer"), 0, 0};
    Baue(layout, s.stundenplan);
    ASSERT_EQ(layout.Spalten(), 3u);
    ASSERT_EQ(layout.Zeilen(), 4u);

    // The row of SCH is looked up by name, so the test does not depend on the order of the
    // teachers. The start value 4 is one past the last row and makes the assertion below fail if
    // the name is not found.
    std::uint32_t sch = 4;
    for (std::uint32_t z = 0; z < 4; ++z) {
        if (layout.Mitglieder(Tabellenlayout::kZeilen, 0)[z]->Name() == "SCH") sch = z;
    }
    ASSERT_LT(sch, 4u);
    std::uint32_t zweiKlassenZellen = 0;
    std::uint32_t alleLehrerZellen = 0;
    for (std::uint32_t sp = 0; sp < 3; ++sp) {
        const std::string klasse = layout.Mitglieder(Tabellenlayout::kSpalten, 0)[sp]->Name();
        for (std::uint32_t z = 0; z < 4; ++z) {
            for (const std::uint32_t id : Ids(layout, sp, z)) {
                EXPECT_NE(id, keineKlasse) << "an entry related to no class stands nowhere";
                if (id == zweiKlassen) {
                    ++zweiKlassenZellen;
                    EXPECT_EQ(z, sch);
                    EXPECT_NE(klasse, "6a");
                }
                if (id == alleLehrer) {
                    ++alleLehrerZellen;
                    EXPECT_EQ(klasse, "6a");
                }
            }
        }
    }
    EXPECT_EQ(zweiKlassenZellen, 2u);
    EXPECT_EQ(alleLehrerZellen, 4u);
}

TEST_F(TabellenlayoutTest, TheCellTextsNameFirstWhatTheHeadersDoNotSay) {
    // The class stands between the other two members here, yet it must move to the end of the
    // text, because the column header already names it.
    s.Vorgabe(3, {s.mathematik.Id(), s.Id("5a"), s.raum12.Id()});
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    Baue(layout, s.vorgaben);
    ASSERT_EQ(layout.Mitglieder(Tabellenlayout::kSpalten, 0)[0]->Name(), "5a");
    Tabellenzelle* zelle = layout.HoleZelle(0, 0);
    ASSERT_EQ(zelle->Anzahl(), 1u);
    // The leading "3:" is the number of lessons of the requirement. Names are cut to four
    // characters, so "Mathematik" gives "Math" and "Raum 12" gives "Raum". These two fill the
    // first line, and 5a is left for the second.
    EXPECT_EQ(zelle->ErsteZeile(0), "3:Math Raum ");
    EXPECT_EQ(zelle->ZweiteZeile(0), "5a ");
    EXPECT_EQ(layout.HoleZelle(1, 0)->Anzahl(), 0u);
    EXPECT_EQ(layout.HoleZelle(2, 0)->Anzahl(), 0u);
}

TEST_F(TabellenlayoutTest, MembersThatNameNoSetTakePartInNothing) {
    // Of the six member ids, the separator 0 and the id without a set are passed over and take no
    // place in the text. The remaining four fill two lines of two, in their order.
    s.Eintrag({0, s.Id("5a"), 0x7A7A7A7Au, s.Id("MÜL"), s.Id("Mo1"), s.Id("R101")});
    Tabellenlayout layout;
    Baue(layout, s.stundenplan);
    Tabellenzelle* zelle = layout.HoleZelle(0, 0);
    ASSERT_EQ(zelle->Anzahl(), 1u);
    EXPECT_EQ(zelle->ErsteZeile(0), "5a MÜL ");
    EXPECT_EQ(zelle->ZweiteZeile(0), "Mo1 R101 ");
}

// Page level: the six lessons of "Montag" (a criterion set).
TEST_F(TabellenlayoutTest, EachPageShowsTheEntriesOfItsMemberAndAPositionPastTheEndStartsOver) {
    Tabellenlayout layout;
    layout.auswahl = {s.Id("Montag"), 0, 0};
    // Expanding the level makes a page of each member of the set, where the set as a whole would
    // otherwise be one page.
    layout.auswahlErweitern = {1, 0, 0};
    std::vector<std::uint32_t> ids;
    // This build comes before there are any entries, because Mitglieder gives the page members
    // used below only once the layout has resolved its levels.
    Baue(layout, s.stundenplan);
    for (std::uint32_t j = 0; j < 6; ++j) {
        ids.push_back(s.Eintrag({layout.Mitglieder(Tabellenlayout::kAuswahl, 0)[j]->Id(), s.Id("5a")}));
    }
    // Belongs to no member of "Montag" and so must not turn up on any of the six pages.
    s.EintragAus({"Di1", "5b"});
    for (std::uint32_t j = 0; j < 6; ++j) {
        layout.SetzeSeitenposition(j);
        Baue(layout, s.stundenplan);
        EXPECT_EQ(Ids(layout, 0, 0), (std::vector<std::uint32_t>{ids[j]})) << "page " << j;
        EXPECT_EQ(layout.Seitenbeschriftung(0), layout.Mitglieder(Tabellenlayout::kAuswahl, 0)[j]->Name());
    }
    // Valid positions are 0 to 5, so 6 is the first one past the end. The build sets it back to 0
    // and shows the first page again.
    layout.SetzeSeitenposition(6);
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.Seitenposition(), 0u);
    EXPECT_EQ(Ids(layout, 0, 0), (std::vector<std::uint32_t>{ids[0]}));
}

TEST_F(TabellenlayoutTest, AnUnexpandedPageLevelShowsTheEntriesOfTheSetItself) {
    // This entry is on the page through an element of "Montag", the next one through the set
    // itself; both count as entries of the page.
    const std::uint32_t mo = s.EintragAus({"Mo3", "5a"});
    const std::uint32_t tag = s.EintragAus({"Montag", "6a"});
    s.EintragAus({"Di3", "5b"});
    Tabellenlayout layout;
    layout.auswahl = {s.Id("Montag"), 0, 0};
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.Anzahl(Tabellenlayout::kAuswahl, 0), 1u);
    EXPECT_EQ(layout.Seitenbeschriftung(0), "Montag");
    EXPECT_EQ(Ids(layout, 0, 0), (std::vector<std::uint32_t>{tag, mo}));
    // The page member is said by the page, so it comes last.
    EXPECT_EQ(layout.HoleZelle(0, 0)->ErsteZeile(1), "5a Mo3 ");
}

TEST_F(TabellenlayoutTest, HighlightsTheEntriesOfTheCurrentHighlightMember) {
    const std::uint32_t mul = s.EintragAus({"Mo1", "MÜL"});
    const std::uint32_t sch = s.EintragAus({"Mo2", "SCH"});
    Tabellenlayout layout;
    layout.hilight = {s.Id("MÜL"), 0, 0};
    Baue(layout, s.stundenplan);
    // The mark is kept on the entry in the store, not in a cell, and the build also writes the 0
    // of entries that do not match.
    EXPECT_EQ(s.stundenplan.Finde(mul)->Hervorhebung(), 1);
    EXPECT_EQ(s.stundenplan.Finde(sch)->Hervorhebung(), 0);
    EXPECT_EQ(Ids(layout, 0, 0).size(), 2u) << "the highlight does not decide the placement";
}

TEST_F(TabellenlayoutTest, TheConflictLocationIsTheLastPlacedEntryWithConflictMarks) {
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.Konfliktspalte(), -1);
    // Two lessons of 5b with the same teacher in the same time unit collide.
    s.EintragAus({"Mo1", "5b", "SCH"});
    // Shares neither class nor teacher with the colliding pair. It stands in column 0, so it takes
    // no index in the cell of 5b.
    s.EintragAus({"Mo2", "5a", "MÜL"});
    const std::uint32_t zweite = s.EintragAus({"Mo1", "5b", "SCH"});
    // The three entries were added without MerkeAenderung, so the stamp does not announce them;
    // this build must still place them all.
    Baue(layout, s.stundenplan);
    // Column 1 is 5b. Placement runs from newest to oldest: the second lesson gets index 0, then
    // the first one gets index 1 and, being the last with a conflict, overwrites the location
    // noted before.
    ASSERT_EQ(layout.Konfliktspalte(), 1);
    EXPECT_EQ(layout.Konfliktzeile(), 0);
    ASSERT_EQ(layout.Konfliktindex(), 1) << "newest first: the older of the two is placed last";
    EXPECT_NE(Ids(layout, 1, 0)[1], zweite);
}

TEST_F(TabellenlayoutTest, AGridBeyondTheCellBudgetFallsBackToPagesAndHighlights) {
    Set& spalten = s.Label("Spalten");
    Set& zeilen = s.Label("Zeilen");
    // Gives 700 * 700 = 490,000 cells, more than a layout will build. It then drops both the
    // column and the row levels and keeps pages and highlights, so the entry ends up in the single
    // cell that is left.
    for (int i = 0; i < 700; ++i) {
        s.mengen.MacheZuElement(s.Label("s"), spalten);
        s.mengen.MacheZuElement(s.Label("z"), zeilen);
    }
    s.EintragAus({"Mo1", "5a"});
    Tabellenlayout layout;
    layout.horizontal = {spalten.Id(), 0, 0};
    layout.vertikal = {zeilen.Id(), 0, 0};
    layout.auswahl = {s.Id("Montag"), 0, 0};
    layout.hilight = {s.Id("5a"), 0, 0};
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.horizontal, (std::array<std::uint32_t, 3>{}));
    EXPECT_EQ(layout.vertikal, (std::array<std::uint32_t, 3>{}));
    EXPECT_EQ(layout.auswahl[0], s.Id("Montag"));
    EXPECT_EQ(layout.hilight[0], s.Id("5a"));
    EXPECT_EQ(layout.Spalten(), 1u);
    EXPECT_EQ(layout.Zeilen(), 1u);
    EXPECT_EQ(layout.HoleZelle(0, 0)->Anzahl(), 1u);
}

TEST_F(TabellenlayoutTest, OneRecordedChangeIsReplacedAloneAndTwoRebuildInFull) {
    s.EintragAus({"Mo1", "5a", "MÜL"});
    s.EintragAus({"Mo2", "5b", "SCH"});
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    Baue(layout, s.stundenplan);
    // The fits mark survives only while the cells are kept, that is, on the incremental path.
    layout.HoleZelle(0, 0)->SetzePasst(0);

    const std::uint32_t neu = s.EintragAus({"Mo3", "5a", "WEB"});
    s.plan.MerkeAenderung(neu);
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.HoleZelle(0, 0)->Passt(), 0) << "one behind: only the new entry is placed";
    // As the newest entry comes first in a full build, the incremental path has to insert it at
    // the front of the cell; appending it would give another order.
    EXPECT_EQ(Ids(layout, 0, 0).front(), neu) << "where a full build puts it";
    EXPECT_EQ(Raster(layout), VollerAufbau(layout, s.stundenplan));

    // Two changes are recorded with no build in between, so the counter is two ahead of the stamp.
    // The mark from above is still 0 at this point, and only newly made cells bring it back to 1.
    const std::uint32_t a = s.EintragAus({"Mo4", "5a"});
    s.plan.MerkeAenderung(a);
    const std::uint32_t b = s.EintragAus({"Mo5", "5a"});
    s.plan.MerkeAenderung(b);
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.HoleZelle(0, 0)->Passt(), 1) << "two behind: a full build";
    EXPECT_EQ(Raster(layout), VollerAufbau(layout, s.stundenplan));
}

TEST_F(TabellenlayoutTest, AChangedDefinitionOrPageIsNeverBuiltIncrementally) {
    s.EintragAus({"Mo1", "5a", "PHY"});
    s.EintragAus({"Mo2", "D"});
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Fachräume"), 0, 0};
    Baue(layout, s.stundenplan);

    // Same dimensions (two members each), other columns.
    layout.horizontal = {s.Id("Sprachen"), 0, 0};
    // Exactly one recorded change, which by the stamp alone would allow the incremental path. The
    // grid also keeps its size of 2 x 1, so only a comparison of the definition itself shows that
    // the old cells no longer fit.
    const std::uint32_t neu = s.EintragAus({"Mo3", "E"});
    s.plan.MerkeAenderung(neu);
    Baue(layout, s.stundenplan);
    EXPECT_EQ(Raster(layout), VollerAufbau(layout, s.stundenplan));

    layout.auswahl = {s.Id("Montag"), 0, 0};
    layout.auswahlErweitern = {1, 0, 0};
    Baue(layout, s.stundenplan);
    // Here the definition stays the same and only the page changes, again together with a single
    // recorded change. The kept cells would show entries of the previous page.
    layout.SetzeSeitenposition(1);
    s.plan.MerkeAenderung(s.EintragAus({"Mo2", "E"}));
    Baue(layout, s.stundenplan);
    EXPECT_EQ(Raster(layout), VollerAufbau(layout, s.stundenplan));

    // A set edit that left the set table's version alone changes the columns: a full build after all.
    layout.auswahl = {};
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    Baue(layout, s.stundenplan);
    ASSERT_TRUE(s.mengen.MacheZuElement(s.schule.Menge("R101"), s.schule.Menge("Unterstufe")));
    s.plan.MerkeAenderung(s.EintragAus({"Mo4", "R101"}));
    Baue(layout, s.stundenplan);
    // The three classes and R101, which the edit made a fourth member.
    EXPECT_EQ(layout.Spalten(), 4u);
    EXPECT_EQ(Raster(layout), VollerAufbau(layout, s.stundenplan));

    // A layout's first build is full even when the plan is one change ahead of stamp 0.
    Tabellenlayout neuesFenster;
    static_cast<Ansichtsbasis&>(neuesFenster) = layout;
    neuesFenster.SetzeQuelle(&s.stundenplan, &s.plan);
    // The stamp is one behind, as for an incremental build, but this layout has no cells yet into
    // which a single entry could be placed.
    neuesFenster.BaueTabelle(s.Stand() - 1);
    EXPECT_EQ(Raster(neuesFenster), VollerAufbau(neuesFenster, s.stundenplan));
}

TEST_F(TabellenlayoutTest, ADeletedEntryLeavesEveryCellAndNothingIsPlaced) {
    // Stands in 2 * 4 = 8 cells, two classes by four teachers, so the incremental build has to
    // remove it from several cells and not just the first one it finds.
    const std::uint32_t weg = s.EintragAus({"Mo1", "Klassen 5", "Alle Lehrer"});
    s.EintragAus({"Mo1", "5a"});
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    layout.vertikal = {s.Id("Alle Lehrer"), 0, 0};
    Baue(layout, s.stundenplan);
    layout.HoleZelle(0, 0)->SetzePasst(0);
    s.stundenplan.Loesche(weg);
    // Recorded after the deletion, so the next build gets an id that the store no longer finds. It
    // must take the old entry out of the cells and place nothing in return.
    s.plan.MerkeAenderung(weg);
    Baue(layout, s.stundenplan);
    EXPECT_EQ(layout.HoleZelle(0, 0)->Passt(), 0);
    for (std::uint32_t sp = 0; sp < layout.Spalten(); ++sp) {
        for (std::uint32_t z = 0; z < layout.Zeilen(); ++z) {
            for (const std::uint32_t id : Ids(layout, sp, z)) EXPECT_NE(id, weg);
        }
    }
    EXPECT_EQ(layout.GroessteZelle(), 1u);
    EXPECT_EQ(Raster(layout), VollerAufbau(layout, s.stundenplan));
}

TEST_F(TabellenlayoutTest, CellsAreMadeOnFirstUseAndOutsideTheGridRefused) {
    Tabellenlayout layout;
    layout.horizontal = {s.Id("Sprachen"), 0, 0};
    Baue(layout, s.stundenplan);
    Tabellenzelle* zelle = layout.HoleZelle(1, 0);
    // The second call must return the same cell and not make another, or marks and entries set
    // through the first pointer would be lost.
    EXPECT_EQ(zelle, layout.HoleZelle(1, 0));
    EXPECT_EQ(zelle->Passt(), 1);
#ifdef NDEBUG
    // "Sprachen" gives columns 0 and 1, so column 2 is the first one outside. The exception is
    // expected only in builds with NDEBUG, where asserts are off.
    EXPECT_THROW(layout.HoleZelle(2, 0), std::out_of_range);
#endif
}

}  // namespace
}  // namespace korvintal
