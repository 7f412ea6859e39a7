#pragma once
#include "content/Promotions.h"
#include "content/menu/GarageArea.h"
#include "content/menu/MainMenuArea.h"

namespace game::content {

// The coin grants and the small pop-ups: the store (Canvas/Store, opened by
// Canvas/MainMenu/Store, with Gold1 and Gold2) and its CoinsPurchased confirmation
// (Amount, Okay); Congrats and LevelUp with their Claim buttons; FreeGold's Watch, whose
// video pays through the garage's free coins; MoreGames with one button per promoted
// game (Game1 ...); the rating prompt Canvas/RateUs (Enjoy/Yes, Rate/Rate, Rate/Never,
// Rate/Close); and the notices LevelUnlock, NoVideo, ViewingAd, AdsPurchased and
// NoInternet. Every pop-up the player can dismiss has a Close.
void buildGrants(const Menu& menu, const Garage& garage, const Promotions& promotions);

}  // namespace game::content
