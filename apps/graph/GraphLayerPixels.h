// Pixel memory for the graph window's layers. A layer starts white (every
// byte 0xFF) and most of the fourteen stay white for a whole session (the
// pattern, shade, blink and label layers wait for commands most graphs never
// use), yet filled with white each would hold a quarter megabyte of memory.
// So a layer's bytes are a private copy of one shared white file: a page
// takes memory of its own only once something is drawn into it. Whitening
// writes only the pages drawn into, which keep their memory for the next
// drawing. Where the system offers no such file the bytes are plain heap
// memory filled with white.
#pragma once

#include <cstddef>

// bytes pixels bytes, all 0xFF; free with GraphLayerPixelsDelete.
unsigned char* GraphLayerPixelsNew(size_t bytes);
// Sets the first bytes of pixels (from GraphLayerPixelsNew or new[]) to 0xFF.
void GraphLayerPixelsWhiten(unsigned char* pixels, size_t bytes);
// Frees pixels from GraphLayerPixelsNew, or from new[] (null passes).
void GraphLayerPixelsDelete(unsigned char* pixels);
