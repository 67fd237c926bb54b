// Controls: the visual components that stand on a form.
//
//   TControl     position, size, caption, hint, visibility, font, colour
//   TWinControl  a control with its own window: creation parameters, the
//                window procedure chain (WindowProc), child controls
#pragma once

#include "framework/portable/Component.h"
#include "framework/portable/Events.h"
#include "framework/win32/Graphics.h"
#include "framework/win32/Messages.h"

#include <vector>

namespace vx {

class TWinControl;

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
extern const TEnumInfo BiDiModeInfo;

class TControl : public TComponent {
    VX_CLASS(TControl, TComponent)

    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    virtual void SetBounds(int left, int top, int width, int height);

    String Caption() const { return GetText(); }
    void SetCaption(const String& value) { SetText(value); }
    const String& Hint() const { return hint_; }
    void SetHint(const String& value) { hint_ = value; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value) { showHint_ = value; }
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool value);
    TColor Color() const { return color_; }
    virtual void SetColor(TColor value);
    TFont* Font() const { return font_; }
    void SetFont(TFont* value) { font_->Assign(value); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value) { parentFont_ = value; }
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode value) { biDiMode_ = value; }
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool value) { parentBiDiMode_ = value; }

    TNotifyEvent OnClick;

protected:
    virtual String GetText() const { return text_; }
    virtual void SetText(const String& value) { text_ = value; }
    virtual void FontChanged() {}
    void Notification(TComponent* component, TOperation operation) override;

    String text_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    String hint_;
    bool showHint_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    TColor color_ = clBtnFace;
    TFont* font_;
};

struct TCreateParams {
    std::wstring ClassName;   // an existing window class to subclass, or ours
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
};

class TWinControl : public TControl {
    VX_CLASS(TWinControl, TControl)

    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    HWND Handle();  // creates the window when it does not exist yet
    bool HandleAllocated() const { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }
    void DestroyHandle();

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(size_t(index)); }

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool value) override;
    void SetEnabled(bool value) override;
    void SetFocus();
    bool Focused() const;

    // The head of the window procedure chain. A component that wants to see
    // a control's messages saves this and puts its own function in front.
    std::function<void(TMessage&)> WindowProc;

    // Sends msg through WindowProc (the form's own messages enter here too).
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);

    // The control that owns a window made by this framework, or nullptr.
    static TWinControl* FromHandle(HWND hwnd);

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // Puts the stored properties into the freshly made window.
    virtual void InitializeWnd();
    virtual void WndProc(TMessage& message);
    void DefaultHandler(TMessage& message);
    void SetText(const String& value) override;
    String GetText() const override;
    void FontChanged() override;

private:
    friend class TControl;
    friend LRESULT CALLBACK VxWindowProc(HWND, UINT, WPARAM, LPARAM);
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    HWND handle_ = nullptr;
    WNDPROC defWndProc_ = nullptr;  // of the subclassed system class, or DefWindowProc
    std::vector<TControl*> controls_;
};

LRESULT CALLBACK VxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace vx
