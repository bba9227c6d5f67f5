/*
 * Draws text, lines and rectangles through a QPainter from logical coordinates. NachGeraet applies
 * window origin, scale and viewport origin, and the painter then receives device pixels, so the
 * conversion does not rely on the painter's own transformation. Mapping mode, origins, colours and
 * selected objects are state that must be set before the call meant to use them. A CDC made from a
 * paint device alone serves for measuring and converting; its drawing methods check for a missing
 * painter.
 */
#include "platform/qt/CDC.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
QColor ZuQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Rounds to the nearest integer, with halves going away from zero.
std::int32_t Runde(double wert) { return static_cast<std::int32_t>(std::lround(wert)); }
}  // namespace

// The painter must not be null and must already be active, because the device it reports supplies
// the resolution for scaling and fonts.
CDC::CDC(QPainter* maler, bool drucken) : m_bPrinting(drucken), maler_(maler), geraet_(maler->device()) {
    maler_->setRenderHint(QPainter::Antialiasing, false);
}

CDC::CDC(QPaintDevice* geraet) : geraet_(geraet) {}

CDC::~CDC() = default;

// Pixels per logical unit. A twip is 1/1440 inch, so at 96 dpi the factor is 96 / 1440 = 1/15, and
// 15 twips make one pixel.
double CDC::SkalaX() const { return modus_ == MM_TWIPS ? geraet_->logicalDpiX() / 1440.0 : 1.0; }

// Negative in MM_TWIPS because logical y grows upwards there while device y grows downwards. Code
// that needs a size takes the absolute value.
double CDC::SkalaY() const { return modus_ == MM_TWIPS ? -geraet_->logicalDpiY() / 1440.0 : 1.0; }

int CDC::SetMapMode(int modus) {
    const int vorher = modus_;
    // Modes other than MM_TWIPS fall back to MM_TEXT, where one unit is one pixel.
    modus_ = (modus == MM_TWIPS) ? MM_TWIPS : MM_TEXT;
    return vorher;
}

CPoint CDC::SetViewportOrg(std::int32_t x, std::int32_t y) {
    const CPoint vorher = viewportOrg_;
    viewportOrg_ = {x, y};
    return vorher;
}

CPoint CDC::OffsetViewportOrg(std::int32_t dx, std::int32_t dy) {
    return SetViewportOrg(viewportOrg_.x + dx, viewportOrg_.y + dy);
}

CPoint CDC::SetWindowOrg(std::int32_t x, std::int32_t y) {
    const CPoint vorher = windowOrg_;
    windowOrg_ = {x, y};
    return vorher;
}

// The window origin is subtracted in logical units before scaling, the viewport origin added in
// pixels after it. At 96 dpi in MM_TWIPS, with window origin 0 and viewport origin (10, 10), the
// point (1440, -720) becomes (96 + 10, 48 + 10) = (106, 58).
QPoint CDC::NachGeraet(std::int32_t x, std::int32_t y) const {
    return QPoint(Runde((x - windowOrg_.x) * SkalaX()) + viewportOrg_.x,
                  Runde((y - windowOrg_.y) * SkalaY()) + viewportOrg_.y);
}

QRect CDC::NachGeraet(const CRect& rect) const {
    const QPoint a = NachGeraet(rect.left, rect.top);
    const QPoint b = NachGeraet(rect.right, rect.bottom);
    // Right and bottom stay exclusive whichever way the y axis points.
    const int l = std::min(a.x(), b.x());
    const int r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y());
    const int u = std::max(a.y(), b.y());
    return QRect(l, t, r - l, u - t);
}

void CDC::LPtoDP(CPoint* punkt) const {
    const QPoint p = NachGeraet(punkt->x, punkt->y);
    *punkt = {p.x(), p.y()};
}

// Undoes the steps of NachGeraet in reverse order. Rounding makes the way back inexact: at 96 dpi,
// 20 twips become 1 pixel, which comes back as 15 twips.
void CDC::DPtoLP(CPoint* punkt) const {
    punkt->x = Runde((punkt->x - viewportOrg_.x) / SkalaX()) + windowOrg_.x;
    punkt->y = Runde((punkt->y - viewportOrg_.y) / SkalaY()) + windowOrg_.y;
}

// Converts the two corners separately and does not reorder them, so in MM_TWIPS top and bottom may
// change their order.
void CDC::LPtoDP(CRect* rect) const {
    CPoint a = rect->TopLeft(), b = rect->BottomRight();
    LPtoDP(&a);
    LPtoDP(&b);
    *rect = {a.x, a.y, b.x, b.y};
}

void CDC::DPtoLP(CRect* rect) const {
    CPoint a = rect->TopLeft(), b = rect->BottomRight();
    DPtoLP(&a);
    DPtoLP(&b);
    *rect = {a.x, a.y, b.x, b.y};
}

COLORREF CDC::SetTextColor(COLORREF farbe) { return std::exchange(textFarbe_, farbe); }

COLORREF CDC::SetBkColor(COLORREF farbe) { return std::exchange(hintergrund_, farbe); }

int CDC::SetBkMode(int modus) { return std::exchange(hintergrundModus_, modus == TRANSPARENT ? TRANSPARENT : OPAQUE); }

// Returns the previously selected object, or null if the stock font was in use. Passing that null
// back selects the stock font again, so callers can save and restore without a special case.
CFont* CDC::SelectObject(CFont* schrift) {
    CFont* vorher = schriftObjekt_;
    LOGFONT lf;
    if (schrift != nullptr && schrift->GetLogFont(&lf)) {
        // A copy: the caller may delete the font object while it is still selected.
        schrift_ = lf;
        schriftObjekt_ = schrift;
    } else {
        schrift_.reset();
        schriftObjekt_ = nullptr;
    }
    return vorher;
}

CPen* CDC::SelectObject(CPen* stift) {
    CPen* vorher = stiftObjekt_;
    stiftObjekt_ = stift;
    // Copies the pen, so later changes to the caller's object do not reach this CDC until it is
    // selected again. Null selects the default pen.
    stift_ = stift != nullptr ? *stift : CPen();
    return vorher;
}

CBrush* CDC::SelectObject(CBrush* pinsel) {
    CBrush* vorher = pinselObjekt_;
    pinselObjekt_ = pinsel;
    // Null selects a white brush, not the hollow one.
    pinsel_ = pinsel != nullptr ? *pinsel : CBrush(RGB(255, 255, 255));
    return vorher;
}

void CDC::SelectStockObject(int objekt) {
    // Stock objects are stored by value with a null object pointer, so the next SelectObject of
    // that kind returns null. An unknown number changes nothing.
    switch (objekt) {
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
            schrift_.reset();
            schriftObjekt_ = nullptr;
            break;
        case WHITE_PEN: stift_ = CPen(PS_SOLID, 0, RGB(255, 255, 255)); stiftObjekt_ = nullptr; break;
        case BLACK_PEN: stift_ = CPen(); stiftObjekt_ = nullptr; break;
        case NULL_PEN: stift_ = CPen(PS_NULL, 0, 0); stiftObjekt_ = nullptr; break;
        case WHITE_BRUSH: pinsel_ = CBrush(RGB(255, 255, 255)); pinselObjekt_ = nullptr; break;
        case BLACK_BRUSH: pinsel_ = CBrush(RGB(0, 0, 0)); pinselObjekt_ = nullptr; break;
        case NULL_BRUSH: pinsel_ = CBrush::Hohl(); pinselObjekt_ = nullptr; break;
        default: break;
    }
}

QFont CDC::AktuelleSchrift() const {
    // Only the size of the vertical scale matters for a font, so its sign is dropped.
    if (schrift_) return CFont::ZuQFont(*schrift_, std::abs(SkalaY()));
    // The stock font: the application's, sized by the device's own resolution.
    return QFont(QGuiApplication::font(), geraet_);
}

// The point is the top left corner of the text cell, not the baseline.
bool CDC::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    if (maler_ == nullptr) return false;
    const QFont schrift = AktuelleSchrift();
    const QFontMetrics metrik(schrift, geraet_);
    const QString qtext = ZuQString(text);
    const QPoint p = NachGeraet(x, y);
    // The background must be filled before the text is drawn, or it would cover the glyphs.
    if (hintergrundModus_ == OPAQUE)
        FuelleGeraet(QRect(p.x(), p.y(), metrik.horizontalAdvance(qtext), metrik.height()), hintergrund_);
    maler_->setFont(schrift);
    maler_->setPen(ZuQColor(textFarbe_));
    // Qt expects the baseline, so the ascent is added: a top of 100 with an ascent of 12 draws at
    // 112.
    maler_->drawText(QPoint(p.x(), p.y() + metrik.ascent()), qtext);
    return true;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    const QFontMetrics metrik(AktuelleSchrift(), geraet_);
    // Measured in pixels and divided back into logical units: a height of 16 pixels at 96 dpi
    // gives 240 twips. The absolute scale keeps the height positive.
    return CSize(Runde(metrik.horizontalAdvance(ZuQString(text)) / SkalaX()),
                 Runde(metrik.height() / std::abs(SkalaY())));
}

bool CDC::GetTextMetrics(TEXTMETRIC* m) const {
    if (m == nullptr) return false;
    const QFontMetrics metrik(AktuelleSchrift(), geraet_);
    const double sx = SkalaX();
    const double sy = std::abs(SkalaY());
    m->tmHeight = Runde(metrik.height() / sy);
    m->tmAscent = Runde(metrik.ascent() / sy);
    m->tmDescent = Runde(metrik.descent() / sy);
    m->tmInternalLeading = 0;
    // A font can report negative leading, which is cut off at 0.
    m->tmExternalLeading = Runde(std::max(0, metrik.leading()) / sy);
    m->tmAveCharWidth = Runde(metrik.averageCharWidth() / sx);
    m->tmMaxCharWidth = Runde(metrik.maxWidth() / sx);
    return true;
}

CPoint CDC::MoveTo(std::int32_t x, std::int32_t y) { return std::exchange(position_, CPoint(x, y)); }

bool CDC::LineTo(std::int32_t x, std::int32_t y) {
    const CPoint von = position_;
    // The position moves even when nothing is drawn, so a chain of LineTo calls continues from the
    // right point.
    position_ = {x, y};
    // A null pen counts as success; only a missing painter returns false.
    if (maler_ == nullptr || stift_.Stil() == PS_NULL) return maler_ != nullptr;
    const QPoint a = NachGeraet(von.x, von.y);
    const QPoint b = NachGeraet(x, y);
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int schritte = std::max(std::abs(dx), std::abs(dy));
    // Also prevents a division by zero below when both ends fall on the same pixel.
    if (schritte == 0) return true;
    // The end point is not part of the line: stop one pixel short along the longer axis.
    const QPoint ende(a.x() + Runde(dx * (schritte - 1.0) / schritte), a.y() + Runde(dy * (schritte - 1.0) / schritte));
    QPen stift(ZuQColor(stift_.Farbe()));
    // Widths up to 1 become a cosmetic pen, one pixel wide at each resolution; wider ones scale,
    // so 30 twips at 96 dpi give 2 pixels.
    const int breite = stift_.Breite() <= 1 ? 0 : std::max(1, Runde(stift_.Breite() * SkalaX()));
    stift.setWidth(breite);
    stift.setCosmetic(breite == 0);
    if (stift_.Stil() == PS_DASH) stift.setStyle(Qt::DashLine);
    if (stift_.Stil() == PS_DOT) stift.setStyle(Qt::DotLine);
    maler_->setPen(stift);
    maler_->drawLine(a, ende);
    return true;
}

// Takes device pixels, not logical units. It ignores a missing painter and empty rectangles, so
// callers need not test for either.
void CDC::FuelleGeraet(const QRect& r, COLORREF farbe) {
    if (maler_ != nullptr && !r.isEmpty()) maler_->fillRect(r, ZuQColor(farbe));
}

void CDC::FillRect(const CRect& rect, const CBrush* pinsel) {
    if (pinsel == nullptr || pinsel->IstHohl()) return;
    FuelleGeraet(NachGeraet(rect), pinsel->Farbe());
}

void CDC::FillSolidRect(const CRect& rect, COLORREF farbe) { FuelleGeraet(NachGeraet(rect), farbe); }

void CDC::FrameRect(const CRect& rect, const CBrush* pinsel) {
    if (pinsel == nullptr || pinsel->IstHohl() || rect.IsRectEmpty()) return;
    const QRect r = NachGeraet(rect);
    // The frame is one logical unit thick but at least one pixel, since a twip at 96 dpi would
    // otherwise round to 0.
    const int bx = std::max(1, Runde(SkalaX()));
    const int by = std::max(1, Runde(std::abs(SkalaY())));
    const COLORREF f = pinsel->Farbe();
    FuelleGeraet(QRect(r.left(), r.top(), r.width(), std::min(by, r.height())), f);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the exclusive edge
    // from which the strip's thickness is taken off.
    FuelleGeraet(QRect(r.left(), r.bottom() + 1 - by, r.width(), std::min(by, r.height())), f);
    FuelleGeraet(QRect(r.left(), r.top(), std::min(bx, r.width()), r.height()), f);
    FuelleGeraet(QRect(r.right() + 1 - bx, r.top(), std::min(bx, r.width()), r.height()), f);
}

void CDC::InvertRect(const CRect& rect) {
    // Does nothing while printing.
    if (maler_ == nullptr || m_bPrinting) return;
    const QRect r = NachGeraet(rect);
    if (r.isEmpty()) return;
    const QPainter::CompositionMode vorher = maler_->compositionMode();
    // XOR with white flips each colour bit, so a second call on the same rectangle restores the
    // picture.
    maler_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    maler_->fillRect(r, Qt::white);
    // Without this, later drawing would also be combined by XOR.
    maler_->setCompositionMode(vorher);
}

bool CDC::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    if (maler_ == nullptr) return false;
    const CRect rect(l, t, r, b);
    // Fill first, then frame, so that the border lies on top of the filled area.
    FillRect(rect, &pinsel_);
    if (stift_.Stil() != PS_NULL) {
        const CBrush rand(stift_.Farbe());
        FrameRect(rect, &rand);
    }
    return true;
}

int CDC::IntersectClipRect(const CRect& rect) {
    if (maler_ == nullptr) return 0;
    // With no clipping active there is nothing to intersect with, so the rectangle becomes the
    // first clip region.
    maler_->setClipRect(NachGeraet(rect), maler_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    return 1;
}

int CDC::GetClipBox(CRect* rect) const {
    // Without clipping the box is the whole device surface.
    QRect r(0, 0, geraet_->width(), geraet_->height());
    if (maler_ != nullptr && maler_->hasClipping()) r = maler_->clipBoundingRect().toAlignedRect();
    *rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    DPtoLP(rect);
    // In MM_TWIPS the conversion turns the y axis round: device rows 0 to 100 at 96 dpi become 0
    // and -1500, and the swap makes top the smaller value again.
    if (rect->top > rect->bottom) std::swap(rect->top, rect->bottom);
    return 1;
}

void CDC::SelectClipRgn(std::nullptr_t) {
    // Switches clipping off altogether, so the next IntersectClipRect starts afresh.
    if (maler_ != nullptr) maler_->setClipping(false);
}

// Sizes are in device pixels whatever the mapping mode; an unsupported index gives 0.
int CDC::GetDeviceCaps(int index) const {
    switch (index) {
        case HORZRES: return geraet_->width();
        case VERTRES: return geraet_->height();
        case LOGPIXELSX: return geraet_->logicalDpiX();
        case LOGPIXELSY: return geraet_->logicalDpiY();
        default: return 0;
    }
}

}  // namespace korvintal
