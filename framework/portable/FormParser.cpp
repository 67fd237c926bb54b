/*
 * Turns form description text into a TFormObject tree by recursive descent. ParseRoot reads
 * exactly one object; ParseObject reads its header, then properties and nested objects up to
 * 'end'; ParseProperty reads a dotted path and '=' and hands the value to ParseValue, which picks
 * the value's kind from its first character. Every method shares one cursor p_ over the text and
 * the line counter line_, which only SkipBlanks advances. Any error throws EReadError with the
 * current line, and a depth count passed down through objects, lists and collections limits
 * recursion.
 */
#include "framework/portable/FormParser.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <cmath>
#include <cstdlib>

namespace vx {

namespace {

// Nested objects, lists and collections deeper than this are refused, so a
// hostile description cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Identifiers are ASCII letters, digits and underscores, not starting with a digit; bytes above
// 127 never start or continue one.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
// Returns -1 for a non-hex character, the value callers test to stop or fail.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

class Parser {
public:
    // The text need not end in a null byte; every read is bounded by end_.
    Parser(const char* text, size_t length) : p_(text), end_(text + length) {}

    // Exactly one top-level object is allowed; blanks and // comments may follow it, but any other
    // text fails.
    TFormObject ParseRoot() {
        SkipBlanks();
        TFormObject root = ParseObject(0);
        SkipBlanks();
        if (p_ != end_) Fail("text after the final 'end'");
        return root;
    }

private:
    // The line reported is where the cursor stands when the error is found, not where the
    // enclosing object began.
    [[noreturn]] void Fail(const String& what) const {
        throw EReadError(Format("Error reading form at line %d: %s", line_, what));
    }

    // Every byte up to and including space counts as blank, compared unsigned so bytes 0x80 and up
    // do not. A // comment runs up to the newline, which the next pass then counts.
    void SkipBlanks() {
        while (p_ != end_) {
            char c = *p_;
            if (c == '\n') {
                ++line_;
                ++p_;
            } else if (static_cast<unsigned char>(c) <= ' ') {
                ++p_;
            } else if (c == '/' && p_ + 1 != end_ && p_[1] == '/') {
                while (p_ != end_ && *p_ != '\n') ++p_;
            } else {
                break;
            }
        }
    }

    // Skips blanks but consumes nothing else; Expect is the consuming form.
    bool Peek(char c) {
        SkipBlanks();
        return p_ != end_ && *p_ == c;
    }

    void Expect(char c) {
        if (!Peek(c)) Fail(Format("'%s' expected", String(1, c)));
        ++p_;
    }

    String Ident() {
        SkipBlanks();
        if (p_ == end_ || !IsIdentStart(*p_)) Fail("identifier expected");
        const char* start = p_;
        while (p_ != end_ && IsIdentChar(*p_)) ++p_;
        return String(start, p_);
    }

    // An identifier with dotted parts: a property path or a qualified name.
    String DottedIdent() {
        String result = Ident();
        while (p_ != end_ && *p_ == '.') {
            ++p_;
            result += '.';
            result += Ident();
        }
        return result;
    }

    // Matches case-insensitively without consuming anything, so word must be written in upper
    // case. The match must end at end of text or a non-identifier character, so 'objects' is no
    // OBJECT. Callers consume the keyword afterwards with Ident.
    bool AtKeyword(const char* word) {
        SkipBlanks();
        const char* q = p_;
        for (const char* w = word; *w; ++w, ++q)
            if (q == end_ || UpperCase(String(1, *q)) != String(1, *w)) return false;
        return q == end_ || !IsIdentChar(*q);
    }

    TFormObject ParseObject(int depth) {
        if (depth > kMaxDepth) Fail("objects nested too deeply");
        if (!AtKeyword("OBJECT") && !AtKeyword("INHERITED") && !AtKeyword("INLINE")) Fail("'object' expected");
        // Consumes the keyword; object, inherited and inline are all read the same way.
        Ident();
        TFormObject obj;
        obj.Line = line_;
        obj.Name = Ident();
        // 'object Label1: TLabel' gives both name and class; a lone identifier, as in 'object
        // TLabel', is the class and leaves the name empty.
        if (Peek(':')) {
            ++p_;
            obj.ClassName = Ident();
        } else {
            obj.ClassName = obj.Name;
            obj.Name.clear();
        }
        if (Peek('[')) {  // creation order index of inherited forms; not needed
            ++p_;
            ParseNumber();
            Expect(']');
        }
        // Properties and child objects may interleave freely; each kind keeps its text order in
        // its own vector.
        while (true) {
            SkipBlanks();
            if (p_ == end_) Fail("'end' expected");
            if (AtKeyword("END")) {
                Ident();
                return obj;
            }
            // Children add one level, while properties keep this depth because ParseValue adds its
            // own level for lists and collections.
            if (AtKeyword("OBJECT") || AtKeyword("INHERITED") || AtKeyword("INLINE"))
                obj.Children.push_back(ParseObject(depth + 1));
            else
                obj.Props.push_back(ParseProperty(depth));
        }
    }

    TFormProperty ParseProperty(int depth) {
        TFormProperty prop;
        prop.Line = line_;
        prop.Path = DottedIdent();
        Expect('=');
        prop.Value = ParseValue(depth);
        return prop;
    }

    // Chooses the kind from the first character: quote or # for a string, sign, $ or digit for a
    // number, a letter for an identifier, then [ set, ( list, < collection, { binary.
    TFormValue ParseValue(int depth) {
        if (depth > kMaxDepth) Fail("values nested too deeply");
        SkipBlanks();
        if (p_ == end_) Fail("value expected");
        TFormValue v;
        v.Line = line_;
        char c = *p_;
        if (c == '\'' || c == '#') {
            v.Type = TFormValue::Kind::String;
            v.Text = ParseString();
        } else if (c == '-' || c == '+' || c == '$' || IsDigit(c)) {
            v = ParseNumber();
        } else if (IsIdentStart(c)) {
            v.Type = TFormValue::Kind::Ident;
            v.Text = DottedIdent();
        } else if (c == '[') {
            ++p_;
            v.Type = TFormValue::Kind::Set;
            if (!Peek(']')) {
                // The comma that ends one pass is consumed at the start of the next, so '[a, b]'
                // yields a and b, '[]' yields nothing, and a trailing comma fails in Ident.
                do {
                    if (Peek(',')) ++p_;
                    v.Set.push_back(Ident());
                } while (Peek(','));
            }
            Expect(']');
        } else if (c == '(') {
            ++p_;
            v.Type = TFormValue::Kind::List;
            // List elements are separated only by blanks, never by commas. Peek has already
            // skipped blanks, so reaching the end here means the text ran out before ')'.
            while (!Peek(')')) {
                if (p_ == end_) Fail("')' expected");
                v.List.push_back(ParseValue(depth + 1));
            }
            ++p_;
        } else if (c == '<') {
            ++p_;
            v.Type = TFormValue::Kind::Collection;
            // Each element is 'item', an optional index that is read and dropped, then properties
            // up to 'end'.
            while (!Peek('>')) {
                if (!AtKeyword("ITEM")) Fail("'item' expected");
                Ident();
                if (Peek('[')) {
                    ++p_;
                    ParseNumber();
                    Expect(']');
                }
                TFormItem item;
                while (!AtKeyword("END")) {
                    if (p_ == end_) Fail("'end' expected");
                    item.Props.push_back(ParseProperty(depth + 1));
                }
                Ident();
                v.Items.push_back(std::move(item));
            }
            ++p_;
        } else if (c == '{') {
            ++p_;
            v.Type = TFormValue::Kind::Binary;
            v.Text = ParseBinary();
        } else {
            Fail(Format("unexpected character '%s'", String(1, c)));
        }
        return v;
    }

    TFormValue ParseNumber() {
        SkipBlanks();
        TFormValue v;
        v.Line = line_;
        bool negative = false;
        // The sign is taken apart from the digits and applied last.
        if (p_ != end_ && (*p_ == '-' || *p_ == '+')) negative = *p_++ == '-';
        if (p_ != end_ && *p_ == '$') {
            ++p_;
            uint64_t value = 0;
            int digits = 0;
            // A seventeenth hex digit fails before the value can overflow; '$FF' gives 255.
            for (; p_ != end_ && HexValue(*p_) >= 0; ++p_, ++digits) {
                if (digits == 16) Fail("number too large");
                value = value * 16 + uint64_t(HexValue(*p_));
            }
            if (digits == 0) Fail("hexadecimal digits expected");
            v.Int = negative ? -int64_t(value) : int64_t(value);
            return v;
        }
        const char* start = p_;
        while (p_ != end_ && IsDigit(*p_)) ++p_;
        if (p_ == start) Fail("number expected");
        bool isFloat = false;
        // A dot makes a float only when a digit follows it, and e only when digits follow it after
        // an optional sign; otherwise the character is left unread, so '12e' reads as the integer
        // 12.
        if (p_ != end_ && *p_ == '.' && p_ + 1 != end_ && IsDigit(p_[1])) {
            isFloat = true;
            for (++p_; p_ != end_ && IsDigit(*p_); ++p_) {}
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            const char* e = p_ + 1;
            if (e != end_ && (*e == '+' || *e == '-')) ++e;
            if (e != end_ && IsDigit(*e)) {
                isFloat = true;
                for (p_ = e; p_ != end_ && IsDigit(*p_); ++p_) {}
            }
        }
        String digits(start, p_);
        if (isFloat) {
            v.Type = TFormValue::Kind::Float;
            v.Float = std::strtod(digits.c_str(), nullptr);
            if (!std::isfinite(v.Float)) Fail("number too large");
            if (negative) v.Float = -v.Float;
        } else {
            // Twenty or more digits cannot fit. The magnitude is then checked against INT64_MAX,
            // so decimal -9223372036854775808 is refused.
            if (digits.size() > 19) Fail("number too large");
            uint64_t value = std::strtoull(digits.c_str(), nullptr, 10);
            if (value > uint64_t(INT64_MAX)) Fail("number too large");
            v.Int = negative ? -int64_t(value) : int64_t(value);
        }
        return v;
    }

    // One string: quoted runs and #codes side by side, pieces joined by '+'.
    String ParseString() {
        String utf8;  // collected as UTF-8, converted once at the end
        while (true) {
            SkipBlanks();
            if (p_ == end_ || (*p_ != '\'' && *p_ != '#')) Fail("string expected");
            // Pieces must touch; blanks, line breaks and comments may come between them only after
            // a '+'. In a list, 'a' 'b' stays two strings while 'a'#13'b' is one.
            while (p_ != end_ && (*p_ == '\'' || *p_ == '#')) {
                if (*p_ == '\'') {
                    // A doubled quote inside a run is one quote, so 'It''s' gives It's. A line
                    // break inside a run fails.
                    for (++p_;; ++p_) {
                        if (p_ == end_ || *p_ == '\n') Fail("unterminated string");
                        if (*p_ == '\'') {
                            if (p_ + 1 != end_ && p_[1] == '\'') {
                                utf8 += '\'';
                                ++p_;
                                continue;
                            }
                            ++p_;
                            break;
                        }
                        // Quoted bytes are copied as they stand into the UTF-8 buffer.
                        utf8 += *p_;
                    }
                } else {
                    ++p_;
                    uint32_t code = 0;
                    int digits = 0;
                    // Codes are decimal, at most six digits and at most 65535, and are stored as
                    // UTF-8; #13#10 adds a carriage return and a line feed.
                    for (; p_ != end_ && IsDigit(*p_); ++p_, ++digits) {
                        if (digits == 6) Fail("character code too large");
                        code = code * 10 + uint32_t(*p_ - '0');
                    }
                    if (digits == 0) Fail("character code expected after '#'");
                    if (code > 0xFFFF) Fail("character code too large");
                    AppendUtf8(utf8, char32_t(code));
                }
            }
            if (!Peek('+')) break;
            ++p_;
        }
        // Converting once at the end gives quoted text and #codes the same encoding.
        return Utf8ToAnsi(utf8);
    }

    // Pairs hex digits into bytes, high digit first, with blanks allowed anywhere, even inside a
    // byte: '{0C 0 0}' gives 0x0C and 0x00. high is -1 while no digit is waiting for its partner.
    String ParseBinary() {
        String bytes;
        int high = -1;
        while (true) {
            SkipBlanks();
            if (p_ == end_) Fail("'}' expected");
            if (*p_ == '}') {
                ++p_;
                break;
            }
            int digit = HexValue(*p_);
            if (digit < 0) Fail("hexadecimal digit expected in binary data");
            ++p_;
            if (high < 0) {
                high = digit;
            } else {
                bytes += char(high * 16 + digit);
                high = -1;
            }
        }
        if (high >= 0) Fail("odd number of hexadecimal digits in binary data");
        return bytes;
    }

    const char* p_;
    const char* end_;
    // Starts at 1 and is raised only for newlines passed in SkipBlanks; strings cannot span lines.
    int line_ = 1;
};

}  // namespace

// Returns a tree only when the whole text parses; otherwise the EReadError propagates and nothing
// is returned.
TFormObject ParseForm(const char* text, size_t length) {
    return Parser(text, length).ParseRoot();
}

}  // namespace vx
