/*
 * Checks, decodes and builds UTF-8 one code point at a time. isValidUtf8 first ORs all bytes
 * together to settle pure ASCII text; only text with a high bit set goes through the slower loop,
 * which alternates skipAscii with decodeUtf8. decodeUtf8 holds the strict rules, so validation and
 * decoding accept the same sequences. appendUtf8 is the opposite direction and checks nothing. No
 * state is kept between calls.
 */
#include "state/nrbf/Utf8.h"

#include <cstring>

namespace game::nrbf {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

std::uint64_t load8(const char* at) {
  std::uint64_t chunk = 0;
  std::memcpy(&chunk, at, 8);
  return chunk;
}

// Eight bytes at a time while they are all ASCII, the common case for our strings.
std::size_t skipAscii(std::string_view text, std::size_t pos) {
  // Stops at the first chunk with a high bit set; the byte loop below then finds the exact
  // position inside it and also handles a tail shorter than eight.
  while (pos + 8 <= text.size()) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, text.data() + pos, 8);
    if ((chunk & 0x8080808080808080ULL) != 0) {
      break;
    }
    pos += 8;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) {
    ++pos;
  }
  return pos;
}

}  // namespace

bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& codePoint) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // pos must not exceed text.size(), or this unsigned subtraction wraps.
  const std::size_t left = text.size() - pos;
  if (left == 0) {
    return false;
  }
  const unsigned char lead = bytes[pos];
  if (lead < 0x80) {
    codePoint = lead;
    pos += 1;
    return true;
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only start overlong forms, 0x80 to 0xBF are continuation bytes, and leads
  // above 0xF4 would pass U+10FFFF, so all of them fall through to the rejection.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1FU;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0FU;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07U;
    minimum = 0x10000;
  } else {
    return false;
  }
  if (left < length) {
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(bytes[pos + i])) {
      return false;
    }
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    value = (value << 6) | (bytes[pos + i] & 0x3FU);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below the minimum 0x800, and
  // ED A0 80 decodes to the surrogate 0xD800.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return false;
  }
  codePoint = value;
  pos += length;
  return true;
}

bool isValidUtf8(std::string_view text) {
  // Names and links are ASCII as a rule: check that first, eight bytes at a time, the
  // last eight overlapping the others.
  std::uint64_t high = 0;
  const std::size_t size = text.size();
  const char* data = text.data();
  if (size >= 8) {
    // With size 11 this loads bytes 0 to 7 and the load after the loop takes 3 to 10; with size 8
    // the loop does nothing.
    for (std::size_t pos = 0; pos + 8 < size; pos += 8) {
      high |= load8(data + pos);
    }
    high |= load8(data + size - 8);
  } else {
    for (std::size_t pos = 0; pos < size; ++pos) {
      high |= static_cast<unsigned char>(data[pos]);
    }
  }
  if ((high & 0x8080808080808080ULL) == 0) {
    return true;
  }
  std::size_t pos = 0;
  while (true) {
    pos = skipAscii(text, pos);
    if (pos == size) {
      return true;
    }
    char32_t codePoint = 0;
    if (!decodeUtf8(text, pos, codePoint)) {
      return false;
    }
  }
}

// The caller must pass a code point that is neither a surrogate nor above U+10FFFF, since any
// value is encoded as it comes.
void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

}  // namespace game::nrbf
