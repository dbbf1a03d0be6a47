#pragma once

#include <string>

// The four virtual buttons; a member's name is its key in the control-state table.
enum class ActionButtons { BtnA = 0, BtnB = 1, BtnRight = 2, BtnLeft = 3 };

std::string ActionButtonName(ActionButtons button);
