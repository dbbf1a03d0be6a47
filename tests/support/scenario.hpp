#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One headless run of the program on the game's own data: a scene, a stored progress to
// start from and an input script; what it traced and stored afterwards.
struct Scenario {
  std::string scene;
  std::map<std::string, int> stored;  // written as the progress file before the run
  std::string script;                 // input script text
  long frames = 60;
  std::vector<std::string> watch;

  struct Result {
    int exitCode = 0;
    std::vector<nlohmann::json> trace;
    std::map<std::string, int> stored;

    std::vector<nlohmann::json> Lines(const std::string& type) const;
    // "Event@Object" of every posted sound, in order.
    std::vector<std::string> Sounds() const;
    std::vector<std::string> Scenes() const;
    bool Logged(const std::string& text) const;
    std::vector<std::string> Errors() const;
    // The object's active flag in the last watch line at or before `frame`.
    std::optional<bool> ActiveAt(const std::string& object, long frame) const;
  };

  Result Run() const;
};
