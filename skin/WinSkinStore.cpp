/*
 * Each item keeps a name and the bytes of one skin blob in a memory stream. DefineProperties has
 * the filer stream those bytes as a binary "DataStream", with ReadData on load and SaveData on
 * write. TSkinCollection is a typed view over the base collection. TSkinStore owns one collection
 * for its whole life, and SetStore copies items into that collection instead of replacing it.
 */
#include "skin/WinSkinStore.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

// ---- TSkinCollectionItem ------------------------------------------------

const TClassInfo& TSkinCollectionItem::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TSkinCollectionItem>("TSkinCollectionItem", TCollectionItem::StaticClassInfo())
            .Property("Name", &TSkinCollectionItem::Name, &TSkinCollectionItem::SetName)
            .Property("SkinData", &TSkinCollectionItem::SkinData, &TSkinCollectionItem::SetSkinData)
            .Property("DataSize", &TSkinCollectionItem::DataSize)
            .Item()
            .Build();
    return info;
}

TSkinCollectionItem::TSkinCollectionItem(TCollection* collection)
    : TCollectionItem(collection), name_("SkinItem" + IntToStr(ID())) {}

void TSkinCollectionItem::SetName(const String& value) {
    // Setting the current name returns here, so an item never clashes with itself.
    if (value == name_) return;
    if (TCollection* owner = Collection()) {
        for (int i = 0; i < owner->Count(); ++i) {
            // The cast assumes that every item of the owning collection is a TSkinCollectionItem.
            const auto* other = static_cast<const TSkinCollectionItem*>(owner->Items(i));
            // The comparison is exact, so "Skin" and "skin" may both exist.
            if (other != this && other->name_ == value)
                throw EComponentError("The name " + value + " is already used.");
        }
    }
    name_ = value;
}

int TSkinCollectionItem::DataSize() const { return int(data_.Size()); }

void TSkinCollectionItem::SetData(const uint8_t* bytes, size_t length) {
    data_.Clear();
    // A length of zero skips the write and leaves the stream empty.
    if (length > 0) data_.WriteBuffer(bytes, length);
    data_.SetPosition(0);
}

void TSkinCollectionItem::SaveData(TStream& target) const {
    const int64_t position = data_.Position();
    // The whole buffer is copied from memory, whatever the stream's current position.
    if (data_.Size() > 0) target.WriteBuffer(data_.Memory(), size_t(data_.Size()));
    data_.SetPosition(position);
}

void TSkinCollectionItem::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TSkinCollectionItem*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    // Without this check, Clear would empty the bytes before SaveData copies them out of the same
    // item.
    if (other == this) return;
    name_ = other->name_;
    data_.Clear();
    other->SaveData(data_);
    // The read position is reset so that later reads start at the blob's first byte.
    data_.SetPosition(0);
}

void TSkinCollectionItem::ReadData(TStream& stream) {
    data_.Clear();
    data_.CopyFrom(stream, 0);
    data_.SetPosition(0);
}

void TSkinCollectionItem::DefineProperties(TFiler& filer) {
    TCollectionItem::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "DataStream", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { SaveData(stream); },
        true);
}

// ---- TSkinCollection ----------------------------------------------------

const TClassInfo& TSkinCollection::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TSkinCollection>("TSkinCollection", TCollection::StaticClassInfo()).Build();
    return info;
}

// The item class given here is what makes Add create TSkinCollectionItem objects, which the casts
// below rely on.
TSkinCollection::TSkinCollection(TPersistent* owner) : TCollection(TSkinCollectionItem::StaticClassInfo(), owner) {}

TSkinCollectionItem* TSkinCollection::Items(int index) const {
    return static_cast<TSkinCollectionItem*>(TCollection::Items(index));
}

TSkinCollectionItem* TSkinCollection::Add() { return static_cast<TSkinCollectionItem*>(TCollection::Add()); }

TSkinCollectionItem* TSkinCollection::Find(const String& name) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name() == name) return Items(i);
    return nullptr;
}

// ---- TSkinStore ---------------------------------------------------------

const TClassInfo& TSkinStore::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TSkinStore>("TSkinStore", TComponent::StaticClassInfo())
                                       .Object("Store", &TSkinStore::Store, &TSkinStore::SetStore)
                                       .Creatable()
                                       .Build();
    return info;
}

// store_ is only set here and never replaced, so Store() never returns null for a live store.
TSkinStore::TSkinStore(TComponent* owner) : TComponent(owner), store_(std::make_unique<TSkinCollection>(this)) {}

TSkinStore::~TSkinStore() { Destroying(); }

void TSkinStore::SetStore(TSkinCollection* value) {
    // The items are copied through Assign, so the caller keeps ownership of value. Passing the own
    // collection does nothing.
    if (value && value != store_.get()) store_->Assign(value);
}

}  // namespace vx
