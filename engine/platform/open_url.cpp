/*
 * Decides whether an address may be opened and passes it to SDL. OpenUrl checks the address before
 * it looks for a display, so a headless run still reports a bad one as an error.
 */
#include "engine/platform/open_url.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Only text is lowered, and only its ASCII letters, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// A headless run brings up no video device, or only one that shows nothing.
bool HasDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return !name.empty() && name != "dummy" && name != "offscreen";
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  // A slash, question mark or hash right after the scheme means the host is missing.
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return false;
  }
  for (const char c : address) {
    // Where char is signed, bytes of 0x80 and up would compare as negative and be refused;
    // unsigned, they pass.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool OpenUrl(std::string_view address, const Logger& log) {
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string text(address);
  if (!IsWebAddress(address)) {
    log.Error("open address: \"" + text + "\" is not an http or https address, refused");
    return false;
  }
  if (!HasDisplay()) {
    log.Info("open address (no display): " + text);
    return false;
  }
  if (SDL_OpenURL(text.c_str()) != 0) {
    log.Error("open address: " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
