#pragma once

#include <string>
#include <string_view>

#include "state/SaveCodec.h"

namespace game {

// The readable form of a saved record, as the save tool dumps and writes it:
// {"class": <root class>, "value": {<members in declaration order>}}, lists as arrays of
// their entries, floats in their shortest round-trip form (non-finite ones as the strings
// "NaN", "Infinity", "-Infinity"), non-ASCII as \uXXXX escapes. No whitespace.
std::string toJson(const SavedRecord& record);

// The record a JSON text of that form describes; lists are built fresh, as by adding
// their entries one by one. Every member must be present, and no other. Throws
// std::invalid_argument saying where and why.
SavedRecord recordFromJson(std::string_view text);

}  // namespace game
