// The bridge between the CAS and the calculator kernel's typed values: the
// program interpreter, the list editor, the graph applications and the
// numeric solver evaluate CAS text into BCD numbers or flat trees, decide
// conditions, store flat lists, matrices and strings as main-memory
// variables and read them back. Every entry runs in an error frame of its
// own and reports failures as codes (no CAS error escapes); after a failure
// the CAS heap is reset. Entries marked "restores state" also put the
// calculation state back (init_eval_modes) on every way out.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// Evaluates length bytes of CAS text. 0: the value in number; 1: a flat
// tree in flat (room for capacity bytes, 30720 when capacity is 0); 3: the
// code in *error (the calculation state is then restored).
int EvaluateProcess(const char* text, int length, cbcd* number, unsigned char* flat, int* error, int approximate,
                    int capacity);
// The tree of a flat tree EvaluateProcess wrote, on the CAS heap: the tree
// it was written from when flat still holds exactly those bytes (the tree
// the reading would give, without the reading), else the tree read from
// flat (null below 5 bytes). Raises as alg_unserialize.
alg_expr_node* TakeEvaluatedTree(const unsigned char* flat);
// The same; *kept tells whether the tree is the kept one. A kept tree holds
// no text node: only trees the reading would build as they are are kept.
alg_expr_node* TakeEvaluatedTree(const unsigned char* flat, bool* kept);
// The same; *unmarked tells whether the tree is the kept one and holds no
// error, undefined or infinity node: the evaluation forced its errors
// already, so forcing them again would leave it as it is.
alg_expr_node* TakeEvaluatedTree(const unsigned char* flat, bool* kept, bool* unmarked);
// An argument text into a flat tree (flat: 30720 bytes); 0 or a code.
// No Solution, done and Identity count as failures here. Restores state.
int ArgumentEvaluate(const char* text, unsigned char* flat);
// Protects each name of a comma-separated list; 0 or a code.
int ArgumentProtect(const char* names, int length);
// Decides a condition: *truth 1 true, 0 false, 2 neither (code 69).
int JudgeData(const char* text, int* truth);
int JudgeDataTree(const unsigned char* flat, int* truth);

// Flat values into main-memory variables; 0 or a code.
int FlatTreeToList(const char* folder, const char* name, const unsigned char* flat, int approximate);
int FlatTreeToMat(const char* folder, const char* name, const unsigned char* flat, int approximate);
// The elements of a flat list, or one-row or one-column matrix, into the
// variables named by a list or matrix text of names.
int FlatTreeToMatorListALL(const char* folder, const char* names, const unsigned char* flat);
int FlatTreeToString(const char* folder, const char* name, const unsigned char* flat);  // restores state
// The text of a flat string as a new CAS-heap block, quoted unless plain;
// null when it is no string or on a failure. Restores state.
char* FlatToStrConvert(const unsigned char* flat, int plain);
// A flat tree (CAS heap) of a string node of text; null on a failure.
// Restores state.
unsigned char* StrToFlatConvert(const char* text);
// The main-memory type the value would have: 1, 2, 5, 10, 12 or 18; 0 for
// a null or empty tree.
int LookFlatTreeData(const unsigned char* flat);
// 1 when the evaluated tree holds the variable name; 0 otherwise or on a
// failure.
int SameVarCheck(const unsigned char* flat, const char* name);
// Display text (CAS heap) of a stored variable, or null. Restores state.
char* MCSDataToDispCode(const char* folder, const char* name);

// How many values a list graph has: *count (0 when the value is no list).
int get_graph_calc_list_num(const unsigned char* flat, const char* name, int* count);
// Stores the variables of an equation as a list of 8-byte names. Restores
// state; an error inside goes on to an enclosing frame.
int GetNumSolveVarList(const char* text, const char* folder, const char* name);
// Splits an equation for the numeric solver into flat left and right sides
// and the flat variable, each in a malloc'd block the caller frees. 1 on
// success, 3 with *error on a failure. Restores state.
int NumSolveExpDecomposition(const char* text, const char* variable, unsigned char** left, unsigned char** right,
                             unsigned char** variable_flat, int* error);
// Appends the variables of expression to list (not the excluded one, no
// repeats, no system variables); returns list.
alg_expr_node* alg_add_var(const alg_expr_node* expression, alg_expr_node* list, const alg_expr_node* excluded);
// The first equation met (depth first) becomes the sum of its sides
// (left - right); *done is set once that happened. Returns node.
alg_expr_node* alg_change_first_equal(alg_expr_node* node, int* done);
// 1 for one of the six system lists.
int Check_System_List(const char* folder, const char* name);
