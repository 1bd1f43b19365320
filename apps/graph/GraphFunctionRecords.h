// The stored forms of the 2D graph functions in "system". Function n
// (1..100) is line ((n-1) mod 20)+1 of sheet (n-1) div 20 and is kept as a
// user function named by its form prefix ("y", "x", "r", the shade
// character 0xEDB9, "xt" and "yt", "py") followed by n in decimal. The
// record's 8-byte flag block holds its graph type, line style, checked mark
// and colour.
#pragma once

#include <cstdint>

// Graph-type codes of the records.
enum : short {
    GRAPH_TYPE_Y = 3123,
    GRAPH_TYPE_PARAM = 3124,
    GRAPH_TYPE_R = 3125,
    GRAPH_TYPE_X = 3126,
    GRAPH_TYPE_Y_GT = 3127,
    GRAPH_TYPE_X_GT = 3128,
    GRAPH_TYPE_Y_LT = 3129,
    GRAPH_TYPE_X_LT = 3130,
    GRAPH_TYPE_Y_GE = 3131,
    GRAPH_TYPE_X_GE = 3132,
    GRAPH_TYPE_Y_LE = 3133,
    GRAPH_TYPE_X_LE = 3134,
    GRAPH_TYPE_SHADE = 3199,
    GRAPH_TYPE_PICTURE_PLOT = 3232,
};

// Line styles of a record.
enum : unsigned char {
    LINE_NORMAL = 0,
    LINE_THICK = 1,
    LINE_BROKEN = 2,
    LINE_SQUARE_MARKS = 3,
    LINE_CROSS_MARKS = 4,
    LINE_DOTTED = 5,
    LINE_THIN = 6,
};

// The flag block, stored at offset 12 of a record in this byte order.
struct _GRAPHTYPE {
    int16_t type = 0;
    uint8_t lineType = 0;
    uint8_t checked = 0;
    uint16_t color = 0;
    uint16_t reserved = 0;
};
static_assert(sizeof(_GRAPHTYPE) == 8);

// The record name of form code for function n into name (at least 12
// bytes): the prefix, then n unless n is 0. Empty for an unknown code.
void SetFunctionString(unsigned char* name, int code, int n);
// Appends the relation of code ("=", ">", "<", the two-byte signs, the shade
// sign; nothing for an unknown code or picture plots). name holds at least
// 16 bytes.
void AddFunctionString(unsigned char* name, int code);
// The name of form prefix of function n into out (at least 9 bytes).
void GraphFunctionName(const char* prefix, int n, unsigned char* out);

// Finds function n under "y", "x", "r", the shade form and "xt" (then
// "yt"): 1 with the expressions (intermediate code in main memory, valid
// until main memory changes; the second only for "yt") and the flag block;
// 0 with null pointers, a cleared block and n's default colour. A record of
// an older layout gets n's default colour.
int GetMCSGraph(int n, const unsigned char** first, const unsigned char** second, _GRAPHTYPE* flags);
// The picture plot's function "py" n: 1 with its expression and flag block,
// else 0 with a null expression and a cleared block.
int GetMCSGraphPy(int n, const unsigned char** first, _GRAPHTYPE* flags);
// The name of the first stored form of n into name; 0 (name untouched) when
// none exists.
int GetGraphExpType(unsigned char* name, int n);
bool GetChecked(int code, int n);
// The colour of the record of form code; n's default colour when it is
// missing or of an older layout, whose flag bytes hold no colour.
uint16_t GetGraphFunctionColor(int code, int n);
uint16_t SetDefaultGraphColor(int n);
// 5 (dotted) while the editor's current type is a strict inequality, else 0.
unsigned char GetSetupLineType();
// The type drop-down's picture for a type index 1..12; 0 otherwise.
int TypeButtonIndex(int typeIndex);

// Reads or writes the flag block of the record named name in "system".
int ReadGraphFlags(const unsigned char* name, _GRAPHTYPE* flags);
int WriteGraphFlags(const unsigned char* name, const _GRAPHTYPE& flags);

// Deletions; missing records are passed over. Each answers the result of
// its last deletion.
int DeleteMCSGraphSub(int n); // "y", "x", "r" and the shade form
int DeleteMCSGraph(int n);    // all forms but "py"
// DeleteMCSGraph for first to last, in that order.
void DeleteMCSGraphs(int first, int last);
int DeleteMCSGraphXt(int n);
int DeleteMCSGraphYt(int n);
int DeleteMCSGraphPy(int n);

// For each function of the current sheet: saving stores its colour into
// colours[line] and gives it colour; loading puts colours[line] back.
// Lines without a function are passed over.
void McsGraphColorSaveLoad(uint16_t* colours, uint16_t colour, bool save);
void McsGraphColorSave(uint16_t* colours, uint16_t colour);
void McsGraphColorLoad(uint16_t* colours);

// A main-memory variable's type byte, data size and data address; 0 or null
// when it is missing.
int FileType(const char* folder, const unsigned char* name);
int FileSize(const char* folder, const unsigned char* name);
unsigned char* TopAddress(const char* folder, const unsigned char* name);
