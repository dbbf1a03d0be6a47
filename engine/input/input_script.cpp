/*
 * Parses a text script into actions sorted by frame, then hands them out through a cursor that
 * only moves forward. A file that cannot be opened gives an error line and an empty script.
 */
#include "engine/input/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

InputScript InputScript::Parse(const std::string& text, const std::string& fileName,
                               const Logger& log) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string frameText;
    if (!(words >> frameText)) continue;
    ScriptAction action;
    action.line = number;
    const char* end = frameText.data() + frameText.size();
    const auto [rest, error] = std::from_chars(frameText.data(), end, action.frame);
    // Checking rest against end rejects a partly numeric frame such as "12x", where from_chars
    // would stop after 12 without an error.
    if (error != std::errc() || rest != end || action.frame < 0 || !(words >> action.verb)) {
      log.Error(fileName + ":" + std::to_string(number) + ": expected FRAME VERB ARGS, skipped");
      continue;
    }
    for (std::string word; words >> word;) action.arguments.push_back(word);
    script.actions.push_back(std::move(action));
  }
  // The sort must be stable, or actions of the same frame could lose their file order.
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
  return script;
}

InputScript InputScript::Load(const std::string& file, const Logger& log) {
  std::ifstream in(file);
  if (!in) {
    log.Error(file + ": cannot open the input script");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file, log);
}

// Skipped frames are caught up: asking for 5 after 3 also returns the actions of frame 4.
std::vector<ScriptAction> InputScript::TakeFrame(long frame) {
  std::vector<ScriptAction> due;
  while (next < actions.size() && actions[next].frame <= frame) due.push_back(actions[next++]);
  return due;
}

}  // namespace engine
