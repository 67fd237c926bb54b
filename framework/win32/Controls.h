// Controls: the visual components that stand on a form.
//
//   TControl         position, size, alignment, caption, hint, visibility,
//                    font, colour, cursor, mouse events, the WindowProc chain
//   TGraphicControl  a control without a window of its own, painted and fed
//                    mouse messages by its parent (speed button, bevel, image)
//   TWinControl      a control with its own window: creation parameters,
//                    child controls, alignment of children, tab order, focus
#pragma once

#include "framework/portable/BiDiMode.h"
#include "framework/portable/Component.h"
#include "framework/portable/Events.h"
#include "framework/win32/Graphics.h"
#include "framework/win32/Messages.h"

#include <memory>
#include <vector>

namespace vx {

class TWinControl;
class TPopupMenu;
class TCanvas;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = unsigned;
constexpr TAnchors kDefaultAnchors = (1u << akLeft) | (1u << akTop);
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;
// The Shift, Ctrl and Alt keys as they are held now.
TShiftState KeyboardShiftState();
using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNS = -7, crSizeWE = -9,
                  crHourGlass = -11, crNo = -18, crAppStart = -19, crHandPoint = -21, crSizeAll = -22;
// Lets form descriptions name the cursors (Cursor = crHandPoint).
void RegisterCursorIdents();
extern const TEnumInfo AlignInfo, AnchorInfo;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

HCURSOR CursorHandle(TCursor cursor);
TShiftState KeysToShiftState(WPARAM keys);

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
    RECT BoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }
    virtual RECT ClientRect() const { return RECT{0, 0, width_, height_}; }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors value) { anchors_ = value; }

    String Caption() const { return GetText(); }
    void SetCaption(const String& value) { SetText(value); }
    String Hint() const { return hint_; }
    virtual void SetHint(const String& value);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value);
    // ShowHint as it applies: the parent's when ParentShowHint is set.
    bool HintsShown() const;
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool value);
    TColor Color() const { return color_; }
    virtual void SetColor(TColor value);
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* value) { font_->Assign(value); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value) { parentFont_ = value; }
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode value) { biDiMode_ = value; }
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool value) { parentBiDiMode_ = value; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value) { cursor_ = value; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* value);

    virtual void Invalidate();
    void Repaint();
    POINT ClientToScreen(POINT p) const;
    POINT ScreenToClient(POINT p) const;
    // Raises OnClick; buttons and menu items call it when they are used.
    virtual void Click();

    // The head of the control's message chain. A component that wants to
    // see a control's messages saves this and puts its own function in front.
    std::function<void(TMessage&)> WindowProc;
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    virtual String GetText() const { return text_; }
    virtual void SetText(const String& value);
    virtual void WndProc(TMessage& message);
    virtual void FontChanged() { Perform(CM_FONTCHANGED); }
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    bool MouseInside() const { return mouseInside_; }

    String text_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    friend class TWinControl;
    void MouseMessage(TMessage& m);

    TWinControl* parent_ = nullptr;
    String hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    bool mouseInside_ = false;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    TAlign align_ = alNone;
    TAnchors anchors_ = kDefaultAnchors;
    TCursor cursor_ = crDefault;
    TColor color_ = clBtnFace;
    std::unique_ptr<TFont> font_;
    TPopupMenu* popupMenu_ = nullptr;
};

class TGraphicControl : public TControl {
    VX_CLASS(TGraphicControl, TControl)

    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    // Valid while the control paints (the parent's device context).
    TCanvas* Canvas() const { return canvas_.get(); }

protected:
    virtual void Paint() {}
    void WndProc(TMessage& message) override;

private:
    std::unique_ptr<TCanvas> canvas_;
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
    HWND HandleOrNull() const { return handle_; }
    bool HandleAllocated() const { return handle_ != nullptr; }
    void HandleNeeded() { Handle(); }
    void DestroyHandle();
    // Makes the window anew (after a change of creation parameters).
    void RecreateWnd();

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(size_t(index)); }
    RECT ClientRect() const override;

    int TabOrder() const;
    void SetTabOrder(int value);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool value) override;
    void SetEnabled(bool value) override;
    void SetColor(TColor value) override;
    void Invalidate() override;
    virtual void SetFocus();
    bool Focused() const;
    virtual bool CanFocus() const;
    // The first control in tab order, this one's children and theirs, that
    // is a tab stop and can take the focus; nullptr when there is none.
    TWinControl* FirstTabStop() const;
    // Lays out the children by their Align and Anchors.
    void Realign();

    // The control that owns a window made by this framework, or nullptr.
    static TWinControl* FromHandle(HWND hwnd);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // While OnExit runs: the window the focus is going to.
    HWND NextFocus() const { return nextFocus_; }
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // Puts the stored properties into the freshly made window.
    virtual void InitializeWnd();
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message);
    void SetText(const String& value) override;
    String GetText() const override;
    void FontChanged() override;
    void Loaded() override;
    // Paints the graphic controls standing on this window.
    void PaintControls(HDC dc);
    // The graphic child under a point of the client area, or nullptr.
    TControl* GraphicControlAt(POINT p) const;

private:
    friend class TControl;
    friend LRESULT CALLBACK VxWindowProc(HWND, UINT, WPARAM, LPARAM);
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void ReflectToChild(TMessage& m);
    void RouteMouseToGraphic(TMessage& m);
    void OwnPaint(TMessage& m);
    void AlignChildren();
    void ApplyTabOrder();
    void FocusChanged(TMessage& m);
    void SetCursorFor(TMessage& m);

    HWND handle_ = nullptr;
    WNDPROC defWndProc_ = nullptr;  // of the subclassed system class, or DefWindowProc
    std::vector<TControl*> controls_;
    HWND nextFocus_ = nullptr;
    std::vector<TWinControl*> tabList_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool aligning_ = false;
    int alignedWidth_ = -1, alignedHeight_ = -1;  // client size at the last layout
    TControl* graphicUnderMouse_ = nullptr;
    TControl* graphicCapture_ = nullptr;
};

LRESULT CALLBACK VxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace vx
