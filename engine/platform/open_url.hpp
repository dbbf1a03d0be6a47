#pragma once

#include <string_view>

namespace engine {

class Logger;

// An http or https address with a host and no spaces or control characters.
bool IsWebAddress(std::string_view address);

// Opens a web address in the system's browser. Anything but a web address is refused with
// an error line, so data cannot start other programs; without a display (headless) an info
// line stands in for the browser. True when the address was handed to the system.
bool OpenUrl(std::string_view address, const Logger& log);

}  // namespace engine
