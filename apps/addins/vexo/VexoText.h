// Worksheet texts as arrays of character codes, so that the tutor's text
// operations can count and cut by character (a two-byte calculator
// character is one code, lead byte x 256 + trail byte).
#pragma once

#include <string>
#include <vector>

#include "core/QDString.h"

using VexoCodes = std::vector<unsigned short>;

VexoCodes VexoDecode(const QDString& text);
VexoCodes VexoDecode(const char* text);
QDString VexoEncode(const VexoCodes& codes);
// The bytes of the codes (two for a two-byte code).
std::string VexoBytes(const VexoCodes& codes);
VexoCodes VexoSlice(const VexoCodes& codes, size_t from, size_t to);
// ASCII letters lower-cased; everything else unchanged.
unsigned short VexoLower(unsigned short code);
bool VexoHas(const VexoCodes& codes, unsigned short code);
