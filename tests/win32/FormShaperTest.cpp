// TFormShaper on real windows: the region a target gets, what takes it
// off, and a shape read with its form.
#include "components/ComponentClasses.h"
#include "components/cFormShaper.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/ExtCtrls.h"
#include "framework/win32/Forms.h"
#include "tests/support/TestSupport.h"
#include "tools/skin-painter/ProgramArt.h"
#include "tools/skin-painter/SplashShape.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

// Two blocks: 10,10-60,60 and a strip 10,80-200,85.
const std::vector<TShapeRect> kRects = {{10, 10, 60, 60}, {10, 80, 200, 85}};

// Writes the rectangles as region data through WriteShapeStream, then rewinds to position 0 so
// that SetShape and HexOf start at the length prefix, not at the end where writing left the
// stream.
TMemoryStream ShapeStreamOf(const std::vector<TShapeRect>& rects) {
    TMemoryStream stream;
    WriteShapeStream(stream, MakeRegionData(rects));
    stream.SetPosition(0);
    return stream;
}

// Each test gets a fresh borderless 300 x 150 form at 100,100 on the screen, with a shaper whose
// owner is the form.
class FormShaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        // Registering the component classes lets ReadForm find TFormShaper by its name in the
        // descriptions read below.
        RegisterComponentClasses();
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(100, 100, 300, 150);
        // Held as a raw pointer: the fixture never deletes it and leaves it to its owner, the
        // form, whose unique_ptr ends with the test.
        shaper = new TFormShaper(form.get());
    }

    // Whether the window carries a region, and whether it holds the point.
    static bool HasRegion(HWND window) {
        // GetWindowRgn copies into an existing region, so an empty one is made first and deleted
        // afterwards; ERROR means the window carries no region.
        HRGN probe = CreateRectRgn(0, 0, 0, 0);
        const bool has = GetWindowRgn(window, probe) != ERROR;
        DeleteObject(probe);
        return has;
    }
    static bool RegionHolds(HWND window, int x, int y) {
        HRGN probe = CreateRectRgn(0, 0, 0, 0);
        // Window region coordinates are relative to the window's top-left corner, which for this
        // borderless form is also the client origin.
        const bool holds = GetWindowRgn(window, probe) != ERROR && PtInRegion(probe, x, y);
        DeleteObject(probe);
        return holds;
    }

    std::unique_ptr<TForm> form;
    TFormShaper* shaper = nullptr;
};

TEST_F(FormShaperTest, ActivatingGivesTheOwnerFormTheStoredShape) {
    TMemoryStream stream = ShapeStreamOf(kRects);
    shaper->SetShape(stream);
    shaper->SetActive(true);
    EXPECT_TRUE(shaper->Active());
    EXPECT_NE(shaper->RegionHandle(), nullptr);
    HWND window = form->Handle();
    EXPECT_TRUE(RegionHolds(window, 20, 20));
    // Rectangles exclude their right and bottom edges: 199,84 is the last pixel of the strip
    // 10,80-200,85, while 10,85 lies just below it and 100,30 lies right of the first block, which
    // ends at x 60.
    EXPECT_TRUE(RegionHolds(window, 199, 84));
    EXPECT_FALSE(RegionHolds(window, 100, 30));
    EXPECT_FALSE(RegionHolds(window, 10, 85));

    // Deactivating takes the region off the window again, so GetWindowRgn reports none.
    shaper->SetActive(false);
    EXPECT_FALSE(shaper->Active());
    EXPECT_FALSE(HasRegion(window));
}

// The outline decides where the window is: a point outside it belongs to
// whatever lies below.
TEST_F(FormShaperTest, ThePointsOutsideTheShapeAreNotTheWindows) {
    TMemoryStream stream = ShapeStreamOf(kRects);
    shaper->SetShape(stream);
    form->Show();
    shaper->SetActive(true);
    // Lets the form finish showing before the screen is probed.
    Application->ProcessMessages();
    HWND window = form->Handle();
    // The form's top-left is at 100,100 on the screen, so 120,120 is window point 20,20 inside the
    // first block, and 250,130 is window point 150,30, which no rectangle holds.
    EXPECT_EQ(WindowFromPoint(POINT{100 + 20, 100 + 20}), window);
    EXPECT_NE(WindowFromPoint(POINT{100 + 150, 100 + 30}), window);
}

TEST_F(FormShaperTest, ActivatingWithoutDataDoesNothing) {
    // No shape has been set, so there is nothing to make a region from and Active stays false.
    shaper->SetActive(true);
    EXPECT_FALSE(shaper->Active());
    EXPECT_FALSE(HasRegion(form->Handle()));
}

TEST_F(FormShaperTest, ReadingAnEmptyShapeDropsTheDataAndTheRegion) {
    TMemoryStream stream = ShapeStreamOf(kRects);
    shaper->SetShape(stream);
    shaper->SetActive(true);
    TMemoryStream empty;
    // An empty stream clears the stored data as well as deactivating, and Shape() then hands back
    // a stream of size 0.
    shaper->SetShape(empty);
    EXPECT_TRUE(shaper->RegionData().empty());
    EXPECT_FALSE(shaper->Active());
    EXPECT_FALSE(HasRegion(form->Handle()));
    EXPECT_EQ(shaper->Shape()->Size(), 0);
}

TEST_F(FormShaperTest, NewDataWaitsForTheNextActivation) {
    TMemoryStream first = ShapeStreamOf(kRects);
    shaper->SetShape(first);
    shaper->SetActive(true);
    TMemoryStream second = ShapeStreamOf({{0, 0, 5, 5}});
    shaper->SetShape(second);
    shaper->SetActive(true);  // already active: the old outline stays
    EXPECT_TRUE(RegionHolds(form->Handle(), 20, 20));
    // Only a fresh activation rebuilds the region from the current data: the first block goes and
    // the 0,0-5,5 square takes its place.
    shaper->SetActive(false);
    shaper->SetActive(true);
    EXPECT_FALSE(RegionHolds(form->Handle(), 20, 20));
    EXPECT_TRUE(RegionHolds(form->Handle(), 2, 2));
}

TEST_F(FormShaperTest, AnotherControlCanBeShapedAndIsForgottenWhenItGoes) {
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 250, 100);
    TMemoryStream stream = ShapeStreamOf(kRects);
    shaper->SetShape(stream);
    shaper->SetActive(true);
    EXPECT_TRUE(HasRegion(form->Handle()));

    shaper->SetControlToShape(panel);  // deactivates; the new target waits
    EXPECT_FALSE(shaper->Active());
    EXPECT_FALSE(HasRegion(form->Handle()));
    EXPECT_FALSE(HasRegion(panel->Handle()));
    shaper->SetActive(true);
    EXPECT_TRUE(RegionHolds(panel->Handle(), 20, 20));

    // Deleting the panel must clear the shaper's reference to it, and the shaper then counts as
    // inactive.
    delete panel;
    EXPECT_EQ(shaper->ControlToShape(), nullptr);
    EXPECT_FALSE(shaper->Active());
}

TEST_F(FormShaperTest, TheShapeStreamHoldsLengthAndData) {
    TMemoryStream stream = ShapeStreamOf(kRects);
    shaper->SetShape(stream);
    const std::unique_ptr<TMemoryStream> shape = shaper->Shape();
    // 4 bytes of length, a 32-byte region data header and one 16-byte rectangle for each of the
    // two blocks; the first byte is the low byte of the length, 64, the header and the rectangles
    // together.
    ASSERT_EQ(shape->Size(), 4 + 32 + 2 * 16);
    EXPECT_EQ(shape->Memory()[0], 64);
    // Shape() returns a new stream, owned by the caller through the unique_ptr and rewound to its
    // start.
    EXPECT_EQ(shape->Position(), 0);
}

// The published Shape as code reaching it by name sees it: the splash
// window's outline goes in and comes back byte for byte, each reading a new
// stream of the caller's own; an empty stream, or none, takes it off again.
TEST_F(FormShaperTest, ThePublishedShapeRoundTripsTheSplashOutline) {
    // Looked up by name through the class information, as form streaming does.
    const TPropInfo* prop = GetPropInfo(shaper, "Shape");
    ASSERT_NE(prop, nullptr);
    ASSERT_EQ(prop->Kind, TTypeKind::Class);
    const std::vector<uint8_t> outline = SplashShapeStream(SplashPicture());
    ASSERT_GT(outline.size(), 4u + 32u);

    // Runs twice, clearing once with a null stream and once with an empty one; the unique_ptr
    // frees the empty stream at the end of its pass and does nothing for null.
    for (TMemoryStream* clearing : {static_cast<TMemoryStream*>(nullptr), new TMemoryStream}) {
        const std::unique_ptr<TMemoryStream> owned(clearing);
        TMemoryStream written;  // left at its end, as a caller fills it
        written.WriteBuffer(outline.data(), outline.size());
        // The byte-for-byte comparison below needs the setter to take the whole outline although
        // written sits at its end.
        SetObjectProp(shaper, prop, &written);
        // Each read hands out a new stream that the caller frees, hence the unique_ptrs and the
        // check that the two differ.
        const std::unique_ptr<TObject> first(GetObjectProp(shaper, prop)), second(GetObjectProp(shaper, prop));
        auto* read = dynamic_cast<TMemoryStream*>(first.get());
        ASSERT_NE(read, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(read->Position(), 0);
        EXPECT_EQ(std::vector<uint8_t>(read->Memory(), read->Memory() + read->Size()), outline);

        shaper->SetActive(true);
        EXPECT_TRUE(RegionHolds(form->Handle(), 100, 40));
        EXPECT_FALSE(RegionHolds(form->Handle(), 5, 5));

        // Either a null or an empty stream drops the data, the activation and the region.
        SetObjectProp(shaper, prop, clearing);
        EXPECT_TRUE(shaper->RegionData().empty());
        EXPECT_FALSE(shaper->Active());
        EXPECT_FALSE(HasRegion(form->Handle()));
        const std::unique_ptr<TObject> none(GetObjectProp(shaper, prop));
        // Even with no data the getter returns an empty stream, not null; the reference cast
        // throws std::bad_cast on anything but a TMemoryStream.
        EXPECT_EQ(dynamic_cast<TMemoryStream&>(*none).Size(), 0);
    }
}

using test::HexOf;

// The form is read with Active before its shape; activation waits for the
// whole form, so the stored shape is applied.
TEST_F(FormShaperTest, AFormDescriptionCarriesTheShapeAndItsActivation) {
    // A second form, built only by ReadForm; the fixture's form plays no part here.
    auto read = std::make_unique<TForm>(nullptr);
    TMemoryStream stream = ShapeStreamOf(kRects);
    ReadForm(read.get(), "object Form1: TForm\n"
                         "  BorderStyle = bsNone\n"
                         "  object FormShaper1: TFormShaper\n"
                         "    Active = True\n"
                         "    FormShape = {" + HexOf(stream) + "}\n"
                         "  end\n"
                         "end\n");
    // FindComponent looks the shaper up by the name given in the description.
    auto* readShaper = dynamic_cast<TFormShaper*>(read->FindComponent("FormShaper1"));
    ASSERT_NE(readShaper, nullptr);
    EXPECT_TRUE(readShaper->Active());
    EXPECT_TRUE(RegionHolds(read->Handle(), 20, 20));
    EXPECT_FALSE(RegionHolds(read->Handle(), 100, 30));
}

TEST_F(FormShaperTest, ADamagedStoredShapeIsAReadError) {
    auto read = std::make_unique<TForm>(nullptr);
    // The stored bytes are not a valid shape, and ReadForm must report that as EReadError.
    EXPECT_THROW(ReadForm(read.get(), "object Form1: TForm\n"
                                      "  object FormShaper1: TFormShaper\n"
                                      "    FormShape = {FFFFFFFF20000000}\n"
                                      "  end\n"
                                      "end\n"),
                 EReadError);
}

}  // namespace
}  // namespace vx
