#pragma once

#include <string_view>

namespace engine {
class Component;
}

// Posts a sound event on the object that makes the sound.
void PostSound(const engine::Component& on, std::string_view event);
