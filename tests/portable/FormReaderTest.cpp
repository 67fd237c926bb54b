/*
 * Tests ReadForm, which parses a text form description and creates or fills the components of an
 * existing form. The cases cover every kind of property value, the loading state and the Loaded
 * call after the whole tree is read, error messages that give the line, and a limit on nesting.
 * The fixture registers the test classes and the identifier constant clTest=42 before each test.
 */
#include "framework/portable/FormReader.h"

#include "tests/portable/TestComponents.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

class FormReaderTest : public ::testing::Test {
protected:
    // Registration lets class names and clTest resolve during reading.
    void SetUp() override {
        RegisterTestComponents();
        RegisterIdentConst("clTest", 42);
    }
    TGadget* Gadget(const char* name) { return dynamic_cast<TGadget*>(form.FindComponent(name)); }
    TGadgetForm form{nullptr};
};

// The text exercises each value form: concatenated strings with #codes and doubled quotes, a
// negative hex number, a set, a reference to a component declared later, an event, a string list,
// a collection, binary data, and a nested object using clTest.
const char kForm[] = R"(object GadgetForm1: TGadgetForm
  object First: TGadget
    Caption = 'Hj'#230'lp ''her'' ' +
      'og dér'
    Count = 12
    Flag = True
    Letter = '*'
    Ratio = 1.5
    Shade = shDark
    Shades = [shLight, shNone]
    Buddy = Second
    OnPing = GadgetPing
    Lines.Strings = (
      'one'
      'two, three')
    Items = <
      item
        Title = 'Firma'
        Width = 206
      end
      item
        Title = 'Adgang til'
      end>
    Payload = {
      0C000000
      FF}
    object Inner: TGadget
      Count = clTest
    end
  end
  object Second: TGadget
    Count = -$10
  end
end
)";

// A doubled quote becomes one quote, and each hex pair in Payload becomes one byte. Shades holds
// one bit per member. ParentSeen records the component each gadget was read under.
TEST_F(FormReaderTest, AssignsEveryKindOfValue) {
    ReadForm(&form, kForm);
    EXPECT_EQ(form.Name(), "GadgetForm1");
    TGadget* first = Gadget("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Caption, "Hj\xE6lp 'her' og d\xE9r");  // code page 1252 text
    EXPECT_EQ(first->Count, 12);
    EXPECT_TRUE(first->Flag);
    EXPECT_EQ(first->Letter, '*');
    EXPECT_DOUBLE_EQ(first->Ratio, 1.5);
    EXPECT_EQ(first->Shade, shDark);
    EXPECT_EQ(first->Shades, (1u << shLight) | (1u << shNone));
    EXPECT_EQ(first->Buddy, Gadget("Second"));
    EXPECT_EQ(first->Lines()->CommaText(), "one,\"two, three\"");
    ASSERT_EQ(first->Items()->Count(), 2);
    EXPECT_EQ(static_cast<TGadgetItem*>(first->Items()->Items(0))->Width, 206);
    EXPECT_EQ(static_cast<TGadgetItem*>(first->Items()->Items(1))->Title, "Adgang til");
    EXPECT_EQ(first->Blob, String("\x0C\x00\x00\x00\xFF", 5));
    EXPECT_EQ(Gadget("Inner")->Count, 42);
    EXPECT_EQ(Gadget("Inner")->ParentSeen, first);
    EXPECT_EQ(first->ParentSeen, &form);
    EXPECT_EQ(Gadget("Second")->Count, -16);
    ASSERT_TRUE(first->OnPing);
    first->OnPing(first);
    ASSERT_EQ(form.Pings.size(), 1u);
    EXPECT_EQ(form.Pings[0], first);
}

// The existing First is filled in rather than duplicated, so the form ends with three components.
// BuddyCountSeen is taken in Loaded and shows Second's Count, read after First.
TEST_F(FormReaderTest, ValuesArriveWhileLoadingAndLoadedFollowsTheWholeTree) {
    std::vector<String> order;
    // Components that exist before reading (made by the form's constructor) are reused.
    auto* first = new TGadget(&form);
    first->SetName("First");
    first->LoadOrder = &order;
    ReadForm(&form, kForm);
    EXPECT_TRUE(first->LoadingWhileRead);
    EXPECT_EQ(first->BuddyCountSeen, -16);  // references are resolved once every component is read
    EXPECT_EQ(first->LoadedCalls, 1);
    EXPECT_FALSE(first->InState(csLoading | csReading));
    EXPECT_FALSE(Gadget("Inner")->InState(csLoading));
    EXPECT_EQ(form.ComponentCount(), 3);
}

// Each malformed text must raise an EReadError whose message includes the line. Each case uses a
// fresh form, so components left from one case cannot affect the next.
TEST_F(FormReaderTest, MalformedTextNamesTheLine) {
    struct Case {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"object F: TGadgetForm\n  object A: TNoSuchClass\n  end\nend", "line 2: class TNoSuchClass not found"},
        {"object F: TGadgetForm\n object A: TGadget\n  Nope = 1\n end\nend", "line 3: property Nope does not exist"},
        {"object F: TGadgetForm\n object A: TGadget\n  Count = 'x'\n end\nend", "line 3: invalid value for property Count"},
        {"object F: TGadgetForm\n object A: TGadget\n  Shade = shPurple\n end\nend", "line 3: invalid value for property Shade"},
        {"object F: TGadgetForm\n object A: TGadget\n  Buddy = Ghost\n end\nend", "line 3: component Ghost not found"},
        {"object F: TGadgetForm\n object A: TGadget\n  OnPing = WrongShape\n end\nend", "line 3: method WrongShape does not fit event OnPing"},
        {"object F: TGadgetForm\n object A: TGadget\n  Caption = 'open\n end\nend", "line 3: unterminated string"},
        {"object F: TGadgetForm\n object A: TGadget\n  Payload = {ABC}\n end\nend", "line 3: odd number of hexadecimal digits"},
        {"object F: TGadgetForm\n object A: TGadget\n", "line 3: 'end' expected"},
        {"object F: TOtherForm\nend", "line 1: the description is of class TOtherForm"},
        {"object F: TGadgetForm\n object A: TGadget\n end\n object a: TGadget\n end\nend", "line 4: A component named a already exists"},
        {"object F: TGadgetForm\nend\nextra", "line 3: text after the final 'end'"},
    };
    for (const Case& c : cases) {
        TGadgetForm fresh(nullptr);
        try {
            ReadForm(&fresh, c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const EReadError& e) {
            EXPECT_NE(String(e.what()).find(c.Message), String::npos) << e.what();
        }
    }
}

// 100000 open parentheses must raise EReadError instead of exhausting the stack.
TEST_F(FormReaderTest, DeepNestingIsRefusedNotOverflowed) {
    String text = "object F: TGadgetForm\n object A: TGadget\n  Lines.Strings = " + String(100000, '(') + "\n";
    EXPECT_THROW(ReadForm(&form, text), EReadError);
}

}  // namespace
}  // namespace vx::test
