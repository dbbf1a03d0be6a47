#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The program's command line.
struct Options {
  std::string scene;  // empty: the first scene of the game
  bool headless = false;
  double frameTime = 1.0 / 60.0;
  std::optional<long> frames;
  std::optional<unsigned> seed;
  std::string prefsFile;
  std::string inputFile;
  std::string recordFile;
  std::string traceFile;
  std::vector<std::string> watch;
  std::string dataFolder;
  std::string screenshotFile;
  bool fullscreen = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool help = false;
  bool version = false;

  // Parsed options, or an error text naming the bad argument.
  struct Result;
  static Result Parse(const std::vector<std::string>& arguments);
  static std::string Usage(const std::string& program);
};

struct Options::Result {
  Options options;
  std::string error;
};

}  // namespace engine
