#pragma once

#include <QFont>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/qt/CBrush.h"
#include "platform/qt/CFont.h"
#include "platform/qt/COLORREF.h"
#include "platform/qt/CPen.h"
#include "platform/qt/CPoint.h"
#include "platform/qt/CRect.h"
#include "platform/qt/CSize.h"

class QPaintDevice;
class QPainter;

namespace korvintal {

/// Mapping modes, background modes, stock objects and device capabilities.
namespace gdi {
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_TWIPS = 6;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
}  // namespace gdi

using namespace gdi;

/// Text metrics in logical units.
struct TEXTMETRIC {
    std::int32_t tmHeight = 0;
    std::int32_t tmAscent = 0;
    std::int32_t tmDescent = 0;
    std::int32_t tmInternalLeading = 0;
    std::int32_t tmExternalLeading = 0;
    std::int32_t tmAveCharWidth = 0;
    std::int32_t tmMaxCharWidth = 0;
};

/// A device context over a QPainter (screen, image or printer) with the drawing
/// semantics the drawing code assumes: text placed by its top-left corner, lines that
/// leave out their end point, rectangles whose right and bottom edges are exclusive, and
/// the mapping modes MM_TEXT (pixels, y down) and MM_TWIPS (1/1440 inch, y up).
/// Without a painter it is an information context: metrics and conversions only.
class CDC {
public:
    /// A context that paints with the painter; drucken marks a printer or print preview.
    explicit CDC(QPainter* maler, bool drucken = false);
    /// An information context of a device (a widget, a printer).
    explicit CDC(QPaintDevice* geraet);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    /// True on a printer or print preview.
    bool IsPrinting() const { return m_bPrinting; }

    /// Switches between MM_TEXT and MM_TWIPS; returns the former mode.
    int SetMapMode(int modus);
    /// The current mapping mode.
    int GetMapMode() const { return modus_; }
    /// Sets the device point at which the logical window origin appears; returns the former one.
    CPoint SetViewportOrg(std::int32_t x, std::int32_t y);
    /// Moves the viewport origin by device units; returns the former origin.
    CPoint OffsetViewportOrg(std::int32_t dx, std::int32_t dy);
    /// The viewport origin in device units.
    CPoint GetViewportOrg() const { return viewportOrg_; }
    /// Sets the logical point that appears at the viewport origin; returns the former one.
    CPoint SetWindowOrg(std::int32_t x, std::int32_t y);
    /// Converts device to logical coordinates.
    void DPtoLP(CPoint* punkt) const;
    /// Converts logical to device coordinates.
    void LPtoDP(CPoint* punkt) const;
    /// Converts both corners from device to logical coordinates.
    void DPtoLP(CRect* rect) const;
    /// Converts both corners from logical to device coordinates.
    void LPtoDP(CRect* rect) const;

    /// Sets the colour of TextOut; returns the former one.
    COLORREF SetTextColor(COLORREF farbe);
    /// The colour of TextOut.
    COLORREF GetTextColor() const { return textFarbe_; }
    /// Sets the colour behind opaque text; returns the former one.
    COLORREF SetBkColor(COLORREF farbe);
    /// The colour behind opaque text.
    COLORREF GetBkColor() const { return hintergrund_; }
    /// TRANSPARENT or OPAQUE text background; returns the former mode.
    int SetBkMode(int modus);

    /// Selects the font, pen or brush; returns the one selected before (null for the stock one).
    CFont* SelectObject(CFont* schrift);
    /// Selects the pen of lines and outlines (null: the black default pen).
    CPen* SelectObject(CPen* stift);
    /// Selects the brush of Rectangle (null: the white default brush).
    CBrush* SelectObject(CBrush* pinsel);
    /// Selects a stock font, pen or brush.
    void SelectStockObject(int objekt);

    /// Writes the text with its top-left corner at (x, y), in the text colour; in opaque
    /// background mode on the background colour.
    bool TextOut(std::int32_t x, std::int32_t y, const std::string& text);
    /// Width and height of the text in the current font, in logical units.
    CSize GetTextExtent(const std::string& text) const;
    /// The metrics of the current font in logical units.
    bool GetTextMetrics(TEXTMETRIC* metrik) const;

    /// Sets the current position; returns the former one.
    CPoint MoveTo(std::int32_t x, std::int32_t y);
    /// A line from the current position to (x, y), that point left out; it becomes the current position.
    bool LineTo(std::int32_t x, std::int32_t y);
    /// Fills the rectangle with the brush (nothing for a hollow one).
    void FillRect(const CRect& rect, const CBrush* pinsel);
    /// Fills the rectangle with the colour.
    void FillSolidRect(const CRect& rect, COLORREF farbe);
    /// A frame one logical unit wide just inside the rectangle.
    void FrameRect(const CRect& rect, const CBrush* pinsel);
    /// Inverts the colours inside the rectangle (screen and image; nothing on a printer).
    void InvertRect(const CRect& rect);
    /// A rectangle outlined with the pen and filled with the brush.
    bool Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);

    /// Restricts drawing to the rectangle as well.
    int IntersectClipRect(const CRect& rect);
    /// The bounds of what can be drawn, in logical units.
    int GetClipBox(CRect* rect) const;
    /// Removes the clipping.
    void SelectClipRgn(std::nullptr_t);

    /// Size in pixels (HORZRES, VERTRES) or resolution in dots per inch (LOGPIXELSX, LOGPIXELSY).
    int GetDeviceCaps(int index) const;

    /// The painter, for Qt-specific drawing; null for an information context.
    QPainter* Maler() const { return maler_; }

    bool m_bPrinting = false;

private:
    QPoint NachGeraet(std::int32_t x, std::int32_t y) const;
    QRect NachGeraet(const CRect& rect) const;
    double SkalaX() const;
    double SkalaY() const;
    QFont AktuelleSchrift() const;
    void FuelleGeraet(const QRect& r, COLORREF farbe);

    QPainter* maler_ = nullptr;
    QPaintDevice* geraet_ = nullptr;
    int modus_ = MM_TEXT;
    CPoint viewportOrg_;
    CPoint windowOrg_;
    CPoint position_;
    COLORREF textFarbe_ = RGB(0, 0, 0);
    COLORREF hintergrund_ = RGB(255, 255, 255);
    int hintergrundModus_ = OPAQUE;
    CFont* schriftObjekt_ = nullptr;
    std::optional<LOGFONT> schrift_;
    CPen* stiftObjekt_ = nullptr;
    CPen stift_;
    CBrush* pinselObjekt_ = nullptr;
    CBrush pinsel_ = CBrush(RGB(255, 255, 255));
};

}  // namespace korvintal
