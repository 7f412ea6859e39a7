/*
 * Turns a saved record into JSON text and back. Writing visits the record's variant and walks
 * membersOf, appending text piece by piece to one JsonText, with write and writeValue calling each
 * other for lists of records. Reading parses the text into a tree, picks the record type by the
 * "class" string and fills it member by member through JsonObject, which reports failures as
 * std::invalid_argument with the path of the offending member. Both directions are driven by the
 * same member tables, so names and types stay in step. On the reading side a member must be asked
 * for before done() is called, because done() refuses whatever was not asked for.
 */
#include "state/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/nrbf/Utf8.h"

namespace game {

namespace {

// --- Writing -------------------------------------------------------------------------

class JsonText {
 public:
  // The bracket counts as a value of its parent, so the comma is settled first; then first_ is set
  // so that the first child gets none.
  JsonText& open(char bracket) {
    separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  JsonText& close(char bracket) {
    // No separator is written here, and first_ becomes false even for an empty object or array, so
    // the next sibling gets its comma.
    out_ += bracket;
    first_ = false;
    return *this;
  }
  JsonText& key(std::string_view name) {
    separate();
    quote(name);
    out_ += ':';
    // The value behind a key must not get a comma, so first_ is set again after the colon.
    first_ = true;
    return *this;
  }
  JsonText& value(std::int32_t number) {
    separate();
    out_ += std::to_string(number);
    return *this;
  }
  JsonText& value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
  }
  JsonText& value(float number) {
    // JSON has no literals for these, so they go out as strings, which JsonObject::single turns
    // back into floats.
    if (std::isnan(number)) {
      return text("NaN");
    }
    if (std::isinf(number)) {
      return text(number > 0 ? "Infinity" : "-Infinity");
    }
    separate();
    appendFloat(number);
    return *this;
  }
  JsonText& value(const std::optional<std::string>& maybe) {
    if (!maybe) {
      separate();
      out_ += "null";
      return *this;
    }
    return text(*maybe);
  }
  // Has a name of its own because a string literal passed to value() would convert to bool and be
  // written as true.
  JsonText& text(std::string_view content) {
    separate();
    quote(content);
    return *this;
  }

  std::string take() { return std::move(out_); }

 private:
  void separate() {
    if (!first_) {
      out_ += ',';
    }
    first_ = false;
  }

  // The shortest digits that read back as the same float, laid out as .NET lays out
  // round-trip numbers: plain from 1e-5 up to 1e15, with an exponent outside that.
  void appendFloat(float number) {
    if (number == 0.0F) {
      out_ += std::signbit(number) ? "-0.0" : "0";  // "-0" would read back as the integer 0
      return;
    }
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is skipped; a minus is left for it to read.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, exponent);
    if (exponent < -5 || exponent >= 15) {
      out_.append(text);
      return;
    }
    std::string_view mantissa = text.substr(0, e);
    if (mantissa.front() == '-') {
      out_ += '-';
      mantissa.remove_prefix(1);
    }
    // Gathers the digits without the point: 1234.5 arrives as 1.2345e+03 and becomes "12345" with
    // exponent 3. A single-digit mantissa such as "5" has no point to skip.
    std::string digits(mantissa.substr(0, 1));
    if (mantissa.size() > 2) {
      digits.append(mantissa.substr(2));  // skip the decimal point
    }
    appendPlain(digits, exponent);
  }

  // d.ddd x 10^exponent without an exponent.
  void appendPlain(const std::string& digits, int exponent) {
    // Three cases by where the point falls. Digits "5" with exponent -2 give 0.05, "15" with
    // exponent 3 are padded to 1500, and "12345" with exponent 3 are split into 1234.5. Whole
    // numbers get no point, so the reader has to take integers for floats too.
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
      out_ += "0.";
      out_.append(static_cast<std::size_t>(-exponent - 1), '0');
      out_ += digits;
    } else if (exponent + 1 >= count) {
      out_ += digits;
      out_.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      out_.append(digits, 0, static_cast<std::size_t>(exponent + 1));
      out_ += '.';
      out_.append(digits, static_cast<std::size_t>(exponent + 1));
    }
  }

  void quote(std::string_view content) {
    out_ += '"';
    std::size_t pos = 0;
    while (pos < content.size()) {
      char32_t codePoint = 0;
      // On success decodeUtf8 has to move pos itself; only the failing branch steps here, by one
      // byte, so that the loop goes on.
      if (!nrbf::decodeUtf8(content, pos, codePoint)) {
        codePoint = 0xFFFD;  // our strings are checked UTF-8; never reached for them
        ++pos;
      }
      escape(codePoint);
    }
    out_ += '"';
  }

  void escape(char32_t c) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        return;
      case '\\':
        out_ += "\\\\";
        return;
      case '\b':
        out_ += "\\b";
        return;
      case '\f':
        out_ += "\\f";
        return;
      case '\n':
        out_ += "\\n";
        return;
      case '\r':
        out_ += "\\r";
        return;
      case '\t':
        out_ += "\\t";
        return;
      default:
        break;
    }
    // Whatever is not printable ASCII is escaped, so the output is pure ASCII.
    if (c >= 0x20 && c < 0x7F) {
      out_ += static_cast<char>(c);
    } else if (c < 0x10000) {
      unit(static_cast<std::uint16_t>(c));
    } else {
      const char32_t v = c - 0x10000;
      unit(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
      unit(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    }
  }

  void unit(std::uint16_t code) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += "\\u";
    // Highest four bits first, giving exactly four digits with leading zeros.
    for (int shift = 12; shift >= 0; shift -= 4) {
      out_ += kHex[(code >> shift) & 0xF];
    }
  }

  std::string out_;
  bool first_ = true;
};

template <class T>
void writeValue(JsonText& json, const T& value);

// A record as an object of its members, in file order.
template <class T>
void write(JsonText& json, const T& record) {
  json.open('{');
  membersOf<T>.forEach([&](const auto& m) {
    json.key(m.name);
    writeValue(json, record.*m.pointer);
  });
  json.close('}');
}

// Lists as arrays of their entries.
template <class T>
void writeValue(JsonText& json, const T& value) {
  // Only the entries of a list are written, not its capacity or version; readList starts a fresh
  // list and adds the entries to it.
  if constexpr (nrbf::IsDotNetList<T>) {
    json.open('[');
    for (const auto& entry : value) {
      write(json, entry);
    }
    json.close(']');
  } else {
    json.value(value);
  }
}

// --- Reading -------------------------------------------------------------------------

using Json = nlohmann::json;

// One JSON object of the input, read member by member; `done` then refuses the rest.
class JsonObject {
 public:
  // Keeps a reference to the JSON value, which must outlive this object. The path is kept for
  // error messages only.
  JsonObject(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
    if (!json_.is_object()) {
      fail(path_, "expected an object");
    }
  }

  [[noreturn]] static void fail(const std::string& path, const std::string& why) {
    throw std::invalid_argument("at " + (path.empty() ? std::string("/") : path) + ": " + why);
  }

  std::string pathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Ask for each name once: done() compares counts, and a repeated name would be counted twice.
  // The names are kept as views, so their text must outlive this object.
  const Json& member(std::string_view name) {
    auto found = json_.find(name);
    if (found == json_.end()) {
      fail(pathOf(name), "missing");
    }
    used_.push_back(name);
    return *found;
  }

  std::int32_t int32(std::string_view name) {
    const Json& value = member(name);
    if (value.is_number_integer()) {
      // The parser stores non-negative integers as unsigned and negative ones as signed, so each
      // is checked in its own type before narrowing. 3000000000 is refused as out of range, while
      // 5.0 is a floating-point number and fails as not an integer.
      if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
          return static_cast<std::int32_t>(n);
        }
      } else {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<std::int32_t>::min() &&
            n <= std::numeric_limits<std::int32_t>::max()) {
          return static_cast<std::int32_t>(n);
        }
      }
      fail(pathOf(name), "out of range for a 32-bit integer");
    }
    fail(pathOf(name), "expected an integer");
  }

  float single(std::string_view name) {
    const Json& value = member(name);
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
      }
      if (text == "Infinity" || text == "-Infinity") {
        const float inf = std::numeric_limits<float>::infinity();
        return text[0] == '-' ? -inf : inf;
      }
    }
    // Any string other than the three above ends up here and is refused.
    if (!value.is_number()) {
      fail(pathOf(name), "expected a number");
    }
    return toFloat(value, pathOf(name));
  }

  bool boolean(std::string_view name) {
    const Json& value = member(name);
    if (!value.is_boolean()) {
      fail(pathOf(name), "expected true or false");
    }
    return value.get<bool>();
  }

  std::optional<std::string> optionalString(std::string_view name) {
    const Json& value = member(name);
    if (value.is_null()) {
      return std::nullopt;
    }
    if (!value.is_string()) {
      fail(pathOf(name), "expected a string or null");
    }
    return value.get<std::string>();
  }

  void done() const {
    // Each used name was found in the object, so with no name asked for twice, equal counts mean
    // nothing is left over. The search below runs only to name the stranger.
    if (used_.size() == json_.size()) {
      return;
    }
    for (const auto& item : json_.items()) {
      if (std::find(used_.begin(), used_.end(), item.key()) == used_.end()) {
        fail(pathOf(item.key()), "unknown member");
      }
    }
  }

 private:
  // Through the shortest text of the parsed number, so a float printed by us comes back
  // bit for bit rather than rounded twice.
  static float toFloat(const Json& value, const std::string& path) {
    char buffer[64];
    std::to_chars_result printed{};
    if (value.is_number_unsigned()) {
      printed = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
      printed = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::int64_t>());
    } else {
      printed = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
    }
    float out = 0.0F;
    const auto parsed = std::from_chars(buffer, printed.ptr, out);
    // The whole text must be consumed and the result finite; 1e39 fits a double but not a float,
    // and fails here.
    if (parsed.ec != std::errc{} || parsed.ptr != printed.ptr || !std::isfinite(out)) {
      fail(path, "out of range for a float");
    }
    return out;
  }

  const Json& json_;
  std::string path_;
  std::vector<std::string_view> used_;
};

template <class T>
T read(JsonObject& o);

template <class T>
nrbf::DotNetList<T> readList(JsonObject& parent, std::string_view name) {
  const Json& array = parent.member(name);
  const std::string path = parent.pathOf(name);
  if (!array.is_array()) {
    JsonObject::fail(path, "expected an array");
  }
  nrbf::DotNetList<T> list;
  for (std::size_t i = 0; i < array.size(); ++i) {
    // The index becomes part of the path, so an error in the first entry is reported under the
    // list's path followed by /0.
    JsonObject entry(array[i], path + "/" + std::to_string(i));
    list.add(read<T>(entry));
    // read() does not refuse unknown members itself, so each entry is finished here, as the root
    // is in recordFromJson.
    entry.done();
  }
  return list;
}

template <class T>
T readValue(JsonObject& o, std::string_view name) {
  if constexpr (nrbf::IsDotNetList<T>) {
    return readList<typename nrbf::ListEntry<T>::type>(o, name);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return o.int32(name);
  } else if constexpr (std::is_same_v<T, float>) {
    return o.single(name);
  } else if constexpr (std::is_same_v<T, bool>) {
    return o.boolean(name);
  } else {
    // A record member of a new type stops the build here until it gets a branch, and it needs a
    // matching JsonText::value overload as well.
    static_assert(std::is_same_v<T, std::optional<std::string>>);
    return o.optionalString(name);
  }
}

// Every member of the record from the object; `done` then refuses any other.
template <class T>
T read(JsonObject& o) {
  T record;
  membersOf<T>.forEach([&](const auto& m) {
    record.*m.pointer = readValue<typename std::remove_cvref_t<decltype(m)>::Type>(o, m.name);
  });
  return record;
}

}  // namespace

std::string toJson(const SavedRecord& record) {
  JsonText json;
  // The result has the form {"class":"...","value":{...}}; the class name is what tells the reader
  // which record to build.
  json.open('{').key("class");
  std::visit(
      [&json](const auto& r) {
        json.text(membersOf<std::decay_t<decltype(r)>>.className);
        json.key("value");
        write(json, r);
      },
      record);
  json.close('}');
  return json.take();
}

SavedRecord recordFromJson(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // Syntax errors are rethrown as the exception type JsonObject::fail uses, so callers can catch
    // both alike.
    throw std::invalid_argument(std::string("not JSON: ") + error.what());
  }
  JsonObject top(json, "");
  const Json& name = top.member("class");
  JsonObject value(top.member("value"), "/value");
  // Only "class" and "value" may stand at the top level, in either order.
  top.done();
  std::optional<SavedRecord> record;
  std::string known;
  forEachSavedRecord([&](auto type) {
    using Root = typename decltype(type)::type;
    const std::string_view className = membersOf<Root>.className;
    // A "class" that is not a string equals no class name, so it ends in the same error as an
    // unknown name.
    if (!record && name == className) {
      record.emplace(read<Root>(value));
    }
    // Collected for each record type, matched or not, to list the accepted names in the error
    // below.
    known += (known.empty() ? "\"" : " or \"") + std::string(className) + "\"";
  });
  if (!record) {
    JsonObject::fail("/class", "expected " + known);
  }
  // Comes after the class check: with no record matched, no member would have been read, and the
  // error would blame a member instead of the class.
  value.done();
  return std::move(*record);
}

}  // namespace game
