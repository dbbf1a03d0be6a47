/*
 * Turns the command line into an Options value and prints the matching help, both from one table
 * keyed by option name. Parse walks the arguments from left to right, looks each name up, takes
 * the following argument as the value when the entry names one, and lets the entry's function
 * store it. The first failure ends the walk with an error text. Usage lists the same table, so a
 * new entry is parsed and documented at once.
 */
#include "engine/app/options.hpp"

#include <charconv>
#include <functional>
#include <map>

namespace engine {
namespace {

// Succeeds only when the whole text is one number that fits T: "12" passes, while "", " 12",
// "12px" and a number too large for T fail. On "12px" `out` already holds 12 when false comes
// back, so callers that must keep the old value parse into a local.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && rest == end;
}

// "WxH" with sides a window can have.
bool ParseWindowSize(const std::string& text, Options& options) {
  // The first 'x' splits the text: in "1280x720" it is at 4, which leaves "1280" and "720".
  // "1x2x3" leaves "2x3" as the height, and ParseNumber refuses that for its unread end.
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  int width = 0;
  int height = 0;
  if (!ParseNumber(text.substr(0, cross), width) || !ParseNumber(text.substr(cross + 1), height)) {
    return false;
  }
  constexpr int largest = 16384;
  // Both sides are checked before either is stored, so a refused size such as "0x720" leaves the
  // options as they were.
  if (width < 1 || height < 1 || width > largest || height > largest) return false;
  options.windowWidth = width;
  options.windowHeight = height;
  return true;
}

// A row of the table. `argument` does two jobs: being non-null makes Parse consume a value, and
// its text is the placeholder in the help and in the "needs" error.
struct OptionSpec {
  const char* argument;  // nullptr for flags
  const char* help;
  // False means the value is refused. A flag gets an empty string, which it ignores.
  std::function<bool(Options&, const std::string&)> apply;
};

// The table is built on the first call and shared afterwards. Being a map, it also gives Usage its
// alphabetical order.
const std::map<std::string, OptionSpec>& Specs() {
  static const std::map<std::string, OptionSpec> specs = {
      {"--scene",
       {"NAME", "start in this scene instead of the logos",
        [](Options& o, const std::string& v) {
          o.scene = v;
          return !v.empty();
        }}},
      {"--headless",
       {nullptr, "no window and no sound; every frame lasts --dt seconds",
        [](Options& o, const std::string&) {
          o.headless = true;
          return true;
        }}},
      {"--dt",
       {"SECONDS", "real duration of a headless frame (default 1/60)",
        [](Options& o, const std::string& v) {
          // Zero, a negative number and NaN fail the comparison, but the number is already in
          // frameTime by then, so the error must be looked at before the options are used.
          return ParseNumber(v, o.frameTime) && o.frameTime > 0;
        }}},
      {"--frames",
       {"N", "stop after N frames",
        [](Options& o, const std::string& v) {
          long n = 0;
          // Zero is accepted and differs from an unset `frames`, which holds no value at all.
          if (!ParseNumber(v, n) || n < 0) return false;
          o.frames = n;
          return true;
        }}},
      {"--seed",
       {"N", "seed of the random generator",
        [](Options& o, const std::string& v) {
          unsigned n = 0;
          // Parsing as unsigned refuses a minus sign, so "-1" is an error rather than a huge seed.
          if (!ParseNumber(v, n)) return false;
          o.seed = n;
          return true;
        }}},
      {"--prefs",
       {"FILE", "preferences file (default: the per-user data folder)",
        [](Options& o, const std::string& v) {
          o.prefsFile = v;
          return !v.empty();
        }}},
      {"--input",
       {"FILE", "play the input script FILE",
        [](Options& o, const std::string& v) {
          o.inputFile = v;
          return !v.empty();
        }}},
      {"--record",
       {"FILE", "write what the player does to FILE as an input script",
        [](Options& o, const std::string& v) {
          o.recordFile = v;
          return !v.empty();
        }}},
      {"--trace",
       {"FILE", "write one JSON line per event to FILE (- for standard output)",
        [](Options& o, const std::string& v) {
          o.traceFile = v;
          return !v.empty();
        }}},
      {"--watch",
       {"NAME", "trace the object NAME every frame (repeatable)",
        [](Options& o, const std::string& v) {
          // Each --watch adds a name, whereas repeating an option such as --scene replaces the
          // earlier value.
          o.watch.push_back(v);
          return !v.empty();
        }}},
      {"--data",
       {"DIR", "folder of the game's data",
        [](Options& o, const std::string& v) {
          o.dataFolder = v;
          return !v.empty();
        }}},
      {"--screenshot",
       {"FILE", "write a PNG of the last frame to FILE at exit",
        [](Options& o, const std::string& v) {
          o.screenshotFile = v;
          return !v.empty();
        }}},
      {"--fullscreen",
       {nullptr, "start in full screen (F11 switches)",
        [](Options& o, const std::string&) {
          o.fullscreen = true;
          return true;
        }}},
      {"--window",
       {"WxH", "size of the window (default 1280x720)",
        [](Options& o, const std::string& v) { return ParseWindowSize(v, o); }}},
      {"--help",
       {nullptr, "show this help",
        [](Options& o, const std::string&) {
          // Only marks the request. Parsing goes on, so a bad argument after --help still ends in
          // an error.
          o.help = true;
          return true;
        }}},
      {"--version",
       {nullptr, "show the version",
        [](Options& o, const std::string&) {
          o.version = true;
          return true;
        }}},
  };
  return specs;
}

}  // namespace

// An empty `error` means success. After a failure the options still hold what the earlier
// arguments set, so they are only partly filled.
Options::Result Options::Parse(const std::vector<std::string>& arguments) {
  Result result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const auto it = Specs().find(name);
    if (it == Specs().end()) {
      result.error = "unknown option " + name;
      return result;
    }
    std::string value;
    if (it->second.argument) {
      if (i + 1 >= arguments.size()) {
        result.error = name + " needs " + it->second.argument;
        return result;
      }
      // The next argument is taken whatever it looks like, which lets "-" through as the file of
      // --trace. Advancing `i` here keeps the loop from reading the value as an option name.
      value = arguments[++i];
    }
    if (!it->second.apply(result.options, value)) {
      result.error = "bad value for " + name + ": " + value;
      return result;
    }
  }
  return result;
}

std::string Options::Usage(const std::string& program) {
  std::string text = "usage: " + program + " [options]\n";
  for (const auto& [name, spec] : Specs()) {
    std::string left = "  " + name + (spec.argument ? " " + std::string(spec.argument) : "");
    // Pads the left column to 20 characters but always leaves at least one space. "  --dt SECONDS"
    // has 14 characters and gets six spaces; "  --screenshot FILE" has 19 and gets one; anything
    // longer pushes its help text to the right.
    left.resize(std::max<std::size_t>(left.size() + 1, 20), ' ');
    text += left + spec.help + "\n";
  }
  return text;
}

}  // namespace engine
