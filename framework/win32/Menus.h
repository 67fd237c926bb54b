// Menus: the menu bar of a form and pop-up menus, built over real HMENUs.
//
//   TMenuItem   caption ("&" marks the access key, "-" a separator), check
//               mark, enabled, visible, shortcut, owner-draw hooks, sub-items
//   TMenu       the root: TMainMenu (a form's Menu) and TPopupMenu
#pragma once

#include "framework/win32/Controls.h"

#include <vector>

namespace vx {

class TMenu;

using TShortCut = uint16_t;  // virtual key | scShift | scCtrl | scAlt
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
String ShortCutToText(TShortCut shortCut);

using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, RECT ARect, bool Selected)>;
using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;

class TMenuItem : public TComponent {
    VX_CLASS(TMenuItem, TComponent)

    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& value);
    bool IsLine() const { return caption_ == "-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    int ShortCut() const { return shortCut_; }
    void SetShortCut(int value);
    const String& Hint() const { return hint_; }
    void SetHint(const String& value) { hint_ = value; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value) { imageIndex_ = value; }

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(size_t(index)); }
    TMenuItem* Parent() const { return parent_; }
    TMenu* Menu() const;  // the root this item belongs to, or nullptr
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    // The command identifier of the item in its HMENU.
    UINT Command() const { return command_; }
    // A sub-menu's HMENU, made when first asked for.
    HMENU Handle();
    bool OwnerDraw() const;

    virtual void Click();
    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;

    // The item with this command identifier anywhere in the program, or nullptr.
    static TMenuItem* FindByCommand(UINT command);

    void SetParentComponent(TComponent* parent) override;

protected:
    void Loaded() override;

private:
    friend class TMenu;
    void Rebuild();
    void FillHandle();
    void Changed();
    MENUITEMINFOW Info(std::wstring& text) const;

    String caption_;
    String hint_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool default_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    int shortCut_ = 0;
    int imageIndex_ = -1;
    UINT command_;
    HMENU handle_ = nullptr;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // when this is a root's item list
    std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
    VX_CLASS(TMenu, TComponent)

    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    TMenuItem* Items() const { return items_.get(); }
    HMENU Handle() { return items_->Handle(); }
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value);
    // Runs the item whose shortcut this key is; true when there was one.
    bool IsShortCut(WORD key, TShiftState shift);
    // Answers a WM_MEASUREITEM or WM_DRAWITEM for a menu item; true when handled.
    static bool HandleOwnerDraw(UINT msg, LPARAM lParam);

protected:
    virtual bool IsPopup() const = 0;
    virtual void MenuChanged() {}

private:
    friend class TMenuItem;
    std::unique_ptr<TMenuItem> items_;
    bool ownerDraw_ = false;
};

class TMainMenu : public TMenu {
    VX_CLASS(TMainMenu, TMenu)
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
    // The form window whose menu bar this is, told of changes.
    HWND WindowHandle() const { return window_; }
    void SetWindowHandle(HWND window) { window_ = window; }

protected:
    bool IsPopup() const override { return false; }
    void MenuChanged() override;

private:
    HWND window_ = nullptr;
};

class TPopupMenu : public TMenu {
    VX_CLASS(TPopupMenu, TMenu)
    explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
    // Shows the menu at a screen point and runs the chosen item.
    virtual void Popup(int x, int y);
    TComponent* PopupComponent() const { return popupComponent_; }
    TNotifyEvent OnPopup;

protected:
    bool IsPopup() const override { return true; }

private:
    TComponent* popupComponent_ = nullptr;
};

void RegisterMenuClasses();

}  // namespace vx
