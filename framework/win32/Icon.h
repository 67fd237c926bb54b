// TIcon: a Windows icon, from an icon file (.ico) or from the program's resources.
#pragma once

#include "framework/win32/Graphic.h"

#include <vector>

namespace vx {

class TIcon : public TGraphic {
    VX_CLASS(TIcon, TGraphic)

    TIcon() = default;
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    bool Empty() const override { return !handle_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Transparent() const override { return true; }

    // Owned by the icon; nullptr while empty.
    HICON Handle() const { return handle_; }
    // Takes over icon: the TIcon destroys it.
    void SetHandle(HICON icon);

    // The image of the file nearest to the system's icon size; raises EInvalidGraphic naming the fault.
    void LoadFromStream(TStream& stream) override;
    // The icon file it was read from; raises EInvalidGraphic for an icon that came from a handle or a resource.
    void SaveToStream(TStream& stream) const override;
    // At the system's icon size; raises EResNotFound when instance has no icon of that name.
    void LoadFromResourceName(HINSTANCE instance, const String& name);

    // Takes a copy of a TIcon; nullptr empties this one.
    void Assign(const TPersistent* source) override;

protected:
    void Draw(TCanvas& canvas, const RECT& rect) override;

private:
    void Take(HICON icon, std::vector<uint8_t> data);

    TGdiIcon handle_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace vx
