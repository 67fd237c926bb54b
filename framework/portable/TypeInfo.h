// Published-property reflection: the builder that declares a class's
// published properties and methods, and the functions that read and write
// them by name (the localizer, the skin engine and the form reader use these).
//
//   TClassBuilder<C>   fluent declaration of C's published members
//   GetPropInfo        look a property up by name; nullptr when there is none
//   Get/Set...Prop     read and write by kind
//   GetEnumName/Value  enumeration identifiers
#pragma once

#include "Object.h"

#include <type_traits>

namespace vx {

// ---- reading and writing by name ---------------------------------------

const TPropInfo* GetPropInfo(const TObject* obj, const String& name);
// Any string or character kind reads its text; every other kind reads as "".
String GetStrProp(const TObject* obj, const TPropInfo* prop);
void SetStrProp(TObject* obj, const TPropInfo* prop, const String& value);
int64_t GetOrdProp(const TObject* obj, const TPropInfo* prop);
void SetOrdProp(TObject* obj, const TPropInfo* prop, int64_t value);
double GetFloatProp(const TObject* obj, const TPropInfo* prop);
void SetFloatProp(TObject* obj, const TPropInfo* prop, double value);
TObject* GetObjectProp(const TObject* obj, const TPropInfo* prop);
void SetObjectProp(TObject* obj, const TPropInfo* prop, TObject* value);
String GetEnumProp(const TObject* obj, const TPropInfo* prop);
void SetEnumProp(TObject* obj, const TPropInfo* prop, const String& ident);

String GetEnumName(const TEnumInfo& info, int64_t value);  // "" when out of range
int GetEnumValue(const TEnumInfo& info, const String& name);  // -1 when unknown

// Convenience: by property name, throwing EPropertyError when missing.
VX_EXCEPTION(EPropertyError, Exception);
const TPropInfo& RequireProp(const TObject* obj, const String& name);

// ---- declaring published members ----------------------------------------

namespace detail {
template <class T> struct IsStdFunction : std::false_type {};
template <class R, class... A> struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

template <class M> struct MemberFnTraits;
template <class R, class K> struct MemberFnTraits<R (K::*)() const> { using Value = std::decay_t<R>; };
template <class K, class A> struct MemberFnTraits<void (K::*)(A)> { using Value = std::decay_t<A>; };

// The value type of a property given by a getter function or a data member.
template <class C, class G, bool = std::is_member_object_pointer_v<G>>
struct PropValue {
    using Type = std::decay_t<decltype(std::declval<const C&>().*std::declval<G>())>;
};
template <class C, class G>
struct PropValue<C, G, false> {
    using Type = typename MemberFnTraits<G>::Value;
};

template <class C, class T, class G>
T CallGet(const TObject* o, G g) {
    if constexpr (std::is_member_function_pointer_v<G>) return (static_cast<const C*>(o)->*g)();
    else return static_cast<const C*>(o)->*g;
}
template <class C, class T, class S>
void CallSet(TObject* o, S s, T v) {
    if constexpr (std::is_member_function_pointer_v<S>) (static_cast<C*>(o)->*s)(v);
    else static_cast<C*>(o)->*s = v;
}
}  // namespace detail

template <class C>
class TClassBuilder {
public:
    TClassBuilder(const char* name, const TClassInfo& parent) {
        info_.Name = name;
        info_.Parent = &parent;
    }

    // A property read and written through member functions or a data member.
    // The kind follows the C++ type: bool is an enumeration (False, True),
    // integers are Integer, String is a long string, char a character,
    // double a float, a pointer to a TObject descendant an object reference.
    // Pass nullptr as setter for a read-only property.
    template <class G, class S = std::nullptr_t>
    TClassBuilder& Property(const char* name, G getter, S setter = nullptr) {
        using T = ValueType<G>;
        TPropInfo p;
        p.Name = name;
        if constexpr (std::is_same_v<T, bool>) {
            p.Kind = TTypeKind::Enumeration;
            p.Enum = &BooleanInfo;
            BindOrd<T>(p, getter, setter);
        } else if constexpr (std::is_same_v<T, char>) {
            p.Kind = TTypeKind::Char;
            p.GetStr = [getter](const TObject* o) { return String(1, detail::CallGet<C, T>(o, getter)); };
            if constexpr (!std::is_null_pointer_v<S>)
                p.SetStr = [setter](TObject* o, const String& v) { detail::CallSet<C, T>(o, setter, v.empty() ? '\0' : v[0]); };
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == 0, "declare enumerations with Enum()");
        } else if constexpr (std::is_integral_v<T>) {
            p.Kind = sizeof(T) > 4 ? TTypeKind::Int64 : TTypeKind::Integer;
            BindOrd<T>(p, getter, setter);
        } else if constexpr (std::is_floating_point_v<T>) {
            p.Kind = TTypeKind::Float;
            p.GetFloat = [getter](const TObject* o) { return double(detail::CallGet<C, T>(o, getter)); };
            if constexpr (!std::is_null_pointer_v<S>)
                p.SetFloat = [setter](TObject* o, double v) { detail::CallSet<C, T>(o, setter, T(v)); };
        } else if constexpr (std::is_same_v<T, String>) {
            p.Kind = TTypeKind::LString;
            p.GetStr = [getter](const TObject* o) { return String(detail::CallGet<C, T>(o, getter)); };
            if constexpr (!std::is_null_pointer_v<S>)
                p.SetStr = [setter](TObject* o, const String& v) { detail::CallSet<C, const String&>(o, setter, v); };
        } else if constexpr (std::is_pointer_v<T>) {
            using Obj = std::remove_cv_t<std::remove_pointer_t<T>>;
            static_assert(std::is_base_of_v<TObject, Obj>, "object properties hold TObject descendants");
            p.Kind = TTypeKind::Class;
            p.PropClass = &Obj::StaticClassInfo;
            p.GetObj = [getter](const TObject* o) -> TObject* { return detail::CallGet<C, T>(o, getter); };
            if constexpr (!std::is_null_pointer_v<S>)
                p.SetObj = [setter](TObject* o, TObject* v) {
                    Obj* typed = v ? dynamic_cast<Obj*>(v) : nullptr;
                    if (v && !typed) throw EPropertyError("Invalid property value");
                    detail::CallSet<C, T>(o, setter, typed);
                };
        } else {
            static_assert(sizeof(T) == 0, "unsupported property type");
        }
        info_.Props.push_back(std::move(p));
        return *this;
    }

    // A sub-object the holder owns and keeps (Font, Lines, Columns); the form
    // reader and the localizer reach into it rather than replacing it.
    template <class G, class S = std::nullptr_t>
    TClassBuilder& Object(const char* name, G getter, S setter = nullptr) {
        Property(name, getter, setter);
        info_.Props.back().OwnedObject = true;
        return *this;
    }

    // An enumeration property with its identifiers.
    template <class G, class S = std::nullptr_t>
    TClassBuilder& Enum(const char* name, const TEnumInfo& names, G getter, S setter = nullptr) {
        using T = ValueType<G>;
        static_assert(std::is_enum_v<T> || std::is_integral_v<T>);
        TPropInfo p;
        p.Name = name;
        p.Kind = TTypeKind::Enumeration;
        p.Enum = &names;
        BindOrd<T>(p, getter, setter);
        info_.Props.push_back(std::move(p));
        return *this;
    }

    // A set property: bit i stands for element i of names.
    template <class G, class S = std::nullptr_t>
    TClassBuilder& Set(const char* name, const TEnumInfo& names, G getter, S setter = nullptr) {
        using T = ValueType<G>;
        TPropInfo p;
        p.Name = name;
        p.Kind = TTypeKind::Set;
        p.Enum = &names;
        BindOrd<T>(p, getter, setter);
        info_.Props.push_back(std::move(p));
        return *this;
    }

    // An event: a std::function data member of C.
    template <class K, class R, class... A>
    TClassBuilder& Event(const char* name, std::function<R(A...)> K::*member) {
        using Invoker = std::function<R(TObject*, A...)>;
        TPropInfo p;
        p.Name = name;
        p.Kind = TTypeKind::Method;
        p.SetMethod = [member](TObject* o, TObject* target, const TMethodInfo& m) {
            const Invoker* call = std::any_cast<Invoker>(&m.Invoker);
            if (!call) return false;
            static_cast<C*>(o)->*member = [target, f = *call](A... args) -> R {
                return f(target, std::forward<A>(args)...);
            };
            return true;
        };
        info_.Props.push_back(std::move(p));
        return *this;
    }

    // A published method that form descriptions bind to events by name.
    template <class K, class R, class... A>
    TClassBuilder& Method(const char* name, R (K::*method)(A...)) {
        using Invoker = std::function<R(TObject*, A...)>;
        Invoker call = [method](TObject* self, A... args) -> R {
            return (static_cast<C*>(self)->*method)(std::forward<A>(args)...);
        };
        info_.Methods.push_back(TMethodInfo{name, typeid(Invoker), std::any(std::move(call))});
        return *this;
    }

    // The form reader may create this class by name: C(TComponent* owner).
    TClassBuilder& Creatable() {
        info_.CreateComponent = [](TComponent* owner) -> TComponent* { return new C(owner); };
        return *this;
    }

    // Collections may create items of this class: C(TCollection* collection).
    TClassBuilder& Item() {
        info_.CreateItem = [](TCollection* c) -> TCollectionItem* { return new C(c); };
        return *this;
    }

    TClassInfo Build() { return std::move(info_); }

private:
    template <class G>
    using ValueType = typename detail::PropValue<C, G>::Type;

    template <class T, class G, class S>
    static void BindOrd(TPropInfo& p, G getter, S setter) {
        p.GetOrd = [getter](const TObject* o) { return int64_t(detail::CallGet<C, T>(o, getter)); };
        if constexpr (!std::is_null_pointer_v<S>)
            p.SetOrd = [setter](TObject* o, int64_t v) { detail::CallSet<C, T>(o, setter, T(v)); };
    }

    TClassInfo info_;
};

}  // namespace vx
