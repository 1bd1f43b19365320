// The hidden lists that the preparation of statistics graphs leaves in
// "system" for the graph engine (two per statistics graph 1 to 9).
#pragma once

// Deletes the hidden lists of statistics graphs 1 to 9 (names E4 64 to
// E4 75); those of graph 0 stay. Missing lists are no error.
void DeleteGraphHideSystemVar();
