/*
 * Decides whether a text matches a search key, as a substring or as a pattern with a
 * multi-character and a single-character wildcard. TKeyMatcher folds the key's case once when
 * built. Matches then either runs Contains, which folds each text character while comparing, or
 * runs a TPattern over the key against the text, upper-cased first when case is ignored.
 */
#include "components/WildcardMatch.h"

#include "framework/portable/AnsiText.h"

#include <algorithm>

namespace vx {

namespace {

// A pattern over a text, both already in the case they are compared in.
// Matching runs left to right and never goes back: after a multi-character
// wildcard the literal that follows is taken at its first occurrence.
class TPattern {
public:
    // Keeps views only, so the pattern and the wildcards must outlive it; Matches builds it from
    // its own members for one call.
    TPattern(std::string_view pattern, const TWildcards& wildcards) : pattern_(pattern), w_(wildcards) {}

    bool Match(std::string_view text) const {
        std::string_view pattern = pattern_;
        while (true) {
            // A rest of pattern that is nothing but the multi wildcard matches any rest of text,
            // the empty one too.
            if (IsMultiAlone(pattern)) return true;
            // An exhausted text matches only an exhausted pattern: "%x" or "_" against "" give
            // false.
            if (text.empty()) return pattern.empty();
            if (pattern.empty()) return false;
            if (StartsWithMulti(pattern)) {
                pattern.remove_prefix(w_.Multi.size());
                const std::size_t length = LiteralLength(pattern);
                // A multi wildcard followed at once by another wildcard, as in "%_", has no
                // literal to look for and fails.
                if (length == 0) return false;
                const std::string_view literal = pattern.substr(0, length);
                // A literal that ends the pattern must end the text once trailing bytes below 32
                // are dropped, so "%abc" matches "xabc\r\n".
                if (length == pattern.size()) return WithoutTrailingControls(text).ends_with(literal);
                // The first occurrence is taken: "%a_c" against "abac" uses the a at 0, then finds
                // a where c is needed and gives false.
                const std::size_t at = text.find(literal);
                if (at == std::string_view::npos) return false;
                text.remove_prefix(at + length);
                pattern.remove_prefix(length);
            } else if (IsSingle(pattern.front())) {
                text.remove_prefix(1);
                pattern.remove_prefix(1);
            } else {
                const std::size_t length = LiteralLength(pattern);
                // substr clips at the text's end, so a text shorter than the literal compares
                // unequal.
                if (text.substr(0, length) != pattern.substr(0, length)) return false;
                text.remove_prefix(length);
                pattern.remove_prefix(length);
            }
        }
    }

private:
    // An empty Multi or a '\0' Single turns that wildcard off, and these tests then never see it.
    bool IsMultiAlone(std::string_view p) const { return !w_.Multi.empty() && p == w_.Multi; }
    bool StartsWithMulti(std::string_view p) const { return !w_.Multi.empty() && p.starts_with(w_.Multi); }
    bool IsSingle(char c) const { return w_.Single != '\0' && c == w_.Single; }

    // The characters before the next wildcard.
    std::size_t LiteralLength(std::string_view p) const {
        std::size_t i = 0;
        while (i < p.size() && !IsSingle(p[i]) && !StartsWithMulti(p.substr(i))) ++i;
        return i;
    }

    static std::string_view WithoutTrailingControls(std::string_view text) {
        while (!text.empty() && static_cast<unsigned char>(text.back()) < 32) text.remove_suffix(1);
        return text;
    }

    std::string_view pattern_;
    const TWildcards& w_;
};

}  // namespace

TWildcards::TWildcards(std::string_view multi, char single)
    : Multi(multi.substr(0, kMaxMultiWildcard)), Single(single) {}

TKeyMatcher::TKeyMatcher(std::string_view key, bool caseSensitive, bool allowWildcards, const TWildcards& wildcards)
    : key_(caseSensitive ? String(key) : AnsiUpperCase(key)),
      caseSensitive_(caseSensitive),
      allowWildcards_(allowWildcards),
      wildcards_(wildcards) {}

bool TKeyMatcher::Matches(std::string_view text) const {
    if (!allowWildcards_) return Contains(text);
    const TPattern pattern(key_, wildcards_);
    return caseSensitive_ ? pattern.Match(text) : pattern.Match(AnsiUpperCase(text));
}

// The search without wildcards runs once per record on every keystroke, so
// it folds the text's case while it compares instead of copying the text.
bool TKeyMatcher::Contains(std::string_view text) const {
    // An empty key matches nothing, and a key longer than the text cannot occur in it.
    if (key_.empty() || key_.size() > text.size()) return false;
    if (caseSensitive_) return text.find(key_) != std::string_view::npos;
    return std::search(text.begin(), text.end(), key_.begin(), key_.end(),
                       [](char t, char k) { return AnsiUpperChar(t) == k; }) != text.end();
}

bool WildcardMatch(std::string_view text, std::string_view key, bool caseSensitive, bool allowWildcards,
                   const TWildcards& wildcards) {
    return TKeyMatcher(key, caseSensitive, allowWildcards, wildcards).Matches(text);
}

}  // namespace vx
