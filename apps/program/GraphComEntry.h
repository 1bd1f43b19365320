// The registration of a graph function (y1, r2, xt3, ...) defined by Define
// or by the graph editor with the graph layer of the program language.
#pragma once

// Fills the 8-byte graph-type record for function `number` of `graphType`
// and registers it. The graph commands are not built yet: this refuses
// with 104 and registers nothing.
int GraphCom_GraphExpEntly(unsigned char* record, int number, int graphType, int graphFlag);
