/*
 * Implements the reflection queries on TClassInfo and a global, case-insensitive registry of
 * classes by name. Every lookup walks the Parent chain from the class itself up to its root.
 * Property and method names compare with SameText, so the most derived declaration wins. The
 * registry maps upper-cased names to class information that callers keep alive.
 */
#include "framework/portable/Object.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

#include <map>

namespace vx {

bool IsStringKind(TTypeKind kind) {
    return kind == TTypeKind::String || kind == TTypeKind::LString || kind == TTypeKind::WString;
}

bool IsCharKind(TTypeKind kind) { return kind == TTypeKind::Char || kind == TTypeKind::WChar; }

const TEnumInfo BooleanInfo{"Boolean", {"False", "True"}};

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    // The walk starts at this class, so a class inherits from itself.
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c == &other) return true;
    return false;
}

const TPropInfo* TClassInfo::FindProp(const String& name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TPropInfo& p : c->Props)
            if (SameText(p.Name, name)) return &p;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(const String& name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TMethodInfo& m : c->Methods)
            if (SameText(m.Name, name)) return &m;
    return nullptr;
}

// Inserting each ancestor at the front gives a root-first chain.
std::vector<const TPropInfo*> TClassInfo::AllProps() const {
    std::vector<const TClassInfo*> chain;
    for (const TClassInfo* c = this; c; c = c->Parent) chain.insert(chain.begin(), c);
    std::vector<const TPropInfo*> result;
    for (const TClassInfo* c : chain)
        for (const TPropInfo& p : c->Props)
            if (FindProp(p.Name) == &p) result.push_back(&p);
    return result;
}

const TClassInfo& TObject::StaticClassInfo() {
    static const TClassInfo info{"TObject"};
    return info;
}

// ---- class registry -------------------------------------------------------

namespace {
std::map<String, const TClassInfo*>& Registry() {
    // A function-local static is built on first use, so registration from other files' static
    // initialisers finds it ready.
    static std::map<String, const TClassInfo*> registry;
    return registry;
}
}  // namespace

// Registering a second class of the same name, in any case, replaces the first.
void RegisterClassInfo(const TClassInfo& cls) { Registry()[UpperCase(cls.Name)] = &cls; }

const TClassInfo* FindClass(const String& name) {
    auto it = Registry().find(UpperCase(name));
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace vx
