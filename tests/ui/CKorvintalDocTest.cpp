/*
 * Opens, changes, closes and saves plans through the running program, then checks documents that
 * stand alone. The first group writes a plan file before each test while the program already holds
 * its start document, so one open plan makes two documents and closing it brings the count back to
 * one. Messages and file dialogs are answered by helpers that must be in place before the command
 * that raises them, because that command does not return until it has its answer. The later tests
 * build a document directly and give it a method that never finishes, which keeps a calculation
 * running for as long as they need.
 */
#include "ui/CKorvintalDoc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include "containers/Varray.h"
#include "methods/Method.h"
#include "methods/Verfahren.h"
#include "model/Plandatei.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/Zeichenketten.h"
#include "tests/support/Testschule.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/ui/Programmstart.h"

namespace korvintal {
namespace {

std::string Datei(const std::string& name) { return test::Testordner() + "/" + name; }

/// The program with the shared test school saved in a plan file.
class PlanDatei : public ::testing::Test {
protected:
    void SetUp() override {
        // A plan with no sets would let the later comparisons of set counts pass without proof, so
        // the count must be above zero before the file is written.
        pfad = Datei("schule.kvt");
        Testschule schule;
        mengen = schule.Plan().Mengen().Anzahl();
        ASSERT_GT(mengen, 0u);
        SpeicherePlan(schule.Plan(), pfad);
    }
    std::size_t Fenster() { return static_cast<std::size_t>(programm.Rahmen().MdiBereich()->subWindowList().size()); }

    std::string pfad;
    std::uint32_t mengen = 0;
    // Constructed with the fixture and therefore before SetUp: the program starts without knowing
    // the plan file, and each test opens it itself.
    test::Programmstart programm;
};

TEST_F(PlanDatei, OpeningReadsThePlanUnmodifiedUnderTheFilesName) {
    // The cast gives null both when opening fails and when the document has another type; the
    // assertion ends the test in either case.
    auto* d = dynamic_cast<CKorvintalDoc*>(programm.App().OpenDocumentFile(pfad));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetTitle(), "schule.kvt");
    EXPECT_EQ(d->Plan().Mengen().Anzahl(), mengen);
    EXPECT_FALSE(d->IstGeaendert());
    EXPECT_EQ(programm.AktivesDokument(), d);
}

TEST_F(PlanDatei, ClosingAChangedPlanAsksWhetherToSaveAndCancelKeepsItOpen) {
    auto* d = dynamic_cast<CKorvintalDoc*>(programm.App().OpenDocumentFile(pfad));
    ASSERT_NE(d, nullptr);
    // Zero bytes except the first: the 12 is the value looked for after the plan has been saved
    // and opened again.
    Schriftsatz schrift{};
    schrift[0] = 12;
    d->Plan().SetzeSchrift(schrift);
    ASSERT_TRUE(d->IstGeaendert());

    {
        // The answer holds for this block; the second close gets a helper of its own, so its
        // message count starts at zero again.
        MeldungenFuerTests antworten({IDCANCEL});
        d->OnFileClose();
        ASSERT_EQ(antworten.Texte().size(), 1u);
        EXPECT_EQ(antworten.Texte()[0], "Änderungen in \"schule.kvt\" speichern?");
    }
    // Pending events run before the count, so a close that is carried out later from the event
    // loop would show here.
    test::LasseLaufen(20);
    ASSERT_EQ(programm.Dokumente().size(), 2u) << "cancel closed the plan";

    {
        MeldungenFuerTests antworten({IDYES});
        d->OnFileClose();
        EXPECT_EQ(antworten.Texte().size(), 1u);
    }
    test::LasseLaufen(20);
    EXPECT_EQ(programm.Dokumente().size(), 1u);
    // The saved font is read from a newly opened document, not through d, whose document has just
    // been closed.
    auto* wieder = dynamic_cast<CKorvintalDoc*>(programm.App().OpenDocumentFile(pfad));
    ASSERT_NE(wieder, nullptr);
    ASSERT_TRUE(wieder->Plan().Schrift().has_value()) << "the answer yes did not save";
    EXPECT_EQ((*wieder->Plan().Schrift())[0], 12);
}

TEST_F(PlanDatei, ClosingAnUnchangedPlanAsksNothing) {
    auto* d = dynamic_cast<CKorvintalDoc*>(programm.App().OpenDocumentFile(pfad));
    ASSERT_NE(d, nullptr);
    // No answer is prepared, because an unchanged plan must close without a question.
    MeldungenFuerTests antworten;
    d->OnFileClose();
    test::LasseLaufen(20);
    EXPECT_TRUE(antworten.Texte().empty());
    EXPECT_EQ(programm.Dokumente().size(), 1u);
}

TEST_F(PlanDatei, AFileThatIsNoPlanGivesItsMessageAndOpensNothing) {
    const std::string kaputt = Datei("kaputt.kvt");
    {
        // The stream's block ends before the file is opened by the program, which flushes and
        // closes it.
        std::ofstream datei(kaputt, std::ios::binary);
        datei << "kein Plan, nur Text";
    }
    // The second bad file begins like a real plan and breaks off after 40 bytes, so it differs
    // from plain text in failing after a correct beginning.
    std::ifstream echt(pfad, std::ios::binary);
    std::string anfang(40, '\0');
    echt.read(anfang.data(), 40);
    const std::string abgeschnitten = Datei("abgeschnitten.kvt");
    {
        std::ofstream datei(abgeschnitten, std::ios::binary);
        datei << anfang;
    }
    // Three ways to fail: wrong content, a cut-off plan and a file that does not exist. Each must
    // return null and give exactly one message naming the path.
    for (const std::string& p : {kaputt, abgeschnitten, Datei("fehlt.kvt")}) {
        // Counted anew for each path, so a window left by one failure is not charged to the next.
        const std::size_t fenster = Fenster();
        MeldungenFuerTests meldungen;
        EXPECT_EQ(programm.App().OpenDocumentFile(p), nullptr) << p;
        ASSERT_EQ(meldungen.Texte().size(), 1u) << p;
        EXPECT_NE(meldungen.Texte()[0].find(p), std::string::npos) << meldungen.Texte()[0];
        test::LasseLaufen(10);
        EXPECT_EQ(programm.Dokumente().size(), 1u) << p;
        EXPECT_EQ(Fenster(), fenster) << p;
    }
}

/// Answers the next file dialog with the path, from a queued call inside its modal loop.
void WaehleDateiImNaechstenDialog(const std::string& pfad, std::string* filter) {
    // Call this before the command that opens the dialog: the command blocks in the modal loop,
    // and that loop runs the queued call. The path is copied into the call, but filter is kept as
    // a pointer and must live until the dialog has closed.
    QTimer::singleShot(0, [pfad, filter] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed assertion here leaves the queued call, not the test that queued it.
        ASSERT_NE(dialog, nullptr) << "no file dialog open";
        if (filter != nullptr) *filter = ZuUtf8(dialog->nameFilters().join(QStringLiteral(";")));
        dialog->selectFile(ZuQString(pfad));
        QMetaObject::invokeMethod(dialog, "accept");  // protected in QFileDialog
    });
}

TEST_F(PlanDatei, OpenAndSaveAsGoThroughTheFileDialogsWithTheKvtFilter) {
    std::string filter;
    WaehleDateiImNaechstenDialog(pfad, &filter);
    programm.Rahmen().FuehreBefehlAus(ID_FILE_OPEN);
    // The dialog's loop has ended when the command returns, so the filter text is already filled
    // in.
    EXPECT_NE(filter.find("Dateityp Korvin (*.kvt)"), std::string::npos) << filter;
    ASSERT_EQ(programm.Dokumente().size(), 2u);
    CKorvintalDoc* geoeffnet = programm.AktivesDokument();
    ASSERT_NE(geoeffnet, nullptr);
    EXPECT_EQ(geoeffnet->GetTitle(), "schule.kvt");

    const std::string kopie = Datei("kopie.kvt");
    WaehleDateiImNaechstenDialog(kopie, nullptr);
    programm.Rahmen().FuehreBefehlAus(ID_FILE_SAVE_AS);
    EXPECT_EQ(geoeffnet->GetTitle(), "kopie.kvt");
    // Read straight from disk, past the document, so the check concerns what the file holds.
    const auto gelesen = LadePlan(kopie);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->Mengen().Anzahl(), mengen);
}

TEST_F(PlanDatei, SavingWritesAFileThatLoadsBack) {
    CKorvintalDoc* neu = programm.AktivesDokument();
    ASSERT_NE(neu, nullptr);
    const std::string ziel = Datei("neu.kvt");
    // With a path given, the start document is saved without a prepared dialog answer; it takes
    // over the file's name and counts as unchanged.
    ASSERT_TRUE(neu->DoSave(ziel));
    EXPECT_EQ(neu->GetTitle(), "neu.kvt");
    EXPECT_FALSE(neu->IstGeaendert());
    EXPECT_NE(LadePlan(ziel), nullptr);
}

TEST_F(PlanDatei, TheExampleSchoolOpensWithItsRequirementsAndAPlannedWeek) {
    // The path starts at this source file, so the source tree must be present when the test runs.
    // Normalising removes the two parent steps from the text alone, without looking at the disk.
    const std::string beispiel =
        (std::filesystem::path(__FILE__).parent_path() / "../../examples/Beispielschule.kvt").lexically_normal();
    // Collects the message of a failed opening, so that the assertion below can print the reason.
    MeldungenFuerTests meldungen;
    auto* d = dynamic_cast<CKorvintalDoc*>(programm.App().OpenDocumentFile(beispiel));
    ASSERT_NE(d, nullptr) << (meldungen.Texte().empty() ? "" : meldungen.Texte()[0]);
    EXPECT_EQ(d->GetTitle(), "Beispielschule.kvt");
    // These counts are fixed to the example file; whoever changes its requirements or lessons must
    // adjust them.
    EXPECT_EQ(d->Plan().Vorgaben().Anzahl(), 60u);
    EXPECT_EQ(d->Plan().Stundenplanspeicher().Anzahl(), 144u);
    std::uint32_t kollisionen = 0, fehlend = 0, luecken = 0, zufriedenheit = 0;
    // Fills all four values, but the test holds the example only to no collisions and no missing
    // lessons.
    d->Plan().Stundenplanspeicher().Bewerte(kollisionen, fehlend, luecken, zufriedenheit);
    EXPECT_EQ(kollisionen, 0u);
    EXPECT_EQ(fehlend, 0u);
}

/// A method whose steps never end the run.
class Endlosverfahren : public Verfahren {
public:
    std::int32_t Schritt(std::int32_t, std::int32_t) override { return 1; }
};

TEST(CKorvintalDoc, ChangingCommandsAreRefusedWithAMessageWhileThePlanCalculates) {
    // Declared before the document, which is therefore destroyed first: the list holds a pointer
    // to this method, and the run may still use it until then.
    Endlosverfahren verfahren;
    Varray<Method> liste;
    liste.Add(Method{"Endlos", &verfahren});
    CKorvintalDoc dokument;
    dokument.SetzeVerfahrensliste(liste);
    {
        MeldungenFuerTests meldungen;
        // Without a run the same call returns false and stays silent, so callers can ask it before
        // any changing command.
        EXPECT_FALSE(dokument.MeldeLaufendeBerechnung());
        EXPECT_TRUE(meldungen.Texte().empty());
    }
    ASSERT_EQ(dokument.Steuerung().Starte(0, 0, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
    MeldungenFuerTests meldungen;
    EXPECT_TRUE(dokument.MeldeLaufendeBerechnung());
    EXPECT_EQ(meldungen.Texte(), std::vector<std::string>{"Bitte zuerst die Berechnung beenden oder abbrechen."});
}

TEST(CKorvintalDoc, DestroyingAPlanThatCalculatesClearsTheRunningFlag) {
    Endlosverfahren verfahren;
    Varray<Method> liste;
    liste.Add(Method{"Endlos", &verfahren});
    {
        // The inner block destroys the document in the middle of its run. The flag is shared by
        // all documents, so one left set would still report a run after its plan is gone.
        CKorvintalDoc dokument;
        dokument.SetzeVerfahrensliste(liste);
        ASSERT_EQ(dokument.Steuerung().Starte(0, 0, 0, 0, 0, nullptr),
                  Berechnungssteuerung::Startergebnis::Gestartet);
        bool neuZeichnen = false;
        dokument.Steuerung().Schritt(&neuZeichnen);
        ASSERT_TRUE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    }
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
}

TEST(CKorvintalDoc, ANewPlanIsEmptyAndUnchanged) {
    CKorvintalDoc dokument;
    ASSERT_TRUE(dokument.OnNewDocument());
    EXPECT_EQ(dokument.Plan().Mengen().Anzahl(), 0u);
    EXPECT_EQ(dokument.Plan().Zustand().Aenderungszaehler(), 0u);
    EXPECT_FALSE(dokument.IstGeaendert());
    EXPECT_FALSE(dokument.Plan().Schrift().has_value());
    // Selection 0 means that nothing is selected. Slots 0 and 1 are separate, and the index 7
    // falls back to slot 0.
    EXPECT_EQ(*dokument.Auswahl(0), 0u);
    EXPECT_NE(dokument.Auswahl(1), dokument.Auswahl(0));
    EXPECT_EQ(dokument.Auswahl(7), dokument.Auswahl(0));
}

}  // namespace
}  // namespace korvintal
