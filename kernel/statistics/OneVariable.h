// Summary values of main-memory data lists: the one-variable record, the
// sum of a list, the sum of products of two lists, and the frequency check
// that the quartiles and the median share.
//
// Flag form (Cal_VarF1, Cal_VarFn, Cal_sum_OBC, Cal_xyF1, Cal_xyFn): 1 when
// the call failed as a whole, with the error number stored in the output
// values as error values; else 0, and a single output may still hold an
// error value (sx of a single value is error 53).
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Fields of the one-variable record, six values in this order.
enum CalOneVarField { VAR_N, VAR_MEAN, VAR_SUM, VAR_SUMSQ, VAR_SIGMA, VAR_SAMPLE, VAR_FIELDS };

int Cal_VarF1(const CalListRef* x, obcd* record);
int Cal_VarFn(const CalListRef* x, const CalListRef* f, obcd* record);
// The sum with the rounding addition; error 9 when no element is non-zero.
int Cal_sum_OBC(const CalListRef* list, obcd* sum);
int Cal_xyF1(const CalListRef* x, const CalListRef* y, obcd* sumxy);
int Cal_xyFn(const CalListRef* x, const CalListRef* y, const CalListRef* f, obcd* sumxy);

// The frequency check of count values from src into dst (the same array
// allowed). Integer form: every frequency 0 or a whole number 1..65535;
// total is their sum, and each non-zero dst value carries its binary count
// (StatGetCount). Answers 0, 1 (break), 8, 16, 53 or a value's own error.
uint16_t Cal_intplus_chk(const obcd* src, obcd* dst, uint16_t count, int32_t* total);
// The integer check, and when it fails the real form: total -1, every
// frequency 0 or between 1E-9 and 1E+10, sum their sum, dst plain copies.
uint16_t Cal_intplus_chk_OBCD(const obcd* src, obcd* dst, uint16_t count, int32_t* total, obcd* sum);
