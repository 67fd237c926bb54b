// The skin component a form carries to be skinned: it holds the skin blob and
// its elements, the options that decide what is skinned, and turns its switch
// and new skins into commands for the window manager (SkinManagerSeam.h).
//
//   TSkinControlType     the kinds of controls SkinControls can skin
//   TSkinFormType        the role of a component: whole program, its own form, dialogs
//   TSkinData            the component
//   SetSkinMessageHandler where the component's messages to the user go
//   RegisterSkinClasses  makes TSkinData and TSkinStore known to form descriptions
#pragma once

#include "framework/portable/Events.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/win32/Bitmap.h"
#include "framework/win32/GdiObjects.h"
#include "framework/win32/ImageList.h"
#include "skin/WinSkinData.h"

#include <map>
#include <memory>

namespace vx {

class TControl;
class TSkinData;

enum TSkinControlType {
    xcMainMenu, xcPopupMenu, xcToolbar, xcControlbar, xcCombo, xcCheckBox, xcRadioButton, xcProgress,
    xcScrollbar, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcPanel, xcGroupBox, xcStatusBar, xcTab,
    xcSystemMenu, xcFastReport
};
extern const TEnumInfo SkinControlTypeInfo;
// Bit n stands for member n.
using TSkinControlTypes = uint32_t;
constexpr TSkinControlTypes SkinControlBit(TSkinControlType type) { return TSkinControlTypes(1) << type; }
// Every kind except xcFastReport.
constexpr TSkinControlTypes DefaultSkinControls = 0x3FFFF;

enum TSkinFormType { sfMainform, sfOnlyThisForm, sfDialog };
extern const TEnumInfo SkinFormTypeInfo;

// DoSkin comes in true; the handler decides whether the window of class aName is skinned.
using TOnFormSkin = std::function<void(TObject* Sender, const String& aName, bool& DoSkin)>;
// The handler may skin Control itself and hand back the object that does it.
using TOnSkinControl = std::function<void(TComponent* Sender, TSkinData* SkinData, TControl* Form,
                                          TControl* Control, const String& ControlClass,
                                          TComponent*& SkinnedControl)>;

extern const char* const SkinDataVersion;  // "2.72.11.16"

class TSkinData : public TComponent {
    VX_CLASS(TSkinData, TComponent)

    explicit TSkinData(TComponent* owner);
    ~TSkinData() override;

    // ---- published ------------------------------------------------------------
    bool Active() const { return active_; }
    void SetActive(bool value);
    int DisableTag() const { return disableTag_; }
    void SetDisableTag(int value) { disableTag_ = value; }
    TSkinControlTypes SkinControls() const { return skinControls_; }
    void SetSkinControls(TSkinControlTypes value) { skinControls_ = value & 0x7FFFF; }
    // Lines ClassName=kind naming a built-in kind for further control classes.
    TStrings* Skin3rd() const { return skin3rd_.get(); }
    void SetSkin3rd(TStrings* value);
    const String& SkinFile() const { return skinFile_; }
    // At run time an existing file becomes the blob and is loaded; a missing one changes nothing more.
    void SetSkinFile(const String& path);
    // "(none)" at run time; a design-time indicator otherwise.
    String SkinStore() const;
    void SetSkinStore(const String&) {}
    TSkinFormType SkinFormtype() const { return formType_; }
    void SetSkinFormtype(TSkinFormType value) { formType_ = value; }
    // Always SkinDataVersion; assigning has no effect.
    String Version() const { return SkinDataVersion; }
    void SetVersion(const String&) {}
    bool MenuUpdate() const { return menuUpdate_; }
    void SetMenuUpdate(bool value) { menuUpdate_ = value; }
    bool MenuMerge() const { return menuMerge_; }
    void SetMenuMerge(bool value) { menuMerge_ = value; }
    TOnFormSkin OnFormSkin;
    TNotifyEvent OnSkinChanged;
    TOnSkinControl OnSkinControl;

    // ---- the skin -------------------------------------------------------------
    // Loads the blob into the elements. False, after a message to the user,
    // for an archive that is refused or damaged; the loading mark then stays set.
    bool LoadSkin();
    // Makes bytes (a skin file's content, a stored skin) the blob and loads it,
    // asking the manager to reskin when this is the program's skin.
    bool LoadSkinBlob(const uint8_t* bytes, size_t length);
    // Set from construction, and from each new blob until it loads: such a skin is never applied.
    bool SkinLoading() const { return loading_; }
    size_t BlobSize() const { return size_t(blob_.Size()); }

    // The elements as loaded; painting reads them.
    const TSkinElements& Elements() const { return elements_; }
    // A bitmap of one of the elements' images, made on first use and kept
    // until the next load; nullptr for an empty image.
    TBitmap* ImageBitmap(const TRawImage& image);
    // A solid brush of the skin's ButtonFace colour; nullptr before a skin loaded.
    HBRUSH FaceBrush() const { return faceBrush_; }
    // The glyphs of the skinned system menu: restore, maximize, minimize, close.
    TImageList* MenuImages() const { return menuImages_.get(); }

    // ---- asked by the manager -------------------------------------------------
    // Whether windows of this class may be skinned: OnFormSkin decides when
    // assigned; otherwise month calendars, and report windows while
    // xcFastReport is set, are refused.
    bool FormSkinAllowed(const String& className);
    // The manager ran a command this component issued.
    void SkinChanged();

    void Loaded() override;
    // "SkinStream": a 32-bit byte count, then the blob; a count of 0 or less
    // leaves the blob as it is, a count past the value's end is a damaged skin.
    void DefineProperties(TFiler& filer) override;

private:
    void Refresh();
    bool LoadFile(const String& path);
    void ReadSkinStream(TStream& stream);
    void WriteSkinStream(TStream& stream) const;
    bool Designing() const { return InState(csDesigning); }

    bool active_ = false;
    int disableTag_ = 99;
    TSkinControlTypes skinControls_ = DefaultSkinControls;
    std::unique_ptr<TStringList> skin3rd_;
    String skinFile_;
    TSkinFormType formType_ = sfMainform;
    bool menuUpdate_ = true;
    bool menuMerge_ = false;

    bool loading_ = true;
    mutable TMemoryStream blob_;
    TSkinElements elements_;
    std::map<const TRawImage*, std::unique_ptr<TBitmap>> bitmaps_;
    TGdiBrush faceBrush_;
    std::unique_ptr<TImageList> menuImages_;
};

using TSkinMessageHandler = std::function<void(const String& message)>;
// The default shows a message box over the application's window. Answers the handler it replaced.
TSkinMessageHandler SetSkinMessageHandler(TSkinMessageHandler handler);

void RegisterSkinClasses();

}  // namespace vx
