// Further controls and the timer.
//
//   TPanel   a container with raised or lowered bevels and a caption
//   TBevel   a framed box or line (graphic control)
//   TImage   shows a picture (graphic control)
//   TTimer   calls OnTimer every Interval milliseconds
#pragma once

#include "framework/win32/Controls.h"
#include "framework/win32/Picture.h"
#include "framework/win32/StdCtrls.h"

namespace vx {

// bvSpace takes up room like the other bevels but draws no edge.
enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };
extern const TEnumInfo PanelBevelInfo, BevelShapeInfo, BevelStyleInfo;

// A windowed container whose bevels narrow the area given to its children and whose caption is
// drawn inside them.
class TPanel : public TWinControl {
    VX_CLASS(TPanel, TWinControl)

    explicit TPanel(TComponent* owner);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value) { bevelOuter_ = value, Invalidate(); }
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel value) { bevelInner_ = value, Invalidate(); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value) { bevelWidth_ = value, Invalidate(); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value) { alignment_ = value, Invalidate(); }
    // The client rectangle minus BevelSize on every side.
    RECT ClientRect() const override;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    // Called from WM_PAINT with the paint DC, before the child controls are painted. It draws the
    // face, the bevels and the caption.
    virtual void Paint(HDC dc);
    // Drawn over the child controls that have no window (a focus mark).
    virtual void PaintOverControls(HDC) {}

private:
    int BevelSize() const;
    // By default a panel has one raised outer bevel, 1 pixel wide.
    TPanelBevel bevelOuter_ = bvRaised;
    TPanelBevel bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    TAlignment alignment_ = taCenter;
};

// Has no window of its own and draws on its parent through Canvas().
class TBevel : public TGraphicControl {
    VX_CLASS(TBevel, TGraphicControl)

    explicit TBevel(TComponent* owner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape value) { shape_ = value, Invalidate(); }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle value) { style_ = value, Invalidate(); }

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

class TImage : public TGraphicControl {
    VX_CLASS(TImage, TGraphicControl)

    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture* Picture() const { return picture_.get(); }
    // Assign copies into the image's own picture, so the caller keeps ownership of value.
    void SetPicture(TPicture* value) { picture_->Assign(value); }
    bool Center() const { return center_; }
    void SetCenter(bool value) { center_ = value, Invalidate(); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { stretch_ = value, Invalidate(); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

protected:
    void Paint() override;

private:
    void PictureChanged();
    // Created in the constructor and never replaced, so Picture() never answers null.
    std::unique_ptr<TPicture> picture_;
    bool center_ = false;
    bool stretch_ = false;
    bool autoSize_ = false;
    bool transparent_ = false;
};

// A fresh timer does not run until SetEnabled, SetInterval or Loaded calls Update.
class TTimer : public TComponent {
    VX_CLASS(TTimer, TComponent)

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    int Interval() const { return interval_; }
    void SetInterval(int value);

    // Called with the timer itself as the sender.
    TNotifyEvent OnTimer;

protected:
    void Loaded() override;

private:
    void Update();
    bool enabled_ = true;
    // Milliseconds. It is passed to SetTimer only when positive.
    int interval_ = 1000;
    // Holds the id SetTimer returned, or 0 while no timer runs.
    UINT_PTR id_ = 0;
};

void RegisterExtControls();

}  // namespace vx
