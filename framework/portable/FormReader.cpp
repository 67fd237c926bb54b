/*
 * Applies a parsed form tree to an existing root component. FormApplier walks the tree once: it
 * puts the root and each component it creates or reuses into the loading state, records them in
 * order, sets each node's properties before descending into its children, and queues references to
 * components by name to resolve after the whole tree exists. The guard then ends reading for the
 * recorded components, and Loaded follows only when no error escaped. Identifiers registered
 * through RegisterIdentConst supply integer values, and errors from any layer are raised as
 * EReadError naming a form line.
 */
#include "framework/portable/FormReader.h"

#include "framework/portable/Collection.h"
#include "framework/portable/FormParser.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

#include <algorithm>
#include <map>

namespace vx {

namespace {

// One table for the whole process, keyed by upper-cased identifier and created on first use, so it
// exists before any registration.
std::map<String, int64_t>& IdentConsts() {
    static std::map<String, int64_t> consts;
    return consts;
}

// Same message shape as the parser's, but the line comes from a tree node.
[[noreturn]] void Fail(int line, const String& what) {
    throw EReadError(Format("Error reading form at line %d: %s", line, what));
}

// Collects the binary properties a class defines for itself.
class BinaryPropertyFinder : public TFiler {
public:
    explicit BinaryPropertyFinder(const String& name) : name_(name) {}
    // Handed to DefineProperties as a filer: it keeps the read procedure of a property whose name
    // matches case-insensitively, a later match replacing an earlier one, and ignores the write
    // procedure and the flag.
    void DefineBinaryProperty(const String& name, TStreamProc read, TStreamProc, bool) override {
        if (SameText(name, name_)) read_ = std::move(read);
    }
    // Empty when no property matched, which Assign tests before calling it.
    const TStreamProc& Reader() const { return read_; }

private:
    String name_;
    TStreamProc read_;
};

// One instance serves one ReadForm call; loaded_ and references_ gather state across the whole
// walk.
class FormApplier {
public:
    explicit FormApplier(TComponent* root) : root_(root) {}

    void Apply(const TFormObject& tree) {
        // The class names are compared case-insensitively.
        if (!SameText(tree.ClassName, root_->ClassName()))
            Fail(tree.Line, Format("the description is of class %s, not %s", tree.ClassName, root_->ClassName()));
        // The root is begun first, so it comes first in loaded_ and receives EndReading and Loaded
        // before its components.
        Begin(root_);
        {
            const auto endReading = ScopeExit([this] {
                for (TComponent* c : loaded_) c->EndReading();
            });
            // Renames only when the description names the root differently; this compare is
            // case-sensitive.
            if (!tree.Name.empty() && tree.Name != root_->Name()) root_->SetName(tree.Name);
            ApplyBody(root_, tree);
            // Runs after the whole body, so a property may name a component declared further down
            // the text.
            ResolveReferences();
        }
        for (TComponent* c : loaded_) c->Loaded();
    }

private:
    // A deferred assignment: the object and property to set, the component name as written, and
    // its line for errors.
    struct Reference {
        TObject* Obj;
        const TPropInfo* Prop;
        String Name;
        int Line;
    };

    // Linear search; a component already begun is not reused a second time.
    bool IsLoaded(TComponent* c) const { return std::find(loaded_.begin(), loaded_.end(), c) != loaded_.end(); }

    // Loading state and record go together, so every component put into loading is among those
    // whose reading is ended.
    void Begin(TComponent* c) {
        c->BeginLoading();
        loaded_.push_back(c);
    }

    void ApplyBody(TComponent* comp, const TFormObject& node) {
        for (const TFormProperty& p : node.Props) ApplyProperty(comp, p);
        // A node's own properties are set before any of its children are created.
        for (const TFormObject& child : node.Children) ApplyBody(CreateChild(comp, child), child);
    }

    TComponent* CreateChild(TComponent* parent, const TFormObject& node) {
        // A component the form made itself before reading is filled in, not made again.
        TComponent* existing = root_->FindComponent(node.Name);
        // Reused only when not read yet and of the same class, compared case-insensitively;
        // otherwise a new component is made.
        if (existing && !IsLoaded(existing) && SameText(existing->ClassName(), node.ClassName)) {
            Begin(existing);
            existing->SetParentComponent(parent);
            return existing;
        }
        const TClassInfo* cls = FindClass(node.ClassName);
        if (!cls) Fail(node.Line, Format("class %s not found", node.ClassName));
        if (!cls->CreateComponent) Fail(node.Line, Format("class %s is no component", node.ClassName));
        // The root owns every created component, however deep the nesting; the nesting only
        // chooses the parent.
        TComponent* comp = cls->CreateComponent(root_);
        // Begun before naming, so a component whose name fails still has its reading ended.
        Begin(comp);
        try {
            comp->SetName(node.Name);
        } catch (const Exception& e) {
            Fail(node.Line, e.Message());
        }
        comp->SetParentComponent(parent);
        return comp;
    }

    void ApplyProperty(TObject* obj, const TFormProperty& prop) {
        try {
            Assign(obj, prop);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Fail(prop.Line, Format("%s: %s", prop.Path, e.Message()));
        }
    }

    void Assign(TObject* obj, const TFormProperty& prop) {
        // Walk Font.Style and the like down to the object that holds the last part.
        String path = prop.Path;
        size_t dot;
        // 'Font.Style' reads the Font object and leaves path as 'Style'; each part before a dot
        // must be a class property with an object in it.
        while ((dot = path.find('.')) != String::npos) {
            String part = path.substr(0, dot);
            const TPropInfo* pi = GetPropInfo(obj, part);
            if (!pi || pi->Kind != TTypeKind::Class) Fail(prop.Line, Format("property %s does not exist", prop.Path));
            obj = GetObjectProp(obj, pi);
            if (!obj) Fail(prop.Line, Format("property %s has no object to assign to", part));
            path.erase(0, dot + 1);
        }
        const TFormValue& v = prop.Value;
        // A TStrings takes its lines through the name Strings, as in 'Lines.Strings = ('a' 'b')'.
        if (auto* strings = dynamic_cast<TStrings*>(obj); strings && SameText(path, "Strings")) {
            AssignStrings(*strings, v);
            return;
        }
        // A published property is tried before any binary property the class defines.
        if (const TPropInfo* pi = GetPropInfo(obj, path)) {
            AssignValue(obj, pi, v);
            return;
        }
        if (v.Type == TFormValue::Kind::Binary) {
            if (auto* persistent = dynamic_cast<TPersistent*>(obj)) {
                BinaryPropertyFinder finder(path);
                persistent->DefineProperties(finder);
                if (finder.Reader()) {
                    TMemoryStream stream;
                    // Empty binary data gives an empty stream; the rewind lets the read procedure
                    // start at the first byte.
                    if (!v.Text.empty()) stream.WriteBuffer(v.Text.data(), v.Text.size());
                    stream.SetPosition(0);
                    finder.Reader()(stream);
                    return;
                }
            }
        }
        Fail(prop.Line, Format("property %s does not exist", prop.Path));
    }

    [[noreturn]] void Invalid(const TPropInfo* pi, const TFormValue& v) {
        Fail(v.Line, Format("invalid value for property %s", pi->Name));
    }

    void AssignValue(TObject* obj, const TPropInfo* pi, const TFormValue& v) {
        using K = TFormValue::Kind;
        switch (pi->Kind) {
        case TTypeKind::Integer:
        case TTypeKind::Int64: {
            int64_t value = v.Int;
            // An identifier such as clWindow is accepted only when it was registered as an integer
            // constant.
            if (v.Type == K::Ident) {
                if (!IdentToInt(v.Text, value)) Fail(v.Line, Format("unknown identifier %s", v.Text));
            } else if (v.Type != K::Integer) {
                Invalid(pi, v);
            }
            // The range admits both signed and unsigned 32-bit values: $FFFFFFFF (4294967295)
            // passes, 4294967296 fails.
            if (pi->Kind == TTypeKind::Integer && (value < INT32_MIN || value > UINT32_MAX)) Invalid(pi, v);
            SetOrdProp(obj, pi, value);
            return;
        }
        case TTypeKind::Enumeration:
            // GetEnumValue gives a negative value for a name the enumeration lacks.
            if (v.Type != K::Ident || !pi->Enum || GetEnumValue(*pi->Enum, v.Text) < 0) Invalid(pi, v);
            SetOrdProp(obj, pi, GetEnumValue(*pi->Enum, v.Text));
            return;
        case TTypeKind::Set: {
            if (v.Type != K::Set || !pi->Enum) Invalid(pi, v);
            int64_t bits = 0;
            // Each element sets the bit of its ordinal: elements with ordinals 0 and 2 give 5.
            // Repeated elements change nothing, and an empty set gives 0.
            for (const String& element : v.Set) {
                int ordinal = GetEnumValue(*pi->Enum, element);
                if (ordinal < 0 || ordinal >= 64) Fail(v.Line, Format("unknown set element %s", element));
                bits |= int64_t(1) << ordinal;
            }
            SetOrdProp(obj, pi, bits);
            return;
        }
        case TTypeKind::Float:
            // An integer is accepted for a float property and converted.
            if (v.Type == K::Float) SetFloatProp(obj, pi, v.Float);
            else if (v.Type == K::Integer) SetFloatProp(obj, pi, double(v.Int));
            else Invalid(pi, v);
            return;
        case TTypeKind::Char:
        case TTypeKind::WChar:
        case TTypeKind::String:
        case TTypeKind::LString:
        case TTypeKind::WString:
            if (v.Type != K::String) Invalid(pi, v);
            SetStrProp(obj, pi, v.Text);
            return;
        case TTypeKind::Class:
            AssignObject(obj, pi, v);
            return;
        case TTypeKind::Method:
            BindEvent(obj, pi, v);
            return;
        default:
            Invalid(pi, v);
        }
    }

    void AssignObject(TObject* obj, const TPropInfo* pi, const TFormValue& v) {
        using K = TFormValue::Kind;
        // A component named here may not exist yet, so the assignment waits for ResolveReferences.
        if (v.Type == K::Ident) {
            references_.push_back({obj, pi, v.Text, v.Line});
            return;
        }
        TObject* target = GetObjectProp(obj, pi);
        if (auto* strings = dynamic_cast<TStrings*>(target); strings && v.Type == K::List) {
            AssignStrings(*strings, v);
        } else if (auto* collection = dynamic_cast<TCollection*>(target); collection && v.Type == K::Collection) {
            AssignCollection(*collection, v);
        } else {
            Invalid(pi, v);
        }
    }

    // The list replaces the old lines; BeginUpdate and the guard's EndUpdate stay paired even when
    // a line fails.
    void AssignStrings(TStrings& strings, const TFormValue& v) {
        if (v.Type != TFormValue::Kind::List) Fail(v.Line, "a list of strings expected");
        strings.BeginUpdate();
        const auto endUpdate = ScopeExit([&strings] { strings.EndUpdate(); });
        strings.Clear();
        for (const TFormValue& line : v.List) {
            if (line.Type != TFormValue::Kind::String) Fail(line.Line, "a string expected in the list");
            strings.Add(line.Text);
        }
    }

    // The old items are cleared, then one item is added per description item and its properties
    // are applied through ApplyProperty, so errors there name their lines too.
    void AssignCollection(TCollection& collection, const TFormValue& v) {
        collection.BeginUpdate();
        const auto endUpdate = ScopeExit([&collection] { collection.EndUpdate(); });
        collection.Clear();
        for (const TFormItem& item : v.Items) {
            TCollectionItem* target = collection.Add();
            for (const TFormProperty& p : item.Props) ApplyProperty(target, p);
        }
    }

    void BindEvent(TObject* obj, const TPropInfo* pi, const TFormValue& v) {
        if (v.Type != TFormValue::Kind::Ident) Invalid(pi, v);
        // nil leaves the event as it was.
        if (SameText(v.Text, "nil")) return;
        // Handlers are looked up in the root's class and bound with the root as the instance.
        const TMethodInfo* method = root_->ClassInfo().FindMethod(v.Text);
        if (!method) Fail(v.Line, Format("method %s not found in %s", v.Text, root_->ClassName()));
        if (!pi->SetMethod(obj, root_, *method))
            Fail(v.Line, Format("method %s does not fit event %s", v.Text, pi->Name));
    }

    void ResolveReferences() {
        for (const Reference& r : references_) {
            TComponent* target = nullptr;
            if (!SameText(r.Name, "nil")) {
                // nil clears the property; otherwise the root's own name is checked before its
                // owned components are searched.
                target = SameText(r.Name, root_->Name()) ? root_ : root_->FindComponent(r.Name);
                if (!target) Fail(r.Line, Format("component %s not found", r.Name));
            }
            try {
                SetObjectProp(r.Obj, r.Prop, target);
            } catch (const Exception& e) {
                Fail(r.Line, Format("%s: %s", r.Prop->Name, e.Message()));
            }
        }
    }

    TComponent* root_;
    std::vector<TComponent*> loaded_;
    std::vector<Reference> references_;
};

}  // namespace

// Case-insensitive; registering the same identifier again replaces its value.
void RegisterIdentConst(const String& ident, int64_t value) { IdentConsts()[UpperCase(ident)] = value; }

bool IdentToInt(const String& ident, int64_t& value) {
    auto it = IdentConsts().find(UpperCase(ident));
    if (it == IdentConsts().end()) return false;
    value = it->second;
    return true;
}

void ReadForm(TComponent* root, const char* text, size_t length) {
    // The whole text is parsed before the root is touched, so malformed text changes no component.
    FormApplier(root).Apply(ParseForm(text, length));
}

}  // namespace vx
