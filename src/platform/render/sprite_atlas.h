#pragma once
// The pictures of the widgets, painted at start-up into one RGBA picture (the renderer
// uploads it as one texture): an icon for each button sprite, a plain tinted picture for
// each backdrop and bar. The scenes name sprites by id; the atlas answers with a tile.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/png_file.h"

namespace engine {

struct SpriteTile {
  enum class Kind {
    Icon,     // a square picture with its own round backdrop: drawn square, centred
    Picture,  // a backdrop or a bar: stretched over the whole rectangle
  };
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  Kind kind = Kind::Picture;
  glm::vec4 tint{1.0f};  // families share a tile and tell their members apart by it
};

class SpriteAtlas {
 public:
  static constexpr int kTileSize = 96;  // pixels of one tile, its padding included
  static constexpr int kColumns = 10;

  SpriteAtlas();

  const RgbaPicture& picture() const { return picture_; }

  // The tile of an id: its own, else its family's ("promo/icon/<game>" and the like), else
  // the neutral tile, with one warning per unknown id.
  SpriteTile tile(const std::string& sprite) const;
  // Whether the id has a tile of its own or of its family.
  bool knows(std::string_view sprite) const;

  // Every id with a tile of its own, and the prefixes of the families.
  static std::vector<std::string> spriteIds();
  static std::vector<std::string> familyPrefixes();

 private:
  SpriteTile tileAt(int index, SpriteTile::Kind kind, glm::vec4 tint = glm::vec4(1.0f)) const;

  RgbaPicture picture_;
  std::map<std::string, int, std::less<>> index_;  // the tile of each id with its own
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
