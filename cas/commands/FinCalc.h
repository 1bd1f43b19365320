// finCalc (tag 239): one financial or distribution calculation on a list of
// values, named by a group code and a result code (integers or keywords),
// with an optional list of option words or of cash flows; getFinVal (tag
// 240): reads or changes a financial set-up flag. The calculations are the
// financial application's (reached through financialHooks()) and the
// numeric kernel's distributions.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// Handler of tag 239; node consumed. A real, a list (value lists, the
// binomial tables, three-value results) or an error node; in graph mode the
// node itself while it holds variables.
alg_expr_node* alg_fincalc_main(alg_expr_node* node);
// Handler of tag 240; node consumed. The flag (one operand) or the flag's
// previous value (two operands: the flag is set).
alg_expr_node* alg_getfinval_main(alg_expr_node* node);
// The calculation of a node whose values may be lists, element by element.
alg_expr_node* alg_apply_fincalc_list(alg_expr_node* node, int code, int sub);
// The calculation of a node whose values are numbers; node consumed.
alg_expr_node* alg_fincalc_top(alg_expr_node* node, int code, int sub);

// Group keyword to code, result keyword to sub-code (either written only
// while it holds -1 and the word matches). Lower-cases both in place.
void get_arg_number(char* name, char* key, int* code, int* sub);
// Splits a YYYYMMDD number; 0, 16 for a month or day that no calendar has,
// 43 for a value that is not a number, 15 for a part beyond 16 bits.
int get_date_value_from_real(obcd value, int* year, int* month, int* day);
int get_date_value_from_int(obcd* result, int year, int month, int day);
// 0 for a non-negative integer; the value's error, 16 when negative, 43
// when not an integer.
int Cal_ch_posint_fin(obcd value);
// The calendar checks of the separate date parts: 0 or 16. Years 1901-2099
// (check_days) or 1902-2097 (check_days_2, the bond forms).
int check_days(int year, int month, int day);
int check_days_2(int year, int month, int day);
void str_change_small_char(char* text);

// Option words: the raw setting value, -1 for another word.
int alg_string_check_360_365(const alg_expr_node* s);
int alg_string_check_begin_end(const alg_expr_node* s);
int alg_string_check_ci_si(const alg_expr_node* s);
int alg_string_check_annual_semi(const alg_expr_node* s);
int alg_string_check_term_date(const alg_expr_node* s);
int alg_string_check_ratio_profit(const alg_expr_node* s);
int alg_string_check_sales_quantity(const alg_expr_node* s);
