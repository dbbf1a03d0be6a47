/*
 * Passes the arguments after the program name on and returns the resulting exit code.
 */
#include "app/program.hpp"

int main(int argc, char** argv) { return RunConeRescue({argv + 1, argv + argc}); }
