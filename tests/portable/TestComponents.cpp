/*
 * Builds the run-time type descriptions for the test components, plus the small bits of behaviour
 * they use to record what happened while being read. Each StaticClassInfo builds its description
 * once in a function-local static and chains it to the parent class's info. RegisterTestComponents
 * adds TGadget and TGadgetItem to the class registry. TGadget's setters and overrides store what
 * they observed, such as the loading state, a reference's Count and the load order, for the tests
 * to inspect.
 */
#include "tests/portable/TestComponents.h"

#include "framework/portable/Streams.h"

namespace vx::test {

const TEnumInfo ShadeInfo{"TShade", {"shLight", "shDark", "shNone"}};

const TClassInfo& TGadgetItem::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TGadgetItem>("TGadgetItem", TCollectionItem::StaticClassInfo())
                                       .Property("Title", &TGadgetItem::Title, &TGadgetItem::Title)
                                       .Property("Width", &TGadgetItem::Width, &TGadgetItem::Width)
                                       .Item()
                                       .Build();
    return info;
}

const TClassInfo& TGadget::StaticClassInfo() {
    // Count and Buddy are written through setters so their arrival during reading can be observed;
    // Lines and Items are exposed only through getters.
    static const TClassInfo info = TClassBuilder<TGadget>("TGadget", TComponent::StaticClassInfo())
                                       .Property("Caption", &TGadget::Caption, &TGadget::Caption)
                                       .Property("Count", &TGadget::Count, &TGadget::SetCount)
                                       .Property("Flag", &TGadget::Flag, &TGadget::Flag)
                                       .Property("Letter", &TGadget::Letter, &TGadget::Letter)
                                       .Property("Ratio", &TGadget::Ratio, &TGadget::Ratio)
                                       .Enum("Shade", ShadeInfo, &TGadget::Shade, &TGadget::Shade)
                                       .Set("Shades", ShadeInfo, &TGadget::Shades, &TGadget::Shades)
                                       .Property("Buddy", &TGadget::Buddy, &TGadget::SetBuddy)
                                       .Object("Lines", &TGadget::Lines)
                                       .Object("Items", &TGadget::Items)
                                       .Event("OnPing", &TGadget::OnPing)
                                       .Creatable()
                                       .Build();
    return info;
}

const TClassInfo& TGadgetForm::StaticClassInfo() {
    // Published methods let an event in a description bind to a form method by name; WrongShape
    // has a signature other than an event handler's.
    static const TClassInfo info = TClassBuilder<TGadgetForm>("TGadgetForm", TComponent::StaticClassInfo())
                                       .Method("GadgetPing", &TGadgetForm::GadgetPing)
                                       .Method("WrongShape", &TGadgetForm::WrongShape)
                                       .Build();
    return info;
}

// The collection is built with TGadgetItem's info and this gadget as its owner.
TGadget::TGadget(TComponent* owner)
    : TComponent(owner), lines_(std::make_unique<TStringList>()),
      items_(std::make_unique<TCollection>(TGadgetItem::StaticClassInfo(), this)) {}

TGadget::~TGadget() = default;

void TGadget::SetCount(int value) {
    Count = value;
    // Records whether the component was in csLoading when Count was assigned.
    LoadingWhileRead = InState(csLoading);
}

void TGadget::SetBuddy(TGadget* value) {
    Buddy = value;
    // FreeNotification asks value to tell this gadget when it is removed, which Notification uses
    // to clear Buddy.
    if (value) value->FreeNotification(this);
    // The Count seen here shows whether the buddy's own properties were already read when the
    // reference was resolved.
    BuddyCountSeen = value ? value->Count : 0;
}

void TGadget::Loaded() {
    TComponent::Loaded();
    ++LoadedCalls;
    // LoadOrder is optional; when set, each gadget appends its name so a test can check the order
    // of Loaded calls.
    if (LoadOrder) LoadOrder->push_back(Name());
}

void TGadget::DefineProperties(TFiler& filer) {
    // Payload is written only when Blob has bytes. The reader sizes Blob to the stream and fills
    // it, skipping ReadBuffer for an empty stream.
    filer.DefineBinaryProperty(
        "Payload",
        [this](TStream& s) {
            Blob.assign(size_t(s.Size()), '\0');
            if (!Blob.empty()) s.ReadBuffer(Blob.data(), Blob.size());
        },
        [this](TStream& s) { s.WriteBuffer(Blob.data(), Blob.size()); }, !Blob.empty());
}

void TGadget::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Clearing Buddy on removal keeps the pointer from dangling after the buddy is destroyed.
    if (operation == TOperation::opRemove && component == Buddy) Buddy = nullptr;
}

void RegisterTestComponents() {
    RegisterClassInfo(TGadget::StaticClassInfo());
    RegisterClassInfo(TGadgetItem::StaticClassInfo());
}

}  // namespace vx::test
