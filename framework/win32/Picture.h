// TPicture: holds one graphic of any kind (bitmap, JPEG image, icon) and tells its holder when it changes.
#pragma once

#include "framework/win32/Graphic.h"

#include <memory>

namespace vx {

class TBitmap;
class TIcon;

class TPicture : public TPersistent {
    VX_CLASS(TPicture, TPersistent)

    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // nullptr while empty.
    TGraphic* Graphic() const { return graphic_.get(); }
    // Holds a copy of value; nullptr empties the picture.
    void SetGraphic(TGraphic* value);
    // The graphic as a bitmap; a picture holding anything else gets an empty bitmap instead.
    TBitmap* Bitmap();
    // The graphic as an icon, in the same way.
    TIcon* Icon();

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // The kind is told by the content (BMP, JPEG or icon file); raises EInvalidGraphic for any other.
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const String& fileName);
    // The graphic in its own format; nothing for an empty picture.
    void SaveToStream(TStream& stream) const;
    void SaveToFile(const String& fileName) const;

    // Takes a copy of a TPicture's or a TGraphic's content; nullptr empties the picture.
    void Assign(const TPersistent* source) override;
    // "Data": the graphic's class name (a length byte, then the name) followed by the graphic's own stream.
    void DefineProperties(TFiler& filer) override;

    TNotifyEvent OnChange;

protected:
    // A TGraphic receives a copy of the held graphic.
    void AssignTo(TPersistent* dest) const override;

private:
    void Hold(std::unique_ptr<TGraphic> graphic);
    void ReadData(TStream& stream);
    void WriteData(TStream& stream) const;
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace vx
