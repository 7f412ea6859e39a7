#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "state/PlayerDataSerializeable.h"
#include "state/PromoDataSrialized.h"
#include "state/nrbf/Document.h"

namespace game {

// The script library our records are written from. Files from any library name read.
inline constexpr std::string_view kScriptLibrary =
    "Mudwhisker, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The save file ("/GameState.Gd") and the promotion data file ("/Promodata.Gd"), each one
// MS-NRBF object graph. Decoding throws nrbf::DecodeError when the bytes are not such a
// graph, or the graph is not the record with exactly its members and member types.
std::vector<std::uint8_t> encodeSave(const PlayerDataSerializeable& record);
PlayerDataSerializeable decodeSave(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> encodePromo(const PromoDataSrialized& record);
PromoDataSrialized decodePromo(std::span<const std::uint8_t> bytes);

using SavedRecord = std::variant<PlayerDataSerializeable, PromoDataSrialized>;

// f(std::type_identity<Record>{}) for each record a file can hold.
template <class F>
void forEachSavedRecord(F&& f) {
  [&f]<class... Record>(std::type_identity<std::variant<Record...>>) {
    (f(std::type_identity<Record>{}), ...);
  }(std::type_identity<SavedRecord>{});
}

// Either record, told apart by the class of the root object.
SavedRecord decodeRecord(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodeRecord(const SavedRecord& record);

// The graphs themselves, for tools and tests that work below the records.
nrbf::Document toDocument(const PlayerDataSerializeable& record);
nrbf::Document toDocument(const PromoDataSrialized& record);
SavedRecord fromDocument(const nrbf::Document& doc);
// Reads the bytes as a graph, knowing the member types of our classes for files written
// without them.
nrbf::Document readRecordDocument(std::span<const std::uint8_t> bytes);

}  // namespace game
