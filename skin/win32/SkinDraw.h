// Drawing skin pictures onto a device context. Each function composes its
// picture off screen (skin/NineSlice.h) and puts it on the DC in one blit,
// so a half-drawn state never shows. Rectangles are in the DC's
// coordinates; an empty or inverted one draws nothing. Pictures larger than
// NewPixelBuffer allows raise EInvalidGraphic.
//
//   DrawNineSlice    a frame fitted to a rectangle through its 3 x 3 grid
//   DrawElement      the same for a skin element, with its margins, tiling and transparency
//   DrawStrip        left end, repeated middle, right end
//   DrawEdges        the eight outer cells, the DC's centre left as it was
//   DrawFrame        one side-by-side frame resized to a rectangle
//   TransparentBlit  a picture at its own size, but for one colour
//   SkinKeyColour    magenta, the colour skins leave out
#pragma once

#include "framework/win32/GdiObjects.h"
#include "skin/SkinFrames.h"

namespace vx {

struct TDataSkinObject;

constexpr uint32_t SkinKeyColour = 0xFF00FF;

// Transparent leaves out SkinKeyColour; otherwise every pixel is copied.
void DrawNineSlice(HDC dc, const RECT& rect, const TRawImage& image, const TImageFrame& frame, bool tileCentre,
                   bool transparent, const TSliceMargins& margins);

// Frames side by side; the centre tiled when Tile is not 0, drawn
// transparently when Trans is 1.
void DrawElement(HDC dc, const RECT& rect, int frameCount, int frame, const TDataSkinObject& element);

void DrawStrip(HDC dc, const RECT& rect, const TRawImage& image, const TImageFrame& frame, bool transparent,
               int leftWidth, int rightWidth);

void DrawEdges(HDC dc, const RECT& rect, const TRawImage& image, const TImageFrame& frame,
               const TSliceMargins& margins);

void DrawFrame(HDC dc, const RECT& rect, const TRawImage& image, bool transparent, int frameCount, int frame);

// picture's top-left part, as large as rect, at rect's top-left corner;
// pixels of exactly key colour (0x00BBGGRR) leave the DC as it was.
void TransparentBlit(HDC dc, const RECT& rect, const TRawImage& picture, uint32_t keyColour);

}  // namespace vx
