// The stored 3D graph functions in "system" and the default sheet names.
// Function n (1..100) is line ((n-1) mod 20)+1 of sheet (n-1) div 20; a
// surface z=f(x,y) is "z" followed by n, a parametric surface the three
// records "Xst", "Yst" and "Zst" followed by n, each with its own copy of
// the flag block (type 3123 or 3124, checked, fill and line colours).
#pragma once

struct _GRAPHTYPE;

// The name of the first record of function n into name (at least 9 bytes):
// "Xst" and n for type 3124, else "z" and n.
void zn(int n, unsigned char* name, int type);
// Finds function n: "z" n first (a set, b and c null), else "Xst", "Yst"
// and "Zst" n (each pointer set when its record exists; the flag block of
// the last one found wins). The pointers are intermediate code in main
// memory, valid until main memory changes. Answers 1 when found; 0 with
// null pointers, an unchecked block and n's default fill colour. When the
// last record looked up is missing or of an older layout its colours are
// the defaults: n's graph colour as fill and black lines.
int DDDGetMCSGraph(int n, unsigned char*& a, unsigned char*& b, unsigned char*& c, _GRAPHTYPE& g);
// Deletes "z", "Xst", "Yst" and "Zst" followed by n; a missing one is
// passed over. Answers the result of the last deletion.
int DDDDeleteMCSGraph(int n);
// DDDDeleteMCSGraph for first to last, in that order.
void DDDDeleteMCSGraphs(int first, int last);
// The default name of sheet n: the localised word for sheet and n (out
// holds at least 16 bytes; the name is cut to 15 bytes, never inside a
// two-byte character).
void SetSheetName(int n, unsigned char* name);
