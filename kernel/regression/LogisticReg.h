// The logistic regression y = c / (1 + a·e^(-b·x)) by least squares. Start
// values come without iteration from the integrated form of the logistic
// differential equation y' = b·y - (b/c)·y² fitted by linear least squares
// to the trapezoid integrals of the data; Newton's method on the residual
// sum of squares, with the exact gradient and Hessian, a step search that
// shrinks the step by powers of ten and a steepest-descent fallback, then
// refines them in at most ten iterations; Gauss-Newton on the data centred
// on their middle x takes them to the last place. The fit is computed in
// the decimal arithmetic whatever the number mode.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Fits the x and y lists (no frequencies): a, b and c in the first three
// values of the regression record, the fourth 0 and the fifth the residual
// sum of squares at the start of the last iteration; r and r² are not
// touched. Answers 0; 65, 4, 16 or 8 from the list checks; 9 for more than
// 9,999 points or lists of different length; 53 for fewer than three
// points, fewer than three runs of equal x in the given order, a singular
// system, a coefficient that is no number or an a not above 0; 1 after a
// break. After a failure the record may hold start values; the caller's
// lists never change and no temporary survives the call.
uint16_t Cal_Logistic_Reg(const CalListRef* x, const CalListRef* y, obcd* record);

// The two stages on their own, x sorted ascending. Start values: a, b, c,
// 0 and the residual sum of squares S into the record.
uint16_t Cal_LINLOGFT(const CalListRef* x, const CalListRef* y, obcd* record);
// Newton's method from a, b, c of the record, e holding their S. An
// iteration in which no try lowers S keeps that iteration's estimate and
// ends the search with 0; so does a step below 5E-11's square root of a
// and b, or the tenth iteration.
uint16_t Cal_LOGDNEWT(const CalListRef* x, const CalListRef* y, obcd* record);
