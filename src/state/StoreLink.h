#pragma once
#include <string>
#include <string_view>

namespace game {

// The store's details page of a package: <store address>/store/apps/details?id=<package>.
// The package id is percent-encoded so a catalogue entry cannot change the link's shape.
std::string storeDetailsPage(std::string_view packageId);

}  // namespace game
