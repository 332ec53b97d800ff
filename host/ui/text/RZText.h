#pragma once
// UTF-8 text helpers. Limits of "at most N characters" count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The number of characters (code points) in UTF-8 text; a stray byte counts as one.
std::size_t RZCharCount(std::string_view text);
// The longest prefix of `text` with at most `limit` characters, never cutting a character.
std::string RZTruncateChars(std::string_view text, std::size_t limit);
// The byte offset of character `index` (the size of `text` when it has fewer characters).
std::size_t RZCharOffset(std::string_view text, std::size_t index);
// The code points of `text`; a byte that does not start a well-formed sequence gives U+FFFD.
std::u32string RZDecodeUtf8(std::string_view text);
// The code point at `offset` (as RZDecodeUtf8 reads it), moving `offset` past it.
// Requires: offset < text.size().
char32_t RZNextCodePoint(std::string_view text, std::size_t& offset);
// The UTF-8 form of `codePoint` (U+FFFD for a value that is not a code point).
std::string RZEncodeUtf8(char32_t codePoint);

// `text` without the characters of `blanks` at either end.
std::string RZTrim(std::string_view text, std::string_view blanks = " \t");
// `pattern` with its first `placeholder` ("%s", "%d") replaced by `value`; the pattern alone
// when it has none. The value is never read as a format.
std::string RZReplaceFirst(std::string pattern, std::string_view placeholder, std::string_view value);
// The pieces of `text` between the `separator`s, empty ones included: n separators give
// n + 1 pieces, and an empty text one empty piece.
std::vector<std::string> RZSplit(std::string_view text, char separator);
