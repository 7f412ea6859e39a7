// Feeds arbitrary bytes to the MS-NRBF reader and the save and promotion mappings. Beyond
// not crashing: whatever reads must write, and what we write must read back and write
// the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "state/SaveCodec.h"
#include "state/SaveJson.h"
#include "state/nrbf/DecodeError.h"
#include "state/nrbf/Writer.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

void checkRecord(const game::nrbf::Document& doc) {
  game::SavedRecord record;
  try {
    record = game::fromDocument(doc);
  } catch (const game::nrbf::DecodeError&) {
    return;
  }
  const std::vector<std::uint8_t> encoded = game::encodeRecord(record);
  require(game::encodeRecord(game::decodeRecord(encoded)) == encoded);
  const std::string json = game::toJson(record);
  require(game::toJson(game::recordFromJson(json)) == json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::nrbf::Document doc;
  try {
    doc = game::readRecordDocument(std::span<const std::uint8_t>(data, size));
  } catch (const game::nrbf::DecodeError&) {
    return 0;
  }
  const std::vector<std::uint8_t> once = game::nrbf::write(doc);
  require(game::nrbf::write(game::readRecordDocument(once)) == once);
  checkRecord(doc);
  return 0;
}
