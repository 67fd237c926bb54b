// Skins kept inside a form: each item holds the bytes of one skin blob, which
// a skin component loads when it is given them.
//
//   TSkinStore           the component on the form; its Store lists the skins
//   TSkinCollection      the items of one store
//   TSkinCollectionItem  one named skin blob, streamed as "DataStream"
#pragma once

#include "framework/portable/Collection.h"
#include "framework/portable/Component.h"
#include "framework/portable/Streams.h"

#include <memory>

namespace vx {

class TSkinCollectionItem : public TCollectionItem {
    VX_CLASS(TSkinCollectionItem, TCollectionItem)

    // Named "SkinItem" followed by the item's ID.
    explicit TSkinCollectionItem(TCollection* collection);

    const String& Name() const { return name_; }
    // Raises EComponentError "The name X is already used." when another item
    // of the collection has exactly this name; the old name then stays.
    void SetName(const String& value);
    // A handle for a design-time loader: reads "Load Skin", ignores writes.
    String SkinData() const { return "Load Skin"; }
    void SetSkinData(const String&) {}
    int DataSize() const;

    // The stored bytes; their position is the item's to keep.
    TMemoryStream& Data() { return data_; }
    // Replaces the stored bytes.
    void SetData(const uint8_t* bytes, size_t length);
    // Writes every stored byte at target's position; the item's position is kept.
    void SaveData(TStream& target) const;

    // From another item: its name and all its bytes.
    void Assign(const TPersistent* source) override;
    // "DataStream": the blob's bytes as they are, written even when empty.
    void DefineProperties(TFiler& filer) override;
    String DisplayName() const override { return name_; }

private:
    void ReadData(TStream& stream);

    String name_;
    // Mutable so that copying out can restore the position it found.
    mutable TMemoryStream data_;
};

class TSkinCollection : public TCollection {
    VX_CLASS(TSkinCollection, TCollection)

    explicit TSkinCollection(TPersistent* owner);
    TSkinCollectionItem* Items(int index) const;
    TSkinCollectionItem* Add();
    // The first item named exactly name; nullptr when there is none.
    TSkinCollectionItem* Find(const String& name) const;
};

class TSkinStore : public TComponent {
    VX_CLASS(TSkinStore, TComponent)

    explicit TSkinStore(TComponent* owner);
    ~TSkinStore() override;

    TSkinCollection* Store() const { return store_.get(); }
    // Copies the items of value; nullptr is ignored.
    void SetStore(TSkinCollection* value);

private:
    std::unique_ptr<TSkinCollection> store_;
};

}  // namespace vx
