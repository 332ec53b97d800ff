#pragma once
// UTF-8 text helpers. Limits of "at most N characters" count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

// The number of characters (code points) in UTF-8 text; a stray byte counts as one.
std::size_t RZCharCount(std::string_view text);
// The longest prefix of `text` with at most `limit` characters, never cutting a character.
std::string RZTruncateChars(std::string_view text, std::size_t limit);
