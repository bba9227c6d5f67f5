/*
 * Opens the example school's plan through the command line, splits its window into two panes and
 * checks both against known table sizes and counts of filled cells. The left pane takes the plan's
 * first view and the right pane its third, after which the main window and both panes are grabbed
 * as images. The cell counts test the layout data and the dark pixels test the painting, so a
 * correct layout that is not drawn still fails.
 */
#include "ui/CMainFrame.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <string>

#include "model/Ansichtsbasis.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "tests/ui/Programmstart.h"
#include "ui/CChildFrame.h"
#include "ui/CKorvintalDoc.h"
#include "ui/CKorvintalView.h"

namespace korvintal {
namespace {

/// The pixels of the image that are clearly darker than the light cell backgrounds: text and lines.
int DunklePunkte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 100) ++n;
    return n;
}

std::uint32_t BelegteZellen(Tabellenlayout& layout) {
    std::uint32_t n = 0;
    // HoleZelle takes the column first and its result is dereferenced unchecked, so both indices
    // must stay below Spalten and Zeilen.
    for (std::uint32_t s = 0; s < layout.Spalten(); ++s)
        for (std::uint32_t z = 0; z < layout.Zeilen(); ++z) n += layout.HoleZelle(s, z)->Anzahl() > 0 ? 1 : 0;
    return n;
}

TEST(CMainFrame, ScreenshotShowsTheExampleSchoolsTimetableAndRequirementsSideBySide) {
    const std::string beispiel =
        (std::filesystem::path(__FILE__).parent_path() / "../../examples/Beispielschule.kvt").lexically_normal();
    test::Programmstart programm({beispiel});
    ASSERT_TRUE(programm.Gestartet());
    programm.Rahmen().resize(1280, 800);
    CKorvintalDoc* dokument = programm.Dokumente().at(0);
    auto* rahmen = dynamic_cast<CChildFrame*>(dokument->Rahmen().at(0));
    ASSERT_NE(rahmen, nullptr);
    rahmen->showMaximized();
    ASSERT_TRUE(rahmen->m_wndSplitter.SplitColumn());
    test::LasseLaufen(20);
    auto* plan = dynamic_cast<CKorvintalView*>(rahmen->m_wndSplitter.GetPane(0, 0));
    auto* vorgaben = dynamic_cast<CKorvintalView*>(rahmen->m_wndSplitter.GetPane(0, 1));
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(vorgaben, nullptr);
    const Varray<Ansichtsbasis>& ansichten = dokument->Plan().Ansichten();
    ASSERT_EQ(ansichten.count(), 3u);
    // Assigning through the base reference replaces only the Ansichtsbasis part of m_Layout; the
    // rest of the layout object stays as it was until AktualisiereLayout runs.
    static_cast<Ansichtsbasis&>(plan->m_Layout) = ansichten[0];
    plan->AktualisiereLayout(true);
    vorgaben->OnVorgabenfenster();
    static_cast<Ansichtsbasis&>(vorgaben->m_Layout) = ansichten[2];
    vorgaben->AktualisiereLayout(true);
    test::LasseLaufen(50);

    EXPECT_EQ(plan->m_Layout.Spalten(), 30u);
    EXPECT_EQ(plan->m_Layout.Zeilen(), 6u);
    EXPECT_EQ(BelegteZellen(plan->m_Layout), 144u) << "every lesson of every class has its own slot";
    EXPECT_EQ(vorgaben->m_Layout.Spalten(), 10u);
    EXPECT_EQ(BelegteZellen(vorgaben->m_Layout), 60u);

    const QImage bild = programm.Rahmen().grab().toImage();
    bild.save(QString::fromStdString(test::Testordner() + "/hauptfenster.png"));
    // The grab is measured in device pixels: a window of 1280 by 800 at a ratio of 2 gives an
    // image of 2560 by 1600.
    EXPECT_EQ(bild.size(), programm.Rahmen().size() * programm.Rahmen().devicePixelRatio());
    for (CKorvintalView* ansicht : {plan, vorgaben}) {
        const QImage feld = ansicht->viewport()->grab().toImage();
        EXPECT_GT(feld.width(), 200);
        // More than one percent of the pixels must be dark: a pane of 400 by 300 needs over 1200.
        EXPECT_GT(DunklePunkte(feld), feld.width() * feld.height() / 100) << "the table looks empty";
    }
}

}  // namespace
}  // namespace korvintal
