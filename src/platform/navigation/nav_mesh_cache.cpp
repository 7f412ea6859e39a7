/*
 * Keeps a baked Detour tile on disk so the bake can be skipped while its input stays the same.
 * navBakeKey() hashes the input and settings, and the hash goes into both the file name and the
 * header. Loading compares header, key, size and checksum, then walks the tile's own arrays,
 * because Detour follows the indices in them unchecked; a file that fails is reported and yields
 * nullopt. Storing copies the tile's bytes behind a header and, once that is written, removes the
 * slot's files for other keys.
 */
#include "platform/navigation/nav_mesh_cache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <array>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/core/errors.h"
#include "platform/device/atomic_file.h"

namespace engine {
namespace {

constexpr std::array<char, 8> kMagic{'M', 'W', 'N', 'A', 'V', 'C', 'A', 'C'};
// Also part of the key. Raise it when the header's layout or the bake's fixed numbers change, such
// as the merge area or the simplification error: those numbers are not hashed, so files baked with
// the old ones would still match.
constexpr std::uint32_t kFormat = 1;

// What precedes the tile data in a cache file.
struct FileHeader {
  // The header goes to disk as raw memory: 8 + 4 + 4 + 8 + 8 + 8 = 40 bytes, ordered so that no
  // padding falls between the fields.
  std::array<char, 8> magic = kMagic;
  std::uint32_t format = kFormat;
  std::int32_t polygonCount = 0;
  std::uint64_t key = 0;
  std::uint64_t dataSize = 0;
  std::uint64_t checksum = 0;  // of the tile data
};

// FNV-1a, 64 bits: plenty to tell one map's geometry from another's.
class Hash {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ULL;
  }
  template <class T>
  void value(const T& v) {
    // Hashes the object's bytes as they lie in memory, so T must have no padding, whose contents
    // are not fixed.
    bytes(&v, sizeof v);
  }
  template <class T>
  void list(const std::vector<T>& values) {
    // The length goes in first so that boundaries count: the lists {1, 2}, {3} and {1}, {2, 3}
    // hold the same elements in the same order but are fed in differently.
    value(values.size());
    if (!values.empty()) bytes(values.data(), values.size() * sizeof(T));
  }
  std::uint64_t result() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

std::uint64_t checksum(const unsigned char* data, std::size_t size) {
  Hash hash;
  hash.bytes(data, size);
  return hash.result();
}

std::string hex(std::uint64_t key) {
  static const char* digits = "0123456789abcdef";
  std::string out(16, '0');
  // Fills from the right, four bits a digit, so key 0x2a gives 000000000000002a.
  // storeCachedNavMesh() relies on the fixed 16 digits when it looks for old files.
  for (int i = 15; i >= 0; --i, key >>= 4) out[static_cast<std::size_t>(i)] = digits[key & 15];
  return out;
}

std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// The tile's byte size as Detour lays it out from the header's counts.
std::size_t tileSize(const dtMeshHeader& h) {
  // checkCounts() has to pass first: a negative count would turn into a huge size_t here.
  auto n = [](int count) { return static_cast<std::size_t>(count); };
  return align4(sizeof(dtMeshHeader)) + align4(sizeof(float) * 3 * n(h.vertCount)) +
         align4(sizeof(dtPoly) * n(h.polyCount)) + align4(sizeof(dtLink) * n(h.maxLinkCount)) +
         align4(sizeof(dtPolyDetail) * n(h.detailMeshCount)) +
         align4(sizeof(float) * 3 * n(h.detailVertCount)) + align4(4 * n(h.detailTriCount)) +
         align4(sizeof(dtBVNode) * n(h.bvNodeCount)) +
         align4(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
}

// A view of the tile's arrays in Detour's order, read only where the sizes allow.
struct TileView {
  dtMeshHeader header;
  std::vector<float> verts;
  std::vector<dtPoly> polys;
  std::vector<dtPolyDetail> details;
  std::vector<float> detailVerts;
  std::vector<unsigned char> detailTris;
  std::vector<dtBVNode> nodes;

  TileView(const unsigned char* data, const dtMeshHeader& h) : header(h) {
    auto n = [](int count) { return static_cast<std::size_t>(count); };
    // Needs a size already matched by tileSize(), as nothing here tests for the end of data. The
    // steps of the offset must follow the same order and alignment as that function.
    std::size_t at = align4(sizeof(dtMeshHeader));
    verts = read<float>(data, at, 3 * n(h.vertCount));
    at += align4(sizeof(float) * 3 * n(h.vertCount));
    polys = read<dtPoly>(data, at, n(h.polyCount));
    // The link array is stepped over unread, since Detour builds its links anew when the tile is
    // added.
    at += align4(sizeof(dtPoly) * n(h.polyCount)) + align4(sizeof(dtLink) * n(h.maxLinkCount));
    details = read<dtPolyDetail>(data, at, n(h.detailMeshCount));
    at += align4(sizeof(dtPolyDetail) * n(h.detailMeshCount));
    detailVerts = read<float>(data, at, 3 * n(h.detailVertCount));
    at += align4(sizeof(float) * 3 * n(h.detailVertCount));
    detailTris = read<unsigned char>(data, at, 4 * n(h.detailTriCount));
    at += align4(4 * n(h.detailTriCount));
    nodes = read<dtBVNode>(data, at, n(h.bvNodeCount));
  }

  template <class T>
  static std::vector<T> read(const unsigned char* data, std::size_t at, std::size_t count) {
    std::vector<T> out(count);
    if (count) std::memcpy(out.data(), data + at, count * sizeof(T));
    return out;
  }
};

std::string checkCounts(const dtMeshHeader& h) {
  if (h.magic != DT_NAVMESH_MAGIC) return "not Detour tile data";
  if (h.version != DT_NAVMESH_VERSION) return "Detour tile version " + std::to_string(h.version);
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                    h.detailTriCount, h.bvNodeCount, h.offMeshConCount}) {
    if (count < 0 || count > (1 << 24)) return "a count in the tile header is out of range";
  }
  // A bake adds no off-mesh connections, so the first off-mesh index equals the polygon count.
  if (h.polyCount == 0 || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount) {
    return "the tile's polygons are not the ones a bake makes";
  }
  if (h.detailMeshCount != h.polyCount) return "the detail meshes do not match the polygons";
  // Detour ends the link list at maxLinkCount - 1.
  if (h.maxLinkCount < 1) return "the tile has no room for links";
  // Far beyond any map, distances overflow inside Detour's queries.
  constexpr float kFar = 1.0e5f;
  for (int i = 0; i < 3; ++i) {
    // Written as a negated conjunction so that NaN is refused too, since each of these comparisons
    // is false for it.
    if (!(h.bmin[i] >= -kFar && h.bmax[i] <= kFar && h.bmin[i] <= h.bmax[i])) {
      return "the tile's bounds are not a box on a map";
    }
  }
  // Only x and z need an extent; a level floor may have a box of zero height.
  if (h.bmax[0] - h.bmin[0] <= 0.0f || h.bmax[2] - h.bmin[2] <= 0.0f) return "the tile is flat";
  if (!std::isfinite(h.bvQuantFactor) || !std::isfinite(h.walkableHeight) ||
      !std::isfinite(h.walkableRadius) || !std::isfinite(h.walkableClimb)) {
    return "a setting in the tile header is not a number";
  }
  return {};
}

// Every point is a number near the tile's box: queries measure distances to them, and a
// NaN leaves Detour without a nearest edge.
std::string checkVertices(const TileView& t) {
  const dtMeshHeader& h = t.header;
  constexpr float kSlack = 10.0f;
  for (const std::vector<float>* list : {&t.verts, &t.detailVerts}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const float v = (*list)[i];
      // Coordinates run x, y, z, so entry 7 has axis 1. With a box from 0 to 5 in y, it may lie
      // between -10 and 15.
      const std::size_t axis = i % 3;
      if (!std::isfinite(v) || v < h.bmin[axis] - kSlack || v > h.bmax[axis] + kSlack) {
        return "a vertex outside the tile's box";
      }
    }
  }
  return {};
}

std::string checkPolygons(const TileView& t) {
  for (const dtPoly& poly : t.polys) {
    // Comes before the corner loop, which indexes the fixed-size verts and neis arrays up to this
    // count.
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) {
      return "a polygon with " + std::to_string(poly.vertCount) + " corners";
    }
    // An off-mesh polygon would send Detour to connections the tile does not have.
    if (poly.getType() != DT_POLYTYPE_GROUND) return "a polygon that is not ground";
    for (int k = 0; k < poly.vertCount; ++k) {
      if (poly.verts[k] >= t.header.vertCount) return "a polygon corner outside the vertices";
      const unsigned short nei = poly.neis[k];
      // 0 marks a border edge and DT_EXT_LINK a link to another tile; other values are a polygon
      // index plus one. With 10 polygons, 10 means index 9 and passes, while 11 is refused.
      if (nei != 0 && !(nei & DT_EXT_LINK) && nei - 1 >= t.header.polyCount) {
        return "a polygon neighbour outside the polygons";
      }
    }
  }
  return {};
}

// Polygon i's detail mesh: inside its arrays, real triangles, and an outline (the
// nearest point on a polygon from outside it is found on its boundary edges).
std::string checkDetailMesh(const TileView& t, std::size_t i) {
  const dtPolyDetail& d = t.details[i];
  const int corners = t.polys[i].vertCount;
  if (d.triCount == 0) return "a polygon without detail triangles";
  if (std::size_t{d.vertBase} + d.vertCount > static_cast<std::size_t>(t.header.detailVertCount) ||
      std::size_t{d.triBase} + d.triCount > static_cast<std::size_t>(t.header.detailTriCount)) {
    return "a detail mesh outside its arrays";
  }
  bool outlined = false;
  for (std::size_t tri = d.triBase; tri < std::size_t{d.triBase} + d.triCount; ++tri) {
    const unsigned char* corner = &t.detailTris[tri * 4];
    for (int k = 0; k < 3; ++k) {
      // Indices below corners name the polygon's own vertices, the rest the detail mesh's extra
      // ones: 4 corners and 2 extra vertices allow 0 to 5.
      if (corner[k] >= corners + d.vertCount) return "a detail triangle corner outside its mesh";
    }
    if (corner[0] == corner[1] || corner[1] == corner[2] || corner[0] == corner[2]) {
      return "a detail triangle with two corners in one place";
    }
    for (int edge = 0; edge < 3; ++edge) {
      if (dtGetDetailTriEdgeFlags(corner[3], edge) & DT_DETAIL_EDGE_BOUNDARY) outlined = true;
    }
  }
  return outlined ? std::string() : "a polygon whose detail mesh has no outline";
}

std::string checkDetails(const TileView& t) {
  for (std::size_t i = 0; i < t.details.size(); ++i) {
    if (std::string why = checkDetailMesh(t, i); !why.empty()) return why;
  }
  return {};
}

std::string checkTree(const TileView& t) {
  for (const dtBVNode& node : t.nodes) {
    // A leaf holds a polygon index; an inner node holds, negated, how many nodes to skip when its
    // box is missed. With 6 nodes, -6 skips the whole tree and passes, while -7 is refused.
    if (node.i >= 0 ? node.i >= t.header.polyCount : node.i < -t.header.bvNodeCount) {
      return "a bounding-volume node outside the tree";
    }
  }
  return {};
}

void refuse(const std::filesystem::path& file, const std::string& why) {
  refuseData(file.string(), why, "baking the navigation mesh again");
}

std::optional<std::vector<std::uint8_t>> readCache(const std::filesystem::path& file) {
  try {
    return readFileBytes(file);
  } catch (const std::system_error& e) {
    refuse(file, std::string("unreadable: ") + e.what());
    return std::nullopt;
  }
}

// Why the file's bytes are not the mesh for key (empty when they are).
std::string checkFile(const std::vector<std::uint8_t>& bytes, std::uint64_t key,
                      FileHeader& header) {
  // Rules out wrap-round in the size subtraction below. The cheap tests run before the checksum
  // and the tile walk. The header may be filled even for a refused file, so callers use it only
  // when the returned string is empty.
  if (bytes.size() < sizeof(FileHeader)) return "truncated: no header";
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != kMagic || header.format != kFormat) return "not a navigation cache file";
  if (header.key != key) return "made for another key";
  if (header.dataSize != bytes.size() - sizeof(FileHeader)) return "truncated or padded";
  const unsigned char* data = bytes.data() + sizeof(FileHeader);
  if (checksum(data, header.dataSize) != header.checksum) return "its checksum does not match";
  if (std::string why = checkDetourTile(data, header.dataSize); !why.empty()) return why;
  dtMeshHeader tile;
  std::memcpy(&tile, data, sizeof tile);
  if (tile.polyCount != header.polygonCount) return "its polygon count does not match its tile";
  return {};
}

}  // namespace

std::uint64_t navBakeKey(const NavBakeInput& input, const NavMeshSettings& s) {
  Hash hash;
  hash.value(kFormat);
  hash.value(DT_NAVMESH_VERSION);
  hash.list(input.vertices);
  hash.list(input.walkableIndices);
  hash.list(input.obstacleIndices);
  hash.value(input.carves.size());
  for (const auto& carve : input.carves) hash.list(carve);
  // Fields are hashed one by one, so padding in the struct stays out. A new setting that affects
  // the bake has to be added here, or changing it would go on loading the old mesh.
  for (float f : {s.agentRadius, s.agentHeight, s.maxSlopeDegrees, s.stepHeight, s.cellSize,
                  s.cellHeight, s.maxEdgeLength, s.minRegionSize}) {
    hash.value(f);
  }
  hash.value(s.maxCells);
  return hash.result();
}

std::filesystem::path navCacheFile(const NavMeshCacheSlot& slot, std::uint64_t key) {
  return slot.directory / ("nav-" + slot.name + "-" + hex(key) + ".bin");
}

std::string checkDetourTile(const unsigned char* data, std::size_t size) {
  if (size < sizeof(dtMeshHeader)) return "truncated: no tile header";
  dtMeshHeader header;
  std::memcpy(&header, data, sizeof header);
  // The order matters: counts are bounded before tileSize() uses them, and the size must match
  // before TileView reads.
  if (std::string why = checkCounts(header); !why.empty()) return why;
  if (tileSize(header) != size) return "the tile's size does not match its header";
  TileView tile(data, header);
  for (auto check : {checkVertices, checkPolygons, checkDetails, checkTree}) {
    if (std::string why = check(tile); !why.empty()) return why;
  }
  return {};
}

std::optional<NavBakeResult> loadCachedNavMesh(const NavMeshCacheSlot& slot, std::uint64_t key) {
  if (!slot.enabled()) return std::nullopt;
  const std::filesystem::path file = navCacheFile(slot, key);
  std::optional<std::vector<std::uint8_t>> bytes = readCache(file);
  if (!bytes) return std::nullopt;
  FileHeader header;
  if (std::string why = checkFile(*bytes, key, header); !why.empty()) {
    refuse(file, why);
    return std::nullopt;
  }
  // Detour keeps and frees the tile data itself, so it lives in Detour's allocator.
  const auto size = static_cast<int>(header.dataSize);
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
  if (!data) return std::nullopt;
  std::memcpy(data, bytes->data() + sizeof(FileHeader), header.dataSize);
  DetourMesh mesh(dtAllocNavMesh());
  // As in the bake, the buffer belongs to the mesh only after init succeeds, so a failure frees it
  // here.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    refuse(file, "Detour would not take its tile");
    return std::nullopt;
  }
  NavBakeResult result;
  result.mesh = std::move(mesh);
  result.polygonCount = header.polygonCount;
  return result;
}

void storeCachedNavMesh(const NavMeshCacheSlot& slot, std::uint64_t key, const dtNavMesh& mesh,
                        int polygonCount) {
  if (!slot.enabled()) return;
  const dtMeshTile* tile = mesh.getTile(0);
  if (!tile || !tile->data || tile->dataSize <= 0) return;
  FileHeader header;
  header.polygonCount = polygonCount;
  header.key = key;
  header.dataSize = static_cast<std::uint64_t>(tile->dataSize);
  header.checksum = checksum(tile->data, header.dataSize);
  std::vector<std::uint8_t> bytes(sizeof header + header.dataSize);
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, tile->data, header.dataSize);
  const std::filesystem::path file = navCacheFile(slot, key);
  try {
    std::filesystem::create_directories(slot.directory);
    writeFileAtomically(file, bytes);
  } catch (const std::exception& e) {
    // A cache that cannot be written is reported and otherwise ignored, since the mesh in memory
    // is unaffected. Returning here also leaves the older files in place.
    refuseData(file.string(), std::string("could not be written: ") + e.what(),
               "the mesh is baked again next time");
    return;
  }
  // Only the current key's file is worth keeping.
  const std::string prefix = "nav-" + slot.name + "-";
  // Errors from opening the directory or removing a file are dropped: a leftover has another key
  // in its name and is not looked up for this one.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(slot.directory, ignored)) {
    const std::string name = entry.path().filename().string();
    // The length test protects slots whose names begin alike. For slot city the prefix has 9
    // characters and a match 29; a file of slot city-night also starts with nav-city- but has 35.
    if (entry.path() != file && name.starts_with(prefix) && name.ends_with(".bin") &&
        name.size() == prefix.size() + 16 + 4) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

}  // namespace engine
