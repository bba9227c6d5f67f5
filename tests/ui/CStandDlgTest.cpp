/*
 * Tests the progress window against a real Berechnungssteuerung whose planning method merely
 * counts its calls. The fixture hands the window to the driver and advances the run to its first
 * step; the tests then press buttons or close the window and read the effect from the driver's
 * state and the method's counters. Buttons only request a change: taking over the result needs a
 * further call of Schritt, whereas an abort takes effect at once.
 */
#include "ui/dialogs/CStandDlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

#include "methods/Berechnungssteuerung.h"
#include "model/Plandaten.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CProgressCtrl.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/ui/Zaehlverfahren.h"

namespace korvintal {
namespace {

/// A plan's driver over the counting method, with a progress window, in the middle of a run.
class CStandDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        steuerung = std::make_unique<Berechnungssteuerung>(&plan.Zustand(), &plan.Vorgaben(),
                                                           &plan.Stundenplanspeicher(), zaehler.liste);
        auto fenster = std::make_unique<CStandDlg>(nullptr, steuerung.get());
        // The raw pointer is taken before the move, since the driver owns the window afterwards.
        // It may be used only as long as the driver keeps that window.
        stand = fenster.get();
        steuerung->SetzeAnzeige(std::move(fenster));
        ASSERT_EQ(steuerung->Starte(0, 100, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
        bool neu = false;
        steuerung->Schritt(&neu);  // prepares
        steuerung->Schritt(&neu);  // first step
        ASSERT_EQ(steuerung->Zustand(), 2);
    }
    // Destroys the driver while the plan and the method list it was given pointers to still exist.
    void TearDown() override { steuerung.reset(); }

    void Klicke(int id) {
        // Buttons are found by object name, "id" followed by the number, so id 7 is looked up as
        // "id7". A failed assertion leaves only this helper, and the calling test goes on.
        auto* knopf = stand->findChild<QPushButton*>(QStringLiteral("id%1").arg(id));
        ASSERT_NE(knopf, nullptr) << "button " << id;
        knopf->click();
    }

    Plandaten plan;
    test::Zaehlliste zaehler;
    std::unique_ptr<Berechnungssteuerung> steuerung;
    CStandDlg* stand = nullptr;
};

TEST_F(CStandDlgTest, ShowsTheStepsOfTheRunAsABarAndTheLastValueAsTheQuality) {
    EXPECT_TRUE(stand->isVisible());
    EXPECT_EQ(stand->windowTitle(), QStringLiteral("Stand der Berechnung"));
    auto* balken = stand->Steuerelement<CProgressCtrl>(CStandDlg::kFortschritt);
    ASSERT_NE(balken, nullptr);
    int lo = -1;
    int hi = -1;
    balken->GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    EXPECT_EQ(balken->GetPos(), 1);
    // The counting method returns bisZumEnde - aktuell - 1, so the first step gives 1000 - 0 - 1 =
    // 999.
    EXPECT_EQ(stand->GetDlgItemText(CStandDlg::kQualitaet), "999");

    stand->SetzeFortschritt(1000000, 500000, -17);
    balken->GetRange(lo, hi);
    EXPECT_EQ(hi, 1000000);
    EXPECT_EQ(balken->GetPos(), 500000);
    // The Qt bar must hold the raw position, not a percentage: 500000 of 1000000 stays 500000
    // instead of becoming 50.
    EXPECT_EQ(stand->findChild<QProgressBar*>()->value(), 500000);
    EXPECT_EQ(stand->GetDlgItemText(CStandDlg::kQualitaet), "-17");
    EXPECT_TRUE(stand->findChild<QLineEdit*>()->isReadOnly());
}

TEST_F(CStandDlgTest, UnterbrechenPausesAndBeendenTakesTheResultOver) {
    Klicke(CStandDlg::kUnterbrechen);
    EXPECT_TRUE(steuerung->IstPausiert());
    bool neu = false;
    steuerung->Schritt(&neu);
    // The one step counted here is the one from SetUp.
    EXPECT_EQ(zaehler.verfahren.schritte, 1) << "a paused run does not step";
    steuerung->SetzeFort();
    Klicke(CStandDlg::kBeenden);
    EXPECT_EQ(steuerung->Zustand(), 3);
    // Beenden only moves the driver to state 3; this call performs the take-over and reports the
    // changed timetable through neu.
    steuerung->Schritt(&neu);
    EXPECT_TRUE(neu);
    EXPECT_EQ(zaehler.verfahren.uebernommen, 1);
    EXPECT_FALSE(stand->isVisible());
    EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
}

TEST_F(CStandDlgTest, AbbrechenEscAndTheCloseBoxAbortTheRun) {
    for (int weg = 0; weg < 3; ++weg) {
        // The first way out uses the run from SetUp. The other two start again with the same
        // driver and window, which also shows that an aborted run leaves both usable.
        if (weg > 0) {
            ASSERT_EQ(steuerung->Starte(0, 100, 0, 0, 0, nullptr), Berechnungssteuerung::Startergebnis::Gestartet);
            bool neu = false;
            steuerung->Schritt(&neu);
        }
        ASSERT_TRUE(stand->isVisible());
        // The counter keeps growing over the three rounds, so each round compares with its value
        // just before the abort.
        const int aufgeraeumt = zaehler.verfahren.aufgeraeumt;
        if (weg == 0) Klicke(IDCANCEL);
        // reject is virtual, so the call through QDialog still reaches an override in the dialog.
        if (weg == 1) static_cast<QDialog*>(stand)->reject();  // what Esc does
        if (weg == 2) stand->close();
        SCOPED_TRACE(weg);
        EXPECT_FALSE(stand->isVisible());
        EXPECT_EQ(steuerung->Zustand(), 0);
        EXPECT_FALSE(Berechnungssteuerung::LaeuftIrgendeineBerechnung());
        EXPECT_EQ(zaehler.verfahren.aufgeraeumt, aufgeraeumt + 1);
        EXPECT_EQ(zaehler.verfahren.uebernommen, 0);
        test::LasseLaufen(5);
    }
}

TEST_F(CStandDlgTest, AFailedRunIsReportedInAMessageBox) {
    MeldungenFuerTests meldungen;
    stand->MeldeFehler(kBerechnungsfehler);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_EQ(meldungen.Texte()[0], "Die Berechnung wurde wegen eines Fehlers abgebrochen.");
}

}  // namespace
}  // namespace korvintal
