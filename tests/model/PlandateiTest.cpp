#include "model/Plandatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/Criterium.h"
#include "model/Ids.h"
#include "model/Set.h"
#include "model/SingleBasistyp.h"
#include "model/Stammdatumstyp.h"
#include "platform/core/CArchive.h"
#include "tests/support/Testschule.h"

namespace korvintal {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path kDaten = std::filesystem::path(__FILE__).parent_path() / "data";

Bytes LiesBytes(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

void SchreibeBytes(const std::filesystem::path& pfad, const Bytes& bytes) {
    std::ofstream datei(pfad, std::ios::binary);
    datei.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void U32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t U32An(const Bytes& b, std::size_t stelle) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b.at(stelle + static_cast<std::size_t>(i));
    return v;
}

// The new plan's file as the format lists it, section by section.
Bytes LeererPlan() {
    Bytes b;
    U32(b, 0);                                  // object types
    U32(b, 0);                                  // objects
    b.push_back(0);                             // the object table's reserved text
    for (int i = 0; i < 3; ++i) U32(b, 0);      // set count, sets, criteria
    U32(b, 0);                                  // requirements
    U32(b, 0);                                  // timetable
    for (int historie = 0; historie < 2; ++historie) {
        for (int i = 0; i < 3; ++i) U32(b, 0);        // redo store, copy buffer, undo store
        for (int i = 0; i < 30 * 5; ++i) U32(b, 0);   // 30 steps of five u32
        for (int i = 0; i < 3; ++i) U32(b, 0);        // tail, head, redo end
    }
    U32(b, 0);                                  // view capacity
    U32(b, 0);                                  // view count
    for (const std::uint32_t farbe : {0x00EF00u, 0x0000EFu, 0xFF0000u, 0xFFE0E0u, 0xE0E0FFu}) U32(b, farbe);
    U32(b, 0);                                  // no font
    return b;
}

// What the test school's file holds beyond the school itself: two saved views on all three levels,
// a changed colour, a font.
void Ausstatten(Testschule& schule) {
    schule.BaueVorgabenUndStundenplan();
    Plandaten& plan = schule.Plan();
    Ansichtsbasis klassen;
    klassen.name = "Klassenplan";
    klassen.horizontal = {schule.Menge("Montag").Id(), 0, 0};
    klassen.vertikal = {schule.Menge("Unterstufe").Id(), schule.Menge("Fachräume").Id(), 0};
    klassen.auswahl = {schule.Menge("Klassen 5").Id(), 0, 0};
    klassen.auswahlErweitern = {1, 0, 0};
    plan.Ansichten().Add(klassen);
    Ansichtsbasis lehrer;
    lehrer.name = "Lehrerübersicht";
    lehrer.horizontal = {schule.Menge("Mo1").Id(), schule.Menge("Mo2").Id(), schule.Menge("Di1").Id()};
    lehrer.hilight = {schule.Menge("Alle Lehrer").Id(), 0, schule.Menge("Sprachen").Id()};
    lehrer.hilightErweitern = {1, 0, 1};
    plan.Ansichten().Add(lehrer);
    Farbeinstellungen farben = plan.Farben();
    farben.schuetzen = Farbe(0x20, 0x40, 0xC0);
    plan.SetzeFarben(farben);
    Schriftsatz schrift{};
    const std::int32_t hoehe = -13;
    const std::int32_t gewicht = 700;
    std::memcpy(&schrift[0], &hoehe, 4);
    std::memcpy(&schrift[16], &gewicht, 4);
    std::memcpy(&schrift[28], "Arial", 5);
    plan.SetzeSchrift(schrift);
}

// A plan with a little of everything, for the sweeps: one type, two objects (one name beyond
// Windows-1252), their leaf sets, a hand-made set with a wish, a criterion set, a requirement with a
// separator line, an entry with a copy in the buffer, a view and a font.
Bytes KleineDatei() {
    FesteIds ids;
    Plandaten plan;
    SingleBasistyp& typ = plan.Basistypen().NeuerTyp();
    typ.SetzeName("Lehrer");
    typ.Info(0).name = "Fach";
    typ.Info(0).art = kFeldText;
    plan.Basistypen().Aktualisiere(0);
    Stammdatumstyp* a = plan.Objekte().NeuesObjekt(typ.Id());
    plan.Objekte().AendereKuerzel(*a, "MÜL");
    plan.Objekte().SetzeWerttext(*a, 0, "D");
    Stammdatumstyp* b = plan.Objekte().NeuesObjekt(typ.Id());
    plan.Objekte().AendereKuerzel(*b, "ŁK");
    plan.Objekte().AendereName(*b, "Łukasz");
    Mengentabelle& mengen = plan.Mengen();
    Criterium deutsch = mengen.NeuesKriterium();
    deutsch.SetzeName("Deutsch");
    deutsch.SetzeTypId(typ.Id());
    deutsch.SetzeModus(Criterium::kErstesFeld);
    deutsch.SetzeFeldart(kFeldText);
    deutsch.SetzeText("D");
    mengen.ErsetzeKriterien({deutsch});
    mengen.AktualisiereAbgleich(0, true);
    Set* mul = nullptr;
    Set* luk = nullptr;
    mengen.Sets().Anfang();
    while (Set* set = mengen.Sets().Next()) {
        if (set->ObjektId() == a->Id()) mul = set;
        if (set->ObjektId() == b->Id()) luk = set;
    }
    EXPECT_TRUE(mul != nullptr && luk != nullptr);
    Set& kollegium = mengen.NeuesSet();
    mengen.Benenne(kollegium, "Kollegium");
    mengen.MacheZuElement(*mul, kollegium);
    mengen.MacheZuElement(*luk, kollegium);
    mengen.Verhaeltnis(*mul, *luk);
    mengen.SetzeVerhaeltnis(*mul, *luk, -2);

    const std::uint32_t vorgabe = plan.Vorgaben().Neu(0);
    plan.Vorgaben().NeuesMitglied(vorgabe, kollegium.Id(), 2, 1);
    plan.Vorgaben().NeuesMitglied(vorgabe, 0, 0, 0);
    const std::uint32_t stunde = plan.Stundenplanspeicher().Neu(vorgabe);
    plan.Stundenplanspeicher().NeuesMitglied(stunde, mul->Id(), 1, 0);
    plan.Stundenplanspeicher().NeuesMitglied(stunde, luk->Id(), 1, 0);
    plan.Stundenprotokoll().KopiereInPuffer(stunde, false);
    Ansichtsbasis ansicht;
    ansicht.name = "Übersicht";
    ansicht.horizontal = {kollegium.Id(), 0, 0};
    ansicht.auswahlErweitern = {0, 1, 0};
    plan.Ansichten().Add(ansicht);
    Schriftsatz schrift{};
    schrift[0] = 0xF3;
    schrift[28] = 'A';
    plan.SetzeSchrift(schrift);
    return SpeicherePlanInDaten(plan);
}

Bytes TestschulDatei() {
    Testschule schule(true);
    Ausstatten(schule);
    return SpeicherePlanInDaten(schule.Plan());
}

TEST(PlandateiTest, ANewPlanIsWrittenAsItsEmptySections) {
    Plandaten plan;
    plan.Zustand().SetzeGeaendert();
    const Bytes datei = SpeicherePlanInDaten(plan);
    EXPECT_EQ(datei.size(), 1309u);
    EXPECT_EQ(datei, LeererPlan());
    EXPECT_EQ(plan.Zustand().Aenderungszaehler(), 1u) << "a save counts as a change for the views";
    EXPECT_EQ(plan.Vorgaben().Aenderungszaehler(), 1u) << "and for the requirements store";
    EXPECT_TRUE(plan.Zustand().IstGeaendert()) << "only a save that reached the disk clears the flag";

    // Loaded back, the plan is new again, except that its view list now has the array's least storage.
    const auto geladen = LadePlanAusDaten(datei);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->Ansichten().capacity(), 10u);
    Bytes erwartet = LeererPlan();
    erwartet[1277] = 10;
    EXPECT_EQ(SpeicherePlanInDaten(*geladen), erwartet);
}

// Golden files pin every record layout at once (and seed the loader's fuzz corpus). Set
// KORVINTAL_GOLDEN_NEU=1 to write them anew after a deliberate change of a plan or the format; then
// check the places below by hand.
void PruefeGolden(const Bytes& datei, const char* name) {
    const std::filesystem::path golden = kDaten / name;
    if (std::getenv("KORVINTAL_GOLDEN_NEU") != nullptr) SchreibeBytes(golden, datei);
    ASSERT_EQ(datei, LiesBytes(golden)) << "differs from " << golden;
}

TEST(PlandateiTest, TheEmptyAndTheSmallPlanMatchTheirGoldenFiles) {
    PruefeGolden(LeererPlan(), "leer.kvt");
    const Bytes klein = KleineDatei();
    PruefeGolden(klein, "klein.kvt");
    // Łukasz in the two-byte form: FF FE FF, 6 characters, UTF-16 with Ł as 41 01.
    const Bytes lukasz = {0xFF, 0xFE, 0xFF, 6, 0x41, 0x01, 'u', 0, 'k', 0, 'a', 0, 's', 0, 'z', 0};
    EXPECT_NE(std::search(klein.begin(), klein.end(), lukasz.begin(), lukasz.end()), klein.end());
}

TEST(PlandateiTest, TheTestSchoolMatchesItsGoldenFile) {
    const Bytes datei = TestschulDatei();
    PruefeGolden(datei, "testschule.kvt");

    // Five object types; the newest first: "Zeit", three empty reserved texts, id 13 (the fixed ids
    // count every draw, also those of default records made inside the lists), time-unit flag 1.
    EXPECT_EQ(U32An(datei, 0), 5u);
    const Bytes zeit = {4, 'Z', 'e', 'i', 't', 0, 0, 0, 13, 0, 0, 0, 1, 0};
    EXPECT_EQ(Bytes(datei.begin() + 4, datei.begin() + 18), zeit);
    // The end: colours (the protected one changed to 0x00C04020), font flag 1, 60 font bytes.
    const std::size_t schrift = datei.size() - 60;
    EXPECT_EQ(U32An(datei, schrift - 4), 1u);
    EXPECT_EQ(U32An(datei, schrift), static_cast<std::uint32_t>(-13));
    EXPECT_EQ(U32An(datei, schrift + 16), 700u);
    EXPECT_EQ(std::string(datei.begin() + static_cast<long>(schrift) + 28, datei.begin() + static_cast<long>(schrift) + 33),
              "Arial");
    EXPECT_EQ(U32An(datei, schrift - 4 - 20), 0x00EF00u);
    EXPECT_EQ(U32An(datei, schrift - 4 - 12), 0xC04020u);
    EXPECT_EQ(U32An(datei, schrift - 4 - 4), 0xE0E0FFu);
    // The last view "Lehrerübersicht", with ü as the one byte 0xFC, right before the colours.
    const Bytes name = {15, 'L', 'e', 'h', 'r', 'e', 'r', 0xFC, 'b', 'e', 'r', 's', 'i', 'c', 'h', 't'};
    EXPECT_EQ(Bytes(datei.end() - 60 - 4 - 20 - 16, datei.end() - 60 - 4 - 20), name);
}

TEST(PlandateiTest, SavingAndLoadingTwiceGivesTheFirstFileBack) {
    const Bytes erste = TestschulDatei();
    const auto einmal = LadePlanAusDaten(erste);
    ASSERT_NE(einmal, nullptr);
    const Bytes zweite = SpeicherePlanInDaten(*einmal);
    EXPECT_EQ(zweite.size(), erste.size());
    EXPECT_NE(zweite, erste) << "every list comes back in reverse order";
    const auto zweimal = LadePlanAusDaten(zweite);
    ASSERT_NE(zweimal, nullptr);
    EXPECT_EQ(SpeicherePlanInDaten(*zweimal), erste);
}

TEST(PlandateiTest, ALoadedPlanHoldsTheSchoolUnmodifiedAndUnprotected) {
    Testschule schule(true);
    Ausstatten(schule);
    Plandaten& original = schule.Plan();
    const auto plan = LadePlanAusDaten(SpeicherePlanInDaten(original));
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(plan->Zustand().IstGeaendert());
    EXPECT_EQ(plan->Zustand().Aenderungszaehler(), 1u);
    EXPECT_EQ(plan->Mengen().Anzahl(), original.Mengen().Anzahl());
    EXPECT_EQ(plan->Vorgaben().Anzahl(), 3u);
    EXPECT_EQ(plan->Stundenplanspeicher().Anzahl(), 3u);
    plan->Stundenplanspeicher().Anfang();
    while (const Stunde* s = plan->Stundenplanspeicher().Naechster()) {
        EXPECT_FALSE(s->IstGeschuetzt()) << "protection is not kept in the file";
    }
    EXPECT_EQ(plan->Stundenprotokoll().Puffer().count(), 1u);
    EXPECT_TRUE(plan->Stundenprotokoll().KannRueckgaengig());
    EXPECT_TRUE(plan->Stundenprotokoll().KannWiederherstellen());
    EXPECT_EQ(plan->Gruppenprotokoll().Puffer().count(), 1u);
    ASSERT_EQ(plan->Ansichten().count(), 2u);
    EXPECT_EQ(plan->Ansichten()[1].name, "Lehrerübersicht");
    EXPECT_EQ(plan->Farben(), original.Farben());
    EXPECT_EQ(plan->Schrift(), original.Schrift());

    // The loaded plan works: the propagation runs through the whole chain, undo and redo replay.
    plan->Basistypen().Aktualisiere(0);
    EXPECT_EQ(plan->Zustand().Aktualisierungstiefe(), 0);
    plan->Stundenplanspeicher().Pruefe();
    plan->Vorgaben().Pruefe();
    plan->Stundenprotokoll().Wiederherstellen();
    EXPECT_EQ(plan->Stundenplanspeicher().Anzahl(), 2u) << "the deletion is done again";
    plan->Stundenprotokoll().Rueckgaengig();
    EXPECT_EQ(plan->Stundenplanspeicher().Anzahl(), 3u);
}

TEST(PlandateiTest, NamesBeyondWindows1252SurviveSavingAndLoading) {
    Testschule schule(true);
    schule.BaueVorgabenUndStundenplan();
    Plandaten& plan = schule.Plan();
    plan.Objekte().AendereName(schule.Objekt("MÜL"), "Şahin Çelik");
    plan.Objekte().AendereName(schule.Objekt("SCH"), "Łukasz");
    plan.Mengen().Benenne(schule.Menge("Sprachen"), "Sprachen € ŁŞ 日本");
    const auto geladen = LadePlanAusDaten(SpeicherePlanInDaten(plan));
    ASSERT_NE(geladen, nullptr);
    std::vector<std::string> namen;
    geladen->Objekte().Objekte().Anfang();
    while (const Stammdatumstyp* o = geladen->Objekte().Objekte().Next()) namen.push_back(o->Name());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Şahin Çelik"), namen.end());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Łukasz"), namen.end());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Weber"), namen.end());
    EXPECT_NE(geladen->Mengen().FindeSet(schule.Menge("Sprachen € ŁŞ 日本").Id()), nullptr);
    EXPECT_EQ(geladen->Mengen().FindeSet(schule.Menge("Sprachen € ŁŞ 日本").Id())->Name(), "Sprachen € ŁŞ 日本");
}

// A file with one place changed: where, what, and whether the plan must still load.
struct Schaden {
    const char* fall;
    std::size_t stelle;  // from the start of the new plan's file
    std::uint32_t wert;  // u32 written there
    bool laedt;
};

class PlandateiSchaden : public ::testing::TestWithParam<Schaden> {};

TEST_P(PlandateiSchaden, IsRefusedOrRepairedAsTheFormatSays) {
    const Schaden& s = GetParam();
    Bytes datei = LeererPlan();
    for (int i = 0; i < 4; ++i) datei[s.stelle + i] = static_cast<std::uint8_t>(s.wert >> (8 * i));
    const auto plan = LadePlanAusDaten(datei);
    EXPECT_EQ(plan != nullptr, s.laedt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PlandateiSchaden,
    ::testing::Values(Schaden{"a type count beyond the file", 0, 0x7FFFFFFF, false},
                      Schaden{"a set count that disagrees with the list", 9, 3, true},
                      Schaden{"a history head outside the ring", 641 + 4, 30, false},
                      Schaden{"a history tail outside the ring", 1265, 31, false},
                      Schaden{"a redo end of 31, loaded as 0", 641 + 8, 31, true},
                      Schaden{"a step naming container 4", 41 + 20 * 7, 4, false},
                      Schaden{"more views than storage", 1281, 1, false},
                      Schaden{"view storage no plan needs", 1277, 0x10000000, false},
                      Schaden{"a font flag other than 0 and 1", 1305, 2, false},
                      Schaden{"a font flag without its font", 1305, 1, false}),
    [](const ::testing::TestParamInfo<Schaden>& info) {
        std::string name;
        for (const char* c = info.param.fall; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(PlandateiTest, ARedoEndBeyondTheRingLoadsAsZeroAndTheRingIsKept) {
    Bytes datei = LeererPlan();
    datei[41 + 20 * 2 + 4] = kRueckgaengigspeicher;  // step 2's source container
    datei[641] = 1;                                   // tail
    datei[645] = 3;                                   // head
    datei[649] = 31;                                  // redo end
    const auto plan = LadePlanAusDaten(datei);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Stundenprotokoll().Wiederholende(), 0u);
    EXPECT_EQ(plan->Stundenprotokoll().Schwanz(), 1u);
    EXPECT_EQ(plan->Stundenprotokoll().Kopf(), 3u);
    EXPECT_EQ(plan->Stundenprotokoll().Schritt(2).quelle, kRueckgaengigspeicher);
}

TEST(PlandateiTest, ColourAndFontChangesMarkThePlanModified) {
    Plandaten plan;
    Farbeinstellungen farben = plan.Farben();
    plan.SetzeFarben(farben);
    plan.SetzeSchrift(std::nullopt);
    EXPECT_FALSE(plan.Zustand().IstGeaendert()) << "nothing changed";
    farben.vorgabenfenster = Farbe(1, 2, 3);
    plan.SetzeFarben(farben);
    EXPECT_TRUE(plan.Zustand().IstGeaendert());
    plan.Zustand().SetzeGeaendert(false);
    plan.SetzeSchrift(Schriftsatz{});
    EXPECT_TRUE(plan.Zustand().IstGeaendert());
}

TEST(PlandateiTest, BytesAfterTheFontAreIgnoredAndTheTwoByteTextFormIsRead) {
    Bytes datei = LeererPlan();
    datei.push_back(0x42);
    EXPECT_NE(LadePlanAusDaten(datei), nullptr);

    // The object table's reserved text as FF FE FF, length 2, "Kü" in UTF-16.
    Bytes zweibyte = LeererPlan();
    const Bytes text = {0xFF, 0xFE, 0xFF, 2, 'K', 0, 0xFC, 0};
    zweibyte.erase(zweibyte.begin() + 8);
    zweibyte.insert(zweibyte.begin() + 8, text.begin(), text.end());
    const auto plan = LadePlanAusDaten(zweibyte);
    ASSERT_NE(plan, nullptr);
    const Bytes wieder = SpeicherePlanInDaten(*plan);
    EXPECT_EQ(Bytes(wieder.begin() + 8, wieder.begin() + 11), (Bytes{2, 'K', 0xFC})) << "written back in Windows-1252";
}

// Whether changing byte i tells something that its neighbours do not: inside a long run of zeros
// (the unused history steps) every field and byte position comes round every 20 bytes, so only the
// first and the last 40 bytes of such a run are worth changing.
std::vector<bool> LohnendeStellen(const Bytes& datei) {
    std::vector<bool> lohnend(datei.size(), true);
    for (std::size_t anfang = 0; anfang < datei.size();) {
        std::size_t ende = anfang;
        while (ende < datei.size() && datei[ende] == 0) ++ende;
        for (std::size_t i = anfang + 40; i + 40 < ende; ++i) lohnend[i] = false;
        anfang = ende + 1;
    }
    return lohnend;
}

// Every cut of a valid file is refused, and every single byte changed (all its bits flipped) is
// refused or gives a plan that works: its chain updates, its stores check, and what it saves loads.
TEST(PlandateiTest, EveryCutAndEveryChangedByteIsRefusedOrLoadsIntoAWorkingPlan) {
    const Bytes datei = KleineDatei();
    for (std::size_t laenge = 0; laenge < datei.size(); ++laenge) {
        const Bytes teil(datei.begin(), datei.begin() + static_cast<long>(laenge));
        EXPECT_EQ(LadePlanAusDaten(teil), nullptr) << "cut at " << laenge;
    }
    const std::vector<bool> lohnend = LohnendeStellen(datei);
    std::size_t geladen = 0;
    for (std::size_t stelle = 0; stelle < datei.size(); ++stelle) {
        if (!lohnend[stelle]) continue;
        Bytes variante = datei;
        variante[stelle] ^= 0xFF;
        const auto plan = LadePlanAusDaten(variante);
        if (!plan) continue;
        ++geladen;
        plan->Basistypen().Aktualisiere(0);
        plan->Stundenplanspeicher().Pruefe();
        plan->Vorgaben().Pruefe();
        EXPECT_NE(LadePlanAusDaten(SpeicherePlanInDaten(*plan)), nullptr) << "a saved plan must load, byte " << stelle;
    }
    EXPECT_GT(geladen, 0u) << "names, ids and values may change without breaking the plan";
}

class PlandateiAufDisk : public ::testing::Test {
protected:
    PlandateiAufDisk() {
        ordner = std::filesystem::temp_directory_path() /
                 ("korvintal-plandatei-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    ~PlandateiAufDisk() override { std::filesystem::remove_all(ordner); }

    std::size_t AnzahlDateien() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(ordner), {}));
    }

    std::filesystem::path ordner;
};

TEST_F(PlandateiAufDisk, ASavedPlanLoadsBackAndOnlyTheSaveClearsTheModifiedFlag) {
    Testschule schule(true);
    schule.BaueVorgabenUndStundenplan();
    Plandaten& plan = schule.Plan();
    plan.Zustand().SetzeGeaendert(true);
    const std::filesystem::path pfad = ordner / "Schule.kvt";
    SchreibeBytes(pfad, LeererPlan());
    SpeicherePlan(plan, pfad);
    EXPECT_FALSE(plan.Zustand().IstGeaendert());
    EXPECT_EQ(AnzahlDateien(), 1u) << "no temporary file is left";
    const auto geladen = LadePlan(pfad);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->Mengen().Anzahl(), plan.Mengen().Anzahl());
    EXPECT_FALSE(geladen->Zustand().IstGeaendert());
}

TEST_F(PlandateiAufDisk, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    Plandaten plan;
    plan.Zustand().SetzeGeaendert(true);
    // A folder in the place of the file: the rename over it fails after everything was written.
    const std::filesystem::path pfad = ordner / "Ordner.kvt";
    std::filesystem::create_directories(pfad / "drin");
    try {
        SpeicherePlan(plan, pfad);
        ADD_FAILURE() << "the save must fail";
    } catch (const Plandateifehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("„" + pfad.string() + "“"), std::string::npos) << fehler.what();
    }
    EXPECT_TRUE(plan.Zustand().IstGeaendert());
    EXPECT_TRUE(std::filesystem::is_directory(pfad / "drin"));
    EXPECT_EQ(AnzahlDateien(), 1u) << "the temporary file is gone";

    EXPECT_THROW(SpeicherePlan(plan, ordner / "fehlt" / "Plan.kvt"), Plandateifehler);
    EXPECT_TRUE(plan.Zustand().IstGeaendert());
}

TEST_F(PlandateiAufDisk, SavingThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    const std::filesystem::path datei = ordner / "echt.kvt";
    const std::filesystem::path link = ordner / "link.kvt";
    SchreibeBytes(datei, {1, 2, 3});
    std::filesystem::create_symlink(datei, link);
    Plandaten plan;
    SpeicherePlan(plan, link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(LiesBytes(datei), LeererPlan());
    EXPECT_EQ(AnzahlDateien(), 2u);
}

TEST_F(PlandateiAufDisk, MissingAndDamagedFilesAreReportedByName) {
    const std::filesystem::path fehlt = ordner / "fehlt.kvt";
    const std::filesystem::path kaputt = ordner / "kaputt.kvt";
    Bytes halb = LeererPlan();
    halb.resize(700);
    SchreibeBytes(kaputt, halb);
    for (const auto& pfad : {fehlt, kaputt, ordner}) {
        try {
            LadePlan(pfad);
            ADD_FAILURE() << pfad << " must not load";
        } catch (const Plandateifehler& fehler) {
            EXPECT_NE(std::string(fehler.what()).find("„" + pfad.string() + "“"), std::string::npos) << fehler.what();
        }
    }
}

}  // namespace
}  // namespace korvintal
