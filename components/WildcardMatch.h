// The matcher of the incremental search: does a text contain a key, or
// match it as a pattern with two wildcards.
//
//   TWildcards          the two wildcard settings
//   SearchWildcards     the settings every match uses, shared by all searches
//   SetSearchWildcards  replaces them (each search does so from its properties)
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
    String Multi = "%";  // any run of characters, also none; "" means no such wildcard
    char Single = '_';   // exactly one character; '\0' means no such wildcard
};

const TWildcards& SearchWildcards();
void SetSearchWildcards(std::string_view multi, char single);

class TKeyMatcher {
public:
    // Takes the wildcards in force now. Without case sensitivity the key and
    // every text are compared in upper case (national letters too).
    TKeyMatcher(std::string_view key, bool caseSensitive, bool allowWildcards);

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

bool WildcardMatch(std::string_view text, std::string_view key, bool caseSensitive, bool allowWildcards);

}  // namespace vx
