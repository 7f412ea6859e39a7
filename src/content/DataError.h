#pragma once
#include <stdexcept>
#include <string>

namespace game::content {

// A data file that does not hold what the game needs: which file, which field, why.
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string field, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string field_;
  std::string reason_;
};

}  // namespace game::content
