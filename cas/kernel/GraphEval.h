// The CAS entry points that graphs, tables and input fields call for one
// number at a time. Each plain-named function sets the evaluation context
// (decimal calculation, verify and graph-calculation flags) and resets it
// afterwards around its "__" worker, which runs in an error frame of its
// own: a CAS error becomes the returned status, or goes on to the caller's
// frame when one is open. Status codes are those of BcdTrees.h, plus 9 for a
// list index or length that does not fit.
#pragma once

#include "numbers/obcd.h"

// value becomes expr (flat) at name = value; exact makes the point exact
// first; index (1-based, 0 for none) picks an element of a list result.
int graph_calc(const unsigned char* expr, const char* name, obcd* value, int exact, int index);
int __graph_calc(const unsigned char* expr, const char* name, obcd* value, int exact, int index);
// For a result that is a list of two values.
int graph_calc2(const unsigned char* expr, const char* name, obcd* value, obcd* second, int exact);
int __graph_calc2(const unsigned char* expr, const char* name, obcd* value, obcd* second, int exact);
// value1 becomes expr at name1 = value1, name2 = value2.
int graph_calc_3d(const unsigned char* expr, const char* name1, const char* name2, obcd* value1, obcd* value2,
                  int exact);
int __graph_calc_3d(const unsigned char* expr, const char* name1, const char* name2, obcd* value1, obcd* value2,
                    int exact);

// Evaluates an input text: returns 0 with the value, 1 with *flat set to a
// new CAS-heap flat tree of a result that is no number, or 3 on failure
// (*status tells why). The text is copied; the caller's text is never
// changed.
int InputDataConvert(const char* text, cbcd* value, unsigned char** flat, int* status, int approximate);
int __InputDataConvert(const char* text, cbcd* value, unsigned char** flat, int* status, int approximate,
                       int decimal_set_here);

// Display text of a flat tree as a new CAS-heap string, or null.
char* FlatToDispCode(const unsigned char* flat);
char* __FlatToDispCode(const unsigned char* flat);
