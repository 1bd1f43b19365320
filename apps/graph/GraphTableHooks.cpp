/*
 * Forwards three graph calls to hooks in one shared table; with a hook unset, the zoom returns 1
 * and the two queries return false.
 */
#include "apps/graph/GraphTableHooks.h"

GraphTableHooks& graphTableHooks() {
    static GraphTableHooks hooks;
    return hooks;
}

int GraphAutoZoom(KitThing* window, const char* text) {
    const auto f = graphTableHooks().AutoZoom;
    return f ? f(window, text) : 1;
}

bool GraphSummaryCursorX(const KitThing* source, obcd& x) {
    const auto f = graphTableHooks().SummaryCursorX;
    return f && f(source, x);
}

bool GraphTableDerivativeShown() {
    const auto f = graphTableHooks().CheckTableDerivativeDraw;
    return f && f();
}
