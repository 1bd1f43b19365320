// Whole numbers typed into dialog fields.
#pragma once

// The signed decimal integer that text spells: blanks and tabs before it are
// skipped, then any signs ("-" negates) and the digits. *error is 0, or 43
// when another character follows or no digit is given. A value beyond the
// int range is held at the nearest end of it, so that range checks refuse
// it rather than see a wrapped number.
int QD_StringToInt_Error(const char* text, int* error);
