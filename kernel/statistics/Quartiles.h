// Quartiles and the median of a data list, without and with a frequency
// list. Set-up flag 34 picks the quartile rule: 0 the standard rule (Q1
// and Q3 the medians of the lower and the upper half), any other value the
// on-data rule (single sorted values). The caller's lists never change:
// the work is done on temporary copies, deleted on every way out.
//
// Flag form: the result may hold an error value; 1 tells that it does
// (the F1 quartiles answer 0 for up to three values whatever they hold).
#pragma once

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

int Cal_Q1F1(const CalListRef* x, obcd* result);
int Cal_MedF1(const CalListRef* x, obcd* result);
int Cal_Q3F1(const CalListRef* x, obcd* result);
int Cal_Q1Fn(const CalListRef* x, const CalListRef* f, obcd* result);
int Cal_MedFn(const CalListRef* x, const CalListRef* f, obcd* result);
int Cal_Q3Fn(const CalListRef* x, const CalListRef* f, obcd* result);
