// TURLLabel on a real form: what it shows, its fonts under the mouse, its
// hint, what a click opens, and the open command found in the registry.
#include "components/ComponentClasses.h"
#include "components/ShellOpen.h"
#include "components/URLLbl.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Forms.h"
#include "framework/win32/GdiObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vx {
namespace {

// Each test gets a fresh form with one TURLLabel created on it and parented to it, and the shell
// opener is swapped for a recorder, so no click in these tests launches anything.
class URLLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        RegisterComponentClasses();
        form = std::make_unique<TForm>(nullptr);
        label = new TURLLabel(form.get());
        label->SetParent(form.get());
        // The replacement opener appends each target to opened, expects the show mode
        // SW_SHOWNORMAL and returns a fixed value. SetShellOpener hands back the opener it
        // replaces, which is kept for TearDown.
        previousOpener = SetShellOpener([this](const String& target, int show) {
            opened.push_back(target);
            EXPECT_EQ(show, SW_SHOWNORMAL);
            return intptr_t(42);
        });
    }
    // The recorder captures this fixture, so the saved opener goes back before the fixture is gone
    // and no later caller can reach the lambda.
    void TearDown() override { SetShellOpener(previousOpener); }

    // Reads the text from the window itself, so it checks what Windows holds rather than the
    // Caption property. The 256-wide buffer keeps at most 255 characters.
    String Shown() {
        wchar_t text[256] = {};
        GetWindowTextW(label->Handle(), text, 256);
        return WideToAnsi(text);
    }

    // What the main window does on every change of the homepage field.
    void ShowHomepage(const String& text) {
        // Caption and URL get the same text, so what is shown and what a click opens both come
        // from one string.
        label->SetCaption(text);
        label->SetURL(text);
    }

    std::unique_ptr<TForm> form;
    TURLLabel* label = nullptr;
    // Every target the opener received, in call order. Tests compare it whole or look at its last
    // entry.
    std::vector<String> opened;
    TShellOpener previousOpener;
};

TEST_F(URLLabelTest, ANewLabelIsAnAutomaticHttpLinkWithTheUsualLook) {
    EXPECT_EQ(label->LinkType(), ltHTTP);
    EXPECT_EQ(label->LabelType(), TLabelType::Auto);
    EXPECT_TRUE(label->URLAsHint());
    EXPECT_FALSE(label->ShowPrefix());
    EXPECT_EQ(label->Cursor(), crHandPoint);
    EXPECT_EQ(label->LinkFont()->Color(), clBlue);
    // Style is a bit set indexed by font style, so underline is tested as the bit 1 <<
    // fsUnderline.
    EXPECT_TRUE(label->LinkFont()->Style() & (1u << fsUnderline));
    EXPECT_EQ(label->PassiveFont()->Color(), label->Font()->Color());
    EXPECT_FALSE(label->PassiveFont()->Style() & (1u << fsUnderline));
    // An "&" shows as itself.
    EXPECT_TRUE(GetWindowLongPtrW(label->Handle(), GWL_STYLE) & SS_NOPREFIX);
}

TEST_F(URLLabelTest, AHomepageWithOrWithoutHttpOpensTheSameTarget) {
    label->SetLabelType(TLabelType::Active);
    ShowHomepage("www.meridon.dk");
    EXPECT_EQ(Shown(), "www.meridon.dk");
    // The first click arrives as a static control's STN_CLICKED notification, sent to the form
    // with the label's window in lParam. The other two call Click directly, and all three must
    // reach the opener.
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED), LPARAM(label->Handle()));
    ShowHomepage("http://www.meridon.dk");
    EXPECT_EQ(Shown(), "http://www.meridon.dk");
    label->Click();
    ShowHomepage("kurt@meridon.dk");
    label->Click();
    EXPECT_EQ(opened, (std::vector<String>{"http://www.meridon.dk", "http://www.meridon.dk",
                                           "mailto:kurt@meridon.dk"}));
}

// One record's e-mail address must not make the next record's homepage a
// mail link.
TEST_F(URLLabelTest, AHomepageAfterAMailAddressOpensAsAWebAddress) {
    label->SetLabelType(TLabelType::Active);
    // The mail address turns the label into a mail link. The web address right after must turn it
    // back, which LinkType confirms at the end.
    for (const char* homepage : {"kurt@meridon.dk", "www.meridon.dk"}) {
        ShowHomepage(homepage);
        label->Click();
    }
    EXPECT_EQ(label->LinkType(), ltHTTP);
    EXPECT_EQ(opened, (std::vector<String>{"mailto:kurt@meridon.dk", "http://www.meridon.dk"}));
}

// The label's client area as 32-bit pixels: drawn by the label itself
// (draw == nullptr) or by draw on a DC set up with the label's font and colours.
std::vector<DWORD> LabelPixels(TURLLabel* label, const std::function<void(HDC, RECT)>& draw = nullptr) {
    RECT client;
    GetClientRect(label->Handle(), &client);
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so bits starts at the top row. With 32 bits per
    // pixel and BI_RGB, every pixel is one DWORD and rows need no padding.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
    void* bits = nullptr;
    TWindowDC screen(nullptr);
    // CreateDIBSection points bits at the bitmap's memory, which bitmap keeps alive until after
    // the copy at the end.
    TGdiBitmap bitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    TGdiDC dc(CreateCompatibleDC(screen));
    {
        TSelectObject selected(dc, bitmap);
        if (draw) {
            // The reference path selects the font the label reports through WM_GETFONT and fills
            // with the label's colour, so only the text drawing itself can differ from the label's
            // own picture.
            TSelectObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label->Handle(), WM_GETFONT, 0, 0)));
            SetTextColor(dc, ColorToRGB(label->Font()->Color()));
            SetBkColor(dc, ColorToRGB(label->Color()));
            TGdiBrush background(CreateSolidBrush(ColorToRGB(label->Color())));
            FillRect(dc, &client, background);
            draw(dc, client);
        } else {
            // WM_PRINTCLIENT with PRF_ERASEBKGND asks the label to paint its background and its
            // text into the memory DC.
            SendMessageW(label->Handle(), WM_PRINTCLIENT, WPARAM(HDC(dc)), PRF_CLIENT | PRF_ERASEBKGND);
        }
    }
    const auto* first = static_cast<const DWORD*>(bits);
    // GetClientRect puts the client origin at 0,0, so right times bottom is the pixel count of the
    // top-down buffer.
    return std::vector<DWORD>(first, first + client.right * client.bottom);
}

// The main window's label has a fixed room, right-aligned, ending at 593:
// a homepage too long for it ends in "..." inside that room, and the label
// still holds, shows as hint and opens the whole address.
TEST_F(URLLabelTest, ALongHomepageEndsInAnEllipsisWithinTheLabel) {
    // AutoSize is off so the width stays 200 whatever the caption. The bounds put the right edge
    // at 393 + 200 = 593.
    label->SetAutoSize(false);
    label->SetAlignment(taRightJustify);
    label->SetBounds(393, 133, 200, 13);
    label->SetLabelType(TLabelType::Active);
    struct Case {
        const char* Homepage;
        bool TooWide;
    } cases[] = {
        {"www.meridon.dk", false},
        {"www.meridon.dk/kunder/adgangskoder/oversigt/en-meget-lang-adresse-til-siden.html", true},
    };
    for (const Case& c : cases) {
        ShowHomepage(c.Homepage);
        // Neither the right edge nor the width may move when a longer homepage is shown.
        EXPECT_EQ(label->Left() + label->Width(), 593) << c.Homepage;
        EXPECT_EQ(label->Width(), 200) << c.Homepage;

        const std::vector<DWORD> drawn = LabelPixels(label);
        const std::wstring text = AnsiToWide(c.Homepage);
        // Each reference picture draws the homepage with DrawTextW in the given single-line
        // format, right-aligned and with no prefix handling, like the label.
        const auto reference = [&](UINT format) {
            return LabelPixels(label, [&](HDC dc, RECT room) {
                DrawTextW(dc, text.c_str(), int(text.size()), &room, format | DT_RIGHT | DT_NOPREFIX);
            });
        };
        // Both cases must match the ellipsis drawing. For the short homepage DT_END_ELLIPSIS
        // changes nothing, so this also checks that it is drawn in full.
        EXPECT_TRUE(drawn == reference(DT_SINGLELINE | DT_END_ELLIPSIS)) << "not drawn as one line ending in ...: "
                                                                         << c.Homepage;
        // The whole line drawn differs exactly when the address is too wide.
        EXPECT_EQ(drawn != reference(DT_SINGLELINE), c.TooWide) << c.Homepage;

        EXPECT_EQ(Shown(), c.Homepage);
        // TControl::Hint reads the stored hint directly, and it must hold the whole address, not
        // the shortened text.
        EXPECT_EQ(label->TControl::Hint(), c.Homepage);
        label->Click();
        EXPECT_EQ(opened.back(), String("http://") + c.Homepage);
    }
}

// A caption assigned before the URL survives SetURL. Both the window text and the Caption property
// read through the type information keep it, while a click still opens the URL.
TEST_F(URLLabelTest, AnAssignedCaptionStaysWhileTheTargetFollowsTheURL) {
    label->SetLabelType(TLabelType::Active);
    label->SetCaption("Hjemmeside");
    label->SetURL("www.meridon.dk");
    EXPECT_EQ(Shown(), "Hjemmeside");
    EXPECT_EQ(GetStrProp(label, GetPropInfo(label, "Caption")), "Hjemmeside");
    label->Click();
    EXPECT_EQ(opened, std::vector<String>{"http://www.meridon.dk"});
}

// A passive label and a link type of ltNone each stop the opener, yet OnClick runs both times.
TEST_F(URLLabelTest, TheLabelTypeDecidesWhetherAClickOpens) {
    label->SetURL("www.meridon.dk");
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    label->SetLabelType(TLabelType::Passive);
    label->Click();
    label->SetLabelType(TLabelType::Active);
    label->SetLinkType(ltNone);
    label->Click();
    EXPECT_EQ(clicks, 2);  // the ordinary click always comes first
    EXPECT_TRUE(opened.empty());
}

// Mouse messages are sent straight to the window, so no real pointer is needed. An automatic label
// takes the link font on WM_MOUSEMOVE and falls back to the passive font on WM_MOUSELEAVE.
TEST_F(URLLabelTest, AnAutomaticLabelShowsTheLinkFontUnderTheMouse) {
    HWND window = label->Handle();
    EXPECT_EQ(label->Font()->Color(), label->PassiveFont()->Color());
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(label->Font()->Color(), clBlue);
    EXPECT_TRUE(label->Font()->Style() & (1u << fsUnderline));
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(label->Font()->Color(), label->PassiveFont()->Color());

    label->SetLabelType(TLabelType::Active);  // an active label always looks like a link
    EXPECT_EQ(label->Font()->Color(), clBlue);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(label->Font()->Color(), clBlue);
}

// Reading Hint through the property ends the tie between hint and URL. Afterwards URLAsHint is
// false, and the next URL leaves the stored hint empty.
TEST_F(URLLabelTest, TheHintFollowsTheURLUntilItIsReadThroughTheLabel) {
    label->SetURL("www.meridon.dk");
    EXPECT_EQ(label->TControl::Hint(), "www.meridon.dk");
    EXPECT_EQ(GetStrProp(label, GetPropInfo(label, "Hint")), "www.meridon.dk");
    EXPECT_FALSE(label->URLAsHint());
    label->SetURL("www.example.dk");
    EXPECT_EQ(label->TControl::Hint(), "");
}

TEST_F(URLLabelTest, AFormDescriptionSetsTheLabelUpAndAnAutomaticOneStartsPassive) {
    auto read = std::make_unique<TForm>(nullptr);
    ReadForm(read.get(), "object Form1: TForm\n"
                         "  object URLLabel1: TURLLabel\n"
                         "    LinkFont.Color = clRed\n"
                         "    PassiveFont.Color = clGreen\n"
                         "    URL = 'http://www.meridon.dk'\n"
                         "    URLAsHint = False\n"
                         "    ShowPrefix = True\n"
                         "    LabelType = Auto\n"
                         "  end\n"
                         "end\n");
    auto* read1 = dynamic_cast<TURLLabel*>(read->FindComponent("URLLabel1"));
    ASSERT_NE(read1, nullptr);
    EXPECT_EQ(read1->Font()->Color(), clGreen);
    EXPECT_EQ(read1->LinkFont()->Color(), clRed);
    EXPECT_EQ(read1->URL(), "www.meridon.dk");
    EXPECT_EQ(read1->Caption(), "http://www.meridon.dk");
    EXPECT_EQ(read1->TControl::Hint(), "");
}

// A file type of our own under HKEY_CLASSES_ROOT, removed afterwards.
class RegisteredTypes {
public:
    RegisteredTypes() {
        Set(L".vxtest", L"", L"VxTest.File");
        Set(L"VxTest.File\\shell\\open\\command", L"", L"vxopen.exe \"%1\"");
        Set(L".vxbare\\shell\\open\\command", L"", L"bare.exe \"%1\"");  // the extension is its own type
        Set(L".vxnocommand", L"", L"VxNoCommand.File");
        // The open verb exists but has no command subkey.
        Set(L"VxNoCommand.File\\shell\\open", L"", L"");
    }
    ~RegisteredTypes() {
        for (const wchar_t* key : {L".vxtest", L"VxTest.File", L".vxbare", L".vxnocommand", L"VxNoCommand.File"})
            RegDeleteTreeW(HKEY_CLASSES_ROOT, key);
    }

private:
    static void Set(const wchar_t* key, const wchar_t* name, const wchar_t* value) {
        HKEY opened = nullptr;
        // ASSERT_EQ in a void helper returns from Set only. The test then carries on with the key
        // missing.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        // The size counts the terminating null, in bytes, as REG_SZ needs: VxTest.File has 11
        // characters, so (11 + 1) x 2 = 24 bytes.
        RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       DWORD((wcslen(value) + 1) * sizeof(wchar_t)));
        RegCloseKey(opened);
    }
};

// Covers four lookup paths: from the extension through its type name to the command, a command
// under the extension itself, an open verb without a command, and an extension not registered at
// all. The last two give an empty string.
TEST(GetOpenCommandTest, FollowsTheExtensionToItsTypesOpenCommand) {
    RegisteredTypes types;
    EXPECT_EQ(GetOpenCommand(".vxtest"), "vxopen.exe \"%1\"");
    EXPECT_EQ(GetOpenCommand(".vxbare"), "bare.exe \"%1\"");
    EXPECT_EQ(GetOpenCommand(".vxnocommand"), "");
    EXPECT_EQ(GetOpenCommand(".vxunknown"), "");
}

}  // namespace
}  // namespace vx
