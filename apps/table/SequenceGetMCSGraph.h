// The sequence functions of a sequence sheet as the graph engine reads
// them. Until the sequence application's records land, no sequence
// function is found.
#pragma once

// Sequence function n (1-3) of the sheet: non-zero when it exists, with its
// text and whether it is selected for drawing.
int SequenceGetMCSGraph(int n, char** text, int* selected, int sheet);
