/*
 * Checks that a navigation mesh baked once is kept on disk and reused. Each test builds the same
 * small scene one or more times, each time in a new World, and reads the bake count to tell a
 * loaded mesh (0) from a baked one (1). Between runs the tests damage, replace or outdate the
 * cache file, then expect a warning or a new file and a working mesh either way. The runs share
 * just the folder on disk, so a run's World has to end before the next one starts.
 */
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/testkit/world.h"

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavMeshSource;
using engine::testkit::World;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<char>;
// The cache file's own header before the Detour tile.
constexpr std::size_t kFileHeader = 40;

// A floor with a crate on it, the mesh kept in a cache folder that outlives the worlds.
class NavCache : public ::testing::Test {
 protected:
  // Runs after the test body's worlds are gone, and also when an ASSERT leaves the body early.
  // remove_all accepts a folder that was never created.
  void TearDown() override { fs::remove_all(folder); }

  // One run of the game: a fresh engine that lays the scene out and builds its mesh.
  struct Run {
    explicit Run(const fs::path& folder, glm::vec3 crateAt = {4, 1, 0}) {
      world.scene().createObject("Floor").addComponent<NavMeshSource>(NavGeometry::plane(30, 30));
      engine::GameObject& crate = world.scene().createObject("Crate");
      crate.transform().setPosition(crateAt);
      crate.addComponent<NavMeshSource>(glm::vec3{4, 2, 4}, glm::vec3{}, true);
      // Has to come before build(), which is the call that looks for the file and writes a new
      // one.
      mesh().setCache({.directory = folder / "cache", .name = "test"});
      built = mesh().build();
    }
    // Every run reaches the mesh through the same static accessor, so two runs alive at once would
    // not have separate meshes to compare.
    NavMesh& mesh() { return NavMesh::get(); }
    // Matches part of a log message. If that wording changes, this has to change with it, or the
    // checks that expect no refusal would pass without testing anything.
    bool refused() const { return world.logContains("baking the navigation mesh again"); }

    World world;
    bool built = false;
  };

  std::vector<fs::path> files() const {
    std::vector<fs::path> found;
    // directory_iterator throws on a missing folder, so a cache that was never written counts as
    // no files.
    if (!fs::exists(folder / "cache")) return found;
    for (const auto& entry : fs::directory_iterator(folder / "cache"))
      found.push_back(entry.path());
    return found;
  }
  fs::path onlyFile() const {
    std::vector<fs::path> found = files();
    EXPECT_EQ(found.size(), 1u);
    // EXPECT_EQ records a failure but carries on, so an empty list still gets here, and front() on
    // it would be undefined.
    return found.empty() ? fs::path() : found.front();
  }
  static Bytes read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write(const fs::path& file, const Bytes& bytes) {
    // Truncating matters for the shortened cases: the old tail must not survive behind the new
    // bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
  }

  // The test's name, which for the damage cases includes the parameter's name, keeps one test from
  // finding another's cache.
  fs::path folder =
      fs::temp_directory_path() /
      ("mw-navcache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(NavCache, ASecondRunLoadsTheBakeAndBakesNothing) {
  // Copied out of the first run, because that run's world is gone by the time the second is
  // compared with it.
  int polygons = 0;
  {
    Run first(folder);
    ASSERT_TRUE(first.built);
    EXPECT_EQ(first.mesh().bakeCount(), 1);
    polygons = first.mesh().polygonCount();
    // A rebuild in the same run finds its own file too.
    first.mesh().markDirty();
    EXPECT_TRUE(first.mesh().build());
    EXPECT_EQ(first.mesh().bakeCount(), 1);
  }
  // Called for its check alone: two builds of the same geometry must have left one file, not two.
  onlyFile();
  Run second(folder);
  ASSERT_TRUE(second.built);
  EXPECT_EQ(second.mesh().bakeCount(), 0);
  EXPECT_FALSE(second.refused());
  EXPECT_EQ(second.mesh().polygonCount(), polygons);
  // The loaded mesh answers queries: the way past the crate goes round it.
  engine::NavMeshPath path = second.mesh().calculatePath({-10, 0, 0}, {12, 0, 0});
  ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
  // The straight line along z = 0 crosses the crate at x = 4. A path with just its start and end
  // would have two corners, so more than two means it bends.
  EXPECT_GT(path.corners.size(), 2u);
}

struct Damage {
  // Doubles as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(Bytes&)> apply;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Damage.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// NavCache already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class DamagedCache : public NavCache, public ::testing::WithParamInterface<Damage> {};

// Three runs share one folder: the first writes the file, the second must refuse the damaged copy
// and bake, and the third must load what the second wrote.
TEST_P(DamagedCache, IsRefusedWithAWarningAndBakedAgain) {
  int polygons = 0;
  fs::path file;
  {
    Run first(folder);
    polygons = first.mesh().polygonCount();
    file = onlyFile();
  }
  Bytes bytes = read(file);
  GetParam().apply(bytes);
  write(file, bytes);

  {
    Run second(folder);
    ASSERT_TRUE(second.built);
    EXPECT_TRUE(second.refused());
    EXPECT_EQ(second.mesh().bakeCount(), 1);
    EXPECT_EQ(second.mesh().polygonCount(), polygons);
  }
  // The rebake replaced the bad file with a good one.
  Run third(folder);
  EXPECT_EQ(third.mesh().bakeCount(), 0);
}

// The XOR edits change their byte whatever it held. Offset 16 lies inside the 40-byte file header,
// while the middle of the file lies in the tile, since Detour's own header alone puts the midpoint
// past byte 40. The last case keeps the length, so a size check alone cannot catch it.
INSTANTIATE_TEST_SUITE_P(
    Navigation, DamagedCache,
    ::testing::Values(Damage{"Empty", [](Bytes& b) { b.clear(); }},
                      Damage{"HeaderOnly", [](Bytes& b) { b.resize(kFileHeader); }},
                      Damage{"Truncated", [](Bytes& b) { b.resize(b.size() - 7); }},
                      Damage{"Padded", [](Bytes& b) { b.push_back(0); }},
                      Damage{"OtherKey", [](Bytes& b) { b[16] ^= 1; }},
                      Damage{"NotOurs", [](Bytes& b) { b[0] = 'X'; }},
                      Damage{"FlippedTileByte", [](Bytes& b) { b[b.size() / 2] ^= 0x40; }},
                      Damage{"GarbageOfTheRightSize",
                             [](Bytes& b) { std::fill(b.begin(), b.end(), '\x5a'); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A tile whose framing is sound (a file with a forged checksum) is still checked before
// Detour sees it: an index outside its array would be read as memory.
TEST_F(NavCache, ATileWithAnIndexOutsideItsArraysIsRefused) {
  fs::path file;
  {
    Run first(folder);
    file = onlyFile();
  }
  Bytes bytes = read(file);
  std::vector<unsigned char> tile(bytes.begin() + kFileHeader, bytes.end());
  // The untouched tile has to pass first, so that the messages below can be put down to the edits.
  ASSERT_EQ(engine::checkDetourTile(tile.data(), tile.size()), "");
  // Copied out with memcpy, as a byte buffer gives no promise of alignment for these structs.
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  // Offset of the first polygon: the header rounded up to a multiple of 4, then three floats per
  // vertex. A 100-byte header stays 100, so with 10 vertices the polygons start at 100 + 120 =
  // 220.
  const std::size_t polys = ((sizeof(dtMeshHeader) + 3) & ~std::size_t{3}) +
                            sizeof(float) * 3 * static_cast<std::size_t>(header.vertCount);
  dtPoly poly;
  std::memcpy(&poly, tile.data() + polys, sizeof poly);
  // Valid indices end at vertCount - 1, so this one points past the vertex array.
  poly.verts[1] = static_cast<unsigned short>(header.vertCount + 5);
  std::memcpy(tile.data() + polys, &poly, sizeof poly);
  EXPECT_EQ(engine::checkDetourTile(tile.data(), tile.size()),
            "a polygon corner outside the vertices");
  // The bad corner is still in the tile, yet the size is what gets reported: the length is
  // compared before the polygons are looked at.
  EXPECT_EQ(engine::checkDetourTile(tile.data(), tile.size() - 4),
            "the tile's size does not match its header");
  // Ten bytes cannot hold a header, so this must be caught before any header field is read.
  EXPECT_EQ(engine::checkDetourTile(tile.data(), 10), "truncated: no tile header");
}

TEST_F(NavCache, AnUnreadableFileIsRefusedAndTheMeshBakedInMemory) {
  fs::path file;
  {
    Run first(folder);
    file = onlyFile();
  }
  fs::remove(file);
  // The same geometry leads to the same file name, so the second run meets this folder both when
  // it reads and when it writes.
  fs::create_directory(file);  // nothing can read or replace a folder
  Run second(folder);
  ASSERT_TRUE(second.built);
  EXPECT_TRUE(second.world.logContains("unreadable"));
  EXPECT_TRUE(second.world.logContains("could not be written"));
  // Neither failure stops the build: the mesh is baked once and used from memory.
  EXPECT_EQ(second.mesh().bakeCount(), 1);
}

TEST_F(NavCache, ChangedGeometryGetsANewKeyAndReplacesTheOldFile) {
  fs::path before;
  {
    Run first(folder);
    before = onlyFile();
  }
  Run moved(folder, {-6, 1, 3});
  EXPECT_EQ(moved.mesh().bakeCount(), 1);
  EXPECT_FALSE(moved.refused()) << "another key is a new file, not a bad one";
  // Also proves the old file was removed, since onlyFile() fails if two are left.
  fs::path after = onlyFile();
  EXPECT_NE(after, before);
  EXPECT_FALSE(fs::exists(before));
}

}  // namespace
