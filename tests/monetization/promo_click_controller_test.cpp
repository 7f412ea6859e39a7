// The promotion image over the real promotion data file: what it shows, what a tap
// remembers, and the entries it cannot show.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "content/PromoWidgets.h"
#include "content/builders/Widgets.h"
#include "monetization/EngineAnalyticsScript.h"
#include "monetization/PromoClickController.h"
#include "monetization/PromoDataController.h"
#include "platform/core/random.h"
#include "platform/testkit/world.h"
#include "promo_rig.h"
#include "state/SaveCodec.h"

using engine::testkit::World;
using game::PromoClickController;
using game::PromoDataController;
using game::PromoDataSerializeableScript;
using Entries = std::vector<PromoDataSerializeableScript>;

namespace {

// Ids count from 1 while the vector counts from 0: an entry with id 2 shows "card/2", the element
// at index 1. With three pictures, the ids that can be shown are 1 to 3.
const std::vector<std::string> kPictures{"card/1", "card/2", "card/3"};

// Without a link the entry gets one made from its id, ending in "game2" for id 2. Passing nullopt
// gives the same default, so this helper cannot make an entry that has no link.
PromoDataSerializeableScript entry(int id, bool clicked = false,
                                   std::optional<std::string> link = std::nullopt) {
  return {id, link ? link : "https://store.example/game" + std::to_string(id), clicked};
}

// Kept apart from the gtest fixture so that the table test can build a fresh one for each case.
struct PromoImage {
  // The promotion data owner with these saved entries, and the image placed in a menu.
  PromoClickController& place(const Entries& entries) {
    world.scene().createObject("Analytics").addComponent<game::EngineAnalyticsScript>();
    // An empty game catalogue is enough here; the object is needed for the PromoDataController
    // that data() reaches through Instance.
    mwtest::promotionsWith({});
    // Added before the image is placed, because the image makes its choice while being placed and
    // tests look at it right after.
    for (const auto& e : entries) data().playerData.PromoListList.add(e);
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& canvas = game::content::addCanvas(world.scene(), "Canvas");
    return game::content::addPromoImage(canvas, "PromoSlot", {900, 40, 300, 160}, kPictures);
  }
  PromoDataController& data() { return *PromoDataController::Instance; }
  // Decodes what is on disk, not what the controller holds, so a click that was marked but never
  // saved would be noticed.
  game::PromoDataSrialized savedFile() const {
    std::ifstream in(world.dataDir() / "Promodata.Gd", std::ios::binary);
    return game::decodePromo(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>()));
  }
  bool imageShown() { return world.find("Canvas/PromoSlot/Image")->activeSelf(); }

  World world;
};

class PromoImageTest : public ::testing::Test, public PromoImage {};

TEST_F(PromoImageTest, OfOneClickedAndOneNotItShowsTheOtherUnlessEveryDrawMisses) {
  PromoClickController& image = place({entry(1, true), entry(2)});
  int hidden = 0;
  // Eight draws from two entries all hit the clicked one with a chance of 1 in 256, so about 12 of
  // the 3000 seeds should hide the image.
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    // What the image's eight draws will be, replayed from the same seed.
    engine::Random::seed(seed);
    // Index 0 is the clicked entry. The replay holds only while it uses the same range and the
    // same number of draws as the image does.
    bool allClicked = true;
    for (int draw = 0; draw < 8; ++draw)
      allClicked = allClicked && engine::Random::range(0, 2) == 0;
    // The replay has used up its draws, so the same seed is set again for the image to get the
    // same eight.
    engine::Random::seed(seed);
    image.refreshPromoData();
    ASSERT_EQ(imageShown(), !allClicked) << "seed " << seed;
    if (allClicked) {
      ++hidden;
      // Id 0 stands for no promotion shown; ids with a picture start at 1.
      EXPECT_EQ(image.promo.Id, 0);
    } else {
      EXPECT_EQ(image.promo.Id, 2);
      EXPECT_EQ(image.promoImage->sprite(), "card/2");
    }
  }
  EXPECT_GT(hidden, 0);  // the bound was met, and only ever ended in a hidden image
}

TEST_F(PromoImageTest, ATapMarksEveryEntryOfThatIdSavesTheFileAndOpensTheLink) {
  PromoClickController& image = place({entry(1), entry(1), entry(2, true)});
  // The third entry is already clicked, and all eight draws would hit it once in 3^8 = 6561 tries.
  // The test needs a shown image, so it stops here if that happens.
  ASSERT_TRUE(imageShown());
  ASSERT_EQ(image.promo.Id, 1);
  world.click("Canvas/PromoSlot/Image");

  const auto& saved = data().playerData.PromoListList;
  // Both entries with id 1 are marked though only one was drawn. Otherwise the same promotion
  // could come back through its twin.
  EXPECT_TRUE(saved[0].isPromoClicked);
  EXPECT_TRUE(saved[1].isPromoClicked);
  EXPECT_EQ(savedFile(), data().playerData);  // the file was written with the click
  EXPECT_EQ(mwtest::openedUrls(), std::vector<std::string>{"https://store.example/game1"});
  EXPECT_EQ(engine::Analytics::eventsNamed("PromoClicked").size(), 1u);
  EXPECT_FALSE(imageShown());  // all clicked now: hidden for good
  image.PromoteGame();         // nothing shown, nothing to promote
  EXPECT_EQ(mwtest::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Analytics::eventsNamed("PromoClicked").size(), 1u);
}

TEST_F(PromoImageTest, ALinkThatIsNoWebPageIsRememberedButNotOpened) {
  // With a single entry that is not clicked, each draw lands on it.
  PromoClickController& image = place({entry(3, false, "file:///etc/passwd")});
  ASSERT_EQ(image.promo.Id, 3);
  image.PromoteGame();
  EXPECT_TRUE(mwtest::openedUrls().empty());
  EXPECT_TRUE(world.logContains("promotion 3 has no web link"));
  // The click counts even though no page was opened, so the entry will not be offered again.
  EXPECT_TRUE(savedFile().PromoListList[0].isPromoClicked);
}

TEST(PromoImageCasesTest, WhatItCannotShowHidesTheImage) {
  struct Case {
    const char* name;
    Entries entries;
    // An empty or fully clicked list is an ordinary state and stays silent. Ids 0, -4 and 4 lie
    // outside the pictures 1 to 3 and are logged.
    bool warns;  // a saved entry it cannot picture
  };
  const Case cases[] = {
      {"no saved entries", {}, false},
      {"every entry clicked", {entry(1, true), entry(2, true)}, false},
      {"an id below 1", {entry(0)}, true},
      {"a negative id", {entry(-4)}, true},
      {"an id past the pictures", {entry(4)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PromoImage f;
    PromoClickController& image = f.place(c.entries);
    EXPECT_FALSE(f.imageShown());
    EXPECT_EQ(image.promo.Id, 0);
    EXPECT_EQ(f.world.logContains("has no picture"), c.warns);
    // Called directly, since a hidden image cannot be tapped. With id 0 it must neither open a
    // page nor send an event.
    image.PromoteGame();
    EXPECT_TRUE(mwtest::openedUrls().empty());
    EXPECT_TRUE(engine::Analytics::eventsNamed("PromoClicked").empty());
  }
}

}  // namespace
