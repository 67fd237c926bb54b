/*
 * Draws skin pictures by composing each one off screen into a TRawImage and handing it to Put. Put
 * blits it opaque through a TPixelDib or, when transparent, through TransparentBlit.
 * TransparentBlit builds a one-bit mask of the key colour and lets MaskBlt copy only the pixels
 * outside it. DrawEdges is the one function that reads the DC's own pixels before composing.
 */
#include "skin/win32/SkinDraw.h"

#include "framework/portable/PixelOps.h"
#include "skin/NineSlice.h"
#include "skin/WinSkinData.h"
#include "skin/win32/PixelDib.h"

#include <algorithm>

namespace vx {

namespace {

// MaskBlt's operation: where the mask is set keep the destination, elsewhere copy the source.
const DWORD KeepWhereMasked = MAKEROP4(0x00AA0029, SRCCOPY);

// An empty or inverted rectangle fails here, so every Draw function returns before composing
// anything.
bool Drawable(const RECT& rect) { return rect.right > rect.left && rect.bottom > rect.top; }
int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

void Put(HDC dc, const RECT& rect, const TRawImage& picture, bool transparent) {
    if (transparent) {
        TransparentBlit(dc, rect, picture, SkinKeyColour);
        return;
    }
    const TPixelDib dib(picture);
    // Blits at the picture's own size, not the rectangle's; the compose functions were given the
    // rectangle's size.
    if (dib.Width() > 0) BitBlt(dc, rect.left, rect.top, dib.Width(), dib.Height(), dib.DC(), 0, 0, SRCCOPY);
}

}  // namespace

void DrawNineSlice(HDC dc, const RECT& rect, const TRawImage& image, const TImageFrame& frame, bool tileCentre,
                   bool transparent, const TSliceMargins& margins) {
    if (!Drawable(rect)) return;
    Put(dc, rect, ComposeNineSlice(WidthOf(rect), HeightOf(rect), image, margins, frame, tileCentre), transparent);
}

void DrawElement(HDC dc, const RECT& rect, int frameCount, int frame, const TDataSkinObject& element) {
    DrawNineSlice(dc, rect, element.Image, {frameCount, frame, TFrameLayout::SideBySide}, element.Tile != 0,
                  element.Trans == 1, {element.LeftWidth, element.TopHeight, element.RightWidth, element.BottomHeight});
}

void DrawStrip(HDC dc, const RECT& rect, const TRawImage& image, const TImageFrame& frame, bool transparent,
               int leftWidth, int rightWidth) {
    if (!Drawable(rect)) return;
    Put(dc, rect, ComposeStrip(WidthOf(rect), HeightOf(rect), image, frame, leftWidth, rightWidth), transparent);
}

void DrawEdges(HDC dc, const RECT& rect, const TRawImage& image, const TImageFrame& frame,
               const TSliceMargins& margins) {
    if (!Drawable(rect)) return;
    // What the DC shows now goes round the edges, so the centre comes back as it was.
    TRawImage picture = ReadPixels(dc, rect);
    // Composing into the whole captured picture from (0, 0) keeps the work in picture coordinates;
    // Put then lays it back at rect's corner.
    ComposeEdges(picture, {0, 0, picture.Width, picture.Height}, image, frame, margins);
    // Always opaque, so the captured centre replaces the DC's pixels exactly.
    Put(dc, rect, picture, false);
}

void DrawFrame(HDC dc, const RECT& rect, const TRawImage& image, bool transparent, int frameCount, int frame) {
    if (!Drawable(rect)) return;
    Put(dc, rect, ComposeFrame(WidthOf(rect), HeightOf(rect), image, {frameCount, frame, TFrameLayout::SideBySide}),
        transparent);
}

void TransparentBlit(HDC dc, const RECT& rect, const TRawImage& picture, uint32_t keyColour) {
    if (!Drawable(rect) || picture.Empty()) return;
    CheckPixelStore(picture);
    const TPixelDib dib(picture);
    // Made from the same picture, the mask has the DIB's size and is read from (0, 0) just as the
    // DIB is.
    const TGdiBitmap mask = MonochromeBitmap(MakeMask(picture, keyColour));
    // Never past the picture: MaskBlt would read outside it.
    const int width = std::min(WidthOf(rect), dib.Width()), height = std::min(HeightOf(rect), dib.Height());
    MaskBlt(dc, rect.left, rect.top, width, height, dib.DC(), 0, 0, mask, 0, 0, KeepWhereMasked);
}

}  // namespace vx
