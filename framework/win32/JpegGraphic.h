// TJPEGImage: a JPEG picture, decoded into a bitmap when read and written back as the bytes it was read from.
#pragma once

#include "framework/win32/Bitmap.h"

#include <vector>

namespace vx {

class TJPEGImage : public TGraphic {
    VX_CLASS(TJPEGImage, TGraphic)

    TJPEGImage() = default;
    TJPEGImage(const TJPEGImage&) = delete;
    TJPEGImage& operator=(const TJPEGImage&) = delete;

    bool Empty() const override { return bitmap_.Empty(); }
    int Width() const override { return bitmap_.Width(); }
    int Height() const override { return bitmap_.Height(); }

    // Raises EInvalidGraphic with the decoder's reason; the image keeps its old content then.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    // The decoded pixels (24 bits per pixel).
    const TBitmap& Bitmap() const { return bitmap_; }

    void Assign(const TPersistent* source) override;

protected:
    void Draw(TCanvas& canvas, const RECT& rect) override;
    // A TBitmap receives the decoded pixels.
    void AssignTo(TPersistent* dest) const override;

private:
    std::vector<uint8_t> data_;
    TBitmap bitmap_;
};

}  // namespace vx
