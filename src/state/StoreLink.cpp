/*
 * Joins the configured store address, a fixed path and the escaped package id into one link.
 */
#include "state/StoreLink.h"

#include <cctype>
#include <cstdio>

#include "platform/device/settings.h"

namespace game {
namespace {
std::string percentEncode(std::string_view text) {
  std::string encoded;
  // Unsigned because isalnum is undefined for negative values other than EOF, and so that byte
  // 0xC3 prints as two digits, %C3.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}
}  // namespace

std::string storeDetailsPage(std::string_view packageId) {
  return engine::Settings::getString("store.address") +
         "/store/apps/details?id=" + percentEncode(packageId);
}

}  // namespace game
