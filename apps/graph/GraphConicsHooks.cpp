/*
 * Passes conic drawing and solving on through a single table of function pointers, with a fixed
 * answer for an empty entry.
 */
#include "apps/graph/GraphConicsHooks.h"

GraphConicsHooks& graphConicsHooks() {
    // Built on the first call, so the table can be filled during static initialisation too.
    static GraphConicsHooks hooks;
    return hooks;
}

int GraphConicsDraw(GraphDraw& engine, bool fromModification, int* breakOut) {
    const auto f = graphConicsHooks().ConicsDraw;
    return f ? f(engine, fromModification, breakOut) : 1;
}

int GraphConicsSolve(GraphDraw& engine, int mode, const KitMessage* key, unsigned short colour) {
    const auto f = graphConicsHooks().ConicsSolve;
    return f ? f(engine, mode, key, colour) : 2;
}
