/*
 * Maintains the owner tree of components and the two-way free-notification links between them. An
 * owner keeps its owned components in a list, rejects a name that another owned component already
 * has (case-insensitively), and deletes them from the end of the list when it goes. Each insertion
 * and removal is passed down the owner's tree through Notification. FreeNotification records each
 * pair in both components' lists, so whichever is destroyed first tells the other and erases
 * itself from the other's list. Loading state is set by BeginLoading and cleared in Loaded.
 */
#include "framework/portable/Component.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

#include <algorithm>

namespace vx {

const TClassInfo& TComponent::StaticClassInfo() {
    // Publishes Name and Tag, so the form reader can set them through their setters.
    static const TClassInfo info = TClassBuilder<TComponent>("TComponent", TPersistent::StaticClassInfo())
                                       .Property("Name", &TComponent::Name, &TComponent::SetName)
                                       .Property("Tag", &TComponent::Tag, &TComponent::SetTag)
                                       .Build();
    return info;
}

bool IsValidIdent(const String& ident) {
    // ASCII letters and underscore only: "_a1" is valid, while "1a" and "" are not.
    auto alpha = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    if (ident.empty() || !alpha(ident[0])) return false;
    return std::all_of(ident.begin(), ident.end(), [&](unsigned char c) { return alpha(c) || digit(c); });
}

TComponent::TComponent(TComponent* owner) {
    // A new component has no name yet, so InsertComponent skips the name check and only moves it
    // into the list and notifies the owner's tree.
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Sets csDestroying first, so components told below can see that this one is going.
    Destroying();
    // Everyone who asked to be told hears of the end first, then the owned
    // components go, then this one leaves its owner.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        auto& theirs = other->freeNotifies_;
        // Erasing this component from the other's list first means the Notification below finds no
        // link left to undo. It also keeps the other's own later destruction from calling back
        // into freed memory.
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        other->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    // The owner's tree hears of the removal last, after this component's own children are gone.
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Destroying() { state_ |= csDestroying; }

void TComponent::SetDesigning(bool on) {
    state_ = on ? (state_ | csDesigning) : (state_ & ~csDesigning);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError(Format("List index out of bounds (%d)", index));
    return components_[size_t(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto& list = owner_->components_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int index) {
    if (!owner_) return;
    auto& list = owner_->components_;
    int count = int(list.size());
    // The list always holds this component, so count is at least 1 and the clamp range is sound.
    // An index of 99 among 3 components moves it to the end.
    index = std::clamp(index, 0, count - 1);
    int current = ComponentIndex();
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, this);
}

TComponent* TComponent::FindComponent(const String& name) const {
    // An empty name never matches, so unnamed components cannot be found.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::SetName(const String& name) {
    // An exact repeat of the current name is a no-op. The empty name is allowed and clears it.
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(Format("Component name \"%s\" is not a valid identifier", name));
    // The clash check runs against the owner before name_ changes, so a refused name leaves the
    // old one in place.
    if (owner_) owner_->ValidateRename(this, name_, name);
    name_ = name;
}

void TComponent::ValidateRename(TComponent* component, const String& oldName, const String& newName) const {
    // A change of case alone is allowed, for example "button1" to "Button1", because the
    // comparison is case-insensitive.
    if (newName.empty() || SameText(oldName, newName)) return;
    TComponent* other = FindComponent(newName);
    if (other && other != component)
        throw EComponentError(Format("A component named %s already exists", newName));
}

void TComponent::InsertComponent(TComponent* component) {
    // The name is checked against this owner's list before the component leaves its previous
    // owner, so a clash leaves it where it was.
    if (!component->name_.empty()) ValidateRename(component, String(), component->name_);
    // Uses the private Remove, which only edits the previous owner's list and clears the
    // back-pointer.
    if (component->owner_) component->owner_->Remove(component);
    Insert(component);
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Notification runs while the component is still in the list, so the component itself is told
    // of its own removal along with its siblings.
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    // Newest first; the ones still standing hear of each one that goes, so
    // no sibling keeps a reference to a freed component.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Removing before notifying keeps the dying component from being told about itself.
        Remove(last);
        Notification(last, TOperation::opRemove);
        delete last;
    }
}

void TComponent::FreeNotification(TComponent* component) {
    // Null and self are ignored. The lambda keeps each list free of duplicates, so a repeated
    // request adds nothing.
    if (!component || component == this) return;
    auto add = [](std::vector<TComponent*>& list, TComponent* c) {
        if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    };
    add(freeNotifies_, component);
    add(component->freeNotifies_, this);
    // The flag is only ever set here, never cleared.
    state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    auto& mine = freeNotifies_;
    mine.erase(std::remove(mine.begin(), mine.end(), component), mine.end());
    auto& theirs = component->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // Any removal drops a free-notification link to the removed component, so it is never told
    // twice or told after it is freed.
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
    // Copy first: a component may remove itself or others while it is told.
    std::vector<TComponent*> owned = components_;
    // Newest first, and only to components still owned when their turn comes. The call recurses,
    // so the whole subtree hears the event.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (std::find(components_.begin(), components_.end(), *it) != components_.end())
            (*it)->Notification(component, operation);
}

// Clears only csLoading. csReading is cleared separately by EndReading.
void TComponent::Loaded() { state_ &= ~csLoading; }

}  // namespace vx
