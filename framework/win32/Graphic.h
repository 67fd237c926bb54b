// What a TPicture holds and a canvas draws.
//
//   TGraphic     base of TBitmap, TJPEGImage and TIcon: size, transparency, streams
//   EResNotFound a bitmap or icon resource the module does not have
#pragma once

#include "framework/portable/RawImage.h"
#include "framework/win32/Canvas.h"

#include <vector>

namespace vx {

VX_EXCEPTION(EResNotFound, Exception);

class TStream;

class TGraphic : public TPersistent {
    VX_CLASS(TGraphic, TPersistent)

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Whether drawing leaves some pixels of the target untouched.
    virtual bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool value);

    // Reads the graphic from stream's position to its end; raises EInvalidGraphic for data it cannot read.
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) const = 0;
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName) const;

    // Streams the graphic with its holder's form as the binary property "Data".
    void DefineProperties(TFiler& filer) override;

    TNotifyEvent OnChange;

protected:
    friend class TCanvas;
    // Draws the graphic scaled to rect of canvas.
    virtual void Draw(TCanvas& canvas, const RECT& rect) = 0;
    void Changed();

private:
    bool transparent_ = false;
};

// The bytes from stream's position to its end.
std::vector<uint8_t> ReadToEnd(TStream& stream);

}  // namespace vx
