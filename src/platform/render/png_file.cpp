/*
 * Encodes RGBA pictures to PNG files and decodes them again through the stb image libraries.
 * Writing builds the whole PNG in memory and only then hands it to the atomic file write, so a
 * failed encoding touches no file. Reading takes the opposite path: file bytes, decoded pixels,
 * then a copy the picture owns. A std::system_error from the file calls becomes the failure result
 * instead of reaching the caller.
 */
#include "platform/render/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <system_error>

#include "platform/core/debug.h"
#include "platform/device/atomic_file.h"

namespace engine {
namespace {

// The encoder's write callback: `context` is the byte vector writePng passes, and each call adds
// its piece at the end, so the pieces stay in order.
void append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* from = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

}  // namespace

// Nothing checks the range, so x and y must lie inside the picture. In a picture 10 wide, (3, 2)
// starts at byte (2 * 10 + 3) * 4 = 92.
glm::u8vec4 RgbaPicture::at(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

bool writePng(const std::filesystem::path& path, const RgbaPicture& picture) {
  std::vector<std::uint8_t> bytes;
  // The size comparison must come before the encoder, which gets a bare pointer and would read
  // past a short buffer.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 4 ||
      !stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4,
                              picture.pixels.data(), picture.width * 4)) {
    Debug::logWarning("Screenshot " + path.string() + " not written: no picture to encode");
    return false;
  }
  try {
    writeFileAtomically(path, bytes);
  } catch (const std::system_error& e) {
    Debug::logWarning("Screenshot " + path.string() + " not written: " + e.what());
    return false;
  }
  return true;
}

std::optional<RgbaPicture> readPng(const std::filesystem::path& path) {
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = readFileBytes(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  // The decoder takes its length as an int, so a larger file is turned away before the cast.
  if (!bytes || bytes->size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which is why `channels` goes unread and the
  // copy below counts four bytes a pixel.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height,
                            &channels, 4),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  RgbaPicture picture{width, height, {}};
  picture.pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
  return picture;
}

}  // namespace engine
