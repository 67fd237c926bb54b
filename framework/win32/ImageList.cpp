/*
 * Keeps a system image list of equally sized images with masks, holding its handle for the
 * component's life. Images come in as a bitmap with a mask, a bitmap with a transparent colour, an
 * icon or a bitmap resource. The bitmap paths meet in AddRaw, which blacks out the masked pixels
 * before handing both to the system. A form description stores either a resource name, loaded once
 * loading ends, or the images themselves as BMP pairs under "Bitmap", written by WriteImages and
 * read back by LoadImageData.
 */
#include "framework/win32/ImageList.h"

#include "framework/portable/BmpImage.h"
#include "framework/portable/ByteView.h"
#include "framework/portable/PixelOps.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Icon.h"

namespace vx {

namespace {

HIMAGELIST CreateList(int width, int height) {
    // Throws for a width or height of zero or less as well as when the system fails. Images are
    // 24-bit colour with a mask, and the list starts with room for 4 and grows by 4.
    HIMAGELIST list = width > 0 && height > 0 ? ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, 4, 4) : nullptr;
    if (!list) throw EInvalidGraphicOperation(Format("Cannot make an image list of %d x %d images", width, height));
    return list;
}

[[noreturn]] void Corrupt(const String& why) { throw EInvalidGraphic("Image list data is not valid: " + why); }
// Has the shape of the error callback ByteView is given; the first argument is ignored.
void CorruptData(const String&, const String& why) { Corrupt(why); }

void WriteU32(TStream& stream, uint32_t value) {
    uint8_t bytes[4];
    PutU32(bytes, value);
    stream.WriteBuffer(bytes, sizeof bytes);
}

void WriteBmp(TStream& stream, const TBitmap& bitmap) {
    const std::vector<uint8_t> bytes = EncodeBmp(bitmap.ToRawImage());
    WriteU32(stream, uint32_t(bytes.size()));
    stream.WriteBuffer(bytes.data(), bytes.size());
}

// Reads the image list data from the front, every length checked against the bytes left.
class TImageDataReader {
public:
    TImageDataReader(const uint8_t* data, size_t size)
        : data_(data, size, CorruptData, ByteView::Unnamed(), "it ends early") {}

    size_t Left() const { return data_.Size() - at_; }

    uint32_t U32() {
        const uint32_t value = data_.U32(at_);
        at_ += 4;
        return value;
    }

    TRawImage Bmp(int width, int height) {
        // The length is checked against the bytes left before the span is taken, and the size is
        // checked after decoding. Example: in a list of 16 x 16 images, a 32 x 16 BMP is refused.
        const uint32_t length = U32();
        if (length > Left()) Corrupt("an image runs past the end");
        TRawImage image = DecodeBmp(data_.Span(at_, length), length);
        at_ += length;
        if (image.Width != width || image.Height != height)
            Corrupt(Format("an image of %d x %d pixels in a list of %d x %d", image.Width, image.Height, width, height));
        return image;
    }

private:
    const ByteView data_;
    size_t at_ = 0;
};

}  // namespace

const TClassInfo& TImageList::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TImageList>("TImageList", TComponent::StaticClassInfo())
                                       .Property("Width", &TImageList::Width, &TImageList::SetWidth)
                                       .Property("Height", &TImageList::Height, &TImageList::SetHeight)
                                       .Property("MaskColor", &TImageList::MaskColor, &TImageList::SetMaskColor)
                                       .Property("ResourceName", &TImageList::ResourceName,
                                                 &TImageList::SetResourceName)
                                       .Creatable()
                                       .Build();
    return info;
}

// handle_ is made from the default 16 x 16 in the initializer list, so the component holds a list
// from construction on.
TImageList::TImageList(TComponent* owner) : TComponent(owner), handle_(CreateList(width_, height_)) {}

TImageList::~TImageList() { Destroying(); }

void TImageList::Changed() {
    if (OnChange) OnChange(this);
}

void TImageList::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    // CreateList throws before any field changes, so a refused size such as 0 keeps the old list
    // and size. Otherwise the new, empty list replaces the old one.
    handle_.Attach(CreateList(width, height));
    width_ = width;
    height_ = height;
    Changed();
}

int TImageList::Count() const { return ImageList_GetImageCount(handle_); }

void TImageList::CheckIndex(int index) const {
    // Example: with 3 images, indexes 0 to 2 pass, and 3 or -1 throw.
    if (index < 0 || index >= Count()) throw EListError(Format("Image list index out of bounds (%d)", index));
}

int TImageList::AddRaw(TRawImage image, const TMonoMask& mask) {
    // The system draws an image over the masked background, so what lies under the mask must be black.
    image = ConvertPixelFormat(image, 24);
    ClearMasked(image, mask);
    TBitmap pixels, monochrome;
    pixels.LoadFromRawImage(image);
    monochrome.LoadFromMask(mask);
    const int index = ImageList_Add(handle_, pixels.Handle(), monochrome.Handle());
    if (index < 0) throw EInvalidGraphicOperation("Cannot add the image to the image list");
    Changed();
    return index;
}

int TImageList::Add(TBitmap* image, TBitmap* mask) {
    if (!image || image->Empty()) throw EInvalidGraphicOperation("An empty image cannot join an image list");
    TRawImage pixels = image->ToRawImage();
    TMonoMask bits;
    // A mask bitmap counts as transparent where it is white. Without one, every mask bit is zero,
    // so no pixel is transparent.
    if (mask) {
        bits = MakeMask(mask->ToRawImage(), 0xFFFFFF);
    } else {
        bits.Width = pixels.Width;
        bits.Height = pixels.Height;
        bits.Bits.assign(bits.Stride() * size_t(bits.Height), 0);
    }
    return AddRaw(std::move(pixels), bits);
}

int TImageList::AddMasked(TBitmap* image, TColor colour) {
    if (!image || image->Empty()) throw EInvalidGraphicOperation("An empty image cannot join an image list");
    TRawImage pixels = image->ToRawImage();
    // System colours are resolved first, so clBtnFace masks whatever colour the system uses for it
    // now.
    const TMonoMask bits = MakeMask(pixels, ColorToRGB(colour));
    return AddRaw(std::move(pixels), bits);
}

int TImageList::AddIcon(TIcon* icon) {
    if (!icon || icon->Empty()) throw EInvalidGraphicOperation("An empty icon cannot join an image list");
    const int index = ImageList_AddIcon(handle_, icon->Handle());
    if (index < 0) throw EInvalidGraphicOperation("Cannot add the icon to the image list");
    Changed();
    return index;
}

void TImageList::Delete(int index) {
    CheckIndex(index);
    ImageList_Remove(handle_, index);
    Changed();
}

void TImageList::Clear() {
    // -1 removes every image; OnChange fires even when the list was already empty.
    ImageList_Remove(handle_, -1);
    Changed();
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) {
    CheckIndex(index);
    HDC dc = canvas->Handle();
    if (enabled) {
        ImageList_Draw(handle_, index, dc, x, y, ILD_NORMAL);
        return;
    }
    // Only the mask is used. The image's shape is painted in the button highlight colour one pixel
    // down and to the right, then in the button shadow colour over it at x, y, which gives the
    // embossed look. The DC's text and background colours are set so the mask's bits map to black
    // and white, and they are put back afterwards.
    TBitmap mask;
    GetMask(index, &mask);
    HDC maskDC = mask.Canvas()->Handle();
    // A monochrome source paints black bits in the text colour and white ones in the background colour.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0)), back = SetBkColor(dc, RGB(255, 255, 255));
    const struct {
        int Offset;
        TColor Colour;
    } layers[] = {{1, clBtnHighlight}, {0, clBtnShadow}};
    for (const auto& layer : layers) {
        TGdiBrush brush(CreateSolidBrush(ColorToRGB(layer.Colour)));
        TSelectObject select(dc, brush);
        // Raster operation 0xB8074A: the brush where the mask is black, the destination where it is white.
        BitBlt(dc, x + layer.Offset, y + layer.Offset, width_, height_, maskDC, 0, 0, 0x00B8074A);
    }
    SetTextColor(dc, text);
    SetBkColor(dc, back);
}

void TImageList::GetBitmap(int index, TBitmap* image) {
    CheckIndex(index);
    // Drawn into a new bitmap of the list's size and handed over with Assign, so image takes that
    // size.
    TBitmap result(width_, height_);
    ImageList_Draw(handle_, index, result.Canvas()->Handle(), 0, 0, ILD_NORMAL);
    image->Assign(&result);
}

void TImageList::GetMask(int index, TBitmap* mask) {
    CheckIndex(index);
    TBitmap result(width_, height_);
    HDC dc = result.Canvas()->Handle();
    // Filled white first, so every pixel the mask does not paint black stays white. The result is
    // then reduced to 1 bit per pixel.
    PatBlt(dc, 0, 0, width_, height_, WHITENESS);
    ImageList_Draw(handle_, index, dc, 0, 0, ILD_MASK);
    result.SetPixelFormat(pf1bit);
    mask->Assign(&result);
}

void TImageList::LoadFromResourceName(HINSTANCE instance, const String& name, TColor colour) {
    TBitmap strip;
    strip.LoadFromResourceName(instance, name);
    AddMasked(&strip, colour);
}

void TImageList::SetResourceName(const String& value) {
    resourceName_ = value;
    // While a form description loads, the resource waits for Loaded, so a MaskColor read after
    // ResourceName still applies. SetMaskColor on its own does not reload.
    if (!InState(csLoading)) LoadResource();
}

void TImageList::LoadResource() {
    Clear();
    if (!resourceName_.empty()) LoadFromResourceName(GetModuleHandleW(nullptr), resourceName_, maskColor_);
}

void TImageList::Loaded() {
    TComponent::Loaded();
    if (!resourceName_.empty()) LoadResource();
}

void TImageList::DefineProperties(TFiler& filer) {
    // Images are stored only when the list has some and no resource name, because a named resource
    // is loaded again from the program.
    filer.DefineBinaryProperty(
        "Bitmap", [this](TStream& stream) { ReadImages(stream); }, [this](TStream& stream) { WriteImages(stream); },
        Count() > 0 && resourceName_.empty());
}

void TImageList::ReadImages(TStream& stream) {
    const std::vector<uint8_t> bytes = ReadToEnd(stream);
    LoadImageData(bytes.data(), bytes.size());
}

void TImageList::LoadImageData(const uint8_t* data, size_t size) {
    TImageDataReader reader(data, size);
    const uint32_t count = reader.U32();
    // Each image needs at least two 4-byte lengths, so 8 bytes. Example: 20 bytes left allow at
    // most 2 images, and a larger count is refused before the loop starts.
    if (count > reader.Left() / 8) Corrupt("it counts more images than it holds");
    std::vector<std::pair<TRawImage, TMonoMask>> images;
    for (uint32_t i = 0; i < count; ++i) {
        TRawImage image = reader.Bmp(width_, height_);
        const TRawImage mask = reader.Bmp(width_, height_);
        // GetMask writes masks white where transparent, so white is the mask colour here, and a
        // saved list reads back with the same transparency.
        images.emplace_back(std::move(image), MakeMask(mask, 0xFFFFFF));
    }
    if (reader.Left() != 0) Corrupt("bytes follow the last image");
    // Every image is read and checked before Clear, so corrupt data raises while the old images
    // are still in place.
    Clear();
    for (auto& [image, mask] : images) AddRaw(std::move(image), mask);
}

void TImageList::WriteImages(TStream& stream) {
    // For each image, the picture from GetBitmap and then the mask from GetMask, each as a length
    // and a BMP file, in the order LoadImageData reads them.
    WriteU32(stream, uint32_t(Count()));
    for (int i = 0; i < Count(); ++i) {
        TBitmap image, mask;
        GetBitmap(i, &image);
        GetMask(i, &mask);
        WriteBmp(stream, image);
        WriteBmp(stream, mask);
    }
}

}  // namespace vx
