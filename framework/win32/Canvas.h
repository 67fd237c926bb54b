// Drawing surface over a device context.
//
//   TCanvas    brush, pen and font selected into a DC on demand; lines, shapes,
//              text, copying between canvases, drawing graphics
//   TCopyMode  the raster operation of CopyRect and Draw (cmSrcCopy ...)
#pragma once

#include "framework/win32/Graphics.h"

#include <span>

namespace vx {

class TGraphic;

using TCopyMode = DWORD;
constexpr TCopyMode cmSrcCopy = SRCCOPY, cmSrcPaint = SRCPAINT, cmSrcAnd = SRCAND, cmSrcInvert = SRCINVERT;
constexpr TCopyMode cmNotSrcCopy = NOTSRCCOPY, cmMergeCopy = MERGECOPY, cmPatCopy = PATCOPY;
constexpr TCopyMode cmBlackness = BLACKNESS, cmWhiteness = WHITENESS;

class TCanvas : public TPersistent {
    VX_CLASS(TCanvas, TPersistent)

    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The DC drawn on; a canvas that makes its own (a bitmap's) makes it here.
    HDC Handle();
    // Draws on a DC owned by someone else, such as a paint DC; nullptr lets go of it.
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return dc_ != nullptr; }

    TFont* Font() { return &font_; }
    void SetFont(TFont* value) { font_.Assign(value); }
    TBrush* Brush() { return &brush_; }
    void SetBrush(TBrush* value) { brush_.Assign(value); }
    TPen* Pen() { return &pen_; }
    void SetPen(TPen* value) { pen_.Assign(value); }

    // Raster operation of CopyRect and of drawing bitmaps; cmSrcCopy by default.
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode value) { copyMode_ = value; }
    // How CopyRect shrinks (SetStretchBltMode); COLORONCOLOR by default, so colours stay exact.
    int StretchMode() const { return stretchMode_; }
    void SetStretchMode(int mode);

    POINT PenPos();
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Outlined with the pen and filled with the brush; right and bottom are exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const RECT& rect) { Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    void Ellipse(const RECT& rect);
    void Polygon(std::span<const POINT> points);
    void Polyline(std::span<const POINT> points);
    // Filled with the brush only.
    void FillRect(const RECT& rect);
    void FrameRect(const RECT& rect);

    // Text in the font's colour on the brush's colour (on nothing with bsClear).
    void TextOut(int x, int y, const String& text);
    SIZE TextExtent(const String& text);
    int TextWidth(const String& text) { return TextExtent(text).cx; }
    int TextHeight(const String& text) { return TextExtent(text).cy; }
    // Formats text in rect with the DT_ flags (DT_CALCRECT updates rect); answers the text's height.
    int DrawText(const String& text, RECT& rect, UINT flags);

    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    // Copies source's rectangle onto dest of this canvas, stretching as needed, with CopyMode.
    void CopyRect(const RECT& dest, TCanvas& canvas, const RECT& source);
    // Draws graphic at its own size; transparent parts of a transparent graphic stay untouched.
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const RECT& rect, TGraphic* graphic);

protected:
    // A canvas that owns its DC makes it here with SetHandle.
    virtual void CreateHandle() {}
    // Lets go of the DC after putting stock objects back in place of ours.
    void ReleaseHandle() { SetHandle(nullptr); }

private:
    enum : unsigned { kFontValid = 1, kBrushValid = 2, kPenValid = 4, kAll = 7 };
    HDC Require(unsigned state);
    void Deselect(unsigned state);

    HDC dc_ = nullptr;
    unsigned state_ = 0;
    TFont font_;
    TBrush brush_;
    TPen pen_;
    TCopyMode copyMode_ = cmSrcCopy;
    int stretchMode_ = COLORONCOLOR;
};

}  // namespace vx
