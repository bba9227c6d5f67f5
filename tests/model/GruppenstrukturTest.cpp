/*
 * Checks the requirements store against a small ready-made school: marking collisions, cleaning up
 * after a set is deleted, and counting changes. The store shares the set table and the document
 * state with the rest of the plan, so deleting a set there reaches the requirements and the copy
 * buffer of their history. The store's change counter and the document's are separate, and the
 * tests read both.
 */
#include "model/Aenderungsprotokoll.h"
#include "model/Gruppenstruktur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Kleinschule.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

using Namen = std::vector<std::string>;

TEST(GruppenstrukturTest, TheOlderOfTwoRequirementsTyingAClassToOneTimeUnitIsMarked) {
    Kleinschule s;
    Gruppe& alt = s.Vorgabe({{s.K.Id(), 1}, {s.Mo1.Id(), 1}});
    // Lists the same two sets in reverse order, since the position of the members must not matter
    // for a collision.
    Gruppe& neu = s.Vorgabe({{s.Mo1.Id(), 1}, {s.K.Id(), 1}});
    Gruppe& lk1 = s.Vorgabe({{s.L.Id(), 1}, {s.K.Id(), 1}});
    Gruppe& lk2 = s.Vorgabe({{s.L.Id(), 1}, {s.K.Id(), 1}});
    // These three repeat the pair of L and K without a time unit, and the last adds a separator
    // line with id 0. None of that is a collision.
    Gruppe& lk3 = s.Vorgabe({{s.L.Id(), 1}, {0, 0}, {s.K.Id(), 1}});
    s.vorgaben.Pruefe();
    EXPECT_EQ(neu.Konfliktmarken(), 0u);
    EXPECT_EQ(alt.Konfliktmarken(), kKollision);
    EXPECT_EQ(lk1.Konfliktmarken(), 0u);
    EXPECT_EQ(lk2.Konfliktmarken(), 0u);
    EXPECT_EQ(lk3.Konfliktmarken(), 0u);

    // The single time unit's own threshold of 2 decides, also for a group of three rooms.
    Kleinschule t;
    std::vector<Gruppe*> raeume;
    for (int i = 0; i < 3; ++i) {
        raeume.push_back(&t.Vorgabe({{t.Raeume.Id(), 1}, {t.Mo1.Id(), 1}}));
    }
    // Requirements are visited from newest to oldest. The newest is the first use of Mo1 and stays
    // clear; the second visited reaches the threshold of 2 and is marked, and so is the third.
    t.vorgaben.Pruefe();
    EXPECT_EQ(raeume[2]->Konfliktmarken(), 0u) << "newest, visited first";
    EXPECT_EQ(raeume[1]->Konfliktmarken(), kKollision);
    EXPECT_EQ(raeume[0]->Konfliktmarken(), kKollision);
}

TEST(GruppenstrukturTest, DeletingASetStripsItFromEveryRequirementWithItsCountAndFlag) {
    Kleinschule s;
    const std::uint32_t g = s.vorgaben.Neu(0);
    s.vorgaben.NeuesMitglied(g, s.K.Id(), 1, 0);
    s.vorgaben.NeuesMitglied(g, s.M.Id(), 2, 1);
    // This separator follows M directly. After M is deleted only K and L remain, so the separator
    // goes too, along with its count and flag.
    s.vorgaben.NeuesMitglied(g, 0, 0, 0);
    s.vorgaben.NeuesMitglied(g, s.L.Id(), 3, 0);
    Stunde& e = s.Eintrag({s.Mo1.Id(), s.M.Id()});
    Aenderungsprotokoll<Gruppe> protokoll(&s.vorgaben.Gruppen(), &s.mengen, &s.zustand);
    s.vorgaben.SetzeProtokoll(&protokoll);
    const std::uint32_t nurM = s.vorgaben.Neu(0);
    s.vorgaben.NeuesMitglied(nurM, s.M.Id(), 1, 0);
    // Copies a requirement that holds only M and then deletes the original, so it survives only in
    // the buffer. Deleting M must leave no empty copy behind.
    protokoll.KopiereInPuffer(nurM, false);
    s.vorgaben.Loesche(nurM);
    const std::uint32_t dokument = s.zustand.Aenderungszaehler();

    s.mengen.LoescheSet(s.M.Id());
    EXPECT_EQ(protokoll.Puffer().count(), 0u) << "the requirements history's copy buffer is cleaned";

    Gruppe& gruppe = *s.vorgaben.Finde(g);
    EXPECT_EQ(s.Namen(gruppe), (Namen{"K", "L"}));
    ASSERT_EQ(gruppe.Anzahlen().count(), 2u);
    EXPECT_EQ(gruppe.Anzahlen()[0], 1u);
    EXPECT_EQ(gruppe.Anzahlen()[1], 3u);
    EXPECT_EQ(gruppe.GleicheObjekte()[0], 0);
    EXPECT_EQ(gruppe.GleicheObjekte()[1], 0);
    // The timetable entry is not stripped: it keeps its second place, whose set can no longer be
    // resolved to a name.
    EXPECT_EQ(s.Namen(e), (Namen{"Mo1", "?"}));
    // The whole clean-up counts as one change to the document, however many places it touched.
    EXPECT_EQ(s.zustand.Aenderungszaehler(), dokument + 1);
    EXPECT_TRUE(s.zustand.IstGeaendert());
}

TEST(GruppenstrukturTest, EditingOperationsRaiseTheCountersAsTheStoreSays) {
    Kleinschule s;
    const std::uint32_t id = s.vorgaben.Neu(77);
    EXPECT_EQ(s.vorgaben.Finde(id)->Gesamtanzahl(), 1u);
    // Creating a requirement does not raise the store's counter, while adding a member does.
    EXPECT_EQ(s.vorgaben.Aenderungszaehler(), 0u);
    s.vorgaben.NeuesMitglied(id, s.L.Id(), 2, 1);
    EXPECT_EQ(s.vorgaben.Aenderungszaehler(), 1u);
    EXPECT_EQ(s.vorgaben.Mitgliederzahl(id), 1u);

    // Replaces the dialog: it remembers which set table it was given and makes one visible change
    // to the group.
    struct Editor : Gruppeneditor {
        Mengentabelle* gesehen = nullptr;
        int Bearbeite(Gruppe* gruppe, Mengentabelle* mengen) override {
            gesehen = mengen;
            gruppe->SetzeGesamtanzahl(4);
            return 1;
        }
    } editor;
    s.vorgaben.Editiere(id);  // no editor: nothing
    EXPECT_EQ(s.vorgaben.Aenderungszaehler(), 1u);
    s.vorgaben.SetzeEditor(&editor);
    s.vorgaben.Editiere(id);
    EXPECT_EQ(editor.gesehen, &s.mengen);
    EXPECT_EQ(s.vorgaben.Finde(id)->Gesamtanzahl(), 4u);
    EXPECT_EQ(s.vorgaben.Aenderungszaehler(), 2u);

    // Clears the flag left by the earlier steps, so the check below shows that the deletion sets
    // it again.
    s.zustand.SetzeGeaendert(false);
    s.vorgaben.Loesche(id);
    EXPECT_TRUE(s.vorgaben.IstFrei(id));
    EXPECT_EQ(s.vorgaben.Aenderungszaehler(), 3u);
    EXPECT_TRUE(s.zustand.IstGeaendert());

    CArchive ar;
    s.vorgaben.Serialize(ar);
    EXPECT_EQ(s.vorgaben.Aenderungszaehler(), 4u) << "saving raises the counter too";
}

}  // namespace
}  // namespace korvintal
