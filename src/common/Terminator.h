#pragma once
#include <functional>

// "The program ends": every such place calls endProgram() and then returns at once.
// The program's terminator exits the process; tests install one that records the call.
namespace Terminator {
void install(std::function<void()> terminator);
void endProgram();
} // namespace Terminator
