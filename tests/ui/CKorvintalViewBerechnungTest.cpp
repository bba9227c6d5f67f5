/*
 * Plays the planner who runs a calculation from the view and checks the controller, the method's
 * counters, the progress window and the redrawn table. An answer for the start dialog is queued
 * first, then the start command opens that dialog and returns once it is closed. After that the
 * fixture drives the controller step by step, so a test can stop, pause or abort at a known point.
 * The last test leaves the stepping to the program's own idle time. One flag for a running
 * calculation is shared by the whole application, which is why a second plan is refused as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "methods/Berechnungssteuerung.h"
#include "model/Stundenplan.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CButton.h"
#include "platform/qt/CFileDialog.h"
#include "platform/qt/CListBox.h"
#include "platform/qt/CProgressCtrl.h"
#include "resources/Befehle.h"
#include "platform/qt/CMDIChildWnd.h"
#include "tests/ui/Ansichtsschule.h"
#include "tests/ui/Programmstart.h"
#include "tests/ui/Zaehlverfahren.h"
#include "ui/dialogs/CBerechnungDlg.h"
#include "ui/dialogs/CStandDlg.h"

namespace korvintal {
namespace {

using test::Abweichend;

/// What the planner enters in the start dialog.
struct Starteingabe {
    int verfahren = 0;  // list line; -1: none selected
    // With 0 the count sets no limit and the run goes on until the method's step returns 0; with
    // \"4\" it ends after four steps.
    std::string iterationen = "0";
    // Kept as text, as typed, so that input such as 12abc can reach the dialog.
    std::array<std::string, 3> zahlen{};
    bool protokollieren = false;
};

/// Answers the start dialog that the next command opens, as the planner would, and presses OK.
void BeantworteStartdialog(const Starteingabe& eingabe) {
    // Queue this before the start command, whose modal loop then runs it. The input is copied,
    // since callers pass temporaries that are gone by the time the dialog opens.
    QTimer::singleShot(0, [eingabe] {
        auto* dialog = dynamic_cast<CBerechnungDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the start dialog is open";
        // For -1 the list is left alone, so OK is pressed with no method selected.
        if (eingabe.verfahren >= 0) dialog->Steuerelement<CListBox>(CBerechnungDlg::kVerfahren)->SetCurSel(eingabe.verfahren);
        dialog->SetDlgItemText(CBerechnungDlg::kIterationen, eingabe.iterationen);
        dialog->SetDlgItemText(CBerechnungDlg::kErsteZahl, eingabe.zahlen[0]);
        dialog->SetDlgItemText(CBerechnungDlg::kZweiteZahl, eingabe.zahlen[1]);
        dialog->SetDlgItemText(CBerechnungDlg::kDritteZahl, eingabe.zahlen[2]);
        dialog->CheckDlgButton(CBerechnungDlg::kProtokollieren, eingabe.protokollieren ? BST_CHECKED : BST_UNCHECKED);
        // Buttons carry their command id in the object name. Clicking the real button sends the
        // input through the dialog's own OK handling.
        dialog->findChild<QPushButton*>(QStringLiteral("id%1").arg(IDOK))->click();
    });
}

/// The test school's view with the counting method as the plan's only method.
class Berechnung : public test::Ansichtsschule {
protected:
    void SetUp() override {
        // The base comes first: it creates the document and the sets that the next lines use.
        test::Ansichtsschule::SetUp();
        doc->SetzeVerfahrensliste(zaehler.liste);
        // The lesson the method writes into the timetable when its result is taken over: time Mo5,
        // class 6a and SP. The first test looks for it in that cell.
        zaehler.verfahren.stunde = {Menge("Mo5").Id(), Menge("6a").Id(), Menge("SP").Id()};
    }

    /// Idle steps as the application runs them, redrawing the document's views when a step asks;
    /// at most n steps. Returns the steps taken.
    int Rechne(int n = 10000) {
        int i = 0;
        for (; i < n; ++i) {
            bool neu = false;
            const bool mehr = doc->Steuerung().Schritt(&neu);
            // Redrawing comes before the check for the end, because the step that ends a run can
            // also be the one that asks for it; leaving the loop first would keep the views on the
            // old timetable.
            if (neu) doc->UpdateAllViews(nullptr);
            if (!mehr) break;
        }
        return i;
    }

    // Null when the controller has no progress window. After a run the window is hidden but still
    // there, so tests can read its last values.
    CStandDlg* Stand() { return dynamic_cast<CStandDlg*>(doc->Steuerung().Anzeige()); }

    // The counters add up over all runs of one test and begin again with the next fixture.
    test::Zaehlliste zaehler;
};

TEST_F(Berechnung, AStartedRunStepsToItsEndAndTheViewShowsTheResult) {
    zaehler.verfahren.bisZumEnde = 5;
    // The three numbers are read from the start of the text: 12abc gives 12, an empty field gives
    // 0 and -5 keeps its sign.
    BeantworteStartdialog({0, "0", {"12abc", "", "-5"}, false});
    ansicht->OnBerechnungStarten();
    Berechnungssteuerung& steuerung = doc->Steuerung();
    // State 1 is a run under way, 3 one that has been told to finish, 0 none.
    ASSERT_EQ(steuerung.Zustand(), 1);
    EXPECT_TRUE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_EQ(zaehler.verfahren.ErsteZahl(), 12);
    EXPECT_EQ(zaehler.verfahren.ZweiteZahl(), 0);
    EXPECT_EQ(zaehler.verfahren.DritteZahl(), -5);
    ASSERT_NE(Stand(), nullptr);
    EXPECT_TRUE(Stand()->isVisible());

    Rechne(2);
    // Start values of -1 make sure that the 0 expected below was really written by the call.
    int lo = -1;
    int hi = -1;
    Stand()->Steuerelement<CProgressCtrl>(CStandDlg::kFortschritt)->GetRange(lo, hi);
    EXPECT_EQ(hi, 0) << "a run without an iteration count has an empty bar";
    // Together with the two steps above this makes five: the remaining three are taken here, and
    // the loop stops by itself.
    Rechne();
    EXPECT_EQ(zaehler.verfahren.schritte, 5) << "until a step returns 0";
    EXPECT_EQ(zaehler.verfahren.uebernommen, 1);
    EXPECT_EQ(zaehler.verfahren.aufgeraeumt, 1);
    EXPECT_EQ(steuerung.Zustand(), 0);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_FALSE(Stand()->isVisible());
    EXPECT_EQ(Stand()->GetDlgItemText(CStandDlg::kQualitaet), "0");

    // The views rebuilt from the changed timetable: the new lesson stands in Mo5 / 6a.
    EXPECT_EQ(ansicht->m_nStand, doc->Plan().Zustand().Aenderungszaehler());
    const auto c = static_cast<std::uint32_t>(Spalte("Mo5"));
    const auto r = static_cast<std::uint32_t>(Zeile("6a"));
    ASSERT_EQ(ansicht->m_Layout.HoleZelle(c, r)->Anzahl(), 1u);
    EXPECT_EQ(ansicht->m_Layout.HoleZelle(c, r)->EintragsId(0), zaehler.verfahren.neueStunde);
    const QImage bild = Zeichne();
    // The inset of 3 pixels leaves out the frame lines, so the pixels counted come from the
    // entry's content.
    const CRect R = Eintragsrechteck(Spalte("Mo5"), Zeile("6a"), 0);
    EXPECT_GT(Abweichend(bild, CRect(R.left + 3, R.top + 3, R.right - 3, R.bottom - 3), QColor(224, 224, 255)), 30);
}

TEST_F(Berechnung, PauseResumeAndFinishActOnTheRun) {
    // A hundred iterations keep the run from ending by itself during the few steps below.
    BeantworteStartdialog({0, "100", {}, false});
    ansicht->OnBerechnungStarten();
    Rechne(3);
    const int schritte = zaehler.verfahren.schritte;
    ASSERT_GT(schritte, 0);
    ansicht->OnCmdMsg(ID_BERECHNUNG_UNTERBRECHEN);
    // The controller is still called while paused, but it passes no step on to the method.
    Rechne(3);
    EXPECT_EQ(zaehler.verfahren.schritte, schritte) << "paused";
    ansicht->OnCmdMsg(ID_BERECHNUNG_FORTSETZEN);
    Rechne(2);
    EXPECT_EQ(zaehler.verfahren.schritte, schritte + 2);
    ansicht->OnCmdMsg(ID_BERECHNUNG_BEENDEN);
    // Finishing is a request at first: the state is 3 until the next step takes the result over,
    // without another step of the method.
    EXPECT_EQ(doc->Steuerung().Zustand(), 3);
    Rechne();
    EXPECT_EQ(zaehler.verfahren.schritte, schritte + 2) << "finishing takes the result over at the next step";
    EXPECT_EQ(zaehler.verfahren.uebernommen, 1);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
}

TEST_F(Berechnung, AbortingFromTheMenuOrTheProgressWindowDropsTheRun) {
    // The first round aborts by the menu command, the second by the progress window's cancel
    // button; both must have the same effect.
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg);
        BeantworteStartdialog({0, "100", {}, false});
        ansicht->OnBerechnungStarten();
        Rechne(3);
        const std::uint32_t eintraege = doc->Plan().Stundenplanspeicher().Anzahl();
        if (weg == 0)
            ansicht->OnCmdMsg(ID_BERECHNUNG_ABBRECHEN);
        else
            Stand()->findChild<QPushButton*>(QStringLiteral("id%1").arg(IDCANCEL))->click();
        EXPECT_EQ(doc->Steuerung().Zustand(), 0);
        EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
        EXPECT_FALSE(Stand()->isVisible());
        EXPECT_EQ(zaehler.verfahren.uebernommen, 0);
        // Cleaning up happens once for each run, so the counter stands at 1 after the first round
        // and at 2 after the second.
        EXPECT_EQ(zaehler.verfahren.aufgeraeumt, weg + 1);
        EXPECT_EQ(doc->Plan().Stundenplanspeicher().Anzahl(), eintraege);
        // Further steps after the abort must not bring the dropped result into the plan.
        Rechne();
        EXPECT_EQ(zaehler.verfahren.uebernommen, 0);
        test::LasseLaufen(5);
    }
}

TEST_F(Berechnung, WhileARunIsUnderWayAnotherStartAndEditsOfThePlanAreRefused) {
    BeantworteStartdialog({0, "100", {}, false});
    ansicht->OnBerechnungStarten();
    ASSERT_TRUE(doc->BerechnungLaeuft());
    MeldungenFuerTests meldungen;
    const std::uint32_t zaehlerstand = doc->Plan().Zustand().Aenderungszaehler();
    ansicht->OnBerechnungStarten();  // no dialog opens
    ansicht->OnGruppenstrukturEditieren();
    ansicht->OnObjekteEditieren();
    ansicht->OnObjekttypenDefinieren();
    // One message from the refused start and one from each of the three editing commands; the
    // start has its own wording.
    ASSERT_EQ(meldungen.Texte().size(), 4u);
    EXPECT_EQ(meldungen.Texte()[0], "Es läuft bereits ein Lösungsalgorithmus");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(meldungen.Texte()[i], "Bitte zuerst die Berechnung beenden oder abbrechen.");
    EXPECT_EQ(doc->Plan().Zustand().Aenderungszaehler(), zaehlerstand);

    // Another plan cannot start either: one calculation runs in the whole application.
    CKorvintalDoc anderer;
    // Declared after its document, so the view is destroyed before the document it is attached to.
    CKorvintalView andereAnsicht;
    anderer.AddView(&andereAnsicht);
    andereAnsicht.OnInitialUpdate();
    andereAnsicht.OnBerechnungStarten();
    ASSERT_EQ(meldungen.Texte().size(), 5u);
    EXPECT_EQ(meldungen.Texte()[4], "Es läuft bereits ein Lösungsalgorithmus");
    // The refusal leaves the second plan's own controller idle.
    EXPECT_EQ(anderer.Steuerung().Zustand(), 0);

    // Viewing stays possible.
    ansicht->OnVorgabenfenster();
    EXPECT_EQ(ansicht->m_nArt, 1);
    // Ends the run here, so the shared flag is free again before the fixture is taken down.
    ansicht->OnBerechnungAbbrechen();
}

TEST_F(Berechnung, NothingStartsWithoutAMethodOrOnAPlanWithoutTimeUnitsOrObjects) {
    MeldungenFuerTests meldungen;
    BeantworteStartdialog({-1, "10", {}, false});
    ansicht->OnBerechnungStarten();
    // OK without a selected method closes the dialog and starts nothing.
    EXPECT_EQ(doc->Steuerung().Zustand(), 0);

    CKorvintalDoc leer;
    leer.SetzeVerfahrensliste(zaehler.liste);
    CKorvintalView leereAnsicht;
    leer.AddView(&leereAnsicht);
    leereAnsicht.OnInitialUpdate();
    DateidialogeFuerTests dateien;
    const std::string pfad = test::Testordner() + "/leer.log";
    dateien.Antworte(pfad);
    // Everything in the dialog is valid this time; what prevents the start is the plan without
    // time units and objects.
    BeantworteStartdialog({0, "10", {}, true});
    leereAnsicht.OnBerechnungStarten();
    // The log file is asked for although the run is then refused, so the dialog for it comes
    // before the check of the plan.
    EXPECT_EQ(dateien.Anzahl(), 1);
    EXPECT_EQ(leer.Steuerung().Zustand(), 0);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    // The refusal comes before the method is asked to prepare, so there is nothing to clean up.
    EXPECT_EQ(zaehler.verfahren.vorbereitet, 0);
    EXPECT_TRUE(meldungen.Texte().empty()) << "silently";
}

TEST_F(Berechnung, TheLogFileGetsOneLinePerStepAppendedToWhatItHeld) {
    const std::string pfad = test::Testordner() + "/werte.log";
    // The temporary stream closes at the end of this statement, before the run opens the file.
    // Binary mode keeps the line ends exactly as written.
    std::ofstream(pfad, std::ios::binary) << "alt\r\n";
    zaehler.verfahren.bisZumEnde = 3;
    DateidialogeFuerTests dateien;
    dateien.Antworte(pfad);
    BeantworteStartdialog({0, "0", {}, true});
    ansicht->OnBerechnungStarten();
    // Runs to the end before the file is read, so that the log is complete on disk.
    Rechne();
    std::ifstream datei(pfad, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // Three steps count down from 3 and log 2, 1 and 0, after the line that was already there.
    EXPECT_EQ(inhalt, "alt\r\n2\r\n1\r\n0\r\n");
}

TEST_F(Berechnung, ACancelledLogDialogGivesARunWithoutLog) {
    DateidialogeFuerTests dateien;  // no answer: cancelled
    BeantworteStartdialog({0, "0", {}, true});
    ansicht->OnBerechnungStarten();
    EXPECT_EQ(dateien.Anzahl(), 1);
    EXPECT_EQ(doc->Steuerung().Zustand(), 1);
    // Without a log the pointer is null, and the run goes on all the same.
    EXPECT_EQ(doc->Steuerung().Protokoll(), nullptr);
    ansicht->OnBerechnungAbbrechen();
}

TEST_F(Berechnung, PausingWithoutARunLeavesAPauseThatTheNextStartClears) {
    // The pause is stored in the controller even though nothing runs; kept over the start, it
    // would hold back the first step.
    ansicht->OnBerechnungUnterbrechen();
    EXPECT_TRUE(doc->Steuerung().IstPausiert());
    BeantworteStartdialog({0, "4", {}, false});
    ansicht->OnBerechnungStarten();
    EXPECT_FALSE(doc->Steuerung().IstPausiert());
    Rechne();
    EXPECT_EQ(zaehler.verfahren.schritte, 4) << "the iteration count ends the run";
    EXPECT_EQ(zaehler.verfahren.uebernommen, 1);
}

// The whole road through the program: the command from the main window reaches the active view,
// the idle passes run the sandbox heuristic on the school's requirements, and the views rebuild
// from the timetable it wrote.
TEST(BerechnungImProgramm, TheSandboxHeuristicRunsInIdleTimeAndTheViewsShowItsTimetable) {
    const std::string pfad = test::Testordner() + "/sandkasten.kvt";
    {
        Testschule schule;
        schule.BaueVorgabenUndStundenplan();
        SpeicherePlan(schule.Plan(), pfad);
    }
    // The plan is passed as a start argument, so the program opens it itself and it becomes the
    // active document.
    test::Programmstart programm({pfad});
    ASSERT_TRUE(programm.Gestartet());
    CKorvintalDoc* doc = programm.AktivesDokument();
    ASSERT_NE(doc, nullptr);
    auto* ansicht = dynamic_cast<CKorvintalView*>(programm.Rahmen().MDIGetActive()->GetActiveView());
    ASSERT_NE(ansicht, nullptr);
    // Classes as columns and teachers as rows: every lesson stands in exactly one cell.
    auto id = [&](const char* name) {
        Satzliste<Set>& sets = doc->Plan().Mengen().Sets();
        // The list keeps its own read position, so each search must set it back to the beginning;
        // without that a second search would go on where the first one stopped.
        sets.Anfang();
        for (Set* s = sets.Next(); s != nullptr; s = sets.Next())
            if (s->Name() == name) return s->Id();
        // 0 stands for no set, the same value that marks the unused levels in the layouts below.
        return 0u;
    };
    ansicht->m_Layout.horizontal = {id("Unterstufe"), 0, 0};
    ansicht->m_Layout.vertikal = {id("Alle Lehrer"), 0, 0};
    // The changed levels do not move the plan's change counter, so the rebuild is requested
    // outright.
    ansicht->AktualisiereLayout(true);

    BeantworteStartdialog({0, "30", {}, false});
    ASSERT_TRUE(programm.Rahmen().FuehreBefehlAus(ID_BERECHNUNG_STARTEN));
    EXPECT_TRUE(doc->BerechnungLaeuft());
    // Nothing here calls the controller: the event loop's idle time must do it, and the limit ends
    // the wait if it does not.
    ASSERT_TRUE(test::LaufeBis([&] { return !doc->BerechnungLaeuft(); }, 20000)) << "the run ends in idle time";
    // Gives the redraw requested by the last step time to arrive.
    test::LasseLaufen(20);

    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    EXPECT_EQ(ansicht->m_nStand, doc->Plan().Zustand().Aenderungszaehler()) << "the view rebuilt";
    Stundenplan& stundenplan = doc->Plan().Stundenplanspeicher();
    EXPECT_GT(stundenplan.Anzahl(), 3u) << "the heuristic placed the requirements' lessons";
    // With classes against teachers a lesson belongs in one cell, so the sum over all cells must
    // equal the timetable's count; a lost or doubled lesson would upset it.
    std::uint32_t platziert = 0;
    for (std::uint32_t c = 0; c < ansicht->m_Layout.Spalten(); ++c)
        for (std::uint32_t r = 0; r < ansicht->m_Layout.Zeilen(); ++r) platziert += ansicht->m_Layout.HoleZelle(c, r)->Anzahl();
    EXPECT_EQ(platziert, stundenplan.Anzahl());
    const QImage bild = ansicht->viewport()->grab().toImage();
    EXPECT_EQ(bild.size(), ansicht->viewport()->size());
    EXPECT_GT(Abweichend(bild, CRect(0, 0, bild.width(), bild.height()), QColor(224, 224, 255)), 500);
}

}  // namespace
}  // namespace korvintal
