// TImageList: equally sized images with masks in a system image list, which tool bars and menus draw from.
#pragma once

#include "framework/portable/Component.h"
#include "framework/win32/Bitmap.h"

#include <commctrl.h>

namespace vx {

class TIcon;

namespace detail {
struct DestroyImageList {
    static void Release(HIMAGELIST handle) { ImageList_Destroy(handle); }
};
}  // namespace detail
using TImageListHandle = TGdiHandle<HIMAGELIST, detail::DestroyImageList, true>;

class TImageList : public TComponent {
    VX_CLASS(TImageList, TComponent)

    explicit TImageList(TComponent* owner);
    ~TImageList() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list.
    void SetWidth(int value) { SetSize(value, height_); }
    void SetHeight(int value) { SetSize(width_, value); }
    void SetSize(int width, int height);

    int Count() const;
    // The system image list, owned by this component; a tool bar may use it while the component lives.
    HIMAGELIST Handle() const { return handle_; }

    // Adds image, which may hold several images side by side; mask is white
    // where the image is transparent (nullptr: nowhere). Answers the index of the first.
    int Add(TBitmap* image, TBitmap* mask);
    // As Add, with the pixels of colour transparent.
    int AddMasked(TBitmap* image, TColor colour);
    int AddIcon(TIcon* icon);
    void Delete(int index);
    void Clear();

    // A disabled image is drawn embossed, in the shadow and highlight colours of buttons.
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true);
    // The image of index, black where it is transparent.
    void GetBitmap(int index, TBitmap* image);
    // The pf1bit mask of index, white where the image is transparent.
    void GetMask(int index, TBitmap* mask);

    // Adds the images side by side in a bitmap resource, transparent where it has colour.
    void LoadFromResourceName(HINSTANCE instance, const String& name, TColor colour);
    // A form description may name a bitmap resource of the program instead of storing the images.
    const String& ResourceName() const { return resourceName_; }
    void SetResourceName(const String& value);
    // The transparent colour of that resource; clFuchsia unless set.
    TColor MaskColor() const { return maskColor_; }
    void SetMaskColor(TColor value) { maskColor_ = value; }

    void Loaded() override;
    // "Bitmap": a 32-bit image count, then per image a 32-bit length and a
    // BMP file of the image, then the same for its mask (all little-endian).
    void DefineProperties(TFiler& filer) override;

    TNotifyEvent OnChange;

private:
    int AddRaw(TRawImage image, const TMonoMask& mask);
    void LoadImageData(const uint8_t* data, size_t size);
    void CheckIndex(int index) const;
    void ReadImages(TStream& stream);
    void WriteImages(TStream& stream);
    void LoadResource();
    void Changed();

    int width_ = 16, height_ = 16;
    TImageListHandle handle_;
    String resourceName_;
    TColor maskColor_ = clFuchsia;
};

}  // namespace vx
