// Property keys, and the reflection steps that read and write the texts
// the localizer handles: string lists, grid column titles, fonts and
// reading order. Everything goes through the published-property
// reflection, so no class of the Windows layer is needed here.
//
//   ComponentPath / PropertyKey      where a text lives: Panel1.Label1.Caption
//   IsGridColumns / GridTitlesText   a grid's column collection and its titles
//   ApplyStringsText ...             write comma text into lists and titles
//   ApplyFont / ApplyBiDi            character set and reading order of one object
//   SetLocalizationScreen            the screen whose hint, menu and icon fonts follow
#pragma once

#include "framework/portable/BiDiMode.h"
#include "framework/portable/Collection.h"
#include "framework/portable/Component.h"
#include "framework/portable/StringList.h"
#include "localization/QLocal.h"

namespace vx {

// ---- keys -----------------------------------------------------------------

// The dotted names from form's direct component down to x ("Panel1.Label1");
// form's own name for form itself or for an object that is no component;
// "" for nullptr, for an unnamed x, and when an owner on the way has no name.
String ComponentPath(const TObject* x, const TComponent* form);
// "" when prop is blank; prop alone for form; else path "." prop, or ""
// when x has no path.
String PropertyKey(const TObject* x, const TComponent* form, const String& prop);

// ---- grid columns -----------------------------------------------------------

// A collection of class TDBGridColumns or a descendant: items with an owned
// "Title" object whose "Caption" is the column's title.
bool IsGridColumns(const TObject* obj);
// Comma text of the title captions in column order.
String GridTitlesText(const TCollection& columns);

// ---- writing texts ------------------------------------------------------------

// Makes strings hold the items of commaText: surplus lines go from the end,
// existing lines are replaced (keeping their objects), missing ones appended;
// inside one update bracket.
void ApplyStringsText(TStrings& strings, const String& commaText);
// Sets the title of column i to item i of commaText while both exist, inside
// one update bracket that ends also when a step fails.
void ApplyGridTitlesText(TCollection& columns, const String& commaText);

// When x has an object property "Font" holding a font, sets its character
// set and then an enumeration "ParentFont" to false.
void ApplyFont(TObject* x, TFontCharset charset);
// Sets an enumeration "BiDiMode" of x, then an enumeration "ParentBiDiMode" to false.
void ApplyBiDi(TObject* x, TBiDiMode mode);

// ---- the screen ---------------------------------------------------------------

// The object whose published "HintFont", "MenuFont" and "IconFont" take the
// character set of every language applied (the Windows layer hands over its
// TScreen; nullptr, the default, leaves them alone).
void SetLocalizationScreen(TObject* screen);
TObject* LocalizationScreen();
// Hint font, then menu font, then icon font.
void ApplyScreenFonts(TFontCharset charset);

}  // namespace vx
