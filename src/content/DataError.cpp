/*
 * Builds the exception's message before the parts are moved into members, as bases are initialised
 * first.
 */
#include "content/DataError.h"

namespace game::content {

DataError::DataError(std::string file, std::string field, std::string reason)
    : std::runtime_error(file + ": " + field + ": " + reason),
      file_(std::move(file)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

}  // namespace game::content
