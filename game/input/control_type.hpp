#pragma once

// The kinds of input source.
enum class ControlType { Touch = 0, Keyboard = 1, Control = 2 };
