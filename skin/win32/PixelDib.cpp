/*
 * Moves pixels between TRawImage and GDI through DIB sections, whose memory this code reads and
 * writes directly. TDibInfo builds the header that NewDib hands to CreateDIBSection. TPixelDib
 * copies a picture into a 32-bit section selected into its own memory DC, so the section can be a
 * BitBlt source or target, and Pixels copies it back out. MonochromeBitmap does the same for a
 * one-bit mask, and ReadPixels blits a DC's rectangle into a TPixelDib.
 */
#include "skin/win32/PixelDib.h"

#include <cstring>

namespace vx {

namespace {

// Top-down, so that row 0 is the top as in TRawImage.
struct TDibInfo {
    BITMAPINFOHEADER Header{};
    // The one-bit palette: index 0 stays black from zero-initialisation and index 1 is set to
    // white, so a set mask bit comes out white.
    RGBQUAD Colours[2]{};

    TDibInfo(int width, int height, int bits) {
        Header.biSize = sizeof(BITMAPINFOHEADER);
        Header.biWidth = width;
        Header.biHeight = -height;
        Header.biPlanes = 1;
        Header.biBitCount = WORD(bits);
        Header.biCompression = BI_RGB;
        Colours[1] = {255, 255, 255, 0};
    }
    // Header and Colours lie back to back, as a BITMAPINFO's header and colour table do, so the
    // struct passes as one.
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

HBITMAP NewDib(int width, int height, int bits, void** memory) {
    const TDibInfo info(width, height, bits);
    HBITMAP bitmap = CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, memory, nullptr, 0);
    if (!bitmap || !*memory)
        throw EInvalidGraphic("Cannot make a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels");
    return bitmap;
}

}  // namespace

TPixelDib::TPixelDib(const TRawImage& image)
    : width_(image.Empty() ? 0 : image.Width), height_(image.Empty() ? 0 : image.Height) {
    CheckPixelStore(image);
    dc_.Attach(CreateCompatibleDC(nullptr));
    if (!dc_) throw EInvalidGraphic("Cannot make a device context for a bitmap");
    // An empty image still gets a DC but no bitmap, so bits_ stays null and Pixels copies nothing.
    if (width_ == 0) return;
    void* memory = nullptr;
    bitmap_.Attach(NewDib(width_, height_, 32, &memory));
    bits_ = static_cast<uint32_t*>(memory);
    // Converted to 32 bits, each row is four bytes a pixel with no padding, as the DIB's rows are,
    // so one memcpy fills it.
    const TRawImage pixels = ConvertPixelFormat(image, 32);
    std::memcpy(bits_, pixels.Pixels.data(), pixels.Stride() * size_t(height_));
    previous_ = SelectObject(dc_, bitmap_);
}

TPixelDib::~TPixelDib() {
    // Out of the DC before either goes, or the bitmap could not be deleted.
    if (previous_) SelectObject(dc_, previous_);
}

TRawImage TPixelDib::Pixels() const {
    TRawImage image;
    image.Allocate(width_, height_, 32);
    if (bits_) {
        // GdiFlush makes GDI finish any drawing batched on the DC before the section's memory is
        // read.
        GdiFlush();
        std::memcpy(image.Pixels.data(), bits_, image.Pixels.size());
    }
    return image;
}

TGdiBitmap MonochromeBitmap(const TMonoMask& mask) {
    if (mask.Width <= 0 || mask.Height <= 0) return {};
    void* memory = nullptr;
    TGdiBitmap bitmap(NewDib(mask.Width, mask.Height, 1, &memory));
    // A one-bit DIB's rows are padded to four bytes, as the mask's are.
    std::memcpy(memory, mask.Bits.data(), mask.Stride() * size_t(mask.Height));
    return bitmap;
}

TRawImage ReadPixels(HDC dc, const RECT& rect) {
    TPixelDib dib(NewPixelBuffer(rect.right - rect.left, rect.bottom - rect.top));
    if (dib.Width() > 0) BitBlt(dib.DC(), 0, 0, dib.Width(), dib.Height(), dc, rect.left, rect.top, SRCCOPY);
    return dib.Pixels();
}

}  // namespace vx
