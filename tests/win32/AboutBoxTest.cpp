// The about box and its window: the window read from its description and
// filled from the box, its size with and without a picture, the modal
// showing, and its two actions (system information, web address).
#include "components/AboutBox.h"
#include "components/AboutFormU.h"
#include "components/ComponentClasses.h"
#include "components/ShellOpen.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/Streams.h"
#include "framework/win32/Picture.h"
#include "tests/portable/JpegTestUtil.h"
#include "tests/win32/ModalWatcher.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

using namespace literals;

// Records what would have been opened, and answers as the shell would.
struct ShellRecorder {
    explicit ShellRecorder(intptr_t result) {
        previous = SetShellOpener([this, result](const String& target, int show) {
            Targets.push_back(target);
            Shows.push_back(show);
            CursorWhileOpening = Screen->Cursor();
            return result;
        });
    }
    ~ShellRecorder() { SetShellOpener(previous); }

    std::vector<String> Targets;
    std::vector<int> Shows;
    TCursor CursorWhileOpening = crDefault;
    TShellOpener previous;
};

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        RegisterComponentClasses();
        box = std::make_unique<TAboutBox>(nullptr);
        box->SetAppName("Vaultrix");
    }

    void GivePicture(int width, int height) {
        const std::vector<uint8_t> jpeg =
            test::EncodeJpeg({width, height, JCS_RGB, JCS_YCbCr, 3, {200, 40, 40}, {40, 40, 200}});
        TMemoryStream stream;
        stream.WriteBuffer(jpeg.data(), jpeg.size());
        stream.SetPosition(0);
        box->Picture()->LoadFromStream(stream);
    }

    std::unique_ptr<TAboutBox> box;
};

TEST_F(AboutBoxTest, TheWindowShowsTheBoxAndTheProgramsVersion) {
    box->SetUrl("http://www.example.dk");
    TAboutWnd window(box.get());
    EXPECT_EQ(window.Caption(), "About Vaultrix ®"_cp);
    EXPECT_EQ(window.lblAppName()->Caption(), "Vaultrix ®"_cp);
    EXPECT_EQ(window.lblCopyright()->Caption(), DefaultCopyright());
    EXPECT_EQ(window.lblWarning()->Caption(), DefaultWarning());
    EXPECT_EQ(window.lblUrl()->Caption(), "http://www.example.dk");
    EXPECT_EQ(window.lblUrl()->Hint(), "http://www.example.dk");
    EXPECT_EQ(window.lblUrl()->Cursor(), crHandPoint);
    // The test program's version block says 6.1.2.3.
    EXPECT_EQ(window.lblVersion()->Caption(), "6.1 (Build: 2.3)");
    EXPECT_TRUE(window.lblVersionInfo()->Visible());
    EXPECT_EQ(window.btnSysInfo()->Caption(), "System Info...");
    EXPECT_EQ(window.Owner(), box.get());
}

TEST_F(AboutBoxTest, AnEmptyApplicationNameLeavesTwoBlanksInTheCaption) {
    box->SetAppName("");
    TAboutWnd window(box.get());
    EXPECT_EQ(window.Caption(), "About  ®"_cp);
}

TEST_F(AboutBoxTest, WithoutAPictureTheWindowKeepsItsDesignSizeAndShowsNoFrame) {
    TAboutWnd window(box.get());
    EXPECT_EQ(window.ClientWidth(), 297);
    EXPECT_EQ(window.ClientHeight(), 321);
    EXPECT_FALSE(window.bvlOuter()->Visible());
    EXPECT_EQ(window.imgApp()->Width(), 0);
    EXPECT_EQ(window.imgApp()->Height(), 0);
    EXPECT_EQ(window.btnOk()->Left(), 216);
}

// The window changes width by the picture's width minus 48 and grows by
// what a picture is taller than 200; the controls on the right and at the
// bottom follow the edges.
TEST_F(AboutBoxTest, APictureSizesTheWindowAndTheControlsFollowTheEdges) {
    const struct {
        int Width, Height;
        int GrowX, GrowY;
    } cases[] = {{60, 200, 12, 0}, {30, 100, -18, 0}, {48, 260, 0, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        GivePicture(c.Width, c.Height);
        TAboutWnd window(box.get());
        EXPECT_EQ(window.ClientWidth(), 297 + c.GrowX);
        EXPECT_EQ(window.ClientHeight(), 321 + c.GrowY);
        EXPECT_TRUE(window.bvlOuter()->Visible());
        EXPECT_EQ(window.bvlOuter()->Width(), c.Width + 2);
        EXPECT_EQ(window.imgApp()->Width(), c.Width);
        EXPECT_EQ(window.imgApp()->Height(), std::max(c.Height, 200));
        EXPECT_EQ(window.lblVersion()->Left(), 104 + c.GrowX);
        EXPECT_EQ(window.btnOk()->Left(), 216 + c.GrowX);
        EXPECT_EQ(window.btnOk()->Top(), 288 + c.GrowY);
        EXPECT_EQ(window.lblWarning()->Left(), 8);
        EXPECT_EQ(window.lblWarning()->Width(), 281 + c.GrowX);
    }
}

TEST_F(AboutBoxTest, ExecuteShowsANewWindowModallyAndFreesIt) {
    bool shownVisible = false;
    const test::TModalWatcher watcher(
        [] { return FindWindowW(nullptr, AnsiToWide("About Vaultrix ®"_cp).c_str()); },
        [&](HWND window) {
            shownVisible = IsWindowVisible(window);
            PostMessageW(window, WM_COMMAND, IDCANCEL, 0);  // Esc
        });
    box->Execute();
    EXPECT_TRUE(watcher.Acted());
    EXPECT_TRUE(shownVisible);
    EXPECT_EQ(box->ComponentCount(), 0);
}

TEST_F(AboutBoxTest, SystemInformationThatCannotStartIsReportedAndTheWindowStays) {
    TAboutWnd window(box.get());
    {
        ShellRecorder shell(ERROR_FILE_NOT_FOUND);
        std::wstring shownText;
        const test::TModalWatcher watcher(test::FindMessageBox, [&](HWND message) {
            shownText = test::MessageBoxText(message);
            PostMessageW(message, WM_COMMAND, IDOK, 0);
        });
        SendMessageW(window.btnSysInfo()->Handle(), BM_CLICK, 0, 0);
        EXPECT_EQ(shell.Targets, std::vector<String>{"MSInfo32.EXE"});
        EXPECT_EQ(shell.Shows, std::vector<int>{SW_SHOWNORMAL});
        EXPECT_EQ(shownText, L"Could not execute system information!");
    }
    {
        ShellRecorder shell(42);  // started: no message
        const test::TModalWatcher watcher(test::FindMessageBox,
                                          [](HWND message) { PostMessageW(message, WM_COMMAND, IDOK, 0); });
        SendMessageW(window.btnSysInfo()->Handle(), BM_CLICK, 0, 0);
        EXPECT_EQ(shell.Targets.size(), 1u);
        EXPECT_FALSE(watcher.Acted());
    }
    EXPECT_EQ(window.ModalResult(), mrNone);
}

TEST_F(AboutBoxTest, TheWebAddressOpensMaximizedUnderTheHourglass) {
    box->SetUrl("http://www.example.dk");
    TAboutWnd window(box.get());
    ShellRecorder shell(ERROR_FILE_NOT_FOUND);  // failing silently
    window.lblUrl()->Click();
    EXPECT_EQ(shell.Targets, std::vector<String>{"http://www.example.dk"});
    EXPECT_EQ(shell.Shows, std::vector<int>{SW_SHOWMAXIMIZED});
    EXPECT_EQ(shell.CursorWhileOpening, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace
}  // namespace vx
