/*
 * Draws through a CDC onto a small in-memory image and checks single pixels, so that the GDI rules
 * for edges, clipping, text and mapping modes hold on top of QPainter. Tests that look at pixels
 * draw first and then call Bild(), which ends drawing for good. Coordinates are pixels until a
 * test selects another mapping mode.
 */
#include "platform/qt/CDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/support/qt/Offscreenumgebung.h"

namespace korvintal {
namespace {

/// A white image with a device context on it; 144 dpi, so that 10 twips are one pixel.
class CDCTest : public ::testing::Test {
protected:
    CDCTest() : bild_(120, 60, QImage::Format_RGB32) {
        bild_.fill(Qt::white);
        // 5669 dots per metre times 0.0254 metres per inch is about 144 dots per inch.
        bild_.setDotsPerMeterX(5669);  // 144 dpi
        bild_.setDotsPerMeterY(5669);
        maler_ = std::make_unique<QPainter>(&bild_);
        dc_ = std::make_unique<CDC>(maler_.get());
    }
    // Drawing ends here: the context goes before the painter it uses, and the painter is ended
    // before the pixels are read. dc_ is null afterwards, so a test must not draw again.
    const QImage& Bild() {
        dc_.reset();
        maler_->end();
        return bild_;
    }
    static bool Weiss(const QImage& b, int x, int y) { return b.pixel(x, y) == qRgb(255, 255, 255); }
    // A threshold instead of pure black also accepts the grey edge pixels of smoothed text.
    static bool Dunkel(const QImage& b, int x, int y) { return qGray(b.pixel(x, y)) < 128; }

    // The order of these members matters. They are destroyed from the last to the first, so
    // context and painter are gone before the image, even in a test that does not call Bild().
    QImage bild_;
    std::unique_ptr<QPainter> maler_;
    std::unique_ptr<CDC> dc_;
};

TEST_F(CDCTest, TextOutPlacesTheTextBelowAndRightOfItsTopLeftCorner) {
    // Without a filled text box, any dark pixel found below is ink from the letters.
    dc_->SetBkMode(TRANSPARENT);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc_->GetTextMetrics(&tm));
    ASSERT_GT(tm.tmHeight, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    const CSize ausdehnung = dc_->GetTextExtent("HHHH");
    EXPECT_GT(ausdehnung.cx, 0);
    EXPECT_EQ(ausdehnung.cy, tm.tmHeight);
    dc_->TextOut(20, 10, "HHHH");
    const QImage& b = Bild();
    int dunkel = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            if (!Dunkel(b, x, y)) continue;
            ++dunkel;
            EXPECT_GE(x, 20) << "ink left of the corner at " << x << "," << y;
            EXPECT_GE(y, 10) << "ink above the corner at " << x << "," << y;
            EXPECT_LT(y, 10 + tm.tmHeight);
            EXPECT_LT(x, 20 + ausdehnung.cx + 1);
        }
    // Guards the checks in the loop, which would all pass on an empty image.
    EXPECT_GT(dunkel, 10) << "the text was drawn";
}

TEST_F(CDCTest, OpaqueTextFillsItsBoxWithTheBackgroundColour) {
    dc_->SetBkColor(RGB(255, 0, 0));
    dc_->TextOut(5, 5, "i");
    const QImage& b = Bild();
    EXPECT_EQ(b.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(Weiss(b, 4, 5));
}

TEST_F(CDCTest, FramesAndFillsLeaveOutTheRightAndBottomEdge) {
    // A rectangle from 10 to 20 covers pixels 10 to 19. The fill from 30 to 34 likewise ends at x
    // = 33, and from 10 to 14 at y = 13.
    CBrush rot(RGB(255, 0, 0));
    dc_->FrameRect(CRect(10, 10, 20, 20), &rot);
    dc_->FillRect(CRect(30, 10, 34, 14), &rot);
    const QImage& b = Bild();
    EXPECT_EQ(b.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(b.pixel(19, 19), qRgb(255, 0, 0));
    EXPECT_EQ(b.pixel(19, 10), qRgb(255, 0, 0));
    EXPECT_TRUE(Weiss(b, 20, 20));
    EXPECT_TRUE(Weiss(b, 20, 15));
    EXPECT_TRUE(Weiss(b, 15, 15)) << "a frame is one unit wide";
    EXPECT_EQ(b.pixel(33, 13), qRgb(255, 0, 0));
    EXPECT_TRUE(Weiss(b, 34, 13));
    EXPECT_TRUE(Weiss(b, 33, 14));
}

TEST_F(CDCTest, ALineLeavesOutItsEndPointAndMovesTheCurrentPosition) {
    dc_->MoveTo(0, 30);
    // Paints x = 0 to 9 and leaves the current position at (10, 30). That pixel is dark in the end
    // because the next line starts there, so joined lines show no gap.
    dc_->LineTo(10, 30);
    dc_->LineTo(10, 40);
    const QImage& b = Bild();
    EXPECT_TRUE(Dunkel(b, 0, 30));
    EXPECT_TRUE(Dunkel(b, 9, 30));
    EXPECT_TRUE(Dunkel(b, 10, 30)) << "start of the second line";
    EXPECT_TRUE(Dunkel(b, 10, 39));
    EXPECT_TRUE(Weiss(b, 10, 40));
    EXPECT_TRUE(Weiss(b, 11, 30));
}

TEST_F(CDCTest, InvertRectInvertsOnlyInside) {
    dc_->FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 255));
    // Overlaps the blue square at x = 5 to 9, which turns yellow, and white paper at x = 10 to 14,
    // which turns black. x = 15 is already outside.
    dc_->InvertRect(CRect(5, 0, 15, 10));
    const QImage& b = Bild();
    EXPECT_EQ(b.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(b.pixel(7, 2), qRgb(255, 255, 0));
    EXPECT_EQ(b.pixel(12, 2), qRgb(0, 0, 0));
    EXPECT_TRUE(Weiss(b, 15, 2));
}

TEST_F(CDCTest, ClippingRestrictsDrawingAndTheClipBoxSaysWhere) {
    CRect box;
    dc_->GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 120, 60));
    dc_->IntersectClipRect(CRect(0, 0, 10, 10));
    dc_->GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 10, 10));
    dc_->FillSolidRect(CRect(0, 0, 20, 20), RGB(0, 0, 0));
    // A null region lifts the clipping, so the following one-pixel fill at x = 30 gets through
    // although it lies outside the earlier clip box.
    dc_->SelectClipRgn(nullptr);
    dc_->FillSolidRect(CRect(30, 0, 31, 1), RGB(0, 0, 0));
    const QImage& b = Bild();
    EXPECT_TRUE(Dunkel(b, 9, 9));
    EXPECT_TRUE(Weiss(b, 15, 5));
    EXPECT_TRUE(Dunkel(b, 30, 0));
}

TEST_F(CDCTest, TwipsMapLogicalUnitsWithTheYAxisUpwards) {
    dc_->SetMapMode(MM_TWIPS);
    // 1440 twips are one inch, or 144 pixels here. The negative y points down the page and becomes
    // a positive device y: -720 gives 72.
    CPoint p(1440, -720);
    dc_->LPtoDP(&p);
    EXPECT_EQ(p, CPoint(144, 72));
    dc_->DPtoLP(&p);
    EXPECT_EQ(p, CPoint(1440, -720));
    // The origin is given in device pixels, not twips: y = -100 is 10 pixels down, plus the shift
    // of 10, which makes 20.
    dc_->SetViewportOrg(0, 10);
    CPoint q(0, -100);
    dc_->LPtoDP(&q);
    EXPECT_EQ(q, CPoint(0, 20));

    // A 200-twip font is 20 pixels here; its metrics come back in twips.
    CFont schrift;
    schrift.CreateFont(200, 0, 0, 0, 400, 0, 0, 0, 0, 4, 0, 0, 4, "Times");
    dc_->SelectObject(&schrift);
    TEXTMETRIC tm;
    dc_->GetTextMetrics(&tm);
    // The tolerance of 20 twips is two pixels, which leaves room for rounding and for the font
    // that is actually found.
    EXPECT_NEAR(tm.tmHeight, 200, 20);
    dc_->SelectStockObject(DEVICE_DEFAULT_FONT);
    dc_->SetBkMode(TRANSPARENT);
    dc_->TextOut(100, -100, "H");
    const QImage& b = Bild();
    // Any ink within x = 10 to 29 and y = 20 to 49 counts, so the test checks the position without
    // depending on the shape of the letter.
    bool tinte = false;
    for (int y = 20; y < 50; ++y)
        for (int x = 10; x < 30; ++x) tinte = tinte || Dunkel(b, x, y);
    EXPECT_TRUE(tinte) << "text at (100, -100) twips lands near pixel (10, 20) below the moved origin";
}

TEST_F(CDCTest, APrintingContextSaysSoAndAnInformationContextMeasures) {
    // Shares the painter with dc_, yet only the context created with true reports printing, so the
    // flag belongs to the context.
    CDC drucken(maler_.get(), true);
    EXPECT_TRUE(drucken.IsPrinting());
    EXPECT_FALSE(dc_->IsPrinting());
    // Built on the image instead of a painter, this context can measure text, but TextOut()
    // returns false.
    CDC info(&bild_);
    TEXTMETRIC tm;
    EXPECT_TRUE(info.GetTextMetrics(&tm));
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_FALSE(info.TextOut(0, 0, "x"));
}

}  // namespace
}  // namespace korvintal
