/*
 * Tests the TSkinData component by reading forms, loading skin blobs and switching it on and off.
 * The skin manager is swapped for a recording subclass, so every call a component makes to it is
 * logged in calls_ in order, and a message handler collects error texts in messages_. SetUp
 * installs both, then makes a temporary folder current, because skin files are found by name in
 * the current folder. Skins are built in memory from an ini text and a bitmap packed into an
 * archive, and SkinStreamOf prefixes a blob with its four-byte little-endian length as the
 * "SkinStream" property carries it. TearDown frees the form before the manager and then restores
 * the factory, the handler and the folder.
 */
#include "framework/portable/AnsiText.h"
#include "framework/portable/BmpImage.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Forms.h"
#include "skin/SkinComponent.h"
#include "skin/SkinManagerSeam.h"
#include "skin/SkinRead.h"
#include "skin/WinConvert.h"
#include "skin/tools/LzhEncoder.h"
#include "skin/tools/SkinArchiveWriter.h"
#include "tests/support/TestSupport.h"
#include "tools/skin-painter/SkinArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vx {
namespace {

using Bytes = std::vector<uint8_t>;
using Log = std::vector<String>;

// A minimal form class registered under "TSkinTestForm", so that ReadForm can create the object
// named in the form text; SetUp registers its class info.
class TSkinTestForm : public TForm {
    VX_CLASS(TSkinTestForm, TForm)
    using TForm::TForm;
};

// Built once in a function-local static, with TForm as parent and no properties of its own.
const TClassInfo& TSkinTestForm::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TSkinTestForm>("TSkinTestForm", TForm::StaticClassInfo()).Build();
    return info;
}

// Writes every call the components make into log, then lets the manager keep its state.
class TRecordingManager : public TSkinManage {
public:
    // The log is held by reference, so it must outlive the manager; TearDown frees the manager
    // while the fixture's calls_ still exists.
    explicit TRecordingManager(Log& log) : log_(log) {}
    void Register(TSkinData* c) override {
        log_.push_back("Register");
        TSkinManage::Register(c);
    }
    void Unregister(TSkinData* c) override {
        log_.push_back("Unregister");
        TSkinManage::Unregister(c);
    }
    void SetPendingComponent(TSkinData* c) override {
        log_.push_back("Pending");
        TSkinManage::SetPendingComponent(c);
    }
    void IssueCommand(TSkinCommand command, int delay) override {
        // Logged with the command as an int and then the delay, so a refresh asked for with a 250
        // delay reads "Command 1 250".
        log_.push_back(Format("Command %d %d", int(command), delay));
        TSkinManage::IssueCommand(command, delay);
    }
    void SetActivationState(int value) override {
        log_.push_back(Format("Activation %d", value));
        TSkinManage::SetActivationState(value);
    }
    void SetEnabled(bool value) override {
        log_.push_back(Format("Enabled %d", int(value)));
        TSkinManage::SetEnabled(value);
    }
    void InstallHook() override {
        log_.push_back("Hook");
        TSkinManage::InstallHook();
    }
    // These two only log and do not call the base class, so the tests never run the base behaviour
    // for caption buttons or admitted forms.
    void FreeCaptionButtons() override { log_.push_back("FreeCaptionButtons"); }
    void AdmitForm(TCustomForm* form) override { log_.push_back("AdmitForm " + form->Name()); }

private:
    Log& log_;
};

// The string's characters as bytes, without a terminator.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A blank image of the given size encoded as BMP; tests check only its width and height.
Bytes Bitmap(int width, int height) {
    TRawImage image;
    image.Allocate(width, height);
    return EncodeBmp(image);
}

// SkinName becomes Elements().SkinName, TextBack names the bitmap that becomes the title image,
// and ButtonFace 10 20 30 becomes the face brush colour RGB(10, 20, 30), as the description test
// checks.
const char* const kIni =
    "[TitlebarSkin]\r\nSkinName=Test\r\n[Personality]\r\nTextBack=title.bmp\r\n[Colours]\r\nButtonFace=10 20 30\r\n";

// The ini and the one bitmap it names; both the valid skin and AlteredSkin start from these
// entries.
std::vector<TSkinArchiveEntry> ValidEntries() { return {{"test.ini", Text(kIni)}, {"title.bmp", Bitmap(10, 5)}}; }

Bytes ValidSkin() { return PackSkinArchive(ValidEntries()); }

// The valid skin with one field of its archive changed.
Bytes AlteredSkin(const std::function<void(TSkinArchiveLayout&)>& alter) {
    // The layout exposes fields such as Version and Sizes, which the callback changes before the
    // archive is serialised and LZH-encoded.
    TSkinArchiveLayout layout = SkinArchiveLayout(ValidEntries());
    alter(layout);
    const Bytes archive = SkinArchiveBytes(layout);
    return LzhEncode(archive.data(), archive.size());
}

// Decodes to an archive whose bitmap entry is no BMP file.
Bytes LyingBitmapSkin() {
    // The bitmap entry starts with the BMP signature "BM" but has no header after it.
    return PackSkinArchive({{"test.ini", Text(kIni)}, {"title.bmp", Text("BM but nothing more")}});
}

// Announces far more bytes than any skin decodes to.
Bytes HugeSkin() {
    Bytes blob = ValidSkin();
    // Only the fourth byte is changed; the rest is the valid skin.
    blob[3] = 0x7F;
    return blob;
}

using test::HexOf;

Bytes SkinStreamOf(const Bytes& blob) {
    // For a 300-byte blob the stream starts 2C 01 00 00, least significant byte first, followed by
    // the 300 bytes.
    Bytes stream(4 + blob.size());
    for (int i = 0; i < 4; ++i) stream[size_t(i)] = uint8_t(blob.size() >> (8 * i));
    std::copy(blob.begin(), blob.end(), stream.begin() + 4);
    return stream;
}

class SkinDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        RegisterSkinClasses();
        RegisterClassInfo(TSkinTestForm::StaticClassInfo());
        // Freeing any existing manager first makes the next SkinManager() call create one through
        // the recording factory; the old factory and handler are kept for TearDown.
        FreeSkinManager();
        oldFactory_ = SetSkinManagerFactory([this] { return std::make_unique<TRecordingManager>(calls_); });
        oldHandler_ = SetSkinMessageHandler([this](const String& m) { messages_.push_back(m); });
        // The program finds its skin in the current folder; the tests make one of their own current.
        GetCurrentDirectoryW(MAX_PATH, oldFolder_);
        // A fatal failure here skips the test body, so no test writes its files into the folder
        // that was current before.
        ASSERT_TRUE(SetCurrentDirectoryW(AnsiToWide(folder_.Name()).c_str()));
    }

    void TearDown() override {
        // The form goes first so its components unregister from a manager that still exists; only
        // then is the manager freed and the old factory, handler and folder restored.
        form_.reset();
        FreeSkinManager();
        SetSkinManagerFactory(oldFactory_);
        SetSkinMessageHandler(oldHandler_);
        SetCurrentDirectoryW(oldFolder_);
    }

    // A file in the current folder.
    String WriteFile(const String& name, const Bytes& content) {
        // The name is relative, so the file lands in the test's own current folder.
        test::WriteBytes(name, content);
        return name;
    }

    // Reads a form holding one SkinData with the given property lines.
    TSkinData* ReadSkinForm(const String& properties) {
        // Assigning destroys the form of any earlier call, and the components on it, so the last
        // form read is the only one alive.
        form_ = std::make_unique<TSkinTestForm>(nullptr);
        // Each property line must be indented and end with a newline, as every caller passes them.
        ReadForm(form_.get(), "object SkinTestForm: TSkinTestForm\n  object SkinData1: TSkinData\n" + properties +
                                  "  end\nend\n");
        // Yields nullptr, with a recorded failure, when the form has no SkinData1 or it is of
        // another class.
        auto* skin = dynamic_cast<TSkinData*>(form_->FindComponent("SkinData1"));
        EXPECT_NE(skin, nullptr);
        return skin;
    }

    // The cast relies on the factory installed in SetUp, whose TRecordingManager derives from
    // TSkinManage.
    TSkinManage& Manager() { return static_cast<TSkinManage&>(*SkinManager()); }

    Log calls_;
    Log messages_;
    std::unique_ptr<TSkinTestForm> form_;

private:
    TSkinManagerFactory oldFactory_;
    TSkinMessageHandler oldHandler_;
    test::TestFolder folder_;
    wchar_t oldFolder_[MAX_PATH] = {};
};

TEST_F(SkinDataTest, StartsWithItsPublishedDefaults) {
    TSkinData skin(nullptr);
    const char* const names[] = {"Active",       "DisableTag", "SkinControls", "Skin3rd",    "SkinFile",
                                 "SkinStore",    "SkinFormtype", "Version",    "MenuUpdate", "MenuMerge",
                                 "OnFormSkin",   "OnSkinChanged", "OnSkinControl"};
    const TClassInfo& info = TSkinData::StaticClassInfo();
    // Checks the names and their published order, not only how many properties there are.
    ASSERT_EQ(info.Props.size(), std::size(names));
    for (size_t i = 0; i < info.Props.size(); ++i) EXPECT_EQ(info.Props[i].Name, names[i]);

    EXPECT_FALSE(skin.Active());
    EXPECT_EQ(skin.DisableTag(), 99);
    EXPECT_EQ(skin.SkinControls(), 0x3FFFFu);
    EXPECT_EQ(skin.SkinFormtype(), sfMainform);
    EXPECT_EQ(skin.SkinStore(), "(none)");
    EXPECT_EQ(skin.Version(), "2.72.11.16");
    EXPECT_TRUE(skin.MenuUpdate());
    EXPECT_FALSE(skin.MenuMerge());
    // SkinLoading stays true while no skin has been loaded; the failing-load tests check it is
    // still true afterwards.
    EXPECT_TRUE(skin.SkinLoading());
    EXPECT_EQ(skin.FaceBrush(), nullptr);

    TStrings& map = *skin.Skin3rd();
    // The class map's count is checked, and then a few entries from its start, middle and end.
    ASSERT_EQ(map.Count(), 97);
    EXPECT_EQ(map[0], "TComboboxex=combobox");
    EXPECT_EQ(map[13], "TLMDFontSizeCombobox=combobox");
    EXPECT_EQ(map[14], "TLMDFontSizeCombobox=combobox");
    EXPECT_EQ(map[45], "TAdvPageControl=nil");
    EXPECT_EQ(map[96], "TLMDCalculatorEdit=edit");

    // The system menu glyphs come from the program's resources.
    ASSERT_EQ(skin.MenuImages()->Count(), 4);
    EXPECT_EQ(skin.MenuImages()->Width(), 16);
}

TEST_F(SkinDataTest, VersionCannotBeChanged) {
    TSkinData* skin = ReadSkinForm("    Version = '1.0'\n");
    // Neither the form text's '1.0' nor this property write through type info changes the built-in
    // value.
    SetStrProp(skin, GetPropInfo(skin, "Version"), "3.0");
    EXPECT_EQ(skin->Version(), "2.72.11.16");
}

TEST_F(SkinDataTest, DescriptionLoadsTheSkinFileOfTheCurrentFolder) {
    const Bytes blob = ValidSkin();
    WriteFile("vx-skin-test.skn", blob);
    // Four zero bytes of streamed skin leave the file's skin where it is.
    TSkinData* skin =
        ReadSkinForm("    Active = True\n    SkinFile = 'vx-skin-test.skn'\n    SkinStream = {00000000}\n");
    // No message means the file was found and decoded without error.
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(skin->SkinLoading());
    EXPECT_TRUE(skin->Active());
    // The component keeps the blob as it was read, so its size is the file's size.
    EXPECT_EQ(skin->BlobSize(), blob.size());
    EXPECT_EQ(skin->Elements().SkinName, "Test");
    TBitmap* title = skin->ImageBitmap(skin->Elements().Title.Image);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Width(), 10);
    EXPECT_EQ(title->Height(), 5);
    // The ini gives the left border no image, so no bitmap exists for it.
    EXPECT_EQ(skin->ImageBitmap(skin->Elements().BorderLeft.Image), nullptr);
    ASSERT_NE(skin->FaceBrush(), nullptr);
    LOGBRUSH brush{};
    // GetObjectW fills the LOGBRUSH of the brush handle, which gives its colour.
    GetObjectW(skin->FaceBrush(), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(10, 20, 30));

    // The refresh a new file asks for waits until the form is read; Loaded switches the skin on.
    EXPECT_EQ(calls_, (Log{"Register", "Hook", "Command 1 250"}));
    // A program-wide skin (sfMainform by default) becomes the manager's default component.
    EXPECT_EQ(Manager().DefaultComponent(), skin);

    form_.reset();
    // Destroying the form unregisters its component from the manager.
    EXPECT_TRUE(Manager().Components().empty());
}

// The skins the program ships: the default one as the file the main form
// names, the stored ones handed over as "SkinStream".
TEST_F(SkinDataTest, LoadsOurSkinFileAndEveryStoredSkin) {
    const std::vector<TSkinScheme>& schemes = SkinSchemes();
    ASSERT_EQ(schemes.size(), 13u);
    // Scheme 0 is the default skin, written as the file the form names; every other scheme goes
    // through SkinStream.
    ASSERT_EQ(SkinFileName(0), "mxskin30.skn");
    for (size_t i = 0; i < schemes.size(); ++i) {
        SCOPED_TRACE(SkinFileName(i));
        const Bytes blob = PackSkin(schemes[i]);
        TSkinData* skin = nullptr;
        if (i == 0) {
            WriteFile("mxskin30.skn", blob);
            skin = ReadSkinForm("    Active = True\n    SkinFile = 'mxskin30.skn'\n    SkinStream = {00000000}\n");
        } else {
            skin = ReadSkinForm("    Active = True\n    SkinStream = {" + HexOf(SkinStreamOf(blob)) + "}\n");
        }
        EXPECT_TRUE(messages_.empty()) << messages_.front();
        EXPECT_FALSE(skin->SkinLoading());
        EXPECT_TRUE(skin->Active());
        EXPECT_EQ(skin->BlobSize(), blob.size());
        EXPECT_FALSE(skin->Elements().SkinName.empty());
        // Every frame border has its image as a real bitmap.
        for (const TDataSkinBorder* border : {&skin->Elements().BorderLeft, &skin->Elements().BorderRight,
                                              &skin->Elements().BorderTop, &skin->Elements().BorderBottom}) {
            TBitmap* bitmap = skin->ImageBitmap(border->Image);
            ASSERT_NE(bitmap, nullptr) << border->Name;
            EXPECT_EQ(bitmap->Width(), border->Image.Width);
        }
        EXPECT_NE(skin->FaceBrush(), nullptr);
        // The form and the manager are freed on each pass, so the next scheme starts with a fresh
        // manager whose log again begins with Register.
        form_.reset();
        FreeSkinManager();
        messages_.clear();
    }
}

TEST_F(SkinDataTest, MissingSkinFileLeavesTheComponentWithoutSkin) {
    TSkinData* skin = ReadSkinForm("    Active = True\n    SkinFile = 'vx-no-such-skin.skn'\n");
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(skin->SkinLoading());
    EXPECT_FALSE(skin->Active());
    EXPECT_EQ(skin->SkinFile(), "vx-no-such-skin.skn");
}

// Whether it comes as the skin file or as a stored skin in "SkinStream".
TEST_F(SkinDataTest, RefusedOrDamagedSkinShowsAnErrorAndIsNeverApplied) {
    // The older-version message is matched in full, including its carriage return.
    const char* const older = "This is Older Skin File\rPlease update to new version !";
    const char* const damaged = "The skin could not be loaded: ";
    const struct {
        const char* name;
        Bytes blob;
        const char* message;  // the message, or how it begins
        bool fileOnly;
    } cases[] = {
        {"older", AlteredSkin([](TSkinArchiveLayout& l) { l.Version = 10000; }), older, false},
        {"entry past the end", AlteredSkin([](TSkinArchiveLayout& l) { l.Sizes[1] = 1 << 30; }), damaged, false},
        {"lying bitmap", LyingBitmapSkin(), damaged, false},
        {"huge decoded size", HugeSkin(), damaged, false},
        {"garbage", Text("not a skin at all"), damaged, false},
        {"file too large", Bytes(LzhMaxDecodedSize + 1), "The skin file \"vx-bad-skin.skn\" of ", true},
    };
    for (const auto& c : cases) {
        for (const bool stored : {false, true}) {
            // An all-zero file one byte over LzhMaxDecodedSize is tried only as a file, because
            // the size limit checked here is the file's.
            if (stored && c.fileOnly) continue;
            SCOPED_TRACE(String(c.name) + (stored ? " stored" : " file"));
            calls_.clear();
            messages_.clear();
            TSkinData* skin = nullptr;
            if (stored) {
                skin = ReadSkinForm("    Active = True\n    SkinStream = {" + HexOf(SkinStreamOf(c.blob)) + "}\n");
            } else {
                WriteFile("vx-bad-skin.skn", c.blob);
                skin = ReadSkinForm("    Active = True\n    SkinFile = 'vx-bad-skin.skn'\n");
            }
            ASSERT_EQ(messages_.size(), 1u);
            // rfind with position 0 matches only at the start, so this checks that the message
            // begins with c.message.
            EXPECT_EQ(messages_[0].rfind(c.message, 0), 0u) << messages_[0];
            EXPECT_TRUE(skin->SkinLoading());
            EXPECT_FALSE(skin->Active());
            // Reading still registers the component and installs the hook, but with no skin loaded
            // Loaded asks for no refresh, unlike the successful read.
            EXPECT_EQ(calls_, (Log{"Register", "Hook"}));

            // Switching on later does nothing either.
            calls_.clear();
            // Switching on later does not retry the load, so the manager sees no calls.
            skin->SetActive(true);
            EXPECT_TRUE(calls_.empty());
            form_.reset();
            // Freeing the manager makes the next case register again, so its log also starts with
            // Register.
            FreeSkinManager();
        }
    }
}

TEST_F(SkinDataTest, SkinFailingHalfWayLeavesTheElementsOfTheSkinBefore) {
    const Bytes good = ValidSkin();
    const String otherIni = "[TitlebarSkin]\r\nSkinName=Other\r\n[Personality]\r\nTextBack=title.bmp\r\n";
    // The bad skin's ini parses, but its bitmap does not; the name Other must not reach the
    // elements of the skin loaded before.
    const Bytes bad = PackSkinArchive({{"other.ini", Text(otherIni)}, {"title.bmp", Text("BM but nothing more")}});
    TSkinData skin(nullptr);
    skin.SetSkinFormtype(sfDialog);
    ASSERT_TRUE(skin.LoadSkinBlob(good.data(), good.size()));
    TBitmap* title = skin.ImageBitmap(skin.Elements().Title.Image);
    ASSERT_NE(title, nullptr);

    EXPECT_FALSE(skin.LoadSkinBlob(bad.data(), bad.size()));
    EXPECT_TRUE(skin.SkinLoading());
    EXPECT_EQ(skin.Elements().SkinName, "Test");
    // The very same bitmap object is kept, not a reload of it.
    EXPECT_EQ(skin.ImageBitmap(skin.Elements().Title.Image), title);
    EXPECT_EQ(title->Width(), 10);
}

TEST_F(SkinDataTest, SkinStreamLoadsAStoredSkinAndWritesItBack) {
    const Bytes blob = ValidSkin();
    // Without Active the stored skin loads but is not switched on.
    TSkinData* skin = ReadSkinForm("    SkinStream = {" + HexOf(SkinStreamOf(blob)) + "}\n");
    EXPECT_FALSE(skin->SkinLoading());
    EXPECT_EQ(skin->Elements().SkinName, "Test");

    // Writes the property out as saving the form would; the bytes must be the same count and blob
    // that were read.
    test::TBinaryCapture capture(*skin, "SkinStream");
    EXPECT_TRUE(capture.HasData);
    const Bytes expected = SkinStreamOf(blob);
    ASSERT_EQ(capture.Bytes.Size(), int64_t(expected.size()));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), capture.Bytes.Memory()));

    // A stream shorter than its count is a damaged skin: the form is still read, without a skin.
    Bytes truncated = SkinStreamOf(blob);
    // Dropping the last byte leaves the stream one byte shorter than the count it announces.
    truncated.resize(truncated.size() - 1);
    skin = ReadSkinForm("    Active = True\n    SkinStream = {" + HexOf(truncated) + "}\n");
    EXPECT_TRUE(skin->SkinLoading());
    EXPECT_FALSE(skin->Active());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("announces"), String::npos) << messages_[0];
}

TEST_F(SkinDataTest, SwitchingIssuesTheCommandsOfItsRole) {
    const struct {
        const char* name;
        TSkinFormType type;
        bool loaded;
        Log on, off;
    } cases[] = {
        {"program skin", sfMainform, true,
         {"Activation 1", "Command 1 250", "Pending"}, {"Command 2 250", "Pending"}},
        {"program skin not loaded", sfMainform, false, {}, {"Command 2 250", "Pending"}},
        {"own form", sfOnlyThisForm, true, {"Pending", "Command 1 250"}, {"Pending", "Command 2 250"}},
        {"own form not loaded", sfOnlyThisForm, false, {"Pending"}, {"Pending", "Command 2 250"}},
        {"dialogs", sfDialog, true, {}, {}},
    };
    const Bytes blob = ValidSkin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new component for each case, created without an owner, so no form's Loaded is
        // involved.
        TSkinData skin(nullptr);
        skin.SetSkinFormtype(c.type);
        if (c.loaded) {
            ASSERT_TRUE(skin.LoadSkinBlob(blob.data(), blob.size()));
        }
        calls_.clear();
        skin.SetActive(true);
        EXPECT_EQ(calls_, c.on);
        // calls_ is not cleared, so the log still equalling c.on shows that setting the same value
        // again issues nothing.
        skin.SetActive(true);  // unchanged: nothing
        EXPECT_EQ(calls_, c.on);
        calls_.clear();
        skin.SetActive(false);
        EXPECT_EQ(calls_, c.off);
    }
}

TEST_F(SkinDataTest, NewProgramSkinAsksForAReskin) {
    const Bytes blob = ValidSkin();
    TSkinData skin(nullptr);
    // No manager yet: the component registers the way Loaded does first.
    ASSERT_TRUE(skin.LoadSkinBlob(blob.data(), blob.size()));
    // Loading creates the manager, which logs Register and Hook; the new program skin then sets
    // itself pending, frees the caption buttons and asks for a reskin with a 250 delay.
    EXPECT_EQ(calls_, (Log{"Register", "Hook", "Pending", "FreeCaptionButtons", "Command 3 250"}));
    EXPECT_EQ(Manager().PendingComponent(), &skin);

    // Before any window was activated the manager holds the command; afterwards its timer runs it.
    EXPECT_FALSE(Manager().TimerEnabled());
    // Called directly on the manager, so this logs "Activation 1" before calls_ is cleared.
    Manager().SetActivationState(1);
    calls_.clear();
    ASSERT_TRUE(skin.LoadSkinBlob(blob.data(), blob.size()));
    // The component is already registered, so the second load logs no Register or Hook.
    EXPECT_EQ(calls_, (Log{"Pending", "FreeCaptionButtons", "Command 3 250"}));
    EXPECT_TRUE(Manager().TimerEnabled());
    EXPECT_EQ(Manager().PendingCommand(), scReskin);
}

TEST_F(SkinDataTest, FormSkinSwitchesOnAndSkinsItsOwnForm) {
    const Bytes blob = ValidSkin();
    ReadSkinForm("    SkinFormtype = sfOnlyThisForm\n    SkinStream = {" + HexOf(SkinStreamOf(blob)) + "}\n");
    // A form-only skin enables the manager, sets the activation state and admits its owning form
    // by name, without a hook or a command.
    EXPECT_EQ(calls_, (Log{"Register", "Enabled 1", "Activation 1", "AdmitForm SkinTestForm"}));
    // A form-only skin never becomes the manager's default component.
    EXPECT_EQ(Manager().DefaultComponent(), nullptr);
}

TEST_F(SkinDataTest, FormSkinAllowedFollowsTheHandlerOrTheBuiltInRules) {
    const struct {
        const char* className;
        bool fastReport;
        bool allowed;
    } cases[] = {
        {"TForm1", false, true},     {"SysMonthCal32", false, false}, {"#32770", false, true},
        {"TfrPreview", false, true}, {"TfrPreview", true, false},     {"TFRPreview", true, true},
    };
    TSkinData skin(nullptr);
    for (const auto& c : cases) {
        // TfrPreview is refused only when the xcFastReport bit is added to the defaults, and
        // TFRPreview stays allowed even then, so the class names are compared case-sensitively.
        skin.SetSkinControls(c.fastReport ? DefaultSkinControls | SkinControlBit(xcFastReport) : DefaultSkinControls);
        EXPECT_EQ(skin.FormSkinAllowed(c.className), c.allowed) << c.className << " " << c.fastReport;
    }

    std::vector<std::pair<TObject*, String>> asked;
    // The handler gets doSkin set to true even for SysMonthCal32, which the built-in rules refuse,
    // and its answer replaces those rules, so SysMonthCal32 becomes allowed and TForm1 refused.
    skin.OnFormSkin = [&](TObject* sender, const String& name, bool& doSkin) {
        asked.emplace_back(sender, name);
        EXPECT_TRUE(doSkin);
        doSkin = name == "SysMonthCal32";
    };
    EXPECT_TRUE(skin.FormSkinAllowed("SysMonthCal32"));
    EXPECT_FALSE(skin.FormSkinAllowed("TForm1"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, &skin);
}

TEST_F(SkinDataTest, SkinChangedRaisesTheEvent) {
    TSkinData skin(nullptr);
    // With no handler assigned the call has no effect.
    skin.SkinChanged();  // unassigned: nothing
    TObject* sender = nullptr;
    skin.OnSkinChanged = [&](TObject* s) { sender = s; };
    skin.SkinChanged();
    EXPECT_EQ(sender, &skin);
}

}  // namespace
}  // namespace vx
