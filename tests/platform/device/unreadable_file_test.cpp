/*
 * Checks that keepUnreadableFile moves a bad file to a free name beside it, logs the reason and
 * the new place, and reports by its result whether the move worked. Copies kept earlier are not
 * replaced: a taken name leads to the next numbered one.
 */
#include "platform/device/unreadable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testkit/world.h"

namespace {

namespace fs = std::filesystem;
using engine::testkit::World;

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(UnreadableFileTest, EveryUnreadableVersionIsKeptAndNoKeptCopyReplaced) {
  World world;
  const fs::path file = world.dataDir() / "GameState.Gd";
  const std::string base = file.string() + ".unreadable";
  // Takes the .1 name in advance. "first" then gets the plain .unreadable name, "second" has to
  // skip to .2, and "third" goes to .3.
  writeText(base + ".1", "kept long ago");
  for (const char* version : {"first", "second", "third"}) {
    writeText(file, version);
    EXPECT_TRUE(engine::keepUnreadableFile(file, "bad header"));
    // The file is moved, not copied, which leaves its name free for a fresh one.
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(readText(base), "first");
  EXPECT_EQ(readText(base + ".1"), "kept long ago");
  EXPECT_EQ(readText(base + ".2"), "second");
  EXPECT_EQ(readText(base + ".3"), "third");
  ASSERT_EQ(world.logLines().size(), 3u);
  EXPECT_NE(world.logLines()[2].find("(bad header); kept it as " + base + ".3"), std::string::npos)
      << world.logLines()[2];
}

TEST(UnreadableFileTest, ALinkIsMovedItselfAndAFailedMoveIsSaid) {
  World world;
  const fs::path file = world.dataDir() / "prefs.json";
  const fs::path elsewhere = world.dataDir() / "elsewhere";
  writeText(elsewhere, "not ours to move");
  fs::create_symlink(elsewhere, file);
  EXPECT_TRUE(engine::keepUnreadableFile(file, "not valid JSON"));
  // is_symlink doesn't follow the link, so this shows that the link itself was renamed while its
  // target kept its place and text.
  EXPECT_TRUE(fs::is_symlink(file.string() + ".unreadable"));
  EXPECT_EQ(readText(elsewhere), "not ours to move");

  // The directory "no" doesn't exist, so the rename fails and the log has to carry the system's
  // own reason.
  EXPECT_FALSE(engine::keepUnreadableFile(world.dataDir() / "no" / "file", "gone"));
  EXPECT_TRUE(world.logContains("could not move it aside (No such file or directory)"));
}

}  // namespace
