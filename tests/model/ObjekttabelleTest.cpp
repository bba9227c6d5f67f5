#include "model/Objekttabelle.h"

#include "model/Aenderungszustand.h"
#include "model/Basistyptabelle.h"
#include "model/Ids.h"
#include "platform/core/CArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace korvintal {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The two arguments must be different vectors, since a range insert may not read from the vector
// it grows.
void Anhaengen(Bytes& ziel, const Bytes& teil) { ziel.insert(ziel.end(), teil.begin(), teil.end()); }

// Takes a non-const object because the same Serialize also loads, and then writes into it.
Bytes Gespeichert(Stammdatumstyp& objekt) {
    CArchive ar;
    objekt.Serialize(ar);
    return ar.Daten();
}

/// Stands in for the set table: counts the steps that reach it and the ids they bring.
class Abhaengiger : public Abhaengigkeit {
public:
    int schritte = 0;
    std::vector<std::uint32_t> ids;

protected:
    // Records the call and does no work, so a test can tell one propagation from two and see which
    // id was passed on.
    void Neuberechnen(std::uint32_t id) override {
        ++schritte;
        ids.push_back(id);
    }
};

// Both ids differ from 99, which the tests below use for a type that does not exist.
constexpr std::uint32_t kLehrer = 10;
constexpr std::uint32_t kRaum = 20;

/// A type table with "Lehrer" (Text, Zahl, Checkbox, three unused) and "Raum", an object table and a
/// stand-in for the set table, wired as the plan wires them.
class ObjekttabelleTest : public ::testing::Test {
protected:
    ObjekttabelleTest() {
        objekte.Verbinde(&zustand, &typen, &mengen, nullptr);
        mengen.Verbinde(&zustand, &objekte, nullptr, nullptr);
        SingleBasistyp lehrer(kLehrer);
        lehrer.SetzeName("Lehrer");
        lehrer.Info(0) = {"Fach", kFeldText};
        lehrer.Info(1) = {"Deputat", kFeldZahl};
        lehrer.Info(2) = {"Teilzeit", kFeldCheckbox};
        typen.Typen().Insert(lehrer);
        typen.Typen().Insert(SingleBasistyp(kRaum));
    }

    // Walks the list from its head, where FuegeHinzu puts the newest object. The list itself holds
    // the position, so Anfang must come before the first Next, and a second walk inside this one
    // would disturb it.
    std::vector<std::uint32_t> Ids() {
        std::vector<std::uint32_t> ids;
        objekte.Objekte().Anfang();
        while (const Stammdatumstyp* objekt = objekte.Objekte().Next()) ids.push_back(objekt->Id());
        return ids;
    }

    // The order of these four matters: the tables below keep company with zustand by address, so
    // it is built first and destroyed last.
    Aenderungszustand zustand;
    Basistyptabelle typen{&zustand};
    Objekttabelle objekte{&typen, &zustand};
    Abhaengiger mengen;
};

// Kürzel "Mü", name "Müller", id 0x00BC614F, type 0x00BC614E, six empty values, worked out by hand.
const Bytes kMueller = {0x02, 'M', 0xFC, 0x06, 'M', 0xFC, 'l', 'l', 'e', 'r',
                        0x4F, 0x61, 0xBC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4E, 0x61, 0xBC, 0x00,
                        0x0A, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Builds the 23 bytes before the values: 7 for the Kürzel, name and id, then four u32. The count
// is written as given and need not match the values that follow, which lets a test state an
// impossible one.
Bytes Objektkopf(std::uint32_t reserviert, std::uint32_t kapazitaet, std::uint32_t anzahl) {
    // Lowest byte first, so kLehrer (10) becomes 0A 00 00 00 and 0xDEADBEEF becomes EF BE AD DE.
    auto u32 = [](std::uint32_t w) {
        return Bytes{static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w >> 16),
                     static_cast<std::uint8_t>(w >> 24)};
    };
    Bytes kopf = {0x01, 'S', 0x00, 0x07, 0x00, 0x00, 0x00};  // Kürzel "S", empty name, id 7
    Anhaengen(kopf, u32(reserviert));
    Anhaengen(kopf, u32(kLehrer));
    Anhaengen(kopf, u32(kapazitaet));
    Anhaengen(kopf, u32(anzahl));
    return kopf;
}

// Six values with all three members set whatever the field kinds: number -2 - i, text "Ti", state i % 2.
Bytes VolleWerte() {
    Bytes werte;
    for (std::uint8_t i = 0; i < 6; ++i) {
        // Only the lowest byte changes, the other three stay 0xFF: i = 5 gives F9 FF FF FF, which
        // is -7 as a signed number.
        const std::uint8_t zahl = static_cast<std::uint8_t>(0xFE - i);
        Anhaengen(werte, {zahl, 0xFF, 0xFF, 0xFF, 0x02, 'T', static_cast<std::uint8_t>('0' + i),
                          static_cast<std::uint8_t>(i % 2), 0x00, 0x00, 0x00});
    }
    return werte;
}

// The full record has 89 bytes: 23 for the head and 6 values of 11 bytes each (4 number, 3 text, 4
// state).
Bytes MitWerten(std::uint32_t reserviert, std::uint32_t kapazitaet) {
    Bytes satz = Objektkopf(reserviert, kapazitaet, 6);
    Anhaengen(satz, VolleWerte());
    return satz;
}

TEST(StammdatumstypTest, ANewObjectHasSixEmptyValuesInRoomForTen) {
    // Makes the ids predictable: the next one drawn is 700.
    FesteIds ids(700);
    Stammdatumstyp objekt(kLehrer);
    EXPECT_EQ(objekt.Id(), 700u) << "id 0 draws a fresh id";
    EXPECT_EQ(objekt.Schluessel(), 700u);
    EXPECT_EQ(objekt.TypId(), kLehrer);
    EXPECT_EQ(objekt.Kuerzel(), "");
    EXPECT_EQ(objekt.Name(), "");
    EXPECT_EQ(objekt.ReservierterWert(), 0u);
    EXPECT_EQ(objekt.Werte().count(), 6u);
    EXPECT_EQ(objekt.Werte().capacity(), 10u) << "six places are asked for, the array's minimum is 10";
    for (const Data& wert : objekt.Werte()) {
        EXPECT_EQ(wert.zahl, 0);
        EXPECT_EQ(wert.text, "");
        EXPECT_EQ(wert.checkbox, 0u);
    }
    EXPECT_EQ(Stammdatumstyp(5, 9).Id(), 9u) << "a given id is kept";
}

TEST(StammdatumstypTest, CopiesTakeEverythingButTheWorkingMarks) {
    CArchive laden(MitWerten(0xDEADBEEF, 20));
    Stammdatumstyp quelle(1, 1);
    quelle.Serialize(laden);
    // Both marks are set to something other than 0, or a copy that took them along would go
    // unnoticed.
    quelle.SetzeHatSet(1);
    quelle.SetzeArbeitsnummer(3);

    Stammdatumstyp zugewiesen(2, 2);
    zugewiesen = quelle;
    const Stammdatumstyp konstruiert(quelle);
    // The cast gives both list elements the same pointer type; without it the loop could not
    // deduce one from a mutable and a const object.
    for (const Stammdatumstyp* kopie : {static_cast<const Stammdatumstyp*>(&zugewiesen), &konstruiert}) {
        EXPECT_EQ(kopie->Id(), 7u);
        EXPECT_EQ(kopie->Kuerzel(), "S");
        EXPECT_EQ(kopie->TypId(), kLehrer);
        EXPECT_EQ(kopie->ReservierterWert(), 0xDEADBEEFu);
        EXPECT_EQ(kopie->Werte().capacity(), 20u);
        ASSERT_EQ(kopie->Werte().count(), 6u);
        EXPECT_EQ(kopie->Wert(5).zahl, -7);
        EXPECT_EQ(kopie->Wert(5).text, "T5");
        EXPECT_EQ(kopie->Wert(5).checkbox, 1u);
        EXPECT_EQ(kopie->HatSet(), 0u);
        EXPECT_EQ(kopie->Arbeitsnummer(), 0u);
    }
}

// The constructor takes the type before the id, but the record stores the id first, then the
// reserved value, then the type. The text lengths count stored bytes: "Mü" has length 2 because ü
// is the single byte 0xFC.
TEST(StammdatumstypTest, IsStoredByteForByte) {
    Stammdatumstyp objekt(0x00BC614E, 0x00BC614F);
    objekt.SetzeKuerzel("Mü");
    objekt.SetzeName("Müller");
    EXPECT_EQ(Gespeichert(objekt), kMueller);
}

class StammdatumstypArchivTest : public ::testing::TestWithParam<Bytes> {};

TEST_P(StammdatumstypArchivTest, LoadsAndStoresBackTheSameBytes) {
    CArchive laden(GetParam());
    Stammdatumstyp objekt(1, 1);
    objekt.Serialize(laden);
    // Nothing may be left over: in the table's data the records follow one another without a
    // length, so a wrong end would shift whatever comes next.
    EXPECT_EQ(laden.Verbleibend(), 0u);
    EXPECT_EQ(Gespeichert(objekt), GetParam());
}

// Tries each length from 0 to one byte short of the whole. A cut after the 23-byte head, for
// instance, leaves a count of 6 with no values behind it, and the error must still give offset 23.
TEST_P(StammdatumstypArchivTest, ATruncatedRecordFailsWithTheArchiveError) {
    const Bytes& ganz = GetParam();
    for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
        CArchive laden(Bytes(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(laenge)));
        Stammdatumstyp objekt(1, 1);
        try {
            objekt.Serialize(laden);
            ADD_FAILURE() << "a record cut to " << laenge << " bytes loaded";
        } catch (const CArchiveException& fehler) {
            EXPECT_EQ(fehler.offset, laenge) << "the error names where the data ran out";
        }
    }
}

// The three forms cover empty values with umlauts in the texts, filled values, and a record whose
// reserved value and capacity of 20 differ from those of a new object, so neither may be replaced
// by a default when storing.
INSTANTIATE_TEST_SUITE_P(Satzformen, StammdatumstypArchivTest,
                         ::testing::Values(kMueller, MitWerten(0, 10), MitWerten(0xDEADBEEF, 20)));

// No type table is involved here, so a record cannot know its field kinds and has to keep even the
// members its kind does not use.
TEST(StammdatumstypTest, LoadingKeepsAllThreeMembersOfEveryValue) {
    CArchive laden(MitWerten(0, 10));
    Stammdatumstyp objekt(1, 1);
    objekt.Serialize(laden);
    ASSERT_EQ(objekt.Werte().count(), 6u);
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(objekt.Wert(i).zahl, -2 - static_cast<std::int32_t>(i));
        EXPECT_EQ(objekt.Wert(i).text, "T" + std::to_string(i));
        EXPECT_EQ(objekt.Wert(i).checkbox, i % 2);
    }
}

TEST(StammdatumstypTest, ImpossibleValueCountsAreRefusedBeforeSizingTheArray) {
    // Count and capacity are equal, so comparing them finds nothing wrong. Only the bytes left
    // give the count away: the 66 that follow could hold at most seven values, even empty ones of
    // 9 bytes.
    Bytes zuVieleWerte = Objektkopf(0, 0x10000000, 0x10000000);
    Anhaengen(zuVieleWerte, VolleWerte());
    CArchive a(zuVieleWerte);
    Stammdatumstyp objekt(1, 1);
    EXPECT_THROW(objekt.Serialize(a), CArchiveException) << "more values than the bytes left can hold";

    // Here the bytes suffice for the six values, and the capacity of 5 is what fails. The same
    // object is used again after each failed load.
    CArchive b(MitWerten(0, 5));
    EXPECT_THROW(objekt.Serialize(b), Varray<Data>::CreateError) << "more values than the stored capacity";

    CArchive c(MitWerten(0, 0xFFFFFFFF));
    EXPECT_THROW(objekt.Serialize(c), Varray<Data>::CreateError) << "a capacity no plan ever has";
}

TEST(DataTest, ZahlAusTextReadsLikeTheNumberFields) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no decimal digit, so "0x10" gives 0 and "-13 5" gives -13. Numbers out of range are clamped
    // to the nearest limit. The twenty nines do not fit into 64 bits either, so a wider
    // intermediate type alone would not be enough.
    const std::pair<const char*, std::int32_t> faelle[] = {
        {"", 0},          {"abc", 0},        {"42", 42},           {"  +7x", 7},          {"\t-13 5", -13},
        {"-", 0},         {"0x10", 0},       {"2147483647", kMax}, {"2147483648", kMax},  {"-2147483648", kMin},
        {"-99999999999999", kMin},           {"99999999999999999999", kMax},
    };
    for (const auto& [text, zahl] : faelle) EXPECT_EQ(Data::ZahlAusText(text), zahl) << '"' << text << '"';
}

TEST_F(ObjekttabelleTest, AnEmptyTableIsStoredAsACountOfZeroAndAnEmptyText) {
    CArchive ar;
    objekte.Serialize(ar);
    EXPECT_EQ(ar.Daten(), (Bytes{0, 0, 0, 0, 0}));
}

TEST_F(ObjekttabelleTest, LoadingKeepsTheObjectsAndTheReservedTextAndRaisesTheVersion) {
    Bytes datei = {0x01, 0x00, 0x00, 0x00};
    Anhaengen(datei, MitWerten(0, 10));
    // The table's own text follows the last record. It is not empty here, so losing it would show
    // when the table is stored again.
    Anhaengen(datei, {0x01, 'r'});

    CArchive laden(datei);
    objekte.Serialize(laden);
    EXPECT_EQ(laden.Verbleibend(), 0u);
    EXPECT_EQ(objekte.Version(), 1u);
    ASSERT_NE(objekte.Finde(7), nullptr);
    EXPECT_EQ(objekte.Finde(7)->Wert(3).text, "T3");

    CArchive speichern;
    objekte.Serialize(speichern);
    EXPECT_EQ(speichern.Daten(), datei);
}

TEST_F(ObjekttabelleTest, AddingAnObjectWhoseIdExistsFailsAndChangesNothing) {
    objekte.FuegeHinzu(Stammdatumstyp(kLehrer, 5));
    EXPECT_EQ(objekte.Version(), 0u) << "adding neither raises the version";
    EXPECT_EQ(mengen.schritte, 0) << "nor propagates";

    // Differs from the first object in type and name, so the id alone decides that it is a
    // duplicate.
    Stammdatumstyp doppelt(kRaum, 5);
    doppelt.SetzeName("doppelt");
    EXPECT_THROW(objekte.FuegeHinzu(doppelt), Satzliste<Stammdatumstyp>::Duplicate);
    EXPECT_EQ(objekte.Objekte().count(), 1u);
    EXPECT_EQ(objekte.Finde(5)->TypId(), kLehrer);
    EXPECT_EQ(objekte.Version(), 0u);
}

// One way to trigger the recalculation, with the ids expected afterwards in list order. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct Neuberechnung {
    const char* name;
    void (*aenderung)(Basistyptabelle&, Objekttabelle&);
    std::vector<std::uint32_t> bleiben;
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class NeuberechnenTest : public ObjekttabelleTest, public ::testing::WithParamInterface<Neuberechnung> {};

// From the head: R1, L1, L2, L3, R2, W (of a type that does not exist), R3.
TEST_P(NeuberechnenTest, DropsTheObjectsOfMissingTypesAndNoOthers) {
    constexpr std::uint32_t kGibtEsNicht = 99;
    const std::pair<std::uint32_t, std::uint32_t> liste[] = {{kRaum, 203}, {kGibtEsNicht, 900}, {kRaum, 202},
                                                           {kLehrer, 103}, {kLehrer, 102},      {kLehrer, 101},
                                                           {kRaum, 201}};
    // Added back to front, since each object goes to the head. FuegeHinzu does not check the type,
    // which is how 900 gets in. The mixed order makes the removals hit the head, a run of
    // neighbours in the middle, and the tail.
    for (const auto& [typ, id] : liste) objekte.FuegeHinzu(Stammdatumstyp(typ, id));
    ASSERT_EQ(Ids(), (std::vector<std::uint32_t>{201, 101, 102, 103, 202, 900, 203}));

    GetParam().aenderung(typen, objekte);
    EXPECT_EQ(Ids(), GetParam().bleiben);
    EXPECT_EQ(mengen.ids, (std::vector<std::uint32_t>{0})) << "the set table is updated once, with pass-on id 0";
    EXPECT_EQ(zustand.Aktualisierungstiefe(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Aenderungen, NeuberechnenTest,
    ::testing::Values(
        Neuberechnung{"RemovingLehrer", [](Basistyptabelle& t, Objekttabelle&) { t.LoescheTyp(kLehrer); },
                      {201, 202, 203}},
        Neuberechnung{"RemovingRaum", [](Basistyptabelle& t, Objekttabelle&) { t.LoescheTyp(kRaum); },
                      {101, 102, 103}},
        Neuberechnung{"UpdateAfterALoad",
                      [](Basistyptabelle& t, Objekttabelle& o) {
                          // No type is removed in this case, so only 900 goes, whose type was
                          // never there.
                          t.ErhoeheVersion();
                          o.Aktualisiere(0);
                      },
                      {201, 101, 102, 103, 202, 203}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjekttabelleTest, ANewObjectIsNamedRaisesTheVersionAndMarksThePlanModified) {
    Stammdatumstyp* neu = objekte.NeuesObjekt(kLehrer);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Name(), "ohne Namen");
    EXPECT_EQ(neu->Kuerzel(), "");
    EXPECT_EQ(neu->TypId(), kLehrer);
    EXPECT_EQ(neu->Werte().count(), 6u);
    // The returned pointer is the object in the list itself, so changes made through it are
    // changes to the table.
    EXPECT_EQ(objekte.Finde(neu->Id()), neu);
    EXPECT_EQ(objekte.Version(), 1u);
    EXPECT_TRUE(zustand.IstGeaendert());

    // Cleared because the successful call above set it; otherwise the refused call could not be
    // seen to leave it alone.
    zustand.SetzeGeaendert(false);
    EXPECT_EQ(objekte.NeuesObjekt(99), nullptr) << "without a type nothing happens";
    EXPECT_EQ(objekte.Objekte().count(), 1u);
    EXPECT_EQ(objekte.Version(), 1u);
    EXPECT_FALSE(zustand.IstGeaendert());
}

TEST_F(ObjekttabelleTest, ANewObjectNeverTakesAnIdThatIsAlreadyInTheList) {
    objekte.FuegeHinzu(Stammdatumstyp(kLehrer, 500));
    // The first id drawn is 500, which is taken, so NeuesObjekt has to move on to 501. Inserting
    // with 500 would be refused as a duplicate.
    FesteIds ids(500);
    EXPECT_EQ(objekte.NeuesObjekt(kRaum)->Id(), 501u);
}

TEST_F(ObjekttabelleTest, RemovingAnObjectRaisesTheVersionAndMarksThePlanModified) {
    objekte.FuegeHinzu(Stammdatumstyp(kLehrer, 5));
    objekte.FuegeHinzu(Stammdatumstyp(kLehrer, 6));
    objekte.LoescheObjekt(5);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{6}));
    EXPECT_EQ(objekte.Version(), 1u);
    EXPECT_TRUE(zustand.IstGeaendert());
}

// The limit counts characters, not bytes: "ÄÖÜäöß" has 6 characters in 12 bytes of UTF-8 and keeps
// 5 of them in 10 bytes.
TEST_F(ObjekttabelleTest, AKuerzelKeepsAtMostFiveCharacters) {
    Stammdatumstyp& objekt = *objekte.NeuesObjekt(kLehrer);
    const std::pair<const char*, const char*> faelle[] = {
        {"", ""}, {"Mü", "Mü"}, {"ABCDE", "ABCDE"}, {"ABCDEFG", "ABCDE"}, {"ÄÖÜäöß", "ÄÖÜäö"},
    };
    for (const auto& [eingabe, kuerzel] : faelle) {
        // Read anew for each case, as every call raises the version by one. The first case sets an
        // empty Kürzel on an object whose Kürzel is already empty, and that counts too.
        const std::uint32_t version = objekte.Version();
        objekte.AendereKuerzel(objekt, eingabe);
        EXPECT_EQ(objekt.Kuerzel(), kuerzel);
        EXPECT_EQ(objekte.Version(), version + 1);
    }
    objekte.AendereName(objekt, "Müller-Lüdenscheid");
    EXPECT_EQ(objekt.Name(), "Müller-Lüdenscheid") << "names have no limit";
}

TEST_F(ObjekttabelleTest, ATypedValueGoesWhereTheFieldKindSays) {
    Stammdatumstyp& objekt = *objekte.NeuesObjekt(kLehrer);
    const std::uint32_t version = objekte.Version();
    // NeuesObjekt has just set the flag, so it is cleared to show that the four refused calls do
    // not set it.
    zustand.SetzeGeaendert(false);

    objekte.SetzeWerttext(objekt, 2, "12");  // a check box takes no text
    objekte.SetzeWerttext(objekt, 3, "12");  // nor does an unused field
    objekte.SetzeCheckbox(objekt, 0, true);  // a text field takes no tick
    // The array has room for ten values, so place 6 exists in storage; it must be refused because
    // only 0 to 5 are fields.
    objekte.SetzeWerttext(objekt, 6, "12");  // there is no seventh field
    EXPECT_FALSE(zustand.IstGeaendert());
    for (const Data& wert : objekt.Werte()) {
        EXPECT_EQ(wert.zahl, 0);
        EXPECT_EQ(wert.text, "");
        EXPECT_EQ(wert.checkbox, 0u);
    }

    objekte.SetzeWerttext(objekt, 0, "Mathematik");
    // A number field keeps just the parsed number: -24 is stored, and the typed text with its
    // "Stunden" is dropped.
    objekte.SetzeWerttext(objekt, 1, " -24 Stunden");
    objekte.SetzeCheckbox(objekt, 2, true);
    EXPECT_EQ(objekt.Wert(0).text, "Mathematik");
    EXPECT_EQ(objekt.Wert(0).zahl, 0);
    EXPECT_EQ(objekt.Wert(1).zahl, -24);
    EXPECT_EQ(objekt.Wert(1).text, "");
    EXPECT_EQ(objekt.Wert(2).checkbox, 1u);
    EXPECT_TRUE(zustand.IstGeaendert()) << "a stored value must be saved";
    // Code that compares versions therefore does not learn of a changed value; the modified flag
    // is what reports it.
    EXPECT_EQ(objekte.Version(), version) << "values do not move the version";
}

}  // namespace
}  // namespace korvintal
