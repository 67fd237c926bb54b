/*
 * TBitmap keeps its pixels in a DIB section whose memory it reads and writes directly, and it
 * makes a TBitmapCanvas on demand that selects that section into a memory DC. Every pixel change
 * is built by MakeDib or MaskDib and installed by Replace, which first takes the section back out
 * of the canvas's DC and drops the cached mask. Resizing, format conversion, streaming, resources
 * and handle loading all pass through a 24- or 32-bit TRawImage and Store. Transparent drawing
 * makes a monochrome mask of the transparent colour and hands both bitmaps to MaskBlt.
 */
#include "framework/win32/Bitmap.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/BmpImage.h"
#include "framework/portable/PixelOps.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

#include <algorithm>
#include <cstring>

namespace vx {

// The identifiers are in the same order as the enumerators, because a property's ordinal value is
// used as the index into this list.
const TEnumInfo PixelFormatInfo{"TPixelFormat", {"pf1bit", "pf24bit", "pf32bit"}};
const TEnumInfo TransparentModeInfo{"TTransparentMode", {"tmAuto", "tmFixed"}};

namespace {

// pf1bit gives 1, pf24bit gives 24, and any other value gives 32.
int BitsOf(TPixelFormat format) { return format == pf1bit ? 1 : format == pf24bit ? 24 : 32; }

size_t RowBytes(int width, TPixelFormat format) {
    // Rows are padded to whole 32-bit words. Example: width 10 at 24 bits is 240 bits, (240 + 31)
    // / 32 = 8 words, so 32 bytes; at 1 bit it is (10 + 31) / 32 = 1 word, so 4 bytes.
    return (static_cast<size_t>(width) * BitsOf(format) + 31) / 32 * 4;
}

}  // namespace

// ---- the canvas of a bitmap ---------------------------------------------

// Draws on a memory DC holding the bitmap. The bitmap takes the DC back
// whenever it replaces its pixels or hands its handle out, because a bitmap
// selected into one DC can be neither deleted nor selected into another.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
    // Puts the DC's original bitmap back before the DC is freed.
    ~TBitmapCanvas() override { ReleaseBitmap(); }

    // The canvas drops its handle first, then the DC gets its previous bitmap back so the DIB is
    // no longer selected, then the DC is deleted; once memoryDC_ is empty, further calls do
    // nothing.
    void ReleaseBitmap() {
        if (!memoryDC_) return;
        ReleaseHandle();
        if (previous_) SelectObject(memoryDC_, previous_);
        previous_ = nullptr;
        memoryDC_.Reset();
    }

protected:
    // The DC is compatible with the screen (nullptr). If it cannot be made, no handle is set. An
    // empty bitmap has no handle_, so nothing is selected and previous_ stays nullptr.
    void CreateHandle() override {
        memoryDC_.Attach(CreateCompatibleDC(nullptr));
        if (!memoryDC_) return;
        // SelectObject returns the bitmap the DC held before; it is kept so that ReleaseBitmap can
        // select it again.
        if (bitmap_.handle_) previous_ = SelectObject(memoryDC_, bitmap_.handle_);
        SetHandle(memoryDC_);
    }

private:
    TBitmap& bitmap_;
    TGdiDC memoryDC_;
    HGDIOBJ previous_ = nullptr;
};

// ---- TBitmap ------------------------------------------------------------

struct TBitmap::TDib {
    // Owns the section; Bits points into that section's memory and is only valid while this handle
    // lives.
    TGdiBitmap Handle;
    uint8_t* Bits = nullptr;
    int Width = 0, Height = 0;
    TPixelFormat Format = pf24bit;
};

const TClassInfo& TBitmap::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TBitmap>("TBitmap", TGraphic::StaticClassInfo())
            .Property("Width", &TBitmap::Width, &TBitmap::SetWidth)
            .Property("Height", &TBitmap::Height, &TBitmap::SetHeight)
            .Enum("PixelFormat", PixelFormatInfo, &TBitmap::PixelFormat, &TBitmap::SetPixelFormat)
            .Property("Transparent", &TBitmap::Transparent, &TBitmap::SetTransparent)
            .Property("TransparentColor", &TBitmap::TransparentColor, &TBitmap::SetTransparentColor)
            .Enum("TransparentMode", TransparentModeInfo, &TBitmap::TransparentMode, &TBitmap::SetTransparentMode)
            .Build();
    return info;
}

TBitmap::TBitmap() = default;

// A negative size throws from MakeDib before anything is installed.
TBitmap::TBitmap(int width, int height, TPixelFormat format) { Replace(MakeDib(width, height, format)); }

// Dropped at the start of the destructor, so the canvas deselects the DIB while handle_ still
// holds it; the canvas also refers back to this bitmap.
TBitmap::~TBitmap() { canvas_.reset(); }

TBitmap::TDib TBitmap::MakeDib(int width, int height, TPixelFormat format) {
    // Zero width or height yields a TDib with no handle and null Bits, which Empty() and ScanLine
    // treat as an empty bitmap.
    if (width < 0 || height < 0) throw EInvalidGraphicOperation(Format("Invalid bitmap size %d x %d", width, height));
    TDib dib;
    dib.Width = width;
    dib.Height = height;
    dib.Format = format;
    if (width == 0 || height == 0) return dib;
    // The header is followed by a two-entry colour table, laid out as BITMAPINFO expects. Only the
    // 1-bit format uses the table: entry 0 stays zeroed (black) and entry 1 is set to white.
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colours[2];  // of pf1bit: black, white
    } info{};
    info.Header.biSize = sizeof info.Header;
    info.Header.biWidth = width;
    // A negative height makes the section top-down, so ScanLine(0) is the first row in memory.
    info.Header.biHeight = -height;  // rows top-down, as in TRawImage
    info.Header.biPlanes = 1;
    info.Header.biBitCount = WORD(BitsOf(format));
    info.Header.biCompression = BI_RGB;
    info.Colours[1] = RGBQUAD{255, 255, 255, 0};
    void* bits = nullptr;
    // With no file mapping, the system allocates the pixel memory and returns its address in bits.
    dib.Handle.Attach(
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib.Handle) throw EInvalidGraphicOperation(Format("Cannot make a bitmap of %d x %d pixels", width, height));
    dib.Bits = static_cast<uint8_t*>(bits);
    return dib;
}

TBitmap::TDib TBitmap::MaskDib(const TMonoMask& mask) {
    TDib dib = MakeDib(mask.Width, mask.Height, pf1bit);
    // The mask's rows are copied as one block, so they line up only when mask.Stride() matches the
    // padded row size of a 1-bit DIB.
    if (dib.Bits) std::memcpy(dib.Bits, mask.Bits.data(), mask.Stride() * size_t(mask.Height));
    return dib;
}

// The old DIB is freed when handle_ is overwritten, and a bitmap still selected into the canvas's
// DC cannot be deleted, so the canvas lets go first. The cached mask describes the old pixels, so
// it is dropped. Changed comes last, so listeners see the new size and format.
void TBitmap::Replace(TDib&& dib) {
    if (canvas_) canvas_->ReleaseBitmap();
    mask_.Reset();
    handle_ = std::move(dib.Handle);
    bits_ = dib.Bits;
    width_ = dib.Width;
    height_ = dib.Height;
    format_ = dib.Format;
    Changed();
}

// For pf1bit, MakeMask is asked about pure white, so only white pixels become set bits, which is
// the monochrome rule that SetPixelFormat documents.
void TBitmap::Store(const TRawImage& image, TPixelFormat format) {
    if (format == pf1bit) {
        LoadFromMask(MakeMask(image, 0xFFFFFF));
        return;
    }
    const int bits = BitsOf(format);
    TRawImage converted;
    // converted is filled only when the depth differs, and source refers either to it or to image;
    // both outlive the copy below.
    const TRawImage& source = image.BitsPerPixel == bits ? image : (converted = ConvertPixelFormat(image, bits));
    TDib dib = MakeDib(source.Width, source.Height, format);
    if (dib.Bits) std::memcpy(dib.Bits, source.Pixels.data(), source.Stride() * size_t(source.Height));
    Replace(std::move(dib));
}

void TBitmap::LoadFromMask(const TMonoMask& mask) {
    // The bit buffer must cover Stride() times Height bytes before MaskDib copies that many bytes.
    if (mask.Width < 0 || mask.Height < 0 || mask.Bits.size() < mask.Stride() * size_t(mask.Height))
        throw EInvalidGraphic("The mask does not fit its size");
    Replace(MaskDib(mask));
}

void TBitmap::SetSize(int width, int height) {
    // An unchanged size returns before any conversion, so no Changed is raised.
    if (width == width_ && height == height_) return;
    if (width < 0 || height < 0) throw EInvalidGraphicOperation(Format("Invalid bitmap size %d x %d", width, height));
    // Example: going from 4x3 to 2x5 copies 2 pixels from each of the first 3 rows; rows 3 and 4
    // stay as Allocate left them. A pf1bit bitmap is expanded to 24 bits here and is masked again
    // by Store.
    const TRawImage old = ToRawImage();
    TRawImage resized;
    resized.Allocate(width, height, old.BitsPerPixel);
    const size_t shared = size_t(std::min(width, old.Width)) * old.BytesPerPixel();
    for (int y = 0; y < std::min(height, old.Height); ++y) std::memcpy(resized.Row(y), old.Row(y), shared);
    Store(resized, format_);
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
    // Store converts the current pixels to the new depth and replaces the section.
    if (value != format_) Store(ToRawImage(), value);
}

uint8_t* TBitmap::ScanLine(int row) {
    // The non-const overload reuses the const one's range check and flush.
    return const_cast<uint8_t*>(static_cast<const TBitmap*>(this)->ScanLine(row));
}

const uint8_t* TBitmap::ScanLine(int row) const {
    // An empty bitmap has no bits, so every row is out of range. GdiFlush finishes any GDI drawing
    // still queued on the canvas before the memory is touched directly.
    if (row < 0 || row >= height_ || !bits_) throw EInvalidGraphicOperation("Scan line index out of range");
    GdiFlush();
    return bits_ + size_t(row) * ScanLineSize();
}

size_t TBitmap::ScanLineSize() const { return RowBytes(width_, format_); }

TCanvas* TBitmap::Canvas() {
    // Created on first use and kept until the bitmap is destroyed; Replace and Handle use it to
    // take the DIB back.
    if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
    return canvas_.get();
}

HBITMAP TBitmap::Handle() {
    // The canvas selects the current handle_ again the next time it makes its DC.
    if (canvas_) canvas_->ReleaseBitmap();
    return handle_;
}

TColor TBitmap::TransparentColor() const {
    // tmFixed returns the stored colour as it is, including clNone if none was ever set.
    if (transparentMode_ == tmFixed) return transparentColor_;
    if (Empty()) return clNone;
    // Rows are top-down, so the last row is the bottom one, and its first pixel is the bottom-left
    // pixel.
    const uint8_t* row = ScanLine(height_ - 1);
    if (format_ == pf1bit) return (row[0] & 0x80) ? clWhite : clBlack;
    // Bytes are blue, green, red; for example B=0x10, G=0x20, R=0x30 gives TColor 0x102030.
    return TColor(row[2] | row[1] << 8 | row[0] << 16);
}

void TBitmap::SetTransparentColor(TColor value) {
    transparentColor_ = value;
    transparentMode_ = tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
    // Unchanged modes raise no Changed.
    if (value == transparentMode_) return;
    transparentMode_ = value;
    Changed();
}

// ColorToRGB turns the colour into a plain RGB value before MakeMask compares pixels with it.
void TBitmap::Mask(TColor colour) { LoadFromMask(MakeMask(ToRawImage(), ColorToRGB(colour))); }

HBITMAP TBitmap::MaskHandle() {
    // Built again from the current pixels on every call. The handle belongs to mask_, which is
    // replaced by the next call and cleared by Replace.
    mask_ = std::move(MaskDib(MakeMask(ToRawImage(), ColorToRGB(TransparentColor()))).Handle);
    return mask_;
}

void TBitmap::Assign(const TPersistent* source) {
    if (!source) {
        // Assigning nullptr empties the bitmap but keeps its pixel format.
        Replace(MakeDib(0, 0, format_));
        return;
    }
    auto* other = dynamic_cast<const TBitmap*>(source);
    if (!other) {
        TGraphic::Assign(source);
        return;
    }
    // Assigning the bitmap to itself changes nothing.
    if (other == this) return;
    // Pixels and format are copied first; the transparency settings follow directly, and the
    // Transparent flag goes through its setter.
    Store(other->ToRawImage(), other->format_);
    transparentColor_ = other->transparentColor_;
    transparentMode_ = other->transparentMode_;
    SetTransparent(other->Transparent());
}

void TBitmap::LoadFromStream(TStream& stream) {
    // Reads the rest of the stream. An empty remainder empties the bitmap; otherwise DecodeBmp's
    // image is checked by LoadFromRawImage.
    const std::vector<uint8_t> bytes = ReadToEnd(stream);
    if (bytes.empty()) Replace(MakeDib(0, 0, format_));
    else LoadFromRawImage(DecodeBmp(bytes.data(), bytes.size()));
}

void TBitmap::SaveToStream(TStream& stream) const {
    if (Empty()) return;
    const std::vector<uint8_t> bytes = EncodeBmp(ToRawImage());
    stream.WriteBuffer(bytes.data(), bytes.size());
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const String& name) {
    // The TGdiBitmap owns the loaded handle, so it is freed once its pixels have been copied.
    TGdiBitmap loaded(static_cast<HBITMAP>(
        LoadImageW(instance, AnsiToWide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!loaded) throw EResNotFound(Format("Resource %s not found", name));
    LoadFromHandle(loaded);
}

void TBitmap::LoadFromHandle(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) throw EInvalidGraphic("Invalid bitmap handle");
    TRawImage image;
    // 32-bit sources are read at 32 bits and every other depth at 24; a negative (top-down)
    // bmHeight is made positive.
    image.Allocate(info.bmWidth, std::abs(info.bmHeight), info.bmBitsPixel == 32 ? 32 : 24);
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = image.Width;
    request.bmiHeader.biHeight = -image.Height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = WORD(image.BitsPerPixel);
    request.bmiHeader.biCompression = BI_RGB;
    // GetDIBits is given a screen DC and returns the number of scan lines it copied, so anything
    // short of the full height throws.
    TWindowDC screen(nullptr);
    if (!image.Empty() && GetDIBits(screen, bitmap, 0, UINT(image.Height), image.Pixels.data(), &request,
                                    DIB_RGB_COLORS) != image.Height)
        throw EInvalidGraphic("Cannot read the pixels of the bitmap");
    LoadFromRawImage(image);
}

TRawImage TBitmap::ToRawImage() const {
    TRawImage image;
    // pf1bit has no raw depth of its own, so it is expanded to 24 bits.
    image.Allocate(width_, height_, format_ == pf32bit ? 32 : 24);
    if (Empty()) return image;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = ScanLine(y);
        if (format_ != pf1bit) {
            std::memcpy(image.Row(y), row, image.Stride());
            continue;
        }
        // Example: pixel 10 is in byte 1 at bit 0x80 >> 2 = 0x20; a set bit writes 0xFF to blue,
        // green and red (white), and a clear bit writes 0 (black).
        for (int x = 0; x < width_; ++x)
            std::memset(image.Pixel(x, y), (row[x / 8] & (0x80 >> (x % 8))) ? 0xFF : 0, 3);
    }
    return image;
}

void TBitmap::LoadFromRawImage(const TRawImage& image) {
    // Only 24- and 32-bit images are accepted, and the pixel buffer must cover Stride() times
    // Height bytes before Store copies from it.
    if ((image.BitsPerPixel != 24 && image.BitsPerPixel != 32) || image.Width < 0 || image.Height < 0 ||
        image.Pixels.size() < image.Stride() * size_t(image.Height))
        throw EInvalidGraphic("The pixel buffer does not fit its size and format");
    Store(image, image.BitsPerPixel == 32 ? pf32bit : pf24bit);
}

void TBitmap::Draw(TCanvas& canvas, const RECT& rect) {
    // Without transparency, the whole bitmap is copied from its own canvas into rect.
    if (Transparent()) DrawTransparent(canvas, rect);
    else canvas.CopyRect(rect, *Canvas(), RECT{0, 0, width_, height_});
}

void TBitmap::DrawTransparent(TCanvas& canvas, const RECT& rect) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    // Example: a 16x16 bitmap drawn into a 32x32 rect makes a 32x32 copy with this bitmap's
    // transparent colour fixed, then draws that copy. Its size now matches the rect, so the
    // recursion stops after one level. pf1bit is scaled as pf24bit.
    if (width != width_ || height != height_) {
        // Stretched first, keeping colours exact, so the mask is made at the target size.
        TBitmap scaled(width, height, format_ == pf32bit ? pf32bit : pf24bit);
        scaled.Canvas()->CopyRect(RECT{0, 0, width, height}, *Canvas(), RECT{0, 0, width_, height_});
        scaled.SetTransparentColor(TransparentColor());
        scaled.DrawTransparent(canvas, rect);
        return;
    }
    // The mask has the same size as the bitmap, which at this point equals the target rect.
    HBITMAP mask = MaskHandle();
    // Where the mask is white the destination stays (raster operation 0xAA0029), elsewhere the bitmap is copied.
    MaskBlt(canvas.Handle(), rect.left, rect.top, width, height, Canvas()->Handle(), 0, 0, mask, 0, 0,
            MAKEROP4(0x00AA0029, SRCCOPY));
}

}  // namespace vx
