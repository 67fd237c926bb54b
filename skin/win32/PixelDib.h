// Pictures in memory on their way to and from a device context.
//
//   TPixelDib         a memory DC holding a top-down 32-bit DIB section
//   MonochromeBitmap  a one-bit DIB section of a mask, white where its bits are set
//   ReadPixels        what a DC shows in a rectangle, as a 32-bit picture
#pragma once

#include "framework/portable/PixelOps.h"
#include "framework/win32/GdiObjects.h"
#include "skin/SkinFrames.h"

namespace vx {

class TPixelDib {
public:
    // Holds a copy of image (24 or 32 bits); raises EInvalidGraphic for a
    // damaged image or when the system refuses the bitmap.
    explicit TPixelDib(const TRawImage& image);
    ~TPixelDib();
    TPixelDib(const TPixelDib&) = delete;
    TPixelDib& operator=(const TPixelDib&) = delete;

    HDC DC() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixels as the DIB holds them now, 4 bytes each, rows top-down.
    TRawImage Pixels() const;

private:
    int width_ = 0, height_ = 0;
    uint32_t* bits_ = nullptr;
    TGdiDC dc_;
    TGdiBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
};

// Raises EInvalidGraphic when the system refuses the bitmap.
TGdiBitmap MonochromeBitmap(const TMonoMask& mask);

// Black where the DC has nothing to give (outside a window, say); raises
// EInvalidGraphic for a rectangle larger than NewPixelBuffer allows.
TRawImage ReadPixels(HDC dc, const RECT& rect);

}  // namespace vx
