#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where authored data lives. Scenes and templates are looked up by plain name only.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root) : root(std::move(root)) {}

  const std::filesystem::path& Root() const { return root; }
  std::filesystem::path File(std::string_view relative) const { return root / relative; }
  static std::string SceneFile(std::string_view name) {
    return "scenes/" + std::string(name) + ".json";
  }
  static std::string TemplateFile(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
  }

  // A name that cannot leave its folder: not empty, no path separator, no "..".
  static bool IsPlainName(std::string_view name);

 private:
  std::filesystem::path root;
};

}  // namespace engine
