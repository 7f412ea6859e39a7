// Our codec against the real .NET BinaryFormatter (Mono): .NET must read what we write
// with the same values and write it back byte for byte, and we must read what .NET
// writes with the same values and write it back byte for byte. Skipped, saying why, where
// Mono's compiler or runtime is missing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "state/fixture_files.h"
#include "state/SaveCodec.h"
#include "state/SaveJson.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Tries the PATH entries in order and returns the first that holds the program with execute
// permission. An unset PATH counts as empty and gives nullopt.
std::optional<fs::path> onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path != nullptr ? path : "";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const fs::path candidate = fs::path(rest.substr(0, colon)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    // Without another colon, substr above has already taken the whole rest as the last entry, so
    // an empty rest ends the loop.
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return std::nullopt;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A file that cannot be opened comes back as empty bytes, not as an error.
Bytes readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the driver is started on the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Compiles the C# driver once for the suite and lets each test run it on files in a shared
// temporary folder. The path to Mono is stored last, after everything else has worked, so an empty
// path means that the tests must be skipped and skipReason says why.
class Interop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto mcs = onPath("mcs");
    const auto mono = onPath("mono");
    if (!mcs || !mono) {
      skipReason() = "Mono is not installed (needs mcs and mono on PATH)";
      return;
    }
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    folder() = fs::temp_directory_path() / ("mw_interop_" + std::to_string(::getpid()));
    fs::create_directories(folder());
    const fs::path source = fs::path(MW_SOURCE_DIR) / "tests/state/nrbf/interop/Interop.cs";
    // The output name makes the assembly "Mudwhisker", our script library's name.
    const std::string command = quoted(*mcs) +
                                " -nologo -out:" + quoted(folder() / "Mudwhisker.exe") + " " +
                                quoted(source) + " >" + quoted(folder() / "mcs.log") + " 2>&1";
    // A failed compilation leaves monoPath empty, so the tests are skipped with the compiler's
    // messages. The log is read now because the folder is removed after the suite.
    if (std::system(command.c_str()) != 0) {
      skipReason() = "mcs failed: " + readText(folder() / "mcs.log");
      return;
    }
    monoPath() = *mono;
  }

  static void TearDownTestSuite() {
    // The folder is still empty when Mono was not found. After a failed compilation it is set, and
    // is removed here as well.
    if (!folder().empty()) {
      fs::remove_all(folder());
    }
  }

  void SetUp() override {
    if (monoPath().empty()) {
      GTEST_SKIP() << skipReason();
    }
  }

  // Runs the C# driver; its standard output, or a test failure.
  static std::string driver(const std::string& arguments) {
    // Every call overwrites the same two files, so calls must follow one another. The output is
    // read back before returning.
    const fs::path out = folder() / "driver.out";
    const fs::path err = folder() / "driver.err";
    const std::string command = quoted(monoPath()) + " " + quoted(folder() / "Mudwhisker.exe") +
                                " " + arguments + " >" + quoted(out) + " 2>" + quoted(err);
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so WEXITSTATUS counts only after
    // WIFEXITED; a driver ended by a signal fails too. EXPECT is needed because ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << arguments << ": " << readText(err);
    return readText(out);
  }

  static fs::path file(const std::string& name) { return folder() / name; }

  static std::string readText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // This and the two functions below hand out references to function-local statics, so what
  // SetUpTestSuite stores is seen by each test's own fixture object.
  static fs::path& folder() {
    static fs::path value;
    return value;
  }
  static fs::path& monoPath() {
    static fs::path value;
    return value;
  }
  static std::string& skipReason() {
    static std::string value;
    return value;
  }
};

// Values at the edges of their types: both int limits, the largest float, the smallest subnormal
// and fractions with no exact binary form. They pass through JSON on the way back, so its numbers
// must carry enough digits to restore the same float.
PlayerDataSerializeable extremes() {
  PlayerDataSerializeable r;
  r.PlayerGold = std::numeric_limits<std::int32_t>::min();
  r.PlayerCash = std::numeric_limits<std::int32_t>::max();
  r.Rank = -3;
  const float speeds[] = {0.1F,        1e-7F, 123.456F,    3.4028235e38F, 1e-45F,
                          16777216.0F, 1e15F, 0.33333334F, -2.5F};
  for (int i = 0; i < 9; ++i) {
    // For i = 0, -1.25F * i is minus zero, so the sign of a zero is part of the test as well.
    r.CarsList.add(PlayerCar{i + 1, i * 1000, -i, i % 4, speeds[i], i / 3.0F, -1.25F * i, 1e10F * i,
                             i % 2 == 0, i % 3 == 0});
  }
  r.envioronmentList.add({1, 0, false});
  r.isSoundOn = false;
  // JSON has no number for infinity, so the driver and recordFromJson have to agree on a way to
  // write it.
  r.SensivityValue = std::numeric_limits<float>::infinity();
  r.isRemoveAds = true;
  return r;
}

// The links cover letters outside ASCII, a character beyond 16 bits, a null, and characters that
// JSON must escape. Entries 3 and 4 have equal text, where a writer might store one string or two.
PromoDataSrialized promotions() {
  PromoDataSrialized r;
  const std::string same = "https://store.example/store/apps/details?id=com.example.same";
  r.PromoListList.add(
      {1, "https://store.example/store/apps/details?id=\u00FCn\u00EF \U0001F415", false});
  r.PromoListList.add({2, std::nullopt, true});
  r.PromoListList.add({3, same, false});
  r.PromoListList.add({4, same, true});
  r.PromoListList.add({5, "quote \" backslash \\ tab \t", false});
  return r;
}

TEST_F(Interop, DotNetReadsOurFilesAndWritesThemBackUnchanged) {
  const std::vector<SavedRecord> records = {
      decodeRecord(game::testing::fixtureBytes("save-default5.Gd")), SavedRecord(extremes()),
      SavedRecord(PlayerDataSerializeable{}), SavedRecord(promotions()),
      SavedRecord(PromoDataSrialized{})};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const fs::path ours = file("ours" + std::to_string(i) + ".Gd");
    const fs::path theirs = file("theirs" + std::to_string(i) + ".Gd");
    writeBytes(ours, encodeRecord(records[i]));
    // Reading checks the values that .NET sees; the copy below checks that .NET writes the same
    // bytes from them.
    EXPECT_EQ(recordFromJson(driver("read " + quoted(ours))), records[i]) << "record " << i;
    driver("copy " + quoted(ours) + " " + quoted(theirs));
    EXPECT_EQ(readBytes(theirs), readBytes(ours)) << "record " << i;
  }
}

TEST_F(Interop, WeReadWhatDotNetWritesAndWriteItBackUnchanged) {
  for (const char* kind : {"save9", "save9-untyped", "promo", "promo-untyped", "mixed"}) {
    const fs::path theirs = file(std::string(kind) + ".Gd");
    driver("make " + std::string(kind) + " " + quoted(theirs));
    const Bytes bytes = readBytes(theirs);
    EXPECT_EQ(nrbf::write(readRecordDocument(bytes)), bytes) << kind;
    // The mixed graph is neither of the two records, so it has no record form to compare and only
    // its bytes are checked.
    if (std::string(kind) != "mixed") {
      EXPECT_EQ(decodeRecord(bytes), recordFromJson(driver("read " + quoted(theirs)))) << kind;
    }
  }
  // Fresh lists and no shared strings: even the record alone gives the same bytes.
  const Bytes save9 = readBytes(file("save9.Gd"));
  // Uses the file left by the loop's first turn. A record keeps only the values, not the
  // document's object ids or layout, so the encoder must arrive at the same ones by itself.
  EXPECT_EQ(encodeRecord(decodeRecord(save9)), save9);
}

TEST_F(Interop, ValueTypesWrittenInlineAreReadAndGoBackToDotNet) {
  const fs::path theirs = file("nested.Gd");
  driver("make nested " + quoted(theirs));
  const nrbf::Document doc = nrbf::read(readBytes(theirs));
  const nrbf::ClassObject& root = *doc.classAt(doc.root);
  const nrbf::ClassObject* point = doc.classAt(root.members[0]);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->classInfo->name, "Point");
  // The two coordinates were stored inside the root object, yet the reader gives them an object of
  // their own, reached through classAt like any other.
  EXPECT_EQ(point->members, (nrbf::Values{std::int32_t{3}, std::int32_t{-4}}));
  // We write the struct behind a reference; .NET reads that and writes its own form again.
  const fs::path ours = file("nested-ours.Gd");
  const fs::path again = file("nested-again.Gd");
  writeBytes(ours, nrbf::write(doc));
  driver("copy " + quoted(ours) + " " + quoted(again));
  // Compared with .NET's first file and not with ours, whose bytes differ because the struct
  // stands behind a reference there.
  EXPECT_EQ(readBytes(again), readBytes(theirs));
}

}  // namespace
}  // namespace game
