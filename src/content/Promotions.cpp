/*
 * Loads the cross-promotion catalogue from JSON and turns it into a prefab. The games are parsed
 * first, then the promotions, which may only name a game already read. The prefab carries a copy
 * of the result to build, which gives the root the game list and hangs the default promotions
 * below a child object that PromoDataController is pointed at.
 */
#include "content/Promotions.h"

#include <algorithm>
#include <cctype>

#include "content/JsonFields.h"
#include "content/builders/Markers.h"
#include "monetization/PromoController.h"
#include "monetization/PromoData.h"
#include "monetization/PromoDataController.h"
#include "platform/core/engine.h"
#include "platform/device/embedded_files.h"
#include "state/StoreLink.h"

namespace game::content {
namespace {

std::string nonEmptyText(const JsonFields& f, std::string_view key) {
  std::string value = f.text(key);
  if (value.empty()) f.fail(key, "is empty");
  return value;
}

// Dot-separated names, each a letter followed by letters, digits or '_', at least two:
// the shape the store accepts, so no entry can bend the store link.
bool isPackageId(std::string_view id) {
  int names = 0;
  std::size_t start = 0;
  // The <= lets a trailing dot yield one last, empty name, which is refused, as is an empty id.
  // "com.game" gives end 3, then start 4 and end 8, then start 9, which ends the loop with two
  // names; "com." comes back with start 4 and nothing left.
  while (start <= id.size()) {
    std::size_t end = std::min(id.find('.', start), id.size());
    std::string_view name = id.substr(start, end - start);
    // The cast matters because isalpha is undefined for a negative char, which a non-ASCII byte
    // can be.
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    ++names;
    start = end + 1;
  }
  return names >= 2;
}

std::string packageId(const JsonFields& f) {
  std::string id = f.text("BundleId");
  if (!isPackageId(id)) f.fail("BundleId", "'" + id + "' is not a package id");
  return id;
}

// A store rating as the store writes it: one decimal, 0.0 to 5.0.
bool isRating(std::string_view text) {
  // The length is tested first, so the indexing stays in range. A leading 5 passes only as "5.0":
  // "4.9" is accepted, "5.1" is not.
  return text.size() == 3 && std::isdigit(static_cast<unsigned char>(text[0])) && text[1] == '.' &&
         std::isdigit(static_cast<unsigned char>(text[2])) && (text[0] < '5' || text == "5.0");
}

AdsList readGame(const JsonFields& f) {
  f.onlyKeys({"Name", "Icon", "RectangleIcon", "BundleId", "PunchLine", "Rating"});
  AdsList game;
  game.Name = nonEmptyText(f, "Name");
  game.Icon = nonEmptyText(f, "Icon");
  // Not every game has a wide picture; one that is named must name something.
  if (f.has("RectangleIcon")) game.RectangleIcon = nonEmptyText(f, "RectangleIcon");
  game.BundleId = packageId(f);
  game.PunchLine = nonEmptyText(f, "PunchLine");
  game.Rating = f.text("Rating");
  if (!isRating(game.Rating)) f.fail("Rating", "'" + game.Rating + "' is not a rating 0.0 to 5.0");
  return game;
}

Promotion readPromotion(const JsonFields& f, int number, const std::vector<AdsList>& games) {
  f.onlyKeys({"Id", "BundleId", "Picture"});
  Promotion promotion;
  // Both bounds are the expected number, so the Id must match the entry's place: index 0 must
  // carry Id 1. This is what lets pictures() put a picture at Id - 1 without looking at the Id.
  promotion.Id = f.integer("Id", number, number);
  promotion.BundleId = packageId(f);
  const bool known = std::any_of(games.begin(), games.end(), [&](const AdsList& game) {
    return game.BundleId == promotion.BundleId;
  });
  if (!known) f.fail("BundleId", "'" + promotion.BundleId + "' is no game of the catalogue");
  promotion.Picture = nonEmptyText(f, "Picture");
  return promotion;
}

void build(engine::GameObject& root, const Promotions& promotions) {
  root.addComponent<PromoController>().adsList = promotions.games;
  engine::GameObject& defaultsObject = addChild(root, "PromoData");
  auto& defaults = defaultsObject.addComponent<PromoData>();
  for (const Promotion& promotion : promotions.promotions) {
    // Each promotion gets a child object of its own to hold its entry; the list is given only the
    // entry's address.
    auto& entry = addChild(defaultsObject, "Promo" + std::to_string(promotion.Id))
                      .addComponent<PromoDataScript>();
    entry.Id = promotion.Id;
    entry.gameLink = storeDetailsPage(promotion.BundleId);
    entry.isPromoClicked = false;
    defaults.PromoListList.emplace_back(&entry);
  }
  root.addComponent<PromoDataController>().defaultPlayerDataObject = &defaultsObject;
}

}  // namespace

Promotions Promotions::parse(std::string_view json, const std::string& file) {
  nlohmann::json document = parseJson(json, file);
  JsonFields root(file, document);
  root.onlyKeys({"games", "promotions"});
  Promotions result;
  // An empty catalogue is allowed: the panel and the buttons then show nothing.
  for (std::size_t i = 0; i < root.array("games").size(); ++i) {
    JsonFields entry = root.element("games", i);
    AdsList game = readGame(entry);
    // Only the BundleId has to be unique, so two games may share a name. It is the key a promotion
    // finds its game by.
    for (const AdsList& earlier : result.games) {
      if (earlier.BundleId == game.BundleId) entry.fail("BundleId", "is listed twice");
    }
    result.games.push_back(std::move(game));
  }
  // Runs after the loop over the games, since readPromotion looks each BundleId up in the finished
  // list.
  for (std::size_t i = 0; i < root.array("promotions").size(); ++i) {
    result.promotions.push_back(
        readPromotion(root.element("promotions", i), static_cast<int>(i) + 1, result.games));
  }
  return result;
}

Promotions Promotions::embedded() {
  return parse(engine::embeddedFile("promotions.json"), "data/promotions.json");
}

std::vector<std::string> Promotions::pictures() const {
  std::vector<std::string> pictures;
  for (const Promotion& promotion : promotions) pictures.push_back(promotion.Picture);
  return pictures;
}

engine::Prefab Promotions::prefab() const {
  // The lambda owns its copy, so the prefab stays usable after this object is gone or changed.
  return engine::Prefab(
      "Promotions", [promotions = *this](engine::GameObject& root) { build(root, promotions); });
}

}  // namespace game::content
