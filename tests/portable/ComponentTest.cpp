/*
 * Tests the component framework through the TGadget and TGadgetForm test classes: owners freeing
 * what they own, name rules, free notification across owners, ordering within an owner, property
 * lookup and typed access through reflection, and collection items with stable IDs.
 */
#include "tests/portable/TestComponents.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

// FindComponent ignores case, and deleting a child removes it from its owner's list.
TEST(Component, OwnerFreesWhatItOwnsAndFindsByNameWithoutCase) {
    auto* form = new TGadgetForm(nullptr);
    auto* a = new TGadget(form);
    a->SetName("Label1");
    auto* b = new TGadget(form);
    b->SetName("Edit1");
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->FindComponent("LABEL1"), a);
    EXPECT_EQ(form->FindComponent("nothing"), nullptr);
    delete b;  // leaves its owner
    EXPECT_EQ(form->ComponentCount(), 1);
    delete form;  // frees a; AddressSanitizer reports a leak or a double free otherwise
}

// Names must be identifiers, and "æble" shows a non-ASCII letter is refused. Uniqueness within the
// owner ignores case, so "first" clashes with "First".
TEST(Component, NamesMustBeIdentifiersAndUniqueInTheOwner) {
    TGadgetForm form(nullptr);
    auto* a = new TGadget(&form);
    a->SetName("First");
    auto* b = new TGadget(&form);
    for (const char* bad : {"1abc", "with space", "a-b", "æble"})
        EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
    try {
        b->SetName("first");
        FAIL() << "duplicate accepted";
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named first already exists");
    }
    b->SetName("Second");
    a->SetName("FIRST");  // the same component may change the case of its own name
    EXPECT_EQ(a->Name(), "FIRST");
}

// SetBuddy links components across owners. Freeing the source clears Buddy, and freeing the user
// removes it from the source's notification list.
TEST(Component, FreeNotificationReachesComponentsOfOtherOwners) {
    TGadgetForm mainForm(nullptr), dialog(nullptr);
    auto* source = new TGadget(&mainForm);
    auto* user = new TGadget(&dialog);
    user->SetBuddy(source);
    delete source;
    EXPECT_EQ(user->Buddy, nullptr);
    // The other way round: the user goes first and the source forgets it.
    auto* source2 = new TGadget(&mainForm);
    auto* user2 = new TGadget(&dialog);
    user2->SetBuddy(source2);
    delete user2;
    delete source2;  // must not tell the freed user2
}

// Moving a to the last index shifts b to 0, and an index past the end raises EListError.
TEST(Component, ComponentIndexMovesWithinTheOwner) {
    TGadgetForm form(nullptr);
    auto* a = new TGadget(&form);
    auto* b = new TGadget(&form);
    a->SetComponentIndex(form.ComponentCount() - 1);
    EXPECT_EQ(form.Components(0), b);
    EXPECT_EQ(form.Components(1), a);
    EXPECT_THROW(form.Components(2), EListError);
}

// Lookup ignores case ("caption"), and inherited properties such as Name and Tag are found too.
TEST(Reflection, LooksUpPropertiesByNameAndKind) {
    TGadget g(nullptr);
    EXPECT_EQ(GetPropInfo(&g, "nope"), nullptr);
    struct Case {
        const char* Name;
        TTypeKind Kind;
    } cases[] = {{"caption", TTypeKind::LString}, {"Count", TTypeKind::Integer}, {"Flag", TTypeKind::Enumeration},
                 {"Letter", TTypeKind::Char},     {"Ratio", TTypeKind::Float},   {"Shade", TTypeKind::Enumeration},
                 {"Shades", TTypeKind::Set},      {"Buddy", TTypeKind::Class},   {"Lines", TTypeKind::Class},
                 {"OnPing", TTypeKind::Method},   {"Name", TTypeKind::LString},  {"Tag", TTypeKind::Integer}};
    for (const Case& c : cases) {
        const TPropInfo* p = GetPropInfo(&g, c.Name);
        ASSERT_NE(p, nullptr) << c.Name;
        EXPECT_EQ(p->Kind, c.Kind) << c.Name;
    }
}

// GetStrProp gives empty text for non-string kinds, while a Char reads as a one-letter string.
// Enum names match without case. An unknown enum name and a write to a read-only object property
// both raise EPropertyError, and an out-of-range enum value has an empty name.
TEST(Reflection, ReadsAndWritesThroughTheKinds) {
    TGadget g(nullptr);
    SetStrProp(&g, GetPropInfo(&g, "Caption"), "Firma");
    EXPECT_EQ(g.Caption, "Firma");
    EXPECT_EQ(GetStrProp(&g, GetPropInfo(&g, "Count")), "");  // other kinds read as empty text
    EXPECT_EQ(GetStrProp(&g, GetPropInfo(&g, "Letter")), "x");
    SetEnumProp(&g, GetPropInfo(&g, "Shade"), "SHDARK");
    EXPECT_EQ(g.Shade, shDark);
    EXPECT_EQ(GetEnumProp(&g, GetPropInfo(&g, "Flag")), "False");
    SetOrdProp(&g, GetPropInfo(&g, "Flag"), 1);
    EXPECT_TRUE(g.Flag);
    EXPECT_EQ(GetObjectProp(&g, GetPropInfo(&g, "Lines")), g.Lines());
    EXPECT_THROW(SetEnumProp(&g, GetPropInfo(&g, "Shade"), "shPurple"), EPropertyError);
    EXPECT_THROW(SetObjectProp(&g, GetPropInfo(&g, "Lines"), nullptr), EPropertyError);  // read-only
    EXPECT_EQ(GetEnumName(ShadeInfo, 7), "");
}

// IDs come from a counter that never goes back. Delete renumbers the indexes, and SetIndex moves
// an item to a new place.
TEST(Collection, ItemsKeepTheirIdsAndTheOwnerKeepsOrder) {
    TGadget g(nullptr);
    TCollection& items = *g.Items();
    auto* first = static_cast<TGadgetItem*>(items.Add());
    auto* second = static_cast<TGadgetItem*>(items.Add());
    EXPECT_EQ(first->ID(), 0);
    EXPECT_EQ(second->ID(), 1);
    items.Delete(0);
    auto* third = static_cast<TGadgetItem*>(items.Add());
    EXPECT_EQ(third->ID(), 2);  // never reused
    EXPECT_EQ(second->Index(), 0);
    third->SetIndex(0);
    EXPECT_EQ(items.Items(0), third);
    EXPECT_EQ(items.Owner(), &g);
}

}  // namespace
}  // namespace vx::test
