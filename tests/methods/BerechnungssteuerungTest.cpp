/*
 * Drives a calculation one idle pass at a time and records what the driver tells the method, the
 * progress window, the log and the document's change counter. Starte arms the run (state 1), the
 * first pass prepares, later passes make one step each (state 2), and after the last step the
 * driver waits in state 3 for the pass that takes the result over and cleans up. Aborting or
 * destroying the document cleans up at once instead. The running flag is shared by all documents,
 * so each test must end its run before the next one begins.
 */
#include "methods/Berechnungssteuerung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "methods/Protokolldatei.h"
#include "model/Aenderungszustand.h"
#include "tests/methods/Testverfahren.h"

namespace korvintal {
namespace {

using test::Anzeigeprotokoll;
using test::Phase;
using test::Skriptverfahren;
using test::Testanzeige;
using Fortschritt = std::tuple<std::uint32_t, std::uint32_t, std::int32_t>;

// The stores are only passed through to the method, so stand-in addresses do.
alignas(16) char vorgabenPlatz[16];
alignas(16) char stundenplanPlatz[16];
// No object is created at these addresses; they may be passed on and compared, but not
// dereferenced.
Gruppenstruktur* const kVorgaben = reinterpret_cast<Gruppenstruktur*>(vorgabenPlatz);
Stundenplan* const kStundenplan = reinterpret_cast<Stundenplan*>(stundenplanPlatz);

/// One document: its change state and its driver, whose window reports into a protocol that
/// outlives the document.
struct Dokument {
    Dokument(const Varray<Method>& liste, Anzeigeprotokoll& anzeige)
        : steuerung(&zustand, kVorgaben, kStundenplan, liste) {
        steuerung.SetzeAnzeige(std::make_unique<Testanzeige>(anzeige));
    }
    // Declared before the driver, which receives its address: members are destroyed in reverse
    // order, so the change state still exists while the driver's destructor ends a run.
    Aenderungszustand zustand;
    Berechnungssteuerung steuerung;
};

/// What a sequence of idle passes did.
struct Lauf {
    int paesse = 0;
    // One entry per pass, as in the next field, so the last entry belongs to the pass that
    // reported no more work.
    std::vector<bool> neuZeichnen;
    std::vector<bool> laufFlagge;
};

/// Idle passes until the driver wants no more (at most hoechstens).
Lauf Laufe(Berechnungssteuerung& steuerung, int hoechstens = 100) {
    Lauf lauf;
    for (bool mehr = true; mehr && lauf.paesse < hoechstens;) {
        // Starts as true so that a pass which must not redraw has to clear it; a value left
        // untouched would show.
        bool neuZeichnen = true;
        mehr = steuerung.Schritt(&neuZeichnen);
        ++lauf.paesse;
        lauf.neuZeichnen.push_back(neuZeichnen);
        // Sampled after the pass, so the pass that ends the run already records false.
        lauf.laufFlagge.push_back(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    }
    return lauf;
}

/// Exactly n idle passes.
void Schritte(Berechnungssteuerung& steuerung, int n) {
    // The return value is ignored, so passes are also made when the driver has asked for no more,
    // as in a pause or after a run.
    for (int i = 0; i < n; ++i) {
        bool neuZeichnen = false;
        steuerung.Schritt(&neuZeichnen);
    }
}

int Anzahl(const std::vector<std::string>& aufrufe, const std::string& aufruf) {
    return static_cast<int>(std::count(aufrufe.begin(), aufrufe.end(), aufruf));
}

std::string Inhalt(const std::filesystem::path& pfad) {
    // Binary mode keeps the \r\n line ends of the log visible on platforms that would translate
    // them. A file that cannot be opened reads as empty.
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

class BerechnungssteuerungTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so a flag left set is reported as such and not
        // as a refused start.
        ASSERT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung()) << "an earlier test left a run behind";
        // The list holds a pointer to the fixture's method under index 0, the index that nearly
        // every start below names; documents on one fixture therefore share one method object.
        liste.Add(Method{"Testverfahren", &verfahren});
    }

    std::unique_ptr<Dokument> NeuesDokument() { return std::make_unique<Dokument>(liste, anzeige); }

    static std::unique_ptr<Protokolldatei> OeffneProtokoll(const std::filesystem::path& pfad) {
        auto protokoll = std::make_unique<Protokolldatei>();
        EXPECT_TRUE(protokoll->Oeffne(pfad.string()));
        return protokoll;
    }

    // The test's name is part of the path, which keeps tests apart. An old file is removed because
    // the log appends to what it finds, and lines of an earlier run would spoil the comparison.
    std::filesystem::path Testpfad(const std::string& name) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto pfad = std::filesystem::path(::testing::TempDir()) / (std::string(info->name()) + "-" + name);
        std::filesystem::remove(pfad);
        return pfad;
    }

    Skriptverfahren verfahren;
    Varray<Method> liste;
    Anzeigeprotokoll anzeige;
};

// ---------------------------------------------------------------------------------------------
// Runs that end by themselves

struct Laufbeispiel {
    // The number of steps asked for; 0 means no bound.
    std::uint32_t gesamt;
    // What the steps return, in order. A 0 ends the run; other values, negative ones included, let
    // it go on.
    std::vector<std::int32_t> werte;
    int paesse;
    // Total, steps done and the step's value, as the window receives them after each step.
    std::vector<Fortschritt> fortschritte;
};

class BerechnungssteuerungLauf : public BerechnungssteuerungTest,
                                 public ::testing::WithParamInterface<Laufbeispiel> {};

TEST_P(BerechnungssteuerungLauf, PreparesStepsAndTakesTheResultOverOnce) {
    const Laufbeispiel& beispiel = GetParam();
    verfahren.SetzeWerte(beispiel.werte);
    auto dokument = NeuesDokument();

    ASSERT_EQ(dokument->steuerung.Starte(0, beispiel.gesamt, 0, 0, 0, nullptr),
              Berechnungssteuerung::Startergebnis::Gestartet);
    EXPECT_EQ(dokument->steuerung.Zustand(), 1);
    EXPECT_TRUE(dokument->steuerung.LaeuftBerechnung());
    EXPECT_TRUE(anzeige.offen);

    const Lauf lauf = Laufe(dokument->steuerung);

    EXPECT_EQ(lauf.paesse, beispiel.paesse);
    std::vector<std::string> erwartet{"Vorbereiten"};
    for (std::size_t i = 0; i < beispiel.fortschritte.size(); ++i) {
        // The method is given the number of steps already done, starting at 0, while the window is
        // told the number including this one: step 0/3 is shown as 1 of 3.
        erwartet.push_back("Schritt " + std::to_string(i) + "/" + std::to_string(beispiel.gesamt));
    }
    erwartet.insert(erwartet.end(), {"Uebernehmen", "Aufraeumen"});
    EXPECT_EQ(verfahren.aufrufe, erwartet);
    EXPECT_EQ(verfahren.erhalteneVorgaben, kVorgaben);
    EXPECT_EQ(verfahren.erhaltenerStundenplan, kStundenplan);
    EXPECT_EQ(anzeige.fortschritte, beispiel.fortschritte);
    // The window is closed without an error message, and exactly once.
    EXPECT_EQ(anzeige.aufrufe, (std::vector<std::string>{"Zeige", "Schliesse"}));
    EXPECT_TRUE(anzeige.fehler.empty());

    // Only the take-over pass redraws, and the running flag holds until that pass.
    std::vector<bool> nurZuletzt(static_cast<std::size_t>(lauf.paesse), false);
    nurZuletzt.back() = true;
    EXPECT_EQ(lauf.neuZeichnen, nurZuletzt);
    std::vector<bool> bisZuletzt(static_cast<std::size_t>(lauf.paesse), true);
    bisZuletzt.back() = false;
    EXPECT_EQ(lauf.laufFlagge, bisZuletzt);

    EXPECT_EQ(dokument->zustand.Aenderungszaehler(), 2u) << "the counter rises before and after the take-over";
    EXPECT_EQ(dokument->steuerung.Zustand(), 0);
    EXPECT_FALSE(dokument->steuerung.LaeuftBerechnung());
}

// The number of passes is the steps made plus two, one for preparing and one for the take-over.
// With a total of 10 and the values 7, 0, 9 only two steps run, which makes 4 passes, and the 9 is
// not asked for.
INSTANTIATE_TEST_SUITE_P(
    Laeufe, BerechnungssteuerungLauf,
    ::testing::Values(
        // total 1: prepare, one step, take over
        Laufbeispiel{1, {5}, 3, {{1, 1, 5}}},
        Laufbeispiel{3, {5, 6, 7}, 5, {{3, 1, 5}, {3, 2, 6}, {3, 3, 7}}},
        // a step returning 0 ends the run after that step, whatever the total
        Laufbeispiel{10, {7, 0, 9}, 4, {{10, 1, 7}, {10, 2, 0}}},
        Laufbeispiel{5, {0}, 3, {{5, 1, 0}}},
        // total 0 has no bound: only the step's 0 ends it
        Laufbeispiel{0, {4, -4, 0}, 5, {{0, 1, 4}, {0, 2, -4}, {0, 3, 0}}}));

TEST(BerechnungssteuerungBasisverfahren, TheBaseMethodEndsTheRunAfterItsFirstStep) {
    Verfahren basis;
    Varray<Method> liste;
    liste.Add(Method{"Basis", &basis});
    Aenderungszustand zustand;
    // No window is set here, so the run also shows that the driver works without one.
    Berechnungssteuerung steuerung(&zustand, kVorgaben, kStundenplan, liste);
    ASSERT_EQ(steuerung.Starte(0, 10, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    // Prepare, one step, take over: the total of 10 does not matter once the step ends the run.
    EXPECT_EQ(Laufe(steuerung).paesse, 3);
    EXPECT_EQ(steuerung.Aktuell(), 1u);
    EXPECT_EQ(zustand.Aenderungszaehler(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Pause and early finish

TEST_F(BerechnungssteuerungTest, PausingBetweenStepsLosesNoStepAndRepeatsNone) {
    verfahren.SetzeWerte({1, 2, 3});
    auto dokument = NeuesDokument();
    Berechnungssteuerung& steuerung = dokument->steuerung;
    steuerung.Unterbreche();  // a pause left from before is cleared by the start
    ASSERT_EQ(steuerung.Starte(0, 3, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    EXPECT_FALSE(steuerung.IstPausiert());

    // The first pass prepares and the second makes step 0, so the pause falls between two steps.
    Schritte(steuerung, 2);
    steuerung.Unterbreche();
    for (int i = 0; i < 3; ++i) {
        bool neuZeichnen = true;
        // A paused pass returns false, so the application gets no reason to keep idling, and it
        // also clears the redraw flag.
        EXPECT_FALSE(steuerung.Schritt(&neuZeichnen));
        EXPECT_FALSE(neuZeichnen);
    }
    EXPECT_EQ(verfahren.aufrufe, (std::vector<std::string>{"Vorbereiten", "Schritt 0/3"}));
    EXPECT_EQ(steuerung.Zustand(), 2);
    // A pause does not free the flag; no other document can start in the meantime.
    EXPECT_TRUE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());

    steuerung.SetzeFort();
    Laufe(steuerung);
    EXPECT_EQ(verfahren.aufrufe, (std::vector<std::string>{"Vorbereiten", "Schritt 0/3", "Schritt 1/3",
                                                           "Schritt 2/3", "Uebernehmen", "Aufraeumen"}));
}

TEST_F(BerechnungssteuerungTest, FinishingEarlyTakesTheResultOverOnTheNextPassEvenWhenPaused) {
    verfahren.SetzeWerte({3, 3, 3, 3});
    auto dokument = NeuesDokument();
    Berechnungssteuerung& steuerung = dokument->steuerung;
    // With a total of 0 and no step returning 0, only Beende can bring this run to its end.
    ASSERT_EQ(steuerung.Starte(0, 0, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);

    steuerung.Beende();  // armed, not yet prepared: finishing does nothing
    EXPECT_EQ(steuerung.Zustand(), 1);
    // One pass to prepare and two for steps 0 and 1.
    Schritte(steuerung, 3);
    steuerung.Unterbreche();
    // Finishing lifts the pause, as a paused driver would otherwise not make the pass that takes
    // the result over.
    steuerung.Beende();
    EXPECT_EQ(steuerung.Zustand(), 3);
    EXPECT_FALSE(steuerung.IstPausiert());

    bool neuZeichnen = false;
    EXPECT_FALSE(steuerung.Schritt(&neuZeichnen));
    EXPECT_TRUE(neuZeichnen);
    EXPECT_EQ(verfahren.aufrufe, (std::vector<std::string>{"Vorbereiten", "Schritt 0/0", "Schritt 1/0",
                                                           "Uebernehmen", "Aufraeumen"}));
    EXPECT_EQ(dokument->zustand.Aenderungszaehler(), 2u);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());

    steuerung.Beende();  // idle again: nothing happens
    EXPECT_EQ(steuerung.Zustand(), 0);
    // A pass on an idle driver reports no more work and asks for no redraw.
    EXPECT_FALSE(Laufe(steuerung).neuZeichnen.back());
}

// ---------------------------------------------------------------------------------------------
// Ending a run from outside: abort, or the document going away

enum class Ende { Abbruch, Zerstoerung };

struct Endbeispiel {
    const char* name;
    std::vector<std::int32_t> werte;
    // Passes made before the end: 0 leaves the run armed, 2 cover the preparation and one step.
    int paesseVorher;
    bool pausiert;
    // Checked before the end, so that a row cannot pass while testing another state than its name
    // says.
    std::int32_t zustandVorher;
    Ende ende;
};

class BerechnungssteuerungEnde : public BerechnungssteuerungTest,
                                 public ::testing::WithParamInterface<Endbeispiel> {};

TEST_P(BerechnungssteuerungEnde, ReleasesTheWorkingDataAtOnceWithoutTakingOver) {
    const Endbeispiel& beispiel = GetParam();
    verfahren.SetzeWerte(beispiel.werte);
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 10, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    Schritte(dokument->steuerung, beispiel.paesseVorher);
    if (beispiel.pausiert) {
        dokument->steuerung.Unterbreche();
    }
    ASSERT_EQ(dokument->steuerung.Zustand(), beispiel.zustandVorher);
    // Remembered so that only the calls caused by the end itself are compared below.
    const std::size_t aufrufeVorher = verfahren.aufrufe.size();

    if (beispiel.ende == Ende::Abbruch) {
        dokument->steuerung.BrecheAb();
        EXPECT_EQ(dokument->steuerung.Zustand(), 0);
        EXPECT_FALSE(dokument->steuerung.IstPausiert());
        EXPECT_FALSE(dokument->steuerung.LaeuftBerechnung());
        // Only possible after an abort, since the change state is destroyed together with the
        // document in the other case.
        EXPECT_EQ(dokument->zustand.Aenderungszaehler(), 0u) << "an abort changes no data";
    } else {
        dokument.reset();
    }

    const std::vector<std::string> danach(verfahren.aufrufe.begin() + static_cast<std::ptrdiff_t>(aufrufeVorher),
                                          verfahren.aufrufe.end());
    // Clean-up is called once in each of these states, even when the run was armed and Vorbereiten
    // had not been called.
    EXPECT_EQ(danach, std::vector<std::string>{"Aufraeumen"});
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_FALSE(anzeige.offen);
    EXPECT_TRUE(anzeige.fehler.empty());

    // Null after the document was destroyed, so only the abort rows can make further passes.
    if (dokument != nullptr) {
        // Later passes have nothing left to do.
        const Lauf lauf = Laufe(dokument->steuerung);
        EXPECT_EQ(lauf.paesse, 1);
        EXPECT_EQ(verfahren.aufrufe.size(), aufrufeVorher + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Enden, BerechnungssteuerungEnde,
    ::testing::Values(Endbeispiel{"AbortWhileArmed", {1, 1}, 0, false, 1, Ende::Abbruch},
                      Endbeispiel{"AbortWhileRunning", {1, 1}, 2, false, 2, Ende::Abbruch},
                      Endbeispiel{"AbortWhilePaused", {1, 1}, 2, true, 2, Ende::Abbruch},
                      Endbeispiel{"AbortWhileFinishing", {0}, 2, false, 3, Ende::Abbruch},
                      Endbeispiel{"CloseWhileArmed", {1, 1}, 0, false, 1, Ende::Zerstoerung},
                      Endbeispiel{"CloseWhileRunningPaused", {1, 1}, 2, true, 2, Ende::Zerstoerung},
                      Endbeispiel{"CloseWhileFinishing", {0}, 2, false, 3, Ende::Zerstoerung}),
    [](const ::testing::TestParamInfo<Endbeispiel>& info) { return std::string(info.param.name); });

TEST_F(BerechnungssteuerungTest, ClosingAnIdleDocumentLeavesTheMethodAlone) {
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 1, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    Laufe(dokument->steuerung);
    const std::size_t aufrufe = verfahren.aufrufe.size();
    // The finished run has already cleaned up. Neither the abort nor the destructor may do so
    // again, as the method's data could by then belong to another run.
    dokument->steuerung.BrecheAb();
    dokument.reset();
    EXPECT_EQ(verfahren.aufrufe.size(), aufrufe);
}

// ---------------------------------------------------------------------------------------------
// Two documents and the application-wide running flag

TEST_F(BerechnungssteuerungTest, ASecondStartIsRefusedWhileARunIsUnderWayInAnyDocument) {
    auto a = NeuesDokument();
    // Declared before b because b's window keeps reporting into it until b is destroyed.
    Anzeigeprotokoll anzeigeB;
    Dokument b(liste, anzeigeB);

    ASSERT_EQ(a->steuerung.Starte(0, 5, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    // A's window is not active, so A is never stepped; its run still holds the flag.
    EXPECT_EQ(b.steuerung.Starte(0, 5, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::BereitsLaufend);
    // The starting document itself is refused as well; a second start does not replace the run
    // under way.
    EXPECT_EQ(a->steuerung.Starte(0, 5, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::BereitsLaufend);
    EXPECT_EQ(b.steuerung.Zustand(), 0);
    // A refused start returns before it shows the window.
    EXPECT_TRUE(anzeigeB.aufrufe.empty());

    // Finishing, aborting or pausing the idle document touches neither A's run nor the flag.
    b.steuerung.Beende();
    b.steuerung.BrecheAb();
    b.steuerung.Unterbreche();
    EXPECT_EQ(a->steuerung.Zustand(), 1);
    EXPECT_FALSE(a->steuerung.IstPausiert());
    EXPECT_TRUE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());

    // Destroying A ends its armed run and frees the flag, which the start of B then proves.
    a.reset();
    EXPECT_EQ(b.steuerung.Starte(0, 5, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    // Frees the shared flag for the next test.
    b.steuerung.BrecheAb();
}

TEST_F(BerechnungssteuerungTest, AStartNamingNoMethodIsRefused) {
    auto dokument = NeuesDokument();
    // The list has one entry, so index 1 is the first that names no method.
    EXPECT_EQ(dokument->steuerung.Starte(1, 5, 0, 0, 0, nullptr),
              Berechnungssteuerung::Startergebnis::KeinVerfahren);
    // The refusal must leave the flag free, because with no run there would be nothing to release
    // it later.
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_EQ(dokument->steuerung.Zustand(), 0);
}

TEST_F(BerechnungssteuerungTest, AnAbortedRunNeverReleasesTheWorkingDataOfALaterRunInAnotherDocument) {
    // Both documents use the same method object and thus one set of working data, which is what
    // makes a late clean-up by A harmful to B.
    verfahren.SetzeWerte({1, 1, 1, 1, 1, 1});
    Anzeigeprotokoll anzeigeB;
    auto a = NeuesDokument();
    Dokument b(liste, anzeigeB);

    ASSERT_EQ(a->steuerung.Starte(0, 3, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    Schritte(a->steuerung, 2);
    a->steuerung.BrecheAb();  // from A's progress window while B's window is active
    ASSERT_EQ(b.steuerung.Starte(0, 3, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    Schritte(b.steuerung, 2);
    // A has nothing left to do here. If it cleaned up now instead of at the abort, B's next step
    // would find no working data.
    Laufe(a->steuerung);  // A's window becomes active again
    Laufe(b.steuerung);

    EXPECT_EQ(Anzahl(verfahren.aufrufe, "Schritt ohne Arbeitsdaten"), 0);
    // One clean-up comes from A's abort and one from the end of B's run.
    EXPECT_EQ(Anzahl(verfahren.aufrufe, "Aufraeumen"), 2);
    EXPECT_EQ(b.zustand.Aenderungszaehler(), 2u);
    EXPECT_EQ(a->zustand.Aenderungszaehler(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Methods that fail

struct Fehlerbeispiel {
    Phase phase;
    // The counter expected at the end: 0 while no data was touched, 2 once the take-over has
    // begun, since both increases happen even if it throws.
    std::uint32_t aenderungen;  // the take-over may have written part of the result
};

class BerechnungssteuerungFehler : public BerechnungssteuerungTest,
                                   public ::testing::WithParamInterface<Fehlerbeispiel> {};

TEST_P(BerechnungssteuerungFehler, EndsTheRunAsAnAbortAndTellsThePlannerOnce) {
    verfahren.SetzeWerte({1, 1});
    verfahren.wirftIn = GetParam().phase;
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 2, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);

    const Lauf lauf = Laufe(dokument->steuerung);

    // Laufe stops at 100 passes, so a run that kept failing in the same phase would reach that
    // limit.
    EXPECT_LT(lauf.paesse, 100) << "the failing phase must not be retried forever";
    EXPECT_EQ(dokument->steuerung.Zustand(), 0);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_EQ(anzeige.fehler, std::vector<std::string>{"Die Berechnung wurde wegen eines Fehlers abgebrochen."});
    EXPECT_FALSE(anzeige.offen);
    // Holds for the row in which the clean-up itself throws as well: it is tried once and not
    // repeated.
    EXPECT_EQ(Anzahl(verfahren.aufrufe, "Aufraeumen"), 1);
    EXPECT_EQ(dokument->zustand.Aenderungszaehler(), GetParam().aenderungen);
    // A redraw is due exactly when the data may have changed, which includes a take-over that
    // failed part-way.
    EXPECT_EQ(lauf.neuZeichnen.back(), GetParam().aenderungen != 0);

    // The flag is free again: the planner can start anew.
    verfahren.wirftIn = Phase::Keine;
    EXPECT_EQ(dokument->steuerung.Starte(0, 2, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    dokument->steuerung.BrecheAb();
}

INSTANTIATE_TEST_SUITE_P(Phasen, BerechnungssteuerungFehler,
                         ::testing::Values(Fehlerbeispiel{Phase::Vorbereiten, 0}, Fehlerbeispiel{Phase::Schritt, 0},
                                           Fehlerbeispiel{Phase::Uebernehmen, 2},
                                           Fehlerbeispiel{Phase::Aufraeumen, 2}));

TEST_F(BerechnungssteuerungTest, AnAbortWhoseCleanUpFailsIsReportedAndStillEndsTheRun) {
    verfahren.wirftIn = Phase::Aufraeumen;
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 2, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    // The pass prepares, so the abort has working data to release.
    Schritte(dokument->steuerung, 1);
    dokument->steuerung.BrecheAb();
    // The exception stays inside BrecheAb and reaches the planner as one message; the flag and the
    // window are released all the same.
    EXPECT_EQ(anzeige.fehler.size(), 1u);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_FALSE(anzeige.offen);
}

// ---------------------------------------------------------------------------------------------
// The start's numbers and the log

TEST_F(BerechnungssteuerungTest, TheStartHandsTheMethodItsNumbersAndTheLog) {
    auto dokument = NeuesDokument();
    const auto pfad = Testpfad("log.txt");
    // The driver takes ownership of the log and the method gets a plain pointer to the same
    // object, which the comparison below confirms.
    ASSERT_EQ(dokument->steuerung.Starte(0, 4, 7, -8, 9, OeffneProtokoll(pfad)),
              Berechnungssteuerung::Startergebnis::Gestartet);
    EXPECT_EQ(dokument->steuerung.Verfahrensindex(), 0u);
    EXPECT_EQ(dokument->steuerung.Gesamt(), 4u);
    EXPECT_EQ(dokument->steuerung.Aktuell(), 0u);
    EXPECT_EQ(verfahren.ErsteZahl(), 7);
    EXPECT_EQ(verfahren.ZweiteZahl(), -8);
    EXPECT_EQ(verfahren.DritteZahl(), 9);
    EXPECT_EQ(verfahren.Protokoll(), dokument->steuerung.Protokoll());
    EXPECT_NE(verfahren.Protokoll(), nullptr);
    dokument->steuerung.BrecheAb();
    // The driver destroys the log when the run ends, so a pointer kept by the method would dangle.
    EXPECT_EQ(verfahren.Protokoll(), nullptr) << "no pointer to the log survives the run";
}

TEST_F(BerechnungssteuerungTest, TheLogGetsOneNumberPerLineAfterWhatItHeldAndClosesAfterTheRun) {
    const auto pfad = Testpfad("log.txt");
    // The temporary stream closes at the end of the statement, so the line is in the file before
    // the log opens it.
    std::ofstream(pfad, std::ios::binary) << "12\r\n";
    verfahren.SetzeWerte({5, -3, 0});
    verfahren.protokolliert = true;
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 0, 0, 0, 0, OeffneProtokoll(pfad)),
              Berechnungssteuerung::Startergebnis::Gestartet);

    Laufe(dokument->steuerung);
    EXPECT_EQ(verfahren.Protokoll(), nullptr);
    // The pass that ends the run takes the pointer from the method but leaves the log with the
    // driver; one more idle pass closes it.
    ASSERT_NE(dokument->steuerung.Protokoll(), nullptr) << "the log closes on the first pass after the run";
    Schritte(dokument->steuerung, 1);
    EXPECT_EQ(dokument->steuerung.Protokoll(), nullptr);
    // The final 0 is logged too, although it ends the run.
    EXPECT_EQ(Inhalt(pfad), "12\r\n5\r\n-3\r\n0\r\n");
}

TEST_F(BerechnungssteuerungTest, AnAbortClosesTheLogAtOnceKeepingItsLines) {
    const auto pfad = Testpfad("log.txt");
    verfahren.SetzeWerte({5, 6, 7});
    verfahren.protokolliert = true;
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 0, 0, 0, 0, OeffneProtokoll(pfad)),
              Berechnungssteuerung::Startergebnis::Gestartet);
    // One pass prepares and two make the steps that log 5 and 6; the 7 is not reached.
    Schritte(dokument->steuerung, 3);
    dokument->steuerung.BrecheAb();
    // No further pass is needed here, unlike after a run that ends by itself.
    EXPECT_EQ(dokument->steuerung.Protokoll(), nullptr);
    EXPECT_EQ(Inhalt(pfad), "5\r\n6\r\n");
}

TEST_F(BerechnungssteuerungTest, AFailingLogEndsLoggingButNotTheRun) {
    // On Linux this device can be opened, but writes to it fail for lack of space, which gives a
    // log that breaks at its first line. Elsewhere the test is skipped.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full";
    }
    verfahren.SetzeWerte({5, 6, 7});
    verfahren.protokolliert = true;
    auto dokument = NeuesDokument();
    ASSERT_EQ(dokument->steuerung.Starte(0, 0, 0, 0, 0, OeffneProtokoll("/dev/full")),
              Berechnungssteuerung::Startergebnis::Gestartet);
    // The second pass makes the first step, whose log write fails.
    Schritte(dokument->steuerung, 2);
    EXPECT_EQ(verfahren.Protokoll(), nullptr) << "the method lets go of a log whose write failed";
    ASSERT_NE(dokument->steuerung.Protokoll(), nullptr);
    // The driver keeps the closed log object until the run is over; only the method's pointer is
    // dropped early.
    EXPECT_FALSE(dokument->steuerung.Protokoll()->IstOffen());

    const Lauf lauf = Laufe(dokument->steuerung);
    // The steps go on without logging and the result is taken over as usual.
    EXPECT_EQ(Anzahl(verfahren.aufrufe, "Uebernehmen"), 1);
    EXPECT_TRUE(lauf.neuZeichnen.back());
    EXPECT_TRUE(anzeige.fehler.empty()) << "a lost log is not a failed calculation";
}

}  // namespace
}  // namespace korvintal
