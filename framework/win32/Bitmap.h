// TBitmap: a device-independent bitmap (a DIB section) with a canvas to draw on it.
//
//   TPixelFormat      pf1bit (masks), pf24bit, pf32bit
//   TTransparentMode  tmAuto (the bottom-left pixel is the transparent colour) or tmFixed
#pragma once

#include "framework/win32/Graphic.h"

#include <memory>

namespace vx {

struct TMonoMask;
class TBitmapCanvas;

enum TPixelFormat { pf1bit, pf24bit, pf32bit };
extern const TEnumInfo PixelFormatInfo;
enum TTransparentMode { tmAuto, tmFixed };
extern const TEnumInfo TransparentModeInfo;

class TBitmap : public TGraphic {
    VX_CLASS(TBitmap, TGraphic)

    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pf24bit);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    bool Empty() const override { return width_ == 0 || height_ == 0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetWidth(int value) { SetSize(value, height_); }
    void SetHeight(int value) { SetSize(width_, value); }
    // Keeps the pixels of the part the old and new sizes share; the rest is black.
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return format_; }
    // Converts the pixels; towards pf1bit only white stays white, as GDI converts to monochrome.
    void SetPixelFormat(TPixelFormat value);

    // Row 0 is the top. Per pixel: blue, green, red (and an unused byte in
    // pf32bit), or one bit with the leftmost pixel in the top bit (pf1bit,
    // 1 is white). Drawing still pending on the canvas is finished first.
    uint8_t* ScanLine(int row);
    const uint8_t* ScanLine(int row) const;
    size_t ScanLineSize() const;  // bytes per row, padding included

    TCanvas* Canvas();
    // The bitmap, taken out of the canvas's DC so that it can be selected
    // elsewhere; nullptr while empty; valid until the size or format changes.
    HBITMAP Handle();

    // tmAuto: the colour of the bottom-left pixel (clNone while empty).
    TColor TransparentColor() const;
    // Also makes the mode tmFixed.
    void SetTransparentColor(TColor value);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode value);
    // Turns the bitmap into a pf1bit mask: white where it had colour, black elsewhere.
    void Mask(TColor colour);
    // A monochrome mask of TransparentColor, white where the bitmap has it;
    // owned by the bitmap and made anew on each call.
    HBITMAP MaskHandle();

    // Takes a copy of a TBitmap (nullptr empties this one); other graphics draw themselves onto it.
    void Assign(const TPersistent* source) override;
    // A BMP file; raises EInvalidGraphic naming the fault for a corrupt one. An empty remainder empties the bitmap.
    void LoadFromStream(TStream& stream) override;
    // A 24-bit BMP file (the fourth bytes of pf32bit are lost); nothing for an empty bitmap.
    void SaveToStream(TStream& stream) const override;
    // Raises EResNotFound when instance has no bitmap resource of that name.
    void LoadFromResourceName(HINSTANCE instance, const String& name);
    // A copy of bitmap, made elsewhere and kept by its owner; it must not be selected into a DC.
    void LoadFromHandle(HBITMAP bitmap);

    // pf1bit gives black and white 24-bit pixels.
    TRawImage ToRawImage() const;
    // Takes image's size, pixel format and pixels.
    void LoadFromRawImage(const TRawImage& image);
    // Becomes a pf1bit bitmap of mask, white where its bits are set.
    void LoadFromMask(const TMonoMask& mask);

protected:
    void Draw(TCanvas& canvas, const RECT& rect) override;

private:
    friend class TBitmapCanvas;
    struct TDib;
    static TDib MakeDib(int width, int height, TPixelFormat format);
    static TDib MaskDib(const TMonoMask& mask);
    void Store(const TRawImage& image, TPixelFormat format);
    void Replace(TDib&& dib);
    void DrawTransparent(TCanvas& canvas, const RECT& rect);

    int width_ = 0, height_ = 0;
    TPixelFormat format_ = pf24bit;
    TGdiBitmap handle_;
    uint8_t* bits_ = nullptr;
    TGdiBitmap mask_;
    std::unique_ptr<TBitmapCanvas> canvas_;
    TColor transparentColor_ = clNone;
    TTransparentMode transparentMode_ = tmAuto;
};

}  // namespace vx
