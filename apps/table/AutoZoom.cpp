#include "apps/table/AutoZoom.h"

int AutoZoom(KitThing*, const char*) { return 1; }
