/*
 * Ends the process through a replaceable action, held in a function-local static.
 */
#include "programexit.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::function<void()> &action() {
    static std::function<void()> current;
    return current;
}

} // namespace

namespace ProgramExit {

void endNow() {
    if (action()) {
        action()();
        return;
    }
    // _Exit skips destructors and leaves stdio buffers unflushed, hence this flush.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setAction(std::function<void()> newAction) {
    action() = std::move(newAction);
}

} // namespace ProgramExit
