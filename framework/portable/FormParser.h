// Parses the text of a form description into a tree, without touching any
// component: the reader applies the tree afterwards.
//
//   object Form1: TForm1
//     Caption = 'Vaultrix'              string ('..' with '' for a quote, #nnn codes, + joins)
//     Left = 192                        integer (also $hex), 1.5 float
//     Font.Style = [fsBold]             set;  BorderStyle = bsDialog   identifier
//     Lines.Strings = ('a' 'b')         list
//     Columns = <item Width = 5 end>    collection
//     FormShape = {0C000000 ...}        binary
//     object Label1: TLabel ... end     owned component, nested
//   end
//
// Text is UTF-8 (or plain code page 1252); string values come out in 1252.
#pragma once

#include "Exception.h"

#include <cstdint>
#include <vector>

namespace vx {

struct TFormProperty;

struct TFormItem {
    std::vector<TFormProperty> Props;
};

struct TFormValue {
    enum class Kind { Integer, Float, String, Ident, Set, List, Collection, Binary };
    Kind Type = Kind::Integer;
    int Line = 0;
    int64_t Int = 0;
    double Float = 0;
    String Text;                   // String, Ident and Binary (the bytes)
    std::vector<String> Set;       // element identifiers
    std::vector<TFormValue> List;  // list elements
    std::vector<TFormItem> Items;  // collection items
};

struct TFormProperty {
    String Path;  // dotted: Font.Name
    int Line = 0;
    TFormValue Value;
};

struct TFormObject {
    String Name;
    String ClassName;
    int Line = 0;
    std::vector<TFormProperty> Props;
    std::vector<TFormObject> Children;
};

// Raises EReadError "Error reading form at line N: ..." on malformed text.
TFormObject ParseForm(const char* text, size_t length);

}  // namespace vx
