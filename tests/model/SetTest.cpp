/*
 * Fixes the stored form, element counting and edge bookkeeping of Set, and the matching rules and
 * stored form of Criterium. Layout tests compare archive bytes with lists written by hand, while
 * load tests feed hand-built records to Serialize and check what is normalised, kept or refused.
 * The stream carries no field names, so these records must follow the exact order and width that
 * Serialize uses. Graph tests link local sets by pointer, either as subsets or as elements, and
 * the kind of link decides how a set is counted.
 */
#include "model/Set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/Criterium.h"
#include "model/Ids.h"
#include "model/Stammdatumstyp.h"
#include "platform/core/CArchive.h"

namespace korvintal {
namespace {

// Takes int values so that the byte lists need no casts. The cast keeps just the low eight bits,
// so entries should stay within 0 to 255.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> werte) {
    std::vector<std::uint8_t> bytes;
    for (const int wert : werte) bytes.push_back(static_cast<std::uint8_t>(wert));
    return bytes;
}

void Anhaengen(std::vector<std::uint8_t>& ziel, const std::vector<std::uint8_t>& teil) {
    ziel.insert(ziel.end(), teil.begin(), teil.end());
}

// The leaf mark matters for counting: a leaf counts as one element by itself, while an unmarked
// set without children counts as 0.
Set Blatt(std::uint32_t id) {
    Set set(id);
    set.SetzeBlatt(1);
    return set;
}

TEST(SetTest, ANewSetHasTheDefaultsThatAreStored) {
    // Must be created before the set, which takes its id while it is being constructed.
    const FesteIds ids(0x00BC6150);
    const Set set;
    EXPECT_EQ(set.Id(), 0x00BC6150u);
    EXPECT_EQ(set.Name(), "ohne Namen");
    EXPECT_FALSE(set.IstBlatt());
    EXPECT_EQ(set.Sichtbar(), 1);
    EXPECT_EQ(set.UebergeordneteMengen(), 1u);
    EXPECT_EQ(set.Doppelstunden() + set.Springstunden() + set.GanzeZeitgruppenFrei(), 0u);
    EXPECT_EQ(set.Zeitposition(), 0u);
    EXPECT_EQ(set.AnzahlKinder() + set.AnzahlEltern() + set.Bewertungen().count(), 0u);
}

TEST(SetTest, ANewPlannerSetIsWrittenByteForByte) {
    const FesteIds ids(0x00BC6150);
    Set set;
    CArchive ar;
    set.Serialize(ar);
    // Six 32-bit values in little-endian order open the record. The fourth is 1 by default, the
    // others are 0.
    std::vector<std::uint8_t> erwartet = Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Next come the 16-bit leaf flag, the name with a length byte of 0x0A for its ten characters,
    // and ten zero bytes for three fields of 4, 2 and 4 bytes. The id 0x00BC6150 follows as 50 61
    // BC 00, then visibility 1, the time position and the time unit.
    Anhaengen(erwartet, Bytes({0, 0, 0x0A, 'o', 'h', 'n', 'e', ' ', 'N', 'a', 'm', 'e', 'n', 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0x50, 0x61, 0xBC, 0x00, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Four 32-bit counts of zero end the record: children, kinds, parents and ratings.
    Anhaengen(erwartet, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ar.Daten(), erwartet);
}

TEST(SetTest, ALinkedSetWritesIdsKindsAndRatingsInOrder) {
    Set eltern(0x11);
    Set teil(0x22);
    Set element = Blatt(0x33);
    teil.FuegeTeilmengeHinzu(&element);  // gives teil a child, so element has a parent
    eltern.FuegeTeilmengeHinzu(&teil);
    eltern.FuegeElementHinzu(&element);
    eltern.Bewertungen().Insert(Bewertung{0x33, -3});
    eltern.Bewertungen().Insert(Bewertung{0x22, 2});
    eltern.SetzeDoppelstunden(1);
    eltern.SetzeSpringstunden(4);

    CArchive ar;
    element.Serialize(ar);
    // The element is written to the same archive first. Its end marks where the record of eltern
    // begins, so the expected bytes describe eltern alone.
    const std::size_t elementEnde = ar.Position();
    eltern.Serialize(ar);
    const std::vector<std::uint8_t> daten(ar.Daten().begin() + static_cast<std::ptrdiff_t>(elementEnde),
                                          ar.Daten().end());
    // The first two values are now 1 double period and 4 free periods, as set above.
    std::vector<std::uint8_t> erwartet = Bytes({1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Anhaengen(erwartet, Bytes({0, 0, 0x0A, 'o', 'h', 'n', 'e', ' ', 'N', 'a', 'm', 'e', 'n', 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0x11, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Anhaengen(erwartet, Bytes({2, 0, 0, 0, 0x22, 0, 0, 0, 0x33, 0, 0, 0}));  // children
    Anhaengen(erwartet, Bytes({2, 0, 0, 0, 1, 0, 0, 0}));                    // kinds: subset, element
    Anhaengen(erwartet, Bytes({0, 0, 0, 0}));                                // parents
    // The ratings come out with the last inserted first: 0x22 with 2, then 0x33 with -3, which is
    // FD FF FF FF in two's complement.
    Anhaengen(erwartet, Bytes({2, 0, 0, 0, 0x22, 0, 0, 0, 2, 0, 0, 0, 0x33, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(daten, erwartet);
    // The leaf set records its two parents once per edge.
    EXPECT_EQ(element.AnzahlEltern(), 2u);
}

TEST(SetTest, LoadingNormalisesTheLeafFlagAndKindsButKeepsTheOtherFlags) {
    CArchive schreiber;
    // The six leading 32-bit values have no part in this test but must be present, or each later
    // field would be read from the wrong place.
    for (int i = 0; i < 6; ++i) schreiber << std::uint32_t{0};
    // The leaf flag is 2, visibility 2, the time position 5 and the time unit 3. Values other than
    // 0 and 1 are used so that a normalised field can be told from one kept as read.
    schreiber << std::uint16_t{2} << std::string("X") << std::uint32_t{9} << std::uint16_t{0} << std::uint32_t{0}
              << std::uint32_t{0x44} << std::uint16_t{2} << std::uint32_t{5} << std::uint16_t{3};
    // One child id, then one kind with the value 7. Kinds are a list of their own with their own
    // count, each entry 16 bits wide.
    schreiber << std::uint32_t{1} << std::uint32_t{0x55} << std::uint32_t{1} << std::uint16_t{7};
    schreiber << std::uint32_t{0} << std::uint32_t{0};
    CArchive leser(schreiber.Daten());
    Set set(1);
    set.Serialize(leser);
    EXPECT_TRUE(set.IstBlatt());
    EXPECT_EQ(set.Sichtbar(), 2);
    EXPECT_EQ(set.Zeiteinheit(), 3);
    EXPECT_EQ(set.Id(), 0x44u);
    EXPECT_EQ(set.Zeitposition(), 5u);
    // Nothing may be left over, which shows that the reader uses the same field widths as the
    // record above.
    EXPECT_EQ(leser.Verbleibend(), 0u);

    // Written back, the leaf flag and the kind read as nonzero come out as 1.
    CArchive zurueck;
    Set kopie = set;
    kopie.Serialize(zurueck);
    // Offset 24 follows the six 4-byte values, so this is the low byte of the leaf flag: read as
    // 2, written as 1. Writing from a copy also shows that copying carries the flag.
    EXPECT_EQ(zurueck.Daten()[24], 1);
}

TEST(SetTest, ASetWhoseKindsDoNotMatchItsChildrenIsRefused) {
    CArchive schreiber;
    for (int i = 0; i < 6; ++i) schreiber << std::uint32_t{0};
    schreiber << std::uint16_t{0} << std::string("X") << std::uint32_t{0} << std::uint16_t{0} << std::uint32_t{0}
              << std::uint32_t{0x44} << std::uint16_t{1} << std::uint32_t{0} << std::uint16_t{0};
    // Two child ids but a single kind. Kinds belong to children by position, so the second child
    // would have none.
    schreiber << std::uint32_t{2} << std::uint32_t{0x55} << std::uint32_t{0x56} << std::uint32_t{1}
              << std::uint16_t{1};
    schreiber << std::uint32_t{0} << std::uint32_t{0};
    CArchive leser(schreiber.Daten());
    Set set(1);
    EXPECT_THROW(set.Serialize(leser), CArchiveException);
}

TEST(SetTest, AChildCountBeyondTheRemainingBytesIsRefusedBeforeAllocating) {
    CArchive schreiber;
    for (int i = 0; i < 6; ++i) schreiber << std::uint32_t{0};
    schreiber << std::uint16_t{0} << std::string("X") << std::uint32_t{0} << std::uint16_t{0} << std::uint32_t{0}
              << std::uint32_t{0x44} << std::uint16_t{1} << std::uint32_t{0} << std::uint16_t{0};
    // The record ends right after this count. At four bytes per id it would call for about 17 GB,
    // so the count has to be compared with the remaining bytes before it is used as a size.
    schreiber << std::uint32_t{0xFFFFFFF0u};
    CArchive leser(schreiber.Daten());
    Set set(1);
    EXPECT_THROW(set.Serialize(leser), CArchiveException);
}

TEST(SetTest, CopyingKeepsTheRatingOrderAcrossALoad) {
    Set set(1);
    set.Bewertungen().Insert(Bewertung{7, 1});
    set.Bewertungen().Insert(Bewertung{8, -1});
    CArchive ar;
    set.Serialize(ar);
    CArchive leser(ar.Daten());
    Set gelesen(2);
    gelesen.Serialize(leser);  // the list load reverses the records
    Set knoten(3);
    knoten = gelesen;  // the record list's node assignment reverses them back
    CArchive wieder;
    knoten.Serialize(wieder);
    // The inserts leave 8 before 7, and so they are written. Loading turns this into 7, 8 and the
    // assignment into 8, 7 again. If just one of the two steps stopped reversing, the bytes would
    // differ. Equal bytes also need the id 1 to travel through the load and the assignment.
    EXPECT_EQ(wieder.Daten(), ar.Daten());
}

// Counting elements on small hand-built graphs: a set reached twice is taken the first way met.
TEST(SetTest, CountsElementsTheWayTheDepthFirstWalkMeetsThemFirst) {
    Set a = Blatt(1), b = Blatt(2), c = Blatt(3);
    Set klein(10), gross(11), leer(12), gemischtTeil(13), gemischtElement(14), ring1(15), ring2(16);
    klein.FuegeTeilmengeHinzu(&a);
    klein.FuegeTeilmengeHinzu(&b);
    gross.FuegeTeilmengeHinzu(&klein);
    gross.FuegeTeilmengeHinzu(&b);  // b again through a second path: counted once
    gross.FuegeTeilmengeHinzu(&c);
    // klein first as a subset, then as an element: its elements count.
    gemischtTeil.FuegeTeilmengeHinzu(&klein);
    gemischtTeil.FuegeElementHinzu(&klein);
    // the other way round: klein counts as one element.
    gemischtElement.FuegeElementHinzu(&klein);
    gemischtElement.FuegeTeilmengeHinzu(&klein);
    // An element link counts as one whatever lies below it: leer has no elements and gross has
    // three, yet together they add 2.
    Set mitLeer(17);
    mitLeer.FuegeElementHinzu(&leer);
    mitLeer.FuegeElementHinzu(&gross);
    // The two rings contain each other. The walk has to remember the sets it has met, or it would
    // never end; the one leaf, a, gives ring1 a count of 1.
    ring1.FuegeTeilmengeHinzu(&ring2);
    ring2.FuegeTeilmengeHinzu(&ring1);
    ring2.FuegeTeilmengeHinzu(&a);

    EXPECT_EQ(a.Anzahl(), 1u);
    EXPECT_EQ(leer.Anzahl(), 0u);
    EXPECT_EQ(klein.Anzahl(), 2u);
    // Through klein the walk meets a and b, then skips the direct link to b and adds c, which
    // makes 3.
    EXPECT_EQ(gross.Anzahl(), 3u);
    EXPECT_EQ(gemischtTeil.Anzahl(), 2u);
    EXPECT_EQ(gemischtElement.Anzahl(), 1u);
    EXPECT_EQ(mitLeer.Anzahl(), 2u);
    EXPECT_EQ(ring1.Anzahl(), 1u);
}

TEST(SetTest, TheCachedCountHoldsUntilInvalidatedUnlessABulkEditRuns) {
    Set a = Blatt(1), b = Blatt(2);
    Set gruppe(10);
    gruppe.FuegeTeilmengeHinzu(&a);
    // This first call fills the cache that the next check relies on.
    EXPECT_EQ(gruppe.Anzahl(), 1u);
    gruppe.FuegeTeilmengeHinzu(&b);
    EXPECT_EQ(gruppe.Anzahl(), 1u) << "edits do not invalidate the cache by themselves";
    {
        // While this object lives, Anzahl counts afresh on each call, so both the added and the
        // removed child show at once. The inner block ends its life before the checks that follow.
        const Set::Massenbearbeitung massen;
        EXPECT_EQ(gruppe.Anzahl(), 2u);
        gruppe.Entferne(1);
        EXPECT_EQ(gruppe.Anzahl(), 1u);
    }
    // The number of running bulk edits is asked of the class, not of one set, and must return to
    // zero when the block ends.
    EXPECT_EQ(Set::Massenbearbeitungen(), 0u);
    gruppe.FuegeTeilmengeHinzu(&b);
    // Outside a bulk edit, whoever changes the links has to drop the cached count before reading
    // it again.
    gruppe.VerwirfAnzahl();
    EXPECT_EQ(gruppe.Anzahl(), 2u);
}

TEST(SetTest, RemovingADuplicateEdgeTakesOneEdgeAndOneBackEdge) {
    Set eltern(1), anderer(2), kind(3), zweites(4);
    // A new set has visibility 1, so it is set to 0 here to make the later return to 1 noticeable.
    kind.SetzeSichtbar(0);
    eltern.FuegeTeilmengeHinzu(&kind);
    eltern.FuegeElementHinzu(&zweites);
    eltern.FuegeElementHinzu(&kind);
    anderer.FuegeTeilmengeHinzu(&kind);
    // kind has three parent entries, two from eltern and one from anderer. Removing by index takes
    // the subset link at 0 and leaves the element link to the same child, so two parent entries
    // remain and the visibility is not touched.
    eltern.Entferne(0);
    ASSERT_EQ(eltern.AnzahlKinder(), 2u);
    EXPECT_EQ(eltern.Kind(0), &zweites);
    EXPECT_EQ(eltern.Kind(1), &kind);
    EXPECT_FALSE(eltern.IstTeilmenge(1)) << "the kinds move down with their children";
    EXPECT_EQ(kind.AnzahlEltern(), 2u);
    EXPECT_EQ(kind.Sichtbar(), 0);
    // Indexes have moved down by one, so kind is now at 1 instead of 2.
    eltern.Entferne(1);
    anderer.Entferne(0);
    EXPECT_EQ(kind.AnzahlEltern(), 0u);
    EXPECT_EQ(kind.Sichtbar(), 1) << "a set left without parents becomes a root";
}

TEST(SetTest, TheDayIsTheTimePositionDividedByTheBigBreak) {
    Set set(1);
    // The whole-number division gives day 1, as the small break plus 4 stays below one big break
    // and is dropped as the remainder.
    set.SetzeZeitposition(4 + kKleineUnterbrechung + kGrosseUnterbrechung);
    EXPECT_EQ(set.Tag(), 1u);
    set.SetzeZeitposition(3 + kKleineUnterbrechung);
    EXPECT_EQ(set.Tag(), 0u);
}

// ---- criteria ----

struct TrifftFall {
    const char* name;
    std::uint32_t typ;
    // 0 sets no condition, 1 tests the start of the name and 2 the start of the Kürzel. Higher
    // modes pick a field, counted from kErstesFeld: mode 5 is field 2.
    std::uint32_t modus;
    // Used in the field modes: 0 accepts any value, 1 compares the check box, 2 a text prefix and
    // 3 a number. Other kinds never match.
    std::uint16_t feldart;
    // Both bounds are exclusive: with 0 and 10, the numbers 1 and 9 match but 0 and 10 do not.
    std::int32_t unten, oben;
    // Compared with the object's box as set or not set, not by number, so 2 matches 1.
    std::uint32_t checkbox;
    const char* text;
    std::int32_t zahl;  // field 2 of the object
    std::uint32_t kreuz;
    bool erwartet;
};

class CriteriumTrifftTest : public ::testing::TestWithParam<TrifftFall> {};

TEST_P(CriteriumTrifftTest, MatchesObjectsByTypeAndCondition) {
    const TrifftFall& fall = GetParam();
    // The object has type 5, so a criterion for type 6 misses it, while type 0 stands for any
    // type.
    Stammdatumstyp objekt(5, 77);
    objekt.SetzeName("Müller");
    objekt.SetzeKuerzel("MÜL");
    objekt.Wert(2).zahl = fall.zahl;
    objekt.Wert(2).checkbox = fall.kreuz;
    objekt.Wert(2).text = "Physik";
    Criterium kriterium(1);
    kriterium.SetzeTypId(fall.typ);
    kriterium.SetzeModus(fall.modus);
    kriterium.SetzeFeldart(fall.feldart);
    kriterium.SetzeUntergrenze(fall.unten);
    kriterium.SetzeObergrenze(fall.oben);
    kriterium.SetzeCheckbox(fall.checkbox);
    kriterium.SetzeText(fall.text);
    EXPECT_EQ(kriterium.Trifft(objekt), fall.erwartet) << fall.name;
}

// Two rows differ in the type alone: mode 5 with field kind 0 matches for type 5 but not for type
// 0. Field conditions thus need a definite type, even when they accept any value.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CriteriumTrifftTest,
    ::testing::Values(TrifftFall{"type mismatch", 6, 0, 0, 0, 0, 0, "", 0, 0, false},
                      TrifftFall{"any type, no condition", 0, 0, 0, 0, 0, 0, "", 0, 0, true},
                      TrifftFall{"any type, name prefix", 0, 1, 0, 0, 0, 0, "Mü", 0, 0, true},
                      TrifftFall{"any type, field mode", 0, 5, 0, 0, 0, 0, "", 0, 0, false},
                      TrifftFall{"empty name prefix", 5, 1, 0, 0, 0, 0, "", 0, 0, true},
                      TrifftFall{"prefix is case-sensitive", 5, 1, 0, 0, 0, 0, "mü", 0, 0, false},
                      TrifftFall{"umlaut Kürzel prefix", 5, 2, 0, 0, 0, 0, "MÜ", 0, 0, true},
                      TrifftFall{"Kürzel prefix longer than Kürzel", 5, 2, 0, 0, 0, 0, "MÜLL", 0, 0, false},
                      TrifftFall{"field kind 0", 5, 5, 0, 0, 0, 0, "", 0, 0, true},
                      TrifftFall{"check box 0 / 0", 5, 5, 1, 0, 0, 0, "", 0, 0, true},
                      TrifftFall{"check box 2 / 1", 5, 5, 1, 0, 0, 2, "", 0, 1, true},
                      TrifftFall{"check box 0 / 1", 5, 5, 1, 0, 0, 0, "", 0, 1, false},
                      TrifftFall{"text prefix", 5, 5, 2, 0, 0, 0, "Phy", 0, 0, true},
                      TrifftFall{"text prefix refused", 5, 5, 2, 0, 0, 0, "Che", 0, 0, false},
                      TrifftFall{"number 1 in (0, 10)", 5, 5, 3, 0, 10, 0, "", 1, 0, true},
                      TrifftFall{"number 9 in (0, 10)", 5, 5, 3, 0, 10, 0, "", 9, 0, true},
                      TrifftFall{"number 0 not in (0, 10)", 5, 5, 3, 0, 10, 0, "", 0, 0, false},
                      TrifftFall{"number 10 not in (0, 10)", 5, 5, 3, 0, 10, 0, "", 10, 0, false},
                      TrifftFall{"number -3 in (-5, -1)", 5, 5, 3, -5, -1, 0, "", -3, 0, true},
                      TrifftFall{"unknown field kind", 5, 5, 4, 0, 0, 0, "", 0, 0, false},
                      TrifftFall{"mode past the sixth field", 5, 9, 0, 0, 0, 0, "", 0, 0, false}));

TEST(CriteriumTest, AConditionOnAFieldTheObjectLacksRefusesWithoutThrowing) {
    CArchive schreiber;
    // The last number is the count of field values, and the loop below writes that many, each as
    // number, text and check box. Loading this record is what gives the object just three fields.
    schreiber << std::string("K") << std::string("Kurz") << std::uint32_t{77} << std::uint32_t{0} << std::uint32_t{5}
              << std::uint32_t{10} << std::uint32_t{3};
    for (int i = 0; i < 3; ++i) schreiber << std::int32_t{0} << std::string() << std::uint32_t{0};
    CArchive leser(schreiber.Daten());
    Stammdatumstyp objekt(5, 77);
    objekt.Serialize(leser);
    ASSERT_EQ(objekt.Werte().count(), 3u);
    Criterium kriterium(1);
    kriterium.SetzeTypId(5);
    // Field 5 is the sixth and last one a mode can name, but the object's fields end at 2. The
    // criterion has to compare against the real count before it reads the value.
    kriterium.SetzeModus(Criterium::kErstesFeld + 5);
    EXPECT_FALSE(kriterium.Trifft(objekt));
}

TEST(CriteriumTest, IsWrittenByteForByteAndReadBack) {
    Criterium kriterium(42);
    kriterium.SetzeTypId(7);
    kriterium.SetzeModus(Criterium::kErstesFeld + 2);
    kriterium.SetzeFeldart(3);
    kriterium.SetzeUntergrenze(-1);
    kriterium.SetzeObergrenze(10);
    kriterium.SetzeCheckbox(1);
    kriterium.SetzeName("Große");
    kriterium.SetzeBenutzt(1);
    CArchive ar;
    kriterium.Serialize(ar);
    // In order: type 7, mode 5, the 16-bit field kind 3, the bounds -1 and 10, an empty text as a
    // single length byte, check box 1, the name and the id 42. The ß is stored as one byte, 0xDF,
    // so the name's length is 5. The used mark is not part of the record.
    EXPECT_EQ(ar.Daten(), Bytes({7, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 10, 0, 0, 0, 0, 1, 0, 0, 0, 5,
                                 'G', 'r', 'o', 0xDF, 'e', 42, 0, 0, 0}));

    CArchive leser(ar.Daten());
    Criterium gelesen(1);
    gelesen.Serialize(leser);
    Criterium kopie(2);
    // Set before the assignment, so that a mark kept by the target can be told from one
    // overwritten. A copy constructed from a marked criterion starts unmarked instead.
    kopie.SetzeBenutzt(1);
    kopie = gelesen;
    EXPECT_EQ(kopie.Id(), 42u);
    EXPECT_EQ(kopie.Name(), "Große");
    EXPECT_EQ(kopie.Untergrenze(), -1);
    EXPECT_EQ(kopie.Modus(), 5u);
    EXPECT_EQ(kopie.Benutzt(), 1u) << "the used mark is not copied";
    EXPECT_EQ(Criterium(kriterium).Benutzt(), 0u);
}

}  // namespace
}  // namespace korvintal
