// The stored forms of the 2D graph functions in "system": function n is
// kept under "y", "x", "r", the shade character 0xEDB9, "xt" or "yt"
// followed by n in decimal.
#pragma once

// Deletes every stored form of function n; a missing form is passed over.
// Answers the result of the last deletion.
int DeleteMCSGraph(int n);
// The name of form `prefix` of function n (prefix bytes, then n) into out
// (at least 9 bytes).
void GraphFunctionName(const char* prefix, int n, unsigned char* out);
