// The direct record encoder and the generic graph writer give the same bytes, for list
// shapes the fixtures do not reach: empty lists, spare capacity (null runs of every
// length class), long and non-ASCII links.
#include <gtest/gtest.h>

#include <string>

#include "state/SaveCodec.h"
#include "state/nrbf/Writer.h"

namespace {

// Encodes the record directly and by way of a document, then decodes the direct bytes again. The
// last step catches a value that both encoders lose in the same way, which comparing their bytes
// cannot show.
template <class Record>
void expectSamePaths(const Record& record, const std::string& what) {
  auto direct = game::encodeRecord(game::SavedRecord(record));
  EXPECT_EQ(direct, game::nrbf::write(game::toDocument(record))) << what;
  EXPECT_EQ(std::get<Record>(game::decodeRecord(direct)), record) << what;
}

TEST(EncoderPaths, SaveRecordsWithSpareCapacity) {
  for (int cars : {0, 1, 4, 5, 9}) {
    for (int capacity : {0, 1, 2, 255, 256, 257, 1000}) {
      game::PlayerDataSerializeable record;
      record.PlayerGold = -7;
      // Minus zero equals zero as a float but has other bytes, so a sign dropped by one encoder
      // shows up in the byte comparison.
      record.BestTime = -0.0F;
      record.isRemoveAds = true;
      std::vector<game::PlayerCar> list;
      for (int i = 0; i < cars; ++i)
        list.push_back({i, i * 3, -i, 7, 1.5F * i, 2, 3, 4, i % 2 == 0, true});
      // DotNetList refuses a capacity below its size, hence the max: 9 cars with capacity 2 get 9
      // slots and no nulls. No cars with 255 or 256 slots gives null runs on both sides of what a
      // one-byte count can hold.
      record.CarsList =
          game::nrbf::DotNetList<game::PlayerCar>(list, 17 + cars, std::max(capacity, cars));
      for (int e = 0; e < cars % 4; ++e) record.envioronmentList.add({e, e * 10, e == 1});
      expectSamePaths(record,
                      "cars " + std::to_string(cars) + " capacity " + std::to_string(capacity));
    }
  }
}

TEST(EncoderPaths, PromotionRecordsWithNullLongAndNonAsciiLinks) {
  for (int entries : {0, 1, 3, 300}) {
    for (int style = 0; style < 4; ++style) {
      game::PromoDataSrialized record;
      for (int i = 0; i < entries; ++i) {
        std::optional<std::string> link;
        // Style 0 leaves every link null, 1 sets them all, and 2 sets only the odd entries, so
        // nulls and strings alternate.
        if (style == 1 || (style == 2 && i % 2)) link = "x" + std::to_string(i);
        // The two-byte letter at the end makes the links 2, 132 or 17002 bytes long, which need
        // one, two and three bytes of length prefix at seven bits each.
        if (style == 3)
          link = std::string(i % 3 == 0 ? 0 : (i % 3 == 1 ? 130 : 17000), char('a' + i % 26)) +
                 "\xc3\xa9";
        record.PromoListList.add({i, link, i % 5 == 0});
      }
      expectSamePaths(record,
                      "entries " + std::to_string(entries) + " style " + std::to_string(style));
    }
  }
  game::PromoDataSrialized spare;
  spare.PromoListList =
      game::nrbf::DotNetList<game::PromoDataSerializeableScript>({{1, std::nullopt, true}}, 5, 300);
  expectSamePaths(spare, "one null link, capacity 300");
}

}  // namespace
