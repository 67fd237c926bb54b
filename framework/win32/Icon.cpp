/*
 * Holds an icon handle, its size and, when read from a file, the file's bytes. Every way of
 * filling it ends in Take, which replaces handle, size and bytes together and then tells the
 * listeners. Only an icon read by LoadFromStream keeps bytes. So only such an icon can be saved,
 * and it is saved as the whole file it came from.
 */
#include "framework/win32/Icon.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/IconFile.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

namespace {

SIZE IconSize(HICON icon) {
    ICONINFO info{};
    // GetIconInfo hands over copies of the icon's bitmaps, which the caller must delete. They are
    // held as TGdiBitmap for the rest of the function. Every icon has a mask, so the mask is
    // measured. Example: a 32 x 32 monochrome icon has a 32 x 64 mask, giving 32 x 32.
    if (!icon || !GetIconInfo(icon, &info)) return SIZE{0, 0};
    TGdiBitmap colour(info.hbmColor), mask(info.hbmMask);
    BITMAP bitmap{};
    GetObjectW(mask, sizeof bitmap, &bitmap);
    // Without a colour bitmap the mask holds the AND and XOR halves one above the other.
    return SIZE{bitmap.bmWidth, colour ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

}  // namespace

const TClassInfo& TIcon::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TIcon>("TIcon", TGraphic::StaticClassInfo()).Build();
    return info;
}

void TIcon::Take(HICON icon, std::vector<uint8_t> data) {
    // The size is read from the new icon before Attach, and Changed runs only after every field is
    // set.
    const SIZE size = IconSize(icon);
    handle_.Attach(icon);
    width_ = size.cx;
    height_ = size.cy;
    data_ = std::move(data);
    Changed();
}

void TIcon::SetHandle(HICON icon) { Take(icon, {}); }

void TIcon::LoadFromStream(TStream& stream) {
    std::vector<uint8_t> data = ReadToEnd(stream);
    const std::vector<TIconEntry> entries = ReadIconDirectory(data.data(), data.size());
    const TIconEntry& entry =
        entries[PickIcon(entries, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON))];
    // 0x00030000 is the format version CreateIconFromResourceEx expects, and the image is built at
    // the chosen entry's own size. A failure throws before Take, so the old icon stays.
    HICON icon = CreateIconFromResourceEx(data.data() + entry.Offset, DWORD(entry.Size), TRUE, 0x00030000,
                                          entry.Width, entry.Height, LR_DEFAULTCOLOR);
    if (!icon) throw EInvalidGraphic(Format("Icon image is not valid: the %d x %d image cannot be read",
                                            entry.Width, entry.Height));
    Take(icon, std::move(data));
}

void TIcon::SaveToStream(TStream& stream) const {
    if (Empty()) return;
    if (data_.empty()) throw EInvalidGraphic("An icon made from a handle or a resource cannot be saved");
    stream.WriteBuffer(data_.data(), data_.size());
}

void TIcon::LoadFromResourceName(HINSTANCE instance, const String& name) {
    // With 0, 0 and LR_DEFAULTSIZE the icon is loaded at the system's icon size. It keeps no
    // bytes, so it cannot be saved.
    HICON icon = static_cast<HICON>(LoadImageW(instance, AnsiToWide(name).c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (!icon) throw EResNotFound(Format("Resource %s not found", name));
    Take(icon, {});
}

void TIcon::Assign(const TPersistent* source) {
    if (!source) {
        Take(nullptr, {});
        return;
    }
    auto* other = dynamic_cast<const TIcon*>(source);
    if (!other) {
        TGraphic::Assign(source);
        return;
    }
    if (other == this) return;
    // CopyIcon gives this icon its own handle to destroy, and the bytes are copied so the copy can
    // be saved too.
    Take(other->handle_ ? CopyIcon(other->handle_) : nullptr, other->data_);
}

void TIcon::Draw(TCanvas& canvas, const RECT& rect) {
    DrawIconEx(canvas.Handle(), rect.left, rect.top, handle_, rect.right - rect.left, rect.bottom - rect.top, 0,
               nullptr, DI_NORMAL);
}

}  // namespace vx
