/*
 * Holds one skin for its owner: the raw archive bytes (the blob), the elements parsed from them,
 * and the options that decide what is skinned. A blob arrives either from a file (SetSkinFile,
 * then LoadFile, then LoadSkinBlob) or from the stored form (DefineProperties, then
 * ReadSkinStream), and both end in LoadSkin. LoadSkin swaps in the new elements only when parsing
 * succeeds, and it is the only place that clears loading_. SetActive, Loaded and Refresh turn the
 * switch and new skins into commands for the skin manager, chosen by SkinFormtype. While loading_
 * is set, no skin is applied.
 */
#include "skin/SkinComponent.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/Forms.h"
#include "skin/SkinManagerSeam.h"
#include "skin/WinConvert.h"
#include "skin/WinSkinStore.h"

#include <new>

namespace vx {

const char* const SkinDataVersion = "2.72.11.16";

// Entry n names member n of TSkinControlType, matching the bit numbering of TSkinControlTypes, so
// a new kind needs its name at the same position.
const TEnumInfo SkinControlTypeInfo = {
    "TSkinControlType",
    {"xcMainMenu", "xcPopupMenu", "xcToolbar", "xcControlbar", "xcCombo", "xcCheckBox", "xcRadioButton",
     "xcProgress", "xcScrollbar", "xcEdit", "xcButton", "xcBitBtn", "xcSpeedButton", "xcPanel", "xcGroupBox",
     "xcStatusBar", "xcTab", "xcSystemMenu", "xcFastReport"}};

// In the order of TSkinFormType's members.
const TEnumInfo SkinFormTypeInfo = {"TSkinFormType", {"sfMainform", "sfOnlyThisForm", "sfDialog"}};

namespace {

// Controls of other libraries that look like one of the built-in kinds, as
// every skin component starts with them; the duplicates are part of the list.
const char* const DefaultSkin3rd[] = {
    "TComboboxex=combobox", "TRzDateTimeEdit=combobox", "TRzColorEdit=combobox", "TRzDateTimePicker=combobox",
    "TRzDBDateTimeEdit=combobox", "TRzDbColorEdit=combobox", "TRzDBDateTimePicker=combobox",
    "TLMDListCombobox=combobox", "TLMDCheckListCombobox=combobox", "TLMDHeaderListCombobox=combobox",
    "TLMDImageCombobox=combobox", "TLMDColorCombobox=combobox", "TLMDFontCombobox=combobox",
    "TLMDFontSizeCombobox=combobox", "TLMDFontSizeCombobox=combobox", "TLMDPrinterCombobox=combobox",
    "TLMDDriveCombobox=combobox", "TLMDCalculatorComboBox=combobox", "TLMDTrackBarComboBox=combobox",
    "TLMDCalendarComboBox=combobox", "TLMDTreeComboBox=combobox", "TWWTempKeyCombo=combobox",
    "TDBLookupCombobox=Combobox", "TWWDBCombobox=Combobox", "TWWDBCombobox=Combobox", "TWWDBLookupCombo=Combobox",
    "TWWKeyCombo=Combobox", "TWWDBDateTimePicker=Combobox",
    "TRxSpeedButton=speedbutton", "TRzButton=button", "TRzBitbtn=bitbtn", "TRzMenuButton=bitbtn",
    "TcxButton=bitbtn",
    "TTBDock=Panel", "TTBToolbar=Panel", "TLMDGROUPBOX=Panel", "TLMDSIMPLEPANEL=Panel", "TLMDDBCalendar=Panel",
    "TLMDButtonPanel=Panel", "TLMDLMDCalculator=Panel", "TLMDHeaderPanel=Panel", "TLMDTechnicalLine=Panel",
    "TLMDLMDClock=Panel", "TLMDCalculator=panel", "TLMDTrackbar=panel",
    "TAdvPageControl=nil",
    "TImageEnMView=scrollbar", "TImageEnView=scrollbar", "TAdvMemo=scrollbar", "TDBAdvMemo=scrollbar",
    "TRzCheckGroup=CheckGroup", "TLMDCheckGroup=CheckGroup", "TLMDDBCheckGroup=CheckGroup",
    "TRzRadioGroup=Radiogroup", "TRzDBRadioGroup=Radiogroup", "TLMDRADIOGROUP=radiogroup",
    "TLMDDBRADIOGROUP=radiogroup", "TWWRADIOGROUP=radiogroup", "TcxDBRadioGroup=radiogroup",
    "TcxRadioGroup=radiogroup",
    "TRzRadioButton=Radiobutton", "TRzDBRadioButton=Radiobutton", "TLMDRadiobutton=Radiobutton",
    "TRzCheckBox=Checkbox", "TDBCheckboxEh=Checkbox", "TDBCheckboxEh=Checkbox", "TLMDCHECKBOX=Checkbox",
    "TLMDDBCHECKBOX=Checkbox", "TcxDBCheckBox=checkbox", "TcxCheckBox=checkbox",
    "TLMDGroupBox=Groupbox",
    "TRzButtonEdit=Edit", "TLMDEDIT=Edit", "TLMDMASKEDIT=Edit", "TLMDBROWSEEDIT=Edit", "TLMDEXTSPINEDIT=Edit",
    "TLMDCALENDAREDIT=Edit", "TLMDFILEOPENEDIT=Edit", "TLMDFILESAVEEDIT=Edit", "TLMDCOLOREDIT=Edit",
    "TLMDDBEDIT=Edit", "TLMDDBMASKEDIT=Edit", "TLMDDBEXTSPINEDIT=Edit", "TLMDDBSPINEDIT=Edit",
    "TLMDDBEDITDBLookup=Edit", "TLMDEDITDBLookup=Edit", "TWWDBEDIT=Edit", "TOVCPICTUREFIELD=Edit",
    "TOVCDBPICTUREFIELD=Edit", "TOVCSLIDEREDIT=Edit", "TOVCDBSLIDEREDIT=Edit", "TOVCSIMPLEFIELD=Edit",
    "TOVCDBSIMPLEFIELD=Edit", "TO32DBFLEXEDIT=Edit", "TOVCNUMERICFIELD=Edit", "TOVCDBNUMERICFIELD=Edit",
    "TLMDCalculatorEdit=edit",
};

// The default message handler: a warning box with a single OK button.
void ShowWarning(const String& message) { ShowMessageBox(message, MB_OK | MB_ICONWARNING); }

// A function-local static, so the handler exists on first use whatever order statics are built in;
// every component shares it.
TSkinMessageHandler& MessageHandler() {
    static TSkinMessageHandler handler = ShowWarning;
    return handler;
}

// Setting an empty handler silences every message the components would show.
void ShowSkinMessage(const String& message) {
    if (MessageHandler()) MessageHandler()(message);
}

}  // namespace

// std::exchange hands back the handler that was installed, so a caller can restore it later.
TSkinMessageHandler SetSkinMessageHandler(TSkinMessageHandler handler) {
    return std::exchange(MessageHandler(), std::move(handler));
}

// Built once on first call. The names given here are the ones stored form descriptions are read
// and written with.
const TClassInfo& TSkinData::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TSkinData>("TSkinData", TComponent::StaticClassInfo())
            .Property("Active", &TSkinData::Active, &TSkinData::SetActive)
            .Property("DisableTag", &TSkinData::DisableTag, &TSkinData::SetDisableTag)
            .Set("SkinControls", SkinControlTypeInfo, &TSkinData::SkinControls, &TSkinData::SetSkinControls)
            .Object("Skin3rd", &TSkinData::Skin3rd, &TSkinData::SetSkin3rd)
            .Property("SkinFile", &TSkinData::SkinFile, &TSkinData::SetSkinFile)
            .Property("SkinStore", &TSkinData::SkinStore, &TSkinData::SetSkinStore)
            .Enum("SkinFormtype", SkinFormTypeInfo, &TSkinData::SkinFormtype, &TSkinData::SetSkinFormtype)
            .Property("Version", &TSkinData::Version, &TSkinData::SetVersion)
            .Property("MenuUpdate", &TSkinData::MenuUpdate, &TSkinData::SetMenuUpdate)
            .Property("MenuMerge", &TSkinData::MenuMerge, &TSkinData::SetMenuMerge)
            .Event("OnFormSkin", &TSkinData::OnFormSkin)
            .Event("OnSkinChanged", &TSkinData::OnSkinChanged)
            .Event("OnSkinControl", &TSkinData::OnSkinControl)
            .Creatable()
            .Build();
    return info;
}

TSkinData::TSkinData(TComponent* owner)
    : TComponent(owner), skin3rd_(std::make_unique<TStringList>()), menuImages_(std::make_unique<TImageList>(nullptr)) {
    // Lines are added in table order, duplicates included, before any stored Skin3rd replaces
    // them.
    for (const char* line : DefaultSkin3rd) skin3rd_->Add(line);
    try {
        // GetModuleHandleW(nullptr) is the program's own executable, so the glyphs come from its
        // resources.
        menuImages_->LoadFromResourceName(GetModuleHandleW(nullptr), "TORVANEMENU", clWhite);
    } catch (const EResNotFound&) {
        // A program built without the skin resources still runs; its system menus go without glyphs.
    }
}

// Only an existing manager is told; destruction never creates one.
TSkinData::~TSkinData() {
    Destroying();
    if (ISkinManager* manager = SkinManager()) manager->Unregister(this);
}

void TSkinData::SetSkin3rd(TStrings* value) {
    // A null list or the component's own list is ignored; otherwise the lines are copied and
    // skin3rd_ stays owned here.
    if (value && value != skin3rd_.get()) skin3rd_->Assign(value);
}

String TSkinData::SkinStore() const {
    // Outside the designer this is always "(none)", even with a skin loaded.
    return Designing() && blob_.Size() > 0 ? "(Good)" : "(none)";
}

// ---- the skin ---------------------------------------------------------------

void TSkinData::SetSkinFile(const String& path) {
    // A new name marks the skin unloaded first, so a missing or failing file leaves loading_ set
    // and SetActive will not apply a stale skin.
    loading_ = true;
    skinFile_ = path;
    if (Designing()) {
        // The designer streams the skin itself; a file name only points at it.
        if (!path.empty()) blob_.Clear();
        return;
    }
    // A missing file leaves the blob and elements as they were.
    if (FileExists(path)) LoadFile(path);
}

bool TSkinData::LoadFile(const String& path) {
    TMemoryStream content;
    try {
        // Other readers may share the file, but writers are kept out while it is read.
        TFileStream file(path, fmOpenRead | fmShareDenyWrite);
        // Real skins are tens of kilobytes; a file past what a skin may unpack
        // to is refused before it is read into memory.
        if (file.Size() > int64_t(LzhMaxDecodedSize)) {
            ShowSkinMessage(Format("The skin file \"%s\" of %d bytes is larger than a skin can be", path, file.Size()));
            // Returns before LoadSkinBlob, so the old blob stays and loading_ stays set.
            return false;
        }
        content.LoadFromStream(file);
    } catch (const Exception& e) {
        // Opening and reading failures become a message and a false result instead of propagating.
        ShowSkinMessage(e.Message());
        return false;
    }
    // content lives until this returns; LoadSkinBlob writes its bytes into blob_, so nothing keeps
    // pointing into it.
    return LoadSkinBlob(content.Memory(), size_t(content.Size()));
}

bool TSkinData::LoadSkinBlob(const uint8_t* bytes, size_t length) {
    // The blob is replaced, not appended to; a length of 0 leaves it empty and LoadSkin then
    // parses nothing.
    blob_.Clear();
    if (length > 0) blob_.WriteBuffer(bytes, length);
    blob_.SetPosition(0);
    const bool loaded = LoadSkin();
    // Only the program's skin asks for a reskin here; other roles wait for SetActive or Loaded.
    if (loaded && formType_ == sfMainform) Refresh();
    return loaded;
}

bool TSkinData::LoadSkin() {
    // Set again here because ReadSkinStream calls this directly, without SetSkinFile.
    loading_ = true;
    // Read into fresh elements, so that a skin failing half-way never mixes
    // with the one windows may still be painted with.
    TSkinElements loaded;
    // Messages raised while parsing go to the same handler as the component's own.
    loaded.OnMessage = ShowSkinMessage;
    try {
        // A parser that refuses the blob returns here with elements_ untouched.
        if (!loaded.LoadSkin(blob_.Memory(), size_t(blob_.Size()))) return false;
    } catch (const Exception& e) {
        ShowSkinMessage("The skin could not be loaded: " + e.Message());
        return false;
    } catch (const std::bad_alloc&) {
        // Images of a hostile skin may ask for more memory than there is; the program goes on unskinned.
        ShowSkinMessage("The skin could not be loaded: there is not enough memory for its images");
        return false;
    }
    // The cache is keyed by addresses of images inside elements_. It is emptied before the move so
    // that no entry made for an old image can match a new image at a reused address.
    bitmaps_.clear();
    elements_ = std::move(loaded);
    // The brush follows the ButtonFace colour of the skin just loaded.
    faceBrush_.Attach(CreateSolidBrush(ColorToRGB(elements_.SkinColours[scButtonFace])));
    // The only place loading_ is cleared, and only after elements_ holds a complete skin.
    loading_ = false;
    return true;
}

TBitmap* TSkinData::ImageBitmap(const TRawImage& image) {
    // An empty image gets nullptr and no cache entry.
    if (image.Empty()) return nullptr;
    // operator[] inserts an empty slot on the first lookup of an image; it is filled just below
    // and reused after that.
    std::unique_ptr<TBitmap>& bitmap = bitmaps_[&image];
    if (!bitmap) {
        bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromRawImage(image);
    }
    return bitmap.get();
}

void TSkinData::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "SkinStream", [this](TStream& stream) { ReadSkinStream(stream); },
        [this](TStream& stream) { WriteSkinStream(stream); }, true);
}

void TSkinData::ReadSkinStream(TStream& stream) {
    int32_t count = 0;
    // A value too short to hold its count holds no skin either.
    if (stream.Read(&count, sizeof count) != sizeof count || count <= 0) return;
    // Bytes left after the count; the count must not promise more than this.
    const int64_t held = stream.Size() - stream.Position();
    if (count > held) {
        // A damaged stored skin leaves the form readable, without a skin.
        loading_ = true;
        ShowSkinMessage(
            Format("The skin could not be loaded: its stream announces %d bytes but holds %d", count, held));
        return;
    }
    // Sized first so that ReadBuffer fills exactly count bytes of the blob's memory.
    blob_.SetSize(count);
    blob_.SetPosition(0);
    stream.ReadBuffer(blob_.Memory(), size_t(count));
    // In the designer the blob is only carried, to be written back unparsed.
    if (!Designing()) LoadSkin();
}

void TSkinData::WriteSkinStream(TStream& stream) const {
    // Same layout ReadSkinStream expects: a 32-bit count, then the bytes.
    const int32_t count = int32_t(blob_.Size());
    stream.WriteBuffer(&count, sizeof count);
    if (count > 0) stream.WriteBuffer(blob_.Memory(), size_t(count));
}

// ---- the manager's side -----------------------------------------------------

void TSkinData::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    // While the form is being read, Loaded does the activation; in the designer the switch is only
    // stored.
    if (InState(csLoading) || Designing()) return;
    ISkinManager& manager = CreateSkinManager();
    switch (formType_) {
    case sfOnlyThisForm:
        // Set on both switching on and off, even when the command is held back below.
        manager.SetPendingComponent(this);
        // Switching on a skin that never loaded issues nothing.
        if (value && loading_) return;
        manager.IssueCommand(value ? scSkin : scUnskin, SkinCommandDelay);
        return;
    case sfDialog:
        // A dialog component only records the switch.
        return;
    case sfMainform:
        if (value && loading_) return;
        if (value) {
            // Windows are up by now: the command goes through the timer as a pass over all forms.
            manager.SetActivationState(1);
            manager.IssueCommand(scSkin, SkinCommandDelay);
        } else {
            manager.IssueCommand(scUnskin, SkinCommandDelay);
        }
        manager.SetPendingComponent(this);
        return;
    }
}

void TSkinData::Refresh() {
    if (InState(csLoading) || Designing()) return;
    // With no manager yet, Loaded's registration runs first, so the manager knows this component
    // before the reskin command.
    if (!SkinManager()) Loaded();
    ISkinManager& manager = CreateSkinManager();
    manager.SetPendingComponent(this);
    // Caption buttons are freed before the reskin is queued.
    manager.FreeCaptionButtons();
    manager.IssueCommand(scReskin, SkinCommandDelay);
}

void TSkinData::Loaded() {
    TComponent::Loaded();
    if (Designing()) return;
    ISkinManager& manager = CreateSkinManager();
    manager.Register(this);
    // Components for a single form or for dialogs enable the manager, count one more activation,
    // and admit their owner when it is a form; they install no hook.
    if (formType_ != sfMainform) {
        manager.SetEnabled(true);
        manager.SetActivationState(manager.ActivationState() + 1);
        if (auto* form = dynamic_cast<TCustomForm*>(Owner())) manager.AdmitForm(form);
        return;
    }
    manager.InstallHook();
    // A program skin that never loaded cannot be switched on.
    if (active_ && loading_) active_ = false;
    else if (active_) manager.IssueCommand(scSkin, SkinCommandDelay);
}

bool TSkinData::FormSkinAllowed(const String& className) {
    bool allowed = true;
    // The handler starts from true and its answer replaces both built-in rules, month calendars
    // included.
    if (OnFormSkin) {
        OnFormSkin(this, className, allowed);
        return allowed;
    }
    if (className == "SysMonthCal32") return false;
    // rfind with position 0 is a prefix test: class names starting with "Tfr" are refused only
    // while xcFastReport is set.
    if ((skinControls_ & SkinControlBit(xcFastReport)) && className.rfind("Tfr", 0) == 0) return false;
    return true;
}

void TSkinData::SkinChanged() {
    // Called by the manager after it runs a command; an unassigned event is skipped.
    if (OnSkinChanged) OnSkinChanged(this);
}

void RegisterSkinClasses() {
    RegisterClassInfo(TSkinData::StaticClassInfo());
    RegisterClassInfo(TSkinStore::StaticClassInfo());
}

}  // namespace vx
