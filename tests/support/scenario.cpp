/*
 * Turns a Scenario into one headless run of the program and answers questions about what it
 * traced. Run lays out progress and script as files in a temporary folder, passes their paths as
 * arguments, and loads trace and progress into the Result before the folder is removed. The
 * Result's queries filter that loaded trace through Lines, so they need no files and can be asked
 * in any order.
 */
#include "tests/support/scenario.hpp"

#include "app/program.hpp"
#include "tests/support/temp_data_folder.hpp"
#include "tests/support/trace_file.hpp"

Scenario::Result Scenario::Run() const {
  TempDataFolder folder;
  // Without stored progress no file is written, so the run starts with the file absent rather than
  // holding an empty object.
  if (!stored.empty()) folder.Write("prefs.json", nlohmann::json(stored).dump());
  folder.Write("script.txt", script);
  std::vector<std::string> arguments = {"--headless",
                                        "--scene",
                                        scene,
                                        "--frames",
                                        std::to_string(frames),
                                        "--data",
                                        CONE_RESCUE_SOURCE_DATA_DIR,
                                        "--prefs",
                                        folder.Path("prefs.json").string(),
                                        "--input",
                                        folder.Path("script.txt").string(),
                                        "--trace",
                                        folder.Path("trace.jsonl").string()};
  // The option is repeated once for each name.
  for (const std::string& name : watch) {
    arguments.push_back("--watch");
    arguments.push_back(name);
  }
  Result result;
  result.exitCode = RunConeRescue(arguments);
  result.trace = ReadTrace(folder.Path("trace.jsonl").string());
  const std::string prefs = folder.Read("prefs.json");
  // Read returns an empty string for a missing file, and parsing that would throw; the stored map
  // then just stays empty.
  if (!prefs.empty())
    result.stored = nlohmann::json::parse(prefs).get<std::map<std::string, int>>();
  return result;
}

std::vector<nlohmann::json> Scenario::Result::Lines(const std::string& type) const {
  std::vector<nlohmann::json> lines;
  for (const nlohmann::json& line : trace) {
    if (line["type"] == type) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Scenario::Result::Sounds() const {
  std::vector<std::string> sounds;
  for (const nlohmann::json& line : Lines("sound")) {
    // An event "Jump" posted on "Player" becomes "Jump@Player".
    sounds.push_back(line["event"].get<std::string>() + "@" + line["object"].get<std::string>());
  }
  return sounds;
}

std::vector<std::string> Scenario::Result::Scenes() const {
  std::vector<std::string> scenes;
  for (const nlohmann::json& line : Lines("scene")) scenes.push_back(line["name"]);
  return scenes;
}

bool Scenario::Result::Logged(const std::string& text) const {
  for (const nlohmann::json& line : Lines("log")) {
    // The whole text has to match; part of a message is not enough.
    if (line["text"] == text) return true;
  }
  return false;
}

std::vector<std::string> Scenario::Result::Errors() const {
  std::vector<std::string> errors;
  for (const nlohmann::json& line : Lines("log")) {
    if (line["level"] == "error") errors.push_back(line["text"]);
  }
  return errors;
}

std::optional<bool> Scenario::Result::ActiveAt(const std::string& object, long frame) const {
  // Stays empty when the object has no watch line up to that frame. Later lines overwrite earlier
  // ones: with active at frame 3 and inactive at frame 10, frame 9 gives true and frame 10 gives
  // false.
  std::optional<bool> active;
  for (const nlohmann::json& line : Lines("watch")) {
    if (line["object"] == object && line["frame"].get<long>() <= frame) active = line["active"];
  }
  return active;
}
