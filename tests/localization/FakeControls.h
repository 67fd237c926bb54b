// Small components shaped like the controls the localizer meets on a real
// form (caption, hint, font, reading order, string lists, a grid with
// titled columns, the about box's warning, the screen's fonts), known to
// it only through the published-property reflection.
#pragma once

#include "framework/portable/BiDiMode.h"
#include "framework/portable/Collection.h"
#include "framework/portable/Component.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/StringList.h"
#include "framework/portable/TypeInfo.h"
#include "localization/Localization.h"

#include <cstdint>
#include <memory>

namespace vx::test {

// Published as "TFont", the name the localizer looks for.
class TFakeFont : public TPersistent {
    VX_CLASS(TFakeFont, TPersistent)
    uint8_t Charset = 1;
};

// Built once, on the first call, as a function-local static, and published under the name "TFont"
// with the persistent base's class info as parent. Charset starts at 1 and is published for both
// reading and writing.
inline const TClassInfo& TFakeFont::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFakeFont>("TFont", TPersistent::StaticClassInfo())
                                       .Property("Charset", &TFakeFont::Charset, &TFakeFont::Charset)
                                       .Build();
    return info;
}

// Each control owns one font and one string list for its whole lifetime. The getters hand out raw
// pointers that stay valid as long as the control.
class TFakeControl : public TComponent {
    VX_CLASS(TFakeControl, TComponent)
    explicit TFakeControl(TComponent* owner) : TComponent(owner) {}

    // Caption and Hint are plain strings published with read and write access, so the localizer
    // can set them by name.
    String Caption;
    String Hint;
    char Accel = 'a';  // a character property: never translated
    bool ParentFont = true;
    // Reading order starts left to right, and both Parent flags start true, as if inherited from
    // the parent control.
    TBiDiMode BiDiMode = bdLeftToRight;
    bool ParentBiDiMode = true;
    // Font is published as a sub-object through this getter alone. The font's own Charset is
    // reached through it, never replaced.
    TFakeFont* Font() const { return font_.get(); }
    TStrings* Lines() const { return lines_.get(); }

private:
    std::unique_ptr<TFakeFont> font_ = std::make_unique<TFakeFont>();
    std::unique_ptr<TStringList> lines_ = std::make_unique<TStringList>();
};

// Publishes every field of the control, plus Font and Lines as objects reachable through their
// getters. BiDiMode goes through BiDiModeInfo, so it is read and written as a named enum value
// rather than a number.
inline const TClassInfo& TFakeControl::StaticClassInfo() {
    using C = TFakeControl;
    static const TClassInfo info = TClassBuilder<C>("TFakeControl", TComponent::StaticClassInfo())
                                       .Property("Caption", &C::Caption, &C::Caption)
                                       .Property("Hint", &C::Hint, &C::Hint)
                                       .Property("Accel", &C::Accel, &C::Accel)
                                       .Object("Font", &C::Font)
                                       .Property("ParentFont", &C::ParentFont, &C::ParentFont)
                                       .Enum("BiDiMode", BiDiModeInfo, &C::BiDiMode, &C::BiDiMode)
                                       .Property("ParentBiDiMode", &C::ParentBiDiMode, &C::ParentBiDiMode)
                                       .Object("Lines", &C::Lines)
                                       .Creatable()
                                       .Build();
    return info;
}

// ---- a grid with the column shape of TDBGrid ----------------------------------

class TFakeColumnTitle : public TPersistent {
    VX_CLASS(TFakeColumnTitle, TPersistent)
    String Caption;
};

inline const TClassInfo& TFakeColumnTitle::StaticClassInfo() {
    // Published as "TColumnTitle", the shape a grid column's Title has.
    static const TClassInfo info = TClassBuilder<TFakeColumnTitle>("TColumnTitle", TPersistent::StaticClassInfo())
                                       .Property("Caption", &TFakeColumnTitle::Caption, &TFakeColumnTitle::Caption)
                                       .Build();
    return info;
}

// Inherits the collection item constructors, so a collection built with this class info creates
// these items in Add.
class TFakeColumn : public TCollectionItem {
    VX_CLASS(TFakeColumn, TCollectionItem)
    using TCollectionItem::TCollectionItem;
    TFakeColumnTitle* Title() const { return title_.get(); }
    // Default width of 64. It is published next to Title, so a description may change it without
    // touching the caption.
    int Width = 64;

private:
    // The title is created with the column and owned by it. Title() therefore never returns null.
    std::unique_ptr<TFakeColumnTitle> title_ = std::make_unique<TFakeColumnTitle>();
};

inline const TClassInfo& TFakeColumn::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFakeColumn>("TColumn", TCollectionItem::StaticClassInfo())
                                       .Object("Title", &TFakeColumn::Title)
                                       .Property("Width", &TFakeColumn::Width, &TFakeColumn::Width)
                                       .Item()
                                       .Build();
    return info;
}

// Counts how often it would repaint: once per change outside an update bracket.
class TFakeGridColumns : public TCollection {
    VX_CLASS(TFakeGridColumns, TCollection)
    explicit TFakeGridColumns(TPersistent* owner) : TCollection(TFakeColumn::StaticClassInfo(), owner) {}
    int Repaints = 0;
    // Index i is passed straight to Items; the range is not checked here.
    TFakeColumnTitle* Title(int i) const { return static_cast<TFakeColumn*>(Items(i))->Title(); }

protected:
    // Overrides the collection's change hook and ignores which item changed, so only the count is
    // kept.
    void Update(TCollectionItem*) override { ++Repaints; }
};

inline const TClassInfo& TFakeGridColumns::StaticClassInfo() {
    // Published under the grid-columns class name. It adds no properties of its own.
    static const TClassInfo info =
        TClassBuilder<TFakeGridColumns>("TDBGridColumns", TCollection::StaticClassInfo()).Build();
    return info;
}

class TFakeGrid : public TFakeControl {
    VX_CLASS(TFakeGrid, TFakeControl)
    explicit TFakeGrid(TComponent* owner) : TFakeControl(owner), columns_(std::make_unique<TFakeGridColumns>(this)) {}
    TFakeGridColumns* Columns() const { return columns_.get(); }

private:
    std::unique_ptr<TFakeGridColumns> columns_;
};

inline const TClassInfo& TFakeGrid::StaticClassInfo() {
    // Adds Columns to everything TFakeControl publishes, because the parent class info is passed
    // in.
    static const TClassInfo info = TClassBuilder<TFakeGrid>("TFakeGrid", TFakeControl::StaticClassInfo())
                                       .Object("Columns", &TFakeGrid::Columns)
                                       .Creatable()
                                       .Build();
    return info;
}

// ---- a component with a plain collection of captioned items ------------------

class TFakeItem : public TCollectionItem {
    VX_CLASS(TFakeItem, TCollectionItem)
    using TCollectionItem::TCollectionItem;
    String Caption;
};

inline const TClassInfo& TFakeItem::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFakeItem>("TFakeItem", TCollectionItem::StaticClassInfo())
                                       .Property("Caption", &TFakeItem::Caption, &TFakeItem::Caption)
                                       .Item()
                                       .Build();
    return info;
}

// A control holding a plain TCollection of captioned TFakeItem entries. Add() on Tabs() yields
// TFakeItem objects.
class TFakeTabs : public TFakeControl {
    VX_CLASS(TFakeTabs, TFakeControl)
    explicit TFakeTabs(TComponent* owner)
        : TFakeControl(owner), tabs_(std::make_unique<TCollection>(TFakeItem::StaticClassInfo(), this)) {}
    TCollection* Tabs() const { return tabs_.get(); }
    // A non-owning pointer, null until set, published as a property so a path can point it at
    // another control.
    TFakeControl* Buddy = nullptr;  // reached by a Dependencies path

private:
    std::unique_ptr<TCollection> tabs_;
};

inline const TClassInfo& TFakeTabs::StaticClassInfo() {
    // Publishes Tabs as an object and Buddy as a settable reference, on top of the inherited
    // control properties.
    static const TClassInfo info = TClassBuilder<TFakeTabs>("TFakeTabs", TFakeControl::StaticClassInfo())
                                       .Object("Tabs", &TFakeTabs::Tabs)
                                       .Property("Buddy", &TFakeTabs::Buddy, &TFakeTabs::Buddy)
                                       .Creatable()
                                       .Build();
    return info;
}

// The about box: a warning text, no font.
class TFakeAbout : public TComponent {
    VX_CLASS(TFakeAbout, TComponent)
    explicit TFakeAbout(TComponent* owner) : TComponent(owner) {}
    // The only published text of its own. It has no Font or Lines, unlike the controls.
    String Warning;
};

inline const TClassInfo& TFakeAbout::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFakeAbout>("TFakeAbout", TComponent::StaticClassInfo())
                                       .Property("Warning", &TFakeAbout::Warning, &TFakeAbout::Warning)
                                       .Creatable()
                                       .Build();
    return info;
}

// A form: a control at the root of a description.
class TFakeForm : public TFakeControl {
    // Adds no fields. It exists only to have a separate class name, registered so a description's
    // root can name it.
    VX_CLASS(TFakeForm, TFakeControl)
    explicit TFakeForm(TComponent* owner) : TFakeControl(owner) {}
};

inline const TClassInfo& TFakeForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFakeForm>("TFakeForm", TFakeControl::StaticClassInfo()).Build();
    return info;
}

// The screen's three fonts.
class TFakeScreen : public TComponent {
    // Has no owner and is not registered by RegisterFakeControls. It is built directly wherever it
    // is needed.
    VX_CLASS(TFakeScreen, TComponent)
    TFakeScreen() : TComponent(nullptr) {}
    // Index 0 is the hint font, 1 the menu font, and 2 the icon font. The three getters must keep
    // this mapping.
    TFakeFont* HintFont() const { return fonts_[0].get(); }
    TFakeFont* MenuFont() const { return fonts_[1].get(); }
    TFakeFont* IconFont() const { return fonts_[2].get(); }

private:
    // All three fonts are allocated with the screen, so none of the getters returns null.
    std::unique_ptr<TFakeFont> fonts_[3] = {std::make_unique<TFakeFont>(), std::make_unique<TFakeFont>(),
                                             std::make_unique<TFakeFont>()};
};

inline const TClassInfo& TFakeScreen::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFakeScreen>("TFakeScreen", TComponent::StaticClassInfo())
                                       .Object("HintFont", &TFakeScreen::HintFont)
                                       .Object("MenuFont", &TFakeScreen::MenuFont)
                                       .Object("IconFont", &TFakeScreen::IconFont)
                                       .Build();
    return info;
}

// The localization classes are registered first, then five of the fake classes. The font, column,
// item and screen classes are not in this list.
inline void RegisterFakeControls() {
    RegisterLocalizationClasses();
    for (const TClassInfo* cls : {&TFakeControl::StaticClassInfo(), &TFakeGrid::StaticClassInfo(),
                                  &TFakeTabs::StaticClassInfo(), &TFakeAbout::StaticClassInfo(),
                                  &TFakeForm::StaticClassInfo()})
        RegisterClassInfo(*cls);
}

// A form read from its description, as the program's forms are.
template <class Form = TFakeForm>
std::unique_ptr<Form> ReadFakeForm(const String& description) {
    // Runs on every call, before the form is built, so the description's class names can be looked
    // up.
    RegisterFakeControls();
    // The form gets no owner, so the returned unique_ptr is its only owner. If ReadForm throws,
    // the half-read form is freed as the exception leaves.
    auto form = std::make_unique<Form>(nullptr);
    ReadForm(form.get(), description);
    return form;
}

}  // namespace vx::test
