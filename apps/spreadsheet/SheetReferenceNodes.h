// Cell references inside CAS trees. A reference is a symbol node whose eight
// name bytes hold a record instead of text: "!", the kind (1 a cell, 2 a
// range), then one or two three-byte tokens (column as a signed byte, row
// as a signed big-endian word; negative parts are absolute). Formulas are
// rewritten into this form after parsing: names that read as cells and
// calls cell(column,row) and range(cell(...),cell(...)) become such nodes.
// Tree functions marked "CAS heap" work on trees of a running calculation.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/SheetFormulaText.h"

struct alg_expr_node;

// The sheet's bits in the flag byte of a formula's root.
constexpr unsigned char kSheetHasReference = 0x02;
constexpr unsigned char kSheetNumeric = 0x04;
constexpr unsigned char kSheetFormula = 0x08;

// The sheet functions and their tags (also the kinds of reference nodes).
constexpr const char* sheet_CELL_NAME = "cell";
constexpr const char* sheet_RANGE_NAME = "range";
constexpr const char* sheet_CELLROW_NAME = "row";
constexpr const char* sheet_CELLCOL_NAME = "col";
constexpr const char* sheet_RANGECOUNT_NAME = "count";
constexpr const char* sheet_CELLIF_NAME = "cellIf";

// Tag 1-6 of a sheet function name (letters in either case), else 0.
int sheet_tag_from_name(const char* name);
// 1 or 2 for a reference or range node, else 0.
int sheet_tag_from_symbol(const alg_expr_node* tree);
// For a call name(list) of a user function: the tag of the name, else 0.
int sheet_tag_from_user_function(const alg_expr_node* tree);
// CAS heap: the argument list of such a call (the rest is freed); any other
// tree comes back with error 16 attached.
alg_expr_node* sheet_pop_user_function_args(alg_expr_node* tree);

// 0, 28 (a part outside the grid) or 33 (a part 0).
int read_range_token(const char* token, QDCellReference* ref);
char* write_range_token(char* out, const QDCellReference* ref);
// 0 and the reference of a valid node, 2 for another tree, else the token's
// error.
int expression_to_reference(const alg_expr_node* tree, QDCellReference* ref);
int expression_to_range(const alg_expr_node* tree, QDCellRange* range);
// 43 for no reference node, 33 for a bad token, else 0.
int is_valid_reference(const alg_expr_node* tree);

// CAS heap: new reference and range nodes.
alg_expr_node* alg_reference_to_expression(const QDCellReference* ref);
alg_expr_node* alg_range_to_expression(const QDCellRange* range);
alg_expr_node* alg_long_reference_to_expression(QDLongCellReference ref);

// CAS heap: the reference node of a symbol named like a cell; error node 2
// for a name with the absolute marker that is no cell; else null.
alg_expr_node* make_cell_reference(const alg_expr_node* symbol);
alg_expr_node* var_to_ref(alg_expr_node* tree);
// For the operand of protect: 43 when it (or an element of its list) names a
// cell, an error node's code, else 0.
int check_for_var_to_ref(const alg_expr_node* tree);
// 0 and the reference of a reference node or a call cell(c, r) of integers;
// 2 another tree, 45 a wrong argument count, 43 a non-integer argument, 28
// outside the grid, 33 a part 0.
int user_function_to_reference(const alg_expr_node* tree, QDCellReference* ref);
int user_function_to_range(const alg_expr_node* tree, QDCellRange* range);
// CAS heap: the whole parsed tree in reference form (tree consumed).
alg_expr_node* sheet_var_to_ref(alg_expr_node* tree);

void sheet_compute_numeric_flag(alg_expr_node* tree);
bool sheet_contains_cell_reference(const alg_expr_node* tree);
bool sheet_contains_elementary_numeric_math(const alg_expr_node* tree);
void sheet_compute_flags(alg_expr_node* tree);
// 1454 when the tree holds a command, else 0.
int contains_command(const alg_expr_node* tree);
bool contains_sheet_function(const alg_expr_node* tree);
