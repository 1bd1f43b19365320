// Glyphs the free font has no character for, drawn for this system by hand.
#pragma once

#include <vector>

// The rows of a drawn glyph from the top of the cell ('#' is ink; all rows
// the same width), or null when the font's own rendering is used.
const std::vector<const char*>* drawnGlyph(const char* style, unsigned code);
