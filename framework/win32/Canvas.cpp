/*
 * Keeps a font, brush and pen and selects each into the device context only when a drawing call
 * needs it, tracking in state_ which of the three are selected now. Each drawing method asks
 * Require for the objects it uses. Require gets the DC through Handle, which lets a derived canvas
 * make one in CreateHandle, and selects whatever is missing. A change to any of the three objects
 * clears its bit through Deselect. SetHandle undoes every selection before the canvas switches
 * DCs, so a DC lent for one paint goes back holding no objects of ours.
 */
#include "framework/win32/Canvas.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Graphic.h"

namespace vx {

const TClassInfo& TCanvas::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TCanvas>("TCanvas", TPersistent::StaticClassInfo()).Build();
    return info;
}

TCanvas::TCanvas() {
    // Each change callback drops only its own bit, so the next call that needs that object selects
    // the changed handle again.
    font_.OnChange = [this](TObject*) { Deselect(kFontValid); };
    brush_.OnChange = [this](TObject*) { Deselect(kBrushValid); };
    pen_.OnChange = [this](TObject*) { Deselect(kPenValid); };
}

// Puts the stock objects back before the canvas forgets its DC, so none of ours is left selected
// into it.
TCanvas::~TCanvas() { SetHandle(nullptr); }

HDC TCanvas::Handle() {
    if (!dc_) CreateHandle();
    // Reached when CreateHandle made no DC, as with a canvas that only borrows one and has none at
    // the moment.
    if (!dc_) throw EInvalidGraphicOperation("Canvas does not allow drawing");
    return dc_;
}

void TCanvas::SetHandle(HDC dc) {
    // The same DC again: the selections recorded in state_ still hold, so nothing is undone.
    if (dc == dc_) return;
    // The selections belong to the old DC, so they are cleared and Require selects into the new
    // one.
    Deselect(kAll);
    dc_ = dc;
    // The stored stretch mode is applied to each DC the canvas is given.
    if (dc_) SetStretchBltMode(dc_, stretchMode_);
}

void TCanvas::SetStretchMode(int mode) {
    stretchMode_ = mode;
    if (dc_) SetStretchBltMode(dc_, mode);
}

// Stock objects take the place of ours, which may then be changed or deleted.
void TCanvas::Deselect(unsigned state) {
    // Only bits that are selected now are undone; Deselect(kAll) with state_ == kFontValid puts
    // back just the stock font.
    state &= state_;
    if (dc_) {
        if (state & kFontValid) SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        if (state & kBrushValid) SelectObject(dc_, GetStockObject(NULL_BRUSH));
        if (state & kPenValid) SelectObject(dc_, GetStockObject(BLACK_PEN));
    }
    state_ &= ~state;
}

HDC TCanvas::Require(unsigned state) {
    HDC dc = Handle();
    // needed keeps only the bits asked for and not selected yet; asking for 3 (font and brush)
    // with state_ 1 gives 2, so only the brush is selected.
    const unsigned needed = state & ~state_;
    if (needed & kFontValid) {
        SelectObject(dc, font_.Handle());
        SetTextColor(dc, ColorToRGB(font_.Color()));
    }
    if (needed & kPenValid) SelectObject(dc, pen_.Handle());
    if (needed & kBrushValid) {
        HBRUSH brush = brush_.Handle();
        // The brush's origin is reset before it is selected, so a pattern brush lines up with the
        // DC it is selected into.
        UnrealizeObject(brush);
        SelectObject(dc, brush);
        // Text and the gaps of hatches and styled lines show the brush colour, or nothing.
        SetBkColor(dc, ColorToRGB(brush_.Color()));
        SetBkMode(dc, brush_.Style() == bsSolid ? OPAQUE : TRANSPARENT);
    }
    // The newly selected objects are recorded; objects that were already selected stay marked.
    state_ |= needed;
    return dc;
}

POINT TCanvas::PenPos() {
    POINT p{};
    GetCurrentPositionEx(Handle(), &p);
    return p;
}

void TCanvas::MoveTo(int x, int y) { MoveToEx(Handle(), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) { ::LineTo(Require(kPenValid | kBrushValid), x, y); }

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    ::Rectangle(Require(kPenValid | kBrushValid), left, top, right, bottom);
}

void TCanvas::Ellipse(const RECT& rect) {
    ::Ellipse(Require(kPenValid | kBrushValid), rect.left, rect.top, rect.right, rect.bottom);
}

void TCanvas::Polygon(std::span<const POINT> points) {
    ::Polygon(Require(kPenValid | kBrushValid), points.data(), int(points.size()));
}

void TCanvas::Polyline(std::span<const POINT> points) {
    ::Polyline(Require(kPenValid | kBrushValid), points.data(), int(points.size()));
}

// The brush handle goes to FillRect directly; Require is still called to get the DC, and it
// selects the brush and sets its background colour and mode.
void TCanvas::FillRect(const RECT& rect) { ::FillRect(Require(kBrushValid), &rect, brush_.Handle()); }

void TCanvas::FrameRect(const RECT& rect) { ::FrameRect(Require(kBrushValid), &rect, brush_.Handle()); }

void TCanvas::TextOut(int x, int y, const String& text) {
    const std::wstring wide = AnsiToWide(text);
    ::TextOutW(Require(kFontValid | kBrushValid), x, y, wide.data(), int(wide.size()));
}

SIZE TCanvas::TextExtent(const String& text) {
    const std::wstring wide = AnsiToWide(text);
    SIZE size{};
    GetTextExtentPoint32W(Require(kFontValid), wide.data(), int(wide.size()), &size);
    return size;
}

int TCanvas::DrawText(const String& text, RECT& rect, UINT flags) {
    std::wstring wide = AnsiToWide(text);
    // The text is a copy; letting DrawText write an ellipsis into it would run past its end.
    flags &= ~UINT(DT_MODIFYSTRING);
    // Answers what DrawTextW answers: the height of the text, or zero when the call fails.
    return ::DrawTextW(Require(kFontValid | kBrushValid), wide.data(), int(wide.size()), &rect, flags);
}

TColor TCanvas::Pixel(int x, int y) {
    const COLORREF color = GetPixel(Handle(), x, y);
    // GetPixel gives CLR_INVALID for a point outside the clipping region, and this method answers
    // clNone for it.
    return color == CLR_INVALID ? clNone : TColor(color);
}

void TCanvas::SetPixel(int x, int y, TColor color) { ::SetPixelV(Handle(), x, y, ColorToRGB(color)); }

void TCanvas::CopyRect(const RECT& dest, TCanvas& canvas, const RECT& source) {
    // The source canvas gets its DC through its own Handle, so a canvas that makes its DC makes it
    // here if needed.
    HDC from = canvas.Handle();
    // Pattern raster operations draw with the brush.
    HDC to = Require(kBrushValid);
    // Sizes are right minus left and bottom minus top, so a source of a different size from dest
    // is stretched with this DC's stretch mode.
    StretchBlt(to, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, from, source.left,
               source.top, source.right - source.left, source.bottom - source.top, copyMode_);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
    // A null or empty graphic draws nothing. Otherwise the graphic paints itself into a rectangle
    // of its own size at (x, y): a 16x16 graphic at (10, 5) gets {10, 5, 26, 21}.
    if (graphic && !graphic->Empty()) graphic->Draw(*this, RECT{x, y, x + graphic->Width(), y + graphic->Height()});
}

void TCanvas::StretchDraw(const RECT& rect, TGraphic* graphic) {
    if (graphic && !graphic->Empty()) graphic->Draw(*this, rect);
}

}  // namespace vx
