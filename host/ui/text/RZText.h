#pragma once
// UTF-8 text helpers. Limits of "at most N characters" count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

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
