/*
 * Starts the whole program through Programmstart and checks what it opens, when a calculation gets
 * its steps, and how printing, idle work and the about box behave. The fixture gives two plans a
 * counting method each, so the counters tell which plan's calculation advanced while the event
 * loop was turned. The other tests start the program themselves where they need it, some with a
 * command line of their own.
 */
#include "ui/CKorvintalApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "containers/Varray.h"
#include "methods/Method.h"
#include "methods/Verfahren.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/Zeichenketten.h"
#include "resources/Befehle.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/ui/Programmstart.h"
#include "ui/CKorvintalDoc.h"

namespace korvintal {
namespace {

/// A planning method that never ends on its own and counts its steps.
class Zaehlverfahren : public Verfahren {
public:
    void Vorbereiten(Gruppenstruktur*, Stundenplan*) override {}
    // Gives the same result at every step, so a calculation with this method runs until something
    // outside stops it.
    std::int32_t Schritt(std::int32_t, std::int32_t) override {
        ++schritte;
        return 1;
    }
    void Uebernehmen() override {}
    void Aufraeumen() override {}
    std::uint32_t schritte = 0;
};

/// The program with two plans, A ("Korvin1") and B ("Korvin2"), each with its own counting
/// method; B's window is the current one.
class ZweiPlaene : public ::testing::Test {
protected:
    // The start already opens one plan, so a single OnFileNew makes two. Each plan's method list
    // is then replaced by a list with one entry, which is why index 0 in Starte means that plan's
    // own counter.
    void SetUp() override {
        listeA.Add(Method{"Zählen", &verfahrenA});
        listeB.Add(Method{"Zählen", &verfahrenB});
        ASSERT_TRUE(programm.Gestartet());
        programm.App().OnFileNew();
        ASSERT_EQ(programm.Dokumente().size(), 2u);
        a = programm.Dokumente()[0];
        b = programm.Dokumente()[1];
        a->SetzeVerfahrensliste(listeA);
        b->SetzeVerfahrensliste(listeB);
    }
    // The counting methods do not finish by themselves, so calculations are broken off here, while
    // the program and the methods still exist.
    void TearDown() override {
        for (CKorvintalDoc* d : programm.Dokumente()) d->Steuerung().BrecheAb();
    }
    // Turns the event loop briefly after the switch, so that the program has taken note of the new
    // current window before a test relies on it.
    void Aktiviere(CKorvintalDoc* d) {
        d->Rahmen().front()->MDIActivate();
        test::LasseLaufen(5);
        ASSERT_EQ(programm.AktivesDokument(), d);
    }
    void Starte(CKorvintalDoc* d) {
        ASSERT_EQ(d->Steuerung().Starte(0, 0, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
        programm.App().WeckeLeerlauf();
    }

    // The order matters: members are destroyed from last to first, so the program with its plans
    // goes before the lists, and the lists before the methods whose addresses they hold.
    Zaehlverfahren verfahrenA, verfahrenB;
    Varray<Method> listeA, listeB;
    test::Programmstart programm;
    CKorvintalDoc* a = nullptr;
    CKorvintalDoc* b = nullptr;
};

TEST_F(ZweiPlaene, NewPlansAreNamedKorvin1AndKorvin2) {
    EXPECT_EQ(a->GetTitle(), "Korvin1");
    EXPECT_EQ(b->GetTitle(), "Korvin2");
    EXPECT_EQ(programm.AktivesDokument(), b);
}

TEST_F(ZweiPlaene, OnlyTheCalculationOfTheCurrentWindowAdvances) {
    Aktiviere(a);
    Starte(a);
    ASSERT_TRUE(test::LaufeBis([&] { return verfahrenA.schritte > 10; }));

    Aktiviere(b);
    // Taken after the switch to B, as the switch itself turns the event loop and A may still step
    // until it is done. From here on A's counter must stand still exactly, yet its calculation
    // still counts as running and later resumes from this value.
    const std::uint32_t stand = verfahrenA.schritte;
    test::LasseLaufen(50);
    EXPECT_EQ(verfahrenA.schritte, stand) << "a calculation in a window in the background went on";
    EXPECT_TRUE(a->BerechnungLaeuft());

    Aktiviere(a);
    EXPECT_TRUE(test::LaufeBis([&] { return verfahrenA.schritte > stand + 10; }));
}

// Losing the focus to a window outside the main window does not pause the calculation, unlike a
// change to another plan's window. The count is read after the focus has moved, so only later
// steps satisfy the condition.
TEST_F(ZweiPlaene, CalculationGoesOnWhileTheMainWindowIsNotActive) {
    Starte(b);
    QWidget anderesFenster;
    anderesFenster.show();
    anderesFenster.activateWindow();
    QApplication::setActiveWindow(&anderesFenster);
    test::LasseLaufen(5);
    const std::uint32_t stand = verfahrenB.schritte;
    EXPECT_TRUE(test::LaufeBis([&] { return verfahrenB.schritte > stand + 10; }));
}

TEST_F(ZweiPlaene, NoStepRunsWhileAModalDialogIsOpen) {
    Starte(b);
    ASSERT_TRUE(test::LaufeBis([&] { return verfahrenB.schritte > 0; }));
    std::uint32_t waehrendOffen = 0;
    std::uint32_t beimOeffnen = 0;
    QDialog dialog(&programm.Rahmen());
    // Both timers fire inside the event loop of exec. The outer one reads the counter once the
    // dialog is open, the inner one reads it again 60 ms later and closes the dialog; equal values
    // mean no step in between.
    QTimer::singleShot(0, &dialog, [&] {
        beimOeffnen = verfahrenB.schritte;
        QTimer::singleShot(60, &dialog, [&] {
            waehrendOffen = verfahrenB.schritte;
            dialog.accept();
        });
    });
    dialog.exec();
    EXPECT_EQ(waehrendOffen, beimOeffnen) << "the calculation stepped inside a modal dialog";
    EXPECT_TRUE(test::LaufeBis([&] { return verfahrenB.schritte > waehrendOffen + 10; }));
}

TEST_F(ZweiPlaene, ClosingAPlanWhileItCalculatesLetsAnotherPlanStart) {
    Starte(b);
    b->OnCloseDocument();
    // Gives the closing time to finish, deferred deletions included, before the plans are counted.
    // The query after it is static and covers all plans, so it also shows that the closed one left
    // no running calculation behind.
    test::LasseLaufen(20);
    ASSERT_EQ(programm.Dokumente().size(), 1u);
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
    Starte(a);
    EXPECT_TRUE(test::LaufeBis([&] { return verfahrenA.schritte > 0; }));
}

TEST_F(ZweiPlaene, WhileAPlanPrintsItsCalculationStillAdvances) {
    Starte(b);
    // Set by hand to stand for a print job under way, and taken back at the end so that TearDown
    // meets a plan that is not printing.
    b->m_bDruckt = true;
    const std::uint32_t stand = verfahrenB.schritte;
    EXPECT_TRUE(test::LaufeBis([&] { return verfahrenB.schritte > stand + 10; }));
    b->m_bDruckt = false;
}

// Derived from the place of this source file: tests/ui/../../examples shrinks to examples. The
// shortening works on the text of the path alone and does not look at the disk.
std::string Beispielschule() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../examples/Beispielschule.kvt").lexically_normal();
}

TEST(CKorvintalApp, AFileOnTheCommandLineIsOpenedInsteadOfANewPlan) {
    test::Programmstart programm({Beispielschule()});
    ASSERT_TRUE(programm.Gestartet());
    ASSERT_EQ(programm.Dokumente().size(), 1u);
    EXPECT_EQ(programm.Dokumente()[0]->GetTitle(), "Beispielschule.kvt");
    EXPECT_TRUE(programm.Rahmen().isVisible());
    EXPECT_EQ(ZuUtf8(programm.Rahmen().windowTitle()), "Korvintal - Beispielschule.kvt");
}

TEST(CKorvintalApp, AFileOnTheCommandLineThatIsNoPlanEndsTheStartAfterItsMessage) {
    const std::string kaputt = test::Testordner() + "/start-kaputt.kvt";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the program reads it. The message collector must also exist before the start, because
    // the message comes up during it.
    std::ofstream(kaputt, std::ios::binary) << "Unsinn";
    MeldungenFuerTests meldungen;
    test::Programmstart programm({kaputt});
    EXPECT_FALSE(programm.Gestartet());
    EXPECT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_TRUE(programm.Dokumente().empty());
}

// Gestartet is false here after success as well as after a broken file, so the size of the PDF is
// what proves that something was printed.
TEST(CKorvintalApp, PrintToAPdfPrintsThePlanAndEndsTheStart) {
    const std::string pdf = test::Testordner() + "/beispiel.pdf";
    test::Programmstart programm({"--print-to", pdf, Beispielschule()});
    EXPECT_FALSE(programm.Gestartet()) << "the program goes on after printing";
    EXPECT_GT(QFileInfo(ZuQString(pdf)).size(), 0);
    test::LasseLaufen(10);
    EXPECT_TRUE(programm.Dokumente().empty());
}

// translate returns the source text when it finds no translation, so a catalogue that is not
// loaded shows up as "Cancel" instead of "Abbrechen".
TEST(CKorvintalApp, QtsOwnButtonsSpeakGerman) {
    CWinApp::LadeQtUebersetzung();
    EXPECT_EQ(ZuUtf8(QCoreApplication::translate("QPlatformTheme", "Cancel")), "Abbrechen");
    EXPECT_EQ(ZuUtf8(QCoreApplication::translate("QPlatformTheme", "&Yes")), "&Ja");
}

// Closes the only plan first and lets the event loop finish that. OnIdle returning false means
// that it asks for no further idle calls, so the program can rest.
TEST(CKorvintalApp, WithoutADocumentWindowIdleDoesOnlyTheFrameworksWork) {
    test::Programmstart programm;
    programm.Rahmen().FuehreBefehlAus(ID_FILE_CLOSE);
    test::LasseLaufen(20);
    ASSERT_EQ(programm.AktivesDokument(), nullptr);
    EXPECT_FALSE(programm.App().OnIdle(0));
    EXPECT_FALSE(programm.App().OnIdle(1));
}

TEST(CKorvintalApp, AboutBoxHasOnlyAnOkButtonTheIconAndStaticTexts) {
    test::Programmstart programm;
    std::vector<std::string> knoepfe;
    std::vector<std::string> texte;
    bool symbol = false;
    // Queued before the command, which blocks while the box is open. The callback collects the
    // texts and then accepts the box, which lets the command return.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (QPushButton* k : box->findChildren<QPushButton*>()) knoepfe.push_back(ZuUtf8(k->text()));
        for (QLabel* l : box->findChildren<QLabel*>()) {
            if (!l->pixmap().isNull()) symbol = true;
            if (!l->text().isEmpty()) texte.push_back(ZuUtf8(l->text()));
        }
        static_cast<QDialog*>(box)->accept();
    });
    programm.Rahmen().FuehreBefehlAus(ID_APP_ABOUT);
    EXPECT_EQ(knoepfe, std::vector<std::string>{"OK"});
    EXPECT_TRUE(symbol);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.front(), "Korvintal Version 1.0");
}

}  // namespace
}  // namespace korvintal
