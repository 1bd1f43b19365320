// The trace and G-Solve point record as far as the drawing passes touch it:
// its first four values (the extents an auto-range pass collects) and the
// command code of the running trace, solve or sketch command.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct _COORD_ {
    obcd xmin;
    obcd xmax;
    obcd ymin;
    obcd ymax;
    int32_t command;
    unsigned char rest[108];
};

static_assert(sizeof(_COORD_) == 160);
