/*
 * Keeps a TCollection's vector of items and each item's back-pointer in step. An item joins in its
 * constructor and leaves in its destructor, both through SetCollection, so deleting an item is
 * enough to drop it from the list. The collection owns its items and deletes them from the back on
 * Clear, Assign and its own destruction. Changes reach the virtual Update only while no
 * BeginUpdate/EndUpdate bracket is open, and bulk operations open one so that a single
 * Update(nullptr) follows. IDs come from a counter that only grows.
 */
#include "framework/portable/Collection.h"

#include "framework/portable/ScopeGuard.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

#include <algorithm>

namespace vx {

const TClassInfo& TCollectionItem::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TCollectionItem>("TCollectionItem", TPersistent::StaticClassInfo()).Item().Build();
    return info;
}

const TClassInfo& TCollection::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TCollection>("TCollection", TPersistent::StaticClassInfo()).Build();
    return info;
}

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection) {
    // Nothing happens when the item already belongs here, so re-adding never duplicates it in the
    // list. Leaving one collection and joining another does not call Changed on either.
    if (collection_ == collection) return;
    if (collection_) collection_->RemoveItem(this);
    if (collection) collection->InsertItem(this);
}

// Linear search of the owner's list; -1 when the item stands in no collection.
int TCollectionItem::Index() const {
    if (!collection_) return -1;
    auto& items = collection_->items_;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
    int current = Index();
    if (current < 0 || index == current) return;
    auto& items = collection_->items_;
    // Clamped against the size before the erase, which is also a valid insert position afterwards.
    // With 5 items, SetIndex(9) moves the item to index 4, the end.
    index = std::clamp(index, 0, int(items.size()) - 1);
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, this);
    Changed(true);
}

String TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Changed(bool allItems) {
    // Update is reached only outside an update bracket; inside one, the closing EndUpdate reports
    // the change as a whole.
    if (collection_ && collection_->updateCount_ == 0) collection_->Update(allItems ? nullptr : this);
}

TCollection::TCollection(const TClassInfo& itemClass, TPersistent* owner) : itemClass_(itemClass), owner_(owner) {}

TCollection::~TCollection() {
    // The items' destructors call back into RemoveItem, which shrinks items_, so this loop ends.
    updateCount_ = 1;  // no Update calls while the items go
    while (!items_.empty()) delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return items_[size_t(index)];
}

TCollectionItem* TCollection::Add() {
    // A class built without Item() has no CreateItem, so it cannot be added.
    if (!itemClass_.CreateItem)
        throw EConvertError(Format("Class %s cannot be created as a collection item", itemClass_.Name));
    // CreateItem receives this collection, and TCollectionItem's constructor appends the new item
    // and gives it the next ID.
    TCollectionItem* item = itemClass_.CreateItem(this);
    Changed();
    return item;
}

TCollectionItem* TCollection::Insert(int index) {
    BeginUpdate();
    // The bracket holds back the Changed calls from Add and from SetIndex, so one Update(nullptr)
    // follows instead of two. ScopeExit closes it even when Add throws.
    const auto endUpdate = ScopeExit([this] { EndUpdate(); });
    TCollectionItem* item = Add();
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index) {
    // Items raises EListError for a bad index before anything is deleted. The item's destructor
    // takes it out of items_.
    delete Items(index);
    Changed();
}

void TCollection::Clear() {
    // An empty collection returns here, so clearing it sends no Update.
    if (items_.empty()) return;
    BeginUpdate();
    while (!items_.empty()) delete items_.back();
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
    for (TCollectionItem* item : items_)
        if (item->id_ == id) return item;
    return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
    // A surplus EndUpdate at a count of 0 is ignored rather than driving the count below zero.
    if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Changed() {
    if (updateCount_ == 0) Update(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    BeginUpdate();
    const auto endUpdate = ScopeExit([this] { EndUpdate(); });
    while (!items_.empty()) delete items_.back();
    // Add creates items of this collection's own item class, and each new item copies its
    // counterpart through its Assign.
    for (TCollectionItem* item : other->items_) Add()->Assign(item);
}

void TCollection::InsertItem(TCollectionItem* item) {
    items_.push_back(item);
    item->collection_ = this;
    // nextId_ only grows, so an ID freed by a deleted item is never handed out again.
    item->id_ = nextId_++;
}

void TCollection::RemoveItem(TCollectionItem* item) {
    // Erases every occurrence of the item and clears its back-pointer.
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->collection_ = nullptr;
}

}  // namespace vx
