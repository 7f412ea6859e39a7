#pragma once
// The studio's other games that the game promotes, read from data/promotions.json: the
// catalogue of the cross-promotion panel and the promotion buttons, and the promotions
// of the promotion image with their pictures.
#include <string>
#include <string_view>
#include <vector>

#include "monetization/AdsList.h"
#include "platform/core/prefab.h"

namespace game::content {

// One promotion of the promotion image; promotion n is entry n - 1.
struct Promotion {
  int Id = 0;
  std::string BundleId;  // a game of the catalogue
  std::string Picture;   // sprite id
};

struct Promotions {
  std::vector<AdsList> games;
  std::vector<Promotion> promotions;

  // Throws DataError naming the file, the field and the reason.
  static Promotions parse(std::string_view json, const std::string& file = "promotions.json");
  static Promotions embedded();

  // The promotion image's pictures: entry Id - 1 is promotion Id's.
  std::vector<std::string> pictures() const;

  // The promotion object for the whole run: the catalogue owner and the owner of the
  // promotion data file, with the default promotions beneath them. Each promotion links
  // to its game's store page.
  engine::Prefab prefab() const;
};

}  // namespace game::content
