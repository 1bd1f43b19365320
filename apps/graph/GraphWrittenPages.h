// Refilling memory that is mapped privately from a source every byte of
// which holds one value (a file of white pixels, or zeros): only the pages
// the process has written can hold anything else. A page never written
// still reads the source, or is not mapped in at all; writing it, even with
// the value it already holds, would give it memory of its own. A written
// page keeps its memory and is filled again: giving it back instead made
// the next draw fault it in and copy the source again, at every redraw.
#pragma once

#include <cstddef>

// Sets bytes bytes from start to value, writing only pages that have been
// written and do not hold value throughout. [start, start + bytes) lies in
// one private mapping whose unwritten pages read value.
void GraphFillWrittenPages(unsigned char* start, size_t bytes, unsigned char value);
