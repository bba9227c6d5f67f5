/*
 * Checks a view's printing, scrolling, error reporting and key codes without a real printer or
 * user. Print jobs go to PDF files, and the view decides page by page whether the job goes on.
 * Scroll requests only reach the view as codes; the bar moves when the view sets a position.
 * DruckAnsicht records its calls in vectors that the tests read afterwards.
 */
#include "platform/qt/CView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QScrollBar>

#include <stdexcept>

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CDC.h"
#include "platform/qt/CPrintInfo.h"
#include "platform/qt/Tastenkodes.h"
#include "platform/qt/Zeichenketten.h"
#include "tests/support/qt/Offscreenumgebung.h"

namespace korvintal {
namespace {

/// A view that prints a given number of pages in twips and records its events.
class DruckAnsicht : public CView {
public:
    std::uint32_t seiten = 3;
    std::vector<std::uint32_t> gedruckt;
    std::vector<CRect> rechtecke;
    std::vector<std::uint32_t> rollcodes;
    std::vector<std::uint32_t> tasten;
    bool begonnen = false;
    bool beendet = false;
    // When false, the view records a scroll request but sets no position.
    bool rollenFolgen = true;

    // Stays empty because OnPrint writes the pages itself and does not call the base class.
    void OnDraw(CDC*) override {}
    void OnBeginPrinting(CDC*, CPrintInfo*) override { begonnen = true; }
    // Decides the length of the job. The flag is set after the base call, so that it has the last
    // word: with seiten at 3, pages 1 to 3 ask to go on, while page 4 leaves the base class's
    // choice and the job ends. Outside printing, info is not touched.
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        CView::OnPrepareDC(dc, info);
        if (dc->IsPrinting()) {
            dc->SetMapMode(MM_TWIPS);
            if (info->m_nCurPage <= seiten) info->m_bContinuePrinting = true;
        }
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        gedruckt.push_back(info->m_nCurPage);
        rechtecke.push_back(info->m_rectDraw);
        // In MM_TWIPS y grows upwards from the top edge, so text inside the page needs a negative
        // y.
        dc->TextOut(100, -100, "Seite");
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { beendet = true; }
    void OnVScroll(std::uint32_t code, std::uint32_t) override {
        rollcodes.push_back(code);
        if (rollenFolgen && code == SB_LINEDOWN) SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 1);
    }
    void OnKeyDown(std::uint32_t taste, std::uint32_t, std::uint32_t) override { tasten.push_back(taste); }
};

TEST(CView, APrintJobRunsItsPagesUntilTheViewStopsIt) {
    DruckAnsicht ansicht;
    QPrinter drucker(QPrinter::HighResolution);
    const std::string pfad = test::Testordner() + "/druck.pdf";
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ZuQString(pfad));
    CPrintInfo info;
    info.m_bDirect = true;
    ansicht.Drucke(drucker, info);
    EXPECT_TRUE(ansicht.begonnen);
    EXPECT_TRUE(ansicht.beendet);
    EXPECT_EQ(ansicht.gedruckt, (std::vector<std::uint32_t>{1, 2, 3}));
    ASSERT_FALSE(ansicht.rechtecke.empty());
    // In twips the page runs downwards into negative y.
    EXPECT_EQ(ansicht.rechtecke[0].left, 0);
    EXPECT_GT(ansicht.rechtecke[0].right, 0);
    EXPECT_LT(ansicht.rechtecke[0].bottom, 0);
    QFile pdf(ZuQString(pfad));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    // Counts the page objects in the PDF. The character after the word is part of each pattern,
    // because "/Type /Pages", the page tree, would otherwise be counted too.
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 3);
}

TEST(CView, AJobOfUnknownLengthPrintsOnePageUnlessTheViewAsksForMore) {
    DruckAnsicht ansicht;
    // The view now never asks to go on, so the base class alone decides, and it allows page 1 and
    // no more.
    ansicht.seiten = 0;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ZuQString(test::Testordner() + "/eine.pdf"));
    CPrintInfo info;
    ansicht.Drucke(drucker, info);
    EXPECT_EQ(ansicht.gedruckt, (std::vector<std::uint32_t>{1}));
}

TEST(CView, TheScrollBarsMoveOnlyWhereTheViewPutsThem) {
    DruckAnsicht ansicht;
    ansicht.resize(200, 200);
    ansicht.SetScrollRange(SB_VERT, 0, 10);
    ansicht.SetScrollPos(SB_VERT, 3);
    // Works like a click on the arrow: the view gets SB_LINEDOWN and moves the bar from 3 to 4
    // itself.
    ansicht.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ansicht.GetScrollPos(SB_VERT), 4);
    ansicht.rollenFolgen = false;
    // A scroll bar left to itself would move on to 5 here. Both ignored requests must still arrive
    // at the view, so three codes are recorded in the end.
    ansicht.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ansicht.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(ansicht.GetScrollPos(SB_VERT), 4) << "a request the view ignores leaves the bar";
    EXPECT_EQ(ansicht.rollcodes, (std::vector<std::uint32_t>{SB_LINEDOWN, SB_LINEDOWN, SB_PAGEUP}));
}

TEST(CView, AFailingDrawingIsReportedOnceAfterThePaintEvent) {
    struct Kaputt : CView {
        int versuche = 0;
        void OnDraw(CDC*) override {
            ++versuche;
            throw std::runtime_error("Zeichnen kaputt");
        }
    };
    MeldungenFuerTests meldungen;
    Kaputt ansicht;
    ansicht.resize(100, 100);
    ansicht.show();
    // Each repaint draws at once and throws again. The event loop runs in between, so that a
    // message put off until after the paint event can appear; three or more failures must still
    // give a single one.
    for (int i = 0; i < 3; ++i) {
        ansicht.viewport()->repaint();
        test::LasseLaufen(10);
    }
    EXPECT_GE(ansicht.versuche, 3);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("Zeichnen kaputt"), std::string::npos);
}

TEST(CView, KeysArriveAsVirtualKeyCodes) {
    struct Fall {
        int qt;
        bool ziffernblock;
        std::uint32_t vk;
    };
    // The plus key has two codes, depending on whether it comes from the number pad. Letters give
    // their upper-case character, and a key without a matching code gives 0.
    for (const Fall& f : {Fall{Qt::Key_Up, false, VK_UP}, Fall{Qt::Key_Delete, false, VK_DELETE},
                          Fall{Qt::Key_Plus, false, VK_OEM_PLUS}, Fall{Qt::Key_Plus, true, VK_ADD},
                          Fall{Qt::Key_Minus, false, VK_OEM_MINUS}, Fall{Qt::Key_S, false, 'S'},
                          Fall{Qt::Key_P, false, 'P'}, Fall{Qt::Key_Dead_Grave, false, 0}})
        EXPECT_EQ(VirtuellerTastenkode(f.qt, f.ziffernblock), f.vk) << f.qt;
}

}  // namespace
}  // namespace korvintal
