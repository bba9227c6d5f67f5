/*
 * Checks single type records byte for byte and then the table that holds them, including its
 * effect on the tables that depend on it. Records are compared with byte images written by hand,
 * in both directions and at each possible truncation. For the table, a fixture links it to a real
 * object table and a counting dependent, so a change can be followed along the chain: the type
 * table raises its version, the object table notices the difference, and the dependent records the
 * step.
 */
#include "model/Basistyptabelle.h"

#include "model/Aenderungszustand.h"
#include "model/Ids.h"
#include "model/Objekttabelle.h"
#include "platform/core/CArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvintal {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Anhaengen(Bytes& ziel, const Bytes& teil) { ziel.insert(ziel.end(), teil.begin(), teil.end()); }

// Relies on a default-constructed archive being in storing mode; the same Serialize call loads
// when the archive is built from bytes.
Bytes Gespeichert(SingleBasistyp& typ) {
    CArchive ar;
    typ.Serialize(ar);
    return ar.Daten();
}

/// Stands in for the set table: counts the steps that reach it and the ids they bring.
class Abhaengiger : public Abhaengigkeit {
public:
    int schritte = 0;
    std::vector<std::uint32_t> ids;

protected:
    // Does no work of its own, so a test can compare the number of steps and the ids passed on
    // without needing real sets.
    void Neuberechnen(std::uint32_t id) override {
        ++schritte;
        ids.push_back(id);
    }
};

/// A plan's first two tables, wired as the plan wires them, with a stand-in for the set table.
class BasistyptabelleTest : public ::testing::Test {
protected:
    BasistyptabelleTest() {
        objekte.Verbinde(&zustand, &typen, &mengen, nullptr);
        mengen.Verbinde(&zustand, &objekte, nullptr, nullptr);
    }

    // The order of these members matters, because each constructor below takes the address of
    // members that are declared above it.
    Aenderungszustand zustand;
    Basistyptabelle typen{&zustand};
    Objekttabelle objekte{&typen, &zustand};
    Abhaengiger mengen;
};

// "Lehrer", id 0x00BC614E, flag 0, six unnamed unused fields, worked out by hand from the file layout.
const Bytes kLehrer = {0x06, 'L', 'e', 'h', 'r', 'e', 'r', 0x00, 0x00, 0x00, 0x4E, 0x61, 0xBC, 0x00, 0x00, 0x00,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// "Zeit", id 0x01020304, time-unit flag 1, fields of all four kinds, one name with an umlaut (0xDC).
const Bytes kZeit = {0x04, 'Z', 'e', 'i', 't', 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 0x01, 0x00,
                     0x04, 'F', 'a', 'c', 'h', 0x02, 0x00, 0x00, 0x00,
                     0x02, 'T', 'Z', 0x01, 0x00, 0x00, 0x00,
                     0x07, 'D', 'e', 'p', 'u', 't', 'a', 't', 0x03, 0x00, 0x00, 0x00,
                     0x00, 0x00, 0x00, 0x00, 0x00,
                     0x01, 0xDC, 0x02, 0x00, 0x00, 0x00,
                     0x00, 0x03, 0x00, 0x00, 0x00};

SingleBasistyp Lehrer() {
    SingleBasistyp typ(0x00BC614E);
    typ.SetzeName("Lehrer");
    return typ;
}

// Field 3 is left untouched and must therefore be stored as unused, with kind 0. Field 5 has a
// kind but no name, which shows that an empty name alone does not make a field unused.
SingleBasistyp Zeit() {
    SingleBasistyp typ(0x01020304);
    typ.SetzeName("Zeit");
    typ.SetzeZeiteinheit(1);
    typ.Info(0) = {"Fach", kFeldText};
    typ.Info(1) = {"TZ", kFeldCheckbox};
    typ.Info(2) = {"Deputat", kFeldZahl};
    typ.Info(4) = {"Ü", kFeldText};
    typ.Info(5) = {"", kFeldZahl};
    return typ;
}

// Covers id, name, flag and the six fields. The reserved texts are not compared here, so tests
// that care about them compare the stored bytes instead.
void ErwarteGleich(const SingleBasistyp& a, const SingleBasistyp& b) {
    EXPECT_EQ(a.Id(), b.Id());
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Zeiteinheit(), b.Zeiteinheit());
    for (std::uint32_t i = 0; i < SingleBasistyp::kFelder; ++i) {
        EXPECT_EQ(a.Info(i).name, b.Info(i).name) << "field " << i;
        EXPECT_EQ(a.Info(i).art, b.Info(i).art) << "field " << i;
    }
}

TEST(SingleinfotypTest, AFreshDefinitionIsAnUnnamedTextField) {
    Singleinfotyp info;
    EXPECT_EQ(info.name, "");
    EXPECT_EQ(info.art, kFeldText);
}

TEST(SingleBasistypTest, ANewTypeHasSixUnusedFieldsAndNothingElse) {
    // Has to exist before the type is built, because the constructor draws the id.
    FesteIds ids(500);
    SingleBasistyp typ;
    EXPECT_EQ(typ.Id(), 500u) << "id 0 draws a fresh id";
    EXPECT_EQ(typ.Schluessel(), 500u);
    EXPECT_EQ(typ.Name(), "");
    EXPECT_EQ(typ.Zeiteinheit(), 0u);
    EXPECT_EQ(typ.Felder().count(), 6u);
    EXPECT_EQ(typ.Felder().capacity(), 6u);
    for (std::uint32_t i = 0; i < SingleBasistyp::kFelder; ++i) {
        EXPECT_EQ(typ.Info(i).name, "");
        EXPECT_EQ(typ.Info(i).art, kFeldUnbenutzt);
    }
    // The six fields have the indexes 0 to 5, so 6 is the first one out of range.
    EXPECT_THROW(typ.Info(6), Varray<Singleinfotyp>::RangeError);
    EXPECT_EQ(SingleBasistyp(77).Id(), 77u) << "a given id is kept";
}

TEST(SingleBasistypTest, TheTimeUnitFlagCountsOnlyAsAPositiveSigned16BitValue) {
    SingleBasistyp typ(1);
    // Read as signed 16-bit numbers, 0x7FFF is 32767, 0x8000 is -32768 and 0xFFFF is -1. The last
    // two are nonzero and still do not count as time units.
    const std::pair<std::uint16_t, bool> faelle[] = {{0, false}, {1, true}, {0x7FFF, true}, {0x8000, false}, {0xFFFF, false}};
    for (const auto& [flag, zeiteinheit] : faelle) {
        typ.SetzeZeiteinheit(flag);
        EXPECT_EQ(typ.IstZeiteinheit(), zeiteinheit) << flag;
    }
}

// Pairs a builder function with the bytes its type must produce. The name also becomes the suffix
// of the test name, so it may hold only characters that are valid there.
struct Satzfall {
    const char* name;
    SingleBasistyp (*typ)();
    const Bytes* bytes;
};

class SingleBasistypArchivTest : public ::testing::TestWithParam<Satzfall> {};

TEST_P(SingleBasistypArchivTest, IsStoredByteForByteAndLoadsBack) {
    SingleBasistyp typ = GetParam().typ();
    EXPECT_EQ(Gespeichert(typ), *GetParam().bytes);

    CArchive laden(*GetParam().bytes);
    // Starts with id 1, which neither record uses, so the comparison below fails if loading does
    // not replace the id.
    SingleBasistyp geladen(1);
    geladen.Serialize(laden);
    EXPECT_EQ(laden.Verbleibend(), 0u);
    ErwarteGleich(geladen, typ);
}

TEST_P(SingleBasistypArchivTest, ATruncatedRecordFailsWithTheArchiveError) {
    const Bytes& ganz = *GetParam().bytes;
    // Runs through each length from 0 up to one byte short of the whole record, so the cut falls
    // inside numbers and texts as well as between them.
    for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
        CArchive laden(Bytes(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(laenge)));
        SingleBasistyp typ(1);
        try {
            typ.Serialize(laden);
            ADD_FAILURE() << "a record cut to " << laenge << " bytes loaded";
        } catch (const CArchiveException& fehler) {
            // The offset is the end of the data and not the start of the value being read.
            // Lehrer's id starts at byte 10; cut to 12 bytes, the error must report 12.
            EXPECT_EQ(fehler.offset, laenge) << "the error names where the data ran out";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Satzarten, SingleBasistypArchivTest,
                         ::testing::Values(Satzfall{"Lehrer", &Lehrer, &kLehrer}, Satzfall{"Zeit", &Zeit, &kZeit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleBasistypTest, CopiesLeaveTheReservedTextsBehind) {
    // The Lehrer record with the reserved texts "x", "yy", "zzz" in place of the three empty ones.
    Bytes mitTexten(kLehrer.begin(), kLehrer.begin() + 7);
    // The first 7 bytes are the length and the letters of the name. The three empty texts at
    // offsets 7 to 9 are replaced, and copying goes on at offset 10 with the id.
    Anhaengen(mitTexten, {0x01, 'x', 0x02, 'y', 'y', 0x03, 'z', 'z', 'z'});
    mitTexten.insert(mitTexten.end(), kLehrer.begin() + 10, kLehrer.end());

    CArchive laden(mitTexten);
    SingleBasistyp gelesen(1);
    gelesen.Serialize(laden);
    // Proves that the longer texts were consumed completely; otherwise the id and the fields after
    // them would be read from the wrong place.
    ASSERT_EQ(laden.Verbleibend(), 0u);

    SingleBasistyp kopie(2);
    // Assignment takes over the id as well, so the 2 disappears. The reserved texts are dropped,
    // which is why the stored copy equals the plain Lehrer record and not the bytes that were
    // read.
    kopie = gelesen;
    ErwarteGleich(kopie, Lehrer());
    EXPECT_EQ(Gespeichert(kopie), kLehrer);
    SingleBasistyp konstruiert(gelesen);
    EXPECT_EQ(Gespeichert(konstruiert), kLehrer);
}

TEST_F(BasistyptabelleTest, AnEmptyTableIsStoredAsACountOfZero) {
    CArchive ar;
    typen.Serialize(ar);
    EXPECT_EQ(ar.Daten(), (Bytes{0, 0, 0, 0}));
}

TEST_F(BasistyptabelleTest, LoadingKeepsTheTypesDropsTheReservedTextsAndRaisesTheVersion) {
    Bytes datei = {0x01, 0x00, 0x00, 0x00};
    Bytes mitTexten(kZeit.begin(), kZeit.begin() + 5);
    Anhaengen(mitTexten, {0x01, 'x', 0x00, 0x01, 'z'});
    // Continues after the three empty texts of the original, which lie at offsets 5 to 7 behind
    // the four-letter name.
    mitTexten.insert(mitTexten.end(), kZeit.begin() + 8, kZeit.end());
    Anhaengen(datei, mitTexten);

    CArchive laden(datei);
    typen.Serialize(laden);
    EXPECT_EQ(laden.Verbleibend(), 0u);
    // The version moves from 0 to 1 through the load itself, which is how dependents learn that
    // their source was replaced.
    EXPECT_EQ(typen.Version(), 1u);
    ASSERT_EQ(typen.Typen().count(), 1u);
    ASSERT_NE(typen.Finde(0x01020304), nullptr);
    ErwarteGleich(*typen.Finde(0x01020304), Zeit());

    CArchive speichern;
    typen.Serialize(speichern);
    Bytes erwartet = {0x01, 0x00, 0x00, 0x00};
    Anhaengen(erwartet, kZeit);
    EXPECT_EQ(speichern.Daten(), erwartet) << "the reserved texts come back empty";
}

TEST_F(BasistyptabelleTest, AfterALoadTheObjectTableRecomputesAtItsNextUpdate) {
    typen.ErhoeheVersion();  // a source still at version 0 would make every update run
    objekte.Aktualisiere(0);
    const std::uint32_t vorher = objekte.Version();
    objekte.Aktualisiere(0);
    ASSERT_EQ(objekte.Version(), vorher) << "nothing moved, so nothing runs";

    CArchive speichern;
    typen.Serialize(speichern);
    CArchive laden(speichern.Daten());
    // Loads back the bytes the table has just stored, so its content stays the same. The object
    // table has to recompute because the version moved, not because it compared contents.
    typen.Serialize(laden);
    objekte.Aktualisiere(0);
    EXPECT_GT(objekte.Version(), vorher);
}

TEST_F(BasistyptabelleTest, ANewTypeIsNamedAtTheHeadAndReachesTheObjectTable) {
    typen.Typen().Insert(SingleBasistyp(10));
    // Brings the object table up to date first, so that the step counted below comes from NeuerTyp
    // alone.
    objekte.Aktualisiere(0);
    const int schritteVorher = mengen.schritte;

    SingleBasistyp& neu = typen.NeuerTyp();
    EXPECT_EQ(neu.Name(), "ohne Namen");
    for (std::uint32_t i = 0; i < SingleBasistyp::kFelder; ++i) EXPECT_EQ(neu.Info(i).art, kFeldUnbenutzt);
    EXPECT_EQ(typen.Version(), 1u);
    // Sets the list's cursor back to the start, so that the following Next returns the head.
    typen.Typen().Anfang();
    EXPECT_EQ(typen.Typen().Next(), &neu) << "new types go to the head of the list";
    EXPECT_EQ(objekte.GeseheneQuellversion(), typen.Version()) << "the object table has seen the change";
    EXPECT_EQ(mengen.schritte, schritteVorher + 1);
}

TEST_F(BasistyptabelleTest, ANewTypeNeverTakesAnIdThatIsAlreadyInTheList) {
    typen.Typen().Insert(SingleBasistyp(500));
    // The first number drawn is 500, which the list already holds, so the new type must end up
    // with the next one, 501.
    FesteIds ids(500);
    const SingleBasistyp& neu = typen.NeuerTyp();
    EXPECT_EQ(neu.Id(), 501u);
    EXPECT_EQ(typen.Typen().count(), 2u);
}

TEST_F(BasistyptabelleTest, RemovingATypeDropsItsObjectsAndUpdatesTheSetTable) {
    typen.Typen().Insert(SingleBasistyp(10));
    typen.Typen().Insert(SingleBasistyp(20));
    // Two of the three objects belong to type 10 and surround the one of type 20, so the removal
    // must go on past an object that it keeps.
    objekte.FuegeHinzu(Stammdatumstyp(10, 101));
    objekte.FuegeHinzu(Stammdatumstyp(20, 201));
    objekte.FuegeHinzu(Stammdatumstyp(10, 102));
    objekte.Aktualisiere(0);
    // Forgets the steps caused by the setup, so that the list below shows only what the deletion
    // triggers.
    mengen.ids.clear();

    typen.LoescheTyp(10);
    EXPECT_EQ(typen.Version(), 1u);
    EXPECT_EQ(typen.Finde(10), nullptr);
    EXPECT_EQ(objekte.Objekte().count(), 1u);
    EXPECT_NE(objekte.Finde(201), nullptr);
    EXPECT_EQ(mengen.ids, (std::vector<std::uint32_t>{0})) << "the set table runs once, with pass-on id 0";
    EXPECT_TRUE(zustand.IstGeaendert());
    // The depth must be back at 0, or the document would still count as being in the middle of an
    // update.
    EXPECT_EQ(zustand.Aktualisierungstiefe(), 0);
}

}  // namespace
}  // namespace korvintal
