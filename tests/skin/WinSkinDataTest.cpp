/*
 * Checks how TSkinElements turns a packed skin archive into frames, colours, caption settings,
 * system buttons and optional single elements. Bitmap and Text build the archive entries.
 * FixtureSkin packs a fixed ini with bitmaps whose sizes let widths and frame counts be traced,
 * and LoadedFixture loads it for the first three tests. The remaining tests cover an archive with
 * no ini, failed loads, which must leave both the loading mark and the earlier elements in place,
 * images that hold no pixels, and ParseColourTriple on its own.
 */
#include "framework/portable/BmpImage.h"
#include "skin/SkinRead.h"
#include "skin/WinSkinData.h"
#include "skin/tools/LzhEncoder.h"
#include "skin/tools/SkinArchiveWriter.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using Bytes = std::vector<uint8_t>;

// A bitmap whose pixel (x, y) has blue x, green y and red tag.
Bytes Bitmap(int width, int height, uint8_t tag = 0) {
    TRawImage image;
    image.Allocate(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            // uint8_t(x) wraps above 255, so a blue value names its column only for widths up to
            // 256. Every bitmap here is at most 120 wide.
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = tag;
        }
    // The result is a whole BMP file, so the header's width and height sit at byte offsets 18 and
    // 22, which Resized and the damaged-image checks rewrite.
    return EncodeBmp(image);
}

// Characters are copied as they are, with no terminator. The ini text uses CRLF line ends.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Each oddity here is checked below. Keys and sections come in mixed case, Top names a folder and
// upper case while the entry is "f-top.bmp", Textbackground is empty, and Xcoord is written in
// hex. [Colour1] has no colour and [Colours2] is still read. Two images end in .tga and .BMP.
// Button2 (Action=-1 alone) and [Button.Radio] do not turn up among the loaded buttons, but
// Button3, which adds Visibility=0, does.
const char* const kFixtureIni =
    "[TitlebarSkin]\r\nSkinName=Fixture\r\n"
    "[Personality]\r\n"
    "Left=f-left.bmp\r\nLeftTopHeight=5\r\nLeftBotHeight=6\r\nLeftFrame=2\r\n"
    "Top=Skins\\F-Top.bmp\r\nTopTopHeight=7\r\nTopBotHeight=8\r\nTopStretch=0\r\n"
    "TextBack=title.bmp\r\nTextShift=4\r\nTextbackground=\r\n"
    "ActiveTextR=1\r\nActiveTextG=2\r\nActiveTextB=3\r\nInActiveTextR=9\r\n"
    "menuBar=menubar.bmp\r\n"
    "[Colours]\r\nButtonFace=10 20 30\r\nButtonText=0 74 128\r\n"
    "[Colour0]\r\ncolor=1,2,3\r\n[Colour1]\r\n[Colours2]\r\ncolor=4 5 6\r\n"
    "[Customcolors]\r\nColor3=255 255 0\r\n"
    "[Button0]\r\nButtonImage=close.bmp\r\n"
    "[BUTTON1]\r\nButtonImage=max.bmp\r\nAction=1\r\nXcoord=0x10\r\n"
    "[Button2]\r\nAction=-1\r\nButtonImage=close.bmp\r\n"
    "[Button3]\r\nAction=-1\r\nVisibility=0\r\nButtonImage=close.bmp\r\n"
    "[Button4]\r\nAction=3\r\nButtonImage=close.bmp\r\n"
    "[Button5]\r\nButtonImage=close.bmp\r\nframe=2\r\n"
    "[Button.Radio]\r\nButtonImage=close.bmp\r\n"
    "[Buttons]\r\nBitmap=button.bmp\r\nRadioButton=radio.bmp\r\nCheckButton=check.bmp\r\nNormalColour2=255 0 0\r\n"
    "[MdiControls]\r\nImage=mdi.bmp\r\n"
    "[ToolBars]\r\nImage=tb.bmp\r\nRightwidth=10\r\nTile=2\r\nNormalColour=5\r\n"
    "[Tabs]\r\nImage=tabs.tga\r\n"
    "[Headerbar]\r\nImage=header.BMP\r\n"
    "[Progress]\r\nBitmap=progress.bmp\r\nChunk=chunk.bmp\r\nTile=2\r\nNormalColour=5\r\n"
    "[ComboButton]\r\nImage=combo.bmp\r\n"
    "[HorzScrollThumb]\r\nImage=thumb.bmp\r\nFrameCount=7\r\n"
    "[GroupBox]\r\nImage=group.bmp\r\nBackgroundAlignment=2\r\n";

Bytes FixtureSkin() {
    // Entry names are all lower case and sizes set frame counts: 39 x 13 gives three frames of 13,
    // and 78 x 13 gives six. The 120-wide MDI image splits into three buttons of 40. The combo
    // image carries tag 77 in red, so its blue still holds x.
    return PackSkinArchive({
        {"fixture.ini", Text(kFixtureIni)},
        {"f-left.bmp", Bitmap(4, 30)},       {"f-top.bmp", Bitmap(40, 4)},   {"title.bmp", Bitmap(10, 5)},
        {"menubar.bmp", Bitmap(10, 20)},     {"close.bmp", Bitmap(39, 13)},  {"max.bmp", Bitmap(78, 13)},
        {"button.bmp", Bitmap(50, 20)},      {"radio.bmp", Bitmap(52, 13)},  {"check.bmp", Bitmap(96, 16)},
        {"mdi.bmp", Bitmap(120, 10)},        {"tb.bmp", Bitmap(5, 5)},       {"tabs.tga", Bitmap(5, 5)},
        {"header.bmp", Bitmap(5, 5)},        {"progress.bmp", Bitmap(6, 6)}, {"chunk.bmp", Bitmap(3, 6)},
        {"combo.bmp", Bitmap(2, 1, 77)},     {"thumb.bmp", Bitmap(9, 3)},    {"group.bmp", Bitmap(4, 4)},
    });
}

// EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. A
// failed load still hands back the skin so that later checks report the failure.
TSkinElements LoadedFixture() {
    TSkinElements skin;
    const Bytes blob = FixtureSkin();
    EXPECT_TRUE(skin.LoadSkin(blob.data(), blob.size()));
    return skin;
}

TEST(WinSkinDataTest, ReadsFramesColoursAndCaption) {
    const TSkinElements skin = LoadedFixture();
    EXPECT_FALSE(skin.Loading());
    EXPECT_EQ(skin.SkinName, "Fixture");

    // The image width comes from f-left.bmp (4 x 30), and the heights come from LeftTopHeight and
    // LeftBotHeight.
    EXPECT_EQ(skin.BorderLeft.Image.Width, 4);
    EXPECT_EQ(skin.BorderLeft.TopHeight, 5);
    EXPECT_EQ(skin.BorderLeft.BottomHeight, 6);
    EXPECT_EQ(skin.BorderLeft.LeftWidth, 0);
    EXPECT_EQ(skin.BorderLeft.FrameCount, 2);
    // A folder part and other letter case still find the entry; corners become left and right margins.
    EXPECT_EQ(skin.BorderTop.Image.Width, 40);
    EXPECT_EQ(skin.BorderTop.LeftWidth, 7);
    EXPECT_EQ(skin.BorderTop.RightWidth, 8);
    EXPECT_EQ(skin.BorderTop.TopHeight, 0);
    // TopStretch=0 turns tiling off. BorderRight, which has no key, keeps the defaults Tile 1 and
    // Trans 1.
    EXPECT_EQ(skin.BorderTop.Tile, 0);
    EXPECT_TRUE(skin.BorderRight.Image.Empty());
    EXPECT_EQ(skin.BorderRight.Tile, 1);
    EXPECT_EQ(skin.BorderRight.Trans, 1);

    // The first value of a triple lands in the low byte: 10, 20, 30 give 0x0A, 0x14, 0x1E, that is
    // 0x1E140A. Likewise "0 74 128" gives 0x804A00.
    EXPECT_EQ(skin.SkinColours[scButtonFace], 0x1E140A);
    EXPECT_EQ(skin.SkinColours[scMenubar], 0x1E140A);  // follows ButtonFace
    EXPECT_EQ(skin.SkinColours[scButtonText], 0x804A00);
    // An absent colour takes SkinSystemColour of its slot.
    EXPECT_EQ(skin.SkinColours[scWindowText], SkinSystemColour(8));
    // Commas or spaces may separate the values: [Colour0] "1,2,3" gives 0x030201 and [Colours2] "4
    // 5 6" gives 0x060504. [Colour1], which has no color key, still takes its place in the list
    // with the system colour.
    EXPECT_EQ(skin.ExtraColours, (std::vector<TSkinColour>{0x030201, SkinSystemColour(8), 0x060504}));
    // Color3=255 255 0 packs to 0x00FFFF. Color4 is not given and stays white.
    EXPECT_EQ(skin.CustomColors[3], 0x00FFFF);
    EXPECT_EQ(skin.CustomColors[4], 0xFFFFFF);

    EXPECT_EQ(skin.Title.Image.Width, 10);
    // TextShift=4 becomes the title's left width, and the empty Textbackground reads as 0.
    EXPECT_EQ(skin.Title.LeftWidth, 4);
    EXPECT_EQ(skin.Title.TextBackground, 0);
    // Neither the font height nor the title frame count appears in the ini, so both are defaults.
    EXPECT_EQ(skin.Title.FontHeight, 14);
    EXPECT_EQ(skin.Title.FrameCount, 2);
    // All three ActiveText parts are given (1, 2, 3 gives 0x030201). Only InActiveTextR is given,
    // so the inactive colour stays SkinNoTextColour.
    EXPECT_EQ(skin.Title.ActiveTextColour, 0x030201);
    EXPECT_EQ(skin.Title.InactiveTextColour, SkinNoTextColour);
}

TEST(WinSkinDataTest, ReadsCaptionAndMdiButtons) {
    const TSkinElements skin = LoadedFixture();
    struct Expected {
        String name;
        int action, frames, imageWidth, visibility1, xcoord;
    };
    // The five caption buttons keep their section order with upper-case names. Button2 is absent.
    // The three unnamed MDI buttons follow with actions 7, 8 and 9.
    const Expected expected[] = {
        {"BUTTON0", 0, 3, 39, 0, 0},   // 3 x 13 wide, 13 high: three frames
        {"BUTTON1", 1, 6, 78, 0, 16},  // 6 x 13 wide: six
        {"BUTTON3", -1, 6, 39, -1, 0},
        {"BUTTON4", 3, 3, 0, 0, 0},    // drawn by the engine, so no image
        {"BUTTON5", 0, 2, 39, 0, 0},
        {"", 7, 4, 40, 100, 42},       // MDI image 120 wide: w = 10
        {"", 8, 4, 40, 100, 28},
        {"", 9, 4, 40, 100, 14},
    };
    // ASSERT, so that the loop below never indexes past the buttons read.
    ASSERT_EQ(skin.SysButtons.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TDataSkinSysButton& b = skin.SysButtons[i];
        const Expected& e = expected[i];
        EXPECT_EQ(b.Name, e.name) << i;
        EXPECT_EQ(b.Action, e.action) << i;
        EXPECT_EQ(b.FrameCount, e.frames) << i;
        EXPECT_EQ(b.Image.Width, e.imageWidth) << i;
        EXPECT_EQ(b.Visibility1, e.visibility1) << i;
        EXPECT_EQ(b.XCoord, e.xcoord) << i;
    }
    // CombineOp is not in the ini and reads as -1.
    EXPECT_EQ(skin.SysButtons[0].CombineOp, -1);
    // The second MDI button starts at source column 40.
    EXPECT_EQ(skin.SysButtons[6].Image.Pixel(0, 0)[0], 40);
}

TEST(WinSkinDataTest, ReadsButtonsAndSingleElements) {
    const TSkinElements skin = LoadedFixture();
    // Neither this frame count nor the radio or check counts come from the ini. Radio and check
    // are width divided by height.
    EXPECT_EQ(skin.Buttons.FrameCount, 5);
    EXPECT_EQ(skin.Buttons.RadioFrameCount, 4);  // 52 / 13
    EXPECT_EQ(skin.Buttons.CheckFrameCount, 6);  // 96 / 16
    // NormalColour2 is given as 255 0 0, which gives 0x0000FF. PressedColour2 is missing and falls
    // back to ButtonText.
    EXPECT_TRUE(skin.Buttons.HasNormalColour2);
    EXPECT_FALSE(skin.Buttons.HasPressedColour2);
    EXPECT_EQ(skin.Buttons.NormalColour2, 0x0000FF);
    EXPECT_EQ(skin.Buttons.PressedColour2, 0x804A00);  // the ButtonText colour
    EXPECT_EQ(skin.Buttons.NormalColour, -1);

    ASSERT_TRUE(skin.Toolbars);
    EXPECT_EQ(skin.Toolbars->RightWidth, 10);
    // The same keys read differently per section. Tile=2 gives 0 for toolbars but stays 2 for
    // progress (below), and NormalColour=5 stays 5 here but reads 0 for progress.
    EXPECT_EQ(skin.Toolbars->Tile, 0);  // above 1
    EXPECT_EQ(skin.Toolbars->NormalColour, 5);
    EXPECT_EQ(skin.Toolbars->FrameCount, 5);
    EXPECT_FALSE(skin.Tabs);       // .tga
    EXPECT_FALSE(skin.Headerbar);  // .BMP
    EXPECT_FALSE(skin.Scrollbar);  // no section

    ASSERT_TRUE(skin.Progress);
    EXPECT_EQ(skin.Progress->Tile, 2);
    EXPECT_EQ(skin.Progress->NormalColour, 0);
    // Chunk= fills the second image: chunk.bmp is 3 wide.
    EXPECT_EQ(skin.Progress->Image2.Width, 3);
    EXPECT_EQ(skin.Progress->FrameCount, 2);
    ASSERT_TRUE(skin.MenuBar);
    // MenuBar's margin and frame count are not in the ini. HorzScrollThumb's FrameCount=7 is taken
    // from its section.
    EXPECT_EQ(skin.MenuBar->LeftWidth, 1);
    EXPECT_EQ(skin.MenuBar->FrameCount, 2);
    ASSERT_TRUE(skin.HorzScrollThumb);
    EXPECT_EQ(skin.HorzScrollThumb->FrameCount, 7);
    ASSERT_TRUE(skin.GroupBox);
    EXPECT_EQ(skin.GroupBox->BackgroundAlignment, 2);
    EXPECT_EQ(skin.GroupBox->FrameCount, 1);

    ASSERT_TRUE(skin.ComboButton);
    // The combo image is kept at 24 bits per pixel and mirrored. Source blue values 0 and 1 at x 0
    // and 1 come back swapped.
    EXPECT_EQ(skin.ComboButton->Image2.BitsPerPixel, 24);
    EXPECT_EQ(skin.ComboButton->Image2.Pixel(0, 0)[0], 1);  // mirrored: the old right pixel
    EXPECT_EQ(skin.ComboButton->Image2.Pixel(1, 0)[0], 0);
}

TEST(WinSkinDataTest, FallsBackOnDefaultsWithoutAnIni) {
    TSkinElements skin;
    // A fresh skin reports Loading until a load succeeds.
    EXPECT_TRUE(skin.Loading());
    // An archive without any ini still loads, and every element takes its default.
    const Bytes blob = PackSkinArchive({{"only.bmp", Bitmap(2, 2)}});
    ASSERT_TRUE(skin.LoadSkin(blob.data(), blob.size()));
    EXPECT_EQ(skin.BorderTop.FrameCount, 1);
    EXPECT_EQ(skin.BorderTop.Trans, 1);
    EXPECT_EQ(skin.SkinColours[scButtonFace], SkinSystemColour(15));
    EXPECT_EQ(skin.SkinColours[scMenubar], SkinSystemColour(15));
    EXPECT_EQ(skin.CustomColors[0], 0xFFFFFF);
    // Three default system buttons are made even with no image. The third has an empty image and
    // XCoord 0.
    ASSERT_EQ(skin.SysButtons.size(), 3u);
    EXPECT_TRUE(skin.SysButtons[2].Image.Empty());
    EXPECT_EQ(skin.SysButtons[2].XCoord, 0);
    EXPECT_EQ(skin.Buttons.RadioFrameCount, 4);
    EXPECT_EQ(skin.Title.ActiveTextColour, SkinNoTextColour);
    EXPECT_FALSE(skin.MenuBar);
    EXPECT_FALSE(skin.ComboButton);
}

TEST(WinSkinDataTest, KeepsTheLoadingMarkWhenALoadFails) {
    TSkinElements skin = LoadedFixture();
    // The layout's Version is set to 10000 before writing and compressing the archive. The load
    // then reports OlderSkinFileMessage through OnMessage and returns false.
    TSkinArchiveLayout layout = SkinArchiveLayout({{"fixture.ini", Text(kFixtureIni)}});
    layout.Version = 10000;
    const Bytes archive = SkinArchiveBytes(layout);
    const Bytes older = LzhEncode(archive.data(), archive.size());
    String shown;
    skin.OnMessage = [&shown](const String& message) { shown = message; };
    EXPECT_FALSE(skin.LoadSkin(older.data(), older.size()));
    EXPECT_EQ(shown, OlderSkinFileMessage);
    // After the failure the mark is back on, though the fixture loaded before it.
    EXPECT_TRUE(skin.Loading());
    EXPECT_EQ(skin.SkinName, "Fixture");  // the elements stay as they were

    Bytes lying = Bitmap(4, 4);
    // Byte 18 is the low byte of the BMP width. 0xFF claims 255 columns for data holding 4, and
    // the load throws EInvalidGraphic rather than returning false.
    lying[18] = 0xFF;  // width far beyond the data
    const Bytes damaged = PackSkinArchive({{"a.ini", Text("[Personality]\r\nTop=t.bmp\r\n")}, {"t.bmp", lying}});
    EXPECT_THROW(skin.LoadSkin(damaged.data(), damaged.size()), EInvalidGraphic);
    EXPECT_TRUE(skin.Loading());
}

// A bitmap file that says it is width x height pixels, whatever its pixels.
Bytes Resized(Bytes file, uint32_t width, uint32_t height) {
    // Little-endian, as BMP stores them. Width 4000 (0x0FA0) becomes A0 0F 00 00 at offsets 18 to
    // 21.
    for (int i = 0; i < 4; ++i) {
        file[18 + i] = uint8_t(width >> (8 * i));
        file[22 + i] = uint8_t(height >> (8 * i));
    }
    return file;
}

// An image of no pixels is left out as a missing one is, and named once the
// rest of the skin is loaded; a damaged image fails the load, named too.
TEST(WinSkinDataTest, LeavesOutImagesWithoutPixelsAndNamesDamagedOnes) {
    // t.bmp claims width 0 and tb.bmp height 0. Right names t.bmp through a folder part, so the
    // same empty entry serves two borders.
    const Bytes blob = PackSkinArchive({
        {"a.ini", Text("[Personality]\r\nTop=t.bmp\r\nLeft=l.bmp\r\nRight=Skins\\t.bmp\r\n"
                       "[Toolbars]\r\nImage=tb.bmp\r\n[Headerbar]\r\nImage=h.bmp\r\n")},
        {"t.bmp", Resized(Bitmap(4, 4), 0, 4)},
        {"l.bmp", Bitmap(4, 30)},
        {"tb.bmp", Resized(Bitmap(4, 4), 4, 0)},
        {"h.bmp", Bitmap(5, 5)},
    });
    TSkinElements skin;
    std::vector<String> shown;
    skin.OnMessage = [&shown](const String& message) { shown.push_back(message); };
    ASSERT_TRUE(skin.LoadSkin(blob.data(), blob.size()));
    EXPECT_FALSE(skin.Loading());
    EXPECT_TRUE(skin.BorderTop.Image.Empty());
    EXPECT_TRUE(skin.BorderRight.Image.Empty());
    EXPECT_EQ(skin.BorderLeft.Image.Width, 4);
    // The toolbar element is left out, since its only image has no pixels.
    EXPECT_FALSE(skin.Toolbars);
    ASSERT_TRUE(skin.Headerbar);
    EXPECT_EQ(skin.Headerbar->Image.Width, 5);
    // One message after the load, with each name once, although t.bmp was asked for twice.
    EXPECT_EQ(shown, std::vector<String>{
                         "The skin is shown without its images that hold no pixels: \"t.bmp\", \"tb.bmp\""});

    const Bytes damaged = PackSkinArchive(
        {{"a.ini", Text("[Personality]\r\nLeft=l.bmp\r\nTop=Skins\\T.bmp\r\n")}, {"l.bmp", Bitmap(4, 30)},
         {"t.bmp", Resized(Bitmap(4, 4), 4000, 4)}});
    shown.clear();
    try {
        skin.LoadSkin(damaged.data(), damaged.size());
        ADD_FAILURE() << "a damaged image was read";
    } catch (const EInvalidGraphic& e) {
        // The message quotes the name as the ini writes it, case kept and folder dropped.
        EXPECT_NE(e.Message().find("\"T.bmp\""), String::npos) << e.Message();
    }
    EXPECT_TRUE(skin.Loading());
    // A load that throws reports nothing through OnMessage.
    EXPECT_TRUE(shown.empty());
}

TEST(WinSkinDataTest, ParsesColourTriples) {
    struct Case {
        String text;
        TSkinColour expected;
    };
    const Case cases[] = {
        {"0 74 128", 0x804A00}, {"199, 208, 217", 0xD9D0C7}, {"255", 0},         {"10 20", 0x00000A},
        {"", 0x123456},         {"  1 2 3  ", 0x030201},     {"256 257 -3", 0x030100}, {"1 2 3 4", 0x030201},
        {"1,,2", 0x000001},     {"x", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColourTriple(c.text, 0x123456), c.expected) << c.text;
}

}  // namespace
}  // namespace vx
