#pragma once

#include <string>
#include <vector>

// The whole program, from its command line to its exit code.
int RunConeRescue(const std::vector<std::string>& arguments);
