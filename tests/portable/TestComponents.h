// Small components with one published property of each kind, shared by the
// component-model tests and the form-description fuzzer.
#pragma once

#include "framework/portable/Collection.h"
#include "framework/portable/Component.h"
#include "framework/portable/Events.h"
#include "framework/portable/StringList.h"
#include "framework/portable/TypeInfo.h"

#include <memory>

namespace vx::test {

enum TShade { shLight, shDark, shNone };
extern const TEnumInfo ShadeInfo;

class TGadgetItem : public TCollectionItem {
    VX_CLASS(TGadgetItem, TCollectionItem)
    using TCollectionItem::TCollectionItem;
    String Title;
    int Width = 0;
};

// Records what it saw while it was being read.
class TGadget : public TComponent {
    VX_CLASS(TGadget, TComponent)

    explicit TGadget(TComponent* owner);
    ~TGadget() override;

    String Caption;
    int Count = 0;
    bool Flag = false;
    char Letter = 'x';
    double Ratio = 0;
    TShade Shade = shLight;
    unsigned Shades = 0;
    TGadget* Buddy = nullptr;
    TStrings* Lines() const { return lines_.get(); }
    TCollection* Items() const { return items_.get(); }
    TNotifyEvent OnPing;
    String Blob;  // the bytes of the binary property "Payload"

    // Observations.
    TComponent* ParentSeen = nullptr;
    bool LoadingWhileRead = false;
    int BuddyCountSeen = 0;  // Buddy's Count when the reference arrived
    int LoadedCalls = 0;
    std::vector<String>* LoadOrder = nullptr;

    void SetCount(int value);
    void SetBuddy(TGadget* value);
    void SetParentComponent(TComponent* parent) override { ParentSeen = parent; }
    void Loaded() override;
    void DefineProperties(TFiler& filer) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<TStringList> lines_;
    std::unique_ptr<TCollection> items_;
};

// A root with a published method that events bind to.
class TGadgetForm : public TComponent {
    VX_CLASS(TGadgetForm, TComponent)
    using TComponent::TComponent;
    void GadgetPing(TObject* sender) { Pings.push_back(sender); }
    void WrongShape(int) {}
    std::vector<TObject*> Pings;
};

void RegisterTestComponents();

}  // namespace vx::test
