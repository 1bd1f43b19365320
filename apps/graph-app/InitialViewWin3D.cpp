/*
 * Has the one-argument overload fill a local window, then stores it.
 */
#include "apps/graph-app/InitialViewWin3D.h"

#include "apps/graph-app/ViewWindowDialog3D.h"

void InitialViewWin3D() {
    _ViewWindow3D w{};
    InitialViewWin3D(w);
    StoreVWin3D(w);
}
