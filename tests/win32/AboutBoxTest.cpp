// The about box and its window: the window read from its description and
// filled from the box, its size with and without a picture, its layout
// (labels apart, buttons fitting their captions, centred on its opener),
// the language of its caption and rights notice, the modal showing, and its
// two actions (system information, web address).
#include "components/AboutBox.h"
#include "components/AboutFormU.h"
#include "components/ComponentClasses.h"
#include "components/ShellOpen.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/Streams.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "framework/win32/GdiObjects.h"
#include "framework/win32/Picture.h"
#include "localization/QFormLocal.h"
#include "localization/QLocalSource.h"
#include "tests/portable/JpegTestUtil.h"
#include "tests/support/TestSupport.h"
#include "tests/win32/ModalWatcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace vx {
namespace {

using namespace literals;

// Records what would have been opened, and answers as the shell would.
struct ShellRecorder {
    // Installs an opener that records each target, show mode and the screen cursor at the time of
    // the call, and answers with result; the opener it replaces is kept for the destructor.
    explicit ShellRecorder(intptr_t result) {
        previous = SetShellOpener([this, result](const String& target, int show) {
            Targets.push_back(target);
            Shows.push_back(show);
            CursorWhileOpening = Screen->Cursor();
            return result;
        });
    }
    // Puts the earlier opener back, so the replacement lasts only as long as this object.
    ~ShellRecorder() { SetShellOpener(previous); }

    std::vector<String> Targets;
    std::vector<int> Shows;
    TCursor CursorWhileOpening = crDefault;
    TShellOpener previous;
};

class AboutBoxTest : public ::testing::Test {
protected:
    // Each test gets a fresh box with the application name set, and the component classes are
    // registered before any window is read from its description.
    void SetUp() override {
        Application->Initialize();
        RegisterComponentClasses();
        box = std::make_unique<TAboutBox>(nullptr);
        box->SetAppName("Vaultrix");
    }

    // Encodes a width by height JPEG and loads it into the box's picture through a memory stream,
    // whose position is set back to 0 so loading reads from the start.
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
    // The default caption is Danish: the word before the application name, then the registered
    // sign.
    EXPECT_EQ(window.Caption(), "Om Vaultrix ®"_cp);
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
    // The spaces around the name stay when the name is empty, so two blanks come before the sign.
    EXPECT_EQ(window.Caption(), "Om  ®"_cp);
}

// A translation's template with a stray "%d" cannot take the name.
TEST_F(AboutBoxTest, ACaptionTemplateThatDoesNotFitIsShownAsItStands) {
    box->SetCaption("%d %s");
    TAboutWnd window(box.get());
    EXPECT_EQ(window.Caption(), "%d %s");
}

TEST_F(AboutBoxTest, WithoutAPictureTheWindowKeepsItsDesignSizeAndShowsNoFrame) {
    TAboutWnd window(box.get());
    // 297 by 321, and OK at 216, are the design figures the picture cases below grow from; without
    // a picture the image has no size and the frame is hidden.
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
        // The frame is 2 pixels wider than the picture.
        EXPECT_EQ(window.bvlOuter()->Width(), c.Width + 2);
        EXPECT_EQ(window.imgApp()->Width(), c.Width);
        // The image is never less than 200 high, so a 100-high picture still gets a 200-high
        // image.
        EXPECT_EQ(window.imgApp()->Height(), std::max(c.Height, 200));
        EXPECT_EQ(window.lblVersionInfo()->Left(), 64 + c.GrowX);
        EXPECT_EQ(window.btnOk()->Left(), 216 + c.GrowX);
        EXPECT_EQ(window.btnOk()->Top(), 288 + c.GrowY);
        // The warning keeps its left edge at 8 and stretches with the window's width.
        EXPECT_EQ(window.lblWarning()->Left(), 8);
        EXPECT_EQ(window.lblWarning()->Width(), 281 + c.GrowX);
    }
}

TEST_F(AboutBoxTest, ExecuteShowsANewWindowModallyAndFreesIt) {
    bool shownVisible = false;
    // The watcher finds the window by its caption, notes whether it is visible and closes it as
    // Esc would, which lets Execute return.
    const test::TModalWatcher watcher(
        [] { return FindWindowW(nullptr, AnsiToWide("Om Vaultrix ®"_cp).c_str()); },
        [&](HWND window) {
            shownVisible = IsWindowVisible(window);
            PostMessageW(window, WM_COMMAND, IDCANCEL, 0);  // Esc
        });
    box->Execute();
    EXPECT_TRUE(watcher.Acted());
    EXPECT_TRUE(shownVisible);
    // Afterwards the box owns no components, so the window it made was freed.
    EXPECT_EQ(box->ComponentCount(), 0);
}

TEST_F(AboutBoxTest, SystemInformationThatCannotStartIsReportedAndTheWindowStays) {
    TAboutWnd window(box.get());
    {
        // The recorder answers ERROR_FILE_NOT_FOUND; the window reports it in a message box, which
        // the watcher reads and closes.
        ShellRecorder shell(ERROR_FILE_NOT_FOUND);
        std::wstring shownText;
        const test::TModalWatcher watcher(test::FindMessageBox, [&](HWND message) {
            shownText = test::MessageBoxText(message);
            PostMessageW(message, WM_COMMAND, IDOK, 0);
        });
        // SendMessageW returns only after the click has been handled, so the recordings are
        // complete when they are checked.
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
        // With an answer of 42 no message box appears.
        EXPECT_FALSE(watcher.Acted());
    }
    // Neither click closed the window.
    EXPECT_EQ(window.ModalResult(), mrNone);
}

TEST_F(AboutBoxTest, TheWebAddressOpensMaximizedUnderTheHourglass) {
    box->SetUrl("http://www.example.dk");
    TAboutWnd window(box.get());
    // A failed open of the web address shows no message, so no watcher is needed.
    ShellRecorder shell(ERROR_FILE_NOT_FOUND);  // failing silently
    window.lblUrl()->Click();
    EXPECT_EQ(shell.Targets, std::vector<String>{"http://www.example.dk"});
    EXPECT_EQ(shell.Shows, std::vector<int>{SW_SHOWMAXIMIZED});
    // The hourglass shows only while the address is being opened; the default cursor is back
    // afterwards.
    EXPECT_EQ(shell.CursorWhileOpening, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// ---- layout ---------------------------------------------------------------

// The width of a control's text in the font its window draws with.
int DrawnTextWidth(HWND control) {
    wchar_t text[128] = {};
    // Reads at most 127 characters plus the terminating zero.
    const int length = GetWindowTextW(control, text, 128);
    TWindowDC dc(control);
    // The control's own font is selected into the device context, so the measurement matches how
    // the control draws its text.
    TSelectObject font(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures: r.right becomes the text's width and nothing is drawn.
    DrawTextW(dc, text, length, &r, DT_CALCRECT | DT_SINGLELINE);
    return int(r.right);
}

RECT WindowRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

// Writes what the window shows on the screen to test-artifacts/NAME.bmp
// beside the test program's folder.
void SaveScreenshot(HWND window, const String& name) {
    const RECT r = WindowRect(window);
    const int width = r.right - r.left, height = r.bottom - r.top;
    TWindowDC screen(nullptr);
    TGdiDC memory(CreateCompatibleDC(screen));
    BITMAPINFO info{};
    // A positive height gives a bottom-up 24-bit DIB, the row order a .bmp file stores, so the
    // bits can be written as they are.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    TGdiBitmap bitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bitmap);
    {
        TSelectObject select(memory, bitmap);
        // Copies the window's area of the screen, including anything lying over it.
        BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
        // GdiFlush makes sure the copy has reached the bits before they are written out.
        GdiFlush();
    }
    wchar_t module[MAX_PATH];
    // The module path gives the test program's folder; the artifacts go into a folder beside it.
    const String folder = ExtractFilePath(WideToAnsi(std::wstring(module, GetModuleFileNameW(nullptr, module, MAX_PATH)))) +
                          "..\\test-artifacts\\";
    // A failure, for example when the folder already exists, is ignored.
    CreateDirectoryW(AnsiToWide(folder).c_str(), nullptr);
    // Each row is padded to a multiple of 4 bytes: a 301-pixel row takes 903 bytes, rounded up to
    // 904.
    const DWORD size = DWORD((width * 3 + 3) & ~3) * DWORD(height);
    // 0x4D42 is the BM signature of a .bmp file; the pixel data starts right after the two
    // headers.
    const BITMAPFILEHEADER file{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
                                DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
    std::ofstream out(AnsiToWide(folder + name + ".bmp").c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), std::streamsize(size));
    EXPECT_TRUE(out.good()) << name;
}

TEST_F(AboutBoxTest, TheVersionStandsAfterItsLabelAndTheButtonsFitTheirCaptions) {
    GivePicture(60, 200);
    TAboutWnd window(box.get());
    TLabel* label = window.lblVersionInfo();
    TLabel* version = window.lblVersion();
    ASSERT_FALSE(version->Caption().empty());
    // The version must start at least 2 pixels past the end of its label's drawn text, and its own
    // text must end within the window.
    EXPECT_GE(version->Left(), label->Left() + DrawnTextWidth(label->Handle()) + 2);
    EXPECT_LE(version->Left() + DrawnTextWidth(version->Handle()), window.ClientWidth());
    for (TButton* button : {window.btnSysInfo(), window.btnOk()}) {
        SCOPED_TRACE(button->Caption());
        // Each button must be at least 8 pixels wider than its caption's drawn text.
        EXPECT_GE(button->Width(), DrawnTextWidth(button->Handle()) + 8);
    }
    // The two buttons must not overlap, and the system button keeps the left margin of 8.
    EXPECT_LE(window.btnSysInfo()->Left() + window.btnSysInfo()->Width(), window.btnOk()->Left());
    EXPECT_GE(window.btnSysInfo()->Left(), 8);
}

TEST_F(AboutBoxTest, TheWindowIsCentredOnTheFormThatOwnsTheBox) {
    // The owner is placed and shown first, so the window has a position to be centred on.
    TForm owner(nullptr);
    owner.SetBounds(120, 90, 640, 520);
    owner.Show();
    // Created with the form as its owner and not deleted here.
    auto* owned = new TAboutBox(&owner);
    owned->SetAppName("Vaultrix");
    TAboutWnd window(owned);
    const RECT outer = WindowRect(owner.Handle()), inner = WindowRect(window.Handle());
    // The centres may differ by one pixel, from halving odd sizes.
    EXPECT_NEAR((inner.left + inner.right) / 2, (outer.left + outer.right) / 2, 1);
    EXPECT_NEAR((inner.top + inner.bottom) / 2, (outer.top + outer.bottom) / 2, 1);
    // Shown, it stays where it was placed.
    window.Show();
    EXPECT_EQ(WindowRect(window.Handle()).left, inner.left);
    EXPECT_EQ(WindowRect(window.Handle()).top, inner.top);
}

// ---- language -------------------------------------------------------------

// The main window's localizer translates the box's caption and rights
// notice with the rest of the form; the next window shows them, and the
// Danish ones come back with Danish.
TEST_F(AboutBoxTest, CaptionAndRightsNoticeFollowTheLanguage) {
    const test::TestFolder folder;
    const String file = folder.File("about_English.lng");
    // The English file gives a caption template with %s for the name, and its own rights notice.
    test::WriteText(file, "[Form1]\r\nAboutBox1.Caption=\"About %s \xAE\"\r\n"
                          "AboutBox1.Copyright=\"\xA9 Meridon. All rights reserved.\"\r\n");
    TForm main(nullptr);
    main.SetName("Form1");
    main.SetBounds(100, 100, 612, 700);
    main.Show();
    auto* about = new TAboutBox(&main);
    about->SetName("AboutBox1");
    about->SetAppName("Vaultrix");
    auto* source = new TQLanguageSource(&main);
    source->Languages()->Add("English=" + file);
    auto* localizer = new TQFormLocalizer(&main);
    // Only these three properties are taken from the language files.
    localizer->PropNames()->SetCommaText("Caption,Copyright,Warning");
    localizer->SetSource(source);
    source->SetActiveLanguage(-1);  // as reading the form leaves it: ready to record the Danish texts

    const struct {
        int language;
        const char* name;
        String caption, copyright;
    } cases[] = {{0, "English", "About Vaultrix \xAE", "\xA9 Meridon. All rights reserved."},
                 {-1, "Dansk", "Om Vaultrix \xAE", DefaultCopyright()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->SetActiveLanguage(c.language);
        TAboutWnd window(about);
        EXPECT_EQ(window.Caption(), c.caption);
        EXPECT_EQ(window.lblCopyright()->Caption(), c.copyright);
        window.Show();
        // UpdateWindow paints the window before the screen is captured.
        UpdateWindow(window.Handle());
        SaveScreenshot(window.Handle(), String("about-box-") + c.name);
    }
}

}  // namespace
}  // namespace vx
