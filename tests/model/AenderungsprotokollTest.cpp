#include "model/Aenderungsprotokoll.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Ids.h"
#include "model/Mengentabelle.h"
#include "model/Objekttabelle.h"
#include "model/Set.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

// Entries are told apart by their first member, a label 1, 2, 3 ... shown as A, B, C ...; a copy
// carries the label of its original.
std::string Inhalt(const Satzliste<Stunde>& liste) {
    std::string text;
    const pair<Stunde>* knoten = nullptr;
    for (std::uint32_t n = 0; n < liste.count(); ++n) {
        knoten = liste.NextNode(knoten);
        if (!text.empty()) text += ' ';
        text += static_cast<char>('A' - 1 + knoten->value.Mitglied(0));
    }
    return text;
}

// A timetable history over a bare entry list of three entries A, B, C (C newest), with fixed ids.
class ZeitplanProtokoll : public ::testing::Test {
protected:
    ZeitplanProtokoll() {
        for (std::uint32_t label = 1; label <= 3; ++label) Neu(label);
    }

    std::uint32_t Neu(std::uint32_t label) {
        Stunde s;
        s.Mitglieder().Add(label);
        return eintraege.Insert(s);
    }

    // The newest entry of the list with the label.
    static std::uint32_t IdVon(Satzliste<Stunde>& liste, char label) {
        pair<Stunde>* knoten = nullptr;
        for (std::uint32_t n = 0; n < liste.count(); ++n) {
            knoten = liste.NextNode(knoten);
            if (knoten->value.Mitglied(0) == static_cast<std::uint32_t>(label - 'A' + 1)) return knoten->value.Id();
        }
        ADD_FAILURE() << "no entry " << label;
        return 0;
    }

    // What the editing commands do with the history: cut, copy (with "!" the one-place clipboard's
    // replace), paste (the buffer's newest entry into the store under a new id), delete, the removal
    // of the newest buffered entry, undo, redo.
    void Fuehre(const std::string& befehl) {
        std::istringstream in(befehl);
        std::string op;
        char label = 0;
        in >> op >> label;
        const bool ersetzen = !op.empty() && op.back() == '!';
        if (ersetzen) op.pop_back();
        if (op == "cut") {
            const std::uint32_t id = IdVon(eintraege, label);
            protokoll.KopiereInPuffer(id, ersetzen);
            protokoll.Entferne(id);
        } else if (op == "copy") {
            protokoll.KopiereInPuffer(IdVon(eintraege, label), ersetzen);
        } else if (op == "paste") {
            protokoll.KopiereUnterNeuerId(kPuffer, kEintragsliste, protokoll.HolePufferschluessel(0));
        } else if (op == "del") {
            protokoll.Verschiebe(kEintragsliste, kRueckgaengigspeicher, IdVon(eintraege, label));
        } else if (op == "remove") {
            protokoll.Verschiebe(kPuffer, kRueckgaengigspeicher, protokoll.HolePufferschluessel(0));
        } else if (op == "undo") {
            protokoll.Rueckgaengig();
        } else if (op == "redo") {
            protokoll.Wiederherstellen();
        } else {
            FAIL() << "unknown command " << befehl;
        }
    }

    FesteIds ids{1, 100001};
    VorbelegteSatzliste<Stunde> eintraege;
    Aenderungsprotokoll<Stunde> protokoll{&eintraege, nullptr, nullptr};
};

struct Zustand {
    const char* befehl;
    const char* eintraege;
    const char* puffer;
    const char* rueckgaengig;
    const char* wiederholen;
    bool kannRueckgaengig;
    bool kannWiederherstellen;
};

TEST_F(ZeitplanProtokoll, EditingSequencesLeaveTheContainersAsExpected) {
    // Every container lists its entries from the head (newest first).
    const Zustand folge[] = {
        {"copy! A", "C B A", "A", "", "", true, false},      // nothing buffered: no replace step
        {"cut! B", "C A", "B", "B A", "", true, false},      // A's copy makes room, then B is cut
        {"undo", "B C A", "B", "A", "", true, true},         // B is back in the store
        {"undo", "B C A", "", "A", "B", true, true},         // the undone copy waits in the redo store
        {"undo", "B C A", "A", "", "B", true, true},         // A's copy is back in the buffer
        {"redo", "B C A", "", "A", "B", true, true},         // and leaves it again
        {"copy! C", "B C A", "C", "A", "", true, false},     // a new step erases the undone copy
        {"paste", "C B C A", "C", "A", "", true, false},     // the buffered entry stays
        {"undo", "B C A", "C", "A", "C", true, true},        // the pasted entry waits for redo
        {"redo", "C B C A", "C", "A", "", true, false},
        {"del A", "C B C", "C", "A A", "", true, false},
        {"undo", "A C B C", "C", "A", "", true, true},
        {"cut B", "A C C", "B C", "B A", "", true, false},   // copy-buffer window open: no replace
        {"remove", "A C C", "C", "B B A", "", true, false},  // out of the buffer into the undo store
        {"undo", "A C C", "B C", "B A", "", true, true},
        {"undo", "B A C C", "B C", "A", "", true, true},
        {"undo", "B A C C", "C", "A", "B", true, true},
    };
    for (const Zustand& z : folge) {
        SCOPED_TRACE(z.befehl);
        Fuehre(z.befehl);
        EXPECT_EQ(Inhalt(eintraege), z.eintraege);
        EXPECT_EQ(Inhalt(protokoll.Puffer()), z.puffer);
        EXPECT_EQ(Inhalt(protokoll.Rueckgaengigspeicher()), z.rueckgaengig);
        EXPECT_EQ(Inhalt(protokoll.Wiederholspeicher()), z.wiederholen);
        EXPECT_EQ(protokoll.KannRueckgaengig(), z.kannRueckgaengig);
        EXPECT_EQ(protokoll.KannWiederherstellen(), z.kannWiederherstellen);
    }
}

TEST_F(ZeitplanProtokoll, ThirtyCutsLeaveTwentyNineUndoableAndTheThirtiethUndoDoesNothing) {
    eintraege.RemoveAll();
    std::vector<std::uint32_t> id;
    for (std::uint32_t label = 1; label <= 30; ++label) id.push_back(Neu(label));
    for (std::uint32_t k = 0; k < 29; ++k) protokoll.Entferne(id[k]);
    EXPECT_TRUE(protokoll.Rueckgaengigspeicher().Find(id[0]) != nullptr);
    protokoll.Entferne(id[29]);
    // The 30th step fills the ring, and the oldest goes with the entry it kept.
    EXPECT_EQ(protokoll.AnzahlRueckgaengig(), 29u);
    EXPECT_EQ(protokoll.Rueckgaengigspeicher().count(), 29u);
    EXPECT_TRUE(protokoll.Rueckgaengigspeicher().IsAbsent(id[0]));
    for (std::uint32_t k = 29; k >= 1; --k) {
        protokoll.Rueckgaengig();
        EXPECT_TRUE(eintraege.Find(id[k]) != nullptr) << "cut " << k + 1;
    }
    EXPECT_FALSE(protokoll.KannRueckgaengig());
    protokoll.Rueckgaengig();
    EXPECT_EQ(eintraege.count(), 29u);
    EXPECT_TRUE(eintraege.IsAbsent(id[0]));
    EXPECT_EQ(protokoll.Rueckgaengigspeicher().count(), 0u);
    EXPECT_EQ(protokoll.AnzahlWiederholbar(), 29u);
}

TEST_F(ZeitplanProtokoll, CopyWithReplaceRecordsTwoStepsAndTwoUndosRestoreTheBuffer) {
    const std::uint32_t a = protokoll.KopiereInPuffer(IdVon(eintraege, 'A'), false)->Id();
    const std::uint32_t b = protokoll.KopiereInPuffer(IdVon(eintraege, 'B'), false)->Id();
    EXPECT_NE(a, b);
    EXPECT_EQ(protokoll.AnzahlRueckgaengig(), 2u);

    const Stunde* c = protokoll.KopiereInPuffer(IdVon(eintraege, 'C'), true);
    EXPECT_EQ(protokoll.AnzahlRueckgaengig(), 4u);
    EXPECT_EQ(Inhalt(protokoll.Puffer()), "C A");
    EXPECT_EQ(protokoll.Puffer().NextNode(nullptr)->value.Id(), c->Id());
    EXPECT_TRUE(protokoll.Rueckgaengigspeicher().Find(b) != nullptr);
    const Protokollschritt ersatz = protokoll.Schritt(2);
    EXPECT_EQ(ersatz, (Protokollschritt{kPuffer, kRueckgaengigspeicher, 1, b, b}));

    protokoll.Rueckgaengig();
    protokoll.Rueckgaengig();
    EXPECT_EQ(protokoll.HolePufferschluessel(0), b);
    EXPECT_EQ(protokoll.HolePufferschluessel(1), a);
    EXPECT_EQ(protokoll.Puffer().count(), 2u);
    EXPECT_EQ(protokoll.Rueckgaengigspeicher().count(), 0u);
}

TEST_F(ZeitplanProtokoll, UndoOfACopyKeepsItForRedoUnderTheSameId) {
    const std::uint32_t quelle = IdVon(eintraege, 'A');
    const std::uint32_t kopie = protokoll.KopiereInPuffer(quelle, false)->Id();
    EXPECT_NE(kopie, quelle);  // only the buffer copy gets a new id
    EXPECT_EQ(protokoll.Schritt(0), (Protokollschritt{kEintragsliste, kPuffer, 0, quelle, kopie}));

    protokoll.Rueckgaengig();
    EXPECT_EQ(protokoll.Puffer().count(), 0u);
    EXPECT_TRUE(protokoll.Wiederholspeicher().Find(kopie) != nullptr);
    EXPECT_EQ(protokoll.Schritt(0), (Protokollschritt{kWiederholspeicher, kPuffer, 1, kopie, kopie}));

    protokoll.Wiederherstellen();
    EXPECT_TRUE(protokoll.Puffer().Find(kopie) != nullptr);
    EXPECT_EQ(protokoll.Wiederholspeicher().count(), 0u);
    EXPECT_FALSE(protokoll.KannWiederherstellen());
}

TEST_F(ZeitplanProtokoll, UndoOfACutReturnsTheEntryUnprotectedWithScoreZero) {
    const std::uint32_t id = IdVon(eintraege, 'B');
    eintraege[id].SetzeGeschuetzt(1);
    eintraege[id].SetzeWertung(-300);
    eintraege[id].SetzeKonfliktmarken(kKollision);
    protokoll.Entferne(id);
    EXPECT_TRUE(eintraege.IsAbsent(id));
    protokoll.Rueckgaengig();
    const Stunde& zurueck = eintraege[id];
    EXPECT_FALSE(zurueck.IstGeschuetzt());
    EXPECT_EQ(zurueck.Wertung(), 0);
    EXPECT_EQ(zurueck.Konfliktmarken(), kKollision);  // conflict marks travel with the copy
    EXPECT_EQ(eintraege.NextNode(nullptr)->value.Id(), id);  // back at the head
}

TEST_F(ZeitplanProtokoll, AnInsertRecordedAfterTheFactIsUndoneIntoTheRedoStore) {
    const std::uint32_t neu = Neu(4);
    protokoll.ZeichneAuf({kWiederholspeicher, kEintragsliste, 1, neu, neu});
    protokoll.Rueckgaengig();
    EXPECT_TRUE(eintraege.IsAbsent(neu));
    EXPECT_TRUE(protokoll.Wiederholspeicher().Find(neu) != nullptr);
    protokoll.Wiederherstellen();
    EXPECT_TRUE(eintraege.Find(neu) != nullptr);
    EXPECT_EQ(protokoll.Wiederholspeicher().count(), 0u);
}

TEST_F(ZeitplanProtokoll, BufferKeysCountFromTheNewestAndAreZeroPastTheEnd) {
    EXPECT_EQ(protokoll.HolePufferschluessel(0), 0u);  // empty buffer
    EXPECT_EQ(protokoll.HolePufferschluessel(-1), 0u);
    const std::uint32_t alt = protokoll.KopiereInPuffer(IdVon(eintraege, 'A'), false)->Id();
    const std::uint32_t neu = protokoll.KopiereInPuffer(IdVon(eintraege, 'B'), false)->Id();
    EXPECT_EQ(protokoll.HolePufferschluessel(0), neu);
    EXPECT_EQ(protokoll.HolePufferschluessel(1), alt);
    EXPECT_EQ(protokoll.HolePufferschluessel(2), 0u);  // i equal to the count
    EXPECT_EQ(protokoll.HolePufferschluessel(-1), 0u);
}

TEST_F(ZeitplanProtokoll, EmptyingDropsAllStepsAndTheirEntriesButKeepsTheBuffer) {
    Fuehre("cut! A");
    Fuehre("copy B");
    Fuehre("undo");  // B's copy waits in the redo store
    ASSERT_EQ(protokoll.Wiederholspeicher().count(), 1u);
    protokoll.Leere();
    EXPECT_FALSE(protokoll.KannRueckgaengig());
    EXPECT_FALSE(protokoll.KannWiederherstellen());
    EXPECT_EQ(protokoll.Rueckgaengigspeicher().count(), 0u);
    EXPECT_EQ(protokoll.Wiederholspeicher().count(), 0u);
    EXPECT_EQ(Inhalt(protokoll.Puffer()), "A");
    EXPECT_EQ(Inhalt(eintraege), "C B");
}

TEST_F(ZeitplanProtokoll, DroppingTheOldestStepOfAnHistoryWithoutUndoStepsDoesNothing) {
    Fuehre("copy A");
    Fuehre("undo");
    protokoll.VerwirfAeltesten();
    EXPECT_FALSE(protokoll.KannRueckgaengig());
    ASSERT_TRUE(protokoll.KannWiederherstellen());
    protokoll.Wiederherstellen();
    EXPECT_EQ(Inhalt(protokoll.Puffer()), "A");
}

TEST_F(ZeitplanProtokoll, FailedChangesRecordNoStep) {
    Fuehre("copy A");
    EXPECT_THROW(protokoll.KopiereInPuffer(4711, true), Satzliste<Stunde>::NotFound);
    EXPECT_EQ(Inhalt(protokoll.Puffer()), "A");  // the replace step did not run either
    EXPECT_EQ(protokoll.AnzahlRueckgaengig(), 1u);

    // An undo whose entry cannot go back because the store holds its id again changes nothing.
    const std::uint32_t id = IdVon(eintraege, 'B');
    protokoll.Entferne(id);
    Stunde doppelt;
    doppelt.SetzeId(id);
    doppelt.Mitglieder().Add(9);
    eintraege.Insert(doppelt);
    EXPECT_THROW(protokoll.Rueckgaengig(), Satzliste<Stunde>::Duplicate);
    EXPECT_EQ(protokoll.AnzahlRueckgaengig(), 2u);
    EXPECT_TRUE(protokoll.Rueckgaengigspeicher().Find(id) != nullptr);
}

TEST_F(ZeitplanProtokoll, StepsWhoseEntryHasGoneAreDroppedInsteadOfReplayed) {
    Fuehre("copy A");
    Fuehre("paste");
    Fuehre("undo");  // the pasted entry waits in the redo store
    protokoll.Wiederholspeicher().RemoveAll();
    protokoll.Wiederherstellen();
    EXPECT_FALSE(protokoll.KannWiederherstellen());
    EXPECT_EQ(Inhalt(eintraege), "C B A");

    // The buffered copy is erased behind the history's back: undo skips its step.
    Fuehre("cut B");
    protokoll.Puffer().Remove(protokoll.HolePufferschluessel(0));
    protokoll.Rueckgaengig();  // takes back the cut of B
    EXPECT_EQ(Inhalt(eintraege), "B C A");
    protokoll.Rueckgaengig();  // the copy of B has gone: dropped, and the copy of A is undone
    EXPECT_EQ(Inhalt(protokoll.Puffer()), "");
    EXPECT_EQ(Inhalt(protokoll.Wiederholspeicher()), "A");
    EXPECT_FALSE(protokoll.KannRueckgaengig());
}

// ---- the requirements history and the set table ----

TEST(AenderungsprotokollGruppe, CleaningAfterASetDeletionStripsMembersAndErasesEmptyEntries) {
    FesteIds ids{1, 100001};
    Aenderungszustand zustand;
    Basistyptabelle typen{&zustand};
    Objekttabelle objekte{&typen, &zustand};
    Mengentabelle mengen{&objekte, &zustand};
    const std::uint32_t x = mengen.NeuesSet().Id();
    const std::uint32_t y = mengen.NeuesSet().Id();

    VorbelegteSatzliste<Gruppe> gruppen;
    Gruppe beide;
    beide.FuegeMitgliedHinzu(x, 2, 1);
    beide.FuegeMitgliedHinzu(0, 0, 0);  // a separator line
    beide.FuegeMitgliedHinzu(y, 1, 0);
    Gruppe nurX;
    nurX.FuegeMitgliedHinzu(x, 3, 0);
    const std::uint32_t g1 = gruppen.Insert(beide);
    const std::uint32_t g2 = gruppen.Insert(nurX);

    Aenderungsprotokoll<Gruppe> protokoll{&gruppen, &mengen, &zustand};
    EXPECT_EQ(protokoll.Quelle(), &mengen);
    zustand.SetzeGeaendert(false);
    const std::uint32_t k1 = protokoll.KopiereInPuffer(g1, false)->Id();
    EXPECT_TRUE(zustand.IstGeaendert());  // the buffer is saved with the plan
    protokoll.KopiereInPuffer(g2, false);
    protokoll.Entferne(g2);

    mengen.LoescheSet(x);
    zustand.SetzeGeaendert(false);
    protokoll.Bereinige();
    EXPECT_TRUE(zustand.IstGeaendert());
    ASSERT_EQ(protokoll.Puffer().count(), 1u);
    const Gruppe& uebrig = protokoll.Puffer()[k1];
    ASSERT_EQ(uebrig.Mitgliederzahl(), 1u);
    EXPECT_EQ(uebrig.Mitglied(0), y);
    EXPECT_EQ(uebrig.AnzahlVon(0), 1u);
    EXPECT_EQ(uebrig.GleicheObjekte()[0], 0);
    // The stores and the undo store keep their members.
    EXPECT_EQ(gruppen[g1].Mitgliederzahl(), 3u);
    EXPECT_EQ(protokoll.Rueckgaengigspeicher()[g2].Mitgliederzahl(), 1u);
    zustand.SetzeGeaendert(false);
    protokoll.Bereinige();  // nothing left to strip
    EXPECT_FALSE(zustand.IstGeaendert());

    protokoll.Rueckgaengig();  // the removal of g2
    EXPECT_TRUE(gruppen.Find(g2) != nullptr);
    protokoll.Rueckgaengig();  // its buffered copy has gone: dropped; the copy of g1 is undone
    EXPECT_EQ(protokoll.Puffer().count(), 0u);
    EXPECT_TRUE(protokoll.Wiederholspeicher().Find(k1) != nullptr);
    EXPECT_FALSE(protokoll.KannRueckgaengig());
}

// ---- the file ----

std::vector<std::uint8_t> Gespeichert(Aenderungsprotokoll<Stunde>& protokoll) {
    CArchive ar;
    protokoll.Serialize(ar);
    return ar.Daten();
}

std::vector<std::uint8_t> U32(std::initializer_list<std::uint32_t> werte) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t w : werte) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    }
    return bytes;
}

TEST(AenderungsprotokollDatei, ANewHistoryIsThreeEmptyListsAndAZeroRing) {
    FesteIds ids;
    Aenderungsprotokoll<Stunde> protokoll{nullptr, nullptr, nullptr};
    EXPECT_EQ(Gespeichert(protokoll), std::vector<std::uint8_t>(156 * 4, 0));
}

TEST_F(ZeitplanProtokoll, TheFileHoldsRedoBufferUndoAndTheStepsInFileFieldOrder) {
    const std::uint32_t a = IdVon(eintraege, 'A');
    const std::uint32_t kopie = protokoll.KopiereInPuffer(a, false)->Id();
    protokoll.Entferne(a);
    protokoll.Rueckgaengig();

    const std::vector<std::uint8_t> daten = Gespeichert(protokoll);
    std::vector<std::uint8_t> erwartet = U32({0});               // redo store
    for (auto teil : {U32({1, 1, 1, 0, kopie}),                  // buffer: one Stunde {A}, requirement 0
                      U32({0})}) {                               // undo store
        erwartet.insert(erwartet.end(), teil.begin(), teil.end());
    }
    // Slot 0 is the copy (target, source, id in source, id in target, moved), slot 1 the undone cut.
    for (auto teil : {U32({kPuffer, kEintragsliste, a, kopie, 0}), U32({kRueckgaengigspeicher, kEintragsliste, a, a, 1})}) {
        erwartet.insert(erwartet.end(), teil.begin(), teil.end());
    }
    erwartet.resize(erwartet.size() + 28 * 5 * 4, 0);
    const std::vector<std::uint8_t> indexe = U32({0, 1, 2});  // tail, head, redo end
    erwartet.insert(erwartet.end(), indexe.begin(), indexe.end());
    EXPECT_EQ(daten, erwartet);

    Aenderungsprotokoll<Stunde> geladen{&eintraege, nullptr, nullptr};
    CArchive ar(daten);
    geladen.Serialize(ar);
    EXPECT_EQ(ar.Verbleibend(), 0u);
    EXPECT_EQ(Gespeichert(geladen), daten);
    // The loaded history redoes the cut.
    geladen.Wiederherstellen();
    EXPECT_TRUE(eintraege.IsAbsent(a));
    EXPECT_TRUE(geladen.Rueckgaengigspeicher().Find(a) != nullptr);
}

struct Ringfall {
    const char* name;
    std::uint32_t slot, feld, wert;  // the u32 at ring slot, field (file order), or after the ring (slot 30)
    bool abgelehnt;
    std::uint32_t wiederholende;  // when loaded
};

TEST(AenderungsprotokollDatei, LoadedRingValuesOutsideTheRingAreRepairedOrRefused) {
    const Ringfall faelle[] = {
        {"redo end 31 loads as 0", 30, 2, 31, false, 0},
        {"redo end far beyond loads as 0", 30, 2, 0xFFFFFFFFu, false, 0},
        {"redo end 30 is the same place as 0", 30, 2, 30, false, 0},
        {"redo end 29 stays", 30, 2, 29, false, 29},
        {"tail 30", 30, 0, 30, true, 0},
        {"head 30", 30, 1, 30, true, 0},
        {"target container 4", 7, 0, 4, true, 0},
        {"source container 4", 29, 1, 4, true, 0},
    };
    for (const Ringfall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::uint8_t> daten = U32({0, 0, 0});
        daten.resize(daten.size() + (30 * 5 + 3) * 4, 0);
        const std::size_t stelle = 12 + (f.slot * 5 + f.feld) * 4;
        for (int i = 0; i < 4; ++i) daten[stelle + i] = static_cast<std::uint8_t>(f.wert >> (8 * i));

        FesteIds ids;
        Aenderungsprotokoll<Stunde> protokoll{nullptr, nullptr, nullptr};
        CArchive ar(daten);
        if (f.abgelehnt) {
            EXPECT_THROW(protokoll.Serialize(ar), CArchiveException);
            EXPECT_EQ(protokoll.Kopf(), 0u);
            EXPECT_EQ(protokoll.Schwanz(), 0u);
        } else {
            protokoll.Serialize(ar);
            EXPECT_EQ(protokoll.Wiederholende(), f.wiederholende);
        }
    }
}

}  // namespace
}  // namespace korvintal
