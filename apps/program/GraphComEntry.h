// The registration of a graph function (y1, r2, xt3, ...) defined by Define
// or by the graph editor with the graph layer of the program language.
#pragma once

// Prepares the 8-byte graph-type record for function `number` of form
// graphType (0 x, 1 y, 2 r, 3 xt, 4 yt, 5 z, 6 Xst, 7 Yst, 8 Zst) before it
// is stored: the function's sheet becomes the current one and its other
// stored forms are deleted. graphFlag 1 keeps the record's settings (the
// editor's store); 0 gives the settings of the function already stored, or
// the defaults, checked. Returns 0.
int GraphCom_GraphExpEntly(unsigned char* record, int number, int graphType, int graphFlag);
