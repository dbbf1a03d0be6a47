/*
 * Loads the scene PlaygroundTesting by name through the component's world.
 */
#include "game/scenery/reset.hpp"

#include "engine/core/world.hpp"

void Reset::ResetLevel() { GetWorld().LoadScene("PlaygroundTesting"); }
