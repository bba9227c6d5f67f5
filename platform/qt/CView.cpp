/*
 * Turns Qt's paint, mouse, key, focus and scroll-bar events into calls of virtual handlers that a
 * concrete view overrides, and runs print jobs through the same drawing code. On screen a paint
 * event leads through OnPrepareDC and OnEraseBkgnd to OnDraw; on paper Drucke leads for each page
 * through OnPrepareDC and OnPrint to OnDraw. The three print commands differ in how they set up
 * CPrintInfo and the printer, then meet in Drucke. Scroll bars merely report requests: Rollaktion
 * takes back Qt's own movement, and the view answers with SetScrollPos.
 */
#include "platform/qt/CView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CDC.h"
#include "platform/qt/CDocument.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CPrintInfo.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/Fehlergrenze.h"
#include "platform/qt/ModalerAbschnitt.h"
#include "platform/qt/Tastenkodes.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {

// For a release, Qt's buttons() no longer contains the button just let go, so OnLButtonUp sees no
// MK_LBUTTON for it.
std::uint32_t MausFlags(const QMouseEvent* e) {
    std::uint32_t flags = 0;
    if (e->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
    if (e->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// The scroll area receives its viewport's mouse events, so the point is relative to the drawing
// area and matches GetClientRect.
CPoint Punkt(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

// Letters, digits and function keys are mapped by their distance from the first of their range:
// Key_F5 is 4 after Key_F1 and gives VK_F1 + 4. The keypad flag matters for plus and minus alone.
// A result of 0 makes keyPressEvent hand the key to Qt.
std::uint32_t VirtuellerTastenkode(int qt, bool ziffernblock) {
    if (qt >= Qt::Key_A && qt <= Qt::Key_Z) return static_cast<std::uint32_t>('A' + (qt - Qt::Key_A));
    if (qt >= Qt::Key_0 && qt <= Qt::Key_9) return static_cast<std::uint32_t>('0' + (qt - Qt::Key_0));
    if (qt >= Qt::Key_F1 && qt <= Qt::Key_F24) return VK_F1 + static_cast<std::uint32_t>(qt - Qt::Key_F1);
    switch (qt) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        // The main keyboard's plus and minus differ from the keypad's.
        case Qt::Key_Plus: return ziffernblock ? VK_ADD : VK_OEM_PLUS;
        case Qt::Key_Minus: return ziffernblock ? VK_SUBTRACT : VK_OEM_MINUS;
        default: return 0;
    }
}

CView::CView() {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view paints its whole background itself (OnEraseBkgnd, OnDraw).
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    viewport()->setMouseTracking(false);
    for (int leiste : {SB_HORZ, SB_VERT}) {
        QScrollBar* balken = leiste == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
        // While the thumb is dragged, value() keeps the old position until the release;
        // GetScrollPos therefore does too.
        balken->setTracking(false);
        balken->setRange(0, 0);
        balken->setPageStep(1);
        QObject::connect(balken, &QScrollBar::actionTriggered, this, [this, leiste](int aktion) {
            Rollaktion(leiste, aktion);
        });
    }
    BindeBefehl(ID_FILE_PRINT, [this] { OnFilePrint(); });
    BindeBefehl(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    BindeBefehl(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

// Runs while the Qt base part still exists, so GetParentFrame can still walk up the parent
// widgets.
CView::~CView() {
    if (CMDIChildWnd* rahmen = GetParentFrame()) rahmen->VergissAnsicht(this);
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

CMDIChildWnd* CView::GetParentFrame() const {
    // Climbs through widgets that may sit between the view and its frame.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = dynamic_cast<CMDIChildWnd*>(w)) return rahmen;
    }
    return nullptr;
}

// Passes no sender, hint 0 and no hint object, so an override of OnUpdate must cope with null
// here.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, std::intptr_t, CObject*) { Invalidate(true); }

void CView::OnActivateView(bool, CView*, CView*) {}

// With an open page count, page 1 sets the flag to true and page 2 to false, which ends the loop
// in Drucke before a second sheet is started.
void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    // A job of unknown length prints one page unless the view says there are more.
    if (info != nullptr && info->GetMaxPage() == 0xFFFF) info->m_bContinuePrinting = info->m_nCurPage == 1;
}

bool CView::OnEraseBkgnd(CDC* dc) {
    CRect rect;
    GetClientRect(&rect);
    dc->FillSolidRect(rect, RGB(255, 255, 255));
    return true;
}

// Needs a view created with new, and the caller must not touch the view afterwards.
void CView::PostNcDestroy() { delete this; }

bool CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

// Fills in the printer before returning, also for previews and direct jobs. The print commands
// dereference m_pDrucker once OnPreparePrinting has returned true, so an override that does not
// call this method must set it itself.
bool CView::DoPreparePrinting(CPrintInfo* info) {
    if (info->m_pDrucker == nullptr) {
        static QPrinter ohneAnwendung(QPrinter::HighResolution);
        info->m_pDrucker = AfxGetApp() != nullptr ? &AfxGetApp()->Drucker() : &ohneAnwendung;
    }
    QPrinter& drucker = *info->m_pDrucker;
    if (info->m_bPreview || info->m_bDirect) return true;
    // The dialog stores the user's choices in this same printer object, which is the one
    // OnFilePrint then prints on.
    QPrintDialog dialog(&drucker, AfxGetMainWnd());
    ModalerAbschnitt modal;
    return dialog.exec() == QDialog::Accepted;
}

void CView::OnLButtonDown(std::uint32_t, CPoint) {}
void CView::OnLButtonUp(std::uint32_t, CPoint) {}
void CView::OnLButtonDblClk(std::uint32_t, CPoint) {}
void CView::OnRButtonDown(std::uint32_t, CPoint) {}
void CView::OnMouseMove(std::uint32_t, CPoint) {}
void CView::OnKeyDown(std::uint32_t, std::uint32_t, std::uint32_t) {}
void CView::OnHScroll(std::uint32_t, std::uint32_t) {}
void CView::OnVScroll(std::uint32_t, std::uint32_t) {}
void CView::OnSize(std::uint32_t, std::int32_t, std::int32_t) {}
void CView::OnMessage(std::uint32_t) {}

void CView::Drucke(QPrinter& drucker, CPrintInfo& info) {
    info.m_pDrucker = &drucker;
    QPainter maler;
    // A failed start returns before OnBeginPrinting, so OnEndPrinting is not called for it either.
    if (!maler.begin(&drucker)) {
        AfxMessageBox("Der Druck konnte nicht gestartet werden.", MB_OK | MB_ICONSTOP);
        return;
    }
    CDC dc(&maler, true);
    OnBeginPrinting(&dc, &info);
    // GetMaxPage is asked again on each round, so a page count set in OnBeginPrinting or
    // OnPrepareDC still takes effect.
    for (info.m_nCurPage = info.GetMinPage(); info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        info.m_bContinuePrinting = true;
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) break;
        // Comes after the check above: starting the page earlier would leave an empty sheet when
        // OnPrepareDC ends the job.
        if (info.m_nCurPage > info.GetMinPage()) drucker.newPage();
        const QRect seite(QPoint(0, 0), QSize(drucker.width(), drucker.height()));
        // Adds the size instead of using QRect::right(), which is one less: for a width of 100 the
        // right edge is 100, not 99. The conversion below follows OnPrepareDC so that it uses a
        // mapping set there.
        info.m_rectDraw = {seite.left(), seite.top(), seite.left() + seite.width(), seite.top() + seite.height()};
        dc.DPtoLP(&info.m_rectDraw);
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&dc, &info);
    maler.end();
}

void CView::OnFilePrint() {
    CPrintInfo info;
    // A job refused in OnPreparePrinting never begins, so OnEndPrinting does not run
    // either: a view that set flags there resets them itself when it returns false.
    if (!OnPreparePrinting(&info)) return;
    Drucke(*info.m_pDrucker, info);
}

void CView::OnFilePrintDirect() {
    CPrintInfo info;
    info.m_bDirect = true;
    if (!OnPreparePrinting(&info)) return;
    QPrinter& drucker = *info.m_pDrucker;
    const std::string ziel = AfxGetApp() != nullptr ? AfxGetApp()->Druckziel() : std::string();
    // "a.pdf" is written as a file, while a bare ".pdf" or an upper-case ending counts as a
    // printer name. An empty target changes nothing on the printer.
    if (ziel.size() > 4 && ziel.compare(ziel.size() - 4, 4, ".pdf") == 0) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ZuQString(ziel));
    } else if (!ziel.empty()) {
        drucker.setPrinterName(ZuQString(ziel));
    }
    Drucke(drucker, info);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = true;
    if (!OnPreparePrinting(&info)) return;
    QPrintPreviewDialog vorschau(info.m_pDrucker, AfxGetMainWnd());
    // Qt asks for the pages anew whenever the preview has to be rebuilt, so OnBeginPrinting and
    // OnEndPrinting can run several times for one dialog.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* drucker) {
        MitFehlergrenze([&] {
            CPrintInfo seiten;
            seiten.m_bPreview = true;
            Drucke(*drucker, seiten);
        });
    });
    ModalerAbschnitt modal;
    vorschau.exec();
}

// Queues a repaint, and several calls before the next paint event merge into one. The parameter
// has no effect because paintEvent calls OnEraseBkgnd each time.
void CView::Invalidate(bool) { viewport()->update(); }

// Draws the whole area before returning, even if nothing was invalidated.
void CView::UpdateWindow() { viewport()->repaint(); }

void CView::GetClientRect(CRect* rect) const {
    const QRect r = viewport()->rect();
    *rect = {0, 0, r.width(), r.height()};
}

void CView::SetScrollRange(int leiste, int min, int max, bool) {
    QScrollBar* balken = leiste == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    const QSignalBlocker sperre(balken);
    // A maximum below the minimum shrinks the range to one value: 0 and -5 give 0 .. 0. Qt moves a
    // position outside the new range to its nearest end, and the blocked signals keep that silent.
    balken->setRange(min, std::max(min, max));
}

int CView::SetScrollPos(int leiste, int position, bool) {
    QScrollBar* balken = leiste == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    const int vorher = balken->value();
    const QSignalBlocker sperre(balken);
    balken->setValue(position);
    balken->setSliderPosition(position);
    return vorher;
}

int CView::GetScrollPos(int leiste) const {
    return (leiste == SB_HORZ ? horizontalScrollBar() : verticalScrollBar())->value();
}

void CView::GetScrollRange(int leiste, int* min, int* max) const {
    const QScrollBar* balken = leiste == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    *min = balken->minimum();
    *max = balken->maximum();
}

void CView::SetFocus() { QAbstractScrollArea::setFocus(Qt::OtherFocusReason); }

void CView::PostMessage(std::uint32_t nachricht) {
    // The view is the timer's context object, so a message still waiting when the view is
    // destroyed is dropped.
    QTimer::singleShot(0, this, [this, nachricht] { MitFehlergrenze([&] { OnMessage(nachricht); }); });
}

// Qt emits actionTriggered after moving sliderPosition() but before taking it over into value().
// From value 10, a click on the arrow arrives here with slider position 11; the reset makes it 10
// again, and the bar stays there unless the handler calls SetScrollPos.
void CView::Rollaktion(int leiste, int aktion) {
    QScrollBar* balken = leiste == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    std::uint32_t code = SB_ENDSCROLL;
    std::uint32_t position = 0;
    switch (aktion) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove:
            // Must be read before the reset below, which overwrites the position the user chose.
            position = static_cast<std::uint32_t>(std::max(0, balken->sliderPosition()));
            code = balken->isSliderDown() ? SB_THUMBTRACK : SB_THUMBPOSITION;
            break;
        // Other actions reach no handler, so the initial SB_ENDSCROLL is not delivered.
        default: return;
    }
    // The bar moves only where the view puts it: undo Qt's own step first, except while
    // the thumb is dragged, which follows the mouse.
    if (code != SB_THUMBTRACK) balken->setSliderPosition(balken->value());
    MitFehlergrenze([&] {
        if (leiste == SB_HORZ)
            OnHScroll(code, position);
        else
            OnVScroll(code, position);
    });
}

void CView::scrollContentsBy(int, int) {
    // Scrolling is the view's business (OnHScroll, OnVScroll and its own drawing).
}

void CView::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    // A drawing that fails is reported once, after the paint event, and again only after
    // a drawing succeeded: every repaint would otherwise bring the next message.
    bool gezeichnet = false;
    MitFehlergrenzeSpaeter([&] {
        try {
            CDC dc(&maler);
            // The null CPrintInfo tells an override that this is drawing on the screen and not a
            // print page.
            OnPrepareDC(&dc, nullptr);
            OnEraseBkgnd(&dc);
            OnDraw(&dc);
            gezeichnet = true;
        } catch (...) {
            // Returning here swallows a repeated failure. For the sequence fail, fail, success,
            // fail, the first and the last are passed on, because the success clears the flag.
            if (zeichenfehlerGemeldet_) return;
            zeichenfehlerGemeldet_ = true;
            throw;
        }
    });
    if (gezeichnet) zeichenfehlerGemeldet_ = false;
}

void CView::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    // The handler gets the viewport's size, which leaves out the scroll bars.
    MitFehlergrenze([&] { OnSize(0, viewport()->width(), viewport()->height()); });
}

void CView::mousePressEvent(QMouseEvent* e) {
    MitFehlergrenze([&] {
        if (e->button() == Qt::LeftButton) OnLButtonDown(MausFlags(e), Punkt(e));
        if (e->button() == Qt::RightButton) OnRButtonDown(MausFlags(e), Punkt(e));
    });
}

void CView::mouseReleaseEvent(QMouseEvent* e) {
    MitFehlergrenze([&] {
        if (e->button() == Qt::LeftButton) OnLButtonUp(MausFlags(e), Punkt(e));
    });
}

void CView::mouseDoubleClickEvent(QMouseEvent* e) {
    // Not the base: it would deliver the press a second time.
    MitFehlergrenze([&] {
        if (e->button() == Qt::LeftButton) OnLButtonDblClk(MausFlags(e), Punkt(e));
    });
}

void CView::mouseMoveEvent(QMouseEvent* e) {
    MitFehlergrenze([&] { OnMouseMove(MausFlags(e), Punkt(e)); });
}

void CView::keyPressEvent(QKeyEvent* e) {
    const std::uint32_t vk = VirtuellerTastenkode(e->key(), (e->modifiers() & Qt::KeypadModifier) != 0);
    // A key with a code ends in OnKeyDown and is not passed to the base class, so the arrow keys
    // do not trigger the scroll area's own scrolling.
    if (vk == 0) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // The second argument is 2 for an auto-repeated key and 1 for a first press; it does not count
    // repeats.
    MitFehlergrenze([&] { OnKeyDown(vk, e->isAutoRepeat() ? 2u : 1u, 0); });
}

void CView::focusInEvent(QFocusEvent* ereignis) {
    QAbstractScrollArea::focusInEvent(ereignis);
    // Focus makes this view the frame's active one; the comparison skips the call when it already
    // is.
    if (CMDIChildWnd* rahmen = GetParentFrame(); rahmen != nullptr && rahmen->GetActiveView() != this)
        MitFehlergrenze([&] { rahmen->SetActiveView(this, false); });
}

}  // namespace korvintal
