// The skins we ship, drawn by tools/skin-painter: each must be a well-formed
// archive and load through the program's own loader with every element there.
#include "framework/portable/Streams.h"
#include "skin/SkinRead.h"
#include "skin/WinConvert.h"
#include "skin/WinSkinData.h"
#include "tools/skin-painter/SkinArt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace vx {
namespace {

// One shipped skin: its file name, the scheme it was painted from, and the blob PackSkin made of
// it; scheme points into the vector SkinSchemes returns.
struct TOurSkin {
    String file;
    const TSkinScheme* scheme;
    std::vector<uint8_t> blob;
};

// Painting is the slow part, so every test shares one set.
const std::vector<TOurSkin>& OurSkins() {
    // A function-local static is built once, on the first call, and then shared by every test.
    static const std::vector<TOurSkin> skins = [] {
        std::vector<TOurSkin> result;
        const auto& schemes = SkinSchemes();
        for (size_t i = 0; i < schemes.size(); ++i) result.push_back({SkinFileName(i), &schemes[i], PackSkin(schemes[i])});
        return result;
    }();
    return skins;
}

// Reads 4 bytes in the host's byte order; memcpy needs no alignment, but offset + 4 must lie
// inside bytes, which is not checked here.
uint32_t Word(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

TEST(OurSkinsTest, ShipsTheDefaultSkinAndTwelveStoredOnes) {
    const auto& skins = OurSkins();
    // Index 0 is the default skin; indices 1 to 12 are SkinItem0 to SkinItem11.
    ASSERT_EQ(skins.size(), 13u);
    EXPECT_EQ(skins[0].file, "mxskin30.skn");
    EXPECT_EQ(skins[1].file, "SkinItem0.skn");
    EXPECT_EQ(skins[12].file, "SkinItem11.skn");
}

TEST(OurSkinsTest, EachDecodesToItsAnnouncedSizeWithEntrySizesAddingUpExactly) {
    for (const TOurSkin& skin : OurSkins()) {
        SCOPED_TRACE(skin.file);
        const uint32_t announced = LzhAnnouncedSize(skin.blob.data(), skin.blob.size());
        TLzhDecoded decoded = LzhDecode(skin.blob.data(), skin.blob.size());
        // Decoding can run past the announced size by the rest of the last match, so only a lower
        // bound holds.
        ASSERT_GE(decoded.Bytes.size(), announced);
        // The blob's first 4 bytes hold the size, so a stream read exactly to its end has fetched
        // all the rest.
        EXPECT_EQ(decoded.BytesFetched, skin.blob.size() - 4) << "the bit stream has bytes no decoder reads";
        decoded.Bytes.resize(announced);
        const std::vector<uint8_t>& archive = decoded.Bytes;

        // Word 0 is the version and word 4 the length of the name block starting at byte 16; after
        // the names comes one 4-byte size per name, then the entries. For 40 names the sizes take
        // 160 bytes, and 16 + names + 160 + the sizes' sum must equal the announced size with no
        // byte spare.
        ASSERT_GE(archive.size(), SkinArchiveHeaderSize);
        EXPECT_EQ(Word(archive, 0), SkinArchiveVersion);
        const size_t nameLength = Word(archive, 4);
        const String names(archive.begin() + 16, archive.begin() + 16 + ptrdiff_t(nameLength));
        std::vector<String> lines;
        // Start jumps past each CR LF pair to the next name; a last name without one fails the
        // assertion instead of being dropped.
        for (size_t start = 0, end; start < names.size(); start = end + 2) {
            end = names.find("\r\n", start);
            ASSERT_NE(end, String::npos) << "every name ends with CR LF";
            lines.push_back(names.substr(start, end - start));
        }
        const size_t n = lines.size();
        EXPECT_GE(n, 33u);
        EXPECT_LE(n, 60u);
        uint64_t sum = 0;
        for (size_t i = 0; i < n; ++i) sum += Word(archive, 16 + nameLength + 4 * i);
        EXPECT_EQ(16 + nameLength + 4 * n + sum, announced);

        // The INI first, then bitmaps only, each name once.
        EXPECT_EQ(lines[0], String(skin.scheme->Id) + ".ini");
        // The set is smaller than n only if some name repeats.
        EXPECT_EQ(std::set<String>(lines.begin(), lines.end()).size(), n);
        TSkinReader reader;
        // The reader takes the compressed blob itself, not the decoded archive.
        ASSERT_TRUE(reader.LoadBlob(skin.blob.data(), skin.blob.size()));
        TMemoryStream entry;
        for (size_t i = 1; i < n; ++i) {
            EXPECT_EQ(lines[i].substr(lines[i].size() - 4), ".bmp") << lines[i];
            // Every entry after the INI must come out as a bitmap file, beginning with the bytes
            // BM.
            reader.ExtractEntry(lines[i], entry);
            ASSERT_GE(entry.Size(), 2) << lines[i];
            EXPECT_EQ(std::memcmp(entry.Memory(), "BM", 2), 0) << lines[i];
        }
    }
}

// Side-by-side frames must divide the image evenly, or the painters cut them crooked.
void ExpectFrames(const TDataSkinObject* element, const char* name, bool stacked = false) {
    // A fatal assertion in a void helper returns only from the helper, so the calling test goes on
    // to the next element.
    ASSERT_NE(element, nullptr) << name;
    ASSERT_FALSE(element->Image.Empty()) << name;
    ASSERT_GT(element->FrameCount, 0) << name;
    const int side = stacked ? element->Image.Height : element->Image.Width;
    // A 60-pixel side holding 4 frames gives frames 15 wide; 62 would leave 2 pixels that no frame
    // owns.
    EXPECT_EQ(side % element->FrameCount, 0) << name << " holds " << element->FrameCount << " frames in " << side;
}

// Pure magenta is the colour these checks expect in the cut-away corners.
bool IsMagenta(const TRawImage& image, int x, int y) { return PixelColour(image, x, y) == 0xFF00FF; }

TEST(OurSkinsTest, EachLoadsWithEveryElementPresent) {
    for (const TOurSkin& ours : OurSkins()) {
        SCOPED_TRACE(ours.file);
        TSkinElements skin;
        ASSERT_TRUE(skin.LoadSkin(ours.blob.data(), ours.blob.size()));
        EXPECT_FALSE(skin.Loading());
        EXPECT_EQ(skin.SkinName, ours.scheme->Title);

        ExpectFrames(&skin.BorderLeft, "Left");
        ExpectFrames(&skin.BorderRight, "Right");
        ExpectFrames(&skin.BorderTop, "Top", true);
        ExpectFrames(&skin.BorderBottom, "Bottom", true);
        EXPECT_EQ(skin.BorderLeft.Image.Height, skin.BorderRight.Image.Height);
        // One frame of the stacked top border must be exactly the scheme's caption height.
        EXPECT_EQ(skin.BorderTop.Image.Height / skin.BorderTop.FrameCount, ours.scheme->CaptionHeight);
        // The window's corners are cut away.
        EXPECT_TRUE(IsMagenta(skin.BorderLeft.Image, 0, 0));
        EXPECT_TRUE(IsMagenta(skin.BorderRight.Image, skin.BorderRight.Image.Width / 2 - 1, 0));
        EXPECT_EQ(skin.BorderLeft.Trans, 1);

        ExpectFrames(&skin.Title, "TextBack", true);
        ExpectFrames(&skin.Buttons, "Buttons");
        EXPECT_EQ(skin.Buttons.CheckImage.Width % skin.Buttons.CheckFrameCount, 0);
        EXPECT_EQ(skin.Buttons.RadioImage.Width % skin.Buttons.RadioFrameCount, 0);
        EXPECT_TRUE(skin.Buttons.HasNormalColour2);

        // Close, maximize, restore, minimize, the icon button, then the three MDI buttons.
        ASSERT_EQ(skin.SysButtons.size(), 8u);
        // Maximize and restore share action 1; action 3 is the icon button.
        const int actions[] = {0, 1, 1, 2, 3, 7, 8, 9};
        for (size_t i = 0; i < 8; ++i) {
            const TDataSkinSysButton& button = skin.SysButtons[i];
            EXPECT_EQ(button.Action, actions[i]) << i;
            // The loader leaves the icon button without a picture: the window's icon is drawn there.
            if (button.Action != 3) ExpectFrames(&button, button.Name.c_str());
        }

        const std::pair<const TDataSkinObject*, const char*> elements[] = {
            {skin.Progress.get(), "Progress"},       {skin.MenuBar.get(), "MenuBar"},
            {skin.GroupBoxEdge.get(), "GroupBoxEdge"}, {skin.GroupBox.get(), "GroupBox"},
            {skin.Toolbars.get(), "Toolbars"},       {skin.Tabs.get(), "Tabs"},
            {skin.StatusBarEdges.get(), "StatusBarEdges"}, {skin.ComboButton.get(), "ComboButton"},
            {skin.SunkEdge.get(), "SunkEdge"},       {skin.ExtraImages.get(), "ExtraImages"},
            {skin.Headerbar.get(), "Headerbar"},     {skin.MenuItem.get(), "MenuItem"},
            {skin.MenuBackground.get(), "MenuBackground"}, {skin.Scrollbar.get(), "Scrollbar"},
            {skin.HorzScroll.get(), "HorzScroll"},   {skin.VertScroll.get(), "VertScroll"},
            {skin.HorzScrollThumb.get(), "HorzScrollThumb"}, {skin.VertScrollThumb.get(), "VertScrollThumb"},
            {skin.TrackbarThumbHorz.get(), "Trackbar.ThumbHorz"}, {skin.TrackbarThumbVert.get(), "Trackbar.ThumbVert"},
            {skin.TrackbarThumbLeft.get(), "Trackbar.ThumbLeft"}, {skin.TrackbarThumbRight.get(), "Trackbar.ThumbRight"},
            {skin.TrackbarThumbUp.get(), "Trackbar.ThumbUp"}, {skin.TrackbarThumbDown.get(), "Trackbar.ThumbDown"},
            {skin.UpDownHorz.get(), "UpDown.Horz"},  {skin.UpDownVert.get(), "UpDown.Vert"},
        };
        for (const auto& [element, name] : elements) {
            // A progress bar drawn in chunks shows its whole image as one frame.
            if (element == skin.Progress.get() && element && element->Style == 1) continue;
            ExpectFrames(element, name);
        }
        // Checked again because the Image2 checks below dereference it.
        ASSERT_NE(skin.Progress, nullptr);
        EXPECT_FALSE(skin.Progress->Image2.Empty()) << "Chunk";
        EXPECT_FALSE(skin.Tabs->Image2.Empty()) << "Border";
        EXPECT_FALSE(skin.UpDownVert->Image2.Empty()) << "GlyphImage";
        EXPECT_FALSE(skin.UpDownHorz->Image2.Empty()) << "GlyphImage";
        EXPECT_FALSE(skin.ComboButton->Image2.Empty()) << "mirrored combo button";
        // The scroll bar's arrows sit at frames 1, 5, 9 and 13 of 23.
        EXPECT_EQ(skin.Scrollbar->FrameCount, 23);

        // Any bit set in a colour's top byte fails; the message reads that as a colour left to the
        // system.
        for (size_t key = 0; key < SkinColourCount; ++key)
            EXPECT_EQ(uint32_t(skin.SkinColours[key]) >> 24, 0u) << "colour " << key << " is left to the system";
        // Both caption states must carry a text colour other than the SkinNoTextColour marker.
        EXPECT_NE(skin.Title.ActiveTextColour, SkinNoTextColour);
        EXPECT_NE(skin.Title.InactiveTextColour, SkinNoTextColour);
    }
}

TEST(OurSkinsTest, LooksDifferFromSkinToSkin) {
    std::set<String> names;
    // Thirteen distinct entries in each set mean no two skins share a name, a highlight colour or
    // a caption colour.
    std::set<TSkinColour> hilights, captions;
    for (const TOurSkin& ours : OurSkins()) {
        TSkinElements skin;
        ASSERT_TRUE(skin.LoadSkin(ours.blob.data(), ours.blob.size()));
        names.insert(skin.SkinName);
        hilights.insert(skin.SkinColours[scHilight]);
        // The caption's colour in the middle of the top strip.
        const TRawImage& top = skin.BorderTop.Image;
        // Sampled at half the width and a quarter of the height of the top border's image.
        captions.insert(TSkinColour(PixelColour(top, top.Width / 2, top.Height / 4)));
    }
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(hilights.size(), 13u);
    EXPECT_EQ(captions.size(), 13u);
}

}  // namespace
}  // namespace vx
