// The matcher of the incremental search: does a text contain a key, or
// match it as a pattern with two wildcards.
//
//   TWildcards          the two wildcard settings of a search
//   TKeyMatcher         a key prepared once and matched against many texts
//   WildcardMatch       one text against one key
//
// Keys and texts are compared in full, whatever their length.
#pragma once

#include "framework/portable/Exception.h"

#include <cstddef>
#include <string_view>

namespace vx {

// Characters of the multi-character wildcard that are used; the rest is cut.
constexpr std::size_t kMaxMultiWildcard = 4;

struct TWildcards {
    TWildcards() = default;
    // Keeps the first kMaxMultiWildcard characters of multi.
    TWildcards(std::string_view multi, char single);

    String Multi = "%";  // any run of characters, also none; "" means no such wildcard
    char Single = '_';   // exactly one character; '\0' means no such wildcard
};

class TKeyMatcher {
public:
    // Without case sensitivity the key and every text are compared in upper
    // case (national letters too). The wildcards count only with allowWildcards.
    TKeyMatcher(std::string_view key, bool caseSensitive, bool allowWildcards, const TWildcards& wildcards = {});

    // Without wildcards: the key occurs anywhere in text (an empty key never
    // does). With wildcards: the key is a pattern for the whole text.
    bool Matches(std::string_view text) const;

private:
    bool Contains(std::string_view text) const;

    String key_;
    bool caseSensitive_;
    bool allowWildcards_;
    TWildcards wildcards_;
};

bool WildcardMatch(std::string_view text, std::string_view key, bool caseSensitive, bool allowWildcards,
                   const TWildcards& wildcards = {});

}  // namespace vx
