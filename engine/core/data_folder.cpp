/*
 * Decides whether a name can serve as a single file name; even "a..b" is refused.
 */
#include "engine/core/data_folder.hpp"

namespace engine {

bool DataFolder::IsPlainName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  }
  return true;
}

}  // namespace engine
