// Arithmetic on main-memory lists and matrices with which the iterative
// regressions build their sums: element-wise list operations, the sum and
// mean of a list and the product of two matrices. Every element is read as
// a real number (8 for an element of another kind, 4 for one that cannot
// be read, past a list's end included) and the break test is polled once
// per element (once per row of a product).
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// C_i = A_i op B_i for i = 0..n-1; C may be A or B (each index is read
// before it is written). Answers 0, 4, 8, 1 or the operation's error.
uint16_t Cal_add_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c);
uint16_t Cal_sub_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c);
uint16_t Cal_mul_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c);
uint16_t Cal_div_LST(uint16_t n, const CalListRef* a, const CalListRef* b, const CalListRef* c);
// B_i = A_i².
uint16_t Cal_square_LST(uint16_t n, const CalListRef* a, const CalListRef* b);

// The sum and the mean of a list: 65, 4, 16 or 8 from the list check
// (result untouched), 9 beyond 9999 elements, else the error the result
// carries.
uint16_t Cal_sum(const char* folder, const char* name, obcd* result);
uint16_t Cal_mean(const char* folder, const char* name, obcd* result);
// The sum with rounded addition: 1 when the result holds an error value
// (the list check's number, 4, a break's 1 or an element's own error).
int Cal_sum2_OBC(const CalListRef* list, obcd* result);

// C = A × B through the work matrix "sta_cmmt", so C may be A or B. mode 1
// reads real elements only, any other mode real and complex ones and
// stores each real result as a real element; 8 for an element of another
// kind, 4 when a matrix cannot be read, created or written.
uint16_t Cal_mul_MAT(const CalListRef* a, const CalListRef* b, const CalListRef* c, uint16_t mode);
