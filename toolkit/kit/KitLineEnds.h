// Line ends of text that comes from the desktop.
#pragma once

#include "core/QDString.h"

// Each carriage return followed by a line feed becomes a single carriage
// return; a line feed alone stays (two-byte characters are stepped over).
void TranslateCRLF(QDString& text);
