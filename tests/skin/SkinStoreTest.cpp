/*
 * Tests the skin store component. A TSkinStore owns a TSkinCollection of items, each carrying a
 * name and a byte blob. The tests cover automatic naming and the duplicate-name check, the
 * published properties, binary streaming through the DataStream property, copying one store's
 * items into another, and reading stores from a text form description once the form and store
 * classes are registered.
 */
#include "framework/portable/FormReader.h"
#include "framework/portable/Streams.h"
#include "framework/portable/TypeInfo.h"
#include "skin/WinSkinStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// A bare owner class, so the form reader can create "StoreForm" and look up its SkinStore1 child
// by name.
class TStoreForm : public TComponent {
    VX_CLASS(TStoreForm, TComponent)
    using TComponent::TComponent;
};

// The class info is built once in a function-local static from TComponent's and adds no properties
// of its own.
const TClassInfo& TStoreForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TStoreForm>("TStoreForm", TComponent::StaticClassInfo()).Build();
    return info;
}

using test::BytesOf;
using test::TBinaryCapture;

// Names come from a per-collection id counter. The duplicate check compares case-sensitively, and
// a refused rename throws EComponentError and keeps the old name.
TEST(SkinStore, ItemsAreNamedAfterTheirIdAndKeepNamesUnique) {
    TSkinStore store(nullptr);
    TSkinCollection& items = *store.Store();
    TSkinCollectionItem* first = items.Add();
    TSkinCollectionItem* second = items.Add();
    EXPECT_EQ(first->Name(), "SkinItem0");
    EXPECT_EQ(second->Name(), "SkinItem1");
    EXPECT_EQ(second->DisplayName(), "SkinItem1");

    // Ids are never reused, so a later item does not take a freed name's number.
    items.Delete(0);
    EXPECT_EQ(items.Add()->Name(), "SkinItem2");

    second->SetName("SkinItem1");  // its own name: accepted silently
    second->SetName("skinitem2");  // differs only in case: allowed
    EXPECT_EQ(second->Name(), "skinitem2");
    try {
        second->SetName("SkinItem2");
        FAIL() << "a duplicate name was accepted";
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "The name SkinItem2 is already used.");
    }
    EXPECT_EQ(second->Name(), "skinitem2");
}

// Exactly these three properties are published, in this order. Writing a path to SkinData does not
// change what the getter returns, which is "Load Skin". DataSize has no setter.
TEST(SkinStore, PublishesNameSkinDataAndReadOnlyDataSize) {
    TSkinStore store(nullptr);
    TSkinCollectionItem* item = store.Store()->Add();
    const char* const names[] = {"Name", "SkinData", "DataSize"};
    const std::vector<const TPropInfo*> props = item->ClassInfo().AllProps();
    ASSERT_EQ(props.size(), 3u);
    for (size_t i = 0; i < props.size(); ++i) EXPECT_EQ(props[i]->Name, names[i]);

    SetStrProp(item, GetPropInfo(item, "SkinData"), "C:\\skins\\other.skn");
    EXPECT_EQ(GetStrProp(item, GetPropInfo(item, "SkinData")), "Load Skin");
    EXPECT_FALSE(GetPropInfo(item, "DataSize")->SetOrd);
}

// An item with no bytes still defines DataStream and writes it empty, so every item's property
// appears when streamed.
TEST(SkinStore, EmptyItemStreamsNothingButIsStillWritten) {
    TSkinStore store(nullptr);
    TSkinCollectionItem* item = store.Store()->Add();
    EXPECT_EQ(item->DataSize(), 0);
    TBinaryCapture capture(*item, "DataStream");
    EXPECT_TRUE(capture.Defined);
    EXPECT_TRUE(capture.HasData);
    EXPECT_EQ(capture.Bytes.Size(), 0);
}

// Copying brings over the name and every byte of the blob, without moving the source stream from
// position 3. SaveData writes all five bytes after the "x" already in the output, giving 6,
// regardless of that position.
TEST(SkinStore, AssignCopiesNameAndBytesAndKeepsTheSourcePosition) {
    TSkinStore store(nullptr);
    TSkinCollectionItem* source = store.Store()->Add();
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    source->SetData(bytes, sizeof bytes);
    source->SetName("Blue");
    source->Data().SetPosition(3);

    TSkinStore copy(nullptr);
    copy.SetStore(store.Store());
    copy.SetStore(nullptr);  // ignored
    ASSERT_EQ(copy.Store()->Count(), 1);
    TSkinCollectionItem* target = copy.Store()->Items(0);
    EXPECT_EQ(target->Name(), "Blue");
    EXPECT_EQ(BytesOf(target->Data()), std::vector<uint8_t>(bytes, bytes + 5));
    EXPECT_EQ(source->Data().Position(), 3);

    TMemoryStream out;
    out.WriteBuffer("x", 1);
    source->SaveData(out);
    EXPECT_EQ(out.Size(), 6);
    EXPECT_EQ(source->Data().Position(), 3);
}

// The hex block in DataStream becomes the item's bytes unchanged, and empty braces give an empty
// blob. Writing DataStream back must produce the same eight bytes.
TEST(SkinStore, FormDescriptionStreamsTheBlobUnchanged) {
    RegisterClassInfo(TStoreForm::StaticClassInfo());
    RegisterClassInfo(TSkinStore::StaticClassInfo());
    const String text =
        "object StoreForm: TStoreForm\n"
        "  object SkinStore1: TSkinStore\n"
        "    Store = <\n"
        "      item\n"
        "        Name = 'SkinItem0'\n"
        "        DataStream = {\n"
        "          0300000041424300}\n"
        "      end\n"
        "      item\n"
        "        Name = 'Second'\n"
        "        DataStream = {}\n"
        "      end>\n"
        "  end\n"
        "end\n";
    TStoreForm form(nullptr);
    ReadForm(&form, text);
    auto* store = dynamic_cast<TSkinStore*>(form.FindComponent("SkinStore1"));
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->Store()->Count(), 2);
    TSkinCollectionItem* first = store->Store()->Find("SkinItem0");
    ASSERT_NE(first, nullptr);
    const std::vector<uint8_t> blob = {3, 0, 0, 0, 'A', 'B', 'C', 0};
    EXPECT_EQ(first->DataSize(), 8);
    EXPECT_EQ(BytesOf(first->Data()), blob);
    EXPECT_EQ(store->Store()->Items(1)->Name(), "Second");
    EXPECT_EQ(store->Store()->Items(1)->DataSize(), 0);

    TBinaryCapture capture(*first, "DataStream");
    EXPECT_EQ(BytesOf(capture.Bytes), blob);
}

// Two items named "Same" trip the collection's duplicate check during reading. The reader reports
// it as an EReadError whose message contains the component error's text.
TEST(SkinStore, DuplicateNameInADescriptionIsAReadError) {
    RegisterClassInfo(TStoreForm::StaticClassInfo());
    RegisterClassInfo(TSkinStore::StaticClassInfo());
    const String text =
        "object StoreForm: TStoreForm\n"
        "  object SkinStore1: TSkinStore\n"
        "    Store = <\n"
        "      item\n"
        "        Name = 'Same'\n"
        "      end\n"
        "      item\n"
        "        Name = 'Same'\n"
        "      end>\n"
        "  end\n"
        "end\n";
    TStoreForm form(nullptr);
    try {
        ReadForm(&form, text);
        FAIL() << "the duplicate name was read";
    } catch (const EReadError& e) {
        EXPECT_NE(String(e.what()).find("The name Same is already used."), String::npos) << e.what();
    }
}

}  // namespace
}  // namespace vx
