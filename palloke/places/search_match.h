// Whether a stored name is a hit for a typed search key. Pure functions on
// CP437 texts: no screen, no global state.
//
// Blanks and letter case count on neither side, and a name is a hit both
// when it begins with the key (the key is the beginning of a name) and when
// the key begins with it (a whole call finds its prefix or its group).
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The text as it is compared: blanks dropped, letters upper-cased (the
// CP437 letters with accents too: ä and Ä are one letter).
std::string FoldForSearch(std::string_view text);

// A place name or a DXCC prefix: one of the two begins with the other, once
// both are folded. An empty key is the beginning of every name.
bool NameMatchesKey(std::string_view name, std::string_view key);

// The second try, when no name begins with the key: a word of the name
// after its first ("Zealand" in "ZL1 / New Zealand") begins the key's
// text, or the key begins the initials of its capitalised words ("USA"
// for "United States of America"). An empty key finds nothing here.
bool NameWordMatchesKey(std::string_view name, std::string_view key);

// The groups a call-group name stands for. The name is a prefix that ends
// in a digit or '#' (any digit), then optionally letters, each one alone or
// a range of two joined by '-': "UA3A-C" stands for UA3A, UA3B and UA3C,
// "UA1ABDF-JLM" for UA1 with A, B, D, F to J, L and M, "UR#E" for UR, any
// digit and E. A name without the letters ("UU9") stands for itself, and so
// does a name that does not follow the notation. The groups keep '#'.
std::vector<std::string> CallGroupMembers(std::string_view name);

// A call-group name: the name as written matches the key as a place name
// does, or one of its groups begins with the key or the key with it ('#'
// in a group matching any digit).
bool CallGroupMatchesKey(std::string_view name, std::string_view key);
