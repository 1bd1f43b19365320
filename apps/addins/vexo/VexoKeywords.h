// The keyword table of the tutor's line parser: lower-case words separated
// by single blanks.
#pragma once

extern const char* const kVexoKeywords;
