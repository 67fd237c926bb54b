/*
 * Reads and writes an object's published properties through the getter and setter callbacks stored
 * in each TPropInfo, which are found by name in the object's class info. Getters fall back to an
 * empty string, zero or nullptr when the matching getter is absent. Setters raise EPropertyError
 * naming the property as read-only when the matching setter is absent. Enumeration properties are
 * ordinal properties whose values are translated to and from identifiers through their TEnumInfo
 * name list.
 */
#include "framework/portable/TypeInfo.h"

#include "framework/portable/SysUtils.h"

namespace vx {

namespace {
// Marked noreturn, so each setter below calls its callback only when the guard found one.
[[noreturn]] void ReadOnly(const TPropInfo* prop) {
    throw EPropertyError(Format("Property %s is read-only", prop->Name));
}
}  // namespace

const TPropInfo* GetPropInfo(const TObject* obj, const String& name) {
    // A null object gives nullptr without touching any class info; otherwise the class's FindProp
    // gives the answer.
    return obj ? obj->ClassInfo().FindProp(name) : nullptr;
}

const TPropInfo& RequireProp(const TObject* obj, const String& name) {
    const TPropInfo* p = GetPropInfo(obj, name);
    if (!p) throw EPropertyError(Format("Property %s does not exist", name));
    return *p;
}

String GetStrProp(const TObject* obj, const TPropInfo* prop) {
    if (prop->GetStr && (IsStringKind(prop->Kind) || IsCharKind(prop->Kind))) {
        // A character property holding #0 shows nothing.
        String s = prop->GetStr(obj);
        // For example, a Char property whose getter yields '\0' reads as "" rather than as a
        // one-character string holding NUL.
        return IsCharKind(prop->Kind) && !s.empty() && s[0] == '\0' ? String() : s;
    }
    return String();
}

void SetStrProp(TObject* obj, const TPropInfo* prop, const String& value) {
    if (!prop->SetStr) ReadOnly(prop);
    prop->SetStr(obj, value);
}

int64_t GetOrdProp(const TObject* obj, const TPropInfo* prop) {
    return prop->GetOrd ? prop->GetOrd(obj) : 0;
}

void SetOrdProp(TObject* obj, const TPropInfo* prop, int64_t value) {
    if (!prop->SetOrd) ReadOnly(prop);
    prop->SetOrd(obj, value);
}

double GetFloatProp(const TObject* obj, const TPropInfo* prop) {
    return prop->GetFloat ? prop->GetFloat(obj) : 0.0;
}

void SetFloatProp(TObject* obj, const TPropInfo* prop, double value) {
    if (!prop->SetFloat) ReadOnly(prop);
    prop->SetFloat(obj, value);
}

TObject* GetObjectProp(const TObject* obj, const TPropInfo* prop) {
    return prop->GetObj ? prop->GetObj(obj) : nullptr;
}

void SetObjectProp(TObject* obj, const TPropInfo* prop, TObject* value) {
    if (!prop->SetObj) ReadOnly(prop);
    prop->SetObj(obj, value);
}

String GetEnumProp(const TObject* obj, const TPropInfo* prop) {
    // The ordinal comes through GetOrdProp, so a property without GetOrd reads as the first
    // identifier; an ordinal outside the list reads as "".
    return prop->Enum ? GetEnumName(*prop->Enum, GetOrdProp(obj, prop)) : String();
}

void SetEnumProp(TObject* obj, const TPropInfo* prop, const String& ident) {
    // -1 stands both for a property with no identifier list and for an unknown identifier, so
    // either one raises the same error.
    int value = prop->Enum ? GetEnumValue(*prop->Enum, ident) : -1;
    if (value < 0) throw EPropertyError(Format("Invalid property value %s for %s", ident, prop->Name));
    SetOrdProp(obj, prop, value);
}

String GetEnumName(const TEnumInfo& info, int64_t value) {
    // Example: with PixelFormatInfo's names, value 2 gives "pf32bit", while 3 or -1 give "".
    return value >= 0 && value < int64_t(info.Names.size()) ? String(info.Names[size_t(value)]) : String();
}

int GetEnumValue(const TEnumInfo& info, const String& name) {
    for (size_t i = 0; i < info.Names.size(); ++i)
        if (SameText(info.Names[i], name)) return int(i);
    return -1;
}

}  // namespace vx
