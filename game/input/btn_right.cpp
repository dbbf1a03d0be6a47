/*
 * Logs an information line when the operation runs, and changes no input.
 */
#include "game/input/btn_right.hpp"

#include "engine/core/world.hpp"

void BtnRight::PressTouchButtonRight() { GetWorld().GetLog().Info("touch?"); }
