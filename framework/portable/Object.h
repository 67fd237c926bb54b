// Root of the class hierarchy and the run-time class information behind the
// published-property reflection.
//
//   TObject      virtual root; knows its TClassInfo
//   TClassInfo   class name, parent, published properties and methods, factory
//   TPropInfo    one published property: name, kind and type-erased accessors
//   TEnumInfo    identifiers of an enumeration (also the elements of a set)
//   TMethodInfo  one published method, bindable to an event by name
#pragma once

#include "Exception.h"

#include <any>
#include <cstdint>
#include <functional>
#include <typeindex>
#include <vector>

namespace vx {

class TObject;
class TComponent;
class TCollection;
class TCollectionItem;

enum class TTypeKind {
    Unknown, Integer, Char, Enumeration, Float, String, Set, Class,
    Method, WChar, LString, WString, Int64
};

bool IsStringKind(TTypeKind kind);  // short, long and wide strings
bool IsCharKind(TTypeKind kind);    // single and wide characters

struct TEnumInfo {
    const char* TypeName;
    std::vector<const char*> Names;  // ordinal i is Names[i]
};

extern const TEnumInfo BooleanInfo;  // False, True

struct TMethodInfo {
    String Name;
    std::type_index Signature;  // of the bound event's std::function
    std::any Invoker;           // std::function<void(TObject* self, Args...)>
};

struct TPropInfo {
    String Name;
    TTypeKind Kind = TTypeKind::Unknown;
    const TEnumInfo* Enum = nullptr;       // Enumeration, and the elements of a Set
    // Class: the declared class, asked for lazily (a class may refer to itself).
    const struct TClassInfo& (*PropClass)() = nullptr;
    bool OwnedObject = false;              // Class: a sub-object the holder owns (Font, Lines)
    std::function<int64_t(const TObject*)> GetOrd;
    std::function<void(TObject*, int64_t)> SetOrd;
    std::function<String(const TObject*)> GetStr;
    std::function<void(TObject*, const String&)> SetStr;
    std::function<double(const TObject*)> GetFloat;
    std::function<void(TObject*, double)> SetFloat;
    std::function<TObject*(const TObject*)> GetObj;
    std::function<void(TObject*, TObject*)> SetObj;
    // Binds the event to a published method of target; false when the
    // method's signature does not fit the event.
    std::function<bool(TObject*, TObject* target, const TMethodInfo&)> SetMethod;
};

struct TClassInfo {
    String Name;
    const TClassInfo* Parent = nullptr;
    std::vector<TPropInfo> Props;      // declared by this class, in declaration order
    std::vector<TMethodInfo> Methods;  // published methods of this class
    TComponent* (*CreateComponent)(TComponent* owner) = nullptr;
    TCollectionItem* (*CreateItem)(TCollection* collection) = nullptr;

    bool InheritsFrom(const TClassInfo& other) const;
    // Case-insensitive; a redeclaration in a descendant hides the ancestor's.
    const TPropInfo* FindProp(const String& name) const;
    const TMethodInfo* FindMethod(const String& name) const;
    // Every published property, ancestors' first, without hidden ones.
    std::vector<const TPropInfo*> AllProps() const;
};

class TObject {
public:
    virtual ~TObject() = default;
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    String ClassName() const { return ClassInfo().Name; }
    bool InheritsFrom(const TClassInfo& cls) const { return ClassInfo().InheritsFrom(cls); }
};

// Declares the class information of a class; put it first in the class body.
#define VX_CLASS(Self, Base)                                                      \
public:                                                                           \
    using inherited = Base;                                                       \
    static const ::vx::TClassInfo& StaticClassInfo();                             \
    const ::vx::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

// ---- class registry -------------------------------------------------------
void RegisterClassInfo(const TClassInfo& cls);
const TClassInfo* FindClass(const String& name);  // case-insensitive; nullptr if unknown

}  // namespace vx
