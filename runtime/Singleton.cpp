/*
 * Keeps a locked list of destroy functions, filled as singletons are built, and empties it from
 * the back on request or at process exit.
 */
#include "runtime/Singleton.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {
struct SingletonCleanups {
    std::mutex mutex;
    std::vector<void (*)()> functions;
    bool atExitInstalled = false;
};

SingletonCleanups& singletonCleanups() {
    static SingletonCleanups* cleanups = new SingletonCleanups;  // outlives every static
    return *cleanups;
}

void runSingletonCleanupsAtExit() { QdDestroySingletons(); }
}

void QdRegisterSingletonCleanup(void (*cleanup)()) {
    SingletonCleanups& c = singletonCleanups();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (std::find(c.functions.begin(), c.functions.end(), cleanup) == c.functions.end())
        c.functions.push_back(cleanup);
    // One exit handler is enough: it drains the whole list, and finds it empty if the cleanups
    // have already run.
    if (!c.atExitInstalled) {
        c.atExitInstalled = true;
        std::atexit(runSingletonCleanupsAtExit);
    }
}

void QdDestroySingletons() {
    SingletonCleanups& c = singletonCleanups();
    for (;;) {
        void (*cleanup)() = nullptr;
        {
            // The lock covers just the pop. A cleanup that registers another function would
            // otherwise deadlock; this way the loop picks up the newcomer next.
            std::lock_guard<std::mutex> lock(c.mutex);
            if (c.functions.empty()) return;
            cleanup = c.functions.back();
            c.functions.pop_back();
        }
        cleanup();
    }
}
