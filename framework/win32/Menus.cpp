/*
 * Builds real Win32 menus from trees of TMenuItem objects and routes their commands back to them.
 * Each item takes a unique command identifier from a process-wide map when it is constructed, so
 * WM_COMMAND, owner-draw messages and TrackPopupMenuEx results can be turned back into the item by
 * FindByCommand. An item with sub-items makes its own HMENU on the first Handle() call and fills
 * it with its visible children. A change to the structure refills the parent's HMENU through
 * Rebuild, a changed property patches one entry through Changed, and both then tell the owning
 * TMenu through MenuChanged. A TMenu owns a hidden root item whose menu_ points back to it, which
 * is how any item finds its menu by walking up its parents.
 */
#include "framework/win32/Menus.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"
#include "framework/win32/Forms.h"
#include "framework/win32/GdiObjects.h"

#include <algorithm>
#include <map>

namespace vx {

namespace {
// A function-local static, so the map exists before any item's constructor uses it, whatever the
// order of static initialisation; it maps each live item's command identifier to that item.
std::map<UINT, TMenuItem*>& Commands() {
    static std::map<UINT, TMenuItem*> commands;
    return commands;
}

// Hands out identifiers upward from 100 and steps over any still held by a live item. If the
// counter wraps past the largest UINT, the lower-bound check carries it over 0 to 99 again.
UINT NextCommand() {
    static UINT next = 100;  // clear of IDOK, IDCANCEL and the dialog identifiers
    while (Commands().count(next) || next < 100) ++next;
    return next++;
}
}  // namespace

// Builds the text shown after a tab in a menu entry: the modifiers in the order Ctrl, Shift, Alt,
// then the key from the low byte. For example scCtrl | scShift | VK_F5 gives "Ctrl+Shift+F5",
// since VK_F5 - VK_F1 + 1 is 5.
String ShortCutToText(TShortCut shortCut) {
    String text;
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scAlt) text += "Alt+";
    WORD key = shortCut & 0xFF;
    // Digit and letter virtual keys equal their ASCII characters, so they print as themselves.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return text + char(key);
    if (key >= VK_F1 && key <= VK_F24) return text + "F" + IntToStr(key - VK_F1 + 1);
    static const struct {
        WORD Key;
        const char* Name;
    } names[] = {{VK_BACK, "BkSp"}, {VK_TAB, "Tab"},   {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
                 {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},  {VK_END, "End"},
                 {VK_HOME, "Home"}, {VK_LEFT, "Left"}, {VK_UP, "Up"},       {VK_RIGHT, "Right"},
                 {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}};
    for (const auto& n : names)
        if (n.Key == key) return text + n.Name;
    // A key outside the table prints as "?"; a zero key gives an empty string even when modifier
    // bits are set.
    return key ? text + "?" : String();
}

// ---- TMenuItem ----------------------------------------------------------

const TClassInfo& TMenuItem::StaticClassInfo() {
    // Publishes the properties and events for streaming; Creatable lets a stream create items by
    // class name.
    static const TClassInfo info = TClassBuilder<TMenuItem>("TMenuItem", TComponent::StaticClassInfo())
                                       .Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
                                       .Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
                                       .Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault)
                                       .Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
                                       .Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex)
                                       .Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
                                       .Property("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex)
                                       .Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem)
                                       .Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
                                       .Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
                                       .Event("OnClick", &TMenuItem::OnClick)
                                       .Event("OnDrawItem", &TMenuItem::OnDrawItem)
                                       .Event("OnMeasureItem", &TMenuItem::OnMeasureItem)
                                       .Creatable()
                                       .Build();
    return info;
}

// Registers the item under its new identifier at once, so FindByCommand finds it even before it is
// put in any menu.
TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), command_(NextCommand()) { Commands()[command_] = this; }

// Detaches from the parent first, so the parent's list and HMENU no longer hold this item. It then
// orphans the children so their own destructors do not call Remove on this object, and releases
// the identifier last so NextCommand can reuse it.
TMenuItem::~TMenuItem() {
    Destroying();
    if (parent_) parent_->Remove(this);
    for (TMenuItem* child : items_) child->parent_ = nullptr;
    if (handle_) {
        // The sub-menus are ours, not the menu's: take them out before it goes.
        while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
        DestroyMenu(handle_);
    }
    Commands().erase(command_);
}

TMenuItem* TMenuItem::FindByCommand(UINT command) {
    auto it = Commands().find(command);
    return it == Commands().end() ? nullptr : it->second;
}

// Only a TMenu's root item has menu_ set, so an item in a tree not yet attached to a menu yields
// nullptr.
TMenu* TMenuItem::Menu() const {
    const TMenuItem* root = this;
    while (root->parent_) root = root->parent_;
    return root->menu_;
}

// Used when streaming in: a TMenu parent puts the item at the end of that menu's root list,
// another item makes it a sub-item, and any other parent is ignored.
void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// An item lives in one list at a time, so it is taken out of its old parent first. The index is
// clamped: with 3 items, 10 appends at 3 and -1 inserts at 0.
void TMenuItem::Insert(int index, TMenuItem* item) {
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Rebuild();
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    // Skipped while this item is itself being destroyed, since its HMENU is about to be destroyed
    // anyway.
    if (!InState(csDestroying)) Rebuild();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

// An item is drawn by the program when it has either hook, or when its whole menu is set to
// OwnerDraw.
bool TMenuItem::OwnerDraw() const {
    TMenu* menu = Menu();
    return OnDrawItem || OnMeasureItem || (menu && menu->OwnerDraw());
}

// The returned structure points into text through dwTypeData, so the caller must keep text alive
// until the Win32 call that uses it returns. The shortcut text follows a tab, which Windows shows
// right-aligned in the entry, and dwItemData carries this item.
MENUITEMINFOW TMenuItem::Info(std::wstring& text) const {
    MENUITEMINFOW mi{sizeof mi};
    mi.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU | MIIM_STRING;
    text = AnsiToWide(caption_);
    if (shortCut_) text += L"\t" + AnsiToWide(ShortCutToText(TShortCut(shortCut_)));
    if (IsLine()) mi.fType |= MFT_SEPARATOR;
    if (OwnerDraw()) mi.fType |= MFT_OWNERDRAW;
    if (radioItem_) mi.fType |= MFT_RADIOCHECK;
    mi.fState = (checked_ ? MFS_CHECKED : 0) | (enabled_ ? 0 : MFS_DISABLED) | (default_ ? MFS_DEFAULT : 0);
    mi.wID = command_;
    mi.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    // Asking for the sub-menu handle here creates and fills it on first use, so filling a parent
    // builds the whole subtree beneath it.
    mi.hSubMenu = items_.empty() ? nullptr : const_cast<TMenuItem*>(this)->Handle();
    mi.dwTypeData = text.data();
    return mi;
}

HMENU TMenuItem::Handle() {
    if (!handle_) {
        // Only the root list of a non-popup menu becomes a menu bar; every sub-menu and every
        // popup root is a popup menu.
        bool bar = menu_ && !menu_->IsPopup();
        handle_ = bar ? CreateMenu() : CreatePopupMenu();
        FillHandle();
    }
    return handle_;
}

// Empties the HMENU with RemoveMenu rather than DeleteMenu so the children's own sub-menu handles
// survive. It then inserts only the visible children at consecutive positions, so hidden items are
// left out entirely.
void TMenuItem::FillHandle() {
    while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
    UINT position = 0;
    for (TMenuItem* child : items_) {
        if (!child->visible_) continue;
        std::wstring text;
        MENUITEMINFOW mi = child->Info(text);
        InsertMenuItemW(handle_, position++, TRUE, &mi);
    }
}

// Nothing is built while loading; Loaded rebuilds the parent once all properties are in. A handle
// not yet created needs no refill, since Handle fills it when first asked for.
void TMenuItem::Rebuild() {
    if (InState(csLoading)) return;
    if (handle_) FillHandle();
    if (TMenu* menu = Menu()) menu->MenuChanged();
}

// Puts a changed property into the parent's menu without rebuilding it.
void TMenuItem::Changed() {
    // There is nothing to patch while loading or while the item is in no list.
    if (InState(csLoading) || !parent_) return;
    if (parent_->handle_) {
        std::wstring text;
        MENUITEMINFOW mi = Info(text);
        // FALSE makes Windows find the entry by command identifier rather than by position, which
        // stays right when hidden siblings shift positions. If the parent's HMENU does not exist
        // yet, the later fill picks up the new value.
        SetMenuItemInfoW(parent_->handle_, command_, FALSE, &mi);
    }
    if (TMenu* menu = Menu()) menu->MenuChanged();
}

void TMenuItem::Loaded() {
    TComponent::Loaded();
    if (parent_) parent_->Rebuild();
}

void TMenuItem::SetCaption(const String& value) {
    if (value == caption_) return;
    caption_ = value;
    Changed();
}

void TMenuItem::SetChecked(bool value) {
    if (value == checked_) return;
    checked_ = value;
    Changed();
}

void TMenuItem::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    Changed();
}

void TMenuItem::SetDefault(bool value) {
    if (value == default_) return;
    default_ = value;
    Changed();
}

void TMenuItem::SetRadioItem(bool value) {
    radioItem_ = value;
    Changed();
}

void TMenuItem::SetShortCut(int value) {
    shortCut_ = value;
    Changed();
}

void TMenuItem::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    // Visibility changes entry positions, so the parent's whole HMENU is refilled instead of
    // patched.
    if (parent_) parent_->Rebuild();
}

void TMenuItem::Click() {
    // A disabled item ignores clicks, whether they come from the menu, a shortcut or code.
    if (enabled_ && OnClick) OnClick(this);
}

// ---- TMenu --------------------------------------------------------------

const TClassInfo& TMenu::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TMenu>("TMenu", TComponent::StaticClassInfo())
                                       .Object("Items", &TMenu::Items)
                                       .Property("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw)
                                       .Build();
    return info;
}

const TClassInfo& TMainMenu::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TMainMenu>("TMainMenu", TMenu::StaticClassInfo()).Creatable().Build();
    return info;
}

const TClassInfo& TPopupMenu::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TPopupMenu>("TPopupMenu", TMenu::StaticClassInfo())
                                       .Event("OnPopup", &TPopupMenu::OnPopup)
                                       .Creatable()
                                       .Build();
    return info;
}

// The root item has no owner and is held only by this menu; menu_ marks it as the root list.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    Destroying();
    // Detaches the bar from its window before items_, and with it the HMENU, is destroyed after
    // this body. This way the window does not keep a destroyed menu, and IsWindow covers a window
    // that is already gone.
    if (auto* main = dynamic_cast<TMainMenu*>(this); main && main->WindowHandle() && IsWindow(main->WindowHandle()))
        SetMenu(main->WindowHandle(), nullptr);
}

// Refills the root list's entries so they pick up the new flag.
void TMenu::SetOwnerDraw(bool value) {
    ownerDraw_ = value;
    items_->Rebuild();
}

bool TMenu::IsShortCut(WORD key, TShiftState shift) {
    // Packs the key and shift state the same way as TShortCut. For example Ctrl+S gives 'S' |
    // scCtrl, which is 0x53 | 0x4000 = 0x4053.
    int wanted = key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) |
                 ((shift & ssAlt) ? scAlt : 0);
    // Searches depth-first in tree order and clicks the first match. A hidden or disabled item is
    // skipped together with all its sub-items.
    std::function<bool(TMenuItem*)> find = [&](TMenuItem* item) {
        for (int i = 0; i < item->Count(); ++i) {
            TMenuItem* child = item->Items(i);
            if (!child->Visible() || !child->Enabled()) continue;
            if (child->ShortCut() == wanted) {
                child->Click();
                return true;
            }
            if (find(child)) return true;
        }
        return false;
    };
    return find(items_.get());
}

bool TMenu::HandleOwnerDraw(UINT msg, LPARAM lParam) {
    if (msg == WM_MEASUREITEM) {
        auto* ms = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        TMenuItem* item = ms->CtlType == ODT_MENU ? TMenuItem::FindByCommand(ms->itemID) : nullptr;
        if (!item) return false;
        TWindowDC dc(nullptr);
        TCanvas canvas;  // lets go of the DC before dc does
        canvas.SetHandle(dc);
        // The default width is the caption width plus 32 pixels. The default height is 8 pixels
        // for a separator and the system menu height otherwise. OnMeasureItem may change both, and
        // negative results are clamped to 0.
        int width = canvas.TextWidth(item->Caption()) + 32;
        int height = item->IsLine() ? 8 : GetSystemMetrics(SM_CYMENU);
        if (item->OnMeasureItem) item->OnMeasureItem(item, &canvas, width, height);
        ms->itemWidth = UINT(std::max(width, 0));
        ms->itemHeight = UINT(std::max(height, 0));
        return true;
    }
    if (msg == WM_DRAWITEM) {
        auto* ds = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        TMenuItem* item = ds->CtlType == ODT_MENU ? TMenuItem::FindByCommand(ds->itemID) : nullptr;
        if (!item) return false;
        TCanvas canvas;
        canvas.SetHandle(ds->hDC);  // the canvas lets go of it when it goes
        bool selected = (ds->itemState & ODS_SELECTED) != 0;
        if (item->OnDrawItem) {
            item->OnDrawItem(item, &canvas, ds->rcItem, selected);
        } else {
            // Without a hook, the entry is filled with the highlight or menu colour. The caption
            // is then drawn 20 pixels in from the left, on one line and vertically centred.
            HDC dc = ds->hDC;
            FillRect(dc, &ds->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
            RECT r = ds->rcItem;
            r.left += 20;
            std::wstring text = AnsiToWide(item->Caption());
            DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_VCENTER);
        }
        return true;
    }
    return false;
}

void TMainMenu::MenuChanged() {
    // Windows does not redraw a menu bar when its HMENU changes, so the bar is redrawn after each
    // change while the window exists.
    if (window_ && IsWindow(window_)) DrawMenuBar(window_);
}

void TPopupMenu::Popup(int x, int y) {
    // OnPopup runs before Handle(), so a handler can still change items; if the HMENU does not
    // exist yet, it is built with those changes.
    if (OnPopup) OnPopup(this);
    HWND owner = Application->Handle();
    // Bringing the owner to the foreground before TrackPopupMenuEx and posting WM_NULL after it is
    // the usual pairing that lets the menu close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    // TPM_RETURNCMD makes the call return the chosen identifier instead of posting WM_COMMAND, and
    // 0 when the menu is dismissed.
    UINT command = UINT(TrackPopupMenuEx(Handle(), TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, owner,
                                         nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    if (TMenuItem* item = command ? TMenuItem::FindByCommand(command) : nullptr) item->Click();
}

// Only the creatable classes are registered; TMenu itself is abstract.
void RegisterMenuClasses() {
    for (const TClassInfo* c : {&TMenuItem::StaticClassInfo(), &TMainMenu::StaticClassInfo(),
                                &TPopupMenu::StaticClassInfo()})
        RegisterClassInfo(*c);
}

}  // namespace vx
