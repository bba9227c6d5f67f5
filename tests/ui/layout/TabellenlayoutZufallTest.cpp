/*
 * Applies 150 random inserts and deletes to one entry store and, after each, compares the
 * incrementally updated grid with one built from scratch. The test runs once on the timetable and
 * once on the requirements. Each step changes the store, records that one change, builds with the
 * stamp of the step before and compares both grids as text. At the end it checks that conflicts,
 * highlights and cells with several entries really occurred.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/ui/layout/Layoutschule.h"
#include "ui/layout/Tabellenlayout.h"

namespace korvintal {
namespace {

// Whatever inserts and deletes come, one after the other, each recorded as the editing commands
// record it, the incremental build must give the grid that a full build gives.
class TabellenlayoutZufallTest : public ::testing::TestWithParam<int> {
protected:
    std::string VollerAufbau(const Tabellenlayout& vorlage, Eintragsspeicher& quelle) {
        Tabellenlayout frisch;
        static_cast<Ansichtsbasis&>(frisch) = vorlage;
        frisch.SetzeQuelle(&quelle, &s.plan);
        frisch.BaueTabelle(0);
        frisch.SetzeSeitenposition(vorlage.Seitenposition());
        frisch.SetzeHilightposition(vorlage.Hilightposition());
        frisch.BaueTabelle(0);
        return Raster(frisch);
    }

    Layoutschule s;
};

TEST_P(TabellenlayoutZufallTest, IncrementalBuildsGiveTheGridOfAFullBuild) {
    const bool vorgaben = GetParam() == 1;
    // The cast gives both branches the common base type; the two store classes alone would have
    // none for the conditional.
    Eintragsspeicher& quelle = vorgaben ? static_cast<Eintragsspeicher&>(s.vorgaben) : s.stundenplan;
    std::vector<std::uint32_t> pool;
    for (const char* name : {"Mo1", "Mo2", "Mo3", "Mo4", "Di1", "Di2", "5a", "5b", "6a", "MÜL", "SCH", "WEB",
                             "BEC", "R101", "PHY", "D", "E", "M", "Klassen 5", "Unterstufe", "Alle Lehrer",
                             "Sprachen", "Montag"}) {
        pool.push_back(s.Id(name));
    }
    pool.push_back(0);            // a separator line
    pool.push_back(0x7A7A7A7Au);  // a set that no longer exists

    Tabellenlayout layout;
    layout.horizontal = {s.Id("Unterstufe"), 0, 0};
    layout.vertikal = {0, s.Id("Montag"), 0};
    layout.auswahl = {0, s.Id("Alle Lehrer"), 0};
    layout.hilight = {0, s.Id("Sprachen"), 0};
    layout.hilightErweitern = {0, 1, 0};
    layout.SetzeQuelle(&quelle, &s.plan);
    layout.BaueTabelle(0);
    // Selects the second of the two members of "Sprachen". It is set only after a first build has
    // counted the levels, as a position past the known count is taken back to 0.
    layout.SetzeHilightposition(1);
    layout.BaueTabelle(0);
    std::uint32_t stand = s.Stand();

    // The seed is fixed for each parameter, so a failing step comes up again at the same number in
    // the next run.
    std::mt19937 zufall(20261219u + static_cast<unsigned>(GetParam()));
    std::vector<std::uint32_t> eintraege;
    bool konflikt = false;
    bool hervorgehoben = false;
    std::uint32_t groesste = 0;
    for (int schritt = 0; schritt < 150; ++schritt) {
        std::uint32_t id;
        // Deletes in about 3 of 10 steps. The check for an empty list has to come first, because
        // the index below is taken modulo its size.
        if (!eintraege.empty() && zufall() % 10 < 3) {
            const std::size_t i = zufall() % eintraege.size();
            id = eintraege[i];
            eintraege.erase(eintraege.begin() + static_cast<std::ptrdiff_t>(i));
            quelle.Loesche(id);
        } else {
            id = quelle.Neu(0);
            // Gives 2 to 7 members. They are drawn with repetition, so an entry may hold the same
            // set twice, or a set together with one of its elements.
            const std::uint32_t mitglieder = 2 + zufall() % 6;
            for (std::uint32_t m = 0; m < mitglieder; ++m) quelle.NeuesMitglied(id, pool[zufall() % pool.size()], 1, 0);
            // Only the requirement store holds Gruppe entries, so the cast is valid only under
            // this condition. The lesson count runs from 0 to 3.
            if (vorgaben) static_cast<Gruppe*>(quelle.Finde(id))->SetzeGesamtanzahl(zufall() % 4);
            eintraege.push_back(id);
        }
        s.plan.MerkeAenderung(id);
        // A probe for the path taken: a full build makes new cells, whose mark is 1, so a 0 after
        // the build shows that the cells were kept.
        layout.HoleZelle(0, 0)->SetzePasst(0);
        layout.BaueTabelle(stand);
        stand = s.Stand();
        ASSERT_EQ(layout.HoleZelle(0, 0)->Passt(), 0) << "step " << schritt << " was not incremental";
        // Taken before the full build runs, because that build sets the highlight marks on the
        // same entries and could cover up a wrong mark.
        const std::string raster = Raster(layout);
        ASSERT_EQ(raster, VollerAufbau(layout, quelle)) << "step " << schritt;
        konflikt = konflikt || layout.Konfliktzeile() >= 0;
        hervorgehoben = hervorgehoben || raster.find('*') != std::string::npos;
        groesste = std::max(groesste, layout.GroessteZelle());
    }
    // The run must have reached the interesting cases.
    EXPECT_TRUE(konflikt);
    EXPECT_TRUE(hervorgehoben);
    EXPECT_GT(groesste, 2u);
}

INSTANTIATE_TEST_SUITE_P(BeideSpeicher, TabellenlayoutZufallTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Stundenplan" : "Vorgaben"; });

}  // namespace
}  // namespace korvintal
