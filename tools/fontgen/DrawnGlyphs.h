// Glyphs the free font has no character for, drawn for this system by hand.
#pragma once

#include <vector>

// The rows of a drawn glyph from the top of the cell ('#' is ink; all rows
// the same width), or null when the font's own rendering is used.
const std::vector<const char*>* drawnGlyph(const char* style, unsigned code);

// The characters a composed glyph is made of, side by side in the same
// style, or null when the character is drawn alone.
const std::vector<unsigned>* composedGlyph(unsigned code);

// The character the font draws for a code whose text form differs from its
// shape (the product sign is written as "*" in text but drawn as a centred
// dot), or 0 when the text form is drawn.
unsigned drawnCharacter(unsigned code);

// The letter a mean sign or a complement is drawn from with a bar over it
// (the means of x, y and z, which text writes as the plain letters; the
// complements of A, B, P and Q), or 0.
unsigned overlinedCharacter(unsigned code);
