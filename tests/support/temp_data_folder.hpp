/*
 * Gives a test a private directory under the system's temporary one, tied to the lifetime of the
 * object. Paths handed out by Root and Path lead nowhere once it is destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

// A data folder of its own for one test, removed afterwards.
class TempDataFolder {
 public:
  explicit TempDataFolder(const std::map<std::string, std::string>& files = {}) {
    std::random_device seed;
    // Two random numbers in the name make a clash between tests running at once very unlikely.
    root = std::filesystem::temp_directory_path() /
           ("cone-rescue-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(root);
    for (const auto& [name, text] : files) Write(name, text);
  }
  ~TempDataFolder() {
    // With an error code, a file that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // A copy would share the directory, and the first one destroyed would delete it for both.
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  void Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = root / name;
    // Allows names with subfolders, such as "scenes/a.json".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    // A missing file reads as an empty string, just like an empty one.
    std::ifstream in(root / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  const std::filesystem::path& Root() const { return root; }
  std::filesystem::path Path(const std::string& name) const { return root / name; }

 private:
  std::filesystem::path root;
};
