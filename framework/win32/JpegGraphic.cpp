/*
 * Decodes JPEG bytes into a bitmap used for drawing and keeps the bytes to write back unchanged
 * when saving. Assign copies both the bitmap and the bytes.
 */
#include "framework/win32/JpegGraphic.h"

#include "framework/portable/JpegImage.h"
#include "framework/portable/Streams.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

const TClassInfo& TJPEGImage::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TJPEGImage>("TJPEGImage", TGraphic::StaticClassInfo()).Build();
    return info;
}

void TJPEGImage::LoadFromStream(TStream& stream) {
    std::vector<uint8_t> data = ReadToEnd(stream);
    // Decoding comes before any member changes, so a file that fails to decode leaves the old
    // picture.
    const TRawImage image = DecodeJpeg(data.data(), data.size());
    bitmap_.LoadFromRawImage(image);
    data_ = std::move(data);
    Changed();
}

void TJPEGImage::SaveToStream(TStream& stream) const {
    // An image that was never loaded writes nothing.
    if (!data_.empty()) stream.WriteBuffer(data_.data(), data_.size());
}

void TJPEGImage::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TJPEGImage*>(source);
    if (!other) {
        TGraphic::Assign(source);
        return;
    }
    // Self-assignment is skipped, which also saves a needless OnChange.
    if (other == this) return;
    bitmap_.Assign(&other->bitmap_);
    data_ = other->data_;
    Changed();
}

void TJPEGImage::Draw(TCanvas& canvas, const RECT& rect) { canvas.StretchDraw(rect, &bitmap_); }

void TJPEGImage::AssignTo(TPersistent* dest) const {
    // Only a TBitmap receives the decoded pixels; other targets go to TGraphic.
    if (auto* bitmap = dynamic_cast<TBitmap*>(dest)) bitmap->Assign(&bitmap_);
    else TGraphic::AssignTo(dest);
}

}  // namespace vx
