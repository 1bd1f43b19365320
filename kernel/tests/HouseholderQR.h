// Least squares by Householder reflections on main-memory matrices in
// folder "@APLWORK": the two-way analysis of variance fits its nested
// models on one design matrix with these.
//
// Columns and rows count from 1. After column j is factored, rows j..m of
// it hold the unit vector of its reflection and rows 1..j-1 the entries
// R(1,j)..R(j-1,j) of the triangular factor; R(j,j) is element j of the
// diagonal list. Columns already factored keep their reflections, so a
// caller may refill later columns and factor only those: they are first
// transformed by every earlier reflection.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Factors columns first..last. 9 when last < 1 or the matrix has fewer
// rows than last; 53 for a column that is zero where it is to be factored
// (no reflection exists for it); 4 when an element cannot be read or
// written; 1 for a break.
uint16_t Cal_qrFactor(const char* matrix, const char* diagonal, int32_t first, int32_t last);

// Applies reflections first..last to the response (a list of m reals, or z
// stored back by an earlier call). storeFlag writes z back into the
// response list; coefficientFlag solves columns 1..last into the
// coefficient list; sumFlag writes the residual sum of squares into
// *result. A zero diagonal entry makes the solve fail with 53 rather than
// leave an undefined coefficient.
uint16_t Cal_qrSolve(const char* matrix, const char* diagonal, const char* response, int32_t first, int32_t last,
                     obcd* result, int32_t coefficientFlag, const char* coefficients, int32_t storeFlag,
                     int32_t sumFlag);

// The Euclidean norm of count elements of a column from (row, column)
// down (0-based), without overflow or underflow: three sums for large,
// middle and tiny magnitudes.
uint16_t Cal_vecNorm(const char* folder, const char* matrix, uint32_t row, uint32_t column, int32_t count,
                     obcd* result);
