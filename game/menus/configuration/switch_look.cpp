/*
 * Draws and logs the state of a configuration switch.
 */
#include "game/menus/configuration/switch_look.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"

void ShowSwitch(const engine::Component& toggle, bool on, const std::string& onArt,
                const std::string& offArt) {
  // A toggle without an Image is skipped silently, so the art is optional for the callers.
  if (auto* image = toggle.GetComponent<engine::Image>()) image->Art = on ? onArt : offArt;
}

void LogSwitch(const engine::Component& toggle, std::string_view label, bool on) {
  toggle.GetWorld().GetLog().Info(std::string(label) + (on ? "True" : "False"));
}
