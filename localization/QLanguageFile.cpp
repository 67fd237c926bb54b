#include "localization/QLanguageFile.h"

#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

namespace {

constexpr char kQuote = '"';
constexpr char kCode = '#';

// A piece of a #-code run counts when it is a decimal integer; the
// character is its low 8 bits. Anything else is skipped.
void AppendCodes(String& out, std::string_view run) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = run.find(kCode, start);
        const std::string_view piece = run.substr(start, end == std::string_view::npos ? end : end - start);
        int value = 0;
        if (piece.find('$') == std::string_view::npos && TryStrToInt(piece, value)) out += char(value & 0xFF);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

String EncodeValue(std::string_view text) {
    const String quoted = AnsiQuotedStr(text, kQuote);
    String out;
    out.reserve(quoted.size() + 2);
    unsigned char previous = 255;
    for (const char ch : quoted) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == kCode && previous == kQuote) {
            // A quote directly followed by '#' would be read back as the
            // start of a code run ("#1" would come back as a control
            // character), so this '#' goes as a code of its own.
            out += kQuote;
            out += "#35";
            previous = 0;
            continue;
        }
        if (c >= 32) {
            if (previous < 32) out += kQuote;
            out += ch;
        } else {
            if (previous >= 32) out += kQuote;
            out += kCode;
            out += IntToStr(c);
        }
        previous = c;
    }
    return out;
}

String DecodeValue(std::string_view raw) {
    String result;
    std::size_t pos = 0;
    for (std::size_t pair; (pair = raw.find("\"#", pos)) != std::string_view::npos;) {
        result.append(raw.substr(pos, pair - pos));
        pos = pair + 2;
        const std::size_t close = raw.find(kQuote, pos);
        // Without a quote after it the run is no code run: its digits stay text.
        if (close == std::string_view::npos) break;
        AppendCodes(result, raw.substr(pos, close - pos));
        pos = close + 1;
    }
    result.append(raw.substr(pos));
    if (result.size() > 1 && result[0] == kQuote) {
        const char* p = result.data();
        return ExtractQuoted(p, result.data() + result.size(), kQuote);
    }
    return result;
}

// ---- TQLanguageFile ---------------------------------------------------------------

const TClassInfo& TQLanguageFile::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TQLanguageFile>("TQLanguageFile", TMemIniFile::StaticClassInfo()).Build();
    return info;
}

String TQLanguageFile::ReadString(const String& section, const String& ident, const String& fallback) const {
    return DecodeValue(TMemIniFile::ReadString(section, ident, fallback));
}

void TQLanguageFile::WriteString(const String& section, const String& ident, const String& value) {
    TMemIniFile::WriteString(section, ident, EncodeValue(value));
    UpdateFile();
}

void TQLanguageFile::EraseSection(const String& section) {
    TMemIniFile::EraseSection(section);
    UpdateFile();
}

void TQLanguageFile::ReadSectionValues(const String& section, TStrings& list) const {
    TStringList keys;
    ReadSection(section, keys);
    list.BeginUpdate();
    try {
        for (int i = 0; i < keys.Count(); ++i) list.SetValue(keys[i], ReadString(section, keys[i], String()));
    } catch (...) {
        list.EndUpdate();
        throw;
    }
    list.EndUpdate();
}

}  // namespace vx
