// TComponent: named objects owned by other components (a form owns what
// stands on it), told of each other's destruction, and read from form
// descriptions in a loading state that ends with Loaded.
#pragma once

#include "Persistent.h"

#include <vector>

namespace vx {

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,        // from creation by the form reader until Loaded
    csReading = 1u << 1,        // while the reader assigns its properties
    csDestroying = 1u << 2,
    csDesigning = 1u << 3,      // never set at run time; kept for the components' own checks
    csFreeNotification = 1u << 4,
};
using TComponentState = unsigned;

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
    VX_CLASS(TComponent, TPersistent)

    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const String& Name() const { return name_; }
    // Raises EComponentError for a name that is no identifier or that
    // another component of the same owner already has.
    virtual void SetName(const String& name);

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    void SetComponentIndex(int index);
    // Case-insensitive, among the components this one owns; nullptr if none.
    TComponent* FindComponent(const String& name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // Asks to be told (Notification with opRemove) when component is destroyed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    TComponentState ComponentState() const { return state_; }
    bool InState(TComponentState flags) const { return (state_ & flags) != 0; }

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Marks the component as being destroyed; a descendant's destructor
    // calls it first, so the component's parts see the state while they go.
    void Destroying();

    // The component that encloses this one in a form description (the parent
    // control); components that have no such notion ignore it.
    virtual void SetParentComponent(TComponent* parent) {}

    // Called once after the whole form the component belongs to was read.
    virtual void Loaded();

    // For the form reader only: enter and leave the reading state.
    void BeginLoading() { state_ |= csLoading | csReading; }
    void EndReading() { state_ &= ~csReading; }

protected:
    // Told of components inserted into or removed from the owner tree, and
    // of the destruction of components this one asked FreeNotification of.
    virtual void Notification(TComponent* component, TOperation operation);
    void SetDesigning(bool on);

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void ValidateRename(TComponent* component, const String& oldName, const String& newName) const;

    TComponent* owner_ = nullptr;
    String name_;
    int tag_ = 0;
    TComponentState state_ = 0;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
};

bool IsValidIdent(const String& ident);

}  // namespace vx
