#include "apps/graph-app/GraphWindowQueries.h"

int IsGraphFullScreen() { return 0; }

int GraphWindowOpenerCode(const KitThing*) { return 0; }
