#pragma once

#include <QAbstractScrollArea>

#include <cstdint>

#include "platform/qt/CCmdTarget.h"
#include "platform/qt/CPoint.h"
#include "platform/qt/CRect.h"

class QPrinter;

namespace korvintal {

class CDC;
class CDocument;
class CMDIChildWnd;
class CObject;
struct CPrintInfo;

/// Scroll-bar ids and the requests a scroll handler receives.
namespace rollen {
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr std::uint32_t SB_LINEUP = 0;
inline constexpr std::uint32_t SB_LINELEFT = 0;
inline constexpr std::uint32_t SB_LINEDOWN = 1;
inline constexpr std::uint32_t SB_LINERIGHT = 1;
inline constexpr std::uint32_t SB_PAGEUP = 2;
inline constexpr std::uint32_t SB_PAGELEFT = 2;
inline constexpr std::uint32_t SB_PAGEDOWN = 3;
inline constexpr std::uint32_t SB_PAGERIGHT = 3;
inline constexpr std::uint32_t SB_THUMBPOSITION = 4;
inline constexpr std::uint32_t SB_THUMBTRACK = 5;
inline constexpr std::uint32_t SB_TOP = 6;
inline constexpr std::uint32_t SB_BOTTOM = 7;
inline constexpr std::uint32_t SB_ENDSCROLL = 8;
}  // namespace rollen

using namespace rollen;

/// The first message number of the program's own messages (PostMessage, OnMessage).
inline constexpr std::uint32_t WM_USER = 0x0400;

/// A view of a document in a pane of a child frame: it draws through OnDraw on a CDC,
/// gets mouse, key and scroll-bar events as virtual handlers, owns its two scroll bars
/// (which move only where the view puts them), and prints through the print overrides.
/// Every handler runs behind the event-loop boundary: an exception is reported, never passed on.
class CView : public QAbstractScrollArea, public CCmdTarget {
public:
    /// A view with both scroll bars at 0 .. 0 and the print commands bound.
    CView();
    ~CView() override;

    /// The document shown; null before the frame attached it.
    CDocument* GetDocument() const { return m_pDocument; }
    /// The child frame the view lives in; null outside one.
    CMDIChildWnd* GetParentFrame() const;

    /// Draws the view (screen, print preview and printer).
    virtual void OnDraw(CDC* dc) = 0;
    /// First update after the view was made; the base calls OnUpdate.
    virtual void OnInitialUpdate();
    /// The document changed; the base invalidates the window.
    virtual void OnUpdate(CView* sender, std::intptr_t hint, CObject* hintObjekt);
    /// The view became active or inactive in its frame.
    virtual void OnActivateView(bool aktiv, CView* aktivierte, CView* deaktivierte);
    /// Prepares dc before drawing or printing a page; the base ends a print job of unknown
    /// length after page 1.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    /// Background before OnDraw; the base fills white and returns true.
    virtual bool OnEraseBkgnd(CDC* dc);
    /// The view's window is gone; the base deletes the view.
    virtual void PostNcDestroy();

    /// Before a print job; the base asks DoPreparePrinting. False cancels the job.
    virtual bool OnPreparePrinting(CPrintInfo* info);
    /// Once at the start of a job, with the printer's device context.
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    /// Prints one page; the base calls OnDraw.
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    /// Once at the end of a job that began.
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    /// Shows the print dialog unless the job is a preview or direct; false when cancelled.
    bool DoPreparePrinting(CPrintInfo* info);

    /// Left button pressed at a point in device pixels.
    virtual void OnLButtonDown(std::uint32_t flags, CPoint punkt);
    /// Left button released.
    virtual void OnLButtonUp(std::uint32_t flags, CPoint punkt);
    /// Left button double-clicked (no press is delivered for it).
    virtual void OnLButtonDblClk(std::uint32_t flags, CPoint punkt);
    /// Right button pressed.
    virtual void OnRButtonDown(std::uint32_t flags, CPoint punkt);
    /// The mouse moved with a button held.
    virtual void OnMouseMove(std::uint32_t flags, CPoint punkt);
    /// A key went down: a virtual-key code (VK_..., 'A'..'Z', '0'..'9').
    virtual void OnKeyDown(std::uint32_t taste, std::uint32_t wiederholungen, std::uint32_t flags);
    /// A request of the horizontal scroll bar (SB_...); position for SB_THUMBPOSITION and SB_THUMBTRACK.
    virtual void OnHScroll(std::uint32_t code, std::uint32_t position);
    /// A request of the vertical scroll bar, as OnHScroll.
    virtual void OnVScroll(std::uint32_t code, std::uint32_t position);
    /// The drawing area got the size cx x cy.
    virtual void OnSize(std::uint32_t typ, std::int32_t cx, std::int32_t cy);
    /// A message posted with PostMessage.
    virtual void OnMessage(std::uint32_t nachricht);

    // Framework print commands.
    /// Command "Drucken": print dialog, then the job.
    void OnFilePrint();
    /// Prints without dialog to the default printer or the command line's target.
    void OnFilePrintDirect();
    /// Command "Seitenansicht": the job in Qt's print preview.
    void OnFilePrintPreview();
    /// Runs a whole print job on the printer (the loop over the pages).
    void Drucke(QPrinter& drucker, CPrintInfo& info);

    /// Repaints the whole window.
    void Invalidate(bool erase = true);
    /// Paints pending parts at once.
    void UpdateWindow();
    /// The drawing area in device pixels, (0, 0) at the top left.
    void GetClientRect(CRect* rect) const;
    /// Sets the range of a scroll bar (SB_HORZ, SB_VERT).
    void SetScrollRange(int leiste, int min, int max, bool neuZeichnen = true);
    /// Sets the thumb; returns the former position.
    int SetScrollPos(int leiste, int position, bool neuZeichnen = true);
    /// The thumb position of a scroll bar.
    int GetScrollPos(int leiste) const;
    /// The range of a scroll bar.
    void GetScrollRange(int leiste, int* min, int* max) const;
    /// Gives the view the keyboard focus.
    void SetFocus();
    /// Queues OnMessage(nachricht) after the current event.
    void PostMessage(std::uint32_t nachricht);

    CDocument* m_pDocument = nullptr;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Rollaktion(int leiste, int aktion);

    bool zeichenfehlerGemeldet_ = false;
};

/// The view's virtual-key code of a Qt key event; 0 for keys without one.
std::uint32_t VirtuellerTastenkode(int qtTaste, bool ziffernblock);

}  // namespace korvintal
