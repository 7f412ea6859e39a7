#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), which is what
// .NET's encoder produces for the strings and chars of a stream.
namespace game::nrbf {

bool isValidUtf8(std::string_view text);

// Decodes one code point starting at text[pos] and advances pos past it; returns false
// and leaves pos alone when the bytes there are not a valid sequence.
bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& codePoint);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace game::nrbf
