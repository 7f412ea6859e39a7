// mudwhisker-save: reads, checks, dumps and writes save and promotion files.
//   dump FILE       prints the file as JSON
//   write JSON OUT  writes the record a JSON dump describes
//   check FILE      says which record the file holds
// Exit status: 0 done, 1 unreadable or invalid input, 2 wrong usage.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/device/atomic_file.h"
#include "state/SaveCodec.h"
#include "state/SaveJson.h"
#include "state/nrbf/DecodeError.h"

namespace {

// Returns the exit status for unreadable or invalid input, so a caller can report and leave in one
// return statement.
int fail(const std::string& line) {
  std::cerr << "mudwhisker-save: " << line << '\n';
  return 1;
}

// An empty optional becomes a system_error, which main turns into status 1. Its code is
// no_such_file_or_directory whatever made the read fail.
std::vector<std::uint8_t> readInput(const std::string& file) {
  std::optional<std::vector<std::uint8_t>> bytes = engine::readFileBytes(file);
  if (!bytes) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "cannot open " + file);
  }
  // Dereferencing the optional gives an lvalue, so without the move the whole buffer would be
  // copied.
  return std::move(*bytes);
}

int dump(const std::string& file) {
  const game::SavedRecord record = game::decodeRecord(readInput(file));
  std::cout << game::toJson(record) << '\n';
  return 0;
}

// Decodes the whole record before printing, so a malformed file throws to main and leaves nothing
// on standard output.
int check(const std::string& file) {
  const game::SavedRecord record = game::decodeRecord(readInput(file));
  if (const auto* save = std::get_if<game::PlayerDataSerializeable>(&record)) {
    std::cout << file << ": save record, " << save->CarsList.size() << " vehicles, "
              << save->envioronmentList.size() << " environments\n";
  } else {
    // Relies on SavedRecord having just two alternatives: a third would land here and std::get
    // would throw bad_variant_access, which main does not catch.
    const auto& promo = std::get<game::PromoDataSrialized>(record);
    std::cout << file << ": promotion record, " << promo.PromoListList.size() << " entries\n";
  }
  return 0;
}

// The JSON is parsed and encoded before the output is touched, so bad input leaves an existing OUT
// as it was.
int write(const std::string& jsonFile, const std::string& out) {
  const std::vector<std::uint8_t> text = readInput(jsonFile);
  game::SavedRecord record;
  // Caught here because main has no handler for invalid_argument, and only here is the JSON file's
  // name at hand.
  try {
    record = game::recordFromJson(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  } catch (const std::invalid_argument& error) {
    return fail(jsonFile + ": " + error.what());
  }
  engine::writeFileAtomically(out, game::encodeRecord(record));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reads, checks, dumps and writes save and promotion files.", "mudwhisker-save"};
  // Exactly one subcommand must be given; the dispatch below counts on this when it takes "neither
  // write nor dump" to mean check.
  app.require_subcommand(1, 1);
  // The options keep references to these strings and fill them during parse. Dump and check can
  // share one, as only one of them runs.
  std::string file;
  std::string json;
  std::string out;
  CLI::App* dumpCommand = app.add_subcommand("dump", "Print a save or promotion file as JSON");
  dumpCommand->add_option("FILE", file, "the file to read")->required();
  CLI::App* writeCommand =
      app.add_subcommand("write", "Write a save or promotion file from its JSON form");
  writeCommand->add_option("JSON", json, "the JSON form, as dump prints it")->required();
  writeCommand->add_option("OUT", out, "the file to write")->required();
  CLI::App* checkCommand =
      app.add_subcommand("check", "Say whether a file reads as a save or promotion record");
  checkCommand->add_option("FILE", file, "the file to read")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help or the error. A help request yields 0; CLI11's various error codes all
    // become 2.
    return app.exit(error) == 0 ? 0 : 2;
  }
  try {
    if (*writeCommand) {
      return write(json, out);
    }
    return *dumpCommand ? dump(file) : check(file);
  } catch (const game::nrbf::DecodeError& error) {
    // Only dump and check decode, so the shared file name is filled in here.
    return fail(file + ": " + error.what());
  } catch (const std::system_error& error) {
    return fail(error.what());
  }
}
