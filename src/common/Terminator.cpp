#include "common/Terminator.h"
#include <QCoreApplication>
#include <cstdlib>

namespace Terminator {
namespace {
std::function<void()> &current()
{
    // Ends at once: open windows are dropped without their own closing questions.
    static std::function<void()> t = [] { std::_Exit(0); };
    return t;
}
} // namespace

void install(std::function<void()> terminator) { current() = std::move(terminator); }
void endProgram() { current()(); }
} // namespace Terminator
